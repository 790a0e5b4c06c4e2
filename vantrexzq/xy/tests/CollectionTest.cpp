#include "XYTestData.h"

#include <zqxy_testsupport/TestServices.h>

#include <zqxy/Collection.h>
#include <zqxy/OriginKinds.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using xytest::addEntity;
using xytest::nameVariables;

TEST(Collection, SizingRules)
{
    Collection collection;
    EXPECT_TRUE(collection.setVariableCount(3));
    EXPECT_FALSE(collection.setVariableCount(4));
    EXPECT_EQ(collection.getVariableCount(), 3);
    collection.clear();
    EXPECT_TRUE(collection.setVariableCount(4));

    EXPECT_FALSE(collection.initialize(OriginWells, 32001, 2, 3));
    EXPECT_EQ(collection.getVariableCount(), 0);
    EXPECT_EQ(collection.getEntityCount(), 0);
    EXPECT_TRUE(collection.initialize(OriginWells, 3, 2, 3));
    EXPECT_EQ(collection.getEntityCount(), 3);
    EXPECT_EQ(collection.getEntity(5)->slot(), 4);
    EXPECT_EQ(collection.getEntityCount(), 5);

    Collection built(OriginGroups, 2, 4, 3);
    EXPECT_EQ(built.getEntityCount(), 2);
    EXPECT_EQ(built.getKind(), OriginGroups);
    Collection invalid(OriginGroups, 0, 4, 3);
    EXPECT_EQ(invalid.getEntityCount(), 0);
    EXPECT_EQ(invalid.getKind(), OriginGroups);
}

TEST(Collection, VariablesAreFoundExactlyAfterTrimming)
{
    Collection wells(OriginWells, 1, 2, 3);
    wells.setVariableName(0, "TIME");
    wells.setVariableName(2, " WOPR\t");
    EXPECT_EQ(wells.getNamedVariableCount(), 3);
    EXPECT_EQ(wells.findVariable(" WOPR\t"), 2);
    EXPECT_EQ(wells.findVariable("wopr"), -1);
    EXPECT_EQ(wells.getVariableName(3), "WOPR");
    EXPECT_EQ(wells.getVariableNameAt(5), "");
    std::vector<int> indices;
    EXPECT_EQ(wells.findVariables({"TIME", "X", "WOPR"}, indices), 2);
    EXPECT_EQ(indices, (std::vector<int>{0, -1, 2}));
}

TEST(Collection, AliasesOfThePlotStyleOptions)
{
    xytest::TestPlotStyle style;
    style.variables = {"OPR", "WOPR"};
    style.aliases[{0, 1}] = "NOPE";
    style.aliases[{1, 1}] = "WOPR";
    xytest::Registered<XYPlotStyleInterface> registered(&style);
    Collection wells;
    nameVariables(wells, {"TIME", "WOPR"}, 1);
    EXPECT_EQ(wells.findVariableOrAlias("OPR"), 1);
    style.aliases[{0, 1}] = "";
    EXPECT_EQ(wells.findVariableOrAlias("OPR"), -1) << "an empty alias ends the search";
    EXPECT_EQ(wells.findVariableOrAlias("GPR"), -1);
}

TEST(Collection, FindOrAddVariableWidensEveryRow)
{
    Collection wells(OriginWells, 2, 2, 10);
    for (int v = 0; v < 10; ++v)
        wells.setVariableName(v, "V" + std::to_string(v));
    xytest::fillRows(*wells.getEntity(1), {{1}, {2}});
    wells.getEntity(1)->setNameAndKeys("W1", 0, 0, 0, 0, 0);
    EXPECT_EQ(wells.findOrAddVariable("NEW"), 10);
    EXPECT_EQ(wells.getVariableCount(), 11);
    EXPECT_EQ(wells.getEntity(1)->rowWidth(1), 11);
    EXPECT_EQ(wells.findOrAddVariable("V3"), 3);
}

TEST(Collection, EntitiesByName)
{
    Collection wells;
    nameVariables(wells, {"TIME"}, 1);
    wells.initializeEntities(OriginWells, 1, 2);
    bool added = false;
    XYEntity* p1 = wells.findOrAddEntity("P1", added);
    EXPECT_TRUE(added);
    EXPECT_EQ(p1->slot(), 0) << "the free slot is reused";
    EXPECT_EQ(wells.findEntity("p1 "), p1);
    EXPECT_NE(wells.findOrAddEntity("p1", added), p1);
    EXPECT_TRUE(added);
    EXPECT_EQ(wells.findEntityIndex("P1"), 0);
    EXPECT_EQ(wells.findOrAddEntity("P1", added), p1);
    EXPECT_FALSE(added);

    XYEntity* marked = wells.findOrAddEntity("X+:+:Y", added);
    EXPECT_TRUE(added);
    EXPECT_FALSE(marked->isUsed());
    XYEntity* next = wells.findOrAddEntity("P3", added);
    EXPECT_EQ(next, marked) << "the slot left free is reused";
    EXPECT_EQ(wells.countUsedEntities(), 3);

    // Renaming and clearing keep the index right.
    p1->setName("P9");
    EXPECT_EQ(wells.findEntity("P1")->slot(), 1) << "the lower-case p1 is left";
    EXPECT_EQ(wells.findEntityIndex("P9"), 0);
    p1->clear();
    EXPECT_EQ(wells.findEntityIndex("P9"), -1);
    EXPECT_EQ(wells.findOrAddEntity("P5", added), p1);

    XYEntity* injector = wells.findOrAddEntityWithTag("W", 1, true);
    EXPECT_EQ(injector->getTag(), 1);
    EXPECT_EQ(wells.findOrAddEntityWithTag("W", 0, false), nullptr);
    EXPECT_EQ(wells.findOrAddEntityWithTag("W", 1, false), injector);
    std::vector<int> indices;
    EXPECT_EQ(wells.findEntityIndices({"P3", "NONE", "P5"}, indices), 2);
}

TEST(Collection, ListedEntitiesCountChains)
{
    Collection completions(OriginCompletions, 1, 2, 2);
    completions.setVariableName(0, "TIME");
    for (const char* name : {"W1", "W2"}) {
        XYEntity* well = addEntity(completions, name, {});
        well->getChainMember(3);
    }
    EXPECT_EQ(completions.countUsedEntities(), 2);
    EXPECT_EQ(completions.countListedEntities(), 6);
}

TEST(Collection, RangesDatesAndClasses)
{
    Collection wells;
    nameVariables(wells, {"TIME", "DATE", "ZERO", "CUM", "RATE"}, 2);
    addEntity(wells, "A", {{0, 2451545, 0, 1, 5}, {10, 2451555.5, 0, 2, -999999}});
    addEntity(wells, "B", {{0, 2451545, 0, 3, 2}, {10, 2451555, 0, 4, 1}});
    double minimum = 0;
    double maximum = 0;
    wells.getValueRange(4, minimum, maximum);
    EXPECT_EQ(minimum, 1.0);
    EXPECT_EQ(maximum, 5.0);
    std::set<int> dates;
    wells.collectDates(dates);
    EXPECT_EQ(dates, (std::set<int>{2451545, 2451555}));
    std::vector<int> classes;
    wells.classifyVariables(classes);
    EXPECT_EQ(classes, (std::vector<int>{1, 1, 0, 2, -1}));
}

TEST(Collection, PlotTimeCountsFromFirstProduction)
{
    Collection wells;
    nameVariables(wells, {"TIME", "OPR"}, 1);
    XYEntity* a = addEntity(wells, "A", {{0, 0}, {10, 5}, {20, 6}});
    XYEntity* never = addEntity(wells, "B", {{0, 0}, {10, 0}});
    EXPECT_EQ(wells.addPlotTimeVariable("OPR"), 1);
    const int ptime = wells.findVariable("PTIME");
    ASSERT_EQ(ptime, 2);
    EXPECT_EQ(wells.getUnitsAt(ptime), "DAYS");
    EXPECT_TRUE(wells.isVariableFlagged(ptime));
    EXPECT_EQ(a->valueAt(0, ptime), -10.0);
    EXPECT_EQ(a->valueAt(2, ptime), 10.0);
    EXPECT_EQ(never->valueAt(1, ptime), 0.0) << "without production the last row is the start";
    Collection noTime;
    nameVariables(noTime, {"OPR"}, 0);
    EXPECT_EQ(noTime.addPlotTimeVariable("OPR"), 0);
}

TEST(Collection, WeightedMaximaAndHeadings)
{
    Collection wells;
    nameVariables(wells, {"TIME", "A", "B"}, 1);
    addEntity(wells, "W", {{0, 1, 2}, {1, 3, 1}});
    std::vector<int> a{1, 2};
    std::vector<int> b{2};
    std::vector<double> wa{1.0, 2.0};
    std::vector<double> wb{10.0};
    double maxA = -1;
    double maxB = -1;
    wells.computeWeightedMaxima(a, b, wa, wb, maxA, maxB);
    EXPECT_EQ(maxA, 5.0);
    EXPECT_EQ(maxB, 20.0);

    std::vector<std::string> headings;
    EXPECT_FALSE(wells.periodRateHeadings({2, -1}, headings));
    EXPECT_EQ(headings, (std::vector<std::string>{"Well", "Period", "Days in\nPeriod", "B\nStart Value",
                                                  "B\nEnd Value", "B\nPeriod Rate", "B\nAvg Daily Rate",
                                                  "B\nProd Days", "B\nAvg Prod Rate", "Start Day"}));
}

TEST(OriginKinds, NamesAndKeys)
{
    EXPECT_EQ(originKindName(OriginGroups), "GROUPS/AREAS");
    EXPECT_EQ(originKindKey(OriginUserGroup), "GROUPS");
    EXPECT_EQ(originKindKey(OriginCompletions), "COMPL");
    EXPECT_EQ(originKindName(3), "");
    EXPECT_EQ(originKindTable().size(), 20U);
    EXPECT_EQ(originKindDisplayName(OriginRegions), "Regions/Sectors");
    EXPECT_EQ(originKindMacroWords()[2].name, std::string("COMPLETIONS"));
    int all = 0;
    for (const OriginKindEntry& entry : originKindTable())
        all |= entry.kind;
    EXPECT_EQ(all, kAllOriginKinds);
}
