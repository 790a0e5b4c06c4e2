#include "CellFixtures.h"

#include <zqgrid/NodeCoordinates.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrexzq;

TEST(HexCellPool, LatticeSharesNodesAndStaysSmall)
{
    HexCellPool pool;
    gridtest::buildLattice(pool, 20, 10, 5);
    ASSERT_EQ(1000u, pool.cellCount());
    ASSERT_EQ(21u * 11u * 6u, pool.nodeCount());
    EXPECT_FALSE(pool.hasWideIndices());
    // corners, indices, codes and nodes: about 42 + 12 * 1.39 bytes a cell.
    EXPECT_LE(pool.memoryBytes(), 64u * pool.cellCount());

    HexCell a = pool.cell(0);
    HexCell b = pool.cell(1);
    EXPECT_EQ(a.getCorner(1), b.getCorner(0));
    a.getCorner(1).setCartesian(1.0, 0.0, -0.5); // moves both cells
    EXPECT_EQ(-0.5f, b.getCorner(0).z());
    EXPECT_TRUE(b.isPointInside(1.5, 0.5, 0.5));
    const Point3d c = pool.cell(999).centroid();
    EXPECT_DOUBLE_EQ(19.5, c.x);
    EXPECT_DOUBLE_EQ(9.5, c.y);
    EXPECT_DOUBLE_EQ(4.5, c.z);
}

TEST(HexCellPool, IndicesWidenWhenTheyOutgrow16Bits)
{
    HexCellPool pool;
    HexCell first = pool.addCell(32767, -32768, 5);
    EXPECT_FALSE(pool.hasWideIndices());
    const std::size_t narrow = pool.memoryBytes();
    HexCell wide = pool.addCell(40000, 2, 3);
    EXPECT_TRUE(pool.hasWideIndices());
    EXPECT_GT(pool.memoryBytes(), narrow);
    EXPECT_EQ(32767, first.getIJK().i);
    EXPECT_EQ(-32768, first.getIJK().j);
    EXPECT_EQ(5, first.getIJK().k);
    EXPECT_EQ(40000, wide.getIJK().i);
    HexCell later = pool.addCell(1, 2, 100000);
    EXPECT_EQ(100000, later.getIndex(3));
    first.setIJK(-70000, 1, 1);
    EXPECT_EQ(-70000, first.getIndex(1));
}

TEST(HexCellPool, RarelyUsedColumnsCostNothingUntilUsed)
{
    HexCellPool pool;
    gridtest::buildLattice(pool, 4, 4, 4);
    pool.shrinkToFit();
    const std::size_t plain = pool.memoryBytes();
    pool.cell(0).addWellTag(0, false);
    pool.node(0).setNumber(0);
    pool.node(0).setCylindricalFlag(false);
    EXPECT_EQ(plain, pool.memoryBytes());
    EXPECT_FALSE(pool.hasCylindricalNodes());

    pool.cell(3).addWellTag(2, false);
    EXPECT_EQ(plain + 4 * pool.cellCount(), pool.memoryBytes());
    EXPECT_EQ(2, pool.cell(3).getWellTag());
    EXPECT_EQ(0, pool.cell(4).getWellTag());
    pool.addCell();
    EXPECT_EQ(0, pool.cell(pool.cellCount() - 1).getWellTag());
}

TEST(HexCellPool, ClearEmptiesThePool)
{
    HexCellPool pool;
    gridtest::buildLattice(pool, 2, 2, 2);
    pool.addCell(70000, 1, 1);
    pool.node(0).setCylindrical(1.0, 2.0, 3.0);
    pool.clear();
    EXPECT_EQ(0u, pool.cellCount());
    EXPECT_EQ(0u, pool.nodeCount());
    EXPECT_FALSE(pool.hasWideIndices());
    EXPECT_FALSE(pool.hasCylindricalNodes());
    const HexCell cell = pool.addCell(1, 1, 1);
    EXPECT_EQ(0, cell.getActivity());
    EXPECT_FALSE(pool.addNode().isCylindrical());
}

TEST(HexCellPool, AppendedNodesAreClampedAndPlain)
{
    HexCellPool pool;
    pool.addNode(1.0, 2.0, 3.0).setCylindrical(1.0, 2.0, 3.0);
    pool.node(0).setNumber(7);
    const float inf = std::numeric_limits<float>::infinity();
    const float xyz[6] = {4.0f, std::nanf(""), -inf, inf, 5.5f, -6.0f};
    pool.appendNodes(xyz, 2);
    ASSERT_EQ(3u, pool.nodeCount());
    EXPECT_EQ(4.0f, pool.node(1).x());
    EXPECT_EQ(kUnsetCoordinate, pool.node(1).y());
    EXPECT_EQ(-kUnsetCoordinate, pool.node(1).z());
    EXPECT_EQ(kUnsetCoordinate, pool.node(2).x());
    EXPECT_EQ(-6.0f, pool.node(2).z());
    EXPECT_TRUE(pool.node(0).isCylindrical());
    EXPECT_EQ(7, pool.node(0).getNumber());
    for (std::uint32_t n : {1u, 2u}) {
        EXPECT_FALSE(pool.node(n).isCylindrical());
        EXPECT_EQ(0, pool.node(n).getNumber());
    }
}
