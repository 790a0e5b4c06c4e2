// GRDECL parsing, grid cache writing and grid cache reading at one million
// cells.
#include "../tests/GrdeclDeck.h"

#include <zqgrid/FileGrdEcl.h>
#include <zqgrid/GrdeclGrid.h>
#include <zqgrid/GridCacheBuilder.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridSectionWriter.h>

#include <zqcorebase/FileSystem.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace vantrexzq;

namespace {

// A 100 x 100 x 100 tilted deck with a fault, six significant digits, no
// repeat counts, written once per run.
const std::string& millionCellDeck()
{
    static const std::string path = [] {
        gridtest::DeckSpec spec;
        spec.nx = spec.ny = spec.nz = 100;
        spec.dx = 101.37;
        spec.dy = 98.113;
        spec.dz = 1.7311;
        spec.top = 2011.137;
        spec.tiltX = 0.0123;
        spec.tiltY = 0.0071;
        spec.faultColumn = 50;
        spec.faultThrow = 12.345;
        spec.pillarBottom = 2600.0;
        spec.actnum.assign(1000000, 1);
        for (std::size_t c = 0; c < spec.actnum.size(); c += 7)
            spec.actnum[c] = 0;
        const std::string file = privateTemporaryFolder() + "/bench-million.grdecl";
        gridtest::writeDeck(file, spec);
        return file;
    }();
    return path;
}

class DeckSource : public GridCellSource {
public:
    explicit DeckSource(const FileGrdEcl& reader) : m_reader(reader) {}
    int sectionCount() const override { return 1; }
    GridSectionSpec sectionSpec(int) const override
    {
        GridSectionSpec spec;
        m_reader.getDimensions(spec.ni, spec.nj, spec.nk);
        return spec;
    }
    int writeSectionCells(int, GridSectionWriter& writer) override { return m_reader.buildCells(writer); }

private:
    const FileGrdEcl& m_reader;
};

void BM_GrdeclParse(benchmark::State& state)
{
    const std::string& path = millionCellDeck();
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    for (auto _ : state) {
        FileGrdEcl reader;
        reader.open(path);
        bool refinements = false, dual = false;
        benchmark::DoNotOptimize(reader.parse(refinements, dual));
        reader.close();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_GrdeclParse)->Unit(benchmark::kMillisecond);

// The parsed million-cell deck.
const FileGrdEcl& millionCellReader()
{
    static const FileGrdEcl& parsed = [] () -> const FileGrdEcl& {
        static FileGrdEcl reader;
        reader.open(millionCellDeck());
        bool refinements = false, dual = false;
        reader.parse(refinements, dual);
        reader.close();
        reader.completeActnum();
        return reader;
    }();
    return parsed;
}

int writeCache(const std::string& cache, int mergeMode)
{
    GridCacheHeader header;
    header.gridKind = 13;
    header.loadOption = mergeMode;
    GridCacheBuildOptions options;
    DeckSource source(millionCellReader());
    return buildGridCache(cache, header, source, options);
}

void BM_CacheWrite(benchmark::State& state)
{
    const std::string cache = privateTemporaryFolder() + "/bench-million-write.zqgrid";
    millionCellReader();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        if (writeCache(cache, static_cast<int>(state.range(0))) != 0)
            state.SkipWithError("the cache could not be written");
        bytes = static_cast<std::int64_t>(std::filesystem::file_size(cache)
                                          + std::filesystem::file_size(cache + "i"));
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel("merge mode " + std::to_string(state.range(0)));
}
BENCHMARK(BM_CacheWrite)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// Reading the cache into a grid's geometry (after a first read has put the
// file in the page cache).
void BM_CacheRead(benchmark::State& state)
{
    const std::string cache = privateTemporaryFolder() + "/bench-million-read.zqgrid";
    if (writeCache(cache, static_cast<int>(state.range(0))) != 0) {
        state.SkipWithError("the cache could not be written");
        return;
    }
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(cache));
    {
        GrdeclGrid warm;
        warm.loadPreprocessedGrid(cache);
    }
    for (auto _ : state) {
        GrdeclGrid grid;
        if (grid.loadPreprocessedGrid(cache) != 0 || grid.getGeometry(0)->getCellCount() < 800000)
            state.SkipWithError("the cache could not be read");
        state.PauseTiming();
        grid.releaseGeometry();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel("merge mode " + std::to_string(state.range(0)));
}
BENCHMARK(BM_CacheRead)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
