#include <zqdatacore/ValueDifference.h>

#include <gtest/gtest.h>

#include <tuple>

using namespace vantrexzq;

TEST(ValueDifference, PointRule)
{
    // value, reference, sign, relative, absolute, expected
    for (const auto& [value, reference, sign, relative, absolute, expected] :
         std::vector<std::tuple<double, double, int, bool, bool, double>>{
             {90, 100, 1, false, false, 10},
             {90, 100, 1, true, false, 0.1},
             {90, 100, 0, false, true, 10},
             {90, 100, 0, false, false, -10},
             {5, 0, 1, true, false, 9990000},
             {3.000003, 3.000001, 1, true, false, 0},
         })
        EXPECT_NEAR(differenceValue(value, reference, sign, relative, absolute), expected, 1e-9)
            << value << " " << reference << " " << sign;
}

TEST(ValueDifference, ArraysInPlace)
{
    struct Case {
        int mode;
        std::vector<float> a;
        std::vector<float> b;
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {1, {5, 1}, {2, 3}, {3, -2}},
        {2, {5, 1}, {2, 3}, {-3, 2}},
        {3, {2, 0}, {4, 0}, {0.5F, 0}},
        {4, {0, 1}, {2, 1}, {9990000, 0}},
        {5, {0, 4}, {2, 2}, {0, 0.5F}},
        {6, {1, 2}, {3, 4}, {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<float> values = c.a;
        subtractInPlace(values, c.b, c.mode, false);
        EXPECT_EQ(values, c.expected) << "mode " << c.mode;
    }
    std::vector<float> values{5, 1};
    subtractInPlace(values, {2, 3}, 1, true);
    EXPECT_EQ(values, (std::vector<float>{3, 2}));
    EXPECT_FLOAT_EQ(relativeDifference(1.0F, 0.0F, -1.0F, false), -1.0F);
}

TEST(ValueDifference, GridDeltaFormulasElementByElement)
{
    struct Case {
        int kind;
        float t;
        float o;
        bool absolute;
        float expected;
    };
    const Case cases[] = {
        {1, 5, 7, false, -2},      {1, 5, 7, true, 2},        {2, 5, 7, false, 2},
        {2, 7, 5, true, 2},        {3, 5, 0, false, 9990000}, {3, 3, 2, false, -0.5},
        {3, 3, 2, true, 0.5},      {3, 2, 2.000001f, false, 0}, {4, 0, 3, false, 9990000},
        {4, 4, 2, false, 0.5},     {5, 0, 3, false, 0},       {5, 4, 6, true, -0.5},
        {6, 4, 6, false, 4},       {0, 4, 6, false, 4},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.expected, differenceByMode(c.kind, c.t, c.o, c.absolute)) << c.kind << " " << c.t << " " << c.o;

    std::vector<float> values = {5, 6, 7};
    subtractInPlace(values, {1, 1}, 1, false);
    EXPECT_EQ((std::vector<float>{4, 5, 7}), values);
    subtractInPlace(values, {1, 1, 1}, 9, false);
    EXPECT_EQ((std::vector<float>{4, 5, 7}), values);
}
