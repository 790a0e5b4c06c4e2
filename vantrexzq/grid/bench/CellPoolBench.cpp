// Building cells into a geometry's pool and testing points against cells.
#include "../tests/CellFixtures.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

using namespace vantrexzq;

namespace {

void BM_BuildPool(benchmark::State& state)
{
    const int ni = int(state.range(0)), nj = int(state.range(1)), nk = int(state.range(2));
    const double cells = double(ni) * nj * nk;
    double bytes = 0.0;
    for (auto _ : state) {
        HexCellPool pool;
        // Cells 100 x 100 x 5 wide in gently tilted layers, as a cache load
        // fills a geometry.
        gridtest::buildLattice(pool, ni, nj, nk, 100.0, 100.0, 5.0, 0.01);
        bytes = double(pool.memoryBytes());
        benchmark::DoNotOptimize(pool.cellCount());
    }
    state.counters["cells"] = cells;
    state.counters["bytes_per_cell"] = bytes / cells;
    state.counters["cells_per_s"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BuildPool)->Args({100, 100, 100})->Args({250, 200, 200})->Unit(benchmark::kMillisecond)->Iterations(3);

// Points tested against the cells of a skewed block: half of them in the
// cell, half in a neighbour.
void BM_PointInCell(benchmark::State& state)
{
    HexCellPool pool;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> jitter(-0.2, 0.2);
    const int count = 4096;
    std::vector<HexCell> cells;
    std::vector<Point3d> points;
    for (int c = 0; c < count; ++c) {
        HexCell cell = pool.addCell(c + 1, 1, 1);
        for (int n = 0; n < 8; ++n) {
            const Point3d d = gridtest::unitCorner(n);
            cell.setCorner(n, pool.addNode(100.0 * (d.x + jitter(random)), 100.0 * (d.y + jitter(random)),
                                           2000.0 + 5.0 * (d.z + jitter(random))));
        }
        cells.push_back(cell);
        const Point3d centre = cell.centroid();
        points.push_back(c % 2 ? centre : Point3d{centre.x + 100.0, centre.y, centre.z});
    }
    std::size_t inside = 0;
    std::size_t tests = 0;
    for (auto _ : state) {
        for (int c = 0; c < count; ++c)
            inside += cells[c].isPointInside(points[c].x, points[c].y, points[c].z);
        tests += count;
    }
    benchmark::DoNotOptimize(inside);
    state.counters["tests_per_s"] = benchmark::Counter(double(tests), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PointInCell);

} // namespace
