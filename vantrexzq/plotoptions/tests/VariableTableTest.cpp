#include <zqplotoptions/PlotOptionsXY.h>

#include <gtest/gtest.h>

using namespace vantrexzq;

namespace {

struct VariableTableTest : ::testing::Test {
    PlotOptionsXY options;
    void SetUp() override { options.initialise(); }
};

} // namespace

TEST_F(VariableTableTest, FindingBuiltInVariables)
{
    struct Case {
        const char* name;
        bool tryLong;
        int number;
    } cases[] = {
        {" wct ", false, 43}, {"Water Cut", false, 0}, {"Water Cut", true, 43}, {"GLC", false, 16},
        {"qwp", false, 2},    {"", true, 0},           {"TIME", false, 56},     {"ST3", false, 49},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.number, options.findVariable(c.name, c.tryLong)) << c.name;
    EXPECT_EQ(57, options.getVariableCount());
    EXPECT_EQ(3, options.getVariableLineColour(2));
    EXPECT_EQ(0, options.getVariableLineColour(0));
    EXPECT_EQ("QWP", options.getVariableAlias(2, 1));
    EXPECT_EQ("", options.getVariableAlias(2, 2));
}

TEST_F(VariableTableTest, AddingVariables)
{
    EXPECT_EQ(43, options.addVariable("WCT", 2));
    EXPECT_EQ(2, options.getVariableUsage(43));
    EXPECT_EQ(0, options.addVariable("GLOBAL", 1));
    const int soil = options.addVariable(" SOIL ", 2);
    EXPECT_EQ(58, soil);
    EXPECT_EQ("SOIL", options.getVariableShortName(soil));
    EXPECT_EQ(soil, options.findVariable("soil", false));
    ASSERT_NE(nullptr, options.getVarRangeStyle().at(soil));
    EXPECT_EQ(" SOIL ", options.getVarRangeStyle().at(soil)->getName());
    EXPECT_EQ(59, options.addVariable("global", 1)); // only the exact "GLOBAL" is entry 0
    ASSERT_NE(nullptr, options.getVariableInfo("Water Cut"));
    EXPECT_EQ(nullptr, options.getVariableInfo("NOSUCH"));
}

TEST_F(VariableTableTest, ListsShowUsedVariablesOnceAnyIsUsed)
{
    options.updateVariableLists();
    EXPECT_TRUE(options.areVariableListsUpToDate());
    EXPECT_EQ(58u, options.getVariableList().size()); // nothing used yet: all, "GLOBAL" first
    EXPECT_EQ("GLOBAL", options.getVariableList()[0]);

    PlotOptionsXY fresh;
    fresh.initialise();
    fresh.addVariable("PRESSURE", 2);
    fresh.addVariable("BHP", 1);
    fresh.updateVariableLists();
    const std::vector<std::string> expected{"GLOBAL", "BHP",  "PRESSURE", "ST1", "ST2", "ST3",
                                            "ST4",    "ST5",  "ST6",      "ST7", "ST8", "ST9"};
    EXPECT_EQ(expected, fresh.getVariableList());
}

TEST(VarRangeStyleItem, DefaultsResetAndSetters)
{
    VarRangeStyleItem tof("Tof");
    VarRangeStyleItem pressure("PRESSURE");
    EXPECT_EQ(25, tof.getLegendLevels());
    EXPECT_EQ(20, pressure.getLegendLevels());
    EXPECT_TRUE(tof.isTimeOfFlight());
    EXPECT_EQ(1000.0, pressure.getMax());
    EXPECT_EQ(1, pressure.getRangeType());

    EXPECT_EQ(1, pressure.setMin(0.0));
    EXPECT_EQ(0, pressure.setMin(5.0));
    EXPECT_EQ(5.0, pressure.getMin());
    EXPECT_EQ(1, pressure.setScaleFromFlag(false));
    EXPECT_EQ(0, pressure.setScaleFromFlag(true));
    EXPECT_TRUE(pressure.isScaleZero());
    EXPECT_EQ(0, pressure.setReverseAxis(1));
    EXPECT_EQ(1, pressure.setReverseAxis(1));
    pressure.setText("legend");
    pressure.setCutoffAbove(9.0, true);
    pressure.reset();
    EXPECT_EQ(0, pressure.getReverseAxis());
    EXPECT_FALSE(pressure.getHasText());
    EXPECT_FALSE(pressure.isCutoffAboveSet());
    EXPECT_EQ(1000.0, pressure.getCutoffAbove());
    EXPECT_EQ(1.0, pressure.getScale());
    EXPECT_EQ("PRESSURE", pressure.getName());
}

TEST(VariableTableFresh, OptionsNeverInitialisedTakeVariables)
{
    // Tools that make their own options skip the start-up variables file.
    PlotOptionsXY fresh;
    EXPECT_EQ(0, fresh.addVariable("GLOBAL", 1));
    const int first = fresh.addVariable("SOIL", 2);
    const int second = fresh.addVariable("SWAT", 4);
    EXPECT_EQ(1, first);
    EXPECT_EQ(2, second);
    EXPECT_EQ(2, fresh.getVariableUsage(first));
    EXPECT_EQ(4, fresh.getVariableUsage(second));
    EXPECT_EQ(1, fresh.getVariableUsage(0));
}
