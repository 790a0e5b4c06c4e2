#include <zqplotoptions/OpText.h>
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <vxtoolbox/Set.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace vantrexzq;

namespace {

class PlotOptionsEngineTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        options.initialise();
    }
    void TearDown() override
    {
        setCurrentPlotKind(0);
        zqcoretest::EngineTest::TearDown();
    }

    static std::string frameAux(const char* name)
    {
        testsupport::EngineText text;
        if (!VexUtilAuxDataGetStrItemByName(VexUtilAuxDataFrameGetRef(), name, text.out()))
            return "<none>";
        return text.str();
    }
    static bool hasEntry(const std::string& start, const std::string& entry)
    {
        const auto entries = styleEntries(start);
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }

    PlotOptionsXY options;
};

} // namespace

TEST_F(PlotOptionsEngineTest, FrameOneAdoptsTheCurrentFrame)
{
    EXPECT_FALSE(options.activateFrame(1)); // no plot frame registered yet
    EXPECT_EQ(1, options.addFrame());
    const VexUniqueID_t first = options.getFrameId(1);
    EXPECT_EQ(1, options.getCurrentFrameIndex());
    EXPECT_EQ(2, options.addFrame());
    EXPECT_EQ(2, options.getCurrentFrameIndex());
    EXPECT_TRUE(options.activateFrame(1));
    EXPECT_EQ(first, VexUtilFrameGetUniqueID());
    EXPECT_FALSE(options.activateFrame(3));

    // A stale slot 1 takes the current frame; slot 2 stays unreachable.
    {
        testsupport::EngineLock lock;
        VexUtilFrameDeleteTop();
    }
    EXPECT_TRUE(options.activateFrame(1));
    EXPECT_EQ(VexUtilFrameGetUniqueID(), options.getFrameId(1));
}

TEST_F(PlotOptionsEngineTest, SpecialFramesOnlyBesideGridPlots)
{
    options.addFrame();
    setCurrentPlotKind(11);
    EXPECT_FALSE(options.activateFrameOfKind(3));
    EXPECT_TRUE(options.ensureSpecialFrame(3));
    EXPECT_EQ(1, options.getCurrentFrameIndex()); // back in plot frame 1
    const VexUniqueID_t quick = options.getFrameId(101);
    ASSERT_NE(0u, quick);
    EXPECT_TRUE(options.ensureSpecialFrame(3));
    EXPECT_EQ(quick, options.getFrameId(101));

    EXPECT_TRUE(options.activateFrameOfKind(3));
    EXPECT_EQ(-1, options.getCurrentFrameIndex());
    testsupport::EngineText name;
    VexUtilFrameGetName(name.out());
    EXPECT_EQ("Quick", name.str());
    EXPECT_EQ(" ", frameAux("ZQ_FRAMETITLE"));

    options.setOption(OptionFrameMode, 3);
    options.activateMainFrame();
    EXPECT_EQ(1, options.getCurrentFrameIndex());

    setCurrentPlotKind(1); // an XY plot kind: special frames are out of reach
    EXPECT_FALSE(options.activateFrameOfKind(3));
    EXPECT_FALSE(options.activateFrameOfKind(2));
}

TEST_F(PlotOptionsEngineTest, TitleSlotsInFrameAuxData)
{
    EXPECT_EQ(1, options.getOption(OptionTitleFileExtension)); // the default keeps the extension
    options.setOption(OptionTitleFileExtension, 0);
    options.setTitleText(0, "run1.dat");
    options.setSourceFileName("run1.dat", 1);
    ASSERT_NE(nullptr, options.getTitleText(0));
    EXPECT_EQ("run1", *options.getTitleText(0));
    options.setOption(OptionTitleFileExtension, 1);
    EXPECT_EQ("run1.dat", *options.getTitleText(0));
    options.setPageNumber(4);
    EXPECT_EQ("4", *options.getTitleText(7));

    options.setTitleText(1, "Values for cell");
    options.setTitleAuxData(1);
    EXPECT_EQ("Values for cell", frameAux("ZQ_FRAMETITLE"));
    options.setTitleText(1, "");
    EXPECT_EQ(nullptr, options.getTitleText(1));
    options.setTitleAuxData(1);
    EXPECT_EQ("<none>", frameAux("ZQ_FRAMETITLE"));

    options.updateTitleAuxData(false);
    EXPECT_EQ("ZQ_PLOTTITLE", frameAux("ZQ_PLOTTITLE"));
    options.updateTitleAuxData(true);
    EXPECT_EQ("<none>", frameAux("ZQ_PLOTTITLE"));
    EXPECT_EQ(" ", frameAux("ZQ_LEGEND"));
    EXPECT_EQ("4", frameAux("ZQ_PAGENUM"));
}

TEST_F(PlotOptionsEngineTest, ClearingTheLinePlotAndColouringYAxes)
{
    buildDataSet({"T", "A", "B"}, {{"Z", 3, 1, 1, ZoneType_Ordered}}, PlotType_XYLine);
    {
        testsupport::EngineLock lock;
        for (int map = 1; map <= 2; ++map) {
            VexUtilLineMapCreate();
            vantrex::toolbox::Set one(map);
            VexUtilLineMapSetAssignment("YAxis", one.getRef(), 0.0, map == 1 ? 2 : 4);
            VexUtilLineMapSetLine("Color", one.getRef(), 0.0, map == 1 ? 3 : 6);
        }
        vantrex::toolbox::Set both(std::set<int>{1, 2});
        VexUtilLineMapSetActive(both.getRef(), AssignOp_Equals);
    }
    options.colorYAxesByLineMaps(true, true, false);
    EXPECT_EQ(3, [] {
        int color = -1;
        vantrexzq::getStyleValue({"XYLineAxis", "YDetail", "AxisLine", "Color"}, color, 2);
        return color;
    }());
    int tick = -1;
    getStyleValue({"XYLineAxis", "YDetail", "TickLabel", "Color"}, tick, 4);
    EXPECT_EQ(6, tick);

    options.clearLinePlot();
    EXPECT_EQ(0, VexUtilLineMapGetCount());
    EXPECT_EQ(PlotType_XYLine, VexUtilFrameGetPlotType());
    EXPECT_EQ(1, options.getOption(OptionPlotFrameShowBorder));
    EXPECT_TRUE(getFrameShowBorder());
    options.storeOption(OptionPlotFrameShowBorder, 0);
    options.clearLinePlot();
    EXPECT_FALSE(getFrameShowBorder());
}

TEST_F(PlotOptionsEngineTest, FloodColouringOfSliceZones)
{
    buildDataSet({"X", "Y", "Z"}, {{"A", 2, 2, 2, ZoneType_Ordered}, {"B", 2, 2, 2, ZoneType_Ordered}});
    vantrex::toolbox::Set zones(2);
    setSliceFloodColoring(options, false, zones, 1);
    LgIndex_t flooding = -1;
    EXPECT_TRUE(getStyleLowLevel({"FieldMap", "Contour", "FloodColoring"}, flooding, 2));
    EXPECT_EQ(1, flooding);
    setSliceFloodColoring(options, true, zones, 1);
    EXPECT_TRUE(getStyleLowLevel({"FieldMap", "Contour", "FloodColoring"}, flooding, 2));
    EXPECT_EQ(0, flooding);
    EXPECT_TRUE(getStyleLowLevel({"SliceAttributes", "Contour", "FloodColoring"}, flooding, 1));
    EXPECT_EQ(0, flooding);
}

TEST_F(PlotOptionsEngineTest, TextRecordsAreCreatedInTheCurrentFrame)
{
    OpText empty;
    EXPECT_EQ(0, empty.create());
    OpText count;
    count.text = "12 Cells";
    count.setPosition(5.0, 95.0, 0.0, 6);
    count.height = 4.0;
    count.boxType = 1;
    count.boxFillColor = 3;
    testsupport::EngineLock lock;
    const VexTextID_t id = count.create();
    ASSERT_NE(0, id);
    testsupport::EngineText text;
    VexUtilTextGetString(id, text.out());
    EXPECT_EQ("12 Cells", text.str());
    double x = 0, y = 0;
    VexUtilTextGetXYPos(id, &x, &y);
    EXPECT_EQ(5.0, x);
    EXPECT_EQ(95.0, y);
    EXPECT_EQ(4.0, VexUtilTextGetHeight(id));
    EXPECT_EQ(TextAnchor_HeadLeft, VexUtilTextGetAnchor(id));
    EXPECT_EQ(3, VexUtilTextBoxGetFillColor(id));
}
