// A grid opened from a cache the cache writer made, in either byte order,
// through what the program then does with it: the "Grid" data set, values
// on demand with deltas and column statistics, planes across the
// refinement, transforms, blanking, connection and fault zones, arbitrary
// slices and the state file.
#include "CacheFixtures.h"
#include "GridFileSupport.h"
#include "GridFixtures.h"
#include "StateFolderFixture.h"

#include <zqgrid/FaultData.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/ZoneKind.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using gridtest::TestController;
using gridtest::ValueGrid;
using Names = std::vector<std::string>;
using Values = std::vector<double>;

namespace {

// The cache of the two-grid source (a 2 x 2 x 2 main grid whose cell
// (2, 2, 2) is inactive, "LGR1" refining cells (1..2, 1, 1) into 4 x 2 x 1)
// with one connection between cells 1 and 3 of the main grid, opened as a
// grid with "PRESSURE" at three steps.
class CachedGrid : public gridtest::GridEngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        gridtest::GridEngineTest::SetUp();
        const bool big = GetParam();
        gridtest::ListSource source = gridtest::twoGridSource();
        gridtest::buildCache(path, source, 9, 1, big);
        gridtest::writeBytes(folder.file("RUN.zqnnc"), gridtest::Bytes(big)
                                                           .i32(2741)
                                                           .i32(1)
                                                           .i32(2)
                                                           .i32(1)
                                                           .i32(0)
                                                           .i32(2)
                                                           .i32(1)
                                                           .i32(1)
                                                           .i32(3)
                                                           .i32(1)
                                                           .i32(3)
                                                           .str());
        open(grid);
    }
    void TearDown() override
    {
        grid.setController(nullptr);
        gridtest::GridEngineTest::TearDown();
    }
    void open(ValueGrid& target)
    {
        target.setController(&controller);
        controller.loaded.push_back(&target);
        controller.plotKind = 11;
        ASSERT_EQ(0, target.loadPreprocessedGrid(path));
        target.addDynamicVariable("PRESSURE", 0, 3000, 0, 0);
        for (int step = 0; step < 3; ++step)
            target.addTimeStep(step, 2450000.0 + 10 * step);
        target.finishLoad("");
    }

    gridtest::TempFolder folder;
    std::string path = folder.file("RUN.zqgrid");
    TestController controller;
    ValueGrid grid;
};

std::string name(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "BigEndian" : "LittleEndian";
}

} // namespace

TEST_P(CachedGrid, TheGridDataSetWithItsZonesAndTags)
{
    ASSERT_TRUE(grid.addVolumeZones());
    EXPECT_EQ((Names{"MATRX:GLOBAL", "MATRX:LGR1"}), zoneNames());
    const std::vector<ZoneTag> tags = {{ZoneKindGrid, 0, false, 1, 0}, {ZoneKindGrid, 1, false, 1, 1}};
    EXPECT_EQ(tags, grid.getZoneKinds());
    for (VexEntIndex_t z = 1; z <= 2; ++z)
        EXPECT_EQ(tags[z - 1], tagOf(z)) << z;
    LgIndex_t nodes = 0, cells = 0;
    zoneSize(1, nodes, cells);
    EXPECT_EQ(7, cells) << "the inactive cell is not in the active zone";
    zoneSize(2, nodes, cells);
    EXPECT_EQ(8, cells);
    EXPECT_EQ((Values{1, 2, 1, 2, 1, 2, 1}), values(1, 5));
    EXPECT_EQ((Values{1, 1, 2, 2, 1, 1, 2}), values(1, 6));
    EXPECT_EQ((Values{1, 1, 1, 1, 2, 2, 2}), values(1, 7));
    // "CHILD": the main grid's cells under the refinement.
    grid.fillChildVariable();
    EXPECT_EQ((Values{1, 1, 0, 0, 0, 0, 0}), values(1, 9));
    EXPECT_TRUE(grid.zoneMatchesGeometry(1));
}

TEST_P(CachedGrid, ValuesOnDemandWithTimeDeltas)
{
    ASSERT_TRUE(grid.addVolumeZones());
    grid.registerAllZoneLoads(false, false);
    EXPECT_EQ((Values{0, 1, 2, 3, 4, 5, 6}), values(1, 14));
    EXPECT_EQ((Values{0, 1, 2, 3, 4, 5, 6, 7}), values(2, 14));

    // Each delta kind, between step 2 (values 2000 + slot) and step 0 (slot)
    // in either direction.
    struct Case {
        int step;
        int from;
        int kind;
        bool absolute;
        double first;
        double second;
    };
    const Case cases[] = {
        {2, 0, 1, false, 2000, 2000},       {2, 0, 2, false, -2000, -2000},
        {2, 0, 2, true, 2000, 2000},        {2, 0, 3, false, 9990000, -2000},
        {2, 0, 3, true, 9990000, 2000},     {2, 0, 4, false, 1, 2000.0 / 2001.0},
        {0, 2, 5, true, 0, -2000},          {0, 2, 4, false, 9990000, -2000},
        {0, 2, 3, false, 1, 2000.0 / 2001.0},
    };
    controller.delta.timeDelta = true;
    for (const Case& c : cases) {
        controller.delta.deltaKind = c.kind;
        controller.delta.absoluteDelta = c.absolute;
        grid.setStep(c.step);
        grid.setDeltaFromStep(c.from);
        grid.refreshZoneValues(true, false, false, false, false, false, false);
        const Values got = values(1, 14);
        ASSERT_EQ(7u, got.size());
        EXPECT_NEAR(c.first, got[0], 1e-3) << c.kind << " " << c.absolute << " " << c.step;
        EXPECT_NEAR(c.second, got[1], 1e-3) << c.kind << " " << c.absolute << " " << c.step;
    }
}

TEST_P(CachedGrid, DeltasAgainstACompareGridAndColumnSums)
{
    ValueGrid other;
    open(other);
    other.bias = 5.0f;
    controller.active = &grid;
    other.buildDeltaVariableMaps(grid);
    other.buildDeltaTimeMap(grid);
    controller.delta.compareOn = true;
    controller.delta.gridDelta = true;
    controller.delta.deltaKind = 1;
    ASSERT_TRUE(other.addVolumeZones());
    other.registerAllZoneLoads(false, false);
    EXPECT_EQ(Values(7, 5.0), values(1, 14));
    controller.delta = DeltaSettings();
    other.setController(nullptr);

    // K sums of the main grid's columns: (1, 1) slots 0 + 4, (2, 1) 1 + 5,
    // (1, 2) 2 + 6, (2, 2) 3 alone; the refinement has one layer.
    ASSERT_TRUE(grid.addVolumeZones());
    grid.registerAllZoneLoads(false, false);
    grid.addColumnStatisticVariables();
    controller.columns.kSum[1] = true;
    grid.registerColumnRequests();
    const int sums = *grid.getStatisticVariables().begin();
    EXPECT_EQ((Values{4, 6, 8, 3, 4, 6, 8}), values(1, sums));
    EXPECT_EQ((Values{0, 1, 2, 3, 4, 5, 6, 7}), values(2, sums));
}

TEST_P(CachedGrid, PlanesAcrossTheRefinement)
{
    setPlotType(PlotType_Cartesian2D);
    controller.plotKind = 10;
    ASSERT_TRUE(grid.addPlaneZones());
    struct Case {
        int view;
        int plane;
        bool refinementShown;
        LgIndex_t mainCells;
        LgIndex_t refinedCells;
    };
    // K 1 cuts the refinement (all of its 8 cells), K 2 not; J 1 cuts it
    // (its J 1 row of 4), J 2 not.
    const Case cases[] = {{3, 1, true, 4, 8}, {3, 2, false, 3, 0}, {2, 1, true, 4, 4}, {2, 2, false, 3, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(grid.setPlane(c.view, c.plane, 0));
        EXPECT_EQ(c.refinementShown, grid.getPlaneState(c.view - 1)->entries[1].active) << c.view << c.plane;
        grid.fillPlaneZones(c.view);
        LgIndex_t nodes = 0, cells = 0;
        zoneSize(1, nodes, cells);
        EXPECT_EQ(c.mainCells, cells) << c.view << c.plane;
        if (c.refinementShown) {
            zoneSize(2, nodes, cells);
            EXPECT_EQ(c.refinedCells, cells) << c.view << c.plane;
        }
    }
}

TEST_P(CachedGrid, TransformsMoveBothGeometries)
{
    GridGeometry& refined = *grid.getGeometry(1);
    const HexNode corner = refined.getCell(4, 2, 1).getCorner(6);
    ASSERT_EQ(20.0f, corner.x());
    ASSERT_EQ(10.0f, corner.y());
    ASSERT_TRUE(grid.translate(100, 0, 0));
    EXPECT_EQ(120.0f, corner.x());
    grid.computeExtents();
    double x0, x1, y0, y1, z0, z1;
    grid.getExtents(x0, x1, y0, y1, z0, z1);
    EXPECT_EQ(100.0, x0);
    EXPECT_EQ(1000.0, z0);
    EXPECT_EQ(1002.0, z1);
    // A quarter turn clockwise about the centre, moved with the grid to
    // (110, 10); scaling about the translation point (100, 0).
    ASSERT_TRUE(grid.rotate(90));
    EXPECT_NEAR(110.0, corner.x(), 1e-4);
    EXPECT_NEAR(0.0, corner.y(), 1e-4);
    ASSERT_TRUE(grid.rotate(0));
    EXPECT_NEAR(120.0, corner.x(), 1e-4);
    ASSERT_TRUE(grid.scale(2, 1, 1));
    EXPECT_NEAR(140.0, corner.x(), 1e-4);
}

TEST_P(CachedGrid, WindowBlankingOfTheCachedCells)
{
    ASSERT_TRUE(grid.addVolumeZones());
    grid.setIJKWindow(0, 1, 1, 1, 2, 1, 2);
    grid.applyWindowBlanking(false);
    EXPECT_EQ((Values{0, 1, 0, 1, 0, 1, 0}), values(1, 8));
    grid.applyWindowBlanking(true);
    EXPECT_EQ((Values{1, 0, 1, 0, 1, 0, 1}), values(1, 8));
}

TEST_P(CachedGrid, ConnectionFaultAndSliceZones)
{
    EXPECT_EQ(1, grid.getDataRecord().hasNncData);
    ASSERT_TRUE(grid.addVolumeZones());
    EXPECT_EQ(2, grid.addConnectionZones(1));
    FaultData& faults = *grid.getFaultData();
    const int fault = faults.addFault("F1");
    ASSERT_TRUE(faults.addFaultFace(fault, 1, 2, 1, 0, 0)); // I+ of (1, 2, 1)
    grid.addFaultZones(false, false);
    EXPECT_EQ((Names{"MATRX:GLOBAL", "MATRX:LGR1", "NNC_UP_GLOBAL", "NNC_DN_GLOBAL", "FAULT:GLOBAL"}), zoneNames());
    EXPECT_EQ((ZoneTag{ZoneKindConnection, 0, false, 3, 1}), tagOf(3));
    EXPECT_EQ((ZoneTag{ZoneKindFault, 0, false, 1, 1}), tagOf(5));
    LgIndex_t nodes = 0, faces = 0;
    zoneSize(3, nodes, faces);
    EXPECT_EQ(1, faces);
    zoneSize(5, nodes, faces);
    EXPECT_EQ(1, faces);
    EXPECT_EQ((Values{10, 10, 10, 10}), values(5, 1)) << "the face at X 10";

    // A slice along X = 5 through both geometries, cut by the engine.
    grid.addSlice("P1 - P2", 5, -1, 5, 21, true, false);
    EXPECT_EQ(1, grid.createSliceZones(false, false));
    ASSERT_EQ(6u, zoneNames().size());
    EXPECT_EQ("ARBSLICE_MATRX:000", zoneNames()[5]);
    EXPECT_EQ((ZoneTag{ZoneKindArbitrarySlice, 0, true, 1, 0}), tagOf(6));
    for (double x : values(6, 1))
        EXPECT_NEAR(5.0, x, 1e-4);
    EXPECT_FALSE(values(6, 14).empty()) << "cell values copied into the slice";
    // Slices go; the fault zone stays.
    EXPECT_TRUE(grid.deleteZonesOfKind(ZoneKindArbitrarySlice));
    EXPECT_EQ((Names{"MATRX:GLOBAL", "MATRX:LGR1", "NNC_UP_GLOBAL", "NNC_DN_GLOBAL", "FAULT:GLOBAL"}), zoneNames());
}

TEST_P(CachedGrid, TheStateFileRoundTrips)
{
    gridtest::StateFolders folders;
    PlotOptionsXY::getInstance().initialise();
    const std::string source = folder.file("RUN.grdecl");
    gridtest::touch(source);
    DataSourceInfo info;
    info.sourcePath = source;
    std::string written;
    {
        ValueGrid first;
        open(first);
        first.setSourceInfo(info);
        first.rebuildRefinementOrder();
        first.getGeometry(0)->setDisplayBox(2, 2, 1, 2, 1, 1);
        first.addSlice("P1 - P2", 5, -1, 5, 21, true, true);
        first.selectLgrsByNumber({2});
        first.saveStateFile();
        written = first.getStateFileName();
        first.setController(nullptr);
    }
    EXPECT_EQ(folders.user.file("RUN.zqgsx"), written);
    ValueGrid second;
    open(second);
    second.setSourceInfo(info);
    second.rebuildRefinementOrder();
    second.loadStateFile();
    std::int32_t box[6];
    second.getGeometry(0)->getDisplayBox(box);
    EXPECT_EQ((std::vector<std::int32_t>{2, 2, 1, 2, 1, 1}), std::vector<std::int32_t>(box, box + 6));
    ASSERT_EQ(1, second.getArbSliceCount());
    EXPECT_EQ("P1 - P2", second.getArbSlices().getSlices()[0]->name);
    EXPECT_EQ((std::vector<int>{2}), second.selectedLgrNumbers());
    second.setController(nullptr);
    PlotOptionsXY::getInstance().initialise();
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, CachedGrid, ::testing::Values(false, true), name);
