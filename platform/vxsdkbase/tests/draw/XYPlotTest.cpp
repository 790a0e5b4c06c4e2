// XY plots: legend, symbols, bar charts, error bars and further axes.
#include "DrawHost.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace drawtest;

namespace {

class XYPlotTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        if (HasFatalFailure())
            return;
        // A low curve: the upper part of the grid area stays empty.
        makeXYFrame({0, 1, 2}, {0, 0.5, 0});
        if (HasFatalFailure())
            return;
        for (const auto &axis : {std::make_pair("XDetail", 2.0), std::make_pair("YDetail", 2.0)}) {
            ASSERT_LE(setStyle({"XYLineAxis", axis.first, "RangeMin"}, 0.0, 0, 1), SetValueReturnCode_DuplicateValue);
            ASSERT_LE(setStyle({"XYLineAxis", axis.first, "RangeMax"}, axis.second, 0, 1),
                      SetValueReturnCode_DuplicateValue);
        }
        ASSERT_EQ(mapStyle(1, {"LineMap", "Lines", "Color"}, 0, 3), SetValueReturnCode_Ok);
        ASSERT_EQ(mapStyle(1, {"LineMap", "Lines", "LineThickness"}, 1.0, 0), SetValueReturnCode_Ok);
    }

    static SetValueReturnCode_e mapStyle(LgIndex_t map, std::vector<const char *> path, double d, VexArbParam_t i)
    {
        const testsupport::EngineSet maps{map};
        path.resize(6, nullptr);
        const SetValueReturnCode_e code =
            VexUtilStyleSetLowLevel(nullptr, d, i, reinterpret_cast<VexArbParam_t>(maps.get()), AssignOp_Equals, path[0],
                                    path[1], path[2], path[3], path[4], path[5], FALSE);
        return code;
    }

    QImage draw()
    {
        EXPECT_EQ(VexUtilRedraw(TRUE), TRUE) << lastError();
        return host->pageImage();
    }

    // Pixels of a colour inside a rectangle of frame coordinates.
    static int count(const QImage &image, double fx0, double fy0, double fx1, double fy1, const QColor &color)
    {
        const QPoint a = framePixel(fx0, fy0), b = framePixel(fx1, fy1);
        int n = 0;
        for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
            for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x)
                if (image.valid(x, y) && distance(image.pixelColor(x, y), color) < 60)
                    ++n;
        return n;
    }
};

// A dynamic label callback: a wide label at X = 1, none elsewhere; it keeps
// the values it was asked for.
struct LabelClient {
    std::vector<double> asked;
};

VexBoolean_t wideLabelAtOne(double value, VexArbParam_t client, char **label)
{
    reinterpret_cast<LabelClient *>(client)->asked.push_back(value);
    if (value != 1.0)
        return FALSE;
    const std::string text = "WWWWWWWW";
    *label = VexUtilStringAlloc(static_cast<LgIndex_t>(text.size() + 1), "dynamic label");
    std::copy(text.c_str(), text.c_str() + text.size() + 1, *label);
    return TRUE;
}

} // namespace

TEST_F(XYPlotTest, LegendShowsTheMapsLineAndName)
{
    // The legend stands at the top right of the grid area: the line sample
    // is the only blue there, the name the only dark text.
    const QImage shown = draw();
    EXPECT_GT(count(shown, 60, 80, 95, 70, basic(3)), 5);
    EXPECT_GT(count(shown, 60, 80, 95, 70, Qt::black), 5);

    ASSERT_EQ(setStyle({"GlobalLinePlot", "Legend", "Show"}, 0, 0), SetValueReturnCode_Ok);
    const QImage hidden = draw();
    EXPECT_EQ(count(hidden, 60, 80, 95, 70, basic(3)), 0);

    // A map kept out of the legend leaves none.
    ASSERT_EQ(setStyle({"GlobalLinePlot", "Legend", "Show"}, 0, 1), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "Assign", "ShowInLegend"}, 0, 0), SetValueReturnCode_Ok);
    EXPECT_EQ(count(draw(), 60, 80, 95, 70, basic(3)), 0);
}

TEST_F(XYPlotTest, SymbolsStandAtThePoints)
{
    ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowLines", FALSE), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowSymbols", TRUE), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "Symbols", "FillMode"}, 0, FillMode_UseSpecificColor), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "Symbols", "FillColor"}, 0, 5), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "Symbols", "Size"}, 5.0, 0), SetValueReturnCode_Ok);
    const QImage image = draw();
    EXPECT_LT(distance(pixel(image, gridPixel(1, 0.5)), basic(5)), 10) << "a filled symbol";
    EXPECT_LT(distance(pixel(image, gridPixel(0.5, 0.25)), Qt::white), 10) << "no line between";

    // A character as the symbol: dark pixels near the point, none at the
    // centre of a filled square any more.
    ASSERT_EQ(mapStyle(1, {"LineMap", "Symbols", "SymbolShape", "IsASCII"}, 0, 1), SetValueReturnCode_Ok);
    const QImage letters = draw();
    EXPECT_GT(distance(pixel(letters, gridPixel(1, 0.5)), basic(5)), 10);
}

TEST_F(XYPlotTest, BarChartsAndErrorBars)
{
    ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowLines", FALSE), SetValueReturnCode_Ok);
    EXPECT_LT(distance(pixel(draw(), gridPixel(1, 0.25)), Qt::white), 10);

    // A bar from 0 up to the point, in the line colour.
    ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowBarCharts", TRUE), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "BarCharts", "Show"}, 0, 1), SetValueReturnCode_Ok);
    QImage image = draw();
    EXPECT_LT(distance(pixel(image, gridPixel(1, 0.25)), basic(3)), 10) << "inside the bar";
    EXPECT_LT(distance(pixel(image, gridPixel(1, 0.75)), Qt::white), 10) << "above it";

    // Vertical error bars of the Y values: from 0 to twice the value.
    ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowBarCharts", FALSE), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowErrorBars", TRUE), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "ErrorBars", "Show"}, 0, 1), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "ErrorBars", "Var"}, 0, 2), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "ErrorBars", "LineThickness"}, 1.0, 0), SetValueReturnCode_Ok);
    image = draw();
    EXPECT_LT(qGray(pixel(image, gridPixel(1, 0.9)).rgb()), 80) << "on the error bar";
    EXPECT_LT(distance(pixel(image, gridPixel(1, 1.2)), Qt::white), 10) << "beyond its end";
}

TEST_F(XYPlotTest, ASecondYAxisAppearsOnTheRight)
{
    auto darkRightOfGrid = [&](const QImage &image) {
        const QPoint top = gridPixel(2, 2), bottom = gridPixel(2, 0);
        int dark = 0;
        for (int y = top.y(); y <= bottom.y(); ++y)
            for (int x = top.x() + 3; x <= top.x() + 10; ++x) // short of the frame border
                if (image.valid(x, y) && qGray(image.pixel(x, y)) < 128)
                    ++dark;
        return dark;
    };
    ASSERT_EQ(setStyle({"GlobalLinePlot", "Legend", "Show"}, 0, 0), SetValueReturnCode_Ok);
    EXPECT_EQ(darkRightOfGrid(draw()), 0);
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    const testsupport::EngineSet maps{2};
    ASSERT_EQ(VexUtilLineMapSetActive(maps.get(), AssignOp_PlusEquals), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilLineMapSetAssignment("YAxis", maps.get(), 2, 2), SetValueReturnCode_Ok);
    EXPECT_GT(darkRightOfGrid(draw()), 10) << "ticks and labels of Y axis 2";
}

TEST_F(XYPlotTest, LinePatternsLeaveGaps)
{
    auto bluePixels = [&](const QImage &image) {
        int n = 0;
        for (double x = 0.05; x < 0.95; x += 0.01)
            n += distance(pixel(image, gridPixel(x, x * 0.5)), basic(3)) < 60;
        return n;
    };
    const int solid = bluePixels(draw());
    ASSERT_EQ(mapStyle(1, {"LineMap", "Lines", "LinePattern"}, 0, LinePattern_Dashed), SetValueReturnCode_Ok);
    const int dashed = bluePixels(draw());
    EXPECT_GT(solid, 80);
    EXPECT_LT(dashed, solid - 15);
    EXPECT_GT(dashed, 20);
}

TEST_F(XYPlotTest, TickLabelsComeFromTheDynamicLabelCallbackOfTheAxis)
{
    ASSERT_EQ(setStyle({"GlobalLinePlot", "Legend", "Show"}, 0, 0), SetValueReturnCode_Ok);
    // Dark pixels below the grid area, where the X tick labels stand, left
    // of X = 0.75, and from there to the right end.
    auto labels = [&](const QImage &image) {
        const QPoint origin = gridPixel(0, 0), middle = gridPixel(0.75, 0), end = gridPixel(2, 0);
        std::pair<int, int> dark{0, 0};
        for (int y = origin.y() + 8; y <= origin.y() + 30; ++y)
            for (int x = origin.x() - 20; x <= end.x() + 20; ++x)
                if (image.valid(x, y) && qGray(image.pixel(x, y)) < 128)
                    ++(x < middle.x() ? dark.first : dark.second);
        return dark;
    };
    const auto numbers = labels(draw());
    ASSERT_GT(numbers.first, 10);
    ASSERT_GT(numbers.second, 10);
    ASSERT_EQ(setStyle({"XYLineAxis", "XDetail", "TickLabel", "Show"}, 0, 0, 1), SetValueReturnCode_Ok);
    const auto none = labels(draw());
    ASSERT_EQ(setStyle({"XYLineAxis", "XDetail", "TickLabel", "Show"}, 0, 1, 1), SetValueReturnCode_Ok);

    const std::string name = "Bins";
    ASSERT_EQ(setStyle({"XYLineAxis", "XDetail", "TickLabel", "NumFormat", "Formatting"}, 0, NumberFormat_DynamicLabel, 1),
              SetValueReturnCode_Ok);
    ASSERT_EQ(setStyle({"XYLineAxis", "XDetail", "TickLabel", "NumFormat", "DynamicLabelName"}, 0,
                       reinterpret_cast<VexArbParam_t>(name.c_str()), 1),
              SetValueReturnCode_Ok);
    EXPECT_EQ(labels(draw()), numbers) << "no callback under the name: the values themselves";

    LabelClient client;
    ASSERT_EQ(VexUtilDynamicLabelRegisterCallback("Bins", &wideLabelAtOne, reinterpret_cast<VexArbParam_t>(&client)),
              TRUE);
    const auto dynamic = labels(draw());
    EXPECT_EQ(dynamic.first, none.first) << "no labels where the callback gives none";
    EXPECT_GT(dynamic.second, numbers.second) << "one label wider than the numbers";
    ASSERT_FALSE(client.asked.empty());
    EXPECT_NE(std::find(client.asked.begin(), client.asked.end(), 1.0), client.asked.end());
    for (double v : client.asked)
        EXPECT_TRUE(v >= 0.0 && v <= 2.0) << "asked for " << v << ", off the axis";

    // Another axis format ignores the callback; removing it brings the
    // values back.
    ASSERT_EQ(setStyle({"XYLineAxis", "XDetail", "TickLabel", "NumFormat", "Formatting"}, 0, NumberFormat_BestFloat, 1),
              SetValueReturnCode_Ok);
    client.asked.clear();
    EXPECT_EQ(labels(draw()), numbers);
    EXPECT_TRUE(client.asked.empty());
    ASSERT_EQ(setStyle({"XYLineAxis", "XDetail", "TickLabel", "NumFormat", "Formatting"}, 0, NumberFormat_DynamicLabel, 1),
              SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilDynamicLabelRegisterCallback("Bins", nullptr, 0), TRUE);
    EXPECT_EQ(labels(draw()), numbers);

    VexUtilLastErrorMessageClear();
    EXPECT_EQ(VexUtilDynamicLabelRegisterCallback("", &wideLabelAtOne, 0), FALSE);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
}

TEST_F(XYPlotTest, AnAxisAlignedToASideStandsThere)
{
    ASSERT_EQ(setStyle({"GlobalLinePlot", "Legend", "Show"}, 0, 0), SetValueReturnCode_Ok);
    // Room for axes right of the grid area and above it.
    ASSERT_LE(setStyle({"XYLineAxis", "ViewportPosition", "X2"}, 75.0, 0), SetValueReturnCode_DuplicateValue);
    ASSERT_LE(setStyle({"XYLineAxis", "ViewportPosition", "Y1"}, 25.0, 0), SetValueReturnCode_DuplicateValue);
    ASSERT_LE(setStyle({"XYLineAxis", "ViewportPosition", "Y2"}, 70.0, 0), SetValueReturnCode_DuplicateValue);
    // Dark pixels left and right of the grid area, below and above it.
    struct Sides {
        int left = 0, right = 0, below = 0, above = 0;
    };
    auto sides = [&](const QImage &image) {
        const QPoint low = gridPixel(0, 0), high = gridPixel(2, 2);
        Sides s;
        auto dark = [&](int x, int y) { return image.valid(x, y) && qGray(image.pixel(x, y)) < 200; };
        for (int y = high.y() + 5; y <= low.y() - 5; ++y)
            for (int k = 3; k <= 30; ++k) {
                s.left += dark(low.x() - k, y);
                s.right += dark(high.x() + k, y);
            }
        for (int x = low.x() + 5; x <= high.x() - 5; ++x)
            for (int k = 3; k <= 30; ++k) {
                s.below += dark(x, low.y() + k);
                s.above += dark(x, high.y() - k);
            }
        return s;
    };
    const Sides plain = sides(draw());
    EXPECT_GT(plain.left, 10);
    EXPECT_EQ(plain.right, 0);
    EXPECT_GT(plain.below, 10);
    EXPECT_EQ(plain.above, 0);

    struct Case {
        const char *axis;
        int alignment;
        bool left, right, below, above;
    };
    for (const Case &c : {Case{"YDetail", 3, false, true, true, false}, Case{"YDetail", 2, true, false, true, false},
                          Case{"XDetail", 3, true, false, false, true}, Case{"XDetail", 0, true, false, true, false}}) {
        SCOPED_TRACE(std::string(c.axis) + " alignment " + std::to_string(c.alignment));
        for (const char *axis : {"XDetail", "YDetail"})
            ASSERT_LE(setStyle({"XYLineAxis", axis, "AxisLine", "AxisAlignment"}, 0, 0, 1),
                      SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"XYLineAxis", c.axis, "AxisLine", "AxisAlignment"}, 0, c.alignment, 1),
                  SetValueReturnCode_DuplicateValue);
        const Sides s = sides(draw());
        EXPECT_EQ(s.left > 10, c.left) << s.left;
        EXPECT_EQ(s.right > 10, c.right) << s.right;
        EXPECT_EQ(s.below > 10, c.below) << s.below;
        EXPECT_EQ(s.above > 10, c.above) << s.above;
    }
}

TEST_F(XYPlotTest, SymbolsSkipPointsByIndexOrByDistance)
{
    // A frame of its own over the fixture's: 21 points 0.1 apart along Y = 1.
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    std::vector<double> x, y;
    for (int k = 0; k <= 20; ++k) {
        x.push_back(0.1 * k);
        y.push_back(1.0);
    }
    makeXYFrame(x, y);
    ASSERT_FALSE(HasFatalFailure());
    for (const char *axis : {"XDetail", "YDetail"}) {
        ASSERT_LE(setStyle({"XYLineAxis", axis, "RangeMin"}, -0.5, 0, 1), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"XYLineAxis", axis, "RangeMax"}, 2.5, 0, 1), SetValueReturnCode_DuplicateValue);
    }
    ASSERT_EQ(setStyle({"GlobalLinePlot", "Legend", "Show"}, 0, 0), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowLines", FALSE), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowSymbols", TRUE), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "Symbols", "FillMode"}, 0, FillMode_UseSpecificColor), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "Symbols", "FillColor"}, 0, 5), SetValueReturnCode_Ok);
    ASSERT_EQ(mapStyle(1, {"LineMap", "Symbols", "Size"}, 1.5, 0), SetValueReturnCode_Ok);

    // Distances by frame units as a share of the frame height: 1.5 and 3.5
    // times the distance between neighbouring points give every second and
    // every fourth point.
    const double frameHeight = framePixel(0, 0).y() - framePixel(0, 100).y();
    const double step = gridPixel(0.1, 1).x() - gridPixel(0, 1).x();
    ASSERT_GT(step, 5.0);
    struct Case {
        int mode;
        double skipping;
        int every;
    };
    for (const Case &c : {Case{SkipMode_ByIndex, 1, 1}, Case{SkipMode_ByIndex, 4, 4},
                          Case{SkipMode_ByFrameUnits, 1.5 * step / frameHeight * 100.0, 2},
                          Case{SkipMode_ByFrameUnits, 3.5 * step / frameHeight * 100.0, 4}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", skipping " + std::to_string(c.skipping));
        ASSERT_LE(mapStyle(1, {"LineMap", "Symbols", "SkipMode"}, 0, c.mode), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(mapStyle(1, {"LineMap", "Symbols", "Skipping"}, c.skipping, 0), SetValueReturnCode_DuplicateValue);
        const QImage image = draw();
        for (int k = 0; k <= 20; ++k) {
            const QPoint p = gridPixel(x[static_cast<size_t>(k)], 1.0);
            EXPECT_EQ(distance(pixel(image, p), basic(5)) < 60, k % c.every == 0) << "point " << k;
        }
    }
}
