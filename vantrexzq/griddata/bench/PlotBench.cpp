// The 3D grid plot of a million-cell grid through the controller: building
// the plot until the contour values of the frame are loaded, the same with
// the frame drawn into a picture (with a display only), and a switch of the
// time step. Each benchmark reports the process's peak and current resident
// memory ("peak_MB", "rss_MB") and the resident memory with the grid loaded
// before any plot ("loaded_MB"): run one benchmark per process
// (--benchmark_filter) to read the peak as that benchmark's.
#include <zqgriddata/GridData.h>
#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/PlotOptionsGridFrames.h>

#include <zqgrid/GenericGridRecords.h>
#include <zqgrid/GridLoaderFactory.h>
#include <zqgrid/OpGrid.h>
#include <zqgrid/SolutionFileRecords.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/FileAbstract.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace vantrexzq;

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

// A generic run of kCells^3 unit boxes with PERMX, PORO and two steps of
// PRESSURE and TEMP, written once.
std::string writeRun(const std::string& folder)
{
    const int cells = kCells * kCells * kCells;
    const std::string grid = folder + "/BIG.vexgrid";
    FileAbstract file;
    if (!file.open(grid, "wb"))
        std::abort();
    writeGenericGridHeader(file, 9, true, 1);
    GenericGridRecord record;
    record.name = "MAIN";
    record.dimensions[0] = record.dimensions[1] = record.dimensions[2] = kCells;
    const std::vector<std::int32_t> columns(static_cast<std::size_t>(kCells * kCells), 0);
    writeGenericGridRecord(file, record, columns.data());
    const float size[3] = {1.0f, 1.0f, 1.0f};
    for (int c = 0; c < cells; ++c) {
        const float centre[3] = {float(c % kCells) + 0.5f, float((c / kCells) % kCells) + 0.5f,
                                 float(c / (kCells * kCells)) + 0.5f};
        writeGenericBlockCell(file, c + 1, 1, centre, size);
    }
    writeGenericGridEnd(file);
    file.close();
    std::vector<float> values(static_cast<std::size_t>(cells));
    const auto writeVariable = [&](FileAbstract& out, const char* name, float base) {
        writeVariableName(out, name, "UNIT");
        for (int c = 0; c < cells; ++c)
            values[static_cast<std::size_t>(c)] = base + float(c % 977);
        writeVariableValues(out, 0, cells, values.data());
    };
    FileAbstract init;
    if (!init.open(folder + "/BIG.vexinit", "wb"))
        std::abort();
    writeInitHeader(init, 1);
    writeVariable(init, "PERMX", 100.0f);
    writeVariable(init, "PORO", 0.0f);
    init.close();
    for (int step = 1; step <= 2; ++step) {
        char name[40];
        std::snprintf(name, sizeof name, "/BIG_%06d.vexrst", step);
        FileAbstract solution;
        if (!solution.open(folder + name, "wb"))
            std::abort();
        const std::int32_t date[6] = {2000, 1, step, 0, 0, 0};
        writeSolutionHeader(solution, 1, date, double(step));
        writeVariable(solution, "PRESSURE", 1000.0f * step);
        writeVariable(solution, "TEMP", 50.0f * step);
        solution.close();
    }
    return grid;
}

// The engine, the plot style options' grid frames and the controller with
// the million-cell run loaded, made once for the program.
struct Setup {
    std::string folder;
    PlotOptionsXY options;
    std::unique_ptr<PlotOptionsGridFrames> frames;
    GridLoaderFactory factory;
    std::unique_ptr<GridData> data;
    bool ready = false;
    // Resident memory with the grid loaded, before any plot.
    double loadedMegabytes = 0.0;

    Setup()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zqgriddata-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        folder = pattern;
        const char* argv[] = {"zqgriddata_bench", "-b", "-h", folder.c_str()};
        if (VexEngInit(4, argv, StateModernizationLevel_Latest) != VexEngInitReturnCode_Ok)
            return;
        {
            ZQAppLock lock;
            VexUtilPageCreateNew();
            VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
        }
        options.initialise();
        frames = std::make_unique<PlotOptionsGridFrames>(options);
        Service<GridFrameOptionsInterface>::setInstance(frames.get());
        registerGridLibraryTypes(factory);
        data = std::make_unique<GridData>();
        data->setFactory(&factory);
        data->initialize();
        std::string grid = writeRun(folder);
        std::vector<std::string> files{folder + "/BIG.vexinit", folder + "/BIG_000001.vexrst"};
        std::string name;
        ready = data->loadGridData(grid, files, true, name) != nullptr;
        loadedMegabytes = residentMegabytes();
    }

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
        const std::string path = folder + "/plot.png";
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
