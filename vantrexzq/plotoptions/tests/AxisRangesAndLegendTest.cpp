#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/Frames.h>
#include <zqcore/StyleSetters.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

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

TEST_F(AxisRangesAndLegendTest, ContourLegendsFollowTheirMarkerTexts)
{
    const auto shown = [](int group) {
        bool show = false;
        getStyleValue({"GlobalContour", "Legend", "Show"}, show, group);
        return show;
    };
    const auto number = [](int group, std::initializer_list<const char*> tail) {
        double value = -1.0;
        const std::vector<const char*> w(tail);
        if (w.size() == 1)
            getStyleValue({"GlobalContour", "Legend", w[0]}, value, group);
        else
            getStyleValue({"GlobalContour", "Legend", w[0], w[1]}, value, group);
        return value;
    };
    for (int group = 1; group <= 5; ++group)
        setStyleValue({"GlobalContour", "Legend", "Show"}, true, group);

    // The default frame set holds the markers of groups 1, 2 and 3.
    options.applyContourLegends();
    struct Case {
        int group;
        bool shown;
        double x, y;
    };
    for (const Case& c : {Case{1, true, 100, 100}, Case{2, true, 100, 0}, Case{3, true, 100, 10},
                          Case{4, true, -1, -1}, Case{5, false, -1, -1}}) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(shown(c.group), c.shown);
        if (c.group == 4 || !c.shown)
            continue;
        EXPECT_DOUBLE_EQ(number(c.group, {"XYPos", "X"}), c.x);
        EXPECT_DOUBLE_EQ(number(c.group, {"XYPos", "Y"}), c.y);
        EXPECT_DOUBLE_EQ(number(c.group, {"RowSpacing"}), 1.4);
        bool header = true, grid = true;
        getStyleValue({"GlobalContour", "Legend", "ShowHeader"}, header, c.group);
        getStyleValue({"GlobalContour", "Legend", "OverlayBarGrid"}, grid, c.group);
        EXPECT_FALSE(header);
        EXPECT_FALSE(grid);
    }
    EXPECT_DOUBLE_EQ(number(1, {"HeaderTextShape", "Height"}), 2.0 * frameAspectFactor(2.5));
    EXPECT_DOUBLE_EQ(number(1, {"NumberTextShape", "Height"}), 2.0 * frameAspectFactor(2.5));
    options.applyLegendStyles(4);
    EXPECT_FALSE(shown(4)) << "group 4 has no marker";

    // The inactive-cell legend (group 5) shows with its header once its
    // text is stored; the margin is capped at 5, point sizes are kept.
    OpText inactive;
    inactive.text = "&(AUXFRAME:ZQ_INACTIVELEGEND)";
    inactive.sizeUnits = 2;
    inactive.height = 14.0;
    inactive.x = 20.0;
    inactive.y = 30.0;
    inactive.boxType = 1;
    inactive.boxMargin = 9.0;
    inactive.boxFillColor = 3;
    options.newPaperLayout();
    ASSERT_TRUE(options.activateFrame(0));
    ASSERT_NE(inactive.create(), 0);
    options.saveAnnotations(0);
    ASSERT_NE(options.findFrameText("ZQ_INACTIVELEGEND"), nullptr);
    options.applyContourLegends();
    EXPECT_TRUE(shown(5));
    bool header = false;
    getStyleValue({"GlobalContour", "Legend", "ShowHeader"}, header, 5);
    EXPECT_TRUE(header);
    EXPECT_DOUBLE_EQ(number(5, {"XYPos", "X"}), 20.0);
    EXPECT_DOUBLE_EQ(number(5, {"HeaderTextShape", "Height"}), 14.0);
    EXPECT_DOUBLE_EQ(number(5, {"Box", "Margin"}), 5.0);
    int fill = -1;
    getStyleValue({"GlobalContour", "Legend", "Box", "FillColor"}, fill, 5);
    EXPECT_EQ(fill, 3);
    EXPECT_FALSE(shown(1)) << "the frame held no group 1 marker when the set was saved";

    // Without stored texts every contour legend is hidden.
    options.clearAnnotations(0);
    options.applyContourLegends();
    for (int group : {1, 2, 3, 5})
        EXPECT_FALSE(shown(group)) << group;
}

namespace {

// Zone 1 the reference curve, zone 2 a compared one, each a map on Y axis 1.
class FitAfterComparisonTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        options.initialise();
        buildDataSet({"T", "OPR"}, {{"REF", 3, 1, 1, ZoneType_Ordered}, {"CMP", 3, 1, 1, ZoneType_Ordered}},
                     PlotType_XYLine);
        setValues(1, 1, {0, 10, 20});
        setValues(1, 2, {10, 20, 30});
        setValues(2, 1, {0, 10, 20});
        setValues(2, 2, {5, 60, 70});
        testsupport::EngineLock lock;
        for (VexEntIndex_t zone = 1; zone <= 2; ++zone) {
            VexUtilLineMapCreate();
            vantrex::toolbox::Set map(static_cast<LgIndex_t>(zone));
            VexUtilLineMapSetAssignment("Zone", map.getRef(), 0.0, zone);
            VexUtilLineMapSetAssignment("XAxisVar", map.getRef(), 0.0, 1);
            VexUtilLineMapSetAssignment("YAxisVar", map.getRef(), 0.0, 2);
            VexUtilLineMapSetAssignment("YAxis", map.getRef(), 0.0, 1);
        }
        vantrex::toolbox::Set both(std::set<int>{1, 2});
        VexUtilLineMapSetActive(both.getRef(), AssignOp_Equals);
    }
    static void yRange(double& low, double& high) { VexUtilAxisGetRange('Y', 1, &low, &high); }

    PlotOptionsXY options;
};

} // namespace

TEST_F(FitAfterComparisonTest, TheYAxisWidensToTheComparedCurves)
{
    setXYAxisRange('Y', 1, 10.0, 30.0);
    options.fitXYAxes(false);
    double low = 0.0;
    double high = 0.0;
    yRange(low, high);
    EXPECT_LE(low, 5.0);
    EXPECT_GE(high, 70.0);
    Set_s* active = nullptr;
    ASSERT_TRUE(VexUtilLineMapGetActive(&active));
    vantrex::toolbox::Set shown;
    shown.Take(active);
    EXPECT_EQ(1, shown.getNext(0)); // the reference curve stays

    // A range that already holds the data is never narrowed.
    setXYAxisRange('Y', 1, -100.0, 1000.0);
    options.fitXYAxes(false);
    yRange(low, high);
    EXPECT_DOUBLE_EQ(-100.0, low);
    EXPECT_DOUBLE_EQ(1000.0, high);
}

TEST_F(FitAfterComparisonTest, FromTheLaterZonesAloneTheReferenceIsHidden)
{
    setXYAxisRange('Y', 1, -100.0, 1000.0);
    options.fitXYAxes(true);
    double low = 0.0;
    double high = 0.0;
    yRange(low, high);
    EXPECT_DOUBLE_EQ(0.0, low); // 5 .. 70 widened to steps of 20
    EXPECT_DOUBLE_EQ(80.0, high);
    Set_s* active = nullptr;
    ASSERT_TRUE(VexUtilLineMapGetActive(&active));
    vantrex::toolbox::Set shown;
    shown.Take(active);
    EXPECT_EQ(2, shown.getNext(0));
    EXPECT_EQ(0, shown.getNext(2));
}

TEST(ProfileBars, BarSizes)
{
    struct Case {
        int bars, series;
        double size;
    };
    for (const Case& c : {Case{4, 1, 3.75}, Case{0, 1, 3.0}, Case{200, 1, 0.3}, Case{4, 3, 1.25}, Case{4, 0, 3.75}})
        EXPECT_DOUBLE_EQ(c.size, PlotOptionsXY::profileBarSize(c.bars, c.series)) << c.bars << "/" << c.series;
}

TEST_F(AxisRangesAndLegendTest, ProfileBarsAndTheirPercentageMarkers)
{
    buildDataSet({"DEPTH", "OPR", "COMPL", "PCT"}, {{"Z", 3, 1, 1, ZoneType_Ordered}}, PlotType_XYLine);
    options.addProfileBarChart("OPR", 2, 1, true, 4, 1);
    ASSERT_EQ(2, VexUtilLineMapGetCount());
    struct Assigned {
        VexEntIndex_t zone = 0, x = 0, y = 0;
        int32_t xAxis = 0, yAxis = 0;
    };
    const auto assignmentOf = [](LgIndex_t map) {
        Assigned a;
        FunctionDependency_e dependency{};
        VexUtilLineMapGetAssignment(map, &a.zone, &a.x, &a.y, &a.xAxis, &a.yAxis, &dependency);
        return a;
    };
    const Assigned bars = assignmentOf(1);
    EXPECT_EQ(2, bars.x);
    EXPECT_EQ(3, bars.y);
    EXPECT_EQ(1, bars.xAxis);
    const Assigned markers = assignmentOf(2);
    EXPECT_EQ(4, markers.x);
    EXPECT_EQ(3, markers.y);
    EXPECT_EQ(5, markers.xAxis);
    testsupport::EngineText name;
    VexUtilLineMapGetNameForFrame(VexUtilFrameGetUniqueID(), 1, name.out());
    EXPECT_EQ("OPR", name.str());
    EXPECT_EQ(options.findVariable("OPR", false), options.getCurrentXYStyleVariable());

    VexArbParam_t shown = 0;
    VexUtilLineMapStyleGetArbValue(1, "BarCharts", "Show", nullptr, &shown);
    EXPECT_EQ(1, shown);
    VexArbParam_t color = -1;
    VexUtilLineMapStyleGetArbValue(1, "BarCharts", "Color", nullptr, &color);
    EXPECT_EQ(options.lineColorCode(options.findVariable("OPR", false), 1), color);
    VexUtilLineMapStyleGetArbValue(2, "BarCharts", "Show", nullptr, &shown);
    EXPECT_EQ(0, shown);
    EXPECT_DOUBLE_EQ(100.0, axisValue<double>('X', 5, {"RangeMax"}, -1.0));
    EXPECT_DOUBLE_EQ(20.0, axisValue<double>('X', 5, {"GRSpacing"}, -1.0));
}

TEST_F(AxisRangesAndLegendTest, GridFrameAxes)
{
    bool shown = true;

    // 2D: the frame becomes a 2D grid plot with the program's line art.
    options.apply2DGridAxesStyle();
    EXPECT_EQ(PlotType_Cartesian2D, VexUtilFrameGetPlotType());
    bool provider = false;
    for (const std::string& entry : styleEntries("GlobalScatter"))
        provider = provider || (entry.find("LineArtProvider") != std::string::npos
                                && entry.find("Vantrex ZQ") != std::string::npos);
    EXPECT_TRUE(provider);
    int color = -1;
    getStyleValue({"TwoDAxis", "XDetail", "AxisLine", "Color"}, color);
    EXPECT_EQ(options.getColorCode(43), color);
    double offset = 0.0;
    getStyleValue({"TwoDAxis", "YDetail", "Title", "Offset"}, offset);
    EXPECT_DOUBLE_EQ(8.0, offset);
    bool gridlines = true;
    getStyleValue({"TwoDAxis", "YDetail", "Gridlines", "Show"}, gridlines);
    EXPECT_FALSE(gridlines);

    // 3D: major grid lines solid with mark 2, the orientation axis from the
    // default "ZQ_ORIENTAXIS" text (height 2 at 8, 84).
    EXPECT_TRUE(PlotOptionsXY::setGridPlotType(true));
    EXPECT_EQ(PlotType_Cartesian3D, VexUtilFrameGetPlotType());
    options.storeOption(OptionAxesGridMajorMark, 2);
    options.storeOption(OptionAxesGridMinorMark, 0);
    options.apply3DAxesStyle();
    options.applyOrientationAxis();
    getStyleValue({"ThreeDAxis", "ZDetail", "Gridlines", "Show"}, gridlines);
    EXPECT_TRUE(gridlines);
    getStyleValue({"ThreeDAxis", "ZDetail", "MinorGridlines", "Show"}, gridlines);
    EXPECT_FALSE(gridlines);
    int format = -1;
    getStyleValue({"ThreeDAxis", "ZDetail", "TickLabel", "NumFormat", "Formatting"}, format);
    EXPECT_EQ(3, format);
    getStyleValue({"ThreeDAxis", "FrameAxis", "Show"}, shown);
    EXPECT_TRUE(shown);
    double size = 0.0;
    getStyleValue({"ThreeDAxis", "FrameAxis", "Size"}, size);
    EXPECT_DOUBLE_EQ(8.0, size);
    double y = 0.0;
    getStyleValue({"ThreeDAxis", "FrameAxis", "XYPos", "Y"}, y);
    EXPECT_DOUBLE_EQ(84.0, y);

    options.clearAnnotations(0);
    options.applyOrientationAxis();
    getStyleValue({"ThreeDAxis", "FrameAxis", "Show"}, shown);
    EXPECT_FALSE(shown);
}
