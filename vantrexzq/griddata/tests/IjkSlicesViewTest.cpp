// The IJK-slices inside view: switching it on and off (the cells off the
// selected planes hidden, then shown again, persistent overlays kept only
// while it is on), its refresh deferred to the engine's idle moment (once
// however often asked, nothing while suppressed) and the 3D view update.
#include "GridDataFixture.h"

#include <zqgrid/GridGeometry.h>

#include <zqcore/ApplicationOptions.h>

#include <gtest/gtest.h>

#include <vector>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

// 2 x 2 x 3 cells: layer K is cells 4 (K - 1) .. 4 K - 1.
std::vector<double> hiddenOffLayer(int k)
{
    std::vector<double> blank(12);
    for (std::size_t c = 0; c < blank.size(); ++c)
        blank[c] = int(c / 4) + 1 == k ? 0.0 : 1.0;
    return blank;
}

class IjkSlicesView : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 2, 3, 1), "run");
        ASSERT_TRUE(grid);
        setCurrentPlotKind(GridData::kPlotKind3D);
        data->create3DPlot();
        data->planeAxis = 3;
        data->clearAllSlices();
        data->setSlicePlanes(0, {2});
        before = blank();
    }
    void TearDown() override
    {
        ApplicationOptions::getInstance().suppressSelectionSync = false;
        GridDataTest::TearDown();
    }
    std::vector<double> blank()
    {
        frames->activateFrame(1);
        return values(1, 8);
    }
    // Layer k alone selected in the grid, without any refresh.
    void selectLayerQuietly(int k) { grid->getGeometry(0)->setPlaneSelection(3, {k}); }

    OpGrid* grid = nullptr;
    std::vector<double> before;
};

TEST_F(IjkSlicesView, SwitchingTheViewOnAndOff)
{
    data->insideViewKind = 5;
    data->setShowIjkSlices(true);
    EXPECT_EQ(GridData::InsideIjkSlices, data->insideViewMode);
    EXPECT_EQ(1, data->insideViewKind);
    EXPECT_EQ(hiddenOffLayer(2), blank());

    selectLayerQuietly(3);
    data->insideViewKind = 4;
    data->setShowIjkSlices(true);
    EXPECT_EQ(1, data->insideViewKind) << "the kind is set again";
    EXPECT_EQ(hiddenOffLayer(2), blank()) << "but the view is not refreshed";

    data->setShowIjkSlices(false);
    EXPECT_EQ(0, data->insideViewMode);
    EXPECT_EQ(before, blank()) << "every cell shown again";
}

TEST_F(IjkSlicesView, PersistentOverlaysStayWhileTheViewIsOn)
{
    data->insideViewMode = GridData::InsideNncs;
    data->persistentOverlays = GridData::InsideNncs;
    data->setShowIjkSlices(true);
    EXPECT_EQ(GridData::InsideIjkSlices, data->insideViewMode);
    EXPECT_EQ(GridData::InsideNncs, data->persistentOverlays);
    data->setShowIjkSlices(false);
    EXPECT_EQ(0, data->persistentOverlays);
}

TEST_F(IjkSlicesView, WithoutAGridTheViewStaysOff)
{
    data->unloadAllDataSets();
    data->insideViewKind = 3;
    data->setShowIjkSlices(true);
    EXPECT_EQ(0, data->insideViewMode);
    EXPECT_EQ(1, data->insideViewKind);
}

TEST_F(IjkSlicesView, TheRefreshWaitsForTheIdleMoment)
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    struct Case {
        bool suppressed;
        int layer;      // selected before the request
        int shownAfter; // shown after the idle moment
    } cases[] = {{false, 3, 3}, {true, 1, 3}, {false, 1, 1}};
    data->setShowIjkSlices(true);
    int shown = 2;
    for (const Case& c : cases) {
        selectLayerQuietly(c.layer);
        options.suppressSelectionSync = c.suppressed;
        data->scheduleIjkSlicesRefresh();
        data->scheduleIjkSlicesRefresh();
        EXPECT_TRUE(options.pendingGridRefresh3);
        EXPECT_EQ(hiddenOffLayer(shown), blank()) << "nothing before the idle moment";
        processIdle();
        EXPECT_FALSE(options.pendingGridRefresh3) << "a later request is queued again";
        EXPECT_EQ(hiddenOffLayer(c.shownAfter), blank()) << c.layer << " " << c.suppressed;
        shown = c.shownAfter;
    }
}

TEST_F(IjkSlicesView, AQueuedRefreshGoesWithTheController)
{
    data->setShowIjkSlices(true);
    data->scheduleIjkSlicesRefresh();
    data.reset();
    EXPECT_FALSE(ApplicationOptions::getInstance().pendingGridRefresh3);
    processIdle();
}

TEST_F(IjkSlicesView, TheViewUpdateReappliesTheSlices)
{
    data->setShowIjkSlices(true);
    selectLayerQuietly(3);
    setCurrentPlotKind(GridData::kPlotKind2D);
    data->update3DView();
    EXPECT_EQ(hiddenOffLayer(2), blank()) << "only in the 3D plot";
    setCurrentPlotKind(GridData::kPlotKind3D);
    data->update3DView();
    EXPECT_EQ(hiddenOffLayer(3), blank());
}

} // namespace
