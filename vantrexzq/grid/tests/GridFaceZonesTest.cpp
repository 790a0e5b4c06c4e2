#include "GeometryFixtures.h"
#include "GridFixtures.h"

#include <zqgrid/CellKeyMap.h>
#include <zqgrid/GridFaceZones.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/ZoneValueArrays.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

using namespace vantrexzq;

namespace {

class FaceZones : public gridtest::GridEngineTest {
protected:
    // A data set of the seven first grid variables and one quadrilateral
    // zone of the nodes and elements.
    void makeZone(int nodes, int elements)
    {
        buildDataSet({"X", "Y", "Z (Depth)", "WELL/CELL", "I", "J", "K"}, {{"faces", nodes, elements, 4, ZoneType_FEQuad}});
    }
    static std::vector<double> firstValues(VexEntIndex_t variable, int count)
    {
        ZQAppLock lock;
        std::vector<double> out;
        for (int n = 1; n <= count; ++n)
            out.push_back(VexUtilDataValueGetByZoneVar(1, variable, n));
        return out;
    }
};

} // namespace

TEST(FaceCorners, DrawnCornersByAxis)
{
    struct Case {
        int face, axis;
        bool drawn;
        std::array<int, 4> corners;
    };
    const Case cases[] = {
        {8, 1, false, {0, 0, 0, 0}}, {1, 1, false, {0, 0, 0, 0}}, {16, 1, true, {3, 7, 7, 3}},
        {1, 0, true, {0, 4, 7, 3}},  {32, 2, true, {4, 5, 5, 4}}, {4, 3, false, {0, 0, 0, 0}},
        {64, 0, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::array<int, 4> corners{};
        EXPECT_EQ(c.drawn, faceCorners(c.face, c.axis, corners)) << c.face << "/" << c.axis;
        if (c.drawn) {
            EXPECT_EQ(c.corners, corners) << c.face << "/" << c.axis;
        }
    }
}

TEST_F(FaceZones, MarkedFacesBecomeQuadrilaterals)
{
    gridtest::TestGrid grid;
    GridGeometry& geometry = *grid.getOrCreateGeometry(0);
    gridtest::buildGeometryLattice(geometry, 2, 1, 1, 0, 0, 100);
    const std::vector<std::int16_t> masks = {1 | 32, 8};
    makeZone(12, 3);
    ZQAppLock lock;
    EXPECT_EQ(12, fillFaceZoneNodes(geometry, 1, masks));
    setSequentialNodeMap(1, 12);
    EXPECT_EQ(3, fillFaceZoneCellVariables(geometry, 1, masks, 1));
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0, 0, 1, 1, 0, 2, 2, 2, 2}), firstValues(1, 12));
    EXPECT_EQ((std::vector<double>{100, 101, 101, 100, 101, 101, 101, 101, 100, 101, 101, 100}), firstValues(3, 12));
    EXPECT_EQ((std::vector<double>{0, 0, 1}), firstValues(4, 3));
    EXPECT_EQ((std::vector<double>{1, 1, 2}), firstValues(5, 3));
    NodeMap_s* map = VexUtilDataNodeGetReadableRef(1);
    ASSERT_NE(nullptr, map);
    EXPECT_EQ(5, VexUtilDataNodeGetByRef(map, 2, 1));
    EXPECT_EQ(12, VexUtilDataNodeGetByRef(map, 3, 4));

    CellKeyMap keys;
    ASSERT_TRUE(mapElementsToCellKeys(1, keys));
    std::int64_t key = 0;
    ASSERT_TRUE(keys.keyAt(2, key));
    EXPECT_EQ((std::int64_t(2) << 32) | (1 << 16) | 1, key);
    EXPECT_FALSE(mapElementsToCellKeys(9, keys));

    ASSERT_TRUE(geometry.allocateFaces(2));
    geometry.getFaceFlags(true) = {64 | 16, 128 | 64 | 2};
    clearFaceMarks(geometry);
    EXPECT_EQ((std::vector<std::int16_t>{16, 128 | 2}), geometry.getFaceFlags(true));
}

TEST_F(FaceZones, ValueArraysMoveThroughTheEngine)
{
    makeZone(8, 3);
    ZQAppLock lock;
    FieldData_s* cells = VexUtilDataValueGetWritableNativeRef(1, 4);
    ASSERT_NE(nullptr, cells);
    // Variable 4 holds 2, 0, 7, ... : a gather picks those entries.
    std::vector<std::int32_t> indices = {2, 0, 7, 0, 0, 0, 0, 0};
    EXPECT_TRUE(writeIntsToEngine(indices, cells));
    std::vector<std::int32_t> back;
    readIntsFromEngine(cells, back);
    EXPECT_EQ(indices, back);
    std::vector<float> values = {10, 11, 12, 13, 14};
    ASSERT_TRUE(gatherByCellIndex(values, VexUtilDataValueGetWritableNativeRef(1, 5)));
    EXPECT_EQ((std::vector<float>{12, 10, 0, 10, 10, 10, 10, 10}), values);
    std::vector<std::int16_t> flags = {5, 6, 7};
    ASSERT_TRUE(gatherShortsByCellIndex(flags, VexUtilDataValueGetWritableNativeRef(1, 5)));
    EXPECT_EQ(7, flags[0]);
    EXPECT_FALSE(gatherByCellIndex(values, nullptr));
    EXPECT_TRUE(values.empty());

    FieldData_s* x = VexUtilDataValueGetWritableNativeRef(1, 1);
    EXPECT_FALSE(writeFloatsToEngine(std::vector<float>(7, 1.0f), x)) << "one value short: nothing";
    EXPECT_EQ(0.0, VexUtilDataValueGetByRef(x, 1));
    EXPECT_TRUE(writeFloatsToEngine(std::vector<float>(8, 2.5f), x));
    EXPECT_EQ(2.5, VexUtilDataValueGetByRef(x, 8));
    EXPECT_TRUE(writeShortsToEngineUnlocked(x, {4, 5}));
    EXPECT_EQ(5.0, VexUtilDataValueGetByRef(x, 2));
    EXPECT_EQ(2.5, VexUtilDataValueGetByRef(x, 3));
    EXPECT_FALSE(writeShortsToEngineUnlocked(x, std::vector<std::int16_t>(9, 1)));
}

TEST(ZoneValueArrays, FlagsCompactToTheZoneCells)
{
    gridtest::TestGrid grid;
    GridGeometry& geometry = *grid.getOrCreateGeometry(0);
    gridtest::buildGeometryLattice(geometry, 2, 2, 3);
    std::vector<std::int16_t> flags(12);
    for (std::size_t n = 0; n < flags.size(); ++n)
        flags[n] = std::int16_t(n);
    compactShortsToZone(geometry, flags, 1);
    EXPECT_EQ(12u, flags.size()) << "already one per cell";
    std::vector<std::int16_t> odd(5, 3);
    compactShortsToZone(geometry, odd, 1);
    EXPECT_EQ(std::vector<std::int16_t>(12, 0), odd) << "another length becomes zeros";
    geometry.setInactive(true);
    compactShortsToZone(geometry, flags, 1);
    EXPECT_EQ(12u, flags.size());
    EXPECT_EQ(11, flags[11]) << "the slot count: compacted by the cell numbers";
}
