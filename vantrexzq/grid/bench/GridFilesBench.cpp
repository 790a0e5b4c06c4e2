// GRDECL parsing and grid cache writing at one million cells.
#include "../tests/GrdeclDeck.h"

#include <zqgrid/FileGrdEcl.h>
#include <zqgrid/GridCacheBuilder.h>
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

void BM_CacheWrite(benchmark::State& state)
{
    FileGrdEcl reader;
    reader.open(millionCellDeck());
    bool refinements = false, dual = false;
    reader.parse(refinements, dual);
    reader.close();
    reader.completeActnum();
    const std::string cache = privateTemporaryFolder() + "/bench-million.zqgrid";
    GridCacheHeader header;
    header.gridKind = 13;
    header.loadOption = static_cast<int>(state.range(0));
    GridCacheBuildOptions options;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        DeckSource source(reader);
        if (buildGridCache(cache, header, source, options) != 0)
            state.SkipWithError("the cache could not be written");
        bytes = static_cast<std::int64_t>(std::filesystem::file_size(cache)
                                          + std::filesystem::file_size(cache + "i"));
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel("merge mode " + std::to_string(state.range(0)));
}
BENCHMARK(BM_CacheWrite)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
