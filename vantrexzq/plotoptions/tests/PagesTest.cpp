#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

#include <string>

using namespace vantrexzq;

namespace {

class PagesTest : public zqcoretest::EngineTest {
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

    static std::string frameName()
    {
        testsupport::EngineText name;
        VexUtilFrameGetName(name.out());
        return name.str();
    }
    struct Box {
        double x, y, width, height;
    };
    static Box frameBox()
    {
        Box box{};
        VexUtilFrameGetPosAndSize(&box.x, &box.y, &box.width, &box.height);
        return box;
    }
    static void paper(double& width, double& height) { VexUtilPaperGetDimensions(&width, &height); }

    zqcoretest::FakeGuiManager gui;
    zqcoretest::Registered<GuiManagerInterface> registered{&gui};
    PlotOptionsXY options;
};

} // namespace

TEST_F(PagesTest, NewPageHasHeaderFooterAndPlotArea)
{
    options.newPaperLayout();
    EXPECT_EQ(1, options.getPageNumber());
    ASSERT_TRUE(options.activateLayoutFrame(1));
    EXPECT_EQ("Header", frameName());
    ASSERT_TRUE(options.activateLayoutFrame(2));
    EXPECT_EQ("Footer", frameName());
    ASSERT_TRUE(options.activateFrame(0));
    EXPECT_EQ("Plot0", frameName());

    // Header 8 % high across the top, footer 5 % across the bottom, the
    // margin of option 153 around the rest.
    double width = 0.0;
    double height = 0.0;
    paper(width, height);
    const int spacing = options.getOption(OptionFrameSpacing);
    const double margin = std::max((spacing % 100) / 100.0, (spacing / 100) / 100.0 * std::max(width, height));
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    options.getPlotArea(x, y, w, h);
    EXPECT_DOUBLE_EQ(margin, x);
    EXPECT_DOUBLE_EQ(0.08 * height + margin, y);
    EXPECT_DOUBLE_EQ(width - 2 * margin, w);
    EXPECT_DOUBLE_EQ(0.87 * height - 2 * margin, h);
    const Box plot = frameBox();
    EXPECT_DOUBLE_EQ(x, plot.x);
    EXPECT_DOUBLE_EQ(h, plot.height);

    // The header's saved title marker is in the header frame.
    ASSERT_TRUE(options.activateLayoutFrame(1));
    testsupport::EngineText text;
    ASSERT_NE(0, VexUtilTextGetBase());
    VexUtilTextGetString(VexUtilTextGetBase(), text.out());
    EXPECT_EQ("&(AUXFRAME:ZQ_PLOTTITLE)", text.str());
}

TEST_F(PagesTest, HeaderAsALeftStripAndNoFooter)
{
    options.storeOption(OptionPaperHeaderHeight, 30);
    options.storeOption(OptionPaperHeaderWidth, 20);
    options.storeOption(OptionPaperShowFooter, 0);
    options.newPaperLayout();
    EXPECT_FALSE(options.activateLayoutFrame(2));
    double width = 0.0;
    double height = 0.0;
    paper(width, height);
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    options.getPlotArea(x, y, w, h);
    EXPECT_GT(x, 0.2 * width);
    EXPECT_LT(y, 0.05 * height);
    EXPECT_NEAR(x - 0.2 * width, y, 1e-12); // both the margin
}

TEST_F(PagesTest, FrameGridsReplacePlotZero)
{
    ASSERT_EQ(6, options.createFrameGrid(2, 3, 0));
    EXPECT_EQ(6, options.getFrameCount());
    EXPECT_EQ(0u, options.getFrameId(0)); // "Plot0" is gone
    for (int n = 1; n <= 6; ++n) {
        ASSERT_TRUE(options.activateFrame(n));
        EXPECT_EQ("Plot" + std::to_string(n), frameName());
    }
    // Frames 1 to 3 form the top row, left to right, with the gap between.
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    options.getPlotArea(x, y, w, h);
    const double gap = options.frameGap();
    options.activateFrame(1);
    const Box first = frameBox();
    options.activateFrame(3);
    const Box third = frameBox();
    options.activateFrame(4);
    const Box fourth = frameBox();
    EXPECT_DOUBLE_EQ(x, first.x);
    EXPECT_DOUBLE_EQ(y, first.y);
    EXPECT_DOUBLE_EQ(first.y, third.y);
    EXPECT_NEAR(x + w, third.x + third.width, 1e-9);
    EXPECT_NEAR(first.y + first.height + gap, fourth.y, 1e-9);
    EXPECT_DOUBLE_EQ((w - 2 * gap) / 3, first.width);

    // rebuildFrames uses the grid options only in frame mode 3.
    options.setOption(OptionFrameRows, 2);
    options.setOption(OptionFrameColumns, 2);
    options.setOption(OptionFrameMode, 1);
    EXPECT_EQ(1, options.rebuildFrames(true, 0));
    options.setOption(OptionFrameMode, 3);
    EXPECT_EQ(4, options.rebuildFrames(true, 0));
    EXPECT_EQ(1, options.rebuildFrames(false, 0));
    EXPECT_EQ(0, options.getOption(OptionSpecialFrameMode));
}

TEST_F(PagesTest, SpecialFramesTakeTheirBand)
{
    setCurrentPlotKind(10);
    options.storeOption(OptionFrameAnchor, 0); // a band below the plot frames
    ASSERT_EQ(1, options.createFrameGrid(1, 1, 1 | 2));
    ASSERT_NE(0u, options.getFrameId(101));
    ASSERT_NE(0u, options.getFrameId(102));
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    options.getPlotArea(x, y, w, h);
    const double share = (100 - options.getOption(OptionFrameTitleSize)) / 100.0;
    options.activateFrame(1);
    EXPECT_NEAR(h * share - options.frameGap(), frameBox().height, 1e-9);
    ASSERT_TRUE(options.activateFrameOfKind(4));
    const Box second = frameBox();
    EXPECT_NEAR(y + share * h, second.y, 1e-9);
    EXPECT_NEAR(x + w, second.x + second.width, 1e-9); // side by side, the second at the right end
    EXPECT_EQ(-2, options.getCurrentFrameIndex());

    setCurrentPlotKind(1); // not beside an XY plot
    EXPECT_FALSE(options.ensureSpecialFrames(1));
}

TEST_F(PagesTest, NearSquareGridShapes)
{
    options.newPaperLayout(); // a landscape plot area
    struct Case {
        int count, rows, columns;
    };
    for (const Case& c : {Case{7, 2, 4}, Case{5, 2, 3}, Case{4, 2, 2}, Case{1, 1, 1}, Case{2, 1, 2}}) {
        int rows = 0;
        int columns = 0;
        options.frameGridShape(c.count, rows, columns);
        EXPECT_EQ(c.rows, rows) << c.count;
        EXPECT_EQ(c.columns, columns) << c.count;
    }
}

TEST_F(PagesTest, MainFrameBesideAGridOfTheOthers)
{
    options.newPaperLayout();
    options.createPlotFrames(5, true, 0.4, 0, 0);
    ASSERT_EQ(5, options.getFrameCount());
    EXPECT_EQ(0u, options.getFrameId(0));
    double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    options.getPlotArea(x, y, w, h);
    ASSERT_GT(w, h);
    const double gap = options.frameGap();
    options.activateFrame(1);
    const Box main = frameBox();
    EXPECT_DOUBLE_EQ(x, main.x);
    EXPECT_DOUBLE_EQ(0.4 * w, main.width);
    EXPECT_DOUBLE_EQ(h, main.height);
    // Frames 2 to 5: two rows of two to the right of the main frame.
    std::vector<Box> boxes;
    for (int n = 2; n <= 5; ++n) {
        ASSERT_TRUE(options.activateFrame(n));
        boxes.push_back(frameBox());
    }
    const double gridX = x + 0.4 * w + gap;
    EXPECT_DOUBLE_EQ(gridX, boxes[0].x);
    EXPECT_DOUBLE_EQ(boxes[0].y, boxes[1].y);
    EXPECT_GT(boxes[1].x, boxes[0].x);
    EXPECT_DOUBLE_EQ(boxes[0].x, boxes[2].x);
    EXPECT_NEAR(boxes[0].y + boxes[0].height + gap, boxes[2].y, 1e-9);
    EXPECT_NEAR(x + w, boxes[3].x + boxes[3].width, 1e-9);

    // Main frame last, one row for the others.
    options.placePlotFrames(5, false, 0.4, 2, 0);
    options.activateFrame(1);
    EXPECT_NEAR(x + w, frameBox().x + frameBox().width, 1e-9);
    options.activateFrame(5);
    EXPECT_NEAR(y, frameBox().y, 1e-9);
}

TEST_F(PagesTest, FramesOnANewPage)
{
    options.createFrames(3);
    EXPECT_EQ(3, options.getFrameCount());
    EXPECT_EQ(0u, options.getFrameId(0));
    ASSERT_TRUE(options.activateFrame(3));
    EXPECT_EQ("Plot3", frameName());
}

TEST_F(PagesTest, AnnotationsSavedFromThePageComeBackOnTheNextOne)
{
    options.newPaperLayout();
    ASSERT_TRUE(options.activateFrame(0));
    {
        testsupport::EngineLock lock;
        VexUtilTextCreate(CoordSys_Grid, 1.0, 2.0, Units_Frame, 3.0, "Field rates");
        VexUtilGeomRectangleCreate(CoordSys_Frame, 5.0, 5.0, 20.0, 10.0);
    }
    options.saveAnnotations(0);
    ASSERT_EQ(1u, options.savedTexts(0).size());
    const OpText& saved = *options.savedTexts(0)[0];
    EXPECT_EQ("Field rates", saved.text);
    EXPECT_TRUE(saved.isFrameCoordinates()); // converted from grid coordinates
    {
        testsupport::EngineLock lock;
        EXPECT_EQ(CoordSys_Frame, VexUtilTextGetPositionCoordSys(VexUtilTextGetBase()));
    }
    ASSERT_EQ(1u, options.savedGeometries(0).size());
    EXPECT_EQ(1, options.savedGeometries(0)[0]->geomType);
    EXPECT_EQ(1, options.getOption(100));
    EXPECT_EQ(1, options.getOption(103));
    EXPECT_TRUE(options.isSavedText("Field rates", 0));

    // The saved rectangle is recognised in the frame; a new plot frame gets
    // the text and the rectangle again.
    {
        testsupport::EngineLock lock;
        EXPECT_TRUE(options.isSavedGeom(VexUtilGeomGetBase(), 0));
        EXPECT_FALSE(options.isSavedGeom(VexUtilGeomGetBase(), 1));
    }
    ASSERT_EQ(1, options.createFrameGrid(1, 1, 0));
    ASSERT_TRUE(options.activateFrame(1));
    options.restoreAnnotations(0, true);
    int geometries = 0;
    {
        testsupport::EngineLock lock;
        for (VexGeomID_t g = VexUtilGeomGetBase(); g != 0; g = VexUtilGeomGetNext(g))
            ++geometries;
    }
    EXPECT_EQ(1, geometries);
    testsupport::EngineText first;
    VexUtilTextGetString(VexUtilTextGetBase(), first.out());
    EXPECT_EQ("Field rates", first.str());

    // A kind whose frame is gone leaves its set alone.
    options.saveAnnotations(0); // "Plot0" was replaced by the grid
    EXPECT_EQ(1u, options.savedTexts(0).size());
}
