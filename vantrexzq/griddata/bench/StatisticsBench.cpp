// The integration of the contour variable over the visible cells at every
// time step of a run of 100 steps (each step loaded in turn), without and
// with a volume variable. Reports the cells taken per second over all
// steps ("items_per_second"), the steps and the cells of the grid.
#include "BenchController.h"

#include <zqgriddata/CellStatistics.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/RuntimeValues.h>

#include <benchmark/benchmark.h>

#include <string>

using namespace vantrexzq;
using namespace griddatabench;

namespace {

constexpr int kNi = 100;
constexpr int kNj = 100;
constexpr int kNk = 10;
constexpr int kSteps = 100;

// The run loaded into the controller once for the program, PRESSURE on
// the 3D plot.
struct StatisticsSetup {
    GridData* data = nullptr;
    int dataSet = -1;
    bool ready = false;

    StatisticsSetup()
    {
        BenchController& controller = benchController();
        if (!controller.ready)
            return;
        data = controller.data.get();
        dataSet = controller.load(writeBenchRun(controller.folder, "STEPS", kNi, kNj, kNk, kSteps));
        ready = dataSet >= 0 && data->getGrid(dataSet)->getTimeStepCount() == kSteps;
    }

    void prepare()
    {
        benchController().activate(dataSet);
        data->setFrameVariable(0, "PRESSURE");
        data->setFrameVariable(1, "PRESSURE");
        data->create3DPlot();
        setCurrentPlotKind(GridData::kPlotKind3D);
        data->setTimeStep(1);
    }
};

StatisticsSetup& statisticsSetup()
{
    static StatisticsSetup instance;
    return instance;
}

// The sum of PRESSURE over the cells at a step, as the run wrote it.
double expectedSum(int step)
{
    double sum = 0.0;
    for (int c = 0; c < kNi * kNj * kNk; ++c)
        sum += double(benchValue(1000.0f * float(step), c));
    return sum;
}

// Argument 0: the contour variable alone; 1: weighted by PORO.
void TimeStepStatistics(benchmark::State& state)
{
    StatisticsSetup& s = statisticsSetup();
    if (!s.ready) {
        state.SkipWithError("the run did not load");
        return;
    }
    s.prepare();
    const int volume = state.range(0) != 0 ? s.data->activeGrid->getVariableIndex("PORO") + 1 : 0;
    TextTable table;
    std::string title;
    std::string name;
    for (auto _ : state) {
        // Each pass starts on step 1, as a user would.
        state.PauseTiming();
        s.data->setTimeStep(1);
        state.ResumeTiming();
        s.data->computeTimeTable(volume, table, title, name);
        benchmark::DoNotOptimize(table.data());
    }
    const int cells = kNi * kNj * kNk;
    if (table.size() != std::size_t(kSteps) + 1 || table.back()[1] != std::to_string(cells)
        || table.back()[2] != statisticsNumber(expectedSum(kSteps)))
        state.SkipWithError("the table does not hold the run's sums");
    state.SetItemsProcessed(state.iterations() * kSteps * cells);
    state.counters["steps"] = kSteps;
    state.counters["cells"] = cells;
}

} // namespace

BENCHMARK(TimeStepStatistics)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
