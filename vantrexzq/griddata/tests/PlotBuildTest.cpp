// Building the 3D and 2D grid plots: requests collected into one build at
// the engine's next idle moment (at once while a macro runs or a gallery
// plot is shown), what a built frame holds, the plot-kind switches, and
// the mouse mode handed to the interface.
#include "GridDataFixture.h"

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

// Engine number of PRESSURE: 13 fixed variables, then PRESSURE first.
constexpr VexEntIndex_t kPressure = 14;

} // namespace

class GridPlotBuild : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        run = writeGenericRun(dir.path(), "RUN", 3, 2, 2, 3);
        grid = loadRun(run);
        ASSERT_TRUE(grid);
    }
    GenericRun run;
    OpGrid* grid = nullptr;
};

TEST_F(GridPlotBuild, RequestsBeforeTheNextIdleMomentBuildOncePerKind)
{
    for (const bool threeD : {true, false}) {
        SCOPED_TRACE(threeD ? "3D" : "2D");
        builds.builds = 0;
        for (int n = 0; n < 2; ++n)
            threeD ? data->requestCreate3DPlot() : data->requestCreate2DPlot();
        EXPECT_EQ(1u, vxsdkbase::testing::idleQueueSize());
        EXPECT_EQ(0, builds.builds);
        processIdle();
        EXPECT_EQ(1, builds.builds);
        EXPECT_EQ(threeD ? GridData::kPlotKind3D : GridData::kPlotKind2D, currentPlotKind());
        EXPECT_EQ(threeD ? 1 : 2, data->plotContext->plotDimension);
        EXPECT_TRUE(threeD ? data->hasGridZones3D(1) : data->hasGridZones2D(1));
        EXPECT_EQ(kPressure, contourVariable());
        EXPECT_TRUE(contourLayerShown());
        EXPECT_EQ("", frameErrorText());
        EXPECT_TRUE(data->plotComplete);
        EXPECT_EQ(1, data->frameCount);
    }
}

TEST_F(GridPlotBuild, WhileAMacroRunsOrAGalleryPlotIsShownRequestsBuildAtOnce)
{
    {
        zqcoretest::FakeMacroEngine macro;
        macro.running = true;
        zqcoretest::Registered<MacroEngineInterface> registered(&macro);
        data->requestCreate2DPlot();
        EXPECT_EQ(1, builds.builds);
        EXPECT_EQ(0u, vxsdkbase::testing::idleQueueSize());
    }
    {
        GridData::SynchronousPlotScope scope(*data);
        data->requestCreate3DPlot();
        EXPECT_EQ(2, builds.builds);
    }
    data->requestCreate3DPlot();
    EXPECT_EQ(2, builds.builds) << "deferred again once the scope is closed";
    EXPECT_EQ(1u, vxsdkbase::testing::idleQueueSize());
}

TEST_F(GridPlotBuild, TheTwoDimensionalPlotHasNoColumnValueModes)
{
    zqcoretest::FakeMacroEngine macro;
    zqcoretest::Registered<MacroEngineInterface> registered(&macro);
    data->showKSum = data->showKAvg = data->showRMap = true;
    data->create2DPlot();
    EXPECT_FALSE(data->showKSum || data->showKAvg || data->showRMap);
    ASSERT_FALSE(macro.recorded.empty());
    EXPECT_EQ("GRIDOPTIONS PLANES = K", macro.recorded.back());
    {
        ZQAppLock lock;
        EXPECT_EQ(PlotType_Cartesian2D, VexUtilFrameGetPlotType());
    }
    // The 2D plot shows one K plane: 3 x 2 cells.
    EXPECT_EQ(6u, values(1, kPressure).size());
}

TEST_F(GridPlotBuild, EnsuringAPlotBuildsAMissingOne)
{
    data->plotContext->plotDimension = 1;
    EXPECT_FALSE(data->hasGridZones3D(1));
    EXPECT_TRUE(data->ensureGridPlot(1));
    EXPECT_EQ(1, builds.builds);
    EXPECT_TRUE(data->ensureGridPlot(1));
    EXPECT_EQ(1, builds.builds) << "an existing plot is kept";

    // Without a grid nothing can be built, and the answer is still true.
    data->unloadAllDataSets();
    EXPECT_TRUE(data->ensureGridPlot(1));
    EXPECT_EQ(1, builds.builds);
}

TEST_F(GridPlotBuild, TheBuiltFrameHoldsTheGridsCellsAndValues)
{
    data->create3DPlot();
    // One volume zone of 12 cells and the boundary copy.
    {
        ZQAppLock lock;
        ASSERT_GE(VexUtilDataSetGetNumZones(), 1);
        EXPECT_EQ(ZoneType_FEBrick, VexUtilZoneGetType(1));
    }
    const std::vector<double> pressure = values(1, kPressure);
    ASSERT_EQ(12u, pressure.size());
    for (std::size_t c = 0; c < pressure.size(); ++c)
        EXPECT_EQ(dynamicValue(0, 0, int(c)), pressure[c]) << c;
}

TEST_F(GridPlotBuild, MouseModeReachesTheInterface)
{
    FakeGuiManager gui;
    zqcoretest::Registered<GuiManagerInterface> registered(&gui);
    const std::pair<MouseMode_e, int> cases[] = {{MouseMode_CreateFrame, 1}, {MouseMode_Probe, 5}, {MouseMode_Zoom, 3}};
    for (const auto& [engineMode, interfaceMode] : cases) {
        {
            ZQAppLock lock;
            VexUtilMouseSetMode(engineMode);
        }
        data->syncMouseMode();
        ASSERT_FALSE(gui.modes.empty());
        EXPECT_EQ(interfaceMode, gui.modes.back());
    }
}

TEST_F(GridPlotBuild, RecreatingAPlotFollowsTheCurrentPlotKind)
{
    setCurrentPlotKind(GridData::kPlotKind2D);
    data->recreateGridPlot();
    EXPECT_EQ(2, data->plotContext->plotDimension);
    setCurrentPlotKind(GridData::kPlotKind3D);
    data->recreateGridPlot();
    EXPECT_EQ(1, data->plotContext->plotDimension);
    setCurrentPlotKind(3);
    data->recreateGridPlot();
    EXPECT_EQ(2, builds.builds) << "an XY plot kind builds no grid plot";
}
