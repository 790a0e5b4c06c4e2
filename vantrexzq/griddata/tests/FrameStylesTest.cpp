// The styles the grid frames take from the plot style options: contour
// legends from their stored marker texts, contour levels and group styles
// of a variable, on their own and in a grid plot, the styles applied again
// to every frame of a comparison, and the saved annotations of a grid frame.
#include "GridDataFixture.h"

#include <zqdatacore/DataSetCompareManager.h>

#include <zqplotoptions/OpText.h>

#include <zqcore/EngineText.h>

#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

bool legendShown(int group)
{
    ZQAppLock lock;
    bool shown = false;
    getStyleValue({"GlobalContour", "Legend", "Show"}, shown, group);
    return shown;
}

void setLegendShown(int group, bool shown)
{
    ZQAppLock lock;
    setStyleValue({"GlobalContour", "Legend", "Show"}, shown, group);
}

std::vector<double> currentLevels(int group)
{
    ZQAppLock lock;
    return vxsdkbase::testing::contourLevels(VexUtilFrameGetUniqueID(), group);
}

} // namespace

class GridFrameStyles : public GridDataTest {};

TEST_F(GridFrameStyles, LegendsFollowTheirStoredMarkers)
{
    // The options' default set holds the markers of groups 1, 2 and 3.
    struct Case {
        int kind;
        bool shown;
    };
    const Case cases[] = {{1, true}, {2, true}, {3, true}, {5, false}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        setLegendShown(c.kind, !c.shown);
        frames->applyLegendStyles(c.kind);
        EXPECT_EQ(c.shown, legendShown(c.kind));
        if (!c.shown)
            continue;
        ZQAppLock lock;
        double spacing = 0.0;
        getStyleValue({"GlobalContour", "Legend", "RowSpacing"}, spacing, c.kind);
        EXPECT_DOUBLE_EQ(1.4, spacing);
    }
}

TEST_F(GridFrameStyles, ContourLevelsOfAVariableRange)
{
    struct Case {
        const char* name;
        bool saturation, timeDelta;
        // Clamped to 0 .. 1, else the range given.
        bool withinUnitRange;
    };
    const Case cases[] = {{"saturation", true, false, true},
                          {"saturation as a time delta", true, true, false},
                          {"any other variable", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int skip = frames->setContourLevels(1, "SWAT", c.saturation, c.timeDelta, false, -0.5, 1.5);
        EXPECT_GT(skip, 0);
        const std::vector<double> levels = currentLevels(1);
        ASSERT_GE(levels.size(), 2u);
        EXPECT_NEAR(c.withinUnitRange ? 0.0 : -0.5, levels.front(), 1e-9);
        EXPECT_NEAR(c.withinUnitRange ? 1.0 : 1.5, levels.back(), 1e-9);
    }
    // A frame that is not a grid frame keeps its levels.
    const std::vector<double> before = currentLevels(1);
    setPlotType(PlotType_XYLine);
    EXPECT_EQ(0, frames->setContourLevels(1, "SWAT", false, false, false, 10.0, 20.0));
    EXPECT_EQ(before, currentLevels(1));
}

TEST_F(GridFrameStyles, GroupStyleTakesTheSkipAndTheHeader)
{
    frames->setContourGroupStyle(3, "SOIL", false, 2, true);
    ZQAppLock lock;
    bool header = false;
    int skip = 0;
    getStyleValue({"GlobalContour", "Legend", "ShowHeader"}, header, 3);
    getStyleValue({"GlobalContour", "Labels", "AutoLevelSkip"}, skip, 3);
    EXPECT_TRUE(header);
    EXPECT_EQ(2, skip);
    frames->setContourGroupStyle(3, "SOIL", false, 0, false);
    getStyleValue({"GlobalContour", "Legend", "ShowHeader"}, header, 3);
    getStyleValue({"GlobalContour", "Labels", "AutoLevelSkip"}, skip, 3);
    EXPECT_FALSE(header);
    EXPECT_EQ(2, skip) << "no skip given, the last one stays";
}

TEST_F(GridFrameStyles, AGridPlotGetsLevelsOverItsVariableAndALegend)
{
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 2, 1, 2));
    ASSERT_TRUE(grid);
    setLegendShown(1, false);
    data->create3DPlot();
    ASSERT_TRUE(frames->activateFrame(1));
    const std::string name = data->getFrameVariable(1);
    ASSERT_FALSE(name.empty());
    double minimum = 0.0, maximum = 0.0;
    ASSERT_TRUE(grid->getVariableRange(grid->getVariableIndex(name), false, minimum, maximum));
    ASSERT_LT(minimum, maximum);
    const std::vector<double> levels = currentLevels(1);
    ASSERT_GE(levels.size(), 2u) << name;
    EXPECT_LE(levels.front(), minimum);
    EXPECT_GE(levels.back(), maximum);
    EXPECT_TRUE(legendShown(1));
}

TEST_F(GridFrameStyles, StylesAgainInEveryFrameOfAComparison)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "A", 2, 1, 1, 2), "a"));
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "B", 2, 1, 1, 2), "b"));
    data->create3DPlot();
    ASSERT_EQ(1, data->frameCount);
    setLegendShown(1, false);
    data->applyFrameStyles();
    EXPECT_FALSE(legendShown(1)) << "a single frame is left alone";

    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->updateComparisonCompatibility();
    data->create3DPlot();
    ASSERT_EQ(2, data->frameCount);
    for (int frame = 1; frame <= 2; ++frame) {
        ASSERT_TRUE(frames->activateFrame(frame));
        for (int group : {1, 2})
            setLegendShown(group, false);
    }
    ASSERT_TRUE(frames->activateFrame(2));
    data->applyFrameStyles();
    EXPECT_EQ(2, frames->getCurrentFrameIndex()) << "the current frame stays";
    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_TRUE(frames->activateFrame(frame));
        EXPECT_TRUE(legendShown(1));
        EXPECT_TRUE(legendShown(2));
        EXPECT_FALSE(legendShown(5)) << "no stored marker";
    }
}

TEST_F(GridFrameStyles, AGridFrameGetsTheSavedAnnotationsWithoutTheGeneratedOnes)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2)));
    const auto frameTexts = [this] {
        ZQAppLock lock;
        std::vector<std::string> texts;
        EXPECT_TRUE(frames->activateFrame(1));
        for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
            EngineString string;
            VexUtilTextGetString(text, string.out());
            texts.push_back(string.str());
        }
        return texts;
    };
    bool userText = false;
    for (const bool threeD : {true, false, true}) {
        SCOPED_TRACE(threeD ? "3D" : "2D");
        if (threeD)
            data->create3DPlot();
        else
            data->create2DPlot();
        const std::vector<std::string> texts = frameTexts();
        EXPECT_EQ(userText ? 1 : 0, std::count(texts.begin(), texts.end(), "mine")) << "the user's own text stays";
        if (!userText) {
            ZQAppLock lock;
            OpText mine;
            mine.text = "mine";
            mine.create();
            userText = true;
        }
        // The options' default set: the frame title is the user's, the
        // contour legend marker is generated; the error text once.
        EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "&(AUXFRAME:ZQ_FRAMETITLE)"));
        EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "&(AUXFRAME:ZQ_ERRORMESSAGE)"));
        EXPECT_EQ(0, std::count(texts.begin(), texts.end(), "&(AUXFRAME:ZQ_LEGEND)"));
    }
}
