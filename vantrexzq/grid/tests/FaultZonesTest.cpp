// The fault zones of a grid: faces of the active constraints, of the active
// named faults and of the connection face lists, one zone per geometry and
// porosity.
#include "GridFixtures.h"

#include <zqgrid/FaultConstraints.h>
#include <zqgrid/FaultData.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <zqcore/ZoneKind.h>

#include <gtest/gtest.h>

#include <map>

using namespace vantrexzq;
using Names = std::vector<std::string>;

namespace {

// A grid whose static values are given per variable (one per slot).
class FaultGrid : public gridtest::ValueGrid {
public:
    std::map<int, std::vector<float>> statics;
    int readStaticValues(int, int variable, int, std::vector<float>& values) override
    {
        const auto found = statics.find(variable);
        if (found == statics.end())
            return 0;
        values = found->second;
        return static_cast<int>(values.size());
    }
    void setPorosityMask(int mask) { porosityMask = mask; }
};

class FaultZones : public gridtest::GridEngineTest {
protected:
    FaultConstraints& constraints = FaultConstraints::getInstance();
    FaultGrid grid;

    void SetUp() override
    {
        gridtest::GridEngineTest::SetUp();
        constraints.clear();
        grid.lattice(0, 3, 1, 1);
        grid.addDynamicVariable("PRESSURE", 100, 200, 0, 0);
        grid.addStaticVariable("TRANX", 0, 2);
        grid.addStaticVariable("PORO", 0, 1);
        grid.statics[0] = {0.5f, 2.0f, 0.5f};
        grid.statics[1] = {0.1f, 0.1f, 0.1f};
        grid.computeExtents();
    }
    void TearDown() override
    {
        constraints.clear();
        gridtest::GridEngineTest::TearDown();
    }
    void activate(const std::string& text)
    {
        ASSERT_EQ(0, constraints.addConstraint(text));
        constraints.setConstraintActive(constraints.getConstraintCount() - 1, true);
    }
    int faultZone() const
    {
        const std::vector<ZoneTag>& kinds = grid.getZoneKinds();
        for (std::size_t n = 0; n < kinds.size(); ++n)
            if (kinds[n].zoneType == ZoneKindFault)
                return static_cast<int>(n) + 1;
        return 0;
    }
};

} // namespace

TEST_F(FaultZones, ConstraintFacesOfTheStaticValues)
{
    struct Case {
        int gridKind;
        double x;  // the X of the face's four nodes
        double i;  // the cell's I
    } cases[] = {{1, 1.0, 1.0},   // I+ of cell 1; cell 3 lies on the boundary
                 {10, 2.0, 3.0}}; // the minus face instead: I- of cell 3
    activate("TRANX<1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gridKind);
        grid.setGridKind(c.gridKind);
        ASSERT_TRUE(grid.addVolumeZones());
        EXPECT_EQ(0, grid.addFaultZones(false, false));
        const int zone = faultZone();
        ASSERT_EQ(2, zone);
        EXPECT_EQ("FAULT:GLOBAL", zoneName(zone));
        EXPECT_EQ((ZoneTag{ZoneKindFault, 0, false, 1, 1}), grid.getZoneKinds()[1]);
        EXPECT_EQ((ZoneTag{ZoneKindFault, 0, false, 1, 1}), tagOf(zone));
        LgIndex_t nodes = 0, elements = 0;
        zoneSize(zone, nodes, elements);
        EXPECT_EQ(4, nodes);
        EXPECT_EQ(1, elements);
        EXPECT_EQ((std::vector<double>{c.x, c.x, c.x, c.x}), values(zone, 1));
        EXPECT_EQ((std::vector<LgIndex_t>{1, 2, 3, 4}), nodeMap(zone));
        EXPECT_EQ((std::vector<double>{c.i - 1}), values(zone, 4)); // the cell's value position
        EXPECT_EQ((std::vector<double>{c.i}), values(zone, 5));
    }

    // Nothing active: the fault zone goes and none comes.
    constraints.deactivateAll();
    grid.addFaultZones(false, false);
    EXPECT_EQ(0, faultZone());
    EXPECT_EQ((Names{"MATRX:GLOBAL"}), zoneNames());
}

TEST_F(FaultZones, ConstraintsThatSelectNothing)
{
    ASSERT_TRUE(grid.addVolumeZones());
    for (const char* text : {"PRESSUREX<1", // a time-dependent variable
                             "NONEX<1",     // no such variable
                             "PORO<1",      // no face direction in the name
                             "TRANX>5"})    // no value satisfies it
        activate(text);
    grid.addFaultZones(true, true);
    EXPECT_EQ(0, faultZone());
}

TEST_F(FaultZones, NamedFaultsAndConnectionFaces)
{
    activate("TRANX<1");
    FaultData& faults = *grid.getFaultData();
    const int fault = faults.addFault("F1");
    ASSERT_TRUE(faults.addFaultFace(fault, 1, 1, 1, 0, 0)); // I+ of cell 1: marked already
    ASSERT_TRUE(faults.addFaultFace(fault, 2, 1, 1, 1, 0)); // J+ of cell 2
    const int hidden = faults.addFault("F2");
    ASSERT_TRUE(faults.addFaultFace(hidden, 3, 1, 1, 2, 0));
    faults.activateFaults({"F1"});
    grid.setNncData(true);
    GridGeometry& geometry = *grid.getGeometry(0);
    ASSERT_TRUE(geometry.allocateFaces(2));
    geometry.getFaceCells(true) = {3, 2};
    geometry.getFaceFlags(true) = {4 | 32, 16}; // K- and K+ of cell 3; J+ of cell 2 is marked
    ASSERT_TRUE(grid.addVolumeZones());
    grid.addFaultZones(false, false);
    LgIndex_t nodes = 0, elements = 0;
    zoneSize(faultZone(), nodes, elements);
    EXPECT_EQ(2, elements);
    grid.addFaultZones(true, false);
    zoneSize(faultZone(), nodes, elements);
    EXPECT_EQ(4, elements);
    EXPECT_EQ((std::vector<double>{1, 2, 3, 3}), values(faultZone(), 5)); // cells in order, faces in bit order
    EXPECT_EQ(16, nodes);
}

TEST_F(FaultZones, OnlyTheShownPorosities)
{
    grid.setDualPorosity(true);
    GridGeometry& geometry = *grid.getGeometry(0);
    for (std::uint32_t n = 0; n < geometry.cells().cellCount(); ++n)
        geometry.cells().cell(n).setActivity(3);
    geometry.countCells();
    activate("TRANX<1");
    grid.setPorosityMask(2);
    ASSERT_TRUE(grid.addVolumeZones());
    const int gridZones = static_cast<int>(grid.getZoneKinds().size());
    const int fracture = grid.findZoneByTag({ZoneKindGrid, 0, false, 2, -1});
    grid.addFaultZones(false, false);
    ASSERT_EQ(gridZones + 1, faultZone());
    EXPECT_EQ((ZoneTag{ZoneKindFault, 0, false, 2, fracture}), grid.getZoneKinds().back());
    EXPECT_EQ(0, grid.findZoneByTag({ZoneKindFault, 0, false, 1, -1})); // no matrix fault zone
    grid.setPorosityMask(3);
    grid.addFaultZones(false, false);
    EXPECT_EQ(static_cast<std::size_t>(gridZones + 2), grid.getZoneKinds().size());
    EXPECT_EQ(gridZones + 1, grid.findZoneByTag({ZoneKindFault, 0, false, 1, -1}));
    EXPECT_EQ(gridZones + 2, grid.findZoneByTag({ZoneKindFault, 0, false, 2, fracture}));
    EXPECT_EQ(0, grid.findZoneByTag({ZoneKindFault, 0, false, 2, 77}));
    EXPECT_EQ(0, grid.getZoneGridIndex(gridZones + 2));
}
