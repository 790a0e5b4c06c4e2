// The inside views of the 3D grid plot: one view at a time, the switch of
// each kind, leaving a view (slice, fault and streamline zones removed,
// persistent overlays kept or cleared), the cell blanking of the blanking
// views and of pick blanking through value-blanking constraint 8, the XYZ
// slices and iso-surfaces written into the frame styles, and the inside
// view of every frame of a comparison.
#include "GridDataFixture.h"

#include <zqgrid/FaultData.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcore/ZoneKind.h>

#include <vxtoolbox/ArgList.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

class GridInsideViews : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 2, 2, 1), "run");
        ASSERT_TRUE(grid);
        data->create3DPlot();
        ASSERT_EQ(GridData::kPlotKind3D, currentPlotKind());
    }

    // Zones of the kind in the data set of frame n.
    int zonesOfKind(int kind, int frame = 1)
    {
        ZQAppLock lock;
        EXPECT_TRUE(frames->activateFrame(frame));
        int count = 0;
        const VexEntIndex_t zones = VexUtilDataSetIsAvailable() == TRUE ? VexUtilDataSetGetNumZones() : 0;
        for (VexEntIndex_t zone = 1; zone <= zones; ++zone) {
            ZoneTag tag;
            count += readZoneTagRecord(zone, tag) && tag.zoneType == kind ? 1 : 0;
        }
        frames->activateFrame(1);
        return count;
    }
    // One streamline zone in the grid's data set.
    void addStreamlineZone()
    {
        ZQAppLock lock;
        vantrex::toolbox::ArgList args;
        args.appendString("Name", "STREAM");
        args.appendInt("ZoneType", ZoneType_FELineSeg);
        args.appendInt("IMax", 2);
        args.appendInt("JMax", 1);
        ASSERT_EQ(TRUE, VexUtilDataSetAddZoneX(args.getRef()));
        writeZoneTags(VexUtilDataSetGetNumZones(), ZoneTag{ZoneKindStreamline, 0, false, 3, 0});
        grid->rebuildZoneKinds();
    }
    // A fault along the I+ faces of the cells at I = 1.
    void addFault(OpGrid& target)
    {
        FaultData* faults = target.getFaultData();
        const int index = faults->addFault("F1");
        for (int j = 1; j <= 2; ++j)
            for (int k = 1; k <= 2; ++k)
                faults->addFaultFace(index, 1, j, k, 0, 0);
    }
    static bool constraint8()
    {
        ZQAppLock lock;
        bool include = false;
        getStyleValue({"Blanking", "Value", "Constraint", "Include"}, include, 8);
        return include;
    }
    template <typename T>
    static T style(std::initializer_list<const char*> words, int offset = -1)
    {
        ZQAppLock lock;
        T value{};
        getStyleValue(words, value, offset);
        return value;
    }
    // The "BLANK" values of the grid's cell zone (1 hides the cell).
    static std::vector<double> blank() { return values(1, 8); }
    void compareWithSecondRun()
    {
        other = loadRun(writeGenericRun(dir.path(), "B", 3, 2, 2, 1), "b");
        ASSERT_TRUE(other);
        data->setActiveGrid(0);
        data->getCompareManager()->setIncluded(1, true);
        data->setCompareMode(true);
        data->create3DPlot();
        ASSERT_EQ(2, data->frameCount);
    }

    OpGrid* grid = nullptr;
    OpGrid* other = nullptr;
};

TEST_F(GridInsideViews, KindRestoredFromAProject)
{
    struct Case {
        int index;
        bool on;
        int mode;
        int kind;
    };
    const Case cases[] = {{9, true, 512, 10}, {12, true, 0, 5}, {-1, true, 0, 5},
                          {3, true, 2, 4},    {0, false, 0, 1}, {6, true, 64, 7}};
    for (const Case& c : cases) {
        data->insideViewMode = 8;
        data->insideViewKind = 5;
        data->setInsideViewKind(c.index, c.on);
        EXPECT_EQ(c.mode, data->insideViewMode) << c.index;
        EXPECT_EQ(c.kind, data->insideViewKind) << c.index;
    }
}

TEST_F(GridInsideViews, OneViewAtATime)
{
    data->setLgrViewShown(true);
    EXPECT_EQ(GridData::InsideLgrs, data->insideViewMode);
    data->setNncViewShown(true);
    EXPECT_EQ(GridData::InsideNncs, data->insideViewMode);
    EXPECT_EQ(9, data->insideViewKind);
    data->setIsoSurfacesShown(true);
    EXPECT_EQ(GridData::InsideIsoSurfaces, data->insideViewMode);
    data->setIsoSurfacesShown(false);
    EXPECT_EQ(0, data->insideViewMode);
    EXPECT_EQ(6, data->insideViewKind);
}

TEST_F(GridInsideViews, SwitchingToTheStateItHasOnlyChangesTheKind)
{
    data->persistentOverlays = GridData::InsideFaults;
    data->setFaultViewShown(false);
    EXPECT_EQ(8, data->insideViewKind);
    EXPECT_EQ(0, data->insideViewMode);
    EXPECT_EQ(GridData::InsideFaults, data->persistentOverlays) << "nothing was left";
    data->setLgrViewShown(true);
    data->setLgrViewShown(true);
    EXPECT_EQ(GridData::InsideLgrs, data->insideViewMode);
}

TEST_F(GridInsideViews, FaultViewBuildsItsZonesAndLeavesThePreviousView)
{
    addFault(*grid);
    data->setLgrViewShown(true);
    data->persistentOverlays = GridData::InsideStreamlines;
    data->setFaultViewShown(true);
    EXPECT_EQ(GridData::InsideFaults, data->insideViewMode);
    EXPECT_EQ(GridData::InsideStreamlines, data->persistentOverlays) << "kept while another view comes on";
    EXPECT_GE(zonesOfKind(ZoneKindFault), 1);

    // Off with the fault bit persistent: every persistent bit is cleared and
    // the zones go.
    data->setPersistentInsideView(true);
    EXPECT_EQ(GridData::InsideFaults | GridData::InsideStreamlines, data->persistentOverlays);
    data->setFaultViewShown(false);
    EXPECT_EQ(0, data->persistentOverlays);
    EXPECT_EQ(0, zonesOfKind(ZoneKindFault));
}

TEST_F(GridInsideViews, PersistentFaultsStayWhileAnotherViewIsOn)
{
    addFault(*grid);
    data->setFaultViewShown(true);
    data->setPersistentInsideView(true);
    data->setLgrViewShown(true);
    EXPECT_EQ(GridData::InsideLgrs, data->insideViewMode);
    EXPECT_GE(zonesOfKind(ZoneKindFault), 1) << "the overlay stays";
    EXPECT_TRUE(data->isDisplayed(GridData::InsideFaults));
}

TEST_F(GridInsideViews, OverlayFlagsAndTheirMacro)
{
    zqcoretest::FakeMacroEngine macro;
    zqcoretest::Registered<MacroEngineInterface> registered(&macro);
    struct Case {
        int kind;
        bool on;
        int overlays;
    };
    const Case cases[] = {{8, true, 128}, {9, true, 384}, {10, true, 896}, {7, true, 896},
                          {9, false, 640}, {9, false, 640}, {3, false, 640}};
    for (const Case& c : cases) {
        data->setOverlayFlag(c.kind, c.on);
        EXPECT_EQ(c.overlays, data->persistentOverlays) << c.kind << c.on;
    }
    data->persistentOverlays = 0;
    data->insideViewKind = 9;
    data->setPersistentInsideView(true);
    data->insideViewKind = 7;
    data->setPersistentInsideView(true);
    EXPECT_EQ(GridData::InsideNncs, data->persistentOverlays);
    EXPECT_EQ(std::vector<std::string>{"INSIDENNCS PERSISTENT = TRUE"}, macro.recorded);
}

TEST_F(GridInsideViews, IjkBlankingHidesTheCellsOutsideTheWindowThroughConstraint8)
{
    // 3 x 2 x 2 cells; the window I 2..3, J 1, K 1..2.
    data->setIjkRange(0, 2, 3, 1, 1, 1, 2);
    int box[6] = {};
    data->getIjkRange(0, box[0], box[1], box[2], box[3], box[4], box[5]);
    EXPECT_EQ((std::vector<int>{2, 3, 1, 1, 1, 2}), std::vector<int>(box, box + 6));

    data->setIjkBlankingShown(true);
    EXPECT_EQ(GridData::InsideIjkBlanking, data->insideViewMode);
    EXPECT_TRUE(constraint8());
    EXPECT_TRUE(ApplicationOptions::getInstance().pendingGridRefresh3) << "applied at the next idle moment";
    processIdle();
    EXPECT_FALSE(ApplicationOptions::getInstance().pendingGridRefresh3);
    const std::vector<double> hidden = blank();
    ASSERT_EQ(12u, hidden.size());
    for (int c = 0; c < 12; ++c) {
        const int i = c % 3 + 1, j = (c / 3) % 2 + 1;
        EXPECT_EQ(i >= 2 && j == 1 ? 0.0 : 1.0, hidden[std::size_t(c)]) << c;
    }

    data->setIjkBlankingShown(false);
    for (double value : blank())
        EXPECT_EQ(0.0, value) << "the cells are shown again";
}

TEST_F(GridInsideViews, IjkBlankingAppliesAtOnceWhileAMacroRuns)
{
    zqcoretest::FakeMacroEngine macro;
    macro.running = true;
    zqcoretest::Registered<MacroEngineInterface> registered(&macro);
    data->setIjkBlankingOption(true);
    data->setIjkRange(0, 1, 1, 1, 2, 1, 2);
    data->setIjkBlankingShown(true);
    EXPECT_FALSE(ApplicationOptions::getInstance().pendingGridRefresh3);
    const std::vector<double> hidden = blank();
    ASSERT_EQ(12u, hidden.size());
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(c % 3 == 0 ? 1.0 : 0.0, hidden[std::size_t(c)]) << "inverted window, cell " << c;
}

TEST_F(GridInsideViews, PickBlankingSwitchesConstraint8)
{
    data->setPickBlanking(true);
    EXPECT_TRUE(constraint8());
    data->setPickBlanking(false);
    EXPECT_FALSE(constraint8());
    data->insideViewMode = GridData::InsideIjkSlices;
    data->refreshBlankingConstraint();
    EXPECT_TRUE(constraint8()) << "a blanking view in the 3D plot";
    setCurrentPlotKind(GridData::kPlotKind2D);
    data->refreshBlankingConstraint();
    EXPECT_FALSE(constraint8()) << "not in the 2D plot";
}

TEST_F(GridInsideViews, XyzSlicesInTheFrameStyles)
{
    struct Case {
        int count;
        bool primary;
        bool startEnd;
        bool intermediate;
        int between;
    };
    const Case cases[] = {{1, true, false, false, 0}, {2, false, true, false, 0}, {5, false, true, true, 3}};
    data->xyzSliceDirection = 2;
    data->xyzSliceMin = 0;
    data->xyzSliceMax = 50;
    for (const Case& c : cases) {
        data->xyzSliceCount = c.count;
        data->setXyzSlicesShown(true);
        EXPECT_EQ(GridData::InsideXyzSlices, data->insideViewMode);
        EXPECT_EQ(1, style<int>({"GlobalSlice", "SliceSurface"})) << "Y";
        EXPECT_EQ(c.primary, style<bool>({"GlobalSlice", "ShowPrimarySlice"})) << c.count;
        EXPECT_EQ(c.startEnd, style<bool>({"GlobalSlice", "ShowStartEndSlice"})) << c.count;
        EXPECT_EQ(c.intermediate, style<bool>({"GlobalSlice", "ShowIntermediateSlices"})) << c.count;
        if (c.intermediate) {
            EXPECT_EQ(c.between, style<int>({"GlobalSlice", "NumIntermediateSlices"}));
        }
        EXPECT_TRUE(style<bool>({"SliceLayers", "Show"}));
        // The run spans Y 0..2.
        EXPECT_DOUBLE_EQ(0.0, style<double>({"GlobalSlice", "Position1", "Y"}));
        EXPECT_DOUBLE_EQ(1.0, style<double>({"GlobalSlice", "Position2", "Y"}));
        data->setXyzSlicesShown(false);
        EXPECT_FALSE(style<bool>({"GlobalSlice", "ShowPrimarySlice"}));
        EXPECT_FALSE(style<bool>({"GlobalSlice", "ShowStartEndSlice"}));
    }
}

TEST_F(GridInsideViews, IsoSurfacesOfTheChosenVariableAndValues)
{
    data->isosurfaceVariable = "PERMX";
    data->isosurfaceMin = 102.0;
    data->isosurfaceMax = 108.0;
    data->isosurfaceUseMax = true;
    data->setIsoSurfacesShown(true);
    const int permx = grid->getFixedVariableCount() + grid->getVariableIndex("PERMX") + 1;
    EXPECT_EQ(permx, contourVariable(4));
    EXPECT_EQ(2, style<int>({"IsoSurfaceAttributes", "IsoSurfaceSelection"}, 1));
    EXPECT_DOUBLE_EQ(102.0, style<double>({"IsoSurfaceAttributes", "Isovalue1"}, 1));
    EXPECT_DOUBLE_EQ(108.0, style<double>({"IsoSurfaceAttributes", "Isovalue2"}, 1));
    EXPECT_TRUE(style<bool>({"IsoSurfaceLayers", "Show"}));
    // The 3D frame draws group 1 from contour group 4, the other groups hidden.
    EXPECT_TRUE(style<bool>({"IsoSurfaceAttributes", "ShowGroup"}, 1));
    for (int group = 2; group <= 4; ++group)
        EXPECT_FALSE(style<bool>({"IsoSurfaceAttributes", "ShowGroup"}, group)) << group;
    EXPECT_EQ(4, style<int>({"IsoSurfaceAttributes", "DefinitionContourGroup"}, 1));

    data->setIsoSurfacesShown(false);
    data->isosurfaceUseMax = false;
    data->isosurfaceMin = 5.0;
    data->setIsoSurfacesShown(true);
    EXPECT_EQ(1, style<int>({"IsoSurfaceAttributes", "IsoSurfaceSelection"}, 1));
    EXPECT_DOUBLE_EQ(5.0, style<double>({"IsoSurfaceAttributes", "Isovalue1"}, 1));
}

TEST_F(GridInsideViews, LightingAndTranslucencyOfSlicesAndIsoSurfaces)
{
    for (const bool on : {true, false}) {
        data->setInsideViewLighting(on);
        data->setInsideViewTranslucency(!on);
        EXPECT_EQ(on, data->useLighting);
        EXPECT_EQ(!on, data->useTranslucency);
        for (const char* group : {"SliceAttributes", "IsoSurfaceAttributes"}) {
            EXPECT_EQ(on, style<bool>({group, "Contour", "UseLightingEffect"}, 1)) << group;
            EXPECT_EQ(!on, style<bool>({group, "Effects", "UseTranslucency"}, 1)) << group;
        }
    }
}

TEST_F(GridInsideViews, ArbitrarySlicesBuildTheirZonesAndLeaveThemInEveryComparedFrame)
{
    compareWithSecondRun();
    data->addArbitrarySlice("P1 - P2", 0.1, 0.1, 1.9, 1.9);
    data->setArbitrarySlicesShown(true);
    EXPECT_EQ(GridData::InsideArbitrarySlices, data->insideViewMode);
    EXPECT_EQ(1, other->getArbSliceCount()) << "copied to the compared grid";
    EXPECT_GE(zonesOfKind(ZoneKindArbitrarySlice, 1), 1);
    EXPECT_GE(zonesOfKind(ZoneKindArbitrarySlice, 2), 1);

    {
        ZQAppLock lock;
        ASSERT_TRUE(frames->activateFrame(1));
    }
    EXPECT_EQ(1.0, blank()[2]) << "clipped: I 3, J 1 lies outside the segment's box";

    data->setArbitrarySlicesShown(false);
    EXPECT_EQ(0, zonesOfKind(ZoneKindArbitrarySlice, 1));
    EXPECT_EQ(0, zonesOfKind(ZoneKindArbitrarySlice, 2));
    for (double value : blank())
        EXPECT_EQ(0.0, value) << "the cell blanking is refreshed";
}

TEST_F(GridInsideViews, BlankingViewAppliesToEveryComparedFrame)
{
    compareWithSecondRun();
    data->setIjkRange(0, 1, 1, 1, 2, 1, 2);
    int box[6] = {};
    other->getIJKWindow(0, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5]);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 2, 1, 2}), std::vector<int>(box, box + 6)) << "in each frame's grid";
    data->setIjkBlankingShown(true);
    processIdle();
    for (int frame = 1; frame <= 2; ++frame) {
        {
            ZQAppLock lock;
            ASSERT_TRUE(frames->activateFrame(frame));
        }
        const std::vector<double> hidden = blank();
        ASSERT_EQ(12u, hidden.size()) << frame;
        EXPECT_EQ(0.0, hidden[0]) << frame;
        EXPECT_EQ(1.0, hidden[1]) << frame;
    }
}

TEST_F(GridInsideViews, WithoutAGridOnlyTheKindChanges)
{
    data->unloadAllDataSets();
    data->setXyzSlicesShown(true);
    data->setFaultViewShown(true);
    data->setIjkBlankingShown(true);
    EXPECT_EQ(0, data->insideViewMode);
    EXPECT_EQ(4, data->insideViewKind);
    data->insideViewMode = GridData::InsideFaults;
    data->persistentOverlays = GridData::InsideFaults;
    data->leaveInsideView(false, true);
    EXPECT_EQ(0, data->insideViewMode);
    EXPECT_EQ(GridData::InsideFaults, data->persistentOverlays) << "no grid: only the mode is cleared";
    data->applyIsoSurfaces();
    data->applyXyzSlices();
    data->refreshCellBlanking();
}

TEST_F(GridInsideViews, APendingIjkBlankingGoesWithTheController)
{
    data->setIjkBlankingShown(true);
    ASSERT_TRUE(ApplicationOptions::getInstance().pendingGridRefresh3);
    data.reset();
    EXPECT_FALSE(ApplicationOptions::getInstance().pendingGridRefresh3);
    processIdle(); // nothing left to run on the controller that is gone
}

TEST_F(GridInsideViews, HidingStreamlinesRemovesTheirZonesAndTitle)
{
    ASSERT_NO_FATAL_FAILURE(addStreamlineZone());
    {
        ZQAppLock lock;
        options->setTitleText(6, "Streamlines: PRESSURE");
        options->setTitleAuxData(6);
    }
    ASSERT_EQ(1, zonesOfKind(ZoneKindStreamline));
    data->insideViewMode = GridData::InsideStreamlines;
    data->leaveInsideView(false, true);
    EXPECT_EQ(0, zonesOfKind(ZoneKindStreamline));
    ZQAppLock lock;
    char* text = nullptr;
    VexUtilAuxDataGetStrItemByName(VexUtilAuxDataFrameGetRef(), "ZQ_STREAMVAR", &text);
    EXPECT_STREQ(" ", text);
    VexUtilStringDealloc(&text);
}

TEST_F(GridInsideViews, AStreamlineRefreshHidesThemUnlessTheirViewOrOverlayIsOn)
{
    struct Case {
        int mode;
        int overlays;
        int zonesLeft;
    } cases[] = {
        {0, 0, 0},
        {GridData::InsideStreamlines, 0, 1},
        {GridData::InsideFaults, GridData::InsideStreamlines, 1},
        {GridData::InsideFaults, 0, 0},
        {0, GridData::InsideStreamlines, 0}, // overlays count only with a view on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " overlays " + std::to_string(c.overlays));
        if (zonesOfKind(ZoneKindStreamline) == 0) {
            ASSERT_NO_FATAL_FAILURE(addStreamlineZone());
        }
        data->insideViewMode = c.mode;
        data->persistentOverlays = c.overlays;
        data->updateStreamlines(false);
        EXPECT_EQ(c.zonesLeft, zonesOfKind(ZoneKindStreamline));
    }
}

TEST_F(GridInsideViews, XyzSlicesInEveryComparedFrame)
{
    compareWithSecondRun();
    data->xyzSliceCount = 1;
    data->xyzSliceDirection = 3;
    data->setXyzSlicesShown(true);
    for (int frame = 1; frame <= 2; ++frame) {
        {
            ZQAppLock lock;
            ASSERT_TRUE(frames->activateFrame(frame));
        }
        EXPECT_EQ(2, style<int>({"GlobalSlice", "SliceSurface"})) << frame;
        EXPECT_TRUE(style<bool>({"GlobalSlice", "ShowPrimarySlice"})) << frame;
        EXPECT_TRUE(style<bool>({"SliceLayers", "Show"})) << frame;
    }
}
