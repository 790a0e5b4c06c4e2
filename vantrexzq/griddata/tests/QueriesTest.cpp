// The queries and setters of the display state: the variable list with and
// without coordinates, the step increment, the inside-view and overlay
// bits, saturations, the probed cell, probe start, the custom 3D view and
// the streamline colouring check.
#include "GridDataFixture.h"

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcore/Frames.h>
#include <zqcore/Probe.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using namespace griddatatest;

class GridQueries : public GridDataTest {
protected:
    void TearDown() override
    {
        currentProbeKind() = ProbeKind_None;
        GridDataTest::TearDown();
    }
};

TEST_F(GridQueries, VariableListCountsAllButTheCoordinates)
{
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(0, data->listVariableNames(names, true, true));
    EXPECT_TRUE(names.empty()) << "no grid";

    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2)));
    EXPECT_EQ(4, data->listVariableNames(names, false, false));
    EXPECT_EQ((std::vector<std::string>{"PRESSURE", "TEMP", "PERMX", "PORO"}), names)
        << "time-dependent variables first";
    EXPECT_EQ(4, data->listVariableNames(names, true, true)) << "coordinates are not counted";
    EXPECT_EQ((std::vector<std::string>{"PRESSURE", "TEMP", "PERMX", "PORO", "X", "Y", "Z", "I", "J", "K"}), names);
}

TEST_F(GridQueries, StepIncrementIsClamped)
{
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {1, 1}, {7, 7}, {20, 20}, {25, 20}};
    for (const auto& [value, stored] : cases) {
        data->setTimeStepIncrement(value);
        EXPECT_EQ(stored, data->timeStepIncrement) << value;
    }
}

TEST_F(GridQueries, InsideViewAndOverlayBits)
{
    struct Case {
        int mode, overlays;
        bool sliceOrBlanking, faultsShown, nncsShown3D;
        int index;
    };
    data->insideViewKind = 1;
    const Case cases[] = {{0, 256, false, false, false, 0},
                          {GridData::InsideIjkSlices, 0, true, false, false, 0},
                          {GridData::InsideWellBlanking, 128, true, true, false, 0},
                          {GridData::InsideNncs, 0, false, false, true, 0},
                          {GridData::InsideIsoSurfaces, 256 | 128, false, true, true, 0}};
    setCurrentPlotKind(GridData::kPlotKind3D);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.overlays));
        data->insideViewMode = c.mode;
        data->persistentOverlays = c.overlays;
        EXPECT_EQ(c.sliceOrBlanking, data->hasSliceOrBlankingView());
        EXPECT_EQ(c.faultsShown, data->isDisplayed(GridData::InsideFaults));
        EXPECT_EQ(c.nncsShown3D, data->areNNCsShown());
        EXPECT_EQ((c.overlays & 128) != 0, data->isOverlayShown(128));
        EXPECT_EQ((c.overlays & 256) != 0, data->isOverlayShown(256));
    }
    data->clearOverlayBits();
    EXPECT_EQ(0, data->persistentOverlays);
    setCurrentPlotKind(GridData::kPlotKind2D);
    data->showNNCs = true;
    EXPECT_TRUE(data->areNNCsShown()) << "the 2D plot has its own switch";
    setCurrentPlotKind(0);
    EXPECT_FALSE(data->areNNCsShown());

    const std::pair<int, int> kinds[] = {{1, 0}, {2, 1}, {10, 9}, {11, 0}, {0, 0}};
    for (const auto& [kind, index] : kinds) {
        data->insideViewKind = kind;
        EXPECT_EQ(index, data->getInsideViewIndex()) << kind;
    }
    data->isosurfaceMin = 0.1;
    data->isosurfaceMax = 0.9;
    EXPECT_EQ(0.9, data->getIsoValue(2));
    EXPECT_EQ(0.1, data->getIsoValue(1));
    EXPECT_EQ(0.1, data->getIsoValue(3));
}

TEST_F(GridQueries, ProbedCellAndSaturations)
{
    data->setProbedCell({3, 4, 5, 2, 1});
    EXPECT_EQ((std::vector<int>{3, 4, 5, 2, 1}), data->getProbedCell());
    data->setProbedCell({9, 9});
    EXPECT_EQ((std::vector<int>{3, 4, 5, 2, 1}), data->getProbedCell()) << "a short list changes nothing";

    EXPECT_FALSE(data->setSaturationVariables({"SOIL", "SWAT", "SGAS"})) << "no grid";
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1, 0, 0.0f, {"SOIL", "SWAT", "SGAS"}));
    ASSERT_TRUE(grid);
    data->create3DPlot();
    EXPECT_FALSE(data->setSaturationVariables({"SOIL", "SWAT"}));
    EXPECT_TRUE(data->setSaturationVariables({"SOIL", "SWAT", "SGAS", "IGNORED"}));
    EXPECT_EQ("SGAS", grid->getSaturationName3());
    EXPECT_EQ("", grid->getSaturation().getFourthName());
    EXPECT_FALSE(data->setSaturationVariables({"SOIL", "SWAT", "NOSUCH"}));
    EXPECT_TRUE(data->isActiveGrid(grid));
    EXPECT_FALSE(data->isActiveGrid(nullptr));
}

TEST_F(GridQueries, ProbingStartsOnlyInAGridFrame)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1)));
    {
        ZQAppLock lock;
        setPlotType(PlotType_XYLine);
    }
    data->startProbe(1);
    EXPECT_EQ(ProbeKind_None, currentProbeKind()) << "frame 1 is an XY frame";
    {
        ZQAppLock lock;
        EXPECT_NE(TRUE, VexUtilProbeIsCallbackInstalled());
    }
    data->create3DPlot();
    data->startProbe(2);
    EXPECT_EQ(ProbeKind_Well, currentProbeKind());
    data->startProbe(1);
    EXPECT_EQ(ProbeKind_Cell, currentProbeKind());
    {
        ZQAppLock lock;
        EXPECT_EQ(TRUE, VexUtilProbeIsCallbackInstalled());
    }
    // A failed probe or one outside every cell leaves the probed cell.
    data->setProbedCell({1, 1, 1, 0, 1});
    GridData::probeCallback(FALSE, FALSE, reinterpret_cast<VexArbParam_t>(data.get()));
    GridData::probeCallback(TRUE, FALSE, reinterpret_cast<VexArbParam_t>(data.get()));
    GridData::probeCallback(TRUE, TRUE, reinterpret_cast<VexArbParam_t>(data.get()));
    GridData::probeCallback(TRUE, FALSE, 0);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0, 1}), data->getProbedCell());
}

TEST_F(GridQueries, CustomViewOrPresetZero)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1)));
    data->create3DPlot();
    const auto psi = [] {
        ZQAppLock lock;
        double p = 0.0, t = 0.0, a = 0.0;
        VexUtilThreeDViewGetViewerAngle(&p, &t, &a);
        return p * 57.29577951308232;
    };
    data->set3DViewPreset(0);
    const double preset = psi();
    {
        ZQAppLock lock;
        ASSERT_TRUE(rotate3DViewTo(33.0, 10.0, 0.0));
    }
    data->storeCustomView();
    EXPECT_TRUE(data->hasCustomView);
    data->set3DViewPreset(0);
    data->applyCustomView();
    EXPECT_NEAR(33.0, psi(), 1e-6);
    data->clearCustomView();
    data->applyCustomView();
    EXPECT_NEAR(preset, psi(), 1e-6) << "without a stored view: preset 0";
}

TEST_F(GridQueries, StreamlineColouringByTheFirstVariable)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1)));
    data->create3DPlot();
    options->setOption(50, 5);
    data->insideViewMode = GridData::InsideStreamlines;
    data->setFrameVariable(1, "PRESSURE");
    EXPECT_TRUE(data->isStreamlineColoringByFirstVariable());
    data->setFrameVariable(1, "TEMP");
    EXPECT_FALSE(data->isStreamlineColoringByFirstVariable()) << "not the grid's first variable";
    data->setFrameVariable(1, "PRESSURE");
    options->setOption(50, 4);
    EXPECT_FALSE(data->isStreamlineColoringByFirstVariable());
    options->setOption(50, 5);
    data->insideViewMode = GridData::InsideFaults;
    EXPECT_FALSE(data->isStreamlineColoringByFirstVariable()) << "streamlines not shown";
}
