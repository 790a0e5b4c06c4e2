#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/StyleSetters.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

using namespace vantrexzq;

namespace {

class AxisRangesAndLegendTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        options.initialise();
        buildDataSet({"T", "A"}, {{"Z", 3, 1, 1, ZoneType_Ordered}}, PlotType_XYLine);
    }

    template <typename T>
    static T axisValue(char letter, int axis, std::initializer_list<const char*> tail, T fallback)
    {
        T value = fallback;
        const char* detail = letter == 'X' ? "XDetail" : "YDetail";
        const char* words[4] = {nullptr, nullptr, nullptr, nullptr};
        int n = 0;
        for (const char* word : tail)
            words[n++] = word;
        if (n == 1)
            getStyleValue({"XYLineAxis", detail, words[0]}, value, axis);
        else
            getStyleValue({"XYLineAxis", detail, words[0], words[1]}, value, axis);
        return value;
    }

    PlotOptionsXY options;
};

} // namespace

TEST_F(AxisRangesAndLegendTest, NiceRanges)
{
    struct Case {
        double minimum, maximum;
        bool round;
        double low, high, spacing, anchor;
    };
    const Case cases[] = {
        {3.0, 97.0, true, 0.0, 100.0, 20.0, 0.0},  // widened to the step, anchored at 0
        {3.0, 97.0, false, 3.0, 97.0, 20.0, 3.0}, // kept as given, anchored at the minimum
        {97.0, 3.0, false, 0.0, 100.0, 20.0, 0.0}, // reversed: the widened range
    };
    for (const Case& c : cases) {
        options.setXYAxisNiceRange('Y', 2, c.minimum, c.maximum, c.round, false);
        EXPECT_DOUBLE_EQ(c.low, axisValue<double>('Y', 2, {"RangeMin"}, -1.0)) << c.minimum << " " << c.round;
        EXPECT_DOUBLE_EQ(c.high, axisValue<double>('Y', 2, {"RangeMax"}, -1.0));
        EXPECT_DOUBLE_EQ(c.spacing, axisValue<double>('Y', 2, {"GRSpacing"}, -1.0));
        EXPECT_DOUBLE_EQ(c.anchor, axisValue<double>('Y', 2, {"GRAnchor"}, -1.0));
        EXPECT_FALSE(axisValue<bool>('Y', 2, {"AutoGrid"}, true));
        EXPECT_EQ(0, getXYAxisCoordScale('Y', 2));
    }

    options.setXYAxisRangeWithSpacing('X', 1, 10.0, 50.0, 7.5, 10.0);
    EXPECT_DOUBLE_EQ(7.5, axisValue<double>('X', 1, {"GRSpacing"}, -1.0));
    EXPECT_DOUBLE_EQ(10.0, axisValue<double>('X', 1, {"GRAnchor"}, -1.0));
    EXPECT_DOUBLE_EQ(50.0, axisValue<double>('X', 1, {"RangeMax"}, -1.0));

    options.setXYAxisRangeAutoGrid('X', 1, 2.0, 4.0);
    EXPECT_TRUE(axisValue<bool>('X', 1, {"AutoGrid"}, false));
    EXPECT_DOUBLE_EQ(0.0, axisValue<double>('X', 1, {"GRAnchor"}, -1.0));
    EXPECT_DOUBLE_EQ(2.0, axisValue<double>('X', 1, {"RangeMin"}, -1.0));
}

TEST_F(AxisRangesAndLegendTest, LogarithmicRangeKeepsTheFittedMinimumBelowTheThreshold)
{
    options.setXYAxisLogRange('Y', 1, 0.5, 5000.0);
    EXPECT_EQ(1, getXYAxisCoordScale('Y', 1));
    EXPECT_TRUE(axisValue<bool>('Y', 1, {"AutoGrid"}, false));
    EXPECT_DOUBLE_EQ(5000.0, axisValue<double>('Y', 1, {"RangeMax"}, -1.0));
    EXPECT_DOUBLE_EQ(0.5, axisValue<double>('Y', 1, {"RangeMin"}, -1.0));

    // A minimum of 0 (or up to 5e-6) leaves the fitted minimum.
    options.setXYAxisLogRange('Y', 1, 0.0, 100.0);
    EXPECT_DOUBLE_EQ(100.0, axisValue<double>('Y', 1, {"RangeMax"}, -1.0));
    EXPECT_GT(axisValue<double>('Y', 1, {"RangeMin"}, -1.0), 0.0);
}

TEST_F(AxisRangesAndLegendTest, LineLegendFollowsItsMarkerText)
{
    // The default frame set holds the "ZQ_LEGEND" marker: the line legend
    // shows, styled from it.
    options.applyLineLegend();
    bool show = false;
    getStyleValue({"GlobalLinePlot", "Legend", "Show"}, show);
    EXPECT_TRUE(show);
    double x = -1.0;
    getStyleValue({"GlobalLinePlot", "Legend", "XYPos", "X"}, x);
    EXPECT_DOUBLE_EQ(100.0, x);

    // A margin above 5 is capped for the line legend, not for others; a
    // negative margin writes none.
    OpText text;
    text.text = "&(AUXFRAME:ZQ_LEGEND)";
    text.sizeUnits = 2;
    text.height = 12.0;
    text.boxType = 1;
    text.boxMargin = 7.0;
    options.applyLegendText("GlobalLinePlot", text);
    options.applyLegendText("GlobalScatter", text);
    double margin = -1.0;
    getStyleValue({"GlobalLinePlot", "Legend", "Box", "Margin"}, margin);
    EXPECT_DOUBLE_EQ(5.0, margin);
    getStyleValue({"GlobalScatter", "Legend", "Box", "Margin"}, margin);
    EXPECT_DOUBLE_EQ(7.0, margin);
    double height = -1.0;
    getStyleValue({"GlobalScatter", "Legend", "TextShape", "Height"}, height);
    EXPECT_DOUBLE_EQ(12.0, height); // point sizes are not scaled by the frame shape

    options.clearAnnotations(0);
    options.applyLineLegend();
    getStyleValue({"GlobalLinePlot", "Legend", "Show"}, show);
    EXPECT_FALSE(show);
}
