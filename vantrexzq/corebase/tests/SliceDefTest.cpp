// The arbitrary-slice record.

#include <zqcorebase/SliceDef.h>

#include <gtest/gtest.h>

#include <climits>

using namespace vantrexzq;

TEST(SliceDef, IdsFollowOneAnotherAndAreNeverReused)
{
    std::int64_t first;
    {
        SliceDef a("a");
        first = a.getId();
    }
    SliceDef b("b");
    SliceDef c("c");
    EXPECT_EQ(b.getId(), first + 1);
    EXPECT_EQ(c.getId(), first + 2);
}

TEST(SliceDef, StartAndEndPointsSetTheirFlags)
{
    SliceDef slice("P1 - P2");
    EXPECT_FALSE(slice.isStartSet());
    EXPECT_FALSE(slice.isEndSet());
    slice.setStart(1, 2, 3);
    EXPECT_TRUE(slice.isStartSet());
    EXPECT_FALSE(slice.isEndSet());
    slice.setEnd(4, 5, 6);
    EXPECT_FALSE(slice.isStartSet());
    EXPECT_TRUE(slice.isEndSet());
    double x1, y1, x2, y2;
    slice.getEndpoints(x1, y1, x2, y2);
    EXPECT_EQ((std::vector<double>{x1, y1, x2, y2}), (std::vector<double>{1, 2, 4, 5}));
    EXPECT_EQ(slice.getStartZ(), 3);
    EXPECT_EQ(slice.getEndZ(), 6);
    EXPECT_FALSE(slice.hasZone());
    slice.setZone(4);
    EXPECT_TRUE(slice.hasZone());
}

TEST(SliceDef, AssignFromCopiesAllButIdAndZone)
{
    SliceDef source("P3 - P4", 1, 2, 3, 4, true, true);
    source.setStart(1, 2, 9);
    source.setZone(7);
    SliceDef target("x");
    target.setZone(2);
    const std::int64_t id = target.getId();
    target.assignFrom(source);
    EXPECT_EQ(target.getId(), id);
    EXPECT_EQ(target.getZone(), 2);
    EXPECT_EQ(target.getName(), "P3 - P4");
    EXPECT_TRUE(target.isShown());
    EXPECT_TRUE(target.isSelected());
    EXPECT_TRUE(target.isStartSet());
    EXPECT_EQ(target.getStartZ(), 9);
    target.setName(target.getName());
    EXPECT_EQ(target.getName(), "P3 - P4");
}

TEST(SliceDef, RowTextsHaveThreeDecimals)
{
    SliceDef slice("Cut", 1.5, -0.25, 10, 2.0004);
    EXPECT_EQ(slice.getRowTexts(), (std::vector<std::string>{"Cut", "1.500", "-0.250", "10.000", "2.000"}));
}

TEST(SliceDef, TheNumberIsTheLargestPointNumberInTheName)
{
    const std::pair<const char*, int> cases[] = {
        {"P3", 3},           {"slice p12", 12}, {"P2 - P7", 7}, {"Cut", 0},  {"", 0},
        {"P99999999999 - P4", 4}, // a run beyond the integer range is no point number
        {"Pp5", 5},          {"P2147483647", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SliceDef(c.first).getNumber(), c.second) << c.first;
}

TEST(SliceDef, TheNextPointNumberFollowsTheHighestOfTheSlices)
{
    std::vector<std::shared_ptr<SliceDef>> slices;
    EXPECT_EQ(highestSlicePointNumber(slices) + 1, 1);
    for (const char* name : {"P1 - P2", "P3 - P4", "Cut"})
        slices.push_back(std::make_shared<SliceDef>(name));
    EXPECT_EQ(highestSlicePointNumber(slices) + 1, 5);
}
