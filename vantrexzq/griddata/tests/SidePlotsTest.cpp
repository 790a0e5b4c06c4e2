// The side plots linked to the grid plot: their switches and link states,
// the refresh of each for the reasons it reacts to (the XY data manager
// faked), the messages without XY data, the probed cell and well they
// follow, and the distribution plots redrawn with or without recomputing.
#include "DistributionPlotFakes.h"
#include "GridDataFixture.h"

#include <zqgrid/DistributionPlotInterface.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineText.h>
#include <zqcore/LinkedXYPlots.h>

#include <vxsdkbase/testing.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

// The XY data manager: each drawing call with the entity and the frame it
// went to (the plot style options' index: -1 quick XY, -2 quick RFT).
struct FakeLinkedXYPlots : LinkedXYPlotsInterface {
    bool store = true;
    std::string entity;
    std::vector<std::string> calls;
    bool hasActiveDataStore() const override { return store; }
    std::string quickEntityName() const override { return entity; }
    void setQuickEntityName(const std::string& name) override { entity = name; }
    void drawQuickRftPlot() override { calls.push_back("rft " + entity + where()); }
    void drawQuickXYPlot() override { calls.push_back("xy " + entity + where()); }
    void drawWellPathPlot(const std::string& well) override { calls.push_back("path " + well); }
    static std::string where()
    {
        ZQAppLock lock;
        return " in " + std::to_string(gridFrameOptions()->getCurrentFrameIndex());
    }
};

} // namespace

class SidePlots : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        Service<LinkedXYPlotsInterface>::setInstance(&xy);
        Service<GuiManagerInterface>::setInstance(&gui);
    }
    void TearDown() override
    {
        Service<GuiManagerInterface>::setInstance(nullptr);
        Service<LinkedXYPlotsInterface>::setInstance(nullptr);
        GridDataTest::TearDown();
    }

    // A 3 x 2 x 1 run of two steps shown in the 3D grid plot.
    OpGrid* plotRun()
    {
        OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 2, 1, 2));
        if (!grid)
            return nullptr;
        setCurrentPlotKind(GridData::kPlotKind3D);
        data->create3DPlot();
        EXPECT_TRUE(data->plotComplete);
        return grid;
    }
    // The side plots of the mask switched on with their frames.
    void showQuickPlots(std::initializer_list<int> kinds)
    {
        for (int kind : kinds)
            data->setQuickPlot(kind, true, true);
    }
    // The texts of the special frame of the kind (grid frame 1 with 0).
    std::vector<std::string> frameTexts(int kind)
    {
        ZQAppLock lock;
        std::vector<std::string> texts;
        if (kind == 0 ? !frames->activateFrame(1) : !frames->activateSpecialFrame(kind))
            return {"no frame"};
        for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
            EngineString string;
            VexUtilTextGetString(text, string.out());
            texts.push_back(string.str());
        }
        frames->activateFrame(1);
        return texts;
    }

    FakeLinkedXYPlots xy;
    FakeGuiManager gui;
};

TEST_F(SidePlots, QuickPlotSwitchesSetTheirFlagAndTheMask)
{
    struct Case {
        int kind;
        bool on;
        int mask;
    };
    // Kinds 5 and 6 belong to the distribution plots: no change here.
    const Case cases[] = {{3, true, 1}, {4, true, 3}, {7, true, 19}, {5, true, 19},
                          {6, true, 19}, {3, false, 18}, {7, false, 2}, {4, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.on ? " on" : " off"));
        data->setQuickPlot(c.kind, c.on, false);
        EXPECT_EQ(c.mask, data->sidePlotMask);
    }
    EXPECT_FALSE(data->showHistogram);
    EXPECT_FALSE(data->showCrossPlot);
}

TEST_F(SidePlots, SwitchingOffUnlinksAndDeletesTheFrameSwitchingOnKeepsTheLink)
{
    ASSERT_TRUE(plotRun());
    data->quickXYLink = 2;
    data->quickRftLink = 1;
    data->setQuickPlot(3, true, true);
    data->setQuickPlot(4, true, true);
    EXPECT_EQ(2, data->quickXYLink);
    EXPECT_EQ(1, data->quickRftLink);
    {
        ZQAppLock lock;
        EXPECT_TRUE(frames->activateSpecialFrame(3));
        EXPECT_TRUE(frames->activateSpecialFrame(4));
        frames->activateFrame(1);
    }
    xy.entity = "P1";
    gui.modes.clear();
    data->setQuickPlot(3, false, false);
    EXPECT_EQ(2, data->quickXYLink) << "without redraw only the flag changes";
    EXPECT_TRUE(gui.modes.empty());
    data->setQuickPlot(3, false, true);
    EXPECT_EQ(0, data->quickXYLink);
    {
        ZQAppLock lock;
        EXPECT_FALSE(frames->activateSpecialFrame(3));
        frames->activateFrame(1);
    }
    EXPECT_EQ(1, data->quickRftLink);
    EXPECT_FALSE(gui.modes.empty()) << "the mouse mode is handed over";
    EXPECT_EQ((std::vector<std::string>{"rft P1 in -2"}), xy.calls) << "the layout reason redraws the RFT plot";
    data->setQuickPlot(4, false, true);
    EXPECT_EQ(0, data->quickRftLink);
    EXPECT_EQ(1, frames->getCurrentFrameIndex());
}

TEST_F(SidePlots, LinkStatesFollowTheShownPlots)
{
    struct Case {
        bool xyShown, rftShown, followWell;
        int xyLink, rftLink;
    };
    const Case cases[] = {{true, true, true, 1, 1},
                          {true, true, false, 2, 2},
                          {true, false, true, 1, 0},
                          {false, true, false, 0, 2},
                          {false, false, true, 0, 0}};
    for (const Case& c : cases) {
        data->quickXYLink = data->quickRftLink = 7;
        data->showQuickXY = c.xyShown;
        data->showQuickRFT = c.rftShown;
        data->initLinkStates(c.followWell);
        EXPECT_EQ(c.xyLink, data->quickXYLink);
        EXPECT_EQ(c.rftLink, data->quickRftLink);
    }
}

TEST_F(SidePlots, NothingRefreshesBeforeThePlotIsComplete)
{
    ASSERT_TRUE(plotRun());
    showQuickPlots({3, 4});
    data->initLinkStates(true);
    data->plotComplete = false;
    data->linkedWellName = "P1";
    gui.modes.clear();
    data->updateLinkedPlots(0x1FF);
    EXPECT_TRUE(xy.calls.empty());
    EXPECT_EQ("P1", data->linkedWellName) << "kept for the next refresh";
    EXPECT_EQ(1u, gui.modes.size()) << "only the mouse mode is handed over";
}

TEST_F(SidePlots, WithEverySidePlotOffOnlyTheWellNameIsDropped)
{
    ASSERT_TRUE(plotRun());
    data->quickXYLink = data->quickRftLink = 1;
    data->linkedWellName = "P1";
    data->updateLinkedPlots(0x1FF);
    EXPECT_TRUE(xy.calls.empty());
    EXPECT_EQ("", data->linkedWellName);
    EXPECT_EQ("", xy.entity);

    // A flag the project reader set directly counts, whatever the mask.
    data->showQuickRFT = true;
    data->linkedWellName = "P1";
    data->updateLinkedPlots(4);
    EXPECT_EQ("P1", xy.entity);
    EXPECT_TRUE(xy.calls.empty()) << "its frame does not exist";
}

TEST_F(SidePlots, WellLinkedPlotsReactToTheirReasons)
{
    ASSERT_TRUE(plotRun());
    showQuickPlots({3, 4, 7});
    data->initLinkStates(true);
    struct Case {
        int reasons;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1, {"rft P1 in -2", "path P1"}},
        {2, {"path P1"}},
        {4, {"rft P1 in -2", "xy P1 in -1", "path P1"}},
        {8, {}},
        {16, {}},
        {64, {"rft P1 in -2", "xy P1 in -1", "path P1"}},
        {128, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reasons " + std::to_string(c.reasons));
        xy.calls.clear();
        xy.entity.clear();
        data->linkedWellName = "P1";
        data->updateLinkedPlots(c.reasons);
        EXPECT_EQ(c.calls, xy.calls);
        EXPECT_EQ(c.calls.empty() ? "" : "P1", xy.entity) << "the picked well goes to the store when a plot reacts";
        EXPECT_EQ("", data->linkedWellName);
        EXPECT_EQ(1, frames->getCurrentFrameIndex());
    }
    // A later refresh without a new pick keeps the store's well.
    xy.calls.clear();
    xy.entity = "P2";
    data->updateLinkedPlots(4);
    EXPECT_EQ((std::vector<std::string>{"rft P2 in -2", "xy P2 in -1", "path P2"}), xy.calls);
}

TEST_F(SidePlots, WellPathNeedsTheThreeDPlotAndAWell)
{
    ASSERT_TRUE(plotRun());
    showQuickPlots({7});
    data->updateLinkedPlots(4);
    EXPECT_TRUE(xy.calls.empty()) << "no well picked yet";
    data->linkedWellName = "P1";
    setCurrentPlotKind(GridData::kPlotKind2D);
    data->updateLinkedPlots(4);
    EXPECT_TRUE(xy.calls.empty()) << "only beside the 3D grid plot";
}

TEST_F(SidePlots, WithoutXYDataTheFramesSaySo)
{
    ASSERT_TRUE(plotRun());
    showQuickPlots({3, 4, 7});
    data->initLinkStates(true);
    xy.store = false;
    data->linkedWellName = "P1";
    data->updateLinkedPlots(4);
    EXPECT_TRUE(xy.calls.empty());
    EXPECT_EQ((std::vector<std::string>{"No XY data have been loaded"}), frameTexts(3));
    EXPECT_EQ((std::vector<std::string>{"No RFT data have been loaded"}), frameTexts(4));
    EXPECT_EQ((std::vector<std::string>{"No XY data have been loaded."}), frameTexts(7));
    // The grid frame holds its annotations only.
    const auto noMessage = testing::Not(testing::Contains(testing::HasSubstr("data have been loaded")));
    EXPECT_THAT(frameTexts(0), noMessage) << "nothing lands in the grid frame";
    EXPECT_EQ(1, frames->getCurrentFrameIndex());

    // The text replaces the frame's content: a second refresh leaves one.
    data->updateLinkedPlots(4);
    EXPECT_EQ((std::vector<std::string>{"No XY data have been loaded"}), frameTexts(3));

    // Without a frame (switched on by the project reader) no text is written.
    Service<LinkedXYPlotsInterface>::setInstance(nullptr);
    data->setQuickPlot(3, false, true);
    data->setQuickPlot(3, true, false);
    data->quickXYLink = 1;
    data->updateLinkedPlots(4);
    EXPECT_THAT(frameTexts(0), noMessage);
}

TEST_F(SidePlots, CellLinkedPlotsLocateTheProbedCellForTheirReasons)
{
    OpGrid* grid = plotRun();
    ASSERT_TRUE(grid);
    showQuickPlots({3});
    data->initLinkStates(false);
    struct Case {
        std::string variable;
        int reasons;
        bool located;
    };
    // The cell is located for the variable, step and layout reasons, and
    // only for a variable of the time steps.
    const Case cases[] = {{"PRESSURE", 8, true},  {"PRESSURE", 2, true},  {"PRESSURE", 64, true},
                          {"PRESSURE", 1, false}, {"PRESSURE", 16, false}, {"PERMX", 8, false},
                          {"NONE", 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable + " reasons " + std::to_string(c.reasons));
        grid->selectQuickCell(0, 1, 1, 1, 1);
        data->frameVariables[1] = c.variable;
        data->setProbedCell({3, 2, 1, 0, 1});
        data->updateLinkedPlots(c.reasons);
        EXPECT_EQ(c.located ? 3 : 1, grid->getQuickI());
        EXPECT_EQ(c.located ? 2 : 1, grid->getQuickJ());
    }
    EXPECT_TRUE(xy.calls.empty());

    // The RFT plot of a cell locates it for any reason.
    data->setQuickPlot(3, false, true);
    showQuickPlots({4});
    data->initLinkStates(false);
    grid->selectQuickCell(0, 1, 1, 1, 1);
    data->updateLinkedPlots(16);
    EXPECT_EQ(3, grid->getQuickI());
}

TEST_F(SidePlots, TheProbedCellIsTakenFromGridGhostAndFaultZones)
{
    ASSERT_TRUE(plotRun());
    struct Case {
        int zoneType;
        int porosity;
        LgIndex_t cell;
        bool taken;
        std::vector<int> probed; // I, J, K, grid, cell kind
    };
    // The kind and porosity come from the zone's engine record; the grid
    // number from the grid's own zone table (grid 0 for zone 1).
    const std::vector<int> before{9, 9, 9, 9, 2};
    const Case cases[] = {
        {1, 1, 2, true, {2, 1, 1, 0, 1}},  {2, 2, 4, true, {1, 2, 1, 0, 2}},
        {8, 3, 6, true, {3, 2, 1, 0, 1}},  {5, 1, 2, false, before},
        {6, 1, 2, false, before},          {0, 1, 2, false, before},
        {1, 3, 0, false, {9, 9, 9, 9, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zone type " + std::to_string(c.zoneType) + " cell " + std::to_string(c.cell));
        data->setProbedCell(before);
        {
            ZQAppLock lock;
            writeZoneTags(1, ZoneTag{c.zoneType, 4, false, c.porosity, 0});
            ASSERT_TRUE(vxsdkbase::testing::setProbe(1, c.cell, 1));
        }
        EXPECT_EQ(c.taken, data->takeProbedCell());
        EXPECT_EQ(c.probed, data->getProbedCell());
    }
    setPlotType(PlotType_XYLine);
    data->setProbedCell(before);
    EXPECT_FALSE(data->takeProbedCell()) << "not in a grid frame";
    EXPECT_EQ(before, data->getProbedCell());
}

TEST_F(SidePlots, TheWellNearTheProbedCellBecomesTheLinkedWell)
{
    EXPECT_FALSE(data->takeWellAtProbedCell()) << "no grid";
    OpGrid* grid = plotRun();
    ASSERT_TRUE(grid);
    WellDefinition well;
    well.name = "W1";
    well.nodes = {{1, 1, 1, 0}};
    ASSERT_TRUE(grid->addSurveyWells({well}, true));
    struct Case {
        LgIndex_t cell;
        bool found;
    };
    // Cells 2 and 5 lie within one cell in I and J of the well's cell 1;
    // cell 3 is two columns away.
    const Case cases[] = {{2, true}, {5, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.cell));
        data->linkedWellName = "before";
        {
            ZQAppLock lock;
            ASSERT_TRUE(vxsdkbase::testing::setProbe(1, c.cell, 1));
        }
        EXPECT_EQ(c.found, data->takeWellAtProbedCell());
        EXPECT_EQ(c.found ? "W1" : "before", data->linkedWellName);
    }
}

TEST_F(SidePlots, DistributionPlotsRecomputeUnlessOnlyTheLayoutChanged)
{
    FakeDistributionPlots plots;
    plots.withCrossPlot = false;
    zqcoretest::Registered<DistributionPlotFactoryInterface> registered(&plots);
    ASSERT_TRUE(plotRun());
    data->setShowHistogram(true);
    {
        ZQAppLock lock;
        ASSERT_TRUE(frames->createSpecialFrame(5));
    }
    data->updateDistributionPlot(64, 1);
    EXPECT_EQ(0, plots.fills) << "no data yet, nothing recomputed";
    EXPECT_EQ(0, plots.draws);
    data->updateDistributionPlot(16, 1);
    EXPECT_EQ(1, plots.fills);
    EXPECT_EQ(1, plots.draws);
    data->updateDistributionPlot(64, 1);
    EXPECT_EQ(1, plots.fills) << "redrawn from the data it has";
    EXPECT_EQ(2, plots.draws);
    EXPECT_EQ(1, frames->getCurrentFrameIndex());

    data->updateDistributionPlot(16, 2);
    EXPECT_EQ(1, plots.fills) << "the cross plot is not shown";
    data->setShowHistogram(false);
    data->updateLinkedPlots(0x1FF);
    EXPECT_EQ(2, plots.draws) << "switched off";
    data->setShowHistogram(true);
    data->updateLinkedPlots(0x1FF);
    EXPECT_EQ(2, plots.fills);
    EXPECT_EQ(3, plots.draws);
}
