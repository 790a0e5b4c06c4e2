#include <zqgrid/NamedRangeList.h>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vantrexzq;

TEST(NamedRangeList, NamesSelectionAndRanges)
{
    NamedRangeList list;
    EXPECT_TRUE(list.isEmpty());
    EXPECT_THROW(list.currentName(), std::out_of_range);
    list.setBase(5);
    EXPECT_EQ(4, list.numberOf("TRAN")) << "absent name";
    list.add("TRAN");
    list.add("FLOW");
    EXPECT_EQ(6, list.numberOf("FLOW"));
    EXPECT_FALSE(list.contains(""));
    EXPECT_TRUE(list.contains("FLOW"));
    EXPECT_EQ("TRAN", list.currentName()) << "the first name while none is selected";
    EXPECT_EQ(0, list.currentIndex());
    list.select(1);
    EXPECT_EQ("FLOW", list.currentName());
    EXPECT_EQ(1, list.currentIndex());
    EXPECT_THROW(list.select(2), std::out_of_range);
    EXPECT_EQ("", list.nameAt(2));

    list.widenRange("TRAN", 1, 3);
    list.widenRange("TRAN", 0, 2);
    double lo = 0, hi = 0;
    list.getRange("TRAN", lo, hi);
    EXPECT_EQ(0.0, lo);
    EXPECT_EQ(3.0, hi);
    EXPECT_THROW(list.getRange("FLOW", lo, hi), std::out_of_range);
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ("FLOW", list.currentName()) << "the selection stays";
    EXPECT_THROW(list.getRange("TRAN", lo, hi), std::out_of_range);
}
