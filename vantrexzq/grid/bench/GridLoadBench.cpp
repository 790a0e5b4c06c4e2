// Opening grids of one and ten million cells from their caches: the time,
// and the memory their geometry and topology take per cell (the growth of
// the resident size over the load, and the peak resident size of the
// process during it).
#include <zqgrid_testsupport/TestGrid.h>

#include <zqgrid/GridCacheBuilder.h>
#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridSectionWriter.h>

#include <zqcorebase/FileSystem.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

using namespace vantrexzq;

namespace {

// A lattice of ni x nj x nk cells of 50 x 50 x 2 in layers tilted along I,
// every 17th cell inactive, streamed into the cache writer.
class LatticeSource : public GridCellSource {
public:
    LatticeSource(int ni, int nj, int nk) : m_ni(ni), m_nj(nj), m_nk(nk) {}
    int sectionCount() const override { return 1; }
    GridSectionSpec sectionSpec(int) const override
    {
        GridSectionSpec spec;
        spec.ni = m_ni;
        spec.nj = m_nj;
        spec.nk = m_nk;
        return spec;
    }
    int writeSectionCells(int, GridSectionWriter& writer) override
    {
        static const int offsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                          {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        double corners[24];
        std::int64_t n = 0;
        for (int k = 1; k <= m_nk; ++k) {
            if (!writer.advanceTo(k))
                return 18;
            for (int j = 1; j <= m_nj; ++j)
                for (int i = 1; i <= m_ni; ++i, ++n) {
                    for (int c = 0; c < 8; ++c) {
                        const double x = 50.0 * (i - 1 + offsets[c][0]);
                        corners[3 * c] = x;
                        corners[3 * c + 1] = 50.0 * (j - 1 + offsets[c][1]);
                        corners[3 * c + 2] = 2000.0 + 0.01 * x + 2.0 * (k - 1 + offsets[c][2]);
                    }
                    if (!writer.placeCell(i, j, k, n % 17 == 16 ? 0 : 1, corners))
                        return 18;
                }
        }
        return writer.finishLayers() ? 0 : 18;
    }

private:
    int m_ni, m_nj, m_nk;
};

// The cache of a lattice, written on the first use (and kept for the next
// run: writing ten million cells takes a while).
std::string latticeCache(int ni, int nj, int nk)
{
    const std::string path = privateTemporaryFolder() + "/bench-load-" + std::to_string(ni) + "x" +
                             std::to_string(nj) + "x" + std::to_string(nk) + ".zqgrid";
    std::error_code error;
    if (std::filesystem::file_size(path, error) > 0 && !error)
        return path;
    GridCacheHeader header;
    header.gridKind = 9;
    header.loadOption = 1;
    LatticeSource source(ni, nj, nk);
    return buildGridCache(path, header, source, GridCacheBuildOptions()) == 0 ? path : std::string();
}

std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The peak resident size since the last reset (VmHWM), in bytes.
std::size_t peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_LoadFromCache(benchmark::State& state)
{
    const int ni = int(state.range(0)), nj = int(state.range(1)), nk = int(state.range(2));
    const std::string cache = latticeCache(ni, nj, nk);
    if (cache.empty()) {
        state.SkipWithError("the cache could not be written");
        return;
    }
    double cells = 0.0, poolBytes = 0.0, residentDelta = 0.0, peak = 0.0, before = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<gridtest::TestGrid>();
        // Memory freed by earlier benchmarks goes back first, so that the
        // resident size measures this load.
        malloc_trim(0);
        resetPeakResident();
        before = double(residentBytes());
        state.ResumeTiming();
        if (grid->loadPreprocessedGrid(cache) != 0) {
            state.SkipWithError("the cache could not be read");
            return;
        }
        state.PauseTiming();
        residentDelta = double(residentBytes()) - before;
        peak = double(peakResidentBytes());
        const GridGeometry& geometry = *grid->getGeometry(0);
        cells = double(geometry.getCellCount());
        poolBytes = double(geometry.cells().memoryBytes());
        grid.reset();
        state.ResumeTiming();
    }
    state.counters["cells"] = cells;
    state.counters["pool_bytes_per_cell"] = poolBytes / cells;
    state.counters["rss_bytes_per_cell"] = residentDelta / cells;
    state.counters["peak_rss_MB"] = peak / (1024.0 * 1024.0);
    state.counters["rss_before_MB"] = before / (1024.0 * 1024.0);
    state.counters["cells_per_s"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LoadFromCache)
    ->Args({100, 100, 100})
    ->Args({250, 200, 200})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

} // namespace
