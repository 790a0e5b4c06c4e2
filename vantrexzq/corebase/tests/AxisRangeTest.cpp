#include <zqcorebase/AxisRange.h>

#include <zqcorebase/DateUtils.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrexzq;

TEST(AxisRange, NiceAxisRange)
{
    struct Case {
        double minimum;
        double maximum;
        int divisions;
        double newMinimum;
        double newMaximum;
        double step;
    };
    const std::vector<Case> cases = {
        {0, 7, 5, 0, 8, 2},
        {-3.2, 14.7, 5, -4, 16, 4},
        {0, 31, 5, 0, 32, 8},
        {0, 0, 5, 0, 1, 0.2},
        {0, 100, 10, 0, 100, 10},
        {0.013, 0.087, 4, 0, 0.1, 0.025},
        {5, 3, 5, 5, 5.00000005, 1e-8}, // reversed: a tiny range above the minimum
        {-1000, -10, 5, -1000, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + " .. " + std::to_string(c.maximum));
        double minimum = c.minimum;
        double maximum = c.maximum;
        EXPECT_NEAR(c.step, niceAxisRange(minimum, maximum, c.divisions), 1e-12 * std::fabs(c.step) + 1e-20);
        EXPECT_NEAR(c.newMinimum, minimum, 1e-9);
        EXPECT_NEAR(c.newMaximum, maximum, 1e-9);
    }
}

TEST(AxisRange, NiceAxisRangeOfAnEmptyRange)
{
    double minimum = 10.0;
    double maximum = 10.0;
    const double step = niceAxisRange(minimum, maximum, 5);
    EXPECT_NEAR(2e-8, step, 1e-20);
    EXPECT_NEAR(10.0, minimum, 1e-12);
    EXPECT_NEAR(10.0000001, maximum, 1e-12);

    minimum = 1.0;
    maximum = 2.0;
    EXPECT_TRUE(std::isfinite(niceAxisRange(minimum, maximum, 0))); // divisions below 1 count as 1
}

TEST(AxisRange, RoundAxisRange)
{
    struct Case {
        double minimum;
        double maximum;
        double newMinimum;
        double newMaximum;
        double step;
    };
    const std::vector<Case> cases = {
        {0, 7, 0, 7, 1},
        {0, 3, 0, 3, 0.5},
        {0.2, 0.2, 0, 1, 0.1}, // empty: widened to whole numbers
        {3, 3, 3, 4, 0.1},
        {0, 1.2, 0, 1.25, 0.125}, // halved until 5 steps fit
        {-12, 87, -20, 90, 10},
        {0, 0.07, 0, 0.07, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + " .. " + std::to_string(c.maximum));
        double minimum = c.minimum;
        double maximum = c.maximum;
        EXPECT_NEAR(c.step, roundAxisRange(minimum, maximum), 1e-12);
        EXPECT_NEAR(c.newMinimum, minimum, 1e-9);
        EXPECT_NEAR(c.newMaximum, maximum, 1e-9);
    }
}

TEST(AxisRange, NiceDateAxisRange)
{
    struct Case {
        int d1, m1, y1, d2, m2, y2;
        int rd1, rm1, ry1, rd2, rm2, ry2;
        double step;
    };
    const std::vector<Case> cases = {
        {15, 3, 2020, 20, 9, 2022, 1, 3, 2020, 1, 10, 2022, 243.5},
        {15, 3, 1990, 20, 9, 2022, 1, 1, 1984, 1, 1, 2024, 2922},
        {15, 3, 2020, 1, 12, 2021, 1, 3, 2020, 1, 12, 2021, 5 * 30.4375}, // day 1 keeps its month
        {15, 11, 2020, 20, 12, 2021, 1, 11, 2020, 1, 1, 2022, 2.5 * 30.4375}, // December advances to January
        {10, 1, 2000, 15, 1, 2005, 1, 1, 2000, 1, 1, 2005, 365.25}, // January: no extra year
        {10, 1, 2000, 15, 2, 2005, 1, 1, 2000, 1, 1, 2006, 365.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y1) + "-" + std::to_string(c.y2));
        double minimum = julianDayFromDate(c.d1, c.m1, c.y1);
        double maximum = julianDayFromDate(c.d2, c.m2, c.y2);
        EXPECT_DOUBLE_EQ(c.step, niceDateAxisRange(minimum, maximum));
        EXPECT_EQ(julianDayFromDate(c.rd1, c.rm1, c.ry1), minimum);
        EXPECT_EQ(julianDayFromDate(c.rd2, c.rm2, c.ry2), maximum);
    }

    // Within one year: the minimum goes to the first of its month, then a
    // nice range of days.
    double minimum = julianDayFromDate(15, 3, 2020);
    double maximum = julianDayFromDate(20, 5, 2020);
    const double step = niceDateAxisRange(minimum, maximum);
    EXPECT_DOUBLE_EQ(20.0, step);
    EXPECT_LE(minimum, julianDayFromDate(1, 3, 2020));
    EXPECT_GE(maximum, julianDayFromDate(20, 5, 2020));
    EXPECT_DOUBLE_EQ(0.0, std::fmod(minimum, step));
}

TEST(AxisRange, TickValues)
{
    struct Case {
        double minimum;
        double maximum;
        int divisions;
        std::vector<double> ticks;
        int exponent;
    };
    const std::vector<Case> cases = {
        {0, 1, 5, {0, 0.2, 0.4, 0.6, 0.8, 1}, -1},
        {0, 1, 4, {0, 0.25, 0.5, 0.75, 1}, -2},
        {0.05, 0.3, 3, {0.1, 0.2, 0.3}, -1},
        {-7, 7, 2, {0}, 1},
        {1, 1, 5, {1}, 0},
        {0, 17, 3, {0, 7.5, 15}, -1}, // 7.5: one more decimal
        {0, 39, 5, {0, 10, 20, 30}, 1}, // 10 x 10^0: one decimal less
        {0, 95, 11, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + " .. " + std::to_string(c.maximum) + " / "
                     + std::to_string(c.divisions));
        std::vector<double> ticks = {42.0};
        EXPECT_EQ(c.exponent, tickValues(c.minimum, c.maximum, c.divisions, ticks));
        ASSERT_EQ(c.ticks.size(), ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(c.ticks[i], ticks[i], 1e-12) << i;
    }

    std::vector<double> ticks;
    EXPECT_EQ(0, tickValues(0, std::numeric_limits<double>::infinity(), 5, ticks));
    EXPECT_EQ(1u, ticks.size());
    EXPECT_NO_THROW(tickValues(0, 1, 1, ticks)); // needs 2 divisions: no division by zero
}

TEST(AxisRange, TickValuesForStep)
{
    std::vector<double> ticks;
    EXPECT_EQ(-1, tickValuesForStep(0.05, 1.0, 0.25, ticks));
    EXPECT_EQ((std::vector<double> {0.25, 0.5, 0.75}), ticks); // the maximum itself is left out
    EXPECT_EQ(1, tickValuesForStep(-20, 35, 10, ticks));
    EXPECT_EQ((std::vector<double> {-20, -10, 0, 10, 20, 30}), ticks);
    EXPECT_EQ(0, tickValuesForStep(3, 3, 1, ticks));
    EXPECT_EQ((std::vector<double> {3}), ticks);

    // Steps that would never end the list.
    EXPECT_EQ(0, tickValuesForStep(0, 1, 0, ticks));
    EXPECT_EQ((std::vector<double> {0}), ticks);
    EXPECT_EQ(0, tickValuesForStep(0, 1, -1, ticks));
    EXPECT_EQ(1u, ticks.size());
    tickValuesForStep(0, 1e12, 1e-3, ticks);
    EXPECT_EQ(maxTickCount, ticks.size());
}

TEST(AxisRange, Bins)
{
    const std::vector<double> edges = {1, 2};
    EXPECT_EQ(0u, binIndex(0.5, edges));
    EXPECT_EQ(0u, binIndex(1.0, edges));
    EXPECT_EQ(1u, binIndex(1.5, edges));
    EXPECT_EQ(1u, binIndex(2.0, edges));
    EXPECT_EQ(2u, binIndex(2.5, edges));
    EXPECT_EQ(0u, binIndex(7.0, {}));

    EXPECT_EQ("SOIL <= 1", binLabel(edges, 0, "SOIL"));
    EXPECT_EQ("1 < SOIL <= 2", binLabel(edges, 1, "SOIL"));
    EXPECT_EQ(" 2 < SOIL ", binLabel(edges, 2, "SOIL"));
    EXPECT_EQ("P <= 1.23457e+06", binLabel({1234567.0}, 0, "P"));
    EXPECT_EQ("0.5 < %s%d <= 0.75", binLabel({0.5, 0.75}, 1, "%s%d")); // names are data, not formats
    EXPECT_THROW(binLabel(edges, 3, "SOIL"), std::out_of_range);
    EXPECT_THROW(binLabel({}, 0, "SOIL"), std::out_of_range);
}
