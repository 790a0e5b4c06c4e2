// The views and planes of the 2D grid plot: the view (plane direction in
// coordinate or index axes, radius, theta), the plane and its grid in every
// frame, comparison frames kept on the same plane, and the axis reversal of
// each view.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

#include <set>

namespace vantrexzq {

namespace {

constexpr int kLinkGridViews = 147;

int axisOfView(int view)
{
    return view <= 3 ? view : (view - 4) % 3 + 1;
}

} // namespace

void GridData::setViewPlaneValue(int view)
{
    viewPlane = view;
    planeAxis = axisOfView(view);
}

void GridData::set2DView(int view, bool redraw)
{
    BusyLock busy("Changing 2D view...");
    setViewPlaneValue(view);
    if (!redraw)
        return;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!activeGrid || !frames || appPlotKind() != kPlotKind2D) {
        syncMouseMode();
        return;
    }
    const int plane = activeGrid->getPlane(planeAxis, 0);
    frames->activateFrame(1);
    if (showQuick3D && view >= 4 && view <= 6)
        setShowQuick3D(false, true);
    activeGrid->changePlane(viewPlane, 0, plane);
    drawWellOverlays(*activeGrid, true);
    activeGrid->updateActiveZones(1, true);
    activateFrameZones(1);
    follow2DViewInFrames([this, plane](OpGrid& grid) { grid.changePlane(viewPlane, 0, plane); }, false);
    applyPlaneAxisFlags();
    frames->activateFrame(1);
    frames->apply2DAxesForView(viewPlane);
    if (cellLabelSkip == 0)
        frames->applyCellLabelStyle(showCellLabels, cellLabelVariable, cellLabelSkip, cellLabelDecimals);
    activeGrid->fit2DAxesToView(viewPlane, showWells);
    updateZoneVisibility2D();
    refreshTitles();
    updateLinkedPlots(16);
    syncMouseMode();
}

void GridData::follow2DViewInFrames(const std::function<void(OpGrid&)>& change, bool activateBeforeFit)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    const bool linkViews = plotOption(kLinkGridViews) != 0;
    const bool comparing = isCompareActive();
    for (int frame = 2; frames && frame <= frameCount; ++frame) {
        if (!frames->activateFrame(frame))
            continue;
        OpGrid* grid = getGridForFrame(frame);
        if (!grid)
            continue;
        bool fit = !linkViews;
        if (comparing) {
            change(*grid);
            drawWellOverlays(*grid, true);
            if (linkViews)
                fit = !plotContext->isFrameLinked(frame, GridPlotContext::LinkByExtents);
        }
        frames->apply2DAxesForView(viewPlane);
        if (activateBeforeFit) {
            grid->updateActiveZones(frame, true);
            activateFrameZones(frame);
        }
        if (fit)
            grid->fit2DAxesToView(viewPlane, showWells);
        if (!activateBeforeFit) {
            grid->updateActiveZones(frame, true);
            activateFrameZones(frame);
        }
    }
}

bool GridData::getPlaneAxisFlags(int& xFlag, int& yFlag) const
{
    const OpGrid* grid = getGridForFrame(0);
    if (!grid) {
        xFlag = yFlag = 0;
        return false;
    }
    if (viewPlane < 1 || viewPlane > 8)
        return true;
    bool x = false;
    bool y = false;
    grid->axisReversal(viewPlane, x, y);
    xFlag = x ? 1 : 0;
    yFlag = y ? 1 : 0;
    return true;
}

bool GridData::setPlaneAxisFlag(char axis, int value)
{
    OpGrid* grid = getGridForFrame(0);
    if (!grid)
        return false;
    if (axis == 'X')
        grid->setXAxisReversed(viewPlane, value != 0);
    else
        grid->setYAxisReversed(viewPlane, value != 0);
    applyPlaneAxisFlags();
    return true;
}

void GridData::applyPlaneAxisFlags()
{
    ZQAppLock lock;
    const VexUniqueID_t current = VexUtilFrameGetUniqueID();
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (!activateFrame(frame) || VexUtilFrameGetPlotType() != PlotType_Cartesian2D)
            continue;
        int x = 0;
        int y = 0;
        if (getPlaneAxisFlags(x, y)) {
            set2DAxisReversed('X', x != 0);
            set2DAxisReversed('Y', y != 0);
        }
    }
    VexUtilFramePopByUniqueID(current);
}

void GridData::showPlaneOfGrid(int index)
{
    BusyLock busy("Updating 2D view...");
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (activeGrid && frames) {
        frames->activateFrame(1);
        if (viewPlane >= 1 && viewPlane <= 3)
            viewPlane += 3;
        activeGrid->showGeometryPlane(viewPlane, index);
        drawWellOverlays(*activeGrid, true);
        activeGrid->updateActiveZones(1, true);
        activateFrameZones(1);
        follow2DViewInFrames([this, index](OpGrid& grid) { grid.showGeometryPlane(viewPlane, index); }, true);
        updateZoneVisibility2D();
        frames->activateFrame(1);
        activeGrid->fit2DAxesToView(viewPlane, showWells);
        refreshTitles();
        updateLinkedPlots(16);
    }
    syncMouseMode();
}

void GridData::setPlane(int gridIndex, int plane)
{
    BusyLock busy("Outputting new 2D plane...");
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (activeGrid && frames && appPlotKind() == kPlotKind2D) {
        const bool comparing = isCompareActive();
        frames->activateFrame(1);
        activeGrid->changePlane(viewPlane, gridIndex, plane);
        drawWellOverlays(*activeGrid, true);
        activeGrid->updateActiveZones(1, true);
        activateFrameZones(1);
        std::set<int> done;
        for (int frame = 2; comparing && frame <= frameCount; ++frame) {
            if (gridIndex != 0 && !plotContext->isFrameLinked(frame, GridPlotContext::LinkByCellDimensions))
                continue;
            if (!frames->activateFrame(frame))
                continue;
            OpGrid* grid = getGridForFrame(frame);
            if (!grid)
                continue;
            grid->changePlane(viewPlane, gridIndex, plane);
            drawWellOverlays(*grid, true);
            grid->updateActiveZones(frame, true);
            done.insert(frame);
        }
        for (int frame = 2; frame <= frameCount; ++frame) {
            if (!frames->activateFrame(frame))
                continue;
            activateFrameZones(frame);
            if (!done.count(frame))
                activeGrid->updateActiveZones(frame, true);
        }
        updateZoneVisibility2D();
        refreshTitles();
        updateLinkedPlots(16);
    }
    syncMouseMode();
}

void GridData::syncComparisonPlanes()
{
    if (!isCompareActive() || !activeGrid)
        return;
    for (int row = 0; row < getDataSetCount(); ++row) {
        OpGrid* grid = getGrid(row);
        if (grid && grid != activeGrid && isComparedRow(row))
            grid->copyPlanesFrom(*activeGrid);
    }
}

int GridData::getGridDimension(int gridIndex, int direction) const
{
    if (!activeGrid)
        return 0;
    int counts[3] = {0, 0, 0};
    activeGrid->getDimensions(gridIndex, &counts[0], &counts[1], &counts[2]);
    return direction >= 1 && direction <= 3 ? counts[direction - 1] : 0;
}

int GridData::getGridDimensionOnPlaneAxis(int gridIndex) const
{
    return getGridDimension(gridIndex, planeAxis);
}

int GridData::getPlaneEntry(int entry, int& first) const
{
    first = 0;
    if (!activeGrid)
        return 0;
    const auto state = activeGrid->getPlaneState(planeAxis - 1);
    if (!state || entry < 0 || entry >= state->getEntryCount())
        return 0;
    first = entry;
    return state->entries[static_cast<std::size_t>(entry)].position;
}

int GridData::getPlaneGrid(int entry) const
{
    int first = 0;
    getPlaneEntry(entry, first);
    return first;
}

} // namespace vantrexzq
