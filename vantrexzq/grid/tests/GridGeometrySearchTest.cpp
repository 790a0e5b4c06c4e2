#include "GridFixtures.h"

#include <zqgrid_testsupport/TestGrid.h>

#include <zqgrid/CellSearchIndex.h>
#include <zqgrid/GridGeometry.h>

#include <gtest/gtest.h>

#include <random>

using namespace vantrexzq;
using gridtest::TestGrid;

namespace {

// A geometry owned by the grid with a lattice of cells, tilted along I.
GridGeometry& lattice(TestGrid& grid, int ni, int nj, int nk, double tilt = 0.0)
{
    GridGeometry& geometry = *grid.getOrCreateGeometry(grid.getGeometryCount());
    gridtest::buildGeometryLattice(geometry, ni, nj, nk, 0, 0, 1000, 10, 20, 2);
    if (tilt != 0.0)
        for (std::uint32_t n = 0; n < geometry.cells().nodeCount(); ++n) {
            HexNode node = geometry.cells().node(n);
            node.setStored(node.x(), node.y(), node.z() + float(tilt * node.x()));
        }
    geometry.computeBounds();
    return geometry;
}

} // namespace

TEST(CellSearchIndex, FindCellAgreesWithEveryCell)
{
    TestGrid grid;
    GridGeometry& geometry = lattice(grid, 12, 7, 5, 0.05);
    CellSearchIndex index;
    index.build(geometry.cells(), 12, 7, 5);
    std::mt19937 random(7);
    double lo[6];
    geometry.getBounds(lo[0], lo[1], lo[2], lo[3], lo[4], lo[5]);
    std::uniform_real_distribution<double> px(lo[0], lo[1]), py(lo[2], lo[3]), pz(lo[4], lo[5]);
    int found = 0;
    for (int n = 0; n < 2000; ++n) {
        const double x = px(random), y = py(random), z = pz(random);
        const HexCell cell = index.findCell(geometry.cells(), x, y, z);
        HexCell brute;
        for (std::uint32_t c = 0; c < geometry.cells().cellCount() && !brute; ++c)
            if (geometry.cells().cell(c).isPointInside(x, y, z))
                brute = geometry.cells().cell(c);
        EXPECT_EQ(bool(brute), bool(cell)) << x << " " << y << " " << z;
        if (cell) {
            EXPECT_TRUE(cell.isPointInside(x, y, z));
            ++found;
        }
    }
    EXPECT_GT(found, 1000);
    EXPECT_FALSE(index.findCell(geometry.cells(), lo[1] + 1e-3, (lo[2] + lo[3]) / 2, (lo[4] + lo[5]) / 2))
        << "just outside";
    EXPECT_TRUE(geometry.boundsContain(lo[0], lo[2], lo[4]));
}

TEST(GridGeometrySearch, ColumnsAndSizes)
{
    TestGrid grid;
    GridGeometry& geometry = lattice(grid, 3, 2, 4);
    EXPECT_DOUBLE_EQ((40.0 / 2 + 30.0 / 3 + 8.0 / 4) / 3.0, geometry.averageCellSize());
    EXPECT_DOUBLE_EQ(1000.0, geometry.getColumnTopDepth(2, 2));
    // An empty top cell: the next one down decides.
    geometry.getCell(2, 2, 1).setActivity(0);
    geometry.countCells();
    EXPECT_DOUBLE_EQ(1002.0, geometry.getColumnTopDepth(2, 2));
    double low, high;
    geometry.getColumnDepthRange(2, 2, low, high);
    EXPECT_DOUBLE_EQ(1002.0, low);
    EXPECT_DOUBLE_EQ(1006.0, high);
    EXPECT_DOUBLE_EQ(0.0, geometry.getColumnTopDepth(9, 9)) << "outside: no cells";

    std::vector<float> values(24);
    for (std::size_t n = 0; n < values.size(); ++n)
        values[n] = float(n + 1);
    const std::vector<float> columns = geometry.projectToColumns(values, 1);
    ASSERT_EQ(6u, columns.size());
    EXPECT_EQ(19.0f, columns[0]) << "the deepest cell of the column";
    std::vector<float> x, y;
    geometry.getColumnPositions(x, y);
    EXPECT_FLOAT_EQ(25.0f, x[2]);
    EXPECT_FLOAT_EQ(30.0f, y[5]);

    TestGrid flat;
    GridGeometry& line = lattice(flat, 1, 3, 1);
    for (std::uint32_t n = 0; n < line.cells().nodeCount(); ++n)
        line.cells().node(n).setStored(5.0f, line.cells().node(n).y(), line.cells().node(n).z());
    line.computeBounds();
    EXPECT_DOUBLE_EQ(50.0, line.averageCellSize()) << "no extent in x";
}

TEST(GridGeometrySearch, BoxFillsAndWells)
{
    TestGrid grid;
    GridGeometry& geometry = lattice(grid, 3, 3, 2);
    std::vector<std::int16_t> slots;
    geometry.fillBoxValues(slots, 7, 3, 2, 0, 9, 2, 2);
    ASSERT_EQ(18u, slots.size());
    int marked = 0;
    for (std::int16_t v : slots)
        marked += v == 7;
    EXPECT_EQ(6, marked) << "I 2..3, every J, K 2";
    EXPECT_EQ(7, slots[9 + 1]);
    EXPECT_EQ(0, slots[9]);
    geometry.getCell(3, 3, 2).setFlagged();
    std::vector<float> cells;
    geometry.fillBoxCellValues(cells, 1.5f, 2, 3, 1, 3, 2, 2);
    ASSERT_EQ(18u, cells.size());
    EXPECT_EQ(1.5f, cells[9 + 1]);
    EXPECT_EQ(0.0f, cells[17]) << "a refined cell";

    EXPECT_EQ(0, geometry.countWellCells());
    geometry.getCell(2, 2, 1).addWellTag(4, false);
    geometry.getCell(3, 3, 2).addWellTag(9, true);
    EXPECT_EQ(2, geometry.countWellCells());
    EXPECT_EQ(4, geometry.findWellNear(1, 1));
    EXPECT_EQ(9, geometry.findWellNear(3, 4)) << "within one column";
    geometry.clearCellWells();
    EXPECT_EQ(1, geometry.countWellCells()) << "the well map goes, the tag stays";
}

TEST(GridGeometrySearch, RefinementLayerTables)
{
    TestGrid grid;
    GridGeometry& main = lattice(grid, 4, 4, 4);
    GridGeometry& lgr = lattice(grid, 4, 2, 2);
    lgr.setParent(&main);
    lgr.setParentBox(2, 3, 2, 2, 2, 3);
    main.setLayerTable({0.0f, 0.1f, 0.4f, 0.7f, 1.0f});
    lgr.setLayerTable({0.0f, 0.5f, 1.0f});
    EXPECT_FALSE(lgr.fitLayerTableToParent()) << "the parent's table is not ready";
    main.setLayerTableReady(true);
    ASSERT_TRUE(lgr.fitLayerTableToParent());
    EXPECT_FLOAT_EQ(0.1f, lgr.getLayerTable()[0]);
    EXPECT_FLOAT_EQ(0.4f, lgr.getLayerTable()[1]);
    EXPECT_FLOAT_EQ(0.7f, lgr.getLayerTable()[2]);
    EXPECT_TRUE(lgr.fitLayerTableToParent()) << "ready: unchanged";
    EXPECT_FLOAT_EQ(0.1f, lgr.getLayerTable()[0]);
    GridGeometry& copy = lattice(grid, 4, 2, 2);
    copy.copyLayerTable(lgr);
    EXPECT_EQ(lgr.getLayerTable(), copy.getLayerTable());
    EXPECT_TRUE(copy.isLayerTableReady());
}

TEST(GridGeometryIndexing, SlotsNeighboursAndRefinements)
{
    TestGrid grid;
    GridGeometry& geometry = *grid.getOrCreateGeometry(0);
    geometry.initializeLattice(3, 2, 2, &grid);
    EXPECT_EQ(12, geometry.getCellCount());
    EXPECT_EQ(4 * 3 * 3, geometry.getNodeCount());
    EXPECT_EQ(1 | 2 | 8 | 32, geometry.getCell(2, 1, 1).getLinkFlags());
    std::int32_t i, j, k;
    EXPECT_FALSE(geometry.decomposeIndex(11, i, j, k));
    EXPECT_EQ((std::array<std::int32_t, 3>{2, 2, 2}), (std::array<std::int32_t, 3>{i, j, k}));
    EXPECT_TRUE(geometry.decomposeIndex(12 + 4, i, j, k)) << "a fracture slot folds back";
    EXPECT_EQ((std::array<std::int32_t, 3>{1, 2, 1}), (std::array<std::int32_t, 3>{i, j, k}));
    EXPECT_TRUE(geometry.isOnGridBoundary(0, 1));
    EXPECT_FALSE(geometry.isOnGridBoundary(1, 1));
    EXPECT_FALSE(geometry.isOnGridBoundary(5, 32));
    EXPECT_TRUE(geometry.isOnGridBoundary(11, 32));
    EXPECT_EQ(-1, geometry.neighbourAcross(0, 1));
    EXPECT_EQ(1, geometry.neighbourAcross(0, 8));
    EXPECT_EQ(6, geometry.neighbourAcross(0, 32));
    EXPECT_EQ(4, geometry.neighbourAcross(4, 0)) << "any other face: the slot's own";
    EXPECT_TRUE(geometry.hasCell(11));
    EXPECT_FALSE(geometry.hasCell(12));
    EXPECT_EQ(geometry.getCell(3, 2, 2), geometry.getCellByIndex(12));
    EXPECT_FALSE(geometry.getCellByIndex(13));
    std::vector<std::pair<std::int32_t, std::int32_t>> column;
    EXPECT_TRUE(geometry.collectColumn(5, 2, 1, 1, column));
    EXPECT_EQ((std::vector<std::pair<std::int32_t, std::int32_t>>{{5, 2}, {5, 8}}), column);
    EXPECT_FALSE(geometry.collectColumn(5, 4, 1, 1, column));
    std::int64_t cells, nodes;
    geometry.getPlaneSize(1, cells, nodes);
    EXPECT_EQ(4, cells);
    EXPECT_EQ(36, nodes);

    GridGeometry& lgr = *grid.getOrCreateGeometry(1);
    lgr.initializeLattice(4, 2, 1, &grid);
    lgr.setParent(&geometry);
    lgr.setParentBox(7, 8, 1, 1, 1, 1);
    std::int32_t pi, pj;
    GridGeometry* parent = nullptr;
    ASSERT_TRUE(lgr.childToParent(1, 1, pi, pj, parent));
    EXPECT_EQ(7, pi);
    EXPECT_EQ(&geometry, parent);
    ASSERT_TRUE(lgr.childToParent(4, 2, pi, pj, parent));
    EXPECT_EQ(8, pi);
    EXPECT_EQ(1, pj);
    std::int32_t ci, cj;
    ASSERT_TRUE(lgr.parentToChild(&geometry, 8, 1, ci, cj));
    EXPECT_EQ(4, ci);
    EXPECT_FALSE(lgr.parentToChild(&lgr, 8, 1, ci, cj));
    EXPECT_EQ(0, ci);
    EXPECT_FALSE(lgr.parentToChild(&geometry, 9, 1, ci, cj));
    EXPECT_FALSE(geometry.childToParent(1, 1, pi, pj, parent)) << "a main grid";
}
