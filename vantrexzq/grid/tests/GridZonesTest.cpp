// The "Grid" data set of a grid: zone order, names and tags, the tag
// queries and sets, boundary, plane and connection zones.
#include "GridFixtures.h"

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <zqcore/ZoneKind.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>

#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::ValueGrid;
using Names = std::vector<std::string>;
using Tags = std::vector<ZoneTag>;

namespace {

// A main grid of 2 x 2 x 1 cells with a refinement of 2 x 2 x 2 over its
// cell (1, 1, 1), both with their inactive cells loaded.
void buildTwoGrids(ValueGrid& grid)
{
    grid.lattice(0, 2, 2, 1, 0, 0, 1000);
    GridGeometry& child = grid.lattice(1, 2, 2, 2, 0, 0, 1000, 0.5, 0.5, 0.5);
    child.setParent(grid.getGeometry(0));
    child.setParentBox(1, 1, 1, 1, 1, 1);
    grid.addDynamicVariable("PRESSURE", 100, 200, 0, 0);
    grid.addStaticVariable("PORO", 0, 0.3);
}

// A zone added after the grid zones, tagged (kind, grid, 0, 3, id).
int addTaggedZone(const std::string& name, int kind, int grid, int id)
{
    ZQAppLock lock;
    vantrex::toolbox::ArgList args;
    args.appendString("Name", name);
    args.appendInt("ZoneType", ZoneType_FEQuad);
    args.appendInt("IMax", 4);
    args.appendInt("JMax", 1);
    EXPECT_EQ(TRUE, VexUtilDataSetAddZoneX(args.getRef()));
    const auto zone = VexUtilDataSetGetNumZones();
    if (kind > 0)
        writeZoneTags(zone, ZoneTag{kind, grid, false, 3, id});
    return static_cast<int>(zone);
}

} // namespace

class GridZones : public gridtest::GridEngineTest {};

TEST_F(GridZones, VolumeZonesComeInZoneOrderWithTheirTags)
{
    ValueGrid grid;
    buildTwoGrids(grid);
    grid.inactiveLattice(0, 2, 2, 1, 10);
    grid.inactiveLattice(1, 1, 1, 1, 20);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());

    EXPECT_EQ((Names{"MATRX:GLOBAL", "MATRX:LGR1", "MATRX:GLOBAL_INACT", "MATRX:LGR1_INACT"}), zoneNames());
    const Tags expected = {{1, 0, false, 1, 0}, {1, 1, false, 1, 1}, {1, 0, true, 1, 0}, {1, 1, true, 1, 1}};
    EXPECT_EQ(expected, grid.zoneList());
    for (VexEntIndex_t z = 1; z <= 4; ++z)
        EXPECT_EQ(expected[z - 1], tagOf(z)) << z;
    EXPECT_EQ(1, grid.getGeometry(0)->getZoneNumber(1));
    EXPECT_EQ(4, grid.getGeometry(1, true)->getZoneNumber(1));

    // The variables: 13 fixed, the dynamic, then the static ones.
    EXPECT_EQ((Names{"X", "Y", "Z (Depth)", "WELL/CELL", "I", "J", "K", "BLANK", "CHILD", "R", "THETA", "PIEWEDGE",
                     "PIESIZE", "PRESSURE", "PORO"}),
              [] {
                  ZQAppLock lock;
                  return variableNames();
              }());
    EXPECT_EQ((std::vector<std::int32_t>{1, 1, 1, 4, 4, 4, 4, 4, 4, 1, 1, 1, 1, 1, 1}), grid.getVarDataTypes());
    EXPECT_EQ((std::vector<std::int32_t>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), grid.getValueLocations());

    // Geometry 0: its 18 nodes and the two display-box corners; 4 bricks.
    LgIndex_t iMax = 0, jMax = 0;
    zoneSize(1, iMax, jMax);
    EXPECT_EQ(20, iMax);
    EXPECT_EQ(4, jMax);
    zoneSize(2, iMax, jMax);
    EXPECT_EQ(27, iMax);
    EXPECT_EQ(8, jMax);
    const std::vector<LgIndex_t> map = nodeMap(1);
    ASSERT_EQ(32u, map.size());
    EXPECT_EQ((std::vector<LgIndex_t>{1, 2, 5, 4, 10, 11, 14, 13}), std::vector<LgIndex_t>(map.begin(), map.begin() + 8));
    const std::vector<double> x = values(1, 1);
    EXPECT_EQ(2.0, x[2]);
    const std::vector<double> z = values(1, 3);
    EXPECT_EQ(1001.0, z[17]);
    // The box corners: X widened (2 wide, 2 deep: no widening), Z 1000..1001.
    EXPECT_EQ(0.0, x[18]);
    EXPECT_EQ(2.0, x[19]);
    EXPECT_EQ(1000.0, z[18]);
    EXPECT_EQ((std::vector<double>{1, 2, 1, 2}), values(1, 5));
    EXPECT_EQ((std::vector<double>{1, 1, 2, 2}), values(1, 6));
    EXPECT_EQ((std::vector<double>{1, 1, 1, 1, 2, 2, 2, 2}), values(2, 7));
    EXPECT_TRUE(grid.zoneMatchesGeometry(1));
}

TEST_F(GridZones, TheZoneLinkKeepsTheKindRecordsInStep)
{
    ValueGrid grid;
    buildTwoGrids(grid);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    GridZoneLink& link = grid.getZoneLink();
    EXPECT_EQ(&grid, &link.getGrid());
    EXPECT_EQ(&grid.getZoneLink(), &grid.getDataRecord().getZoneLink());
    EXPECT_FALSE(link.checkZoneCount(2)) << "the records match the zones";
    addTaggedZone("FAULT:GLOBAL", 8, 0, 0);
    EXPECT_TRUE(grid.getDataRecord().checkZoneCount(3));
    ASSERT_EQ(3u, link.getZoneKinds().size());
    EXPECT_EQ((ZoneTag{8, 0, false, 3, 0}), link.getZoneKinds()[2]);
    EXPECT_FALSE(link.checkZoneCount(3));
}

TEST_F(GridZones, TheProbedWell)
{
    ValueGrid grid;
    grid.lattice(0, 5, 1, 1);
    grid.getGeometry(0)->getCell(1, 1, 1).addWellTag(2, false);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    EXPECT_EQ(0, grid.getProbedWell()) << "nothing probed";
    const int wellZone = addTaggedZone("P1", ZoneKindWellFirst, 0, 0);
    const int sliceZone = addTaggedZone("ARBSLICE", ZoneKindArbitrarySlice, 0, 0);
    {
        ZQAppLock lock;
        FieldData_s* wellCell = VexUtilDataValueGetWritableNativeRef(wellZone, 4);
        ASSERT_NE(nullptr, wellCell);
        for (LgIndex_t n = 1; n <= VexUtilDataValueGetCountByRef(wellCell); ++n)
            VexUtilDataValueSetByRef(wellCell, n, -5.0);
    }
    struct Case {
        int zone;
        LgIndex_t cell;
        int well;
    };
    // A grid cell within one cell of the tagged one, two cells away; a well
    // zone answers its own number; other zones none.
    const Case cases[] = {{1, 2, 2}, {1, 1, 2}, {1, 3, 0}, {wellZone, 1, 5}, {sliceZone, 1, 0}};
    for (const Case& c : cases) {
        ZQAppLock lock;
        ASSERT_TRUE(vxsdkbase::testing::setProbe(c.zone, c.cell, 1));
        EXPECT_EQ(c.well, grid.getProbedWell()) << c.zone << " " << c.cell;
    }
}

TEST_F(GridZones, FractureZonesShareTheNodesOfTheirMatrixZone)
{
    ValueGrid grid;
    grid.setDualPorosity(true);
    GridGeometry& main = grid.lattice(0, 3, 1, 1);
    main.cells().cell(0).setActivity(1);
    main.cells().cell(1).setActivity(3);
    main.cells().cell(2).setActivity(2);
    main.countCells();
    grid.setPorosityMask(3);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    EXPECT_EQ((Names{"MATRX:GLOBAL", "FRACT:GLOBAL"}), zoneNames());
    EXPECT_EQ((Tags{{1, 0, false, 1, 0}, {1, 0, false, 2, 0}}), grid.zoneList());
    LgIndex_t iMax = 0, jMax = 0;
    zoneSize(2, iMax, jMax);
    EXPECT_EQ(2, jMax);
    // Fracture elements are the fracture cells in slot order: I 2 and 3.
    EXPECT_EQ((std::vector<double>{2, 3}), values(2, 5));
    {
        ZQAppLock lock;
        FieldData_s* x = VexUtilDataValueGetWritableNativeRef(1, 1);
        VexUtilDataValueSetByRef(x, 1, 99.0);
    }
    EXPECT_EQ(99.0, values(2, 1)[0]);

    // Matrix only: one zone per geometry.
    grid.setPorosityMask(2);
    ASSERT_TRUE(grid.addVolumeZones());
    EXPECT_EQ((Names{"FRACT:GLOBAL"}), zoneNames());
}

TEST_F(GridZones, AGeometryWithoutNodesOrCellsStillGetsAZone)
{
    ValueGrid grid;
    grid.lattice(0, 1, 1, 1);
    grid.getOrCreateGeometry(1);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    LgIndex_t iMax = 0, jMax = 0;
    zoneSize(2, iMax, jMax);
    EXPECT_EQ(2, iMax);
    EXPECT_EQ(1, jMax);
    // Its two points hold the display box.
    EXPECT_EQ((std::vector<double>{0, 1}), values(2, 2));
}

TEST_F(GridZones, BoundaryZonesAreAddedOnce)
{
    ValueGrid grid;
    grid.setDualPorosity(true);
    GridGeometry& main = grid.lattice(0, 2, 1, 1);
    main.cells().cell(0).setActivity(3);
    main.cells().cell(1).setActivity(3);
    main.countCells();
    grid.setPorosityMask(3);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    EXPECT_FALSE(grid.hasBoundaryZone());
    grid.addBoundaryZones();
    grid.addBoundaryZones();
    EXPECT_EQ((Names{"MATRX:GLOBAL", "FRACT:GLOBAL", "BND_MATRIX", "BND_FRACTURE"}), zoneNames());
    EXPECT_EQ((ZoneTag{2, 0, false, 1, 0}), tagOf(3));
    EXPECT_EQ((ZoneTag{2, 0, false, 2, 0}), tagOf(4));
    EXPECT_EQ(4u, grid.zoneList().size());
    EXPECT_TRUE(grid.hasBoundaryZone());
}

TEST_F(GridZones, TagQueriesAndSets)
{
    ValueGrid grid;
    buildTwoGrids(grid);
    grid.inactiveLattice(0, 1, 1, 1);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones()); // zones 1-3
    const int up = addTaggedZone("NNC_UP_GLOBAL", ZoneKindConnection, 0, 1);
    const int slice = addTaggedZone("slice", ZoneKindArbitrarySlice, 0, 1);
    const int fault = addTaggedZone("fault", ZoneKindFault, 1, 0);
    const int streamlines = addTaggedZone("STREAMLINES1", ZoneKindStreamline, 4, 0);
    grid.rebuildZoneKinds();

    EXPECT_EQ(2, grid.findZone(ZoneTag{1, 1, false, 1, 1}));
    EXPECT_EQ(0, grid.findZone(ZoneTag{1, 1, false, 2, 1}));
    EXPECT_EQ(up, grid.findZoneFromEnd(ZoneTag{5, 0, false, 3, 1}));
    // A grid zone ends a search for another kind.
    ZQAppLock lock;
    writeZoneTags(1, ZoneTag{5, 7, false, 3, 1});
    grid.rebuildZoneKinds();
    EXPECT_EQ(0, grid.findZoneFromEnd(ZoneTag{5, 7, false, 3, 1}));
    EXPECT_EQ(1, grid.findZone(ZoneTag{5, 7, false, 3, 1}));
    writeZoneTags(1, ZoneTag{1, 0, false, 1, 0});
    grid.rebuildZoneKinds();

    vantrex::toolbox::Set set;
    EXPECT_EQ(3, grid.getGridZones(set, false));
    EXPECT_EQ((std::set<int>{1, 2, fault}), set.toStdSet());
    EXPECT_EQ(1, grid.getInactiveZones(set, 1));
    EXPECT_EQ(0, grid.getInactiveZones(set, 2));
    std::vector<int> active;
    EXPECT_EQ(2, grid.listActiveGridZones(active, 3));
    EXPECT_EQ(1, grid.getArbSliceZones(set));
    EXPECT_EQ((std::set<int>{slice}), set.toStdSet());
    grid.collectMatrixZones(set);
    EXPECT_EQ((std::set<int>{1, 2, 3}), set.toStdSet());
    OpGrid::ZoneSets sets;
    grid.classifyZones(sets);
    EXPECT_EQ((std::set<int>{1, 2}), sets.activeGrid.toStdSet());
    EXPECT_TRUE(sets.inactiveGrid.isEmpty());
    EXPECT_EQ((std::set<int>{up}), sets.connectionsUp.toStdSet());
    EXPECT_EQ((std::set<int>{fault}), sets.faults.toStdSet());
    EXPECT_EQ((std::set<int>{streamlines}), sets.streamlines.toStdSet());
    EXPECT_EQ(streamlines, grid.findStreamlineZone(4));
    EXPECT_EQ(0, grid.findStreamlineZone(5));
    EXPECT_EQ(ZoneKindConnection, grid.getZoneKind(up));
    EXPECT_EQ(0, grid.getZoneKind(99));
}

TEST_F(GridZones, DeletingAKindKeepsTheOtherZonesInOrder)
{
    ValueGrid grid;
    grid.lattice(0, 1, 1, 1);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    addTaggedZone("slice1", ZoneKindArbitrarySlice, 0, 1);
    addTaggedZone("fault1", ZoneKindFault, 0, 0);
    addTaggedZone("slice2", ZoneKindArbitrarySlice, 0, 2);
    addTaggedZone("fault2", ZoneKindFault, 0, 0);
    // Another component added an untagged zone; the list is rebuilt first.
    addTaggedZone("other", 0, 0, 0);
    EXPECT_TRUE(grid.deleteZonesOfKind(ZoneKindArbitrarySlice));
    EXPECT_EQ((Names{"MATRX:GLOBAL", "fault1", "fault2", "other"}), zoneNames());
    EXPECT_EQ((Tags{{1, 0, false, 1, 0}, {8, 0, false, 3, 0}, {8, 0, false, 3, 0}, {}}), grid.zoneList());
    EXPECT_TRUE(grid.deleteZonesOfKind(ZoneKindBubble));
    EXPECT_EQ(4u, zoneNames().size());

    addTaggedZone("STREAMLINES1", ZoneKindStreamline, 1, 0);
    addTaggedZone("STREAMLINES2", ZoneKindStreamline, 2, 0);
    grid.rebuildZoneKinds();
    EXPECT_TRUE(grid.deleteStreamlineZones([](int set) { return set == 2; }));
    EXPECT_EQ("STREAMLINES1", zoneNames().back());
}

TEST_F(GridZones, TheDataSetMatchesTheGridOnlyWithItsSizes)
{
    ValueGrid grid;
    grid.addDynamicVariable("P", 0, 1, 0, 0);
    grid.lattice(0, 2, 1, 1);
    grid.computeExtents();
    EXPECT_FALSE(grid.zoneMatchesGeometry(0)); // no data set
    ASSERT_TRUE(grid.addVolumeZones());
    EXPECT_TRUE(grid.zoneMatchesGeometry(0));
    EXPECT_TRUE(grid.zoneMatchesGeometry(1));
    // One more cell than the zone holds.
    grid.getGeometry(0)->addCell(1, 1, 1);
    grid.getGeometry(0)->countCells();
    EXPECT_TRUE(grid.zoneMatchesGeometry(0));
    EXPECT_FALSE(grid.zoneMatchesGeometry(1));
    // A variable more in the grid than in the data set.
    grid.addStaticVariable("PORO", 0, 1);
    EXPECT_FALSE(grid.zoneMatchesGeometry(0));
}

TEST_F(GridZones, PlaneZonesArePlaceholdersUntilFilled)
{
    setPlotType(PlotType_Cartesian2D);
    ValueGrid grid;
    buildTwoGrids(grid);
    grid.computeExtents();
    grid.initPlaneStates();
    ASSERT_TRUE(grid.addPlaneZones());
    EXPECT_EQ((Names{"MATRX:GLOBAL", "MATRX:LGR1"}), zoneNames());
    LgIndex_t iMax = 0, jMax = 0;
    zoneSize(1, iMax, jMax);
    EXPECT_EQ(2, iMax);
    EXPECT_EQ(1, jMax);

    // K plane 1: the main grid's 4 cells on 9 nodes (+2 box points); the
    // refinement shows its own plane 1 (its parent cell's first layer).
    grid.fillPlaneZones(3);
    zoneSize(1, iMax, jMax);
    EXPECT_EQ(11, iMax);
    EXPECT_EQ(4, jMax);
    EXPECT_EQ((std::vector<double>{1, 2, 1, 2}), values(1, 5));
    const std::vector<LgIndex_t> planeMap = nodeMap(1);
    EXPECT_EQ((std::vector<LgIndex_t>{1, 2, 5, 4}), std::vector<LgIndex_t>(planeMap.begin(), planeMap.begin() + 4));
    zoneSize(2, iMax, jMax);
    EXPECT_EQ(9, iMax); // a refinement has no box points
    EXPECT_EQ(4, jMax);
    EXPECT_EQ((Tags{{1, 0, false, 1, 0}, {1, 1, false, 1, 1}}), grid.zoneList());
    EXPECT_EQ((ZoneTag{1, 1, false, 1, 1}), tagOf(2));
    EXPECT_TRUE(grid.isGeometrySelected(0));
    EXPECT_TRUE(grid.isGeometrySelected(1));

    // The J direction in index space (view 5): X, Y, Z are I, J, K of the
    // corners, the box points span the index box. The main grid's J plane 2
    // does not reach the refinement, which keeps its zone.
    ASSERT_TRUE(grid.setPlane(5, 2, 0));
    grid.fillPlaneZones(5);
    EXPECT_FALSE(grid.isGeometrySelected(1));
    const std::vector<double> x = values(1, 1);
    const std::vector<double> y = values(1, 2);
    ASSERT_EQ(8u, x.size());
    EXPECT_EQ(0.5, x[0]);
    EXPECT_EQ(1.5, y[0]);
    EXPECT_EQ(0.0, x[6]);
    EXPECT_EQ(3.0, x[7]);
    EXPECT_EQ(3.0, y[7]);
    zoneSize(2, iMax, jMax);
    EXPECT_EQ(9, iMax);

    // A plane beyond the grid leaves a two-point zone with the grid's ranges.
    grid.getGeometry(0)->createPlaneZone(1, 0, "MATRX:GLOBAL", grid.getVarDataTypes(), grid.getValueLocations(), 3,
                                         9, 1, false);
    zoneSize(1, iMax, jMax);
    EXPECT_EQ(2, iMax);
    EXPECT_EQ(1, jMax);
    EXPECT_EQ((std::vector<LgIndex_t>{1, 1, 1, 1}), nodeMap(1));
}

TEST_F(GridZones, ConnectionZonesFollowTheGridZones)
{
    ValueGrid grid;
    buildTwoGrids(grid);
    grid.lattice(2, 1, 1, 1, 5, 0, 1000);
    grid.computeExtents();
    EXPECT_EQ(0, grid.addConnectionZones(1)); // no connection data
    grid.setNncData(true);
    // Two connections in the main grid between cells (1,1,1)-(2,1,1) and
    // (1,2,1)-(2,2,1), faces I+ and I-; none in the other geometries.
    GridGeometry* main = grid.getGeometry(0);
    ASSERT_TRUE(main->allocateFaces(2));
    main->getFaceCells(true) = {1, 3};
    main->getFaceCells(false) = {2, 4};
    main->getFaceFlags(true) = {8, 8};
    main->getFaceFlags(false) = {1, 1};
    ASSERT_TRUE(grid.addVolumeZones());
    EXPECT_EQ(2, grid.addConnectionZones(1));
    EXPECT_EQ((Names{"MATRX:GLOBAL", "MATRX:LGR1", "MATRX:LGR2", "NNC_UP_GLOBAL", "NNC_DN_GLOBAL"}), zoneNames());
    EXPECT_EQ((ZoneTag{5, 0, false, 3, 1}), tagOf(4));
    EXPECT_EQ((ZoneTag{5, 0, false, 3, 2}), tagOf(5));
    // The faces drawn: I+ of cells 1 and 3 (nodes 2 11 14 5 and 5 14 17 8),
    // and from the other side the same faces as I- of cells 2 and 4.
    EXPECT_EQ((std::vector<LgIndex_t>{2, 11, 14, 5, 5, 14, 17, 8}), nodeMap(4));
    EXPECT_EQ(nodeMap(4), nodeMap(5));
    EXPECT_EQ((std::vector<std::int16_t>{8 | 64, 8 | 64}), main->getFaceFlags(true));
    EXPECT_EQ(values(1, 1), values(4, 1)); // X shared with the grid zone

    // In 2D every geometry gets two placeholders.
    ASSERT_TRUE(grid.addPlaneZones());
    EXPECT_EQ(6, grid.addConnectionZones(0));
    EXPECT_EQ((Names{"MATRX:GLOBAL", "MATRX:LGR1", "MATRX:LGR2", "NNC_UP_GLOBAL", "NNC_DN_GLOBAL", "NNC_UP_LGR1",
                     "NNC_DN_LGR1", "NNC_UP_LGR2", "NNC_DN_LGR2"}),
              zoneNames());
    // A plane through the connections fills them; a geometry without a
    // plane empties them.
    setPlotType(PlotType_Cartesian2D);
    grid.initPlaneStates();
    grid.fillPlaneZones(3);
    LgIndex_t iMax = 0, jMax = 0;
    zoneSize(4, iMax, jMax);
    EXPECT_EQ(2, jMax);
    // K plane faces: the I+ face shows its edge on the plane (1 2 2 1).
    EXPECT_EQ((std::vector<LgIndex_t>{2, 5, 5, 2, 5, 8, 8, 5}), nodeMap(4));
    grid.getPlaneState(2)->entries[0].active = false;
    grid.fillPlaneZones(3);
    EXPECT_EQ((std::vector<LgIndex_t>{1, 1, 1, 1}), nodeMap(4));
    EXPECT_EQ((std::vector<std::int16_t>{1, 1}), main->getFaceFlags(true));
}

TEST(GridZoneNames, GeometriesFromZoneNames)
{
    ValueGrid grid;
    grid.getOrCreateGeometry(0);
    grid.getOrCreateGeometry(1);
    grid.setGeometryName(1, "NORTH");
    int index = -1, porosity = 0;
    bool inactive = false;
    struct Case {
        const char* name;
        int mode;
        int index;
        int porosity;
        bool inactive;
    };
    const Case cases[] = {
        {"MATRX:NORTH_INACT", 3, 1, 1, true},  {"MATRX:NORTH_INACT", 1, -1, 1, true},
        {"NORTH", 2, -1, 1, false},            {"NORTH", 1, 1, 1, false},
        {"FRACT:GLOBAL", 0, 0, 2, false},      {"GLOBAL_INACTxyz", 3, 0, 1, true},
        {"GLOBALMATRX:NORTH", 3, -1, 1, false}, {"  NORTH ", 1, 1, 1, false},
    };
    for (const Case& c : cases) {
        grid.findInactiveZone(c.name, c.mode, index, porosity, inactive);
        EXPECT_EQ(c.index, index) << c.name << " " << c.mode;
        EXPECT_EQ(c.porosity, porosity) << c.name;
        EXPECT_EQ(c.inactive, inactive) << c.name;
    }
    // The inactive geometry only while inactive cells are loaded.
    EXPECT_EQ(nullptr, grid.findInactiveZone("MATRX:NORTH_INACT", 3, index, porosity, inactive));
    grid.inactiveLattice(1, 1, 1, 1);
    EXPECT_EQ(grid.getGeometry(1, true), grid.findInactiveZone("MATRX:NORTH_INACT", 3, index, porosity, inactive));
    EXPECT_EQ(grid.getGeometry(1), grid.findMatrixZone("MATRX:NORTH", index));
    EXPECT_EQ(nullptr, grid.findMatrixZone("FRACT:NORTH", index));
    EXPECT_EQ(-1, index);
    EXPECT_EQ(1, grid.indexOfName("  NORTH\t"));
    EXPECT_EQ(-1, grid.indexOfName("north"));

    ValueGrid fresh;
    EXPECT_FALSE(fresh.setShowInactive(true));
    EXPECT_FALSE(fresh.getShowInactive());
    EXPECT_TRUE(grid.setShowInactive(true));
    EXPECT_TRUE(grid.getShowInactive());
}
