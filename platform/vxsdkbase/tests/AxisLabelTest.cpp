// Tick values and tick labels of the XY axes.
#include <vxsdkbase/VexTypes.h>
#include <vxsdkbase/testing_draw.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using vxsdkbase::testing::axisTicks;
using vxsdkbase::testing::formatNumber;

TEST(AxisLabels, NumberFormats)
{
    const struct {
        double value;
        int formatting;
        int precision;
        const char *text;
    } cases[] = {
        {1234.5, NumberFormat_Integer, 3, "1235"},
        {-0.4, NumberFormat_Integer, 3, "0"},
        {0.25, NumberFormat_FixedFloat, 3, "0.250"},
        {1500.0, NumberFormat_Exponential, 2, "1.50e+03"},
        {0.30000000000000004, NumberFormat_BestFloat, 6, "0.3"},
        {-0.0, NumberFormat_BestFloat, 6, "0"},
        {1.0e9, NumberFormat_BestFloat, 6, "1e+09"},
        {1500.0, NumberFormat_SuperScript, 3, "1.5×10³"},
        {2.0, NumberFormat_SuperScript, 3, "2"},
        {1000.0, NumberFormat_LogSuperScript, 3, "10³"},
        {0.01, NumberFormat_LogSuperScript, 3, "10⁻²"},
        {300.0, NumberFormat_LogSuperScript, 3, "3×10²"},
        {42.0, NumberFormat_CustomLabel, 6, "42"},
        {std::nan(""), NumberFormat_BestFloat, 6, "NaN"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatNumber(c.value, c.formatting, c.precision), c.text) << c.value << " as " << c.formatting;
}

TEST(AxisLabels, DatesGoThroughTheDateFormatter)
{
    EXPECT_EQ(formatNumber(43831.0, NumberFormat_TimeDate, 6, "yyyy-mm-dd"), "2020-01-01");
    EXPECT_EQ(formatNumber(43831.5, NumberFormat_TimeDate, 6, "dd mmm yyyy hh:mm"), "01 Jan 2020 12:00");
    EXPECT_EQ(formatNumber(1.0e9, NumberFormat_TimeDate, 6, "yyyy"), "1e+09") << "no date: the number";
}

namespace {

std::vector<double> values(const std::vector<vxsdkbase::testing::AxisTick> &ticks, bool major)
{
    std::vector<double> out;
    for (const auto &t : ticks)
        if (t.major == major)
            out.push_back(t.value);
    return out;
}

void expectNear(const std::vector<double> &got, const std::vector<double> &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); ++k)
        EXPECT_NEAR(got[k], want[k], 1e-9 * std::max(1.0, std::abs(want[k]))) << k;
}

} // namespace

TEST(AxisLabels, LinearTicks)
{
    expectNear(values(axisTicks(0, 1, false, true, 0, 0, 0), true), {0, 0.2, 0.4, 0.6, 0.8, 1.0});
    {
        SCOPED_TRACE("a reversed range ticks the same values");
        expectNear(values(axisTicks(1, 0, false, true, 0, 0, 0), true), {0, 0.2, 0.4, 0.6, 0.8, 1.0});
    }
    expectNear(values(axisTicks(-3, 7, false, true, 0, 0, 0), true), {-2, 0, 2, 4, 6});
    // Spacing and anchor, minor ticks between.
    const auto spaced = axisTicks(0, 10, false, false, 2.5, 1.0, 1);
    expectNear(values(spaced, true), {1.0, 3.5, 6.0, 8.5});
    expectNear(values(spaced, false), {2.25, 4.75, 7.25, 9.75});
    // A spacing that would give too many ticks falls back to the automatic one.
    EXPECT_EQ(values(axisTicks(0, 1, false, false, 1e-9, 0, 0), true).size(), 6u);
    EXPECT_TRUE(axisTicks(1, 1, false, true, 0, 0, 0).empty()) << "an empty range";
}

TEST(AxisLabels, LogarithmicTicks)
{
    const auto ticks = axisTicks(1, 1000, true, true, 0, 0, 1);
    expectNear(values(ticks, true), {1, 10, 100, 1000});
    EXPECT_EQ(values(ticks, false).size(), 24u) << "2 to 9 in each decade";
    {
        SCOPED_TRACE("less than a decade: plain values");
        expectNear(values(axisTicks(2, 5, true, true, 0, 0, 0), true), {2, 3, 4, 5});
    }
    EXPECT_TRUE(axisTicks(0, 10, true, true, 0, 0, 0).empty()) << "no logarithm of 0";
    EXPECT_LE(values(axisTicks(1e-100, 1e100, true, true, 0, 0, 0), true).size(), 20u)
        << "many decades: every few";
}
