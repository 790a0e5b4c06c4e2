// Operations on one XY value row, and style values reached below a kept
// style value with extra names and offsets.
#include <zqplot/StyleValueAccess.h>
#include <zqplot/ValueRowMath.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <zqcore/StyleSetters.h>

#include <zqcorebase/DateUtils.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

using namespace vantrexzq;

namespace {

XYValueRow rowOf(XYValueRows& table, const std::vector<double>& values)
{
    XYValueRow row = table.appendRow();
    row.setCount(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        row.setValue(static_cast<int>(i), values[i]);
    return row;
}

} // namespace

TEST(ValueRowTest, TimeDateAndSimpleOperations)
{
    XYValueRows table(4, 3);
    XYValueRow row = table.appendRow();
    EXPECT_EQ(rowTime(row), 0.0);
    EXPECT_EQ(rowDate(row), 0.0);
    setRowDate(row, 2005.5);
    EXPECT_DOUBLE_EQ(rowDate(row), julianDayFromDecimalYear(2005.0) + 182.625);
    setRowDate(row, 1721119.0);
    EXPECT_EQ(rowDate(row), 1721119.0) << "a day number is stored unchanged";
    row.setValue(2, -7.9);
    EXPECT_EQ(rowInt(row, 2), -7);
    addToRowValue(row, 2, 0.9);
    scaleRowValue(row, 2, 2.0);
    EXPECT_DOUBLE_EQ(row.value(2), -14.0);
    XYValueRows narrow(1, 1);
    EXPECT_EQ(rowDate(narrow.appendRow()), 0.0);
}

TEST(ValueRowTest, RatiosOfOneRow)
{
    XYValueRows table(2, 8);
    struct Case {
        double base, second, third;
        std::vector<double> outputs; // outB, outT, outSecond, outThird
    };
    for (const Case& c : {Case{1.0, 2.0, 3.0, {0.25, 0.75, 2.0, 3.0}}, Case{1e-7, 2.0, 3.0, {3.333333e-8, 1.0, 0, 0}},
                          Case{0.0, 0.0, 0.0, {0, 0, 0, 0}}}) {
        XYValueRow row = rowOf(table, {c.base, c.second, c.third, 9, 9, 9, 9});
        computeRowRatios(row, 0, 1, 2, 3, 4, 5, 6);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(row.value(3 + k), c.outputs[static_cast<std::size_t>(k)], 1e-6) << c.base << " out " << k;
    }
    // Without a third value only outB is written (the base alone counts).
    XYValueRow row = rowOf(table, {2.0, 1.0, 9, 9, 9, 9, 9});
    computeRowRatios(row, 0, 1, 20, 3, 4, 5, 6);
    EXPECT_EQ(row.value(3), 1.0);
    EXPECT_EQ(row.value(4), 9.0);
    EXPECT_EQ(row.value(5), 0.5);
    EXPECT_EQ(row.value(6), 9.0);
    // An output below 0 skips its step.
    XYValueRow skipped = rowOf(table, {2.0, 1.0, 1.0, 9});
    computeRowRatios(skipped, 0, 1, 2, -1, -1, -1, 3);
    EXPECT_EQ(skipped.value(3), 0.5);
}

TEST(ValueRowTest, TransformsAndWeightedSums)
{
    XYValueRows table(4, 3);
    XYValueRow source = rowOf(table, {10.0, 20.0, 30.0});
    XYValueRow base = rowOf(table, {1.0, 2.0, 3.0});
    XYValueRow reference = rowOf(table, {4.0, 5.0, 6.0});
    XYValueRow target = rowOf(table, {0.0, 0.0, 0.0});
    transformRowValue(target, 2.0, nullptr, nullptr, source, 1, 0, 1);
    EXPECT_EQ(target.value(0), 40.0);
    transformRowValue(target, 2.0, &base, &reference, source, 1, 2, 2);
    EXPECT_EQ(target.value(2), (20.0 - 5.0) * 2.0 + 3.0);
    transformRowValue(target, 2.0, nullptr, nullptr, source, 1, 1, 2);
    EXPECT_EQ(target.value(1), 40.0) << "missing rows count as 0";
    transformRowValue(target, 2.0, nullptr, nullptr, source, 7, 1, 3);
    EXPECT_EQ(target.value(1), 0.0);
    EXPECT_DOUBLE_EQ(weightedRowSum(source, {0, -1, 2, 3}, {0.5, 9.0, 0.1, 9.0}), 5.0 + 3.0);
}

namespace {

class StyleValueAccess : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
    }
};

} // namespace

TEST_F(StyleValueAccess, ExtraNamesFollowTheValuesOwnPath)
{
    testsupport::EngineLock lock;
    const vantrex::toolbox::StyleValue axes("XYLineAxis", "YDetail");
    EXPECT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(
        applyStyleValueByNames(axes, 42.5, 2, "RangeMax")));
    double maximum = 0.0;
    getStyleValue({"XYLineAxis", "YDetail", "RangeMax"}, maximum, 2);
    EXPECT_EQ(maximum, 42.5);

    // A style value of no names: the extra names are the whole path.
    const vantrex::toolbox::StyleValue root;
    EXPECT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(
        applyStyleInt(root, 7, styleNameIds("GlobalContour", "Labels", "AutoLevelSkip"), 1)));
    int skip = 0;
    EXPECT_EQ(readContourLabelSkip(root, skip), GetValueReturnCode_Ok);
    EXPECT_EQ(skip, 7);
    EXPECT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(setContourLegendAnchor(root, 2, 1)));
    int anchor = -1;
    readStyleInt(root, anchor, 1, -1, styleNameIds("GlobalContour", "Legend", "AnchorAlignment"));
    EXPECT_EQ(anchor, 2);
}

TEST_F(StyleValueAccess, ARefusedReadLeavesTheValue)
{
    testsupport::EngineLock lock;
    const vantrex::toolbox::StyleValue root;
    int value = 12345;
    EXPECT_NE(readStyleInt(root, value, -1, -1, styleNameIds("NoSuch", "Style")), GetValueReturnCode_Ok);
    EXPECT_EQ(value, 12345);
}
