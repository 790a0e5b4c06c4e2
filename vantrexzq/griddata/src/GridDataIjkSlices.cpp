// The IJK-slices inside view: switching it, its deferred refresh, and the
// blanking views of the 3D plot applied again.
#include <zqgriddata/GridData.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

void refreshSlicesOnIdle(VexArbParam_t clientData)
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    // Cleared even while suppressed: a flag left set would keep every later
    // request off the queue.
    options.pendingGridRefresh3 = false;
    if (options.suppressSelectionSync)
        return;
    ZQAppLock lock;
    reinterpret_cast<GridData*>(clientData)->refreshIjkSlices(-1);
}

} // namespace

void GridData::setShowIjkSlices(bool on)
{
    insideViewKind = 1;
    if (on == isInsideView(InsideIjkSlices))
        return;
    BusyLock busy("Updating plot...");
    if (activeGrid && ensureGridPlot(1)) {
        leaveInsideView(on, !on);
        if (on) {
            insideViewMode = InsideIjkSlices;
            copySlicesToComparisonGrids();
            plotComplete = false;
            refreshBlankingConstraint();
            plotComplete = true;
            refreshIjkSlices(-1);
            updateZoneVisibility();
        } else {
            refreshDisplayedValues();
        }
    }
    syncMouseMode();
}

void GridData::scheduleIjkSlicesRefresh()
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    if (options.pendingGridRefresh3)
        return;
    ZQAppLock lock;
    options.pendingGridRefresh3 = true;
    VexUtilOnIdleQueueAddCallback(&refreshSlicesOnIdle, reinterpret_cast<VexArbParam_t>(this));
}

void GridData::cancelIjkSlicesRefresh()
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    if (options.pendingGridRefresh3
        && VexUtilOnIdleQueueRemoveCallback(&refreshSlicesOnIdle, reinterpret_cast<VexArbParam_t>(this)) == TRUE)
        options.pendingGridRefresh3 = false;
}

void GridData::update3DView()
{
    BusyLock busy("Updating view...");
    if (activeGrid && appPlotKind() == kPlotKind3D) {
        if (insideViewMode == InsideIjkSlices) {
            refreshIjkSlices(-1);
        } else if (insideViewMode == InsideIjkBlanking) {
            applyIjkBlanking();
        } else if (insideViewMode == InsideWellBlanking) {
            applyWellBlanking();
        }
    }
    syncMouseMode();
}

} // namespace vantrexzq
