#include "XYTestData.h"

#include <zqxy_testsupport/TestServices.h>

#include <zqxy/Collection.h>
#include <zqxy/OriginKinds.h>
#include <zqxy/XYEntity.h>

#include <gtest/gtest.h>

#include <tuple>

using namespace vantrexzq;
using xytest::fillRows;

namespace {

// A collection of one kind with TIME and DATE and one entity named P1.
struct Chain {
    explicit Chain(int kind) : collection(kind, 1, 2, 2)
    {
        collection.setVariableName(0, "TIME");
        collection.setVariableName(1, "DATE");
        head = collection.getEntity(1);
        head->setNameAndKeys("P1", 0, 0, 0, 0, 0);
    }
    Collection collection;
    XYEntity* head;
};

} // namespace

TEST(XYEntity, ConstructionDecidesKindAndLevel)
{
    for (const auto& [kind, rows, variables, expectedKind, level] : std::vector<std::tuple<int, int, int, int, int>>{
             {OriginWells, 2, 3, OriginWells, 0},
             {OriginCompletions, 2, 3, OriginCompletions, 1},
             {OriginWells, 0, 3, 0, 0},
             {OriginWells, 2, 0, 0, 0},
             {OriginWells, 2, 32001, 0, 0}}) {
        XYEntity entity(kind, rows, variables, nullptr);
        EXPECT_EQ(entity.getKind(), expectedKind) << kind << " " << rows << " " << variables;
        EXPECT_EQ(entity.getLevel(), level);
    }
}

TEST(XYEntity, NamesAreTrimmedAndPlusMarkedNamesStayUnused)
{
    XYEntity entity(OriginWells, 2, 2, nullptr);
    entity.setNameAndKeys(" \tP1\r\n", 2, 10, 12, 3, 7);
    EXPECT_EQ(entity.getName(), "P1");
    EXPECT_TRUE(entity.isUsed());
    int i = 0, j = 0, k = 0;
    EXPECT_TRUE(entity.getCell(i, j, k));
    EXPECT_EQ(entity.getKey4(), 7);
    entity.setNameAndKeys("A+:+:B", 0, 0, 0, 0, 0);
    EXPECT_EQ(entity.getName(), "A+:+:B");
    EXPECT_FALSE(entity.isUsed());
    EXPECT_FALSE(entity.getCell(i, j, k));
    entity.setSubName(" \t ");
    EXPECT_EQ(entity.getSubName(), "");
}

TEST(XYEntity, DisplayNamesByKind)
{
    struct Case {
        int kind;
        int level;
        std::string subName;
        int cellI;
        int key0;
        double time;
        double date;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {OriginCompletions, 2, "L3", 0, 0, 0, 0, "P1:L3"},
        {OriginCompletions, 2, "", 10, 0, 0, 0, "P1: (10,12,3)"},
        {OriginCompletions, 2, "", 10, 2, 0, 0, "P1: (10,12,3,2)"},
        {OriginCompletions, 2, "", 0, 0, 0, 0, "P1 -02"},
        {OriginSegments, 2, "", 0, 0, 0, 0, "P1"},
        {OriginSegments, 2, "S4", 0, 0, 0, 0, "P1:S4"},
        {OriginBranches, 3, "", 0, 0, 0, 0, "P1 -03"},
        {OriginBranches, 123, "", 0, 0, 0, 0, "P1 -123"},
        {OriginRft, 1, "", 0, 0, 730.6, 0, "P1 on day 730"},
        {OriginRft, 1, "", 0, 0, 0, 2451545.7, "P1 on 1 Jan 2000"},
        {OriginWells, 0, "", 0, 0, 0, 0, "P1"},
    };
    for (const Case& c : cases) {
        XYEntity entity(c.kind, 1, 2, nullptr);
        entity.setNameAndKeys("P1", c.key0, c.cellI, 12, 3, 0);
        entity.setSubName(c.subName);
        entity.setLevel(c.level);
        entity.setTime(c.time);
        entity.setDate(c.date);
        EXPECT_EQ(entity.displayName(), c.expected);
    }
}

TEST(XYEntity, RftSuffixShowsDaysWhenTheOptionsAskForIt)
{
    xytest::TestPlotStyle style;
    style.options[OptionTimesAsDays] = 1;
    xytest::Registered<XYPlotStyleInterface> registered(&style);
    XYEntity entity(OriginRft, 1, 2, nullptr);
    entity.setName("W1");
    entity.setTime(365.0);
    entity.setDate(2451545.0);
    EXPECT_EQ(entity.displayName(), "W1 on day 365");
    EXPECT_EQ(entity.timeLabel(false), "1 Jan 2000");
    EXPECT_EQ(entity.timeLabel(true), "365");
}

TEST(XYEntity, FittedNamesKeepTheSuffix)
{
    XYEntity entity(OriginBranches, 1, 2, nullptr);
    entity.setName(std::string(200, 'B'));
    const std::string fitted = entity.displayNameFitted(128);
    EXPECT_EQ(fitted, std::string(124, 'B') + " -01");
    entity.setName("short");
    EXPECT_EQ(entity.displayNameFitted(3), "short -01") << "a suffix as long as the width leaves the name whole";
}

TEST(XYEntity, KeysAndComputedEntities)
{
    struct Case {
        int kind;
        std::string name;
        int level;
        double time;
        double date;
        std::string key;
        std::string plainKey;
    };
    const std::vector<Case> cases = {
        {OriginWells, "PROD1", 0, 0, 0, "PROD1,0,1", "PROD1,0,1"},
        {OriginCompletions, "P1", 3, 0, 0, "P1,3,2", "P1,3,2"},
        {OriginRft, "W1", 1, 365, 0, "W1,365,256", "W1,1,256"},
        {OriginRft, "W1", 1, 365, 2451545, "W1,2.45154e+06,256", "W1,1,256"},
        {OriginGroups, "Sum", 0, 0, 0, "Computed,0,0", "Computed,0,0"},
        {OriginGroups, "SUM", 0, 0, 0, "SUM,0,4", "SUM,0,4"},
        {OriginGroups, "Sum1", 0, 0, 0, "Sum1,0,4", "Sum1,0,4"},
    };
    for (const Case& c : cases) {
        XYEntity entity(c.kind, 1, 2, nullptr);
        entity.setName(c.name);
        entity.setLevel(c.level);
        entity.setTime(c.time);
        entity.setDate(c.date);
        EXPECT_EQ(entity.key(), c.key);
        EXPECT_EQ(entity.plainKey(), c.plainKey);
        EXPECT_TRUE(entity.matchesKey(c.key));
    }
    XYEntity sum(OriginWells, 1, 2, nullptr);
    sum.setName("Avg");
    sum.setLevel(4);
    int level = -1;
    EXPECT_EQ(sum.nameAndLevel(level), "Computed");
    EXPECT_EQ(level, 0);
    EXPECT_EQ(sum.nameAndLevelRef(level), "Avg");
    EXPECT_EQ(level, 4);
}

TEST(XYEntity, ChainsGrowAndCount)
{
    Chain completions(OriginCompletions);
    XYEntity* third = completions.head->getChainMember(3);
    EXPECT_EQ(completions.head->chainLength(), 3);
    EXPECT_EQ(third->chainPosition(), 3);
    EXPECT_EQ(third->getLevel(), 3);
    EXPECT_EQ(third->getName(), "P1");
    EXPECT_TRUE(third->isUsed());
    EXPECT_EQ(completions.head->nameWithChainCount(), "P1 (3)");
    EXPECT_EQ(completions.head->getChainMemberAt(2), completions.head->getLink(1));
    EXPECT_EQ(completions.head->getChainMemberAt(4), nullptr);

    // An RFT head adds at most one member per call.
    Chain rft(OriginRft);
    XYEntity* member = rft.head->getChainMember(5);
    EXPECT_EQ(member->chainPosition(), 2);
    EXPECT_EQ(rft.head->chainLength(), 2);

    // Kinds without chains answer the entity itself and 0.
    Chain wells(OriginWells);
    EXPECT_EQ(wells.head->getChainMember(4), wells.head);
    EXPECT_EQ(wells.head->chainLength(), 0);
    EXPECT_EQ(wells.head->nameWithChainCount(), "P1");
}

TEST(XYEntity, ClearDropsTheChainAndKeepsTheRows)
{
    Chain completions(OriginCompletions);
    fillRows(*completions.head, {{0, 1}, {1, 2}});
    completions.head->getChainMember(3);
    completions.head->clear();
    EXPECT_FALSE(completions.head->hasNext());
    EXPECT_EQ(completions.head->getName(), "");
    EXPECT_EQ(completions.head->getKind(), 0);
    EXPECT_FALSE(completions.head->isUsed());
    EXPECT_EQ(completions.head->rowCount(), 2);
    EXPECT_EQ(completions.collection.findEntityIndex("P1"), -1);
}

TEST(XYEntity, SubEntitiesBySubNameAndCell)
{
    Chain completions(OriginCompletions);
    bool added = false;
    XYEntity* l2 = completions.head->findOrAddSubEntity("L2", "P1", added);
    EXPECT_TRUE(added);
    EXPECT_EQ(l2->getLevel(), 2);
    EXPECT_EQ(completions.head->findOrAddSubEntity("L2", "P1", added), l2);
    EXPECT_FALSE(added);
    completions.head->findOrAddSubEntity("l2", "P1", added);
    EXPECT_TRUE(added) << "sub-names compare with their letter case";
    EXPECT_EQ(completions.head->findSubEntity("L2"), l2);

    XYEntity* cell = completions.head->findOrAddSubEntityByCell(4, 5, 6, 0, added);
    EXPECT_TRUE(added);
    EXPECT_EQ(cell->getLevel(), 4);
    EXPECT_EQ(completions.head->findOrAddSubEntityByCell(4, 5, 6, 0, added), cell);
    EXPECT_FALSE(added);
    EXPECT_EQ(completions.head->findByCell(4, 5, 6), cell);
}

TEST(XYEntity, RftSurveysFoundOrAddedByDate)
{
    Chain rft(OriginRft);
    XYEntity* first = rft.head->findOrAddByTime(2451545.0, 0.0);
    EXPECT_EQ(first, rft.head) << "a head without rows takes the survey";
    fillRows(*first, {{1000, 200}});
    EXPECT_EQ(rft.head->findOrAddByTime(2451545.0005, 0.0), first);
    EXPECT_EQ(first->getDate(), 2451545.0);
    XYEntity* second = rft.head->findOrAddByTime(2451545.002, 0.0);
    EXPECT_NE(second, first);
    EXPECT_EQ(rft.head->chainLength(), 2);
    EXPECT_EQ(second->getDate(), 2451545.002);
    // Decimal years are converted on the way in.
    // A decimal year is compared unconverted (no match) and stored converted.
    XYEntity* years = rft.head->findOrAddByTime(2001.0, 0.0);
    EXPECT_EQ(years->chainPosition(), 3);
    EXPECT_NEAR(years->getDate(), 2451911.0, 1.0);
    EXPECT_EQ(rft.head->nearestByDate(2451544.9), first);
    EXPECT_EQ(rft.head->nearestByDate(2451545.1), second);
}
