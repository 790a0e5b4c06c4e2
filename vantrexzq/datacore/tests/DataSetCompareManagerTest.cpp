#include <zqdatacore/DataSetCompareManager.h>

#include <gtest/gtest.h>

#include <vector>

using namespace vantrexzq;
using Ids = std::vector<int>;

namespace {

DataSetCompareManager withRows(int count)
{
    DataSetCompareManager manager;
    for (int i = 0; i < count; ++i)
        manager.addRow();
    return manager;
}

} // namespace

TEST(DataSetCompareManager, RowsJoinTheDisplayOrderNotIncluded)
{
    DataSetCompareManager manager = withRows(3);
    EXPECT_EQ(3, manager.getRowCount());
    EXPECT_EQ(-1, manager.getBase());
    EXPECT_EQ((Ids{0, 1, 2}), manager.getDataSetIds());
    EXPECT_EQ(0, manager.getIncludedCount());
    EXPECT_EQ((Ids{0, 0, 0}), manager.getCompareRanks());
}

TEST(DataSetCompareManager, Base)
{
    DataSetCompareManager manager = withRows(4);
    manager.setBase(2);
    EXPECT_EQ(2, manager.getBase());
    EXPECT_EQ((Ids{0, 1, 3}), manager.getDataSetIds());
    manager.setBase(0); // the old base takes the new base's place
    EXPECT_EQ((Ids{2, 1, 3}), manager.getDataSetIds());
    manager.setBase(0);
    EXPECT_EQ((Ids{2, 1, 3}), manager.getDataSetIds());
    manager.setBase(9);
    EXPECT_EQ(0, manager.getBase());
    manager.setBase(-1);
    EXPECT_EQ(-1, manager.getBase());
}

TEST(DataSetCompareManager, IncludedRowsGiveRanksAndFrames)
{
    DataSetCompareManager manager = withRows(4);
    manager.setBase(0);
    EXPECT_TRUE(manager.setIncluded(3, true));
    EXPECT_FALSE(manager.setIncluded(3, true));
    EXPECT_TRUE(manager.setIncluded(1, true));
    ASSERT_TRUE(manager.setDisplayOrder({3, 2}));
    EXPECT_EQ((Ids{3, 2, 1}), manager.getDataSetIds());
    EXPECT_EQ(2, manager.getIncludedCount());
    EXPECT_EQ((Ids{0, 2, 0, 1}), manager.getCompareRanks());
    EXPECT_EQ(3, manager.getDataSetIdForFrame(2));
    EXPECT_EQ(1, manager.getDataSetIdForFrame(3));
    EXPECT_EQ(-1, manager.getDataSetIdForFrame(4));
    EXPECT_EQ(-1, manager.getDataSetIdForFrame(1));
}

TEST(DataSetCompareManager, DisplayOrder)
{
    struct Case {
        Ids ids;
        bool accepted;
        Ids order;
    };
    const std::vector<Case> cases = {
        {{3, 1}, true, {3, 1, 2}},
        {{2, 2, 3}, true, {2, 3, 1}},
        {{2, 3, 2}, true, {2, 3, 1}}, // a row stands once
        {{}, true, {1, 2, 3}},
        {{0}, false, {1, 2, 3}},  // the base
        {{4}, false, {1, 2, 3}},  // not a row
        {{-1}, false, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        DataSetCompareManager manager = withRows(4);
        manager.setBase(0);
        EXPECT_EQ(c.accepted, manager.setDisplayOrder(c.ids));
        EXPECT_EQ(c.order, manager.getDataSetIds());
    }
}

TEST(DataSetCompareManager, SetCompareRanks)
{
    DataSetCompareManager manager = withRows(4);
    manager.setBase(1);
    EXPECT_FALSE(manager.setCompareRanks({0, 1}));
    ASSERT_TRUE(manager.setCompareRanks({2, 0, 0, 1}));
    EXPECT_EQ((Ids{3, 0, 2}), manager.getDataSetIds());
    EXPECT_EQ((Ids{2, 0, 0, 1}), manager.getCompareRanks());
    EXPECT_TRUE(manager.isIncluded(0));
    EXPECT_FALSE(manager.isIncluded(2));
}

TEST(DataSetCompareManager, RemoveRowRenumbers)
{
    DataSetCompareManager manager = withRows(4);
    manager.setBase(1);
    manager.setIncluded(3, true);
    manager.setCompatibility(3, DataSetCompareManager::SameCellDimensions | DataSetCompareManager::SameExtents);
    manager.removeRow(2);
    EXPECT_EQ(3, manager.getRowCount());
    EXPECT_EQ(1, manager.getBase());
    EXPECT_EQ((Ids{0, 2}), manager.getDataSetIds());
    EXPECT_TRUE(manager.isIncluded(2));
    EXPECT_EQ(3, manager.getCompatibility(2));
    manager.removeRow(1);
    EXPECT_EQ(-1, manager.getBase());
    EXPECT_EQ((Ids{0, 1}), manager.getDataSetIds());
    manager.removeRow(7);
    EXPECT_EQ(2, manager.getRowCount());
    manager.clear();
    EXPECT_EQ(0, manager.getRowCount());
    EXPECT_EQ(Ids{}, manager.getDataSetIds());
}
