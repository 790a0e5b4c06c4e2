#include "GridFixtures.h"

#include <zqgrid/CellKeyMap.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::ValueGrid;

TEST(DeltaValues, CellKeyPairing)
{
    CellKeyMap keys;
    CellKeyMap otherKeys;
    keys.add(0, 100);
    keys.add(1, 200);
    keys.add(2, 300);
    otherKeys.add(0, 300);
    otherKeys.add(1, 100);
    std::vector<float> values = {10, 20, 30};
    OpGrid::subtractByCellKey(values, {1, 3}, keys, otherKeys);
    // Cell 200 has no partner and keeps its value.
    EXPECT_EQ((std::vector<float>{7, 20, 29}), values);
    OpGrid::subtractByCellKey(values, {1, 3}, keys, CellKeyMap());
    EXPECT_EQ((std::vector<float>{7, 20, 29}), values);
    otherKeys.add(5, 200);
    EXPECT_THROW(OpGrid::subtractByCellKey(values, {1, 3}, keys, otherKeys), std::out_of_range);
}

TEST(DeltaValues, MatchingOntoTheReferenceGrid)
{
    ValueGrid reference;
    reference.addDynamicVariable("PRESSURE", 0, 1, 0, 0);
    reference.addDynamicVariable("WATERSAT", 0, 1, 0, 0);
    reference.addStaticVariable("PORO", 0, 1);
    for (double date : {2450100.0, 2450200.0, 2450200.03, 2450300.0})
        reference.addTimeStep(0, date);

    ValueGrid grid;
    grid.addDynamicVariable("SWAT", 0, 1, 0, 0);
    grid.addDynamicVariable("PRESSURE", 0, 1, 0, 0);
    grid.addDynamicVariable("SGAS", 0, 1, 0, 0);
    grid.addStaticVariable("PORO", 0, 1);
    for (double date : {2450200.0, 2450300.0, 2450400.0})
        grid.addTimeStep(0, date);

    gridtest::FakePlotOptions options;
    gridtest::FakePlotOptions::Entry water;
    water.aliases = {"", "SWAT"};
    options.table.push_back({"WATERSAT", water});
    gridtest::FakePlotOptions::Entry both;
    both.aliases = {"SW", "SWAT"};
    options.table.push_back({"WSAT", both});
    EXPECT_EQ(-1, grid.findVariableOrAlias("WATERSAT")); // the first alias is empty
    EXPECT_EQ(2, grid.findVariableOrAlias("WSAT"));
    EXPECT_TRUE(grid.hasSameVariables({"PRESSURE", "SGAS", "WSAT", "PORO"}));
    EXPECT_FALSE(grid.hasSameVariables({"PRESSURE", "SGAS", "SWAT"}));

    options.table[0].second.aliases = {"SWAT"};
    grid.buildDeltaVariableMaps(reference);
    // This grid's PRESSURE, SGAS, SWAT against the reference's PRESSURE, WATERSAT.
    EXPECT_EQ(0, grid.getDeltaVariableIndex(0, 0));
    EXPECT_EQ(-1, grid.getDeltaVariableIndex(1, 2));
    EXPECT_EQ(1, grid.getDeltaVariableIndex(2, 0));
    EXPECT_EQ(0, grid.getDeltaVariableIndex(0, 1));
    EXPECT_EQ(-1, grid.getDeltaVariableIndex(0, 3));
    EXPECT_EQ(-1, grid.getDeltaVariableIndex(5, 0));

    grid.buildDeltaTimeMap(reference);
    // Two reference steps within 0.04 day of this grid's first: the later wins.
    EXPECT_EQ(2, grid.getDeltaTimeStep(0));
    EXPECT_EQ(3, grid.getDeltaTimeStep(1));
    EXPECT_EQ(-1, grid.getDeltaTimeStep(2));
    EXPECT_EQ(-1, grid.getDeltaTimeStep(-1));
}
