#include "CacheDecoder.h"
#include "CacheFixtures.h"
#include "GridFileSupport.h"

#include <zqgrid/GridCacheBuilder.h>
#include <zqgrid/GridSectionWriter.h>

#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace vantrexzq;
using gridtest::DecodedCache;
using gridtest::TempFolder;

namespace {

using gridtest::box;
using gridtest::SourceCell;
using gridtest::ListSource;
using gridtest::sourceOf;

DecodedCache build(const TempFolder& folder, ListSource& source, int mode, bool big = false, double xyTol = 0.005,
                   double zTol = 0.005)
{
    GridCacheHeader header;
    header.gridKind = 9;
    header.loadOption = mode;
    GridCacheBuildOptions options;
    options.xyTolerance = xyTol;
    options.zTolerance = zTol;
    options.byteOrder = gridtest::byteOrderCode(big);
    const std::string path = folder.file("GRID.zqgrid");
    EXPECT_EQ(0, buildGridCache(path, header, source, options));
    return gridtest::decodeCache(path);
}

} // namespace

TEST(GridCacheWriter, LateralMergeFollowsModeAndTolerance)
{
    struct Case {
        int mode;
        double shift;
        int nodes;
    };
    // Two cells along I; the right cell's left face lies `shift` further in x.
    const Case cases[] = {{1, 0.004, 12}, {1, 0.006, 16}, {2, 0.006, 12}, {2, 3.0, 12},
                          {3, 0.006, 12}, {4, 0.0, 16},   {0, 0.0, 16}};
    TempFolder folder;
    for (const Case& c : cases) {
        ListSource source = sourceOf(2, 1, 1, {box(1, 1, 1, 1, 0, 0, 10, 10, 10, 5), box(2, 1, 1, 1, 10 + c.shift, 0, 10, 10, 10, 5)});
        const DecodedCache cache = build(folder, source, c.mode);
        ASSERT_EQ(1u, cache.sections.size());
        const gridtest::DecodedSection& s = cache.sections[0];
        EXPECT_EQ(c.mode, cache.mergeMode);
        EXPECT_EQ(c.nodes, s.counts[11]) << "mode " << c.mode << " shift " << c.shift;
        EXPECT_EQ(2, s.counts[3]);
        EXPECT_EQ(s.counts[3], s.counts[4]);
        const bool shared = c.nodes == 12;
        EXPECT_EQ(shared ? 2 : 0, s.cell(1, 1, 1)->flags) << c.mode;
        EXPECT_EQ(shared ? 1 : 0, s.cell(2, 1, 1)->flags) << c.mode;
        if (shared) {
            // The left cell takes the right cell's nodes.
            EXPECT_EQ(s.cell(2, 1, 1)->nodes[0], s.cell(1, 1, 1)->nodes[1]);
            EXPECT_FLOAT_EQ(float(10 + c.shift), s.corner(1, 1, 1, 1)[0]);
        }
    }
}

TEST(GridCacheWriter, SmoothingAveragesTheSharedDepth)
{
    TempFolder folder;
    // The right cell sits 2 deeper; mode 3 shares the face nodes at the mean
    // depth, mode 2 at the right cell's depth.
    for (int mode : {2, 3}) {
        ListSource source = sourceOf(2, 1, 1, {box(1, 1, 1, 1, 0, 0, 10, 10, 10, 5), box(2, 1, 1, 1, 10, 0, 12, 10, 10, 5)});
        const DecodedCache cache = build(folder, source, mode);
        const gridtest::DecodedSection& s = cache.sections[0];
        EXPECT_EQ(12, s.counts[11]);
        EXPECT_FLOAT_EQ(mode == 3 ? 11.0f : 12.0f, s.corner(1, 1, 1, 1)[2]) << mode;
        EXPECT_FLOAT_EQ(mode == 3 ? 16.0f : 17.0f, s.corner(2, 1, 1, 4)[2]) << mode;
        EXPECT_FLOAT_EQ(10.0f, s.corner(1, 1, 1, 0)[2]) << "the left cell's own face stays";
    }
}

TEST(GridCacheWriter, VerticalMerge)
{
    struct Case {
        int mode;
        double gap;
        int nodes;
    };
    // Two cells along K with a gap between the upper bottom and lower top.
    const Case cases[] = {{1, 0.004, 12}, {1, 0.006, 16}, {2, 1.0, 12}, {3, 1.0, 12}, {4, 0.0, 16}};
    TempFolder folder;
    for (const Case& c : cases) {
        ListSource source = sourceOf(1, 1, 2, {box(1, 1, 1, 1, 0, 0, 10, 10, 10, 5), box(1, 1, 2, 1, 0, 0, 15 + c.gap, 10, 10, 5)});
        const DecodedCache cache = build(folder, source, c.mode);
        const gridtest::DecodedSection& s = cache.sections[0];
        EXPECT_EQ(c.nodes, s.counts[11]) << c.mode << " " << c.gap;
        const bool shared = c.nodes == 12;
        EXPECT_EQ(shared ? 32 : 0, s.cell(1, 1, 1)->flags);
        EXPECT_EQ(shared ? 16 : 0, s.cell(1, 1, 2)->flags);
        if (shared) {
            EXPECT_FLOAT_EQ(float(15 + c.gap), s.corner(1, 1, 1, 4)[2]) << "the upper cell takes the lower top";
        }
    }
}

TEST(GridCacheWriter, FaultFlagsAndIncompatibleCells)
{
    TempFolder folder;
    // Along J: a J fault bit on column (1, 1) keeps the two cells apart.
    for (bool fault : {false, true}) {
        ListSource source = sourceOf(1, 2, 1, {box(1, 1, 1, 1, 0, 0, 10, 10, 10, 5), box(1, 2, 1, 1, 0, 10, 10, 10, 10, 5)});
        if (fault)
            source.sections[0].spec.faultFlags = {2, 0};
        EXPECT_EQ(fault ? 16 : 12, build(folder, source, 2).sections[0].counts[11]) << fault;
    }
    // An inactive neighbour 200 thick beside an active cell 10 thick is not
    // compatible (limit 100); one 50 thick is, and forced sharing moves the
    // active cell's face onto it.
    for (double thickness : {200.0, 50.0}) {
        ListSource source = sourceOf(2, 1, 1, {box(1, 1, 1, 1, 0, 0, 10, 10, 10, 10), box(2, 1, 1, 0, 12, 0, 10, 10, 10, thickness)});
        const DecodedCache cache = build(folder, source, 2);
        const gridtest::DecodedSection& s = cache.sections[0];
        ASSERT_EQ(1u, s.cells.size());
        EXPECT_FLOAT_EQ(thickness == 200.0 ? 10.0f : 12.0f, s.corner(1, 1, 1, 1)[0]) << thickness;
        EXPECT_EQ(0, s.cell(1, 1, 1)->flags) << "different activity: no neighbour bit";
    }
}

TEST(GridCacheWriter, InactiveCellsGoToTheCompanion)
{
    TempFolder folder;
    const std::string companion = folder.file("GRID.zqgridi");
    gridtest::writeBytes(companion, "stale");
    // A complete grid removes a stale companion.
    ListSource full = sourceOf(1, 1, 1, {box(1, 1, 1, 1, 0, 0, 0, 1, 1, 1)});
    build(folder, full, 1);
    EXPECT_FALSE(fileExists(companion));
    EXPECT_EQ(1, full.passes);

    std::vector<SourceCell> cells;
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= 2; ++i)
                cells.push_back(box(i, j, k, (i == 2 && j == 1 && k == 2) ? 0 : 1, i, j, k, 1, 1, 1));
    ListSource source = sourceOf(2, 2, 3, cells);
    const DecodedCache cache = build(folder, source, 1);
    EXPECT_EQ(2, source.passes) << "a second pass for the inactive cells";
    EXPECT_EQ(11, cache.sections[0].counts[3]);
    EXPECT_EQ(nullptr, cache.sections[0].cell(2, 1, 2));
    EXPECT_EQ(3 * 3 * 4, cache.sections[0].counts[11]) << "a fully shared lattice of nodes";
    ASSERT_TRUE(fileExists(companion));
    const DecodedCache inactive = gridtest::decodeCache(companion);
    EXPECT_EQ(cache.kind, inactive.kind);
    EXPECT_EQ(1, inactive.gridCount);
    ASSERT_EQ(1u, inactive.sections[0].cells.size());
    EXPECT_EQ(1, inactive.sections[0].cells[0].type) << "written as 1 - t";
    EXPECT_EQ(8, inactive.sections[0].counts[11]);
    EXPECT_FLOAT_EQ(2.0f, inactive.sections[0].corner(2, 1, 2, 0)[0]);
}

TEST(GridCacheWriter, OneLayerAndBothByteOrders)
{
    TempFolder folder;
    for (bool big : {false, true}) {
        ListSource source = sourceOf(3, 1, 1, {box(1, 1, 1, 1, 0, 0, 0, 1, 1, 1), box(2, 1, 1, 1, 1, 0, 0, 1, 1, 1),
                                             box(3, 1, 1, 1, 2, 0, 0, 1, 1, 1)});
        source.sections[0].spec.name = "LGR1";
        source.sections[0].spec.parentName = "GLOBAL";
        source.sections[0].spec.parentBox[0] = 2;
        source.sections[0].spec.parentBox[5] = 4;
        const DecodedCache cache = build(folder, source, 1, big);
        EXPECT_EQ(big, cache.bigEndian);
        EXPECT_EQ(2715, cache.version);
        EXPECT_EQ("KID", cache.selection);
        const gridtest::DecodedSection& s = cache.sections[0];
        EXPECT_EQ("LGR1", s.name);
        EXPECT_EQ("GLOBAL", s.parentName);
        EXPECT_EQ((std::array<std::int32_t, 12>{3, 1, 1, 3, 3, 2, 0, 0, 0, 0, 4, 16}), s.counts);
        EXPECT_EQ(3u, s.cells.size()) << "each cell once";
        EXPECT_FLOAT_EQ(3.0f, s.corner(3, 1, 1, 6)[0]);
    }
}

TEST(GridCacheWriter, FailedBuildsLeaveTheOldCache)
{
    TempFolder folder;
    const std::string path = folder.file("GRID.zqgrid");
    gridtest::writeBytes(path, "old cache");
    ListSource source = sourceOf(1, 1, 1, {box(1, 1, 1, 1, 0, 0, 0, 1, 1, 1)});
    source.failWith = 2;
    GridCacheHeader header;
    GridCacheBuildOptions options;
    EXPECT_EQ(2, buildGridCache(path, header, source, options));
    EXPECT_EQ("old cache", gridtest::readBytes(path));
    source.failWith = 0;
    EXPECT_EQ(18, buildGridCache(folder.file("missing/GRID.zqgrid"), header, source, options));
    EXPECT_NE(std::string::npos, loaderErrorMessage(18).find("missing/GRID.zqgrid"));
    // Nothing but the cache is left beside it.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(1u, files);
}

TEST(GridCacheWriter, WindowRejectsBadPlacements)
{
    GridSectionWriter writer;
    EXPECT_FALSE(writer.initialize(0, 1, 1, 0.005, 0.005, false, true));
    ASSERT_TRUE(writer.initialize(2, 2, 5, 0.005, 0.005, false, true));
    const double corners[24] = {};
    writer.setFirstLayer(2);
    EXPECT_TRUE(writer.placeCell(1, 1, 3, 1, corners));
    EXPECT_TRUE(writer.placeCell(2, 2, 2, 1, corners));
    EXPECT_FALSE(writer.placeCell(1, 1, 4, 1, corners)) << "beyond the window";
    EXPECT_FALSE(writer.placeCell(3, 1, 3, 1, corners)) << "outside the grid";
    EXPECT_FALSE(writer.writeLayer()) << "no files attached";
}
