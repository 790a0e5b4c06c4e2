#include "GridFixtures.h"

#include <zqgrid/SaturationVarManager.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::ValueGrid;

namespace {

SaturationVarManager named(int mode)
{
    SaturationVarManager manager;
    manager.setNames("SOIL", "SWAT", "SGAS", "MSAT");
    manager.setMode(mode);
    return manager;
}

} // namespace

TEST(SaturationVarManager, PrepareFindsTheOneMissingSaturation)
{
    struct Case {
        int mode;
        std::vector<std::string> dynamic;
        std::vector<std::int64_t> indices;
        std::string computed;
    };
    const Case cases[] = {
        {6, {"SWAT", "PRESSURE", "SGAS"}, {0, 2}, "SOIL"},
        {6, {"SOIL", "SWAT", "SGAS"}, {0, 1, 2}, ""},
        {6, {"SWAT"}, {0}, ""},
        {5, {"SGAS"}, {0}, "SWAT"},
        {7, {"SWAT", "MSAT"}, {0, 1}, "SOIL"},
        {0, {"PRESSURE"}, {}, "SOIL"},
        {2, {"SGAS"}, {0}, ""},
        {8, {"SWAT", "SGAS"}, {}, ""},
        {-1, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SaturationVarManager manager = named(c.mode);
        EXPECT_EQ(!c.computed.empty(), manager.prepare(c.dynamic)) << c.mode;
        EXPECT_EQ(c.indices, manager.getIndices()) << c.mode;
        EXPECT_EQ(c.computed, manager.getComputedName()) << c.mode;
    }
}

TEST(SaturationVarManager, NamesColoursAndShifts)
{
    SaturationVarManager manager = named(6);
    EXPECT_TRUE(manager.isSaturationName("SWAT"));
    EXPECT_FALSE(manager.isSaturationName("swat"));
    EXPECT_FALSE(manager.isSaturationName(""));
    EXPECT_EQ(2, manager.getSaturationColour("SOIL"));
    EXPECT_EQ(3, manager.getSaturationColour("SWAT"));
    EXPECT_EQ(1, manager.getSaturationColour("SGAS"));
    EXPECT_EQ(8, manager.getSaturationColour("MSAT"));
    EXPECT_EQ(8, manager.getSaturationColour("PRESSURE"));

    manager.prepare({"SWAT", "PRESSURE", "SGAS"});
    manager.shiftIndices(1);
    EXPECT_EQ((std::vector<std::int64_t>{0, 3}), manager.getIndices());

    SaturationVarManager unnamed;
    unnamed.setNames("SO", "SW", "SG", "");
    EXPECT_TRUE(unnamed.isSaturationName(""));
}

TEST(SaturationVarManager, ComputedValuesStayWithinZeroAndOne)
{
    // Variables: 0 SGAS (source 1), 1 SWAT (source 0); the reader gives
    // 100 x source + slot, so SWAT reads slot and SGAS 100 + slot.
    ValueGrid grid;
    grid.lattice(0, 3, 1, 1);
    grid.addDynamicVariable("SWAT", 0, 1, 0, 0);
    grid.addDynamicVariable("SGAS", 0, 1, 0, 0);
    SaturationVarManager& manager = grid.getSaturation();
    manager.setNames("SOIL", "SWAT", "SGAS", "");
    ASSERT_TRUE(manager.prepare(grid.getDynamicVariableNames()));

    std::vector<float> values(3, 7.0f);
    EXPECT_EQ(3, manager.computeValues(grid, 0, 0, 1, values));
    // 1 - slot - (100 + slot) is far below 0.
    EXPECT_EQ((std::vector<float>{0.0f, 0.0f, 0.0f}), values);
    EXPECT_EQ(0.0f, manager.computeCellValue(grid, 0, 0, 1, 1, 1, 1));

    // A saturation the reader cannot read is not subtracted.
    grid.unreadable = {0, 1};
    values.assign(3, 7.0f);
    EXPECT_EQ(0, manager.computeValues(grid, 0, 0, 1, values));
    EXPECT_EQ((std::vector<float>{1.0f, 1.0f, 1.0f}), values);
}

class SaturationEngine : public gridtest::GridEngineTest {};

TEST_F(SaturationEngine, FindsTheEngineVariablesOfTheNames)
{
    ValueGrid grid;
    grid.lattice(0, 1, 1, 1);
    grid.addDynamicVariable("SOIL", 0, 1, 0, 0);
    grid.addDynamicVariable("SWAT", 0, 1, 0, 0);
    grid.getSaturation().setNames("SOIL", "SWAT", "SGAS", "");
    int oil = 0, water = 0, gas = 0;
    EXPECT_FALSE(grid.getSaturation().findSaturationVariables(oil, water, gas)); // no data set yet
    ASSERT_TRUE(grid.createDataSet());
    EXPECT_FALSE(grid.getSaturation().findSaturationVariables(oil, water, gas));
    EXPECT_EQ(14, oil);
    EXPECT_EQ(15, water);
    EXPECT_EQ(0, gas);
}
