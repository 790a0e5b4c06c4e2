#include "TestDataSet.h"

#include <zqdatacore/DataSetCompareManager.h>
#include <zqdatacore/MultiFileManager.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrexzq;
using datacoretest::makeDataSet;
using Ids = std::vector<int>;

namespace {

// A controller that counts its notifications and compares the included
// rows of its compare manager, as the grid controller does.
class TestManager : public MultiFileManager {
public:
    int changes = 0;
    void activeDataSetChanged() override { ++changes; }
    int getComparedDataSetCount() const override { return getCompareManager()->getIncludedCount(); }
    int listVariableNames(std::vector<std::string>&, bool, bool) override { return 0; }
    void setIgnoreDivideByZero(bool) override {}
    bool getIgnoreDivideByZero() const override { return false; }
    int equationProjectSection() const override { return 0; }

    // Three data sets A, B, C, A active.
    void loadThree()
    {
        addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID"), Append);
        addDataSet(makeDataSet("/d/B.EGRID", "B.EGRID"), Append);
        addDataSet(makeDataSet("/d/C.EGRID", "C.EGRID"), Append);
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < getDataSetCount(); ++i)
            out.push_back(getName(i));
        return out;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST(MultiFileManager, AddModes)
{
    TestManager manager;
    EXPECT_EQ(0, manager.addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID"), MultiFileManager::Append));
    EXPECT_EQ(0, manager.getActiveIndex()); // the first is always active
    EXPECT_EQ(1, manager.addDataSet(makeDataSet("/d/B.EGRID", "B.EGRID"), MultiFileManager::Append));
    EXPECT_EQ(0, manager.getActiveIndex());
    EXPECT_EQ(2, manager.addDataSet(makeDataSet("/d/C.EGRID", "C.EGRID"), MultiFileManager::AppendActive));
    EXPECT_EQ(2, manager.getActiveIndex());
    EXPECT_EQ((Ids{0, 0, 0}), manager.getCompareOrder());
    EXPECT_EQ(3, manager.getCompareManager()->getRowCount());
    EXPECT_EQ(2, manager.getCompareManager()->getBase());

    const int changes = manager.changes;
    EXPECT_EQ(2, manager.addDataSet(makeDataSet("/d/D.EGRID", "D.EGRID"), MultiFileManager::ReplaceActive));
    EXPECT_EQ((Names{"A.EGRID", "B.EGRID", "D.EGRID"}), manager.names());
    EXPECT_EQ(changes + 1, manager.changes);
    EXPECT_EQ(3, manager.getCompareManager()->getRowCount());

    EXPECT_EQ(2, manager.indexOf(manager.getActiveDataSet()));
    EXPECT_EQ(-1, manager.indexOf(nullptr));
    EXPECT_EQ(nullptr, manager.getDataSet(3));
    EXPECT_EQ(nullptr, manager.getDataSet(-1));
}

TEST(MultiFileManager, ReplaceDataSet)
{
    TestManager manager;
    manager.loadThree();
    const int changes = manager.changes;
    EXPECT_FALSE(manager.replaceDataSet(1, makeDataSet("/d/X.EGRID", "X.EGRID")));
    EXPECT_EQ(changes, manager.changes);
    EXPECT_TRUE(manager.replaceDataSet(0, makeDataSet("/d/Y.EGRID", "Y.EGRID")));
    EXPECT_EQ(changes + 1, manager.changes);
    EXPECT_EQ((Names{"Y.EGRID", "X.EGRID", "C.EGRID"}), manager.names());
    EXPECT_THROW(manager.replaceDataSet(3, makeDataSet("/d/Z", "Z")), std::out_of_range);
}

TEST(MultiFileManager, SetActiveSwapsCompareRanks)
{
    TestManager manager;
    manager.loadThree();
    int other = 0;
    ASSERT_EQ(3, manager.findOtherLoaded(other));
    EXPECT_EQ(2, other);
    EXPECT_EQ((Ids{0, 1, 0}), manager.getCompareOrder());
    manager.setCompareCacheValid();
    manager.setActiveIndex(1);
    EXPECT_EQ(1, manager.getActiveIndex());
    EXPECT_EQ((Ids{1, 0, 0}), manager.getCompareOrder());
    EXPECT_FALSE(manager.isCompareCacheValid());
    EXPECT_EQ(1, manager.getCompareManager()->getBase());
    manager.setActiveIndex(5);
    EXPECT_EQ(1, manager.getActiveIndex());
}

TEST(MultiFileManager, RemoveTheActiveFirstOfThree)
{
    TestManager manager;
    manager.loadThree();
    manager.applyCompareOrder({0, 1, 2}, {});
    ASSERT_EQ((Ids{0, 1, 2}), manager.getCompareOrder());
    const int changes = manager.changes;

    manager.removeDataSet(0);
    EXPECT_EQ((Names{"B.EGRID", "C.EGRID"}), manager.names());
    EXPECT_EQ(0, manager.getActiveIndex());
    EXPECT_EQ(0, manager.getCompareManager()->getBase());
    EXPECT_EQ((Ids{0, 1}), manager.getCompareOrder());
    EXPECT_EQ(changes + 1, manager.changes);
}

TEST(MultiFileManager, RemoveMovesActiveIndex)
{
    struct Case {
        int active;
        int removed;
        int expectedActive;
    };
    const Case cases[] = {{2, 0, 1}, {0, 2, 0}, {1, 1, 0}, {0, 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        TestManager manager;
        manager.loadThree();
        manager.setActiveIndex(c.active);
        manager.removeDataSet(c.removed);
        EXPECT_EQ(c.expectedActive, manager.getActiveIndex());
        EXPECT_EQ(c.expectedActive, manager.getCompareManager()->getBase());
    }
}

TEST(MultiFileManager, RemoveTheLastDataSet)
{
    TestManager manager;
    manager.addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID"), MultiFileManager::Append);
    manager.removeDataSet(0);
    EXPECT_EQ(-1, manager.getActiveIndex());
    EXPECT_EQ(-1, manager.getCompareManager()->getBase());
    EXPECT_EQ(0, manager.getCompareManager()->getRowCount());
    EXPECT_EQ(nullptr, manager.getActiveDataSet());
    EXPECT_EQ(nullptr, manager.getActivePath());
}

TEST(MultiFileManager, CompareModeSignal)
{
    TestManager manager;
    manager.loadThree();
    std::vector<bool> signalled;
    manager.connectCompareModeChanged([&signalled](bool on) { signalled.push_back(on); });
    manager.setCompareMode(true);
    manager.setCompareMode(true);
    EXPECT_EQ((std::vector<bool>{true}), signalled);
    EXPECT_FALSE(manager.isCompareActive());

    int other = 0;
    manager.findOtherLoaded(other);
    EXPECT_TRUE(manager.isCompareActive());

    manager.removeDataSet(1); // the only compared data set goes
    EXPECT_FALSE(manager.getCompareMode());
    EXPECT_EQ((std::vector<bool>{true, false}), signalled);

    manager.setCompareMode(true);
    manager.unloadAll(); // no signal
    EXPECT_FALSE(manager.getCompareMode());
    EXPECT_EQ((std::vector<bool>{true, false, true}), signalled);
}

TEST(MultiFileManager, FindOtherLoaded)
{
    TestManager manager;
    int other = 7;
    EXPECT_EQ(0, manager.findOtherLoaded(other));
    EXPECT_EQ(0, other);
    manager.addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID"), MultiFileManager::Append);
    EXPECT_EQ(0, manager.findOtherLoaded(other));
    manager.addDataSet(makeDataSet("/d/B.EGRID", "B.EGRID"), MultiFileManager::Append);
    EXPECT_EQ(1, manager.findOtherLoaded(other));
    EXPECT_EQ(2, other);
    EXPECT_TRUE(manager.getCompareManager()->isIncluded(1));

    manager.setActiveIndex(1);
    EXPECT_EQ(1, manager.findOtherLoaded(other));
    EXPECT_EQ(1, other);
}

TEST(MultiFileManager, FindIndexByNamePrefersPath)
{
    TestManager manager;
    manager.addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID", "", "B"), MultiFileManager::Append);
    manager.addDataSet(makeDataSet("B", "B.EGRID"), MultiFileManager::Append);
    manager.addDataSet(makeDataSet("/e/C.EGRID", "SHARED", "", "Shown C"), MultiFileManager::Append);
    EXPECT_EQ(1, manager.findIndexByName("B"));
    EXPECT_EQ(0, manager.findIndexByName("A.EGRID"));
    EXPECT_EQ(2, manager.findIndexByName("Shown C"));
    EXPECT_EQ(-1, manager.findIndexByName("b"));
    EXPECT_EQ(2, manager.findBySourceKey("/e/C.EGRID"));
    EXPECT_EQ(manager.getDataSet(2), manager.findDataSetBySourceKey("/e/C.EGRID"));
    EXPECT_EQ(nullptr, manager.findDataSetBySourceKey("/e/c.egrid"));
}

TEST(MultiFileManager, ComparedByNames)
{
    TestManager manager;
    manager.loadThree();
    std::string error;
    std::string warning;
    EXPECT_TRUE(manager.setComparedByNames({"C.EGRID", "A.EGRID", "/d/C.EGRID"}, error, warning));
    EXPECT_EQ("", error);
    EXPECT_EQ("Duplicate grid name \"/d/C.EGRID\" will be ignored.", warning);
    auto compare = manager.getCompareManager();
    EXPECT_FALSE(compare->isIncluded(0)); // the base never
    EXPECT_FALSE(compare->isIncluded(1));
    EXPECT_TRUE(compare->isIncluded(2));

    EXPECT_FALSE(manager.setComparedByNames({"B.EGRID", "Q"}, error, warning));
    EXPECT_EQ("Grid name \"Q\" is not valid.", error);
    EXPECT_FALSE(compare->isIncluded(1));
    EXPECT_TRUE(compare->isIncluded(2));
}

TEST(MultiFileManager, CompareOrderByNames)
{
    TestManager manager;
    manager.loadThree();
    std::string error;
    EXPECT_TRUE(manager.setCompareOrderByNames({"C.EGRID"}, error));
    EXPECT_EQ((Ids{2, 1}), manager.getCompareManager()->getDataSetIds());
    EXPECT_FALSE(manager.setCompareOrderByNames({"A.EGRID"}, error));
    EXPECT_EQ("Invalid data file ordering.", error);
    EXPECT_FALSE(manager.setCompareOrderByNames({"B.EGRID", "nope"}, error));
    EXPECT_EQ("Grid name \"nope\" is not valid.", error);

    Ids indices;
    EXPECT_FALSE(manager.namesToIndices({"B.EGRID", "nope", "C.EGRID"}, indices, error));
    EXPECT_EQ((Ids{1}), indices);
}

TEST(MultiFileManager, ApplyCompareOrderFromProject)
{
    struct Case {
        Ids ranks;
        Ids ordering;
        Ids compareOrder;
        Ids displayOrder;
    };
    const std::vector<Case> cases = {
        {{0, 2, 1}, {}, {0, 2, 1}, {2, 1}},
        {{0, 1, 2, 3, 4}, {}, {0, 1, 2}, {1, 2}},      // extra values dropped
        {{0, 1}, {}, {0, 1, 0}, {1, 2}},               // padded; the manager keeps its ranks
        {{0, -4, 1}, {2, 1}, {0, 0, 1}, {2, 1}},       // negative reads as 0
        {{0, 1, 2}, {0, 2}, {0, 1, 2}, {1, 2}},        // an order naming the base is refused
    };
    for (const Case& c : cases) {
        TestManager manager;
        manager.loadThree();
        manager.setCompareCacheValid();
        manager.applyCompareOrder(c.ranks, c.ordering);
        EXPECT_EQ(c.compareOrder, manager.getCompareOrder());
        EXPECT_EQ(c.displayOrder, manager.getCompareManager()->getDataSetIds());
        EXPECT_FALSE(manager.isCompareCacheValid());
    }
}

TEST(MultiFileManager, TextsOfDataSets)
{
    TestManager manager;
    manager.addDataSet(makeDataSet("/d/run/A.EGRID", "A.EGRID", "A.UNRST", "Shown"), MultiFileManager::Append);
    manager.addDataSet(makeDataSet("/d/x.vdb", "CASE1", "CASE1", "", true), MultiFileManager::Append);
    EXPECT_EQ("/d/run/A.EGRID", manager.getPath(0));
    EXPECT_EQ("A.EGRID", manager.getName(0));
    EXPECT_EQ("A.UNRST", manager.getSecondSource(0));
    EXPECT_EQ("", manager.getThirdSource(0));
    EXPECT_EQ("Shown", manager.getDisplayName(0));
    EXPECT_EQ("/d/run", manager.getFolder(0));
    EXPECT_EQ("", manager.getCaseName(0));
    EXPECT_EQ("CASE1", manager.getCaseName(1));
    EXPECT_EQ("Shown", *manager.getActiveFileName());
    EXPECT_EQ("/d/run/A.EGRID,A.UNRST", manager.getActiveSourceKey());
    EXPECT_THROW(manager.getPath(2), std::out_of_range);
    EXPECT_THROW(manager.getName(-1), std::out_of_range);

    manager.setDisplayName(1, "Other");
    manager.setDisplayName(1, "");
    EXPECT_EQ("Other", manager.getDisplayName(1));
    manager.setActiveDisplayName("New");
    EXPECT_EQ("New", manager.getDisplayName(0));
    EXPECT_THROW(manager.setDisplayName(4, "x"), std::out_of_range);
}

TEST(MultiFileManager, Uniqueness)
{
    TestManager manager;
    manager.addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID", "", "Run"), MultiFileManager::Append);
    manager.addDataSet(makeDataSet("/e/A.EGRID", "A.EGRID", "", "Run"), MultiFileManager::Append);
    manager.addDataSet(makeDataSet("/f/B.EGRID", "B.EGRID", "", "Other"), MultiFileManager::Append);
    EXPECT_FALSE(manager.isNameUnique(0));
    EXPECT_TRUE(manager.isPathUnique(0));
    EXPECT_FALSE(manager.isDisplayNameUnique(1));
    EXPECT_FALSE(manager.isSecondSourceUnique(0)); // empty
    EXPECT_EQ("/d/A.EGRID", manager.getUniqueName(0));
    EXPECT_EQ("B.EGRID", manager.getUniqueName(2));
    EXPECT_TRUE(manager.isTextUnused("Third", &PrimaryData::getFileName));
    EXPECT_FALSE(manager.isTextUnused("Run", &PrimaryData::getFileName));
    EXPECT_EQ(1, manager.findIndex("/e/A.EGRID", &PrimaryData::getSourcePath));
}

TEST(MultiFileManager, ListLabels)
{
    const std::string when = "  (Mon Jan  1 00:00:00 2024)";
    TestManager manager;
    manager.addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID", "A.UNRST", "Run"), MultiFileManager::Append);
    manager.addDataSet(makeDataSet("/e/A.EGRID", "A.EGRID", "B.UNRST", "Run"), MultiFileManager::Append);
    manager.addDataSet(makeDataSet("/f/C.EGRID", "C.EGRID", "", "Single"), MultiFileManager::Append);
    // A unique display name.
    EXPECT_EQ("G: Single : /f/C.EGRID" + when, manager.makeListLabel("G: ", 2));
    // Same display name, different paths: name and path.
    EXPECT_EQ("*Active* A.EGRID : /d/A.EGRID" + when, manager.makeListLabel("", 0));

    TestManager twins;
    twins.addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID", "A.UNRST", "Run"), MultiFileManager::Append);
    twins.addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID", "B.UNRST", "Run"), MultiFileManager::Append);
    twins.addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID", "B.UNRST", "Run"), MultiFileManager::Append);
    // Path, name and display name shared: the unique second source.
    EXPECT_EQ("*Active* A.EGRID, A.UNRST, /d" + when, twins.makeListLabel("", 0));
    // Nothing unique: path, second and third source.
    EXPECT_EQ("/d/A.EGRID, B.UNRST, " + when, twins.makeListLabel("", 1));
}

TEST(MultiFileManager, ShortLabels)
{
    TestManager manager;
    manager.addDataSet(makeDataSet("/d/A.EGRID", "A.EGRID", "", "Run"), MultiFileManager::Append);
    manager.addDataSet(makeDataSet("/d/x.vdb", "CASE1", "CASE1", "Vdb run", true), MultiFileManager::Append);
    EXPECT_EQ("*1 Run   /d/A.EGRID", manager.makeShortLabel("1", 0, true));
    EXPECT_EQ(" 1 Run   /d/A.EGRID", manager.makeShortLabel("1", 0, false));
    EXPECT_EQ(" 2 Vdb run   /d/x.vdb\\CASE1", manager.makeShortLabel("2", 1, true));
}

TEST(MultiFileManager, UnloadAllEmptiesEverything)
{
    TestManager manager;
    manager.loadThree();
    int other = 0;
    manager.findOtherLoaded(other);
    const int changes = manager.changes;
    manager.unloadAll();
    EXPECT_EQ(0, manager.getDataSetCount());
    EXPECT_EQ(-1, manager.getActiveIndex());
    EXPECT_EQ(Ids{}, manager.getCompareOrder());
    EXPECT_EQ(0, manager.getCompareManager()->getRowCount());
    EXPECT_EQ(-1, manager.getCompareManager()->getBase());
    EXPECT_EQ(0, manager.getEquationCount());
    EXPECT_EQ(changes, manager.changes);
}

TEST(MultiFileManager, EquationRecordReset)
{
    EquationRecord record("SW = 1 - SO");
    record.userFlag = 1;
    record.state = 2;
    record.errorCode = 3;
    record.activeFilesOnly = 0;
    record.entityKinds = 4;
    record.results["A.SMSPEC"].failed.insert(1);
    record.reset();
    EXPECT_EQ("SW = 1 - SO", record.text);
    EXPECT_EQ(1, record.userFlag);
    EXPECT_EQ(0, record.state);
    EXPECT_EQ(255, record.errorCode);
    EXPECT_EQ(1, record.activeFilesOnly);
    EXPECT_EQ(1047549, record.entityKinds);
    EXPECT_TRUE(record.results.empty());
}
