// The history of an Eclipse summary as a data set of its own: each history
// vector under its simulated twin's name, with its units, over the entities
// in use.
#include "XYFixture.h"
#include "XYTestData.h"

#include <zqxy/Collection.h>
#include <zqxy/EclipseHistoryXYLoader.h>
#include <zqxy/Field.h>

#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using xytest::addCollection;
using xytest::addEntity;

namespace {

class HistoryLoader : public xytest::XYFixture {};

std::vector<std::string> namesOf(const std::vector<EclipseHistoryXYLoader::HistoryVariable>& variables)
{
    std::vector<std::string> names;
    for (const auto& variable : variables)
        names.push_back(variable.name + "<" + std::to_string(variable.source));
    return names;
}

} // namespace

TEST_F(HistoryLoader, HistoryPairsAndVariables)
{
    struct Case {
        std::vector<std::string> names;
        int axes;
        bool pairs;
        std::vector<std::string> history;
    };
    const Case cases[] = {
        {{"TIME", "WOPR", "WOPRH", "WWPR"}, 1, true, {"TIME<0", "WOPR<2"}},
        {{"TIME", "DATE", "WOPRH", "WOPR"}, 2, true, {"TIME<0", "DATE<1", "WOPR<2"}},
        {{"TIME", "WBHPH", "WWPR"}, 1, false, {"TIME<0"}},
        {{"TIME", "WBHPH", "WOPR", "WOPRH"}, 1, true, {"TIME<0", "WOPR<3"}},
    };
    for (const Case& c : cases) {
        Field store(nullptr);
        Collection& wells = addCollection(store, OriginWells, c.names, c.axes);
        EXPECT_EQ(EclipseHistoryXYLoader::hasHistoryPairs(wells), c.pairs) << c.names[1];
        EXPECT_EQ(namesOf(EclipseHistoryXYLoader::historyVariables(wells)), c.history) << c.names[1];
    }
}

TEST_F(HistoryLoader, BuildsTheHistoryCollections)
{
    Field summary(nullptr);
    Collection& wells = addCollection(summary, OriginWells, {"TIME", "WOPR", "WOPRH", "WWPR"}, 1);
    wells.setVariableUnits(2, "SM3/DAY");
    addEntity(wells, "P1", {{0, 10, 11, 1}, {30, 20, 21, 2}});
    XYEntity* gone = addEntity(wells, "GONE", {{0, 1, 2, 3}});
    addEntity(wells, "P2", {{0, 30, 31}});
    addEntity(wells, "P+:+:A", {{0, 40, 41, 4}})->setUsed(true);
    // An entity out of use between the others loses none of them.
    gone->setUsed(false);
    Collection& groups = addCollection(summary, OriginGroups, {"TIME", "GOPR"}, 1);
    addEntity(groups, "FIELD", {{0, 1}});

    Field history(nullptr);
    EclipseHistoryXYLoader loader(&summary);
    XYLoadOptions options;
    options.path = "CASE.SMSPEC";
    loader.load(options, &history);
    ASSERT_EQ(history.getCollectionCount(), 1) << "groups have no history";
    Collection& result = *history.getCollectionAt(0);
    EXPECT_EQ(result.getKind(), OriginWells);
    EXPECT_EQ(result.getVariableNames(), (std::vector<std::string>{"TIME", "WOPR"}));
    EXPECT_EQ(result.getUnitsAt(1), "SM3/DAY");
    EXPECT_TRUE(result.isVariableFlagged(0));
    ASSERT_EQ(result.getEntityCount(), 3);
    const char* names[] = {"P1", "P2", "P+:+:A"};
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(result.getEntityAt(n)->getName(), names[n]);
    EXPECT_TRUE(result.getEntityAt(1)->isUsed());
    EXPECT_FALSE(result.getEntityAt(2)->isUsed()) << "a composite name is copied but not in use";
    XYEntity& p1 = *result.getEntityAt(0);
    ASSERT_EQ(p1.rowCount(), 2);
    EXPECT_EQ(p1.getRowAt(1).value(0), 30.0);
    EXPECT_EQ(p1.getRowAt(1).value(1), 21.0) << "WOPR holds WOPRH";
    EXPECT_EQ(result.getEntityAt(1)->getRowAt(0).value(1), 31.0);
}

TEST_F(HistoryLoader, ASummaryWithoutHistory)
{
    Field summary(nullptr);
    Collection& wells = addCollection(summary, OriginWells, {"TIME", "WOPR"}, 1);
    addEntity(wells, "P1", {{0, 10}});
    Field history(nullptr);
    EclipseHistoryXYLoader loader(&summary);
    XYLoadOptions options;
    options.path = "/runs/CASE.SMSPEC";
    try {
        loader.load(options, &history);
        FAIL() << "no history";
    } catch (const FileIOError& error) {
        EXPECT_EQ(std::string(error.what()), "No history data found in the file /runs/CASE.SMSPEC.");
    }
    EXPECT_THROW(loader.reload(), FileIOError);
}
