// Zones and values of a 1M-cell grid in the engine: building the volume
// zones, the first load of one variable over all zones, and a time-step
// switch (values dropped, then loaded again for the new step).
#include "../tests/GeometryFixtures.h"
#include "BenchEngine.h"

#include <zqgrid/DetachedGridController.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace vantrexzq;

// A grid whose reader fills every slot with step + slot, as a cache reader
// copies a block of values.
class BenchGrid : public OpGrid {
public:
    int loadGrid(const GridLoadOptions&) override { return 0; }
    int readStaticValues(int, int, int, std::vector<float>& values) override { return fill(0, values); }
    int readDynamicValues(int step, int, int, int, std::vector<float>& values) override { return fill(step, values); }
    int readValues35(int, int, std::vector<float>&) override { return 0; }
    bool loadWellStates(int, const std::shared_ptr<WellStates>&) override { return false; }
    float getCellValue(int, int, int, int, int, int, int) override { return 0.0f; }
    float getCellValue2(int, int, int, int, int) override { return 0.0f; }
    void loadTimeStep(int) override {}

    static int fill(int step, std::vector<float>& values)
    {
        for (std::size_t slot = 0; slot < values.size(); ++slot)
            values[slot] = float(step * 1000 + int(slot % 1000));
        return int(values.size());
    }
};

// 1M cells in four geometries of 100 x 100 x 25, one variable, two steps.
struct GridSetup {
    BenchGrid grid;
    DetachedGridController controller;

    GridSetup()
    {
        gridbench::startEngine();
        grid.setController(&controller);
        controller.plotKind = 11;
        for (int g = 0; g < 4; ++g)
            gridtest::buildGeometryLattice(*grid.getOrCreateGeometry(g), 100, 100, 25, 0, 0, 25.0 * g);
        grid.addDynamicVariable("PRESSURE", 0, 1, 0, 0);
        grid.addTimeStep(0, 2450000);
        grid.addTimeStep(1, 2450100);
        grid.finishLoad("");
    }

    void touchAllZones()
    {
        ZQAppLock lock;
        for (VexEntIndex_t zone = 1; zone <= 4; ++zone)
            benchmark::DoNotOptimize(VexUtilDataValueGetReadableNativeRef(zone, 14));
    }
};

void BM_BuildVolumeZones(benchmark::State& state)
{
    GridSetup setup;
    for (auto _ : state)
        benchmark::DoNotOptimize(setup.grid.addVolumeZones());
    state.counters["cells"] = 1e6;
}
BENCHMARK(BM_BuildVolumeZones)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_FirstLoadOfOneVariable(benchmark::State& state)
{
    GridSetup setup;
    setup.grid.addVolumeZones();
    for (auto _ : state) {
        state.PauseTiming();
        setup.grid.registerAllZoneLoads(false, false);
        state.ResumeTiming();
        setup.touchAllZones();
    }
    state.counters["cells_per_s"] = benchmark::Counter(1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FirstLoadOfOneVariable)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TimeStepSwitch(benchmark::State& state)
{
    GridSetup setup;
    setup.grid.addVolumeZones();
    setup.grid.registerAllZoneLoads(false, false);
    setup.touchAllZones();
    int step = 0;
    for (auto _ : state) {
        step = 1 - step;
        setup.grid.setTimeStepIndex(step);
        setup.grid.refreshZoneValues(true, false, false, false, false, false, false);
        setup.touchAllZones();
    }
}
BENCHMARK(BM_TimeStepSwitch)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
