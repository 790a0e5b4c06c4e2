// Contour levels from a range entry, their hand-over to the engine and the
// contour group's style.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace vantrexzq;

namespace {

struct LevelCase {
    const char* what;
    double scale;
    int rangeType;
    int legendLevels;
    int legendLabels;
    bool clamp, noClamp, combined;
    double minimum, maximum;
    // Expected.
    int skip;
    std::size_t count;
    double low, high;
};

} // namespace

TEST(ContourLevels, LevelsOfARangeEntry)
{
    const LevelCase cases[] = {
        {"linear, 21 levels nearest 20", 1, 1, 20, 5, false, false, false, 0, 1, 5, 21, 0, 1},
        {"one level wanted", 1, 1, 1, 5, false, false, false, 0, 1, 1, 5, 0, 1},
        {"widened to round values", 1, 1, 20, 5, false, false, false, 0.13, 0.91, 5, 21, 0, 1},
        {"a manual range stays", 1, 3, 20, 5, false, false, false, 0.13, 0.91, 5, 21, 0.13, 0.91},
        {"a saturation clamped", 1, 1, 10, 5, true, false, false, -0.1, 1.1, 4, 9, 0, 1},
        {"unclamped on request", 1, 1, 10, 5, true, true, false, -0.1, 1.1, 2, 9, -0.4, 1.2},
        {"unclamped for matrix minus fracture", 1, 1, 10, 5, true, false, true, -0.1, 1.1, 2, 9, -0.4, 1.2},
        {"zero range", 1, 1, 20, 5, false, false, false, 0, 0, 5, 21, 0, 1},
        {"logarithmic manual", 0, 3, 20, 4, false, false, false, 1, 1000, 6, 19, 1, 1000},
        {"logarithmic round", 0, 1, 20, 4, false, false, false, 0, 100, 6, 21, 0, 100},
    };
    for (const LevelCase& c : cases) {
        VarRangeStyleItem scaling("V");
        scaling.setScale(c.scale);
        scaling.setRangeType(c.rangeType);
        scaling.setLegendLevels(c.legendLevels);
        scaling.setLegendLabels(c.legendLabels);
        double minimum = c.minimum;
        double maximum = c.maximum;
        std::vector<double> levels;
        EXPECT_EQ(c.skip, computeContourLevels(scaling, c.clamp, c.noClamp, c.combined, minimum, maximum, levels))
            << c.what;
        ASSERT_EQ(c.count, levels.size()) << c.what;
        EXPECT_NEAR(c.low, levels.front(), 1e-9) << c.what;
        EXPECT_NEAR(c.high, levels.back(), 1e-9 * std::fabs(c.high) + 1e-9) << c.what;
        for (std::size_t i = 1; i < levels.size(); ++i)
            EXPECT_LT(levels[i - 1], levels[i]) << c.what << " " << i;
    }

    // Evenly spread, an almost-zero level written as 0; geometric spreads.
    VarRangeStyleItem linear("V");
    double minimum = -0.3, maximum = 0.3;
    std::vector<double> levels;
    linear.setLegendLevels(7);
    linear.setLegendLabels(7);
    computeContourLevels(linear, false, false, false, minimum, maximum, levels);
    ASSERT_EQ(7u, levels.size());
    EXPECT_EQ(0.0, levels[3]);
    EXPECT_NEAR(0.1, levels[4], 1e-12);
    VarRangeStyleItem logarithmic("V");
    logarithmic.setScale(0.0);
    logarithmic.setRangeType(3);
    logarithmic.setLegendLabels(4);
    minimum = 1;
    maximum = 1000;
    computeContourLevels(logarithmic, false, false, false, minimum, maximum, levels);
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR(std::pow(10.0, i / 6.0), levels[i], 1e-9 * levels[i]) << i;
}

namespace {

// Counts the engine's notices that contour levels changed while it lives.
class LevelNotices {
public:
    LevelNotices() { VexUtilStateChangeAddListener(&LevelNotices::heard, reinterpret_cast<VexArbParam_t>(this)); }
    ~LevelNotices() { VexUtilStateChangeRemoveListener(&LevelNotices::heard, reinterpret_cast<VexArbParam_t>(this)); }
    int count = 0;

private:
    static void heard(const VexStateChangeEvent_s* event, VexArbParam_t client)
    {
        if (event->stateChange == StateChange_Style && event->numStyleParameters >= 2
            && std::string(event->styleParameters[1]) == "Levels")
            ++reinterpret_cast<LevelNotices*>(client)->count;
    }
};

class ContourEngineTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        options.initialise();
    }
    template <typename T>
    static T groupStyle(std::initializer_list<const char*> words, int group)
    {
        T value{};
        getStyleValue(words, value, group);
        return value;
    }

    PlotOptionsXY options;
};

} // namespace

TEST_F(ContourEngineTest, LevelsReachTheEngineInGridFramesOnly)
{
    double minimum = 0, maximum = 1;
    setPlotType(PlotType_XYLine);
    EXPECT_EQ(0, options.setContourLevels(1, "SWAT", true, false, false, minimum, maximum));
    EXPECT_EQ(0.0, minimum) << "untouched outside grid frames";
    setPlotType(PlotType_Cartesian3D);
    {
        LevelNotices notices;
        EXPECT_EQ(5, options.setContourLevels(2, "SWAT", true, false, false, minimum, maximum));
        EXPECT_EQ(1, notices.count) << "the levels replaced";
    }
    {
        // The time-of-flight variable keeps the engine's levels.
        LevelNotices notices;
        options.addVariable("TOF", 2);
        maximum = 40;
        EXPECT_GT(options.setContourLevels(2, "tof", false, false, false, minimum, maximum), 0);
        EXPECT_EQ(0, notices.count);
    }
    // The recovery-map entry: a manual range of 0 to 1 with five labels.
    setPlotType(PlotType_Cartesian2D);
    minimum = 0.2;
    maximum = 0.6;
    EXPECT_EQ(5, options.setContourLevels(1, "PRESSURE", false, false, true, minimum, maximum));
    EXPECT_EQ(0.2, minimum);
}

TEST_F(ContourEngineTest, GroupStyleFromTheRangeEntry)
{
    const int entry = options.addVariable("PRESSURE", 1);
    VarRangeStyleItem* scaling = options.getVarRangeStyle().at(entry);
    ASSERT_NE(nullptr, scaling);
    scaling->setColorMap(3);
    scaling->setLegendOrient(2);
    scaling->setCutoffBelow(0.5, true);
    struct Case {
        int invert;
        bool reverse;
        bool reversed;
    };
    for (const Case& c : {Case{1, true, true}, Case{1, false, false}, Case{2, true, false}, Case{3, false, true}}) {
        scaling->setInvert(c.invert);
        EXPECT_TRUE(options.setContourGroupStyle(3, "PRESSURE", c.reverse, 4, false));
        EXPECT_EQ(c.reversed, groupStyle<bool>({"GlobalContour", "ColorMapFilter", "ReverseColorMap"}, 3))
            << c.invert << c.reverse;
    }
    EXPECT_EQ(3, groupStyle<int>({"GlobalContour", "ColorMapFilter", "Group"}, 3));
    EXPECT_TRUE(groupStyle<bool>({"GlobalContour", "Legend", "IsVertical"}, 3));
    EXPECT_FALSE(groupStyle<bool>({"GlobalContour", "Legend", "ShowHeader"}, 3));
    EXPECT_EQ(4, groupStyle<int>({"GlobalContour", "Labels", "AutoLevelSkip"}, 3));
    EXPECT_EQ(7, groupStyle<int>({"GlobalContour", "Labels", "NumFormat", "Formatting"}, 3));
    EXPECT_TRUE(groupStyle<bool>({"GlobalContour", "ColorCutoff", "IncludeMin"}, 3));
    EXPECT_EQ(0.5, groupStyle<double>({"GlobalContour", "ColorCutoff", "RangeMin"}, 3));
    EXPECT_FALSE(groupStyle<bool>({"GlobalContour", "ColorCutoff", "IncludeMax"}, 3));
    EXPECT_TRUE(groupStyle<bool>({"GlobalContour", "Legend", "IncludeCutoffLevels"}, 3));
    // Another group keeps its own values; a group the engine lacks is refused.
    EXPECT_EQ(1, groupStyle<int>({"GlobalContour", "ColorMapFilter", "Group"}, 1));
    EXPECT_FALSE(options.setContourGroupStyle(9, "PRESSURE", false, 0, true));
    // The first refused value ends the styling: a cut-off above the group's
    // upper cut-off is not taken, nor is anything after it.
    scaling->setCutoffBelow(5.0, true);
    EXPECT_FALSE(options.setContourGroupStyle(2, "PRESSURE", false, 4, false));
    EXPECT_EQ(3, groupStyle<int>({"GlobalContour", "ColorMapFilter", "Group"}, 2));
    EXPECT_FALSE(groupStyle<bool>({"GlobalContour", "Legend", "IncludeCutoffLevels"}, 2));
}

TEST_F(ContourEngineTest, PlotFramesTakeTheFrameTheyShow)
{
    EXPECT_EQ(1, options.addFrame());
    EXPECT_EQ(2, options.addFrame());
    options.selectPlotFrame(0); // the current frame is plot frame 2
    testsupport::EngineText name;
    VexUtilFrameGetName(name.out());
    EXPECT_EQ("Plot2", name.str());
    EXPECT_EQ(VexUtilFrameGetUniqueID(), options.getFrameId(2));

    // A stale slot takes the current frame.
    const VexUniqueID_t second = options.getFrameId(2);
    {
        testsupport::EngineLock lock;
        ASSERT_TRUE(VexUtilFramePopByUniqueID(options.getFrameId(1)));
        VexUtilFrameDeleteTop();
        ASSERT_TRUE(VexUtilFramePopByUniqueID(second));
    }
    options.selectPlotFrame(1);
    EXPECT_EQ(second, options.getFrameId(1));
    VexUtilFrameGetName(name.out());
    EXPECT_EQ("Plot1", name.str());

    // A special frame keeps its slot and name.
    setCurrentPlotKind(11);
    ASSERT_TRUE(options.ensureSpecialFrame(4));
    const VexUniqueID_t quick = options.getFrameId(102);
    options.selectPlotFrame(-2);
    EXPECT_EQ(quick, VexUtilFrameGetUniqueID());
    EXPECT_EQ(quick, options.getFrameId(102));
    VexUtilFrameGetName(name.out());
    EXPECT_EQ("Quick", name.str());
    setCurrentPlotKind(0);
}

TEST_F(ContourEngineTest, ATwoDimensionalAxisKeepsItsWidth)
{
    setPlotType(PlotType_Cartesian2D);
    set2DAxisRange('X', 0.0, 10.0);
    options.centre2DAxisRange('X', 2.0, 4.0);
    double low = 0, high = 0;
    VexUtilAxisGetRange('X', 1, &low, &high);
    EXPECT_EQ(-2.0, low);
    EXPECT_EQ(8.0, high);
}
