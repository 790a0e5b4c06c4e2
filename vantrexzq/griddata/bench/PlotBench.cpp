// The 3D grid plot of a million-cell grid through the controller: building
// the plot until the contour values of the frame are loaded, the same with
// the frame drawn into a picture (with a display only), and a switch of the
// time step. Each benchmark reports the process's peak and current resident
// memory ("peak_MB", "rss_MB") and the resident memory with the grid loaded
// before any plot ("loaded_MB"): run one benchmark per process
// (--benchmark_filter) to read the peak as that benchmark's.
#include "BenchController.h"

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

using namespace vantrexzq;
using namespace griddatabench;

namespace {

constexpr int kCells = 100;

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool hasDisplay()
{
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// The million-cell run (kCells^3 unit boxes, two steps) loaded into the
// controller once for the program.
struct Setup {
    GridData* data = nullptr;
    int dataSet = -1;
    bool ready = false;
    // Resident memory with the grid loaded, before any plot.
    double loadedMegabytes = 0.0;

    Setup()
    {
        BenchController& controller = benchController();
        if (!controller.ready)
            return;
        data = controller.data.get();
        dataSet = controller.load(writeBenchRun(controller.folder, "BIG", kCells, kCells, kCells, 2));
        ready = dataSet >= 0;
        loadedMegabytes = residentMegabytes();
    }

    // The run's data set made active (another benchmark may have loaded
    // its own since).
    void activate() { benchController().activate(dataSet); }

    // Loads the values of the contour variable in every zone, as the first
    // drawing of the frame does.
    static void loadContourValues()
    {
        ZQAppLock lock;
        int variable = 0;
        getStyleValue({"GlobalContour", "Var"}, variable, 1);
        for (VexEntIndex_t zone = 1; zone <= VexUtilDataSetGetNumZones(); ++zone)
            benchmark::DoNotOptimize(VexUtilDataValueGetReadableNativeRef(zone, static_cast<VexEntIndex_t>(variable)));
    }

    void exportPicture() const
    {
        const std::string path = benchController().folder + "/plot.png";
        ZQAppLock lock;
        VexUtilExportSetup("ExportFormat", nullptr, 0, ExportFormat_PNG);
        VexUtilExportSetup("ExportRegion", nullptr, 0, ExportRegion_CurrentFrame);
        VexUtilExportSetup("ImageWidth", nullptr, 0, 800);
        VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(path.c_str()));
        VexUtilExport(FALSE);
    }
};

Setup& setup()
{
    static Setup instance;
    return instance;
}

void reportMemory(benchmark::State& state)
{
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["rss_MB"] = residentMegabytes();
    state.counters["loaded_MB"] = setup().loadedMegabytes;
    if (const OpGrid* grid = setup().data->activeGrid)
        state.counters["cells"] = grid->getTotalCellCount();
}

// The 3D plot built from the loaded grid until the frame's contour values
// are in the engine.
void Create3DPlot(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ready) {
        state.SkipWithError("the run did not load");
        return;
    }
    s.activate();
    for (auto _ : state) {
        s.data->create3DPlot();
        Setup::loadContourValues();
    }
    reportMemory(state);
}

// The same until the frame is drawn into a picture: the time to the first
// frame.
void Create3DPlotToFirstPicture(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ready || !hasDisplay()) {
        state.SkipWithError(s.ready ? "drawing needs a display (xvfb-run)" : "the run did not load");
        return;
    }
    s.activate();
    for (auto _ : state) {
        s.data->create3DPlot();
        s.exportPicture();
    }
    reportMemory(state);
}

// A switch of the time step in the built plot, with the new step's values
// loaded.
void SwitchTimeStep(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ready) {
        state.SkipWithError("the run did not load");
        return;
    }
    s.activate();
    s.data->create3DPlot();
    Setup::loadContourValues();
    int step = 1;
    for (auto _ : state) {
        step = 3 - step;
        s.data->setTimeStep(step);
        Setup::loadContourValues();
    }
    // The frame holds the last step's values (PRESSURE is 1000 x step in
    // cell 1).
    ZQAppLock lock;
    const FieldData_s* values = VexUtilDataValueGetReadableNativeRef(1, 14);
    if (!values || VexUtilDataValueGetByRef(values, 1) != 1000.0 * step)
        state.SkipWithError("the frame does not show the step's values");
    reportMemory(state);
}

} // namespace

BENCHMARK(Create3DPlot)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Create3DPlotToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SwitchTimeStep)->Unit(benchmark::kMillisecond)->Iterations(6);
