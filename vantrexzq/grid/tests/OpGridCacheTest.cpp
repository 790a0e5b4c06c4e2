#include "CacheFixtures.h"
#include "GridFileSupport.h"
#include "GridFixtures.h"

#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileMessages.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::Bytes;
using gridtest::TempFolder;
using gridtest::TestGrid;

namespace {

class GridCache : public gridtest::GridEngineTest {};

// The user messages of the file layer while it lives.
class Warnings {
public:
    Warnings()
    {
        m_previous = setFileMessageHandler([this](int, const std::string& text) { texts.push_back(text); });
    }
    ~Warnings() { setFileMessageHandler(std::move(m_previous)); }
    std::vector<std::string> texts;

private:
    FileMessageHandler m_previous;
};

std::array<float, 3> cornerOf(GridGeometry& geometry, int i, int j, int k, int c)
{
    const HexCell cell = geometry.getCell(i, j, k);
    EXPECT_TRUE(cell) << i << " " << j << " " << k;
    if (!cell)
        return {0, 0, 0};
    const HexNode node = cell.getCorner(c);
    return {node.x(), node.y(), node.z()};
}

} // namespace

TEST_F(GridCache, LoadsEveryGridInBothByteOrders)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.zqgrid");
    for (bool big : {false, true}) {
        gridtest::ListSource source = gridtest::twoGridSource();
        gridtest::buildCache(path, source, 9, 1, big);
        TestGrid grid;
        ASSERT_EQ(0, grid.loadPreprocessedGrid(path)) << big;
        EXPECT_EQ(9, grid.getGridKind());
        ASSERT_EQ(2, grid.getGeometryCount());
        GridGeometry& main = *grid.getGeometry(0);
        GridGeometry& lgr = *grid.getGeometry(1);
        EXPECT_EQ("GLOBAL", main.getName());
        EXPECT_EQ("LGR1", lgr.getName());
        EXPECT_EQ(&main, lgr.getParent());
        EXPECT_EQ((std::vector<std::string>{"GLOBAL", "LGR1"}), grid.getGeometryNames());
        EXPECT_EQ(7, main.getCellCount());
        EXPECT_EQ(7, main.getActiveCellCount());
        EXPECT_EQ(26, main.getNodeCount()) << "a 3 x 3 x 3 lattice but the corner only the inactive cell has";
        EXPECT_EQ(8, lgr.getCellCount());
        EXPECT_FALSE(main.getCell(2, 2, 2)) << "the inactive cell is in the companion";
        EXPECT_EQ((std::array<float, 3>{20, 10, 1001}), cornerOf(lgr, 4, 2, 1, 6));
        EXPECT_EQ((std::array<float, 3>{10, 10, 1002}), cornerOf(main, 1, 1, 2, 6));
        std::int32_t first = 0, last = 0;
        lgr.getParentRange(1, first, last);
        EXPECT_EQ(2, last);
        EXPECT_NE(0, main.getCell(1, 1, 1).getLinkFlags() & 2) << "neighbour bits kept";
        EXPECT_TRUE(grid.inactiveFileExists());

        ASSERT_EQ(0, grid.loadInactiveCells());
        EXPECT_TRUE(grid.isInactiveLoaded());
        GridGeometry* inactive = grid.getGeometry(0, true);
        ASSERT_NE(nullptr, inactive);
        EXPECT_TRUE(inactive->isInactive());
        EXPECT_EQ(1, inactive->getCellCount());
        ASSERT_TRUE(inactive->getCell(2, 2, 2));
        EXPECT_EQ(0, grid.getGeometry(1, true)->getCellCount());
        grid.releaseInactiveGeometry();
        EXPECT_FALSE(grid.isInactiveLoaded());
        EXPECT_EQ(nullptr, grid.getGeometry(0, true));
    }
}

TEST_F(GridCache, RejectsWhatDoesNotFit)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.zqgrid");
    TestGrid grid;
    EXPECT_EQ(1, grid.loadPreprocessedGrid(folder.file("NONE.zqgrid")));

    // A companion of another grid is refused with 19.
    gridtest::ListSource source = gridtest::twoGridSource();
    gridtest::buildCache(path, source);
    gridtest::ListSource single = gridtest::sourceOf(1, 1, 1, {gridtest::box(1, 1, 1, 0, 0, 0, 0, 1, 1, 1)});
    gridtest::buildCache(folder.file("OTHER.zqgrid"), single);
    std::filesystem::copy_file(folder.file("OTHER.zqgridi"), path + "i", std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(0, grid.loadPreprocessedGrid(path));
    EXPECT_EQ(19, grid.loadInactiveCells());
    EXPECT_FALSE(grid.isInactiveLoaded());

    // A header announcing no grid; a section naming node 0; counts beyond
    // the file.
    const std::string bytes = gridtest::readBytes(path);
    const auto patched = [&](std::size_t at, std::int32_t value) {
        std::string copy = bytes;
        std::memcpy(&copy[at], &value, 4);
        gridtest::writeBytes(path, copy);
    };
    patched(92, 0);
    EXPECT_EQ(2, grid.loadPreprocessedGrid(path));
    EXPECT_EQ(0, grid.getGeometryCount());
    // The first section: names at 96 (4 + 6 + 4 bytes), counts at 110, node
    // count at 110 + 44, nodes from 158; then the first cell's I, J, K and
    // its first node number.
    std::int32_t nodes = 0;
    std::memcpy(&nodes, &bytes[110 + 44], 4);
    patched(158 + std::size_t(nodes) * 12 + 12, 0);
    EXPECT_EQ(2, grid.loadPreprocessedGrid(path));
    patched(110 + 44, 1 << 30);
    EXPECT_EQ(2, grid.loadPreprocessedGrid(path));
    patched(110, 1 << 20);
    EXPECT_EQ(2, grid.loadPreprocessedGrid(path)) << "a layer map far beyond the cells";
    patched(0, 1234);
    EXPECT_EQ(2, grid.loadPreprocessedGrid(path));
}

TEST_F(GridCache, SavesAndReadsBack)
{
    TempFolder folder;
    gridtest::ListSource source = gridtest::twoGridSource();
    gridtest::buildCache(folder.file("RUN.zqgrid"), source, 13, 2);
    TestGrid grid;
    ASSERT_EQ(0, grid.loadPreprocessedGrid(folder.file("RUN.zqgrid")));
    const std::string saved = folder.file("SAVED.zqgrid");
    ASSERT_EQ(0, grid.savePreprocessedGrid(saved, 3));
    EXPECT_EQ(std::string("\0\0\x0A\x9B", 4), gridtest::readBytes(saved).substr(0, 4)) << "written big-endian";
    GridCacheHeader header;
    ASSERT_TRUE(readCacheHeaderFor(saved, "zqgrid", header));
    EXPECT_EQ(3, header.loadOption);
    EXPECT_EQ("DUMMY", header.selectionName);
    EXPECT_EQ(13, header.gridKind);
    TestGrid again;
    ASSERT_EQ(0, again.loadPreprocessedGrid(saved));
    ASSERT_EQ(2, again.getGeometryCount());
    EXPECT_EQ(7, again.getGeometry(0)->getCellCount());
    EXPECT_EQ(cornerOf(*grid.getGeometry(1), 3, 2, 1, 5), cornerOf(*again.getGeometry(1), 3, 2, 1, 5));
    EXPECT_EQ(18, grid.savePreprocessedGrid(folder.file("missing/X.zqgrid"), 1));
}

TEST_F(GridCache, RefinementParentMaps)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.zqgrid");
    gridtest::ListSource source = gridtest::twoGridSource();
    gridtest::buildCache(path, source);
    TestGrid grid;
    ASSERT_EQ(0, grid.loadPreprocessedGrid(path));
    EXPECT_EQ(1, grid.readParentMap(path)) << "no map yet";
    grid.getGeometry(1)->getParentCells() = {1, 1, 2, 2, 1, 1, 2, 2};
    ASSERT_EQ(0, grid.writeParentMap(path));
    EXPECT_EQ(std::string("\0\0\x15\x7D", 4), gridtest::readBytes(folder.file("RUN.zqparent")).substr(0, 4));
    TestGrid reader;
    ASSERT_EQ(0, reader.loadPreprocessedGrid(path));
    ASSERT_EQ(0, reader.readParentMap(path));
    EXPECT_EQ((std::vector<std::int32_t>{1, 1, 2, 2, 1, 1, 2, 2}), reader.getGeometry(1)->getParentCells());

    const std::string map = gridtest::readBytes(folder.file("RUN.zqparent"));
    gridtest::writeBytes(folder.file("RUN.zqparent"), Bytes().i32(5502).i32(2).str());
    EXPECT_EQ(27, reader.readParentMap(path));
    gridtest::writeBytes(folder.file("RUN.zqparent"), map.substr(0, map.size() - 4));
    EXPECT_EQ(2, reader.readParentMap(path)) << "short";
    gridtest::writeBytes(folder.file("RUN.zqparent"), Bytes(true).i32(5501).i32(3).str());
    EXPECT_EQ(2, reader.readParentMap(path)) << "another grid count";
}

TEST_F(GridCache, FlaggedCellsFile)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.zqgrid");
    gridtest::ListSource source = gridtest::twoGridSource();
    gridtest::buildCache(path, source);
    // Length-prefixed: GLOBAL cells 1 and 99 (beyond the grid: skipped), then
    // "FRACT:LGR1" cell 3.
    Bytes b;
    b.i32(2715).i32(6).text("GLOBAL").i32(1).i32(99).i32(0).i32(10).text("FRACT:LGR1").i32(3).i32(0);
    gridtest::writeBytes(folder.file("RUN.zqcrs"), b.str());
    TestGrid grid;
    ASSERT_EQ(0, grid.loadPreprocessedGrid(path));
    EXPECT_TRUE(grid.getHasFlaggedCells());
    EXPECT_TRUE(grid.getGeometry(0)->getCell(1, 1, 1).isFlagged());
    EXPECT_FALSE(grid.getGeometry(0)->getCell(2, 1, 1).isFlagged());
    EXPECT_TRUE(grid.getGeometry(1)->getCell(3, 1, 1).isFlagged());

    // Fixed 16-byte names, big-endian.
    Bytes fixed(true);
    fixed.i32(2741).text("LGR1", 16).i32(2).i32(0);
    gridtest::writeBytes(folder.file("RUN.zqcrs"), fixed.str());
    TestGrid other;
    ASSERT_EQ(0, other.loadPreprocessedGrid(path));
    EXPECT_TRUE(other.getGeometry(1)->getCell(2, 1, 1).isFlagged());

    // A file naming an unknown grid is reported; the grid still opens.
    Warnings warnings;
    gridtest::writeBytes(folder.file("RUN.zqcrs"), Bytes().i32(2715).i32(4).text("NONE").i32(1).i32(0).str());
    TestGrid third;
    EXPECT_EQ(0, third.loadPreprocessedGrid(path));
    ASSERT_EQ(1u, warnings.texts.size());
    EXPECT_NE(std::string::npos, warnings.texts[0].find("RUN.zqcrs"));
}

TEST_F(GridCache, ConnectionFile)
{
    TempFolder folder;
    const std::string path = folder.file("RUN.zqgrid");
    gridtest::ListSource source = gridtest::twoGridSource();
    gridtest::buildCache(path, source);
    // Three pairs on the main grid: (1, 3) J neighbours, (1, 8) not adjacent,
    // (1, 3) again: a duplicate.
    Bytes b(true);
    b.i32(2741).i32(1).i32(2).i32(3).i32(0).i32(2).i32(3).i32(1).i32(1).i32(1).i32(3).i32(3).i32(3).i32(8).i32(3);
    gridtest::writeBytes(folder.file("RUN.zqnnc"), b.str());
    TestGrid grid;
    ASSERT_EQ(0, grid.loadPreprocessedGrid(path));
    EXPECT_EQ(1, grid.getDataRecord().hasNncData);
    GridGeometry& main = *grid.getGeometry(0);
    ASSERT_EQ(3, main.getFaceCount());
    EXPECT_EQ((std::vector<std::int16_t>{16, 0, 16 + 128}), main.getFaceFlags(true));
    EXPECT_EQ((std::vector<std::int16_t>{2, 0, 2 + 128}), main.getFaceFlags(false));

    struct Case {
        const char* what;
        std::string bytes;
        int result;
    };
    const Case cases[] = {
        {"cells before the count", Bytes().i32(2741).i32(2).i32(1).i32(1).str(), 4},
        {"unknown tag", Bytes().i32(2741).i32(9).i32(0).str(), 2},
        {"count differs", Bytes().i32(2741).i32(1).i32(2).i32(2).i32(0).i32(2).i32(3).i32(1).i32(2).i32(3).str(), 4},
        {"huge count", Bytes().i32(2741).i32(1).i32(2).i32(1 << 30).i32(0).str(), 4},
    };
    for (const Case& c : cases) {
        Warnings warnings;
        gridtest::writeBytes(folder.file("RUN.zqnnc"), c.bytes);
        TestGrid damaged;
        ASSERT_EQ(0, damaged.loadPreprocessedGrid(path)) << c.what << ": the grid still opens";
        EXPECT_EQ(c.result, damaged.loadNncFile(path)) << c.what;
        EXPECT_EQ(2u, warnings.texts.size()) << c.what << ": reported by each read";
    }
}
