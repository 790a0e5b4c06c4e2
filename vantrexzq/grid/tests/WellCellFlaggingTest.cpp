#include "CellFixtures.h"
#include "WellGridFixtures.h"

#include <zqgrid/WellStates.h>

#include <zqcore/Progress.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace vantrexzq;
using gridtest::TestGrid;

namespace {

class WellCellTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine();
    }

    // A well with a wellhead and one node per cell (I, J, K) of geometry 0,
    // each node resolved to its cell.
    static std::shared_ptr<WellNodes> wellThrough(TestGrid& grid, WellStates& states, const std::string& name,
                                                  const std::vector<CellIJK>& cells, bool positions = false)
    {
        auto well = states.findOrCreateWell(name, 1);
        GridGeometry& geometry = *grid.getGeometry(0);
        for (const CellIJK& ijk : cells) {
            auto node = well->addNewNode();
            node->setIJK(ijk);
            node->setCellHandle(geometry.getCell(ijk.i, ijk.j, ijk.k));
            if (positions) {
                const Point3d c = node->getCellHandle().centroid();
                node->setPosition(c.x, c.y, c.z);
                node->markPositionSet();
            }
        }
        if (positions)
            well->getWellhead()->markPositionSet();
        return well;
    }
    static int tagAt(TestGrid& grid, int i, int j, int k) { return grid.getGeometry(0)->getCell(i, j, k).getWellTag(); }
};

// Requests a cancel once the progress reaches the percentage.
struct CancellingStatusLine : StatusLineInterface {
    int cancelAt = 30;
    void beginProgress(bool, bool, bool) override {}
    void endProgress() override {}
    void setProgressPercent(int percent) override
    {
        if (percent >= cancelAt)
            requestCancel();
    }
    void setProgressText(const std::string&) override {}
};

} // namespace

TEST(CellSearchIndex, BucketCountsAndSharedFaces)
{
    struct Case {
        int ni, nj, nk;
        std::array<int, 3> buckets;
    } cases[] = {{3, 300, 1, {2, 16, 2}}, {100, 49, 5, {10, 7, 2}}, {1000, 1, 0, {16, 2, 2}}};
    for (const Case& c : cases) {
        HexCellPool pool;
        gridtest::buildLattice(pool, 1, 1, 1);
        CellSearchIndex index;
        index.build(pool, c.ni, c.nj, c.nk);
        EXPECT_EQ(c.buckets, index.bucketCounts()) << c.ni << "x" << c.nj << "x" << c.nk;
    }

    TestGrid grid;
    gridtest::buildGrid(grid, 4, 4, 4, 10.0, 10.0, 10.0);
    grid.buildCellSearchIndex();
    int geometry = -1;
    // On the face between cells (2,.,.) and (3,.,.): found whichever cell
    // the bucket holds.
    const HexCell onFace = grid.findCellAt(20.0, 15.0, 15.0, geometry);
    ASSERT_TRUE(onFace);
    EXPECT_EQ(0, geometry);
    EXPECT_TRUE(onFace.getIJK().i == 2 || onFace.getIJK().i == 3);
    const HexCell inside = grid.findCellAt(35.0, 5.0, 25.0, geometry);
    EXPECT_EQ(4, inside.getIJK().i);
    EXPECT_EQ(3, inside.getIJK().k);
    EXPECT_FALSE(grid.findCellAt(40.5, 5.0, 5.0, geometry));
    EXPECT_EQ(-1, geometry);
    grid.releaseCellSearchIndex();
    EXPECT_FALSE(grid.findCellAt(35.0, 5.0, 25.0, geometry));
}

TEST(CellSearchIndex, RefinementsAreSearchedBeforeTheirParents)
{
    TestGrid grid;
    gridtest::buildGrid(grid, 2, 1, 1, 10.0, 10.0, 10.0);
    GridGeometry* lgr = grid.getOrCreateGeometry(1);
    gridtest::buildGeometryLattice(*lgr, 2, 2, 2, 0.0, 0.0, 0.0, 5.0, 5.0, 5.0);
    lgr->setParent(grid.getGeometry(0));
    grid.buildCellSearchIndex();
    int geometry = -1;
    EXPECT_TRUE(grid.findCellAt(7.0, 2.0, 2.0, geometry));
    EXPECT_EQ(1, geometry);
    EXPECT_TRUE(grid.findCellAt(17.0, 2.0, 2.0, geometry));
    EXPECT_EQ(0, geometry);
}

TEST_F(WellCellTest, VerticalWellTagsTheLayersBetweenItsNodes)
{
    TestGrid grid;
    gridtest::buildGrid(grid, 3, 3, 8);
    WellStates states;
    wellThrough(grid, states, "V", {{2, 2, 2}, {2, 2, 7}});
    grid.getGeometry(0)->getCell(2, 2, 5).addWellTag(9, false); // already tagged: skipped
    EXPECT_FALSE(grid.flagWellCells(states, 1));
    const int expected[] = {0, 1, -1, -1, 9, -1, 1, 0};
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(expected[k - 1], tagAt(grid, 2, 2, k)) << k;
}

TEST_F(WellCellTest, SegmentsAcrossTheGridTagTheCrossedCells)
{
    TestGrid grid;
    gridtest::buildGrid(grid, 6, 1, 1, 10.0, 10.0, 10.0);
    WellStates states;
    wellThrough(grid, states, "H", {{1, 1, 1}, {2, 1, 1}, {6, 1, 1}});
    EXPECT_FALSE(grid.flagWellCells(states, 4));
    const int expected[] = {4, 4, -4, -4, -4, 4};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(expected[i - 1], tagAt(grid, i, 1, 1)) << i;
}

TEST_F(WellCellTest, NodeCellsAndPathsByCellIndex)
{
    TestGrid grid;
    gridtest::buildGrid(grid, 6, 3, 4);
    WellStates states;
    auto well = wellThrough(grid, states, "W", {{1, 1, 1}, {5, 3, 1}, {1, 1, 4}});
    well->nodeAt(1)->setBranch(1);
    well->nodeAt(2)->setBranch(1);
    well->nodeAt(3)->setBranch(2); // a new segment starts again at the first node
    grid.getGeometry(0)->getCell(3, 2, 1).addWellTag(7, false);
    grid.tagWellPathCellsByIndex(well, 3);
    struct Case {
        CellIJK cell;
        int tag;
    };
    const Case path[] = {{{2, 2, 1}, -3}, {{3, 2, 1}, 7}, {{4, 3, 1}, -3}, {{1, 1, 2}, -3}, {{1, 1, 3}, -3},
                         {{1, 1, 1}, 0},  {{5, 3, 1}, 0}, {{2, 1, 1}, 0}};
    for (const Case& c : path)
        EXPECT_EQ(c.tag, tagAt(grid, c.cell.i, c.cell.j, c.cell.k)) << c.cell.i << c.cell.j << c.cell.k;

    // Node cells take the value whatever they held; a lone wellhead gives
    // nothing.
    grid.getGeometry(0)->getCell(5, 3, 1).addWellTag(-2, false);
    grid.tagWellNodeCells(well, 5);
    for (const CellIJK& c : {CellIJK{1, 1, 1}, CellIJK{5, 3, 1}, CellIJK{1, 1, 4}})
        EXPECT_EQ(5, tagAt(grid, c.i, c.j, c.k)) << c.i << c.j << c.k;
    auto lone = wellThrough(grid, states, "L", {});
    lone->getWellhead()->setCellHandle(grid.getGeometry(0)->getCell(6, 3, 4));
    grid.tagWellNodeCells(lone, 8);
    EXPECT_EQ(0, tagAt(grid, 6, 3, 4));
}

TEST_F(WellCellTest, CoordinateWellsShareCells)
{
    TestGrid grid;
    gridtest::buildGrid(grid, 2, 2, 1, 10.0, 10.0, 10.0);
    WellStates states;
    wellThrough(grid, states, "A", {{1, 1, 1}, {2, 1, 1}}, true);
    wellThrough(grid, states, "B", {{2, 2, 1}, {2, 1, 1}}, true);
    // A well of its wellhead alone gets no node tags.
    wellThrough(grid, states, "C", {})->getWellhead()->setCellHandle(grid.getGeometry(0)->getCell(1, 2, 1));
    EXPECT_FALSE(grid.flagWellCells(states, 1));
    const HexCell shared = grid.getGeometry(0)->getCell(2, 1, 1);
    EXPECT_EQ((std::set<std::int32_t>{1, 2}), shared.getWellTags());
    EXPECT_EQ(1, shared.getPrimaryWellTag());
    EXPECT_EQ(0, grid.getGeometry(0)->getCell(1, 2, 1).getPrimaryWellTag());
}

TEST_F(WellCellTest, CancellingLeavesTheTagsSoFar)
{
    TestGrid grid;
    gridtest::buildGrid(grid, 10, 1, 2);
    WellStates states;
    for (int w = 1; w <= 10; ++w)
        wellThrough(grid, states, "W" + std::to_string(w), {{w, 1, 1}, {w, 1, 2}});
    CancellingStatusLine statusLine;
    setStatusLineForProgress(&statusLine);
    const bool cancelled = grid.flagWellCells(states, 1);
    setStatusLineForProgress(nullptr);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(1, tagAt(grid, 1, 1, 1));
    EXPECT_EQ(2, tagAt(grid, 2, 1, 2));
    EXPECT_EQ(0, tagAt(grid, 3, 1, 1));
    EXPECT_FALSE(isCancelRequested());

    WellStates none;
    EXPECT_FALSE(grid.flagWellCells(none, 1));
}

TEST_F(WellCellTest, WellCellFileRoundTripsInEitherByteOrder)
{
    testsupport::TempDir dir("zqwell");
    const std::string source = dir.file("CASE.EGRID");
    std::ofstream(source) << "grid";
    TestGrid grid;
    gridtest::buildGrid(grid, 3, 1, 2);
    grid.getGeometry(0)->getCell(2, 1, 1).addWellTag(3, false);
    grid.getGeometry(0)->getCell(3, 1, 2).addWellTag(-5, false);
    ASSERT_TRUE(grid.writeWellCellFile(source));
    const std::string path = dir.file("CASE.zqwell");
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(7u * 4u, std::filesystem::file_size(path)); // magic, count, 1 + 2 pairs

    TestGrid reread;
    gridtest::buildGrid(reread, 3, 1, 2);
    ASSERT_TRUE(reread.readWellCellFile(source));
    EXPECT_EQ(3, tagAt(reread, 2, 1, 1));
    EXPECT_EQ(-5, tagAt(reread, 3, 1, 2));
    EXPECT_EQ(0, tagAt(reread, 1, 1, 1));

    // The same file written on a machine of the other byte order.
    std::vector<std::int32_t> words(7);
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(words.data()), 28);
    for (std::int32_t& w : words)
        w = static_cast<std::int32_t>(__builtin_bswap32(static_cast<std::uint32_t>(w)));
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(words.data()), 28);
    TestGrid swapped;
    gridtest::buildGrid(swapped, 3, 1, 2);
    ASSERT_TRUE(swapped.readWellCellFile(source));
    EXPECT_EQ(-5, tagAt(swapped, 3, 1, 2));
    EXPECT_TRUE(shown().empty());
}

TEST_F(WellCellTest, StaleForeignAndDamagedWellCellFiles)
{
    testsupport::TempDir dir("zqwell");
    const std::string source = dir.file("CASE.EGRID");
    std::ofstream(source) << "grid";
    const std::string path = dir.file("CASE.zqwell");
    TestGrid grid;
    gridtest::buildGrid(grid, 2, 1, 1);
    ASSERT_TRUE(grid.writeWellCellFile(source));

    // Older than its source: ignored without a word.
    const auto sourceTime = std::filesystem::last_write_time(source);
    std::filesystem::last_write_time(path, sourceTime - std::chrono::seconds(1));
    EXPECT_FALSE(grid.readWellCellFile(source));
    std::filesystem::last_write_time(path, sourceTime);
    EXPECT_TRUE(grid.readWellCellFile(source));

    // Made for a grid with another number of geometries.
    TestGrid other;
    gridtest::buildGrid(other, 2, 1, 1);
    other.getOrCreateGeometry(1);
    EXPECT_FALSE(other.readWellCellFile(source));
    EXPECT_TRUE(shown().empty());

    // A missing file is no error either; a damaged one is reported.
    EXPECT_FALSE(grid.readWellCellFile(dir.file("NONE.EGRID")));
    EXPECT_TRUE(shown().empty());
    const std::int32_t damaged[] = {6847, 1, 1000};
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(damaged), 12);
    EXPECT_FALSE(grid.readWellCellFile(source));
    ASSERT_EQ(1u, shown().size());
    EXPECT_NE(std::string::npos, shown()[0].text.find("is damaged"));
    const std::int32_t foreign[] = {1234, 1};
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(foreign), 8);
    EXPECT_FALSE(grid.readWellCellFile(source));
    EXPECT_EQ(2u, shown().size());

    // A folder that cannot take the file: reported, the grid goes on.
    EXPECT_FALSE(grid.writeWellCellFile(dir.file("missing/CASE.EGRID")));
    EXPECT_EQ(3u, shown().size());
}

namespace {

// A grid type with one vertical well at its last step.
class OneWellGrid : public TestGrid {
public:
    bool loadWellStates(int step, const std::shared_ptr<WellStates>& states) override
    {
        if (step != getTimeStepCount() - 1)
            return false;
        auto well = states->findOrCreateWell("V", 1);
        for (int k : {1, 4}) {
            auto node = well->addNewNode();
            node->setIJK(1, 1, k);
            node->setCellHandle(getGeometry(0)->getCell(1, 1, k));
        }
        return true;
    }
};

} // namespace

TEST_F(WellCellTest, LoadedGridsRestoreOrFlagTheirWellCells)
{
    testsupport::TempDir dir("zqwell");
    const std::string source = dir.file("CASE.EGRID");
    std::ofstream(source) << "grid";
    {
        OneWellGrid grid;
        gridtest::buildGrid(grid, 1, 1, 4);
        grid.setTimes({0, 1});
        grid.restoreOrFlagWellCells(source);
        EXPECT_EQ(-1, tagAt(grid, 1, 1, 3));
        EXPECT_TRUE(std::filesystem::exists(dir.file("CASE.zqwell")));
    }
    // The next load takes the tags from the file.
    TestGrid reread;
    gridtest::buildGrid(reread, 1, 1, 4);
    reread.restoreOrFlagWellCells(source);
    EXPECT_EQ(1, tagAt(reread, 1, 1, 4));
    EXPECT_EQ(-1, tagAt(reread, 1, 1, 2));
    EXPECT_TRUE(shown().empty());
}

TEST_F(WellCellTest, ACancelledFlaggingIsKeptOnlyWhenTheUserSaysSo)
{
    testsupport::TempDir dir("zqwell");
    const std::string source = dir.file("CASE.EGRID");
    std::ofstream(source) << "grid";
    CancellingStatusLine statusLine;
    statusLine.cancelAt = 1;
    setStatusLineForProgress(&statusLine);
    for (MessageBoxReply_e answer : {MessageBoxReply_No, MessageBoxReply_Yes}) {
        reply() = answer;
        shown().clear();
        OneWellGrid grid;
        gridtest::buildGrid(grid, 1, 1, 4);
        grid.setTimes({0});
        grid.restoreOrFlagWellCells(source);
        ASSERT_EQ(1u, shown().size());
        EXPECT_EQ(MessageBoxType_YesNo, shown()[0].type);
        EXPECT_EQ(answer == MessageBoxReply_Yes, std::filesystem::exists(dir.file("CASE.zqwell")));
    }
    setStatusLineForProgress(nullptr);
}
