// The controller as the XY side sees it (XYGridViewAdapter): without a grid,
// the active grid's shape, step time and date, well states and well-path
// connections of a loaded run with survey wells, the quick cell and the
// overlay switches; the XY side's well-path values read through it.
#include "GridDataFixture.h"
#include "XYSide.h"

#include <zqgriddata/XYGridViewAdapter.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/WellNode.h>

#include <zqxy/WellPathPlot.h>

#include <zqcore/EngineText.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr int kNi = 3;
constexpr int kNj = 3;
constexpr int kNk = 2;

// The 0-based cell of (i, j, k) in the generic run.
int cellOf(int i, int j, int k)
{
    return (i - 1) + (j - 1) * kNi + (k - 1) * kNi * kNj;
}

class XYGridView : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        adapter = std::make_unique<XYGridViewAdapter>(*data);
    }
    void loadWithWells()
    {
        grid = loadRun(writeGenericRun(dir.path(), "RUN", kNi, kNj, kNk, 3, 4), "run");
        ASSERT_TRUE(grid);
        ASSERT_TRUE(grid->addSurveyWells({surveyWell("W1", 1, 1), surveyWell("W2", 3, 2)}, true));
        data->create3DPlot();
        ASSERT_TRUE(data->hasGridZones3D(1));
    }
    OpGrid* grid = nullptr;
    std::unique_ptr<XYGridViewAdapter> adapter;
};

TEST_F(XYGridView, WithoutAGridThereIsNoCurrentGrid)
{
    EXPECT_FALSE(adapter->hasCurrentGrid());
    EXPECT_EQ(0, adapter->currentGridFirstElementCount());
    EXPECT_FALSE(adapter->currentGridDisplayFlag());
    double time = -1.0;
    double date = -1.0;
    adapter->currentStepTimeAndDate(time, date);
    EXPECT_EQ(0.0, time);
    EXPECT_EQ(2415021.0, date);
    EXPECT_FALSE(adapter->wellStateType("W1"));
    WellPathGridData path;
    EXPECT_FALSE(adapter->wellPathData("W1", path));
}

TEST_F(XYGridView, AnswersFromTheActiveGrid)
{
    loadWithWells();
    EXPECT_TRUE(adapter->hasCurrentGrid());
    EXPECT_EQ(kNi * kNj * kNk, adapter->currentGridFirstElementCount());
    EXPECT_FALSE(adapter->currentGridDisplayFlag()) << "a single-porosity grid";

    // Step n (1-based) of the run is dated 1 January 2000 + 4 + (n - 1), its
    // time 4 + (n - 1) days; a day number counts from 1 January 1900 = 2415021.
    const double firstJanuary2000 = 2415021.0 + 36524.0;
    struct Case {
        int step;
        double time;
        double date;
    };
    for (const Case& c : {Case{1, 4.0, firstJanuary2000 + 4}, Case{3, 6.0, firstJanuary2000 + 6},
                          Case{4, 0.0, 2415021.0}, Case{0, 0.0, 2415021.0}}) {
        data->currentTimeStep = c.step;
        double time = -1.0;
        double date = -1.0;
        adapter->currentStepTimeAndDate(time, date);
        EXPECT_EQ(c.time, time) << "step " << c.step;
        EXPECT_EQ(c.date, date) << "step " << c.step;
    }
}

TEST_F(XYGridView, WellStatesOfTheCurrentStep)
{
    loadWithWells();
    const std::optional<int> type = adapter->wellStateType("W1");
    ASSERT_TRUE(type);
    EXPECT_EQ(grid->getWellStatesAtCurrentStep()->findWell("W1")->getType(), *type);
    EXPECT_EQ(type, adapter->wellStateType("w2")) << "names compare ignoring case";
    EXPECT_FALSE(adapter->wellStateType("W3"));
    EXPECT_FALSE(adapter->wellStateType(""));
}

TEST_F(XYGridView, QuickCellAndOverlaySwitches)
{
    loadWithWells();
    adapter->setQuickCellId({3, 2, 1, 0, 2});
    EXPECT_EQ((std::vector<int>{3, 2, 1, 0, 2}), data->getProbedCell());
    data->setProbedCell({1, 2, 2, 0, 1});
    EXPECT_EQ((std::array<int, 5>{1, 2, 2, 0, 1}), adapter->quickCellId());

    adapter->setShowStamps(true, false);
    EXPECT_TRUE(data->showStamps);
    EXPECT_TRUE(adapter->showsStampPlots());
    adapter->setShowBubbles(true, false);
    EXPECT_TRUE(data->showBubbles);
    EXPECT_FALSE(adapter->showsStampPlots()) << "bubbles and stamps exclude each other";
    adapter->setShowBubbles(false, false);
    EXPECT_FALSE(data->showBubbles);
}

TEST_F(XYGridView, WellPathConnectionsOfTheActiveGrid)
{
    loadWithWells();
    grid->setQuickRange(7.5, 2.5);
    WellPathGridData path;
    ASSERT_TRUE(adapter->wellPathData("W2", path));
    EXPECT_FALSE(path.dualPorosity);
    EXPECT_EQ(1, path.shownPart);
    EXPECT_EQ(7.5, path.storedMin);
    EXPECT_EQ(2.5, path.storedMax);
    // The wellhead (a copy of the first node), then one connection per cell.
    ASSERT_EQ(3u, path.connections.size());
    const VexEntIndex_t zone = static_cast<VexEntIndex_t>(grid->getGeometry(0)->getZoneNumber(1));
    EXPECT_GT(zone, 0);
    const int ks[] = {1, 1, 2};
    for (std::size_t n = 0; n < path.connections.size(); ++n) {
        const WellPathConnection& connection = path.connections[n];
        SCOPED_TRACE(n);
        EXPECT_EQ(3, connection.partFlags);
        EXPECT_EQ(zone, connection.matrixZone);
        EXPECT_EQ(0, connection.fractureZone);
        EXPECT_EQ(cellOf(3, 2, ks[n]) + 1, connection.matrixCell);
        EXPECT_EQ(0, connection.fractureCell);
        EXPECT_DOUBLE_EQ(2.5, connection.centroidX);
        EXPECT_DOUBLE_EQ(1.5, connection.centroidY);
        EXPECT_DOUBLE_EQ(ks[n] - 0.5, connection.centroidZ);
    }
    EXPECT_FALSE(adapter->wellPathData("W3", path));
}

// A dual-porosity grid: its rows pair matrix and fracture values, and the
// well path shows the porosity part of the grid's choice (both for the
// matrix-minus-fracture display).
TEST_F(XYGridView, DualPorosityGrid)
{
    GenericRun run = writeGenericRun(dir.path(), "DUAL", 2, 1, 1, 2);
    {
        // The grid file's dual-porosity flag.
        std::fstream file(run.grid, std::ios::in | std::ios::out | std::ios::binary);
        const std::int32_t one = 1;
        file.seekp(4 * sizeof(std::int32_t));
        file.write(reinterpret_cast<const char*>(&one), sizeof one);
    }
    grid = loadRun(run);
    ASSERT_TRUE(grid);
    ASSERT_TRUE(grid->isDualPorosity());
    ASSERT_TRUE(grid->addSurveyWells({surveyWell("W1", 1, 1)}, true));
    data->create3DPlot();
    EXPECT_TRUE(adapter->currentGridDisplayFlag());
    struct Case {
        int display;
        int part;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 3}}) {
        data->setPorosityDisplay(c.display);
        WellPathGridData path;
        ASSERT_TRUE(adapter->wellPathData("W1", path));
        EXPECT_TRUE(path.dualPorosity);
        EXPECT_EQ(c.part, path.shownPart) << "display " << c.display;
        ASSERT_FALSE(path.connections.empty());
        EXPECT_GT(path.connections.back().matrixZone, 0);
        EXPECT_EQ(grid->getGeometry(0)->getZoneNumber(2), path.connections.back().fractureZone);
    }
}

// The XY side's well-path values read the grid's engine zone at the cells
// the adapter gives: the contour variable's values of W2's cells at the
// current step, one cell apart.
TEST_F(XYGridView, TheXYWellPathReadsTheGridCells)
{
    loadWithWells();
    data->setTimeStep(2);
    WellPathGridData path;
    ASSERT_TRUE(adapter->wellPathData("W2", path));
    std::vector<WellPathConnection> connections(path.connections.begin() + 1, path.connections.end());
    std::vector<WellPathPoint> points;
    std::string variable;
    ASSERT_TRUE(collectWellPathValues(connections, path.shownPart, 2, points, variable));
    const std::vector<std::string> dynamicNames{"PRESSURE", "TEMP"};
    const auto at = std::find(dynamicNames.begin(), dynamicNames.end(), variable);
    ASSERT_NE(dynamicNames.end(), at) << "the contour variable " << variable;
    const int v = static_cast<int>(at - dynamicNames.begin());
    ASSERT_EQ(2u, points.size());
    EXPECT_DOUBLE_EQ(dynamicValue(1, v, cellOf(3, 2, 1)), points[0].value);
    EXPECT_DOUBLE_EQ(dynamicValue(1, v, cellOf(3, 2, 2)), points[1].value);
    EXPECT_DOUBLE_EQ(0.0, points[0].position);
    EXPECT_DOUBLE_EQ(1.0, points[1].position);
}

} // namespace
