// Manual XY pages: lines bound to loaded data sets, frames drawn as engine
// XY frames (zones, line maps, axes, names, styles), the manual plot's page
// and line operations, the sidebar it fills, and a page exported to a
// picture.
#include "PlotFixture.h"

#include <zqplot/ManualSidebarService.h>
#include <zqplot/XyManual.h>

#include <zqxy/Collection.h>
#include <zqxy/Field.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using namespace plottest;

namespace {

class ManualPages : public PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        first = loadText("FIRST.txt", wellsText());
        second = loadText("SECOND.txt", wellsText(2.0));
        ASSERT_TRUE(first && second);
        manual = std::make_unique<XyManual>(*data, timeAxes);
        pageContext = std::make_unique<XYPageContext>(XYPageContext{*data, timeAxes});
    }
    void TearDown() override
    {
        manual.reset();
        PlotFixture::TearDown();
    }

    // A line of the frame: data set, entity, X and Y variable, Y axis.
    ZqMap* addLine(ZqFrame& frame, Field* store, const std::string& entity, const std::string& x,
                   const std::string& y, int axis = 1)
    {
        ZqMap* map = frame.addMap();
        map->setDataSet(store);
        EXPECT_TRUE(map->setEntityByName(entity, 0)) << entity;
        map->setXVariable(x);
        map->setYVariable(y);
        map->setYAxis(axis);
        return map;
    }

    // A page of one frame drawn by the engine.
    void drawPage(ZqPage& page)
    {
        page.currentFrame = 1;
        page.draw(1);
        ASSERT_TRUE(style.activateFrame(1));
    }

    Field* first = nullptr;
    Field* second = nullptr;
    std::unique_ptr<XyManual> manual;
    std::unique_ptr<XYPageContext> pageContext;
    const XYPageContext& context() const { return *pageContext; }
};

} // namespace

TEST_F(ManualPages, LinesFindTheirDataSetsAndEntitiesAgain)
{
    ZqMap map(context());
    map.setDataSetByIndex(3);
    EXPECT_EQ(map.dataSet, nullptr) << "an index beyond the loaded data sets changes nothing";
    map.setDataSetByIndex(2);
    EXPECT_EQ(map.dataSet, second);
    EXPECT_EQ(map.dataSetName, second->getSourcePath());
    ASSERT_TRUE(map.setEntityByName("P2", 0));
    map.setXVariable("TIME");
    map.setYVariable("NOSUCH");
    EXPECT_FALSE(map.isValid()) << "a variable the collection lacks";
    map.setYVariable("OPR");
    EXPECT_TRUE(map.isValid());

    // The name is compared as source path, then case name, then file name.
    for (const std::string& name : {first->getSourcePath(), first->getFileName()}) {
        ZqMap byName(context());
        ASSERT_TRUE(byName.setDataSetByName(name)) << name;
        EXPECT_EQ(byName.dataSet, first);
        EXPECT_EQ(byName.dataSetIndex, 1);
        EXPECT_EQ(byName.dataSetName, first->getSourcePath());
    }
    ZqMap unknown(context());
    EXPECT_FALSE(unknown.setDataSetByName("nothing.txt"));
    EXPECT_FALSE(unknown.relink()) << "a line without a data set";

    // Relinking after the data set went: the line can no longer be bound.
    EXPECT_TRUE(map.relink());
    EXPECT_EQ(map.entity, second->findEntityByLevel("P2", 0));
    ASSERT_TRUE(data->removeDataSet(1));
    EXPECT_FALSE(map.isValid()) << "the data set is no longer loaded";
    EXPECT_FALSE(map.relink());
}

TEST_F(ManualPages, OneDataSetOfTwoNamesZonesByFileAndLinesByVariableAndEntity)
{
    ZqPage page(context());
    ZqFrame& frame = *page.addFrame();
    addLine(frame, first, "P1", "TIME", "OPR");
    addLine(frame, first, "P2", "TIME", "WPR");
    drawPage(page);

    ASSERT_EQ(VexUtilDataSetGetNumZones(), 2);
    EXPECT_EQ(variableNameOf(1), "TIME");
    EXPECT_EQ(variableNameOf(2), "OPR");
    EXPECT_EQ(variableNameOf(3), "WPR");
    EXPECT_EQ(zoneName(1), first->getFileName());
    EXPECT_EQ(zoneName(2), first->getFileName());
    EXPECT_EQ(zoneValues(1, 1), (std::vector<double>{0, 31, 59}));
    EXPECT_EQ(zoneValues(1, 2), (std::vector<double>{100, 80, 60}));
    EXPECT_EQ(zoneValues(2, 3), (std::vector<double>{5, 10, 15}));
    ASSERT_EQ(VexUtilLineMapGetCount(), 2);
    EXPECT_EQ(lineMapName(1), "OPR, P1");
    EXPECT_EQ(lineMapName(2), "WPR, P2");
    const MapAssignment map2 = assignmentOf(2);
    EXPECT_EQ(map2.zone, 2);
    EXPECT_EQ(map2.xVar, 1);
    EXPECT_EQ(map2.yVar, 3);
    EXPECT_EQ(frameName(), "Plot1");
    EXPECT_EQ(style.titles[1], first->getEscapedFileName());
    EXPECT_EQ(style.titles[3], " ") << "the lines show different entities";
    // The default styles are applied by Y variable and captured.
    EXPECT_FALSE(frame.getMap(1)->needsDefaultStyle);
    EXPECT_EQ(frame.getMap(1)->style.lineColor, style.lineColor("OPR"));
    EXPECT_EQ(frame.getMap(2)->style.lineColor, style.lineColor("WPR"));
    EXPECT_TRUE(frame.axesStyles.keepStored);
    EXPECT_TRUE(frame.axesStyles.inUse[0]);
    EXPECT_TRUE(frame.axesStyles.inUse[5]);
}

TEST_F(ManualPages, NamingFollowsWhatTheLinesShare)
{
    struct Case {
        const char* what;
        std::vector<std::tuple<int, std::string, std::string>> lines; // data set, entity, Y variable
        std::string zone1;
        std::string map1;
    };
    // Two data sets are loaded: the file name ends every line's name. (The
    // engine names a zone without a name itself.)
    const std::string file = ", " + first->getFileName();
    const std::vector<Case> cases = {
        {"one variable", {{1, "P1", "OPR"}, {2, "P2", "OPR"}}, "OPR", "P1" + file},
        {"nothing shared", {{1, "P1", "OPR"}, {2, "P2", "WPR"}}, "Zone 1", "OPR, P1" + file},
        {"one entity, one data set loaded", {{1, "P1", "OPR"}, {1, "P1", "WPR"}}, "P1", "OPR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.map1 == "OPR") {
            ASSERT_TRUE(data->removeDataSet(1));
        }
        ZqPage page(context());
        ZqFrame& frame = *page.addFrame();
        for (const auto& [set, entity, variable] : c.lines)
            addLine(frame, set == 1 ? first : second, entity, "TIME", variable);
        drawPage(page);
        EXPECT_EQ(zoneName(1), c.zone1);
        EXPECT_EQ(lineMapName(1), c.map1);
    }
    EXPECT_EQ(style.titles[3], "P1");
    EXPECT_EQ(style.titles[1], "P1");
}

TEST_F(ManualPages, YAxesAreNumberedWithoutGaps)
{
    ZqPage page(context());
    ZqFrame& frame = *page.addFrame();
    addLine(frame, first, "P1", "TIME", "OPR", 2);
    addLine(frame, first, "P1", "TIME", "WPR", 2);
    addLine(frame, first, "P1", "TIME", "COP", 5);
    drawPage(page);
    ASSERT_EQ(VexUtilLineMapGetCount(), 3);
    EXPECT_EQ(assignmentOf(1).yAxis, 1);
    EXPECT_EQ(assignmentOf(2).yAxis, 1);
    EXPECT_EQ(assignmentOf(3).yAxis, 2);
    EXPECT_TRUE(frame.axesStyles.inUse[5]);
    EXPECT_TRUE(frame.axesStyles.inUse[6]);
    EXPECT_FALSE(frame.axesStyles.inUse[9]);
    // Y axis 1 holds both rates, axis 2 the cumulative: their ranges moved
    // with them.
    EXPECT_LE(axisMinimum('Y', 1), 10.0);
    EXPECT_GE(axisMaximum('Y', 1), 100.0);
    EXPECT_GE(axisMaximum('Y', 2), 5340.0);
    EXPECT_EQ(style.titles[3], "P1") << "one entity";
}

TEST_F(ManualPages, LogarithmicAxesAndMissingValues)
{
    style.variables["OPR"].divisor = 0.0; // a logarithmic axis
    Collection* wells = first->findCollection(1);
    XYEntity* p1 = wells->findEntity("P1");
    p1->getRowAt(1).setValue(3, -999999.0); // a missing WPR
    ZqPage page(context());
    ZqFrame& frame = *page.addFrame();
    addLine(frame, first, "P1", "TIME", "OPR", 1);
    addLine(frame, first, "P1", "TIME", "WPR", 2);
    drawPage(page);
    EXPECT_EQ(zoneValues(1, 2), (std::vector<double>{100, 80, 60})) << "written unscaled";
    EXPECT_EQ(zoneValues(2, 3), (std::vector<double>{10, -999999, 30})) << "still written";
    EXPECT_NE(std::find(style.calls.begin(), style.calls.end(), "log Y1"), style.calls.end());
    EXPECT_GE(axisMinimum('Y', 2), 0.0) << "the missing value does not stretch the range";
}

TEST_F(ManualPages, StyleModeTwoNumbersTheStyleSets)
{
    ZqPage page(context());
    ZqFrame& frame = *page.addFrame();
    const char* const variables[] = {"OPR", "WPR", "COP", "DATE", "OPR"};
    for (int n = 0; n < 10; ++n)
        addLine(frame, n < 5 ? first : second, n % 2 ? "P2" : "P1", "TIME", variables[n % 5]);
    page.currentFrame = 1;
    page.draw(2);
    ASSERT_EQ(VexUtilLineMapGetCount(), 10);
    std::vector<std::string> styles;
    for (const std::string& call : style.calls)
        if (call.rfind("style ", 0) == 0)
            styles.push_back(call);
    ASSERT_EQ(styles.size(), 10U);
    EXPECT_EQ(styles[8], "style ST9 1");
    EXPECT_EQ(styles[9], "style ST1 1");

    // Drawn again, the lines keep their captured style.
    style.calls.clear();
    frame.getMap(1)->style.lineColor = 5;
    page.draw(2);
    for (const std::string& call : style.calls)
        EXPECT_NE(call.rfind("style ", 0), 0U) << call;
    int color = 0;
    style.activateFrame(1);
    getStyleValue({"LineMap", "Lines", "Color"}, color, 1);
    EXPECT_EQ(color, 5);
}

TEST_F(ManualPages, AFrameWithoutValidLinesSaysSo)
{
    ZqPage page(context());
    ZqFrame& frame = *page.addFrame();
    frame.addMap(); // no entity
    drawPage(page);
    ASSERT_EQ(frameTexts().size(), 1U);
    EXPECT_EQ(frameTexts()[0].rfind("Choose one entity and one variable for each line.", 0), 0U);
    EXPECT_NE(std::find(style.calls.begin(), style.calls.end(), "restoreAnnotations 0 skip"), style.calls.end());
}

TEST_F(ManualPages, PagesFramesAndLinesOfTheManualPlot)
{
    style.options[144] = 3; // two frames in one row
    style.options[145] = 1;
    style.options[146] = 2;
    manual->setCurrentPage(1);
    EXPECT_EQ(manual->getPageCount(), 0) << "inactive until init";
    manual->init(first);
    manual->newPage();
    ASSERT_EQ(manual->getPageCount(), 1);
    ASSERT_EQ(manual->getFrameCount(), 2);
    EXPECT_EQ(manual->getCurrentPage()->currentFrame, 1);

    // The first line of a data set with dates takes DATE as X; the next
    // copies its entity and X variable.
    ZqMap* line = manual->addMap();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->xVariable, "DATE");
    EXPECT_EQ(line->dataSet, first);
    manual->setMapEntity(first->getSelectedPosition("P2", 0));
    EXPECT_EQ(line->entityName, "P2");
    manual->setMapYVariable("OPR");
    ZqMap* next = manual->addMap();
    EXPECT_EQ(next->entityName, "P2");
    EXPECT_EQ(next->xVariable, "DATE");
    EXPECT_TRUE(next->yVariable.empty());
    EXPECT_EQ(manual->getMapCount(), 2);
    manual->deleteCurrentMap();
    EXPECT_EQ(manual->getMapCount(), 1);
    EXPECT_EQ(manual->getCurrentMap(), line);

    // Option 11 keeps elapsed time as X for the first line of a frame.
    manual->setPageFrame(2);
    style.options[11] = 1;
    manual->clearCurrentFrame();
    ZqMap* fresh = manual->addMap();
    EXPECT_EQ(fresh->xVariable, "TIME");

    // Pages: a second page, the current page number only changes within the
    // pages, deleting the only page makes a new one.
    manual->newPage();
    EXPECT_EQ(manual->getPageCount(), 2);
    EXPECT_EQ(manual->getCurrentPageIndex(), 2);
    for (int n : {0, 2, 3})
        manual->setCurrentPage(n);
    EXPECT_EQ(manual->getCurrentPageIndex(), 2);
    manual->setCurrentPage(1);
    EXPECT_EQ(manual->getCurrentPageIndex(), 1);
    manual->deleteCurrentPage();
    EXPECT_EQ(manual->getPageCount(), 1);
    manual->deleteCurrentPage();
    EXPECT_EQ(manual->getPageCount(), 1) << "a new page from the layout";
    EXPECT_EQ(manual->getFrameCount(), 2);

    // Frames: a third one, then deleting; a page of one frame keeps it.
    manual->addFrame();
    EXPECT_EQ(manual->getFrameCount(), 3);
    EXPECT_EQ(manual->getCurrentPage()->currentFrame, 3);
    manual->deleteCurrentFrame();
    manual->deleteCurrentFrame();
    EXPECT_EQ(manual->getFrameCount(), 1);
    manual->deleteCurrentFrame();
    EXPECT_EQ(manual->getFrameCount(), 1);

    // Unloading the last data set switches manual mode off.
    ASSERT_TRUE(data->removeDataSet(1));
    ASSERT_TRUE(data->removeDataSet(0));
    manual->validate();
    EXPECT_FALSE(manual->isActive());
    EXPECT_EQ(manual->getPageCount(), 0);
}

TEST_F(ManualPages, TilingLayersRestylingAndFrameChanges)
{
    manual->init(first);
    manual->newPage();
    manual->addFrame();
    manual->addFrame();
    ASSERT_EQ(manual->getFrameCount(), 3);
    manual->tileCurrentPage(2);
    EXPECT_NE(std::find(style.calls.begin(), style.calls.end(), "layoutGrid 1x3"), style.calls.end());
    ZqPage* page = manual->getCurrentPage();
    EXPECT_LT(page->getFrame(1)->x, page->getFrame(2)->x) << "the frames took their new places";
    EXPECT_NEAR(page->getFrame(2)->width, 10.0 / 3.0, 1e-9);

    // Layers: the current frame, or every frame with option 149.
    manual->setPageFrame(2);
    manual->setLayerShown("ShowLines", false);
    EXPECT_FALSE(page->getFrame(2)->lineLayer);
    EXPECT_TRUE(page->getFrame(1)->lineLayer);
    style.options[149] = 1;
    manual->setLayerShown("ShowSymbols", false);
    for (const auto& frame : page->frames)
        EXPECT_FALSE(frame->symbolLayer);

    // Restyling a line draws it with its default style again.
    ZqMap* line = manual->addMap();
    manual->setMapEntity(first->getSelectedPosition("P1", 0));
    manual->setMapYVariable("OPR");
    manual->redrawCurrentFrame();
    style.calls.clear();
    manual->redrawCurrentFrame();
    EXPECT_EQ(std::count(style.calls.begin(), style.calls.end(), "style OPR 1"), 0) << "the captured style";
    manual->restyleCurrentMap();
    EXPECT_EQ(std::count(style.calls.begin(), style.calls.end(), "style OPR 1"), 1);
    EXPECT_FALSE(line->needsDefaultStyle);

    // The engine's current frame changed to XY frame 3.
    ASSERT_TRUE(style.activateFrame(3));
    EXPECT_TRUE(manual->onFrameChanged(false));
    EXPECT_EQ(page->currentFrame, 3);
    ASSERT_TRUE(style.activateFrame(1));
    EXPECT_TRUE(manual->onFrameChanged(true));
    EXPECT_EQ(page->currentFrame, 3) << "ignored";
}

TEST_F(ManualPages, ValidationDropsLinesThatLostTheirData)
{
    manual->init(first);
    ZqPage* page = manual->addPage();
    ZqFrame& frame = *page->addFrame();
    addLine(frame, first, "P1", "TIME", "OPR");
    addLine(frame, second, "P2", "TIME", "OPR");
    addLine(frame, second, "FIELD", "TIME", "WPR");
    ASSERT_TRUE(data->removeDataSet(1));
    manual->validate();
    ASSERT_EQ(frame.getMapCount(), 1);
    EXPECT_EQ(frame.getMap(1)->entityName, "P1");

    // After a reload the lines look their entities up again by index.
    frame.getMap(1)->entity = nullptr;
    manual->refreshAllFromIndex();
    EXPECT_EQ(frame.getMap(1)->entity, first->findEntityByLevel("P1", 0));
}

namespace {

// The sidebar's widgets as data.
struct RecordingSidebar : ManualSidebarInterface {
    std::map<ManualSidebarControl, int> numbers;
    std::map<ManualSidebarControl, std::vector<std::string>> items;
    std::map<ManualSidebarControl, int> selected;
    std::map<ManualSidebarControl, bool> sensitive;
    std::map<ManualSidebarControl, bool> toggles;
    int updates = 0;
    bool hasControl(ManualSidebarControl) const override { return true; }
    void setNumber(ManualSidebarControl c, int value) override { numbers[c] = value; }
    void clearItems(ManualSidebarControl c) override { items[c].clear(); }
    void appendItem(ManualSidebarControl c, const std::string& text) override { items[c].push_back(text); }
    int itemCount(ManualSidebarControl c) const override
    {
        const auto found = items.find(c);
        return found == items.end() ? 0 : static_cast<int>(found->second.size());
    }
    void selectItem(ManualSidebarControl c, int n) override { selected[c] = n; }
    void setSensitive(ManualSidebarControl c, bool on) override { sensitive[c] = on; }
    void setToggle(ManualSidebarControl c, bool on) override { toggles[c] = on; }
    void endUpdate() override { ++updates; }
};

} // namespace

TEST_F(ManualPages, TheSidebarShowsTheCurrentLine)
{
    RecordingSidebar sidebar;
    Registered<ManualSidebarInterface> registered(&sidebar);
    sidebar.items[ManualSidebarControl::DataSets] = {"FIRST", "SECOND"};
    manual->updateDialog(false);
    EXPECT_FALSE(sidebar.sensitive[ManualSidebarControl::NewPage]) << "manual mode is off";
    EXPECT_FALSE(sidebar.sensitive[ManualSidebarControl::Entities]);

    manual->init(second);
    manual->updateDialog(false);
    ASSERT_EQ(manual->getPageCount(), 1) << "the first page, frame and line are made";
    ASSERT_EQ(manual->getMapCount(), 1);
    EXPECT_EQ(sidebar.numbers[ManualSidebarControl::PageNumber], 1);
    EXPECT_EQ(sidebar.numbers[ManualSidebarControl::FrameNumber], 1);
    EXPECT_EQ(sidebar.numbers[ManualSidebarControl::LineNumber], 1);
    EXPECT_EQ(sidebar.selected[ManualSidebarControl::DataSets], 2);
    EXPECT_EQ(sidebar.items[ManualSidebarControl::Entities], (std::vector<std::string>{"P1", "P2", "FIELD"}));
    EXPECT_TRUE(sidebar.sensitive[ManualSidebarControl::NewPage]);
    EXPECT_TRUE(sidebar.sensitive[ManualSidebarControl::Entities]);
    EXPECT_EQ(sidebar.selected[ManualSidebarControl::Entities], 0) << "no entity chosen yet";

    manual->setMapEntity(2);
    manual->setMapYVariable("WPR");
    manual->setMapYAxis(3);
    manual->updateDialog(false);
    EXPECT_EQ(sidebar.selected[ManualSidebarControl::Entities], 2);
    EXPECT_EQ(sidebar.items[ManualSidebarControl::XVariable],
              (std::vector<std::string>{"TIME", "DATE", "OPR", "WPR", "COP"}));
    EXPECT_EQ(sidebar.selected[ManualSidebarControl::XVariable], 2);
    EXPECT_EQ(sidebar.selected[ManualSidebarControl::YVariables], 4);
    EXPECT_EQ(sidebar.selected[ManualSidebarControl::YAxis], 3);
    EXPECT_EQ(sidebar.selected[ManualSidebarControl::Style], 1);
    EXPECT_GT(sidebar.updates, 0);
}

TEST_F(ManualPages, APageOfTwoFramesIsDrawnAsPictures)
{
    std::string reason;
    if (!canExportPictures(reason))
        GTEST_SKIP() << reason;
    ZqPage page(context());
    addLine(*page.addFrame(), first, "P1", "TIME", "OPR");
    ZqFrame& right = *page.addFrame();
    addLine(right, first, "FIELD", "TIME", "OPR");
    addLine(right, first, "FIELD", "TIME", "WPR");
    page.frames[0]->x = 0.5;
    page.frames[0]->width = 4.5;
    page.frames[1]->x = 5.5;
    page.frames[1]->width = 4.5;
    page.currentFrame = 1;
    page.draw(2);
    ASSERT_EQ(style.frames.size(), 2U);

    ASSERT_TRUE(style.activateFrame(1));
    const QImage left = exportCurrentFrame(m_dir->file("left.png"), 500);
    ASSERT_FALSE(left.isNull());
    const ColorPixels p1 = pixelsOf(left, basicColor(style.lineColor("ST1")));
    EXPECT_GT(p1.count, 50) << "the well's curve";
    EXPECT_LT(p1.leftMeanRow, p1.rightMeanRow) << "its rate falls";
    EXPECT_EQ(pixelsOf(left, basicColor(style.lineColor("ST2"))).count, 0) << "one line only";

    ASSERT_TRUE(style.activateFrame(2));
    const QImage rightImage = exportCurrentFrame(m_dir->file("right.png"), 500);
    ASSERT_FALSE(rightImage.isNull());
    const ColorPixels oil = pixelsOf(rightImage, basicColor(style.lineColor("ST1")));
    const ColorPixels water = pixelsOf(rightImage, basicColor(style.lineColor("ST2")));
    ASSERT_GT(oil.count, 50);
    ASSERT_GT(water.count, 50);
    EXPECT_LT(oil.meanRow, water.meanRow) << "the field makes more oil than water: its curve lies higher";
    EXPECT_GT(water.leftMeanRow, water.rightMeanRow) << "the water rate rises";
}
