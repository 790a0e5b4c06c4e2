// The table of XY line styles with a line definition of the tests' own.
#include <zqplotoptions/XyLineStyle.h>

#include <gtest/gtest.h>

using namespace vantrexzq;

namespace {

// A line definition whose defaults depend on its set, as LineDef's.
struct TestLineDef {
    explicit TestLineDef(int index) { resetToStyle(index); }
    void resetToStyle(int index)
    {
        color = index % 7;
        thickness = 0.1 * (index % 3 + 1);
        edited = false;
    }
    int color = 0;
    double thickness = 0.0;
    bool edited = false;
};

} // namespace

TEST(XYLineStyleTable, SetsOfDefaultsAddAndReset)
{
    XyLineStyle<TestLineDef> none;
    EXPECT_EQ(none.getSetCount(), 0);
    EXPECT_EQ(none.getLine(0, 0), nullptr);

    XyLineStyle<TestLineDef> table(5);
    ASSERT_EQ(table.getSetCount(), 100);
    EXPECT_EQ(table.getLineCount(), 5);
    EXPECT_EQ(table.getSet(99)->size(), 5U);
    EXPECT_EQ(table.getLine(9, 4)->color, 2) << "defaults of the set's number";
    EXPECT_EQ(table.getLine(100, 0), nullptr);
    EXPECT_EQ(table.getLine(0, 5), nullptr);
    EXPECT_EQ(table.addLine(), 6);
    for (int set : {0, 50, 99})
        EXPECT_EQ(table.getSet(set)->size(), 6U);
    EXPECT_EQ(table.getLine(7, 5)->color, 0);

    for (int set : {7, 8}) {
        table.getLine(set, 1)->color = 42;
        table.getLine(set, 1)->edited = true;
    }
    table.resetSet(7);
    EXPECT_EQ(table.getLine(7, 1)->color, 0);
    EXPECT_FALSE(table.getLine(7, 1)->edited);
    EXPECT_TRUE(table.getLine(8, 1)->edited) << "other sets are left alone";
    table.resetAll();
    EXPECT_EQ(table.getLine(8, 1)->color, 1);
}
