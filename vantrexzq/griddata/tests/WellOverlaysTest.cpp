// The well overlays of the grid plot: the wells, bubbles and stamps
// switches (flags, the exclusion of bubbles and stamps, what redraw false
// leaves), drawing the overlays of a grid with survey wells through the
// wells subsystem's and the XY layout's interfaces (frame 1 alone, every
// compared frame), erasing them and their label range.
#include "GridDataFixture.h"
#include "OverlayZones.h"

#include <zqgriddata/GridWellZonesInterface.h>

#include <zqgrid/BubbleDataInterface.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/WellStates.h>

#include <zqplot/GridPlotServices.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcore/ZoneKind.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr int kWellZoneKind = 15;

// The wells subsystem: one well zone per call, the wells it was shown.
struct FakeWellZones : GridWellZonesInterface {
    std::vector<const OpGrid*> grids;
    std::vector<std::vector<std::string>> shownWells;
    // The 2D view plane of each call, 0 for the 3D plot.
    std::vector<int> views;
    int addWellZones(OpGrid& grid, const WellStates& wells, bool twoD, int viewPlane) override
    {
        grids.push_back(&grid);
        views.push_back(twoD ? viewPlane : 0);
        shownWells.emplace_back();
        for (const auto& well : wells.wells())
            if (well->isVisible())
                shownWells.back().push_back(well->getName());
        addTaggedZone("WELLS", kWellZoneKind);
        return 1;
    }
};

// The XY layout: one stamp zone per call.
struct FakeStamps : GridSidePlotsInterface {
    std::vector<int> porosities;
    int createStampZone(OpGrid&, const WellStates& wells, int porosity) override
    {
        porosities.push_back(porosity);
        addTaggedZone("StampPlots", ZoneKindStamp, porosity);
        return static_cast<int>(wells.getNumberOfWells());
    }
    void refreshTimeAxisFormats() override {}
    void applyTimeAxisFormats() override {}
    StampPlotPropertyCollection& stampOptions() override { return PlotOptionsXY::getInstance().stampOptions(); }
};

// The XY data loaded for bubbles: one production rate for W1 (variable 1,
// wedge 1) at every time.
struct OneRateWells : BubbleWellsInterface {
    int findVariable(const std::string& name) const override { return name == "TIME" ? 0 : name == "OPR" ? 1 : -1; }
    int findVariableOrAlias(const std::string& name) const override { return findVariable(name); }
    bool hasEntity(const std::string& name) const override { return name == "W1"; }
    double getValueAt(const std::string&, int variable, int, double) const override { return variable == 1 ? 50 : 0; }
};

struct OneRateField : BubbleFieldInterface {
    OneRateWells series;
    const BubbleWellsInterface* getWells() const override { return &series; }
    int getWedgeVariable(int wedge) const override { return wedge == 1 ? 1 : 0; }
    double getWedgeMultiplier(int) const override { return 1.0; }
    std::string getWedgeVariableName(int wedge) const override { return wedge == 1 ? "OPR" : ""; }
    double getDeltaMaximum() const override { return 100.0; }
    void computeBubbleMaxima(double& production, double& injection) const override
    {
        production = 100.0;
        injection = 0.0;
    }
};

struct OneRateBubbles : BubbleDataInterface {
    OneRateField field;
    const BubbleFieldInterface* getBubbleField() const override { return &field; }
    bool isDeltaBubbles() const override { return false; }
    bool isNormalisedDelta() const override { return false; }
    const BubbleFieldInterface* getDeltaReference() const override { return nullptr; }
};

WellDefinition wellByCells(const std::string& name, int i, int j)
{
    WellDefinition definition;
    definition.name = name;
    definition.nodes = {{i, j, 1, 0}, {i, j, 2, 0}};
    return definition;
}

class WellOverlays : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 3, 2, 1), "run");
        ASSERT_TRUE(grid);
        ASSERT_TRUE(grid->addSurveyWells({wellByCells("W1", 1, 1), wellByCells("W2", 3, 3)}, true));
        data->create3DPlot();
        ASSERT_TRUE(data->hasGridZones3D(1));
    }
    void TearDown() override
    {
        PlotOptionsXY::getInstance().initialise();
        GridDataTest::TearDown();
    }
    // The zones of the overlay kinds in frame 1: wells, bubbles, stamps.
    std::vector<int> overlayCounts()
    {
        frames->activateFrame(1);
        return {countZonesOfKind(kWellZoneKind), countZonesOfKind(ZoneKindBubble), countZonesOfKind(ZoneKindStamp)};
    }
    void addOverlayZones()
    {
        addTaggedZone("WELLS", kWellZoneKind);
        addTaggedZone("Prod Bubbles", ZoneKindBubble);
        addTaggedZone("StampPlots", ZoneKindStamp);
    }
    OpGrid* grid = nullptr;
    FakeWellZones wellZones;
    FakeStamps stamps;
};

TEST_F(WellOverlays, SwitchesStoreTheirFlagsWithoutAGrid)
{
    data->unloadAllDataSets();
    data->setShowWells(true, true);
    data->setShowBubbles(true, true);
    EXPECT_TRUE(data->showWells && data->showBubbles);
    data->setShowStamps(true, true);
    EXPECT_TRUE(data->showStamps);
    EXPECT_FALSE(data->showBubbles) << "stamps and bubbles exclude each other";
    data->setShowNNCs(true, true);
    EXPECT_TRUE(data->showNNCs);
    data->setShowWells(false, true);
    EXPECT_FALSE(data->showWells || data->showBubbles || data->showStamps);
}

TEST_F(WellOverlays, BubblesOnClearsStampsAndTheOtherWayRound)
{
    struct Case {
        bool bubbles;    // the switch turned on: bubbles, else stamps
        int keptKind;    // the zones of the switch stay
        int deletedKind; // the other's zones go
    } cases[] = {{true, ZoneKindBubble, ZoneKindStamp}, {false, ZoneKindStamp, ZoneKindBubble}};
    for (const Case& c : cases) {
        addOverlayZones();
        data->showBubbles = !c.bubbles;
        data->showStamps = c.bubbles;
        if (c.bubbles)
            data->setShowBubbles(true, false);
        else
            data->setShowStamps(true, false);
        EXPECT_EQ(c.bubbles, data->showBubbles);
        EXPECT_EQ(!c.bubbles, data->showStamps);
        EXPECT_EQ(0, countZonesOfKind(c.deletedKind)) << "deleted even without redraw";
        EXPECT_GE(countZonesOfKind(c.keptKind), 1);
        EXPECT_EQ(1, countZonesOfKind(kWellZoneKind));
        data->deleteWellZones();
    }
}

TEST_F(WellOverlays, WellsOffDeletesTheOverlaysOnlyWithRedraw)
{
    addOverlayZones();
    data->showWells = data->showBubbles = true;
    options->clearChangeFlags();
    data->setShowWells(false, false);
    EXPECT_FALSE(data->showBubbles || data->showStamps);
    EXPECT_EQ((std::vector<int>{1, 1, 1}), overlayCounts()) << "the project reader deletes nothing";
    EXPECT_EQ(0u, options->getChangeFlags());

    data->setShowWells(false, true);
    EXPECT_EQ((std::vector<int>{0, 0, 0}), overlayCounts());
    EXPECT_EQ(0x800u, options->getChangeFlags() & 0x800u) << "the next plot update refreshes the well zones";
    EXPECT_TRUE(options->isChanged());
}

TEST_F(WellOverlays, RedrawDrawsTheWellsOfFrameOneOnce)
{
    zqcoretest::Registered<GridWellZonesInterface> wells(&wellZones);
    zqcoretest::Registered<GridSidePlotsInterface> side(&stamps);
    data->setShowWells(true, true);
    ASSERT_EQ(1u, wellZones.grids.size());
    EXPECT_EQ(grid, wellZones.grids.front());
    EXPECT_EQ((std::vector<std::string>{"W1", "W2"}), wellZones.shownWells.front());
    EXPECT_TRUE(stamps.porosities.empty()) << "no stamps asked for";

    data->setShowStamps(true, true);
    EXPECT_EQ((std::vector<int>{1}), stamps.porosities);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), overlayCounts()) << "the old well zone was replaced";

    grid->setWellFlag("W2", false);
    data->redrawWells();
    EXPECT_EQ((std::vector<std::string>{"W1"}), wellZones.shownWells.back()) << "the display selection applies";
    EXPECT_EQ((std::vector<int>{1, 0, 1}), overlayCounts());

    data->setShowStamps(false, true);
    EXPECT_EQ((std::vector<int>{1, 0, 0}), overlayCounts()) << "stamps off deletes them without a redraw";
    EXPECT_EQ(3u, wellZones.grids.size());
}

TEST_F(WellOverlays, WithoutWellsShownNothingIsDrawn)
{
    zqcoretest::Registered<GridWellZonesInterface> wells(&wellZones);
    FakeGuiManager gui;
    zqcoretest::Registered<GuiManagerInterface> registered(&gui);
    data->showWells = false;
    data->redrawWells();
    EXPECT_TRUE(wellZones.grids.empty());
    EXPECT_TRUE(gui.modes.empty()) << "not even the mouse mode is handed over";
    data->showWells = true;
    data->redrawWells();
    EXPECT_EQ(1u, wellZones.grids.size());
    EXPECT_FALSE(gui.modes.empty());
}

TEST_F(WellOverlays, EveryComparedFrameGetsTheWellsOfItsGrid)
{
    OpGrid* other = loadRun(writeGenericRun(dir.path(), "B", 3, 3, 2, 1), "b");
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->addSurveyWells({wellByCells("B1", 2, 2)}, true));
    data->setActiveGrid(0);
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->create3DPlot();
    ASSERT_EQ(2, data->frameCount);
    zqcoretest::Registered<GridWellZonesInterface> wells(&wellZones);
    data->setShowWells(true, true);
    ASSERT_EQ(2u, wellZones.grids.size());
    EXPECT_EQ(data->getGridForFrame(1), wellZones.grids[0]);
    EXPECT_EQ(other, wellZones.grids[1]);
    EXPECT_EQ(std::vector<std::string>{"B1"}, wellZones.shownWells[1]);
    for (int frame = 1; frame <= 2; ++frame) {
        frames->activateFrame(frame);
        EXPECT_EQ(1, countZonesOfKind(kWellZoneKind)) << frame;
    }
    data->deleteWellZones();
    for (int frame = 1; frame <= 2; ++frame) {
        frames->activateFrame(frame);
        EXPECT_EQ(0, countZonesOfKind(kWellZoneKind)) << frame;
    }
}

TEST_F(WellOverlays, BubblesOffDeletesTheBubbleZones)
{
    addOverlayZones();
    data->showWells = data->showBubbles = true;
    data->setShowBubbles(false, true);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), overlayCounts());
}

TEST_F(WellOverlays, BubblesAndStampsReplaceEachOtherInThePlot)
{
    OneRateBubbles bubbles;
    zqcoretest::Registered<BubbleDataInterface> bubbleData(&bubbles);
    zqcoretest::Registered<GridSidePlotsInterface> side(&stamps);
    PlotOptionsXY::getInstance().setBlockItem(0, 1); // wedge 1 drawn
    data->setShowWells(true, true);
    data->setShowBubbles(true, true);
    EXPECT_EQ((std::vector<int>{0, 1, 0}), overlayCounts()) << "the grid's production bubbles";
    data->setShowStamps(true, true);
    EXPECT_FALSE(data->showBubbles);
    EXPECT_EQ((std::vector<int>{0, 0, 1}), overlayCounts());
    data->setShowBubbles(true, true);
    EXPECT_FALSE(data->showStamps);
    EXPECT_EQ((std::vector<int>{0, 1, 0}), overlayCounts());
}

TEST_F(WellOverlays, TheFrameBuildersDrawTheShownWells)
{
    zqcoretest::Registered<GridWellZonesInterface> wells(&wellZones);
    data->create3DPlot();
    EXPECT_TRUE(wellZones.grids.empty()) << "wells not shown";
    data->showWells = true;
    data->create3DPlot();
    const std::size_t drawn3D = wellZones.views.size();
    ASSERT_GE(drawn3D, 1u);
    EXPECT_EQ(std::vector<int>(drawn3D, 0), wellZones.views) << "the 3D plot";
    EXPECT_EQ(1, countZonesOfKind(kWellZoneKind)) << "each drawing replaces the last";
    setCurrentPlotKind(GridData::kPlotKind2D);
    data->viewPlane = 2;
    data->create2DPlot();
    ASSERT_GT(wellZones.views.size(), drawn3D);
    EXPECT_EQ(std::vector<int>(wellZones.views.size() - drawn3D, 2),
              std::vector<int>(wellZones.views.begin() + long(drawn3D), wellZones.views.end()))
        << "the 2D plot's view plane";
    EXPECT_EQ(1, countZonesOfKind(kWellZoneKind));
}

} // namespace
