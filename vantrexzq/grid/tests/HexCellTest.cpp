#include "CellFixtures.h"

#include <zqgrid/NodeCoordinates.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <set>
#include <vector>

using namespace vantrexzq;

TEST(HexCell, NewCellsAreEmptyWithGrowingIds)
{
    HexCellPool pool;
    const HexCell a = pool.addCell();
    const HexCell b = pool.addCell(3, 4, 5);
    EXPECT_EQ(a.getId() + 1, b.getId());
    HexCellPool other;
    EXPECT_GT(other.addCell().getId(), b.getId());
    EXPECT_EQ(0, a.getIJK().i);
    EXPECT_EQ(0, a.getActivity());
    EXPECT_FALSE(a.isFlagged());
    EXPECT_EQ(0, a.getLinkFlags());
    EXPECT_EQ(0, a.getWellTag());
    EXPECT_EQ(0, a.getPrimaryWellTag());
    EXPECT_TRUE(a.getWellTags().empty());
    for (int n = 0; n < 8; ++n)
        EXPECT_TRUE(a.getCorner(n).isNull());
    EXPECT_FALSE(a.hasAllCorners());
    EXPECT_FALSE(a.hasIJK());
    int i, j, k;
    b.getIJK(i, j, k);
    EXPECT_EQ(3, i);
    EXPECT_EQ(4, j);
    EXPECT_EQ(5, k);
    EXPECT_TRUE(b.hasIJK());
    EXPECT_FALSE(HexCell());
    EXPECT_TRUE(b);
}

TEST(HexCell, ResetAndClearAttributes)
{
    HexCellPool pool;
    HexCell cell = gridtest::addCell(pool, gridtest::unitCube());
    const std::uint64_t id = cell.getId();
    const auto fill = [&cell] {
        cell.setIJK(2, 3, 4);
        cell.setActivity(3);
        cell.setFlagged();
        cell.setLinkFlags(0x3F);
        cell.setSliceFlags(5);
        cell.addWellTag(7, false);
        cell.addWellTag(9, true);
    };
    fill();
    cell.clearAttributes();
    EXPECT_TRUE(cell.hasAllCorners());
    EXPECT_EQ(0, cell.getIJK().k);
    EXPECT_EQ(0, cell.getActivity());
    EXPECT_FALSE(cell.isFlagged());
    EXPECT_EQ(0, cell.getLinkFlags());
    EXPECT_EQ(0, cell.getWellTag());
    EXPECT_EQ(std::set<std::int32_t>{9}, cell.getWellTags());

    fill();
    cell.reset();
    EXPECT_FALSE(cell.hasAllCorners());
    EXPECT_TRUE(cell.getCorner(3).isNull());
    EXPECT_EQ(0, cell.getActivity());
    EXPECT_EQ(id, cell.getId());
    EXPECT_EQ(std::set<std::int32_t>{9}, cell.getWellTags());
    // A cell without corners measures nothing.
    EXPECT_FALSE(cell.isPointInside(0.5, 0.5, 0.5));
    EXPECT_EQ(0.0, cell.getVolume());
}

TEST(HexCell, ActivityTests)
{
    struct Case {
        std::int16_t activity;
        bool isActive, hasActivity, test1, test2, magnitude2;
        bool singleActive, singleInactive, dualInactive;
    };
    const Case cases[] = {
        {0, false, false, false, false, false, false, true, true},
        {1, true, true, true, false, false, true, false, true},
        {2, true, true, false, true, true, true, false, true},
        {3, true, true, true, true, true, true, false, false},
        {-2, false, true, false, false, true, true, false, true},
    };
    HexCellPool pool;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        HexCell cell = pool.addCell(1, 1, 1);
        cell.setActivity(c.activity);
        EXPECT_EQ(c.activity, cell.getActivity());
        EXPECT_EQ(c.isActive, cell.isActive());
        EXPECT_EQ(c.hasActivity, cell.hasActivity());
        EXPECT_EQ(c.test1, cell.testActivity(1));
        EXPECT_EQ(c.test2, cell.testActivity(2));
        EXPECT_EQ(c.magnitude2, cell.testActivityMagnitude(2));
        EXPECT_EQ(c.singleActive, cell.isSelected(false, true));
        EXPECT_EQ(c.singleInactive, cell.isSelected(false, false));
        EXPECT_EQ(c.dualInactive, cell.isSelected(true, false));
        cell.setIJK(0, 1, 1);
        EXPECT_FALSE(cell.isSelected(false, true));
        EXPECT_FALSE(cell.isSelected(false, false));
    }
}

TEST(HexCell, IndicesAttributesAndFlags)
{
    HexCellPool pool;
    HexCell cell = pool.addCell(7, 8, 9);
    cell.addWellTag(-12, false);
    struct Case {
        int code;
        std::int32_t index, attribute;
    };
    const Case cases[] = {{0, 0, 0}, {1, 7, 0}, {2, 8, 0}, {3, 9, 0}, {4, 0, -12}, {5, 0, 7}, {6, 0, 8}, {7, 0, 9}, {8, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.index, cell.getIndex(c.code));
        EXPECT_EQ(c.attribute, cell.getAttribute(c.code));
    }
    EXPECT_TRUE(cell.hasWellTag());

    cell.setLinkFlags(0x0C);
    cell.orLinkFlags(0x01);
    EXPECT_EQ(0x0D, cell.getLinkFlags());
    cell.andLinkFlags(0x05);
    EXPECT_EQ(0x05, cell.getLinkFlags());

    cell.setSliceFlags(4);
    EXPECT_EQ(0, cell.getSliceFlags()); // inactive cells report none
    cell.setActivity(1);
    EXPECT_EQ(4, cell.getSliceFlags());
    cell.setActivity(-1);
    EXPECT_EQ(0, cell.getSliceFlags());

    cell.setFlagged();
    EXPECT_TRUE(cell.isFlagged());
    EXPECT_FALSE(pool.addCell().isFlagged());
}

TEST(HexCell, WellTags)
{
    HexCellPool pool;
    HexCell cell = pool.addCell(1, 1, 1);
    cell.addWellTag(40000, true); // beyond 16 bits
    cell.addWellTag(12, true);
    cell.addWellTag(25, true);
    EXPECT_EQ(0, cell.getWellTag());
    EXPECT_EQ(12, cell.getPrimaryWellTag());
    EXPECT_EQ((std::set<std::int32_t>{12, 25, 40000}), cell.getWellTags());
    cell.addWellTag(70000, false);
    EXPECT_EQ(70000, cell.getWellTag());
    EXPECT_EQ(70000, cell.getPrimaryWellTag());
    cell.clearWellTags();
    EXPECT_TRUE(cell.getWellTags().empty());
    EXPECT_EQ(70000, cell.getPrimaryWellTag());
}

TEST(HexCell, PackedKeys)
{
    HexCellPool pool;
    struct Case {
        std::int32_t i, j, k;
        std::uint64_t key;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 2, 3, (1ull << 32) | (2ull << 16) | 3ull},
        {65535, 65535, 65535, (65535ull << 32) | (65535ull << 16) | 65535ull},
        {65536, 1, 1, (1ull << 63) | (65536ull << 42) | (1ull << 21) | 1ull},
        {1, 1, 70000, (1ull << 63) | (1ull << 42) | (1ull << 21) | 70000ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " " << c.j << " " << c.k);
        EXPECT_EQ(c.key, pool.addCell(c.i, c.j, c.k).packedIJK());
    }
    // Indices past 16 bits give keys of their own.
    std::set<std::uint64_t> keys;
    for (std::int32_t i : {1, 65537, 131073})
        for (std::int32_t k : {1, 65537})
            keys.insert(pool.addCell(i, 1, k).packedIJK());
    EXPECT_EQ(6u, keys.size());
}

TEST(HexNode, CoordinatesAndClampRule)
{
    HexCellPool pool;
    HexNode node = pool.addNode();
    EXPECT_EQ(0.0f, node.x());
    EXPECT_FALSE(node.isCylindrical());
    EXPECT_FALSE(node.hasNumber());
    EXPECT_FALSE(pool.hasCylindricalNodes());

    struct Case {
        double in;
        float stored;
    };
    const Case cases[] = {
        {1.25, 1.25f},
        {std::numeric_limits<double>::infinity(), 9.99e10f},
        {-std::numeric_limits<double>::infinity(), -9.99e10f},
        {std::numeric_limits<double>::quiet_NaN(), 9.99e10f},
        {1e39, 9.99e10f},
        {-1e39, -9.99e10f},
        {3.4e38, 3.4e38f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        node.setCartesian(c.in, 0.0, 0.0);
        EXPECT_EQ(c.stored, node.x());
        EXPECT_EQ(c.stored, clampCoordinate(c.in));
    }
    node.setCartesian(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(9.99e10f, node.x());
    EXPECT_EQ(-9.99e10f, node.y());
    EXPECT_EQ(9.99e10f, node.z());
    EXPECT_TRUE(isUnsetCoordinate(9.99e10));
    EXPECT_TRUE(isUnsetCoordinate(-9.99e10f));
    EXPECT_FALSE(isUnsetCoordinate(9.98e10));
    EXPECT_FALSE(isUnsetCoordinate(1e300));
}

TEST(HexNode, CylindricalAndPolarViews)
{
    HexCellPool pool;
    HexNode node = pool.addNode();
    node.setCylindrical(2.0, 90.0, 5.0);
    EXPECT_TRUE(node.isCylindrical());
    double x = 0, y = 0;
    float z = 0;
    node.getCartesian(x, y, z);
    EXPECT_NEAR(0.0, x, 1e-15);
    EXPECT_EQ(-2.0, y);
    EXPECT_EQ(5.0f, z);

    struct Case {
        bool cylindrical;
        double x, y, z;
        double radius, angle;
    };
    const Case cases[] = {
        {false, 0.0, -1.0, 5.0, 1.0, 90.0},
        {false, 0.0, 1.0, 5.0, 1.0, 270.0},
        {false, 1e-7, 0.0, 0.0, 1e-7, 0.0},
        {false, -3.0, 0.0, 0.0, 3.0, 180.0},
        {true, 4.0, -30.0, 1.0, 4.0, 330.0}, // negative stored angles wrap
        {true, 4.0, 45.0, 1.0, 4.0, 45.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        HexNode n = pool.addNode();
        if (c.cylindrical)
            n.setCylindrical(c.x, c.y, c.z);
        else
            n.setCartesian(c.x, c.y, c.z);
        double radius, angle, depth;
        n.getPolar(radius, angle, depth);
        EXPECT_NEAR(c.radius, radius, 1e-12);
        EXPECT_NEAR(c.angle, angle, 1e-9);
        EXPECT_EQ(float(c.z), depth);
        EXPECT_NEAR(c.radius, n.getCoord(10), 1e-12);
        EXPECT_NEAR(c.angle, n.getCoord(11), 1e-9);
        EXPECT_EQ(float(c.z), n.getCoord(3));
        EXPECT_EQ(0.0, n.getCoord(4));
    }
    HexNode plain = pool.addNode(3.0, 4.0, 5.0);
    EXPECT_EQ(3.0, plain.getCoord(1));
    EXPECT_EQ(4.0, plain.getCoord(2));
    EXPECT_FALSE(plain.isCylindrical());
    plain.setCylindricalFlag(true);
    EXPECT_DOUBLE_EQ(3.0 * std::cos(-4.0 / kDegreesPerRadian), plain.getCoord(1));
    EXPECT_DOUBLE_EQ(3.0 * std::sin(-4.0 / kDegreesPerRadian), plain.getCoord(2));
    node.setCartesian(1.0, 2.0, 3.0);
    EXPECT_FALSE(node.isCylindrical());
}

TEST(HexNode, DepthOperationsAndNumbers)
{
    HexCellPool pool;
    HexNode a = pool.addNode(0.0, 0.0, 10.0);
    HexNode b = pool.addNode(2.0, 4.0, 20.0);
    HexNode m = pool.addNode();
    m.setZMidpoint(a, b);
    m.setXYMidpoint(a, b);
    EXPECT_EQ(15.0f, m.z());
    EXPECT_EQ(1.0f, m.x());
    EXPECT_EQ(2.0f, m.y());

    EXPECT_EQ(0.0f, b.getBaseZ());
    b.saveZ();
    b.setZFromBase(2.5f);
    EXPECT_EQ(22.5f, b.z());
    b.negateZ();
    EXPECT_EQ(-22.5f, b.z());
    EXPECT_EQ(-20.0f, b.getBaseZ());
    b.restoreZ();
    EXPECT_EQ(-20.0f, b.z());
    EXPECT_EQ(0.0f, a.getBaseZ());

    a.setNumber(17);
    EXPECT_EQ(17, a.getNumber());
    EXPECT_TRUE(a.hasNumber());
    EXPECT_EQ(0, b.getNumber());
    HexNode late = pool.addNode();
    EXPECT_EQ(0, late.getNumber());
    EXPECT_EQ(0.0f, late.getBaseZ());
}
