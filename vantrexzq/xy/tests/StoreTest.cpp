// The data store: collections, the sub-entity, completion, RFT and stamp
// lists, the working selection, look-ups, picks and the summary text.
#include "XYTestData.h"

#include <zqxy_testsupport/TestServices.h>

#include <zqxy/Field.h>
#include <zqxy/XYData.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using xytest::addCollection;
using xytest::addEntity;
using xytest::fillRows;

namespace {

// WELLS (TIME, DATE, WOPR, BHP) with W1, W2, W3 and GROUPS (TIME, GOPR) with G1.
struct Store {
    Store() : store(&data)
    {
        Collection& wells = addCollection(store, OriginWells, {"TIME", "DATE", "WOPR", "BHP"}, 2);
        addEntity(wells, "W1", {{0, 2451545, 10, 200}, {10, 2451555, 30, 190}});
        addEntity(wells, "W2", {{0, 2451545, 5, 210}, {10, 2451555, -999999, 180}});
        addEntity(wells, "W10", {{0, 2451545, 20, 150}});
        Collection& groups = addCollection(store, OriginGroups, {"TIME", "GOPR"}, 1);
        addEntity(groups, "G1", {{0, 35}, {10, 60}});
    }
    XYData data;
    Field store;
};

std::vector<std::string> names(const Field& store)
{
    std::vector<std::string> list;
    for (const XYEntity* entity : store.workingEntities())
        list.push_back(entity->displayName());
    return list;
}

} // namespace

TEST(FieldCollections, CoreRules)
{
    Field store(nullptr);
    EXPECT_FALSE(store.initialize(0));
    EXPECT_FALSE(store.initialize(21));
    EXPECT_TRUE(store.initialize(3));
    EXPECT_EQ(store.getCollectionCount(), 3);
    EXPECT_EQ(store.findCollection(0), store.getCollectionAt(0));
    EXPECT_EQ(store.resetCollection(OriginRegions), store.getCollectionAt(0)) << "an unassigned one as it is";
    store.getCollection(5);
    EXPECT_EQ(store.getCollectionCount(), 5);

    Field wells(nullptr);
    bool added = false;
    Collection* shell = wells.findOrAddCollection(OriginWells, added);
    EXPECT_TRUE(added);
    EXPECT_EQ(wells.findOrAddCollection(OriginWells, added), shell);
    EXPECT_TRUE(added) << "a shell without named variables still counts as added";
    xytest::nameVariables(*shell, {"TIME"}, 1);
    wells.findOrAddCollection(OriginWells, added);
    EXPECT_FALSE(added);

    auto other = std::make_shared<Collection>(OriginWells, 1, 2, 1);
    auto groups = std::make_shared<Collection>(OriginGroups, 1, 2, 1);
    EXPECT_EQ(wells.mergeCollections({other, groups}), 2);
    EXPECT_EQ(wells.findCollection(OriginGroups), groups.get());
    EXPECT_TRUE(wells.isVdbSource() == false);
    wells.setFileKind(12);
    EXPECT_TRUE(wells.isVdbSource());
    EXPECT_EQ(wells.selectDefaultOriginTypes(), kDefaultOriginMask);
}

TEST(FieldSelection, WorkingListsOfTheDefaultMask)
{
    Store s;
    s.store.selectOriginTypes(kDefaultOriginMask);
    const ZqVarList& variables = s.store.workingVariables();
    std::vector<std::string> list;
    for (int i = 0; i < variables.size(); ++i)
        list.push_back(variables.at(i));
    EXPECT_EQ(list, (std::vector<std::string>{"TIME", "DATE", "BHP", "GOPR", "WOPR"}));
    EXPECT_EQ(s.store.getXVariable(), 2);
    EXPECT_EQ(s.store.getYVariable(), 3);
    EXPECT_EQ(s.store.getVariableAxis('Y', 3), 1);
    EXPECT_EQ(s.store.getSelectedEntityCount(), 4);
    EXPECT_EQ(names(s.store), (std::vector<std::string>{"W1", "W2", "W10", "G1"})) << "by type, stable";
    EXPECT_EQ(s.store.getPlotEntities(), (std::vector<int>{1}));

    xytest::TestPlotStyle style;
    style.options[OptionTimesAsDays] = 1;
    xytest::Registered<XYPlotStyleInterface> registered(&style);
    s.store.selectOriginTypes(OriginWells);
    EXPECT_EQ(s.store.getXVariable(), 1);
    s.store.selectOriginTypes(OriginRegions);
    EXPECT_EQ(s.store.getOriginTypeMask(), OriginRegions);
    EXPECT_EQ(s.store.getWorkingEntityCount(), 0);
    EXPECT_EQ(s.store.getXVariable(), 0);
}

TEST(FieldSelection, ChainsAndSingleVariables)
{
    XYData data;
    Field store(&data);
    Collection& completions = addCollection(store, OriginCompletions, {"TIME", "?HIDDEN", ""}, 1);
    XYEntity* well = addEntity(completions, "P1", {{0, 1, 1}});
    xytest::addChain(*well, 3, {{0, 1, 1}});
    store.selectOriginTypes(OriginCompletions);
    EXPECT_EQ(names(store), (std::vector<std::string>{"P1 -01", "P1 -02", "P1 -03"}));
    EXPECT_EQ(store.getWorkingVariableCount(), 1) << "names starting with ? and empty names are not offered";
    EXPECT_EQ(store.getXVariable(), 0);
    EXPECT_EQ(store.getYVariable(), 0);
}

TEST(FieldSelection, FiltersByValueNameAndMembers)
{
    Store s;
    s.store.selectOriginTypes(kDefaultOriginMask);
    struct Case {
        std::string variable;
        int comparison;
        int window;
        int mode;
        double value1;
        double value2;
        double start;
        double end;
        int selected;
    };
    const std::vector<Case> cases = {
        {"WOPR", 2, 1, 3, 15, 0, 0, 0, 2},       // W1 (30) and W10 (20)
        {"WOPR", 3, 1, 3, 5, 10, 0, 0, 1},       // W2 (5)
        {"WOPR", 3, 1, 3, 10, 5, 0, 0, 0},       // value1 > value2
        {"WOPR", 2, 1, 3, -1, 0, 0, 0, 4},       // G1 lacks WOPR: h = 0
        {"WOPR", 1, 1, 3, 1, 0, 0, 0, 1},        // G1 again
        {"WOPR", 2, 3, 3, 15, 0, 0, 5, 1},       // times 0..5: W10 only
        {"WOPR", 2, 3, 3, 15, 0, 5, 5, 2},       // start >= end: whole history
        {"WOPR", 2, 1, 1, 0, 0, 0, 0, 3},        // add: W2 joins, G1 (h = 0) does not
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.store.filterEntitiesByValue(c.variable, c.comparison, c.window, c.mode, c.value1, c.value2,
                                                c.start, c.end),
                  c.selected)
            << c.comparison << " " << c.value1 << " " << c.mode;
    EXPECT_EQ(s.store.filterEntitiesByName("W1", 1, 3), 2);
    EXPECT_EQ(s.store.filterEntitiesByName("W1", 2, 2), 0);
    EXPECT_EQ(s.store.filterEntitiesByName("", 1, 3), 0) << "an empty pattern changes nothing";
    EXPECT_EQ(s.store.filterEntitiesByMembers({{"G1", 0}, {"NONE", 0}, {"w2", 0}}, 1), 2);
    EXPECT_EQ(s.store.filterEntitiesByMembers({{"G1", 0}}, 2), 1);
    // Positions over the selected entities: only W2 is selected now.
    EXPECT_EQ(s.store.getSelectedEntityIndex(1), 2);
    EXPECT_EQ(s.store.getSelectedEntityIndex(2), 0);
    std::vector<int> positions;
    EXPECT_EQ(s.store.getSelectedPositions(positions), 1);
    s.store.setSelectedPositions({1, 3, 3, 9});
    EXPECT_EQ(s.store.getSelectedEntityCount(), 2);
    EXPECT_EQ(s.store.getSelectedEntityName(2), "W10");
    EXPECT_EQ(s.store.getSelectedEntityName(7), "W10") << "no entity: the previous text";
}

TEST(FieldSelection, KeysAndRecording)
{
    Store s;
    s.store.selectOriginTypes(kDefaultOriginMask);
    s.store.selectEntitiesByKeys({"W2", "G1", "W1"}, {0, 0, 5});
    EXPECT_EQ(s.store.getSelectedEntityCount(), 2);
    xytest::TestMacroRecorder recorder;
    xytest::Registered<XYMacroRecorderInterface> registered(&recorder);
    s.store.recordEntityFilter();
    ASSERT_EQ(recorder.commands.size(), 1U);
    EXPECT_EQ(recorder.commands[0], "XYFILTERING ENTITYFILTER=[W2,0,G1,0]");
    s.store.setSelectedPositions({1, 2, 3, 4});
    s.store.recordEntityFilter();
    EXPECT_EQ(recorder.commands.size(), 1U) << "nothing recorded with every entity selected";
}

TEST(FieldSelection, SortRules)
{
    Store s;
    s.store.selectOriginTypes(kDefaultOriginMask);
    s.store.sortEntitiesBy(2, 1, "");
    EXPECT_EQ(names(s.store), (std::vector<std::string>{"G1", "W1", "W10", "W2"}));
    s.store.sortEntitiesBy(2, 0, "");
    EXPECT_EQ(names(s.store), (std::vector<std::string>{"W2", "W10", "W1", "G1"}));
    s.store.sortEntitiesBy(3, 1, "WOPR");
    EXPECT_EQ(names(s.store), (std::vector<std::string>{"G1", "W2", "W10", "W1"})) << "G1 lacks WOPR: first";
    s.store.sortEntitiesBy(3, 0, "WOPR");
    EXPECT_EQ(names(s.store), (std::vector<std::string>{"W1", "W10", "W2", "G1"}));
    s.store.sortEntitiesBy(1, 0, "");
    EXPECT_EQ(names(s.store), (std::vector<std::string>{"G1", "W1", "W10", "W2"}));
    s.data.setSortRule(2);
    s.store.sortEntities();
    EXPECT_EQ(names(s.store).front(), "G1");
}

TEST(FieldLists, SubEntitiesOfCompletions)
{
    XYData data;
    Field store(&data);
    Collection& completions = addCollection(store, OriginCompletions, {"TIME", "DATE", "?X", "WBHP", "COPR"}, 2);
    XYEntity* well = addEntity(completions, "P1", {{0, 2451545, 0, 1, 2}, {10, 2451555, 0, 1, 2}});
    xytest::addChain(*well, 2, {{0, 2451545, 0, 1, 2}});
    int entities = 0;
    int variables = 0;
    store.buildSubEntityLists(true, entities, variables);
    EXPECT_EQ(entities, 1);
    EXPECT_EQ(variables, 4);
    EXPECT_EQ(*store.getSubEntityVariableNameAt(3), "COPR");
    EXPECT_EQ(store.getSubEntityXVariable(), 2);
    EXPECT_EQ(store.getSubEntityYVariable(), 3);
    EXPECT_EQ(store.getSubEntityLabel(1), "P1 (2)");
    store.buildSubEntityLists(false, entities, variables);
    EXPECT_EQ(entities, 1);

    store.buildCompletionLists(entities, variables);
    EXPECT_EQ(entities, 1);
    EXPECT_EQ(variables, 2);
    EXPECT_EQ(store.getCompletionVariableName(1), "COPR");
    EXPECT_EQ(store.getCompletionRowLabel(2), "11 Jan 2000");
    store.setCurrentCompletionRow(40);
    EXPECT_EQ(store.getCurrentCompletionRow(), 2);
    store.setCurrentCompletionRow(0);
    EXPECT_EQ(store.getCurrentCompletionRow(), 1);
    EXPECT_EQ(store.setCurrentCompletionEntity(3), 0);
    EXPECT_EQ(store.getCompletionRowLabel(1), "***");
}

TEST(FieldLists, RftWellsAndSurveys)
{
    XYData data;
    Field store(&data);
    Collection& rft = addCollection(store, OriginRft, {"TIME", "PRESSURE", "DEPTH"}, 1);
    bool added = false;
    XYEntity* well = rft.findOrAddEntity("R1", added);
    fillRows(*well->findOrAddByTime(2451545, 0), {{0, 100, 1000}});
    fillRows(*well->findOrAddByTime(2451575, 30), {{30, 110, 1000}});
    store.buildRftLists();
    int entities = 0;
    int variables = 0;
    store.getRftCounts(entities, variables);
    EXPECT_EQ(entities, 1);
    EXPECT_EQ(variables, 3);
    EXPECT_EQ(store.getRftYVariableName(), "TIME") << "axis variables lead: TIME before DEPTH";
    EXPECT_EQ(store.getRftXVariableName(), "PRESSURE");
    EXPECT_EQ(store.getRftMaxChainLength(), 2);
    store.setSelectedRftTimes({1, 3});
    store.selectRftEntity(1);
    EXPECT_EQ(store.getSelectedRftTimes(), (std::vector<int>{1}));
    store.setSelectedRftTimes({3, 4});
    store.selectRftEntity(1);
    EXPECT_EQ(store.getSelectedRftTimes(), (std::vector<int>{1}));
    EXPECT_EQ(store.findRftEntity("R1"), 1);
    std::vector<std::string> labels;
    EXPECT_EQ(store.getSubEntityTimeLabels(labels), 2);
    EXPECT_EQ(labels, (std::vector<std::string>{"1 Jan 2000", "31 Jan 2000"}));

    std::vector<std::string> keys;
    store.getRftSelectionKeys(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"R1", "1"}));
    store.restoreRftSelection({"R1", "1", "R1", "3", "R1", "2"});
    EXPECT_EQ(store.getSelectedRftTimes(), (std::vector<int>{1})) << "3 is beyond the two surveys";
    store.restoreRftSelection({"R1", "7"});
    EXPECT_EQ(store.getCurrentRftEntityIndex(), 1);
    EXPECT_TRUE(store.getSelectedRftTimes().empty());
}

TEST(FieldLists, StampVariables)
{
    Store s;
    EXPECT_EQ(s.store.getWellVariableNameAt(5), "Not found");
    EXPECT_EQ(s.store.getWellVariableNameCount(), 2);
    EXPECT_EQ(s.store.getFirstWellVariableName(), "BHP");
    EXPECT_FALSE(s.store.setFirstWellVariable(""));
    EXPECT_EQ(s.store.getFirstWellVariableStyle(), 4);
    EXPECT_TRUE(s.store.setSecondWellVariable("WOPR"));
    EXPECT_EQ(s.store.getSecondWellVariableIndex(), 2);
}

TEST(FieldLookups, ByNameLevelKeyAndMatch)
{
    XYData data;
    Field store(&data);
    Collection& wells = addCollection(store, OriginWells, {"TIME", "V"}, 1);
    addEntity(wells, "W1", {{0, 1}});
    Collection& completions = addCollection(store, OriginCompletions, {"TIME", "V"}, 1);
    XYEntity* c1 = addEntity(completions, "W1", {{0, 1}});
    c1->setCell(5, 6, 1);
    xytest::addChain(*c1, 2, {{0, 2}});
    c1->getChainMemberAt(2)->setCell(5, 6, 2);
    Collection& segments = addCollection(store, OriginSegments, {"TIME", "V"}, 1);
    XYEntity* s1 = addEntity(segments, "W1", {{0, 1}});
    xytest::addChain(*s1, 3, {{0, 3}});

    EXPECT_EQ(store.findEntityByLevel("W1", 0), wells.getEntityAt(0));
    EXPECT_EQ(store.findEntityByLevel("W1", 2), c1->getChainMemberAt(2));
    EXPECT_EQ(store.findEntityByLevel("W1", 3), s1->getChainMemberAt(3)) << "completions too short: segments";
    EXPECT_EQ(store.findEntityByKeyText("W1,2,2"), c1->getChainMemberAt(2));
    EXPECT_EQ(store.findEntityByKeyText("W1,1,256"), nullptr);
    EXPECT_EQ(store.findEntityByKeyText("W1,2"), nullptr);
    EXPECT_EQ(store.findEntityInKinds("W1", 0, OriginWells | OriginGroups), wells.getEntityAt(0));

    Field other(&data);
    Collection& otherCompletions = addCollection(other, OriginCompletions, {"TIME", "V"}, 1);
    XYEntity* o1 = addEntity(otherCompletions, "W1", {{0, 1}});
    o1->setCell(5, 6, 7);
    EXPECT_EQ(store.findMatchingEntity(*o1), nullptr) << "no member with cell (5,6,7)";
    o1->setCell(5, 6, 2);
    EXPECT_EQ(store.findMatchingEntity(*o1), c1->getChainMemberAt(2));

    store.selectOriginTypes(kDefaultOriginMask | OriginCompletions);
    EXPECT_EQ(store.getSelectedPosition("W1", 0), 1);
    EXPECT_EQ(store.getSelectedPositionByKey("W1,2,2"), 3);
    EXPECT_EQ(store.findListName("V", ListWorkingVariables), 1);
    EXPECT_EQ(store.findListName("V", 5), -1);
    std::vector<XYEntity*> decoded;
    int combination = -1;
    struct Case {
        std::vector<std::string> texts;
        int count;
        int combination;
    };
    const std::vector<Case> cases = {
        {{"AVG", "W1", "0", "1"}, 1, 2},
        {{"AVG", "W1", "0", "1", "W1", "2", "2"}, 2, 2},
        {{"W1", "0", "1", "W1", "2", "2"}, 1, 0},
        {{"SUM", "W1"}, 0, 1},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.decodeEntityList(c.texts, decoded, combination), c.count);
        EXPECT_EQ(combination, c.combination);
    }
}

TEST(FieldPicks, SavedByNameLevelAndKey)
{
    Store s;
    s.store.selectOriginTypes(kDefaultOriginMask);
    s.store.setPlotEntities({1, 4});
    std::vector<std::string> nameLevels;
    s.store.getPlotEntityNameLevels(nameLevels);
    EXPECT_EQ(nameLevels, (std::vector<std::string>{"W1", "0", "G1", "0"}));
    s.store.sortEntitiesBy(2, 1, "");
    s.store.setPlotEntitiesByNameLevel(nameLevels);
    EXPECT_EQ(s.store.getPlotEntities(), (std::vector<int>{2, 1}));
    s.store.setPlotEntitiesByKeys({"G1,0,4", "NONE,0,1", "W1,0,1"});
    EXPECT_EQ(s.store.getPlotEntities(), (std::vector<int>{1, 2}));
    std::vector<XYEntity*> list;
    s.store.setPlotEntities({2, 0, 7});
    EXPECT_EQ(s.store.getPlotEntityList(list), 3);
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2], nullptr);

    EXPECT_LT(s.store.setXVariableByName("NOPE"), 0);
    EXPECT_EQ(s.store.setXVariableByName("BHP"), 3);
    const int touched = s.store.assignVariablesToAxes('Y', {4}, {5}, 2, 4);
    EXPECT_EQ(s.store.getVariableAxis('Y', 4), 1);
    EXPECT_EQ(s.store.getVariableAxis('Y', 5), 2);
    EXPECT_EQ(touched, 2 | 4 | 1) << "GOPR left axis 0";
    s.store.setAxisVariables({"TIME", "WOPR"}, 'Y', 3);
    EXPECT_EQ(s.store.getVariableAxis('Y', 5), 3);
    auto entry = s.store.makeSelectionSetEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->members.size(), 4U);
}

TEST(FieldSummary, Lines)
{
    XYData data;
    Field store(&data);
    DataSourceInfo info;
    info.sourcePath = "/runs/case.unsmry";
    info.sourceName = "case.unsmry";
    store.setSourceInfo(info);
    store.setRftFileName("/runs/CASE.RFT");
    Collection& completions = addCollection(store, OriginCompletions, {"TIME"}, 1);
    for (const char* name : {"A", "B"})
        xytest::addChain(*addEntity(completions, name, {{0}}), 3, {{0}});
    addCollection(store, OriginGroups, {"TIME"}, 1).initializeEntities(OriginGroups, 2, 1);
    std::string text;
    store.getSummaryText(text);
    EXPECT_EQ(text, "FILE NAME : case.unsmry\nRFT FILE  : CASE.RFT\nCOMPLETIONS : 6\n");
    store.setFileKind(12);
    store.setDerivedVariablesLoaded();
    store.getSummaryText(text);
    EXPECT_EQ(text.substr(0, 37), "CASE NAME : case.unsmry\nCASE TYPE : \n");
    EXPECT_NE(text.find("Derived variables loaded\n"), std::string::npos);
}

TEST(FieldServices, PlotTimeAndOnlineWells)
{
    Store s;
    s.store.selectOriginTypes(OriginWells);
    EXPECT_TRUE(s.store.solvePlotTime("WOPR"));
    EXPECT_GE(s.store.findListName("PTIME", ListWorkingVariables), 0);
    Field empty(nullptr);
    EXPECT_FALSE(empty.solvePlotTime("WOPR"));

    Collection& field = addCollection(s.store, OriginFields, {"TIME"}, 1);
    addEntity(field, "FIELD", {{0}, {10}});
    s.store.countOnlineWells("WOPR");
    const int online = field.findVariable("ONLINE");
    ASSERT_GE(online, 0);
    EXPECT_EQ(field.getEntityAt(0)->valueAt(0, online), 3.0);
    EXPECT_EQ(field.getEntityAt(0)->valueAt(1, online), 1.0) << "W2 is missing, W10 has no second row";
}
