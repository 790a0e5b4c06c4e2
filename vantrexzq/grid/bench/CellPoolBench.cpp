// Building cells into a geometry's pool and testing points against cells.
#include <zqgrid/HexCellPool.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

using namespace vantrexzq;

namespace {

constexpr int kOffsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

// An ni x nj x nk corner-point block over shared nodes, with gently tilted
// layers, as a cache load fills a geometry.
void buildLattice(HexCellPool& pool, int ni, int nj, int nk)
{
    pool.reserveNodes(std::size_t(ni + 1) * (nj + 1) * (nk + 1));
    pool.reserveCells(std::size_t(ni) * nj * nk);
    for (int k = 0; k <= nk; ++k)
        for (int j = 0; j <= nj; ++j)
            for (int i = 0; i <= ni; ++i)
                pool.addNode(100.0 * i, 100.0 * j, 2000.0 + 5.0 * k + 0.01 * i);
    const auto node = [&](int i, int j, int k) { return std::uint32_t(i + (ni + 1) * (j + (nj + 1) * k)); };
    for (int k = 0; k < nk; ++k)
        for (int j = 0; j < nj; ++j)
            for (int i = 0; i < ni; ++i) {
                HexCell cell = pool.addCell(i + 1, j + 1, k + 1);
                cell.setActivity(1);
                for (int n = 0; n < 8; ++n)
                    cell.setCorner(n, pool.node(node(i + kOffsets[n][0], j + kOffsets[n][1], k + kOffsets[n][2])));
            }
}

void BM_BuildPool(benchmark::State& state)
{
    const int ni = int(state.range(0)), nj = int(state.range(1)), nk = int(state.range(2));
    const double cells = double(ni) * nj * nk;
    double bytes = 0.0;
    for (auto _ : state) {
        HexCellPool pool;
        buildLattice(pool, ni, nj, nk);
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
        for (int n = 0; n < 8; ++n)
            cell.setCorner(n, pool.addNode(100.0 * (kOffsets[n][0] + jitter(random)),
                                           100.0 * (kOffsets[n][1] + jitter(random)),
                                           2000.0 + 5.0 * (kOffsets[n][2] + jitter(random))));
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
