// The column-statistic block (K sums and averages, relative differences,
// snapshots), the non-delta companion variables, "CHILD", and the ranges of
// zone variables.
#include "GridFixtures.h"

#include <zqgrid/CompanionVariableRegistry.h>
#include <zqgrid/GridDataRecord.h>

#include <zqcore/Zones.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using gridtest::TestController;
using gridtest::ValueGrid;
using Values = std::vector<double>;
using Names = std::vector<std::string>;

namespace {

// One column of 1 x 1 x 3 cells; 2 dynamic, 3 static variables and one
// derived engine variable; `steps` time steps.
void buildColumnGrid(ValueGrid& grid, TestController& controller, int steps)
{
    grid.setController(&controller);
    controller.loaded.push_back(&grid);
    controller.plotKind = 11;
    grid.lattice(0, 1, 1, 3);
    grid.addDynamicVariable("PRESSURE", 0, 1, 0, 0);
    grid.addDynamicVariable("SWAT", 0, 1, 0, 0);
    grid.addStaticVariable("PERMX", 0, 1);
    grid.addStaticVariable("PERMY", 0, 1);
    grid.addStaticVariable("PORO", 0, 1);
    for (int step = 0; step < steps; ++step)
        grid.addTimeStep(step, 2450000.0 + step);
    grid.finishLoad("");
    ASSERT_TRUE(grid.addVolumeZones());
    ZQAppLock lock;
    ASSERT_TRUE(addVariable("MYVAR", {FieldDataType_Float}, {ValueLocation_CellCentered}, true));
    grid.setDerivedNames({"MYVAR"});
}

Names engineNames(int first, int last)
{
    ZQAppLock lock;
    Names names;
    for (int v = first; v <= last; ++v)
        names.push_back(variableName(static_cast<VexEntIndex_t>(v)));
    return names;
}

} // namespace

class ColumnStatistics : public gridtest::GridEngineTest {};

TEST_F(ColumnStatistics, TheBlocksAreNumberedAfterTheGridVariables)
{
    ValueGrid grid;
    TestController controller;
    buildColumnGrid(grid, controller, 3);
    grid.addColumnStatisticVariables();
    EXPECT_EQ((std::set<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}), grid.getStatisticVariables());
    EXPECT_EQ((std::set<int>{32, 33, 34, 35, 36, 37}), grid.getSnapshotVariables());
    EXPECT_EQ(26, grid.getDifferenceFirstVariable());
    EXPECT_EQ(32, grid.getSnapshotFirstVariable());
    EXPECT_EQ((Names{"PRESSURE (KSum/KAvg)", "SWAT (KSum/KAvg)", "PERMX (KSum/KAvg)", "PERMY (KSum/KAvg)",
                     "PORO (KSum/KAvg)", "MYVAR (KSum/KAvg)", "PRESSURE(RMapVal)"}),
              engineNames(20, 26));
    EXPECT_EQ("MYVAR(RMapRef)", engineNames(37, 37)[0]);

    // A second call makes nothing new and registers again.
    grid.addColumnStatisticVariables();
    EXPECT_EQ(37u, [] {
        ZQAppLock lock;
        return static_cast<unsigned>(VexUtilDataSetGetNumVars());
    }());

    // Static grid variables have no change to measure: zeros.
    controller.columns.kSum[0] = true;
    EXPECT_EQ(Values(3, 0.0), values(1, 29));
}

TEST_F(ColumnStatistics, OneTimeStepGivesTheStatisticsOnly)
{
    ValueGrid grid;
    TestController controller;
    buildColumnGrid(grid, controller, 1);
    grid.addColumnStatisticVariables();
    EXPECT_EQ((std::set<int>{20, 21, 22, 23, 24, 25}), grid.getStatisticVariables());
    EXPECT_TRUE(grid.getSnapshotVariables().empty());
    EXPECT_EQ(0, grid.getDifferenceFirstVariable());
}

TEST_F(ColumnStatistics, SumsAndAveragesOverTheColumn)
{
    ValueGrid grid;
    TestController controller;
    buildColumnGrid(grid, controller, 1);
    grid.registerAllZoneLoads(false, false);
    grid.addColumnStatisticVariables();
    // PRESSURE (source 0) reads its slot: 0, 1, 2; PERMX (source 0) too.
    struct Case {
        bool sum;
        int average;
        bool weighted;
        double expected;
    };
    const Case cases[] = {
        {true, 0, false, 3.0},
        {false, 1, false, 1.0},
        // Harmonic: the zero counts as 5e-6.
        {false, 3, false, 3.0 / (1.0 / 5e-6 + 1.0 + 0.5)},
        // Weighted by PERMX (0, 1, 2): (0 x 0 + 1 x 1 + 2 x 2) / 3.
        {false, 1, true, 5.0 / 3.0},
    };
    for (const Case& c : cases) {
        controller.columns = ColumnStatisticSettings();
        controller.columns.kSum[1] = c.sum;
        controller.columns.kAverage = c.average > 0;
        controller.columns.averageType = c.average;
        controller.columns.weighted = c.weighted;
        controller.columns.weightVariable = c.weighted ? "PERMX" : "";
        grid.registerColumnRequests();
        const Values got = values(1, 20);
        ASSERT_EQ(3u, got.size());
        for (double value : got)
            EXPECT_NEAR(c.expected, value, 1e-6 * std::max(1.0, c.expected)) << c.average;
    }
    // No statistic chosen: nothing is written, the load still succeeds.
    controller.columns = ColumnStatisticSettings();
    grid.registerColumnRequests();
    EXPECT_EQ(Values(3, 0.0), values(1, 20));
}

TEST_F(ColumnStatistics, CompanionsFollowTheDynamicVariables)
{
    ValueGrid grid;
    TestController controller;
    grid.setController(&controller);
    controller.loaded.push_back(&grid);
    controller.plotKind = 11;
    grid.lattice(0, 2, 1, 1);
    for (const char* name : {"A", "B", "C"})
        grid.addDynamicVariable(name, 0, 1, 0, 0);
    grid.addStaticVariable("S1", 0, 1);
    grid.addStaticVariable("S2", 0, 1);
    grid.addTimeStep(0, 2450000);
    grid.addTimeStep(1, 2450010);
    grid.finishLoad("");
    EXPECT_FALSE(grid.createCompanionVariables()); // no data set
    EXPECT_EQ(nullptr, grid.getCompanionVariables());

    ASSERT_TRUE(grid.addVolumeZones());
    grid.inactiveLattice(0, 1, 1, 1);
    grid.registerAllZoneLoads(false, false);
    ASSERT_TRUE(grid.createCompanionVariables());
    const CompanionVariableRegistry* registry = grid.getCompanionVariables();
    ASSERT_NE(nullptr, registry);
    EXPECT_EQ(19, registry->getCompanion(14));
    EXPECT_EQ(21, registry->getCompanion(16));
    EXPECT_EQ(0, registry->getCompanion(17));
    EXPECT_EQ((Names{"A(Original_Non_Delta_Value)", "B(Original_Non_Delta_Value)", "C(Original_Non_Delta_Value)"}),
              engineNames(19, 21));
    int index = 0, kind = 0;
    EXPECT_TRUE(grid.lookupVariablePair(15, index, kind));
    EXPECT_EQ(1, index);
    EXPECT_EQ(0, kind);
    EXPECT_FALSE(grid.lookupVariablePair(19 + 5, index, kind));

    // With a time delta the variable shows the delta, its companion the values.
    controller.delta.timeDelta = true;
    grid.setDeltaFromStep(0);
    grid.setStep(1);
    EXPECT_EQ((Values{1000, 1000}), values(1, 14));
    EXPECT_EQ((Values{1000, 1001}), values(1, 19));
    EXPECT_TRUE(grid.isCompanionVariable(19));
    EXPECT_TRUE(grid.isGridVariable(19));
    EXPECT_FALSE(grid.isGridVariable(22));
}

TEST(CompanionVariableRegistry, DerivedVariablesGetTheirCompanionsLast)
{
    CompanionVariableRegistry registry(13, 2, 1, 2, 4);
    // Dynamic 14, 15; static 16; derived 17, 18; 4 further; companions 23...
    EXPECT_EQ(23, registry.getCompanion(14));
    EXPECT_EQ(24, registry.getCompanion(15));
    EXPECT_EQ(25, registry.getCompanion(17));
    EXPECT_EQ(26, registry.getCompanion(18));
    EXPECT_EQ(0, registry.getCompanion(16));
    EXPECT_EQ(2, registry.getVariableKind(23));
    EXPECT_EQ(255, registry.getVariableKind(17));
    EXPECT_EQ(1, registry.getVariableIndex(18));
    EXPECT_EQ(-1, registry.getVariableIndex(25));
    EXPECT_EQ((std::set<int>{23, 24, 17, 18}), registry.getCompanionSet());
    EXPECT_EQ((std::set<int>{14, 15, 16}), registry.getGridVariables());
}

TEST_F(ColumnStatistics, ChildMarksTheCellsOfEnabledRefinements)
{
    ValueGrid grid;
    TestController controller;
    grid.setController(&controller);
    controller.plotKind = 11;
    grid.lattice(0, 2, 2, 1);
    GridGeometry& child = grid.lattice(1, 2, 2, 1);
    child.setParent(grid.getGeometry(0));
    child.setParentBox(2, 2, 1, 1, 1, 1);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    grid.fillChildVariable();
    EXPECT_EQ((Values{0, 1, 0, 0}), values(1, 9));
    EXPECT_EQ(Values(4, 0.0), values(2, 9)); // the refinement has none of its own
    grid.setGeometryEnabled(1, false);
    grid.fillChildVariable();
    EXPECT_EQ(Values(4, 0.0), values(1, 9));

    std::vector<short> flags;
    EXPECT_FALSE(grid.markRefinedCells(1, flags));
    EXPECT_EQ(4u, flags.size());
}

TEST_F(ColumnStatistics, ZoneVariableRanges)
{
    ValueGrid grid;
    TestController controller;
    buildColumnGrid(grid, controller, 2);
    vantrex::toolbox::Set zones(1);
    vantrex::toolbox::Set variables;
    for (int v : {5, 14, 19})
        variables.add(v);
    ZQAppLock lock;
    VexUtilDataValueSetMinMaxByZoneVar(1, 19, -7, 7);
    grid.updateZoneVariableRanges(zones, variables);
    double low = 0, high = 0;
    VexUtilDataValueGetMinMaxByZoneVar(1, 14, &low, &high);
    EXPECT_EQ(0.0, low);
    EXPECT_EQ(1.0, high);
    VexUtilDataValueGetMinMaxByZoneVar(1, 19, &low, &high);
    EXPECT_EQ(-7.0, low); // derived: left alone
    // A fixed variable of an unselected geometry outside the 3D plot keeps
    // its range.
    controller.plotKind = 10;
    VexUtilDataValueSetMinMaxByZoneVar(1, 5, -3, 3);
    grid.updateZoneVariableRanges(zones, variables);
    VexUtilDataValueGetMinMaxByZoneVar(1, 5, &low, &high);
    EXPECT_EQ(-3.0, low);
    controller.plotKind = 11;
    grid.updateZoneVariableRanges(zones, variables);
    VexUtilDataValueGetMinMaxByZoneVar(1, 5, &low, &high);
    EXPECT_EQ(1.0, low);
    EXPECT_EQ(1.0, high);

    // The same through an engine change notice: both sets are needed.
    VexUtilDataValueSetMinMaxByZoneVar(1, 14, -9, 9);
    VexStateChangeEvent_s change{};
    change.stateChange = StateChange_VarsAltered;
    change.varList = variables.getRef();
    grid.updateRangesForChange(change);
    VexUtilDataValueGetMinMaxByZoneVar(1, 14, &low, &high);
    EXPECT_EQ(-9.0, low) << "a notice without zones changes nothing";
    change.zoneList = zones.getRef();
    grid.updateRangesForChange(change);
    VexUtilDataValueGetMinMaxByZoneVar(1, 14, &low, &high);
    EXPECT_EQ(0.0, low);
    EXPECT_EQ(1.0, high);
}

namespace {

// A grid type with connection values: records the loads it is asked for.
class ConnectionGrid : public ValueGrid {
public:
    std::vector<std::vector<int>> registered;

protected:
    bool registerConnectionLoad(int zone, int variable, int direction, int g, int nameIndex) override
    {
        registered.push_back({zone, variable, direction, g, nameIndex});
        return true;
    }
};

} // namespace

TEST_F(ColumnStatistics, ConnectionVariablesLoadOnTheConnectionZones)
{
    ConnectionGrid grid;
    grid.lattice(0, 2, 1, 1);
    grid.lattice(1, 1, 1, 1, 5);
    grid.computeExtents();
    EXPECT_TRUE(grid.addConnectionVariables()); // no values: nothing to do
    grid.setNncData(true);
    grid.recordVariableRange("TRANNNC", 0, 1);
    grid.recordVariableRange("FLOW", 0, 1);
    ASSERT_TRUE(grid.addVolumeZones());
    EXPECT_EQ(4, grid.addConnectionZones(0));
    ASSERT_TRUE(grid.addConnectionVariables());
    EXPECT_EQ(14, grid.getConnectionValueList().firstVariable);
    EXPECT_EQ("FLOW", grid.getConnectionVariableName(2));
    EXPECT_EQ("", grid.getConnectionVariableName(3));
    EXPECT_EQ((Names{"TRANNNC", "FLOW"}), engineNames(14, 15));
    // Zones 3, 4 of the main grid, 5, 6 of the refinement; each name on the
    // first new variable.
    const std::vector<std::vector<int>> expected = {{3, 14, 1, 0, 0}, {4, 14, 2, 0, 0}, {5, 14, 1, 1, 0},
                                                    {6, 14, 2, 1, 0}, {3, 14, 1, 0, 1}, {4, 14, 2, 0, 1},
                                                    {5, 14, 1, 1, 1}, {6, 14, 2, 1, 1}};
    EXPECT_EQ(expected, grid.registered);
    EXPECT_EQ(2u, grid.getGeometrySet().size());
}

TEST(CompanionUse, TheControllersOptionDecides)
{
    struct Case {
        bool compare;
        int compareOption;
        bool plain;
        int plainOption;
        bool active;
        bool registry;
        bool expected;
    };
    const Case cases[] = {
        {false, 0, false, 0, true, true, false}, {false, 0, true, 0, true, true, true},
        {false, 0, true, 1, true, true, false},  {true, 0, true, 1, true, true, true},
        {true, 0, false, 1, false, true, false}, {false, 0, true, 0, true, false, false},
    };
    for (const Case& c : cases) {
        ValueGrid grid;
        TestController controller;
        grid.setController(&controller);
        controller.companionUse.compareFlags = {c.compare, c.compare};
        controller.companionUse.compareOption = c.compareOption;
        controller.companionUse.plainFlag = c.plain;
        controller.companionUse.plainOption = c.plainOption;
        controller.comparedCount = 1;
        controller.active = c.active ? &grid : nullptr;
        if (c.registry)
            grid.setCompanionRegistry();
        EXPECT_EQ(c.expected, grid.canUseCompanionVariables()) << c.compare << c.plain << c.plainOption;
        grid.setController(nullptr);
    }
}

TEST_F(ColumnStatistics, RelativeDifferenceAgainstTheSnapshot)
{
    ValueGrid grid;
    TestController controller;
    buildColumnGrid(grid, controller, 2);
    grid.registerAllZoneLoads(false, false);
    grid.addColumnStatisticVariables();
    controller.columns.kSum[0] = true;
    // Snapshot at step 0: PRESSURE reads 0, 1, 2; its column sum is 3.
    grid.snapshotVariables();
    EXPECT_EQ((Values{0, 1, 2}), values(1, 32));
    grid.setTimeStep(2);
    grid.refreshZoneValues(true, false, true, false, false, false, false);
    // Column sum at step 1: 3003; (3 - 3003) / 3.
    EXPECT_EQ(Values(3, -1000.0), values(1, 26));
    EXPECT_EQ(Values(3, 3003.0), values(1, 20));

    // The derived variable's range comes from the engine's values of zone 1.
    double low = 0, high = 0;
    {
        ZQAppLock lock;
        FieldData_s* derived = VexUtilDataValueGetWritableNativeRef(1, 19);
        const float seeded[3] = {-2, 5, 1};
        VexUtilDataValueArraySetByRef(derived, 1, 3, seeded);
    }
    gridtest::FakePlotOptions options;
    ASSERT_TRUE(grid.getVariableRange(5, false, low, high));
    EXPECT_EQ(-2.0, low);
    EXPECT_EQ(5.0, high);
    EXPECT_EQ(1, options.mainFrameActivations);
    ASSERT_TRUE(grid.getDerivedVariableRange(6, &low, &high));
    EXPECT_EQ(5.0, high);
}
