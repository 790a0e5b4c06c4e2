// The controller's grid equations on one grid: which apply, the derived
// variables their new targets make, and their evaluation over the zones.
#include "GridFixtures.h"

#include <zqgrid/GridDataRecord.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqdatacore/EquationRecord.h>

#include <zqcore/Zones.h>

#include <gtest/gtest.h>

#include <deque>

using namespace vantrexzq;
using gridtest::ValueGrid;

namespace {

// A controller holding equations: new targets become engine variables, and
// every evaluation is recorded (the texts in `failing` fail).
class EquationController : public gridtest::TestController {
public:
    std::deque<EquationRecord> records;
    std::vector<std::string> addedTargets;
    std::vector<std::string> evaluated;
    std::set<std::string> failing;
    DerivedMapState maps;

    void setEquations(const std::vector<std::string>& texts)
    {
        records.clear();
        for (const std::string& text : texts)
            records.emplace_back(text);
    }
    std::vector<const EquationRecord*> getGridEquations() const override
    {
        std::vector<const EquationRecord*> out;
        for (const EquationRecord& record : records)
            out.push_back(&record);
        return out;
    }
    const DerivedMapState& getDerivedMapState() const override { return maps; }
    bool evaluateEquation(const std::string& equation, const vantrex::toolbox::Set& zones, int) override
    {
        evaluated.push_back(equation);
        return !zones.isEmpty() && failing.count(equation) == 0;
    }
    void addEquationVariables(const std::vector<std::string>& names) override
    {
        ZQAppLock lock;
        const auto zones = static_cast<std::size_t>(VexUtilDataSetGetNumZones());
        for (const std::string& name : names) {
            addedTargets.push_back(name);
            addVariable(name, std::vector<FieldDataType_e>(zones, FieldDataType_Float),
                        std::vector<ValueLocation_e>(zones, ValueLocation_CellCentered), false);
        }
    }
};

class GridEquations : public gridtest::GridEngineTest {
protected:
    ValueGrid grid;
    EquationController controller;

    void SetUp() override
    {
        gridtest::GridEngineTest::SetUp();
        PlotOptionsXY::getInstance().initialise();
        grid.lattice(0, 2, 1, 1);
        grid.addDynamicVariable("PRESSURE", 100, 200, 0, 0); // engine variable 14
        grid.addStaticVariable("PORO", 0, 0.3);              // 15
        grid.setTimes({0.0, 10.0, 20.0});
        grid.computeExtents();
        grid.setController(&controller);
        controller.active = &grid;
        ASSERT_TRUE(grid.addVolumeZones());
        controller.setEquations({
            "{X} = 1",                                  // a fixed variable: never
            "{NEWA} = {PRESSURE} * 2",                  // applies
            "{NEWC} = {NEWB} + 1",                      // NEWB only comes later
            "{NEWB} = {NEWA} + V14",                    // an earlier target and a number
            "{NEWD} = {PRESSURE[3]} - {Pressure [1]}",  // steps of a dynamic variable
            "{NEWE} = {PRESSURE[4]}",                   // no such step
            "{NEWF} = {PORO[1]} + {MISSING}",           // static steps, unknown name
            "V15 = V15 * 2",                            // a numbered grid variable
        });
    }
    void TearDown() override
    {
        grid.setController(nullptr);
        PlotOptionsXY::getInstance().initialise();
        gridtest::GridEngineTest::TearDown();
    }
    std::vector<int> applies() const
    {
        std::vector<int> out;
        for (int k = 0; k < 8; ++k)
            out.push_back(grid.doesEquationApply(k) ? 1 : 0);
        return out;
    }
};

} // namespace

TEST_F(GridEquations, ApplicabilityAndNewTargets)
{
    EXPECT_EQ(6, grid.resolveEquations());
    EXPECT_EQ((std::vector<int>{0, 1, 0, 1, 1, 0, 0, 1}), applies());
    EXPECT_EQ(8, grid.getLastEquationIndex());
    EXPECT_EQ((std::vector<std::string>{"NEWA", "NEWC", "NEWB", "NEWD", "NEWE", "NEWF"}), controller.addedTargets);

    // Placed before its source, an equation does not apply; a list without
    // any applicable equation leaves the last index at 0.
    controller.setEquations({"{Y} = 2", "{NEWG} = {NEWH}", "{NEWH} = 1"});
    controller.addedTargets.clear();
    EXPECT_EQ(2, grid.resolveEquations());
    EXPECT_EQ(3, grid.getLastEquationIndex());
    EXPECT_FALSE(grid.doesEquationApply(1));
    EXPECT_TRUE(grid.doesEquationApply(2));
    controller.setEquations({"{Z (Depth)} = 2"});
    EXPECT_EQ(0, grid.resolveEquations());
    EXPECT_EQ(0, grid.getLastEquationIndex());
}

TEST_F(GridEquations, DerivedVariablesAreTheNewTargets)
{
    EXPECT_EQ(6, grid.collectDerivedVariables());
    EXPECT_EQ(2 + 1, grid.getVariableIndex("NEWC")); // second after the two grid variables
    EXPECT_EQ("NEWF", grid.getVariableName(8));
    EXPECT_EQ(21u, grid.getVarDataTypes().size());
    EXPECT_EQ(FieldDataType_Float, grid.getVarDataTypes()[20]);
    EXPECT_EQ(ValueLocation_CellCentered, grid.getValueLocations()[20]);
    EXPECT_GT(PlotOptionsXY::getInstance().findVariable("NEWD", false), 0);

    // Nothing new the second time: the list ends empty.
    EXPECT_EQ(0, grid.collectDerivedVariables());
    EXPECT_EQ(-1, grid.getVariableIndex("NEWC"));
}

TEST_F(GridEquations, EvaluationOverTheZones)
{
    grid.collectDerivedVariables();
    controller.failing = {"{NEWB} = {NEWA} + V14"};
    controller.records[7].state = 2; // failed at the controller: excluded
    grid.applyEquations();
    EXPECT_EQ((std::vector<std::string>{"{NEWA} = {PRESSURE} * 2", "{NEWB} = {NEWA} + V14",
                                        "{NEWD} = {PRESSURE[3]} - {Pressure [1]}"}),
              controller.evaluated);
    EXPECT_FALSE(grid.doesEquationApply(3));
    EXPECT_EQ(1, controller.equationRebuilds);

    // The failed equation is left out until the next decision; the refresh
    // of the zone values evaluates the rest again.
    controller.evaluated.clear();
    grid.refreshZoneValues(true, true, false, false, false, false, false);
    EXPECT_EQ((std::vector<std::string>{"{NEWA} = {PRESSURE} * 2", "{NEWD} = {PRESSURE[3]} - {Pressure [1]}"}),
              controller.evaluated);

    // A grid without zones evaluates nothing.
    ValueGrid empty;
    empty.lattice(0, 1, 1, 1);
    empty.setController(&controller);
    controller.evaluated.clear();
    controller.setEquations({"{NEWA} = 1"});
    empty.resolveEquations();
    ASSERT_EQ(1, empty.getLastEquationIndex());
    empty.applyEquations();
    EXPECT_TRUE(controller.evaluated.empty());
    empty.setController(nullptr);
}

TEST_F(GridEquations, DerivedMapsEvaluateTheCompanions)
{
    grid.setCompanionRegistry(13, 1, 1, 0, 0); // PRESSURE (14) has companion 16
    controller.maps.on = true;
    controller.maps.active[3] = true;
    controller.companionUse.plainFlag = true;
    controller.companionUse.plainOption = 0;
    controller.setEquations({"{PORO} = {PRESSURE} + V14 + {PORO}"});
    grid.resolveEquations();
    grid.applyEquations();
    EXPECT_EQ((std::vector<std::string>{"V15 = V16 + V16 + V15"}), controller.evaluated);

    // Without an active map the text goes as written.
    controller.maps.active[3] = false;
    controller.evaluated.clear();
    grid.applyEquations();
    EXPECT_EQ((std::vector<std::string>{"{PORO} = {PRESSURE} + V14 + {PORO}"}), controller.evaluated);
}
