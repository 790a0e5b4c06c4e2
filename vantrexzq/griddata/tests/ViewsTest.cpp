// 2D views and planes, axis reversal, 3D view presets, the quick 3D view,
// plane stepping, pending plot-option changes, and the legend mode of the
// connection display.
#include "GridDataFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr VexEntIndex_t kPressure = 14;

// The viewer angles of the current 3D frame in degrees, modulo 360.
std::array<double, 3> viewerAngles()
{
    ZQAppLock lock;
    double psi = 0.0, theta = 0.0, alpha = 0.0;
    VexUtilThreeDViewGetViewerAngle(&psi, &theta, &alpha);
    std::array<double, 3> degrees{psi, theta, alpha};
    for (double& angle : degrees) {
        angle = std::fmod(angle * 57.29577951308232 + 720.0, 360.0);
        if (angle > 359.999999)
            angle = 0.0;
    }
    return degrees;
}

} // namespace

class GridPlotViews : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 4, 3, 2, 2));
        ASSERT_TRUE(grid);
    }
    OpGrid* grid = nullptr;
};

TEST_F(GridPlotViews, ViewsOfTheTwoDimensionalPlot)
{
    data->set2DView(5, false);
    EXPECT_EQ(5, data->viewPlane);
    EXPECT_EQ(2, data->planeAxis);
    EXPECT_EQ(0, currentPlotKind()) << "only stored";

    data->create3DPlot();
    data->set2DView(8, true);
    EXPECT_EQ(8, data->viewPlane);
    EXPECT_EQ(GridData::kPlotKind3D, currentPlotKind()) << "a 3D plot only stores the view";

    data->set2DView(3, false);
    data->create2DPlot();
    EXPECT_EQ(12u, values(1, kPressure).size()) << "a K plane: 4 x 3 cells";
    data->set2DView(1, true);
    EXPECT_EQ(6u, values(1, kPressure).size()) << "an I plane: 3 x 2 cells";
    data->set2DView(2, true);
    data->showPlaneOfGrid(0);
    EXPECT_EQ(5, data->viewPlane) << "the J plane in index axes";

    const std::pair<int, int> macroViews[] = {{0, 1}, {12, 8}, {4, 4}};
    for (const auto& [asked, view] : macroViews) {
        data->set2DViewByMacro(asked);
        EXPECT_EQ(view, data->viewPlane);
    }
}

TEST_F(GridPlotViews, PlanesAreSteppedWithinTheGrid)
{
    data->set2DView(3, false);
    data->create2DPlot();
    EXPECT_EQ(1, data->stepPlaneBackward(0)) << "plane 1 stays";
    EXPECT_EQ(2, data->stepPlaneForward(0));
    EXPECT_EQ(2, data->stepPlaneForward(0)) << "2 layers";
    EXPECT_EQ(2, grid->getPlane(3, 0));
    data->setGlobalPlane(3);
    EXPECT_EQ(2, grid->getPlane(3, 0)) << "beyond the grid: nothing";
    data->setGlobalPlane(1);
    EXPECT_EQ(1, grid->getPlane(3, 0));
    EXPECT_EQ(4, data->getGridDimension(0, 1));
    EXPECT_EQ(2, data->getGridDimensionOnPlaneAxis(0));
    int first = -1;
    EXPECT_EQ(1, data->getPlaneEntry(0, first));
    EXPECT_EQ(0, first);
}

TEST_F(GridPlotViews, AxisReversalIsSharedByViewsSevenAndOne)
{
    data->create2DPlot();
    data->setViewPlaneValue(7);
    EXPECT_TRUE(data->setPlaneAxisFlag('Y', 0));
    EXPECT_TRUE(data->setPlaneAxisFlag('X', 1));
    bool x = false, y = true;
    grid->axisReversal(1, x, y);
    EXPECT_TRUE(x);
    EXPECT_FALSE(y);
    int xFlag = 0, yFlag = 1;
    data->setViewPlaneValue(1);
    EXPECT_TRUE(data->getPlaneAxisFlags(xFlag, yFlag));
    EXPECT_EQ(1, xFlag);
    EXPECT_EQ(0, yFlag);
    ZQAppLock lock;
    bool reversed = false;
    getStyleValue({"TwoDAxis", "XDetail", "IsReversed"}, reversed);
    EXPECT_TRUE(reversed);
}

TEST_F(GridPlotViews, ThreeDimensionalViewPresets)
{
    data->create3DPlot();
    struct Case {
        int preset;
        std::array<double, 3> angles;
    };
    // The run's Z is depth: theta - 180, 180 - psi, alpha 180.
    const Case rightHanded[] = {{0, {120, 135, 180}}, {2, {120, 315, 180}}, {5, {90, 0, 180}}, {4, {180, 180, 180}}};
    for (const Case& c : rightHanded) {
        EXPECT_TRUE(data->set3DViewPreset(c.preset));
        const std::array<double, 3> angles = viewerAngles();
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(c.angles[a], angles[a], 1e-6) << "preset " << c.preset << " angle " << a;
    }
    const std::string deck = writeGrdecl(file("DECK.GRDECL"), 2, 2, 1);
    data->unloadAllDataSets();
    ASSERT_TRUE(load(deck));
    data->create3DPlot();
    const Case leftHanded[] = {{0, {60, 315, 0}}, {3, {60, 225, 0}}, {8, {90, 90, 0}}, {11, {0, 0, 0}}};
    for (const Case& c : leftHanded) {
        EXPECT_TRUE(data->set3DViewPreset(c.preset));
        const std::array<double, 3> angles = viewerAngles();
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(c.angles[a], angles[a], 1e-6) << "preset " << c.preset << " angle " << a;
    }
    data->create2DPlot();
    EXPECT_FALSE(data->set3DViewPreset(0)) << "a 2D frame";
}

TEST_F(GridPlotViews, QuickThreeDimensionalViewOfTheTwoDimensionalPlot)
{
    data->create2DPlot();
    data->setShowQuick3D(true, true);
    {
        ZQAppLock lock;
        EXPECT_EQ(PlotType_Cartesian3D, VexUtilFrameGetPlotType());
    }
    data->setShowQuick3D(false, true);
    {
        ZQAppLock lock;
        EXPECT_EQ(PlotType_Cartesian2D, VexUtilFrameGetPlotType());
    }
    data->showQuick3D = true;
    data->set2DView(4, true);
    EXPECT_FALSE(data->showQuick3D) << "index views have no quick 3D view";
    data->setShowGhost(true, false);
    EXPECT_TRUE(data->showGhost);
}

TEST_F(GridPlotViews, PendingPlotOptionChangesAreConsumed)
{
    zqcoretest::FakeMacroEngine macro;
    zqcoretest::Registered<MacroEngineInterface> registered(&macro);
    data->create3DPlot();
    options->markChanged(0x1);
    ASSERT_EQ(0x1u, options->getChangeFlags());
    data->applyPlotOptionChanges();
    EXPECT_EQ(0u, options->getChangeFlags());
    ASSERT_FALSE(macro.recorded.empty());
    EXPECT_EQ("UPDATEOPTIONS", macro.recorded.back());
    data->unloadAllDataSets();
    options->markChanged(0x80);
    data->applyPlotOptionChanges();
    EXPECT_EQ(0u, options->getChangeFlags()) << "also without a grid";
}

TEST_F(GridPlotViews, LegendModeFollowsTheConnectionDisplay)
{
    int changes = 0;
    data->legendChanged.connect([&changes] { ++changes; });
    struct Case {
        int plotKind;
        int mode;
        int persistent;
        bool showNNCs;
        int legendMode;
        bool shown;
    };
    const Case cases[] = {{GridData::kPlotKind3D, 256, 0, false, 0, true},
                          {GridData::kPlotKind3D, 128, 256, false, 2, true},
                          {GridData::kPlotKind3D, 0, 256, false, 1, false},
                          {GridData::kPlotKind2D, 256, 256, true, 1, true},
                          {GridData::kPlotKind2D, 0, 0, false, 1, false}};
    int expectedChanges = 0;
    int previous = data->getLegendMode();
    for (const Case& c : cases) {
        setCurrentPlotKind(c.plotKind);
        data->insideViewMode = c.mode;
        data->persistentOverlays = c.persistent;
        data->showNNCs = c.showNNCs;
        EXPECT_EQ(c.shown, data->updateLegendMode());
        EXPECT_EQ(c.legendMode, data->getLegendMode());
        expectedChanges += c.legendMode != previous ? 1 : 0;
        previous = c.legendMode;
        EXPECT_EQ(expectedChanges, changes) << "announced only when it changes";
    }
}

TEST_F(GridPlotViews, ScaledVerticalSpan)
{
    double xMin, xMax, yMin, yMax, zMin, zMax;
    grid->getExtents(xMin, xMax, yMin, yMax, zMin, zMax);
    EXPECT_DOUBLE_EQ(-(zMax - zMin) * 0.001, data->getScaledZSpan()) << "Z is depth";
    data->unloadAllDataSets();
    EXPECT_EQ(0.0, data->getScaledZSpan());
}
