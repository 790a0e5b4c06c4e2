// Grid equations through the engine's data alteration: the target variables
// the controller adds, the equations it evaluates over a grid's zones, and
// equations the engine refuses, which are reported and never count as
// applied.
#include "GridDataFixture.h"

#include <zqdatacore/EquationRecord.h>

#include <zqcore/EngineLock.h>

#include <zqcore_testsupport/FakeServices.h>

#include <vxtoolbox/Set.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr int kCells = 2;

VexEntIndex_t variableNumber(const std::string& name)
{
    ZQAppLock lock;
    return VexUtilVarGetNumByName(name.c_str());
}

} // namespace

class GridEquationAlter : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", kCells, 1, 1, 2));
        ASSERT_TRUE(grid);
        data->create3DPlot();
        shown().clear();
    }
    vantrex::toolbox::Set gridZones() const
    {
        vantrex::toolbox::Set zones;
        EXPECT_GT(grid->getGridZones(zones, true), 0);
        return zones;
    }
    // The first grid zone's values of the variable.
    std::vector<double> firstZoneValues(VexEntIndex_t variable) const
    {
        const vantrex::toolbox::Set zones = gridZones();
        return values(static_cast<VexEntIndex_t>(zones.getNext(0)), variable);
    }
    OpGrid* grid = nullptr;
};

TEST_F(GridEquationAlter, NewTargetsBecomeCellCentredEngineVariables)
{
    data->addEquationVariables({});
    const VexEntIndex_t before = VexUtilDataSetGetNumVars();
    data->addEquationVariables({"TWICE", "HALF"});
    EXPECT_EQ(before + 2, VexUtilDataSetGetNumVars());
    EXPECT_EQ(before + 1, variableNumber("TWICE"));
    EXPECT_EQ(before + 2, variableNumber("HALF"));
    EXPECT_EQ(static_cast<std::size_t>(kCells), firstZoneValues(variableNumber("TWICE")).size())
        << "one value per cell";
}

TEST_F(GridEquationAlter, OnlyVariablesThatExistAreDeletedByName)
{
    const VexEntIndex_t before = VexUtilDataSetGetNumVars();
    data->addEquationVariables({"KEEP", "DROP"});
    data->deleteVariablesByName({});
    data->deleteVariablesByName({"NOSUCH"});
    EXPECT_EQ(before + 2, VexUtilDataSetGetNumVars());
    data->deleteVariablesByName({"DROP", "NOSUCH"});
    EXPECT_EQ(before + 1, VexUtilDataSetGetNumVars());
    EXPECT_EQ(0, variableNumber("DROP"));
    EXPECT_EQ(before + 1, variableNumber("KEEP"));
    EXPECT_GT(variableNumber("PERMX"), 0);
}

TEST_F(GridEquationAlter, AnEquationAltersTheGridZones)
{
    data->addEquationVariables({"TWICE"});
    ASSERT_TRUE(data->evaluateEquation("{TWICE} = 2 * {PERMX}", gridZones(), 0));
    const std::vector<double> twice = firstZoneValues(variableNumber("TWICE"));
    ASSERT_EQ(static_cast<std::size_t>(kCells), twice.size());
    for (int c = 0; c < kCells; ++c)
        EXPECT_DOUBLE_EQ(2.0 * staticValue(0, c), twice[static_cast<std::size_t>(c)]) << "cell " << c;
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridEquationAlter, TheGridAppliesTheListWhenItRefreshes)
{
    ASSERT_TRUE(data->appendEquation(EquationRecord("{SUM} = {PERMX} + {PORO}")));
    grid->collectDerivedVariables();
    ASSERT_GT(variableNumber("SUM"), 0);
    grid->refreshZoneValues(true, true, false, false, false, false, false);
    const std::vector<double> sum = firstZoneValues(variableNumber("SUM"));
    ASSERT_EQ(static_cast<std::size_t>(kCells), sum.size());
    for (int c = 0; c < kCells; ++c)
        EXPECT_DOUBLE_EQ(staticValue(0, c) + staticValue(1, c), sum[static_cast<std::size_t>(c)]) << "cell " << c;
}

TEST_F(GridEquationAlter, RefusedEquationsFailAndOnlyEngineRefusalsAreShown)
{
    data->addEquationVariables({"TWICE"});
    struct Case {
        const char* equation;
        bool reported;
    };
    const Case cases[] = {
        {"{TWICE} = 2 * {NOSUCH}", true}, // unknown variable
        {"{TWICE} = (2 *", true},         // syntax error
        {"{TWICE} 2", false},             // no "=": nothing sent, nothing shown
        {"", false},
    };
    for (const Case& c : cases) {
        shown().clear();
        EXPECT_FALSE(data->evaluateEquation(c.equation, gridZones(), 0)) << c.equation;
        ASSERT_EQ(c.reported ? 1u : 0u, shown().size()) << c.equation;
        if (c.reported) {
            EXPECT_EQ(MessageBoxType_Error, shown()[0].type);
            EXPECT_NE(std::string::npos, shown()[0].text.find(c.equation)) << shown()[0].text;
        }
    }
}

TEST_F(GridEquationAlter, TheListIsRecordedOneCommandPerEquationInOrder)
{
    zqcoretest::FakeMacroEngine macro;
    zqcoretest::Registered<MacroEngineInterface> registered(&macro);
    data->recordEquations();
    EXPECT_TRUE(macro.recorded.empty());
    ASSERT_TRUE(data->appendEquation(EquationRecord("{B} = 2")));
    ASSERT_TRUE(data->appendEquation(EquationRecord("{A} = {B} + 1")));
    data->recordEquations();
    EXPECT_EQ((std::vector<std::string>{"GRIDEQUATIONS EQUATION = {B} = 2", "GRIDEQUATIONS EQUATION = {A} = {B} + 1"}),
              macro.recorded);
}
