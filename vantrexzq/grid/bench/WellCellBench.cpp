// Flagging the cells of many wells, and point lookups through the cell
// search index.
#include "../tests/WellGridFixtures.h"
#include "BenchEngine.h"

#include <zqgrid/WellStates.h>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

using namespace vantrexzq;

namespace {

constexpr int kNI = 100, kNJ = 100, kNK = 20;

// Wells of twelve nodes going down through the layers, moving one or two
// columns now and then and jumping across three columns once.
std::shared_ptr<WellStates> makeWells(gridtest::TestGrid& grid, int count)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> column(3, 96);
    std::uniform_int_distribution<int> move(-1, 1);
    auto states = WellStates::create();
    GridGeometry& geometry = *grid.getGeometry(0);
    for (int w = 0; w < count; ++w) {
        auto well = states->findOrCreateWell("W" + std::to_string(w), 1);
        int i = column(random), j = column(random);
        for (int n = 0; n < 12; ++n) {
            const int k = 1 + n * (kNK - 1) / 11;
            i = std::clamp(i + move(random) * (n == 6 ? 3 : 1), 1, kNI);
            j = std::clamp(j + move(random), 1, kNJ);
            auto node = well->addNewNode();
            node->setIJK(i, j, k);
            node->setCellHandle(geometry.getCell(i, j, k));
        }
    }
    return states;
}

void BM_FlagWellCells(benchmark::State& state)
{
    if (!gridbench::startEngine()) {
        state.SkipWithError("the engine did not start");
        return;
    }
    gridtest::TestGrid grid;
    gridtest::buildGrid(grid, kNI, kNJ, kNK, 100.0, 100.0, 5.0);
    const auto wells = makeWells(grid, int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (std::uint32_t n = 0; n < grid.getGeometry(0)->cells().cellCount(); ++n)
            grid.getGeometry(0)->cells().cell(n).clearWellTags();
        state.ResumeTiming();
        benchmark::DoNotOptimize(grid.flagWellCells(*wells, 1));
    }
    state.counters["wells"] = double(state.range(0));
    state.counters["cells"] = double(kNI) * kNJ * kNK;
}
BENCHMARK(BM_FlagWellCells)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_PointLookups(benchmark::State& state)
{
    gridtest::TestGrid grid;
    gridtest::buildGrid(grid, kNI, kNJ, kNK, 100.0, 100.0, 5.0);
    grid.buildCellSearchIndex();
    std::mt19937 random(11);
    std::uniform_real_distribution<double> x(0.0, kNI * 100.0), y(0.0, kNJ * 100.0), z(0.0, kNK * 5.0);
    std::vector<Point3d> points(4096);
    for (Point3d& p : points)
        p = {x(random), y(random), z(random)};
    std::size_t next = 0;
    int found = 0;
    for (auto _ : state) {
        const Point3d& p = points[next++ % points.size()];
        int geometry = -1;
        found += grid.findCellAt(p.x, p.y, p.z, geometry) ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
    state.counters["lookups_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cells"] = double(kNI) * kNJ * kNK;
}
BENCHMARK(BM_PointLookups);

} // namespace
