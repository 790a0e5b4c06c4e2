// The well overlays of the grid frames: the switches of wells, bubbles and
// stamps, drawing them for the grids of the frames (well paths through the
// wells subsystem, bubbles by the grid, stamps by the XY plot layout),
// erasing them, their zone activation, the bubble style and the label
// depth range.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridWellZonesInterface.h>

#include <zqgrid/BubbleDataInterface.h>
#include <zqgrid/OpGrid.h>
#include <zqgrid/WellStates.h>

#include <zqplot/GridPlotServices.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

GridWellZonesInterface::~GridWellZonesInterface() = default;

namespace {

// The option-change bit that refreshes the well zone activation and the
// bubble style at the next plot update.
constexpr unsigned kWellOptionsChanged = 0x800;

// The overlay zones a grid's wells make.
bool isWellOverlayKind(int kind)
{
    return isWellZoneKind(kind) || isWellNodeZoneKind(kind) || kind == ZoneKindBubble || kind == ZoneKindStamp;
}

// Deletes the well, well-node, bubble and stamp zones after the grid zones
// of the current frame's data set in one call.
void deleteOverlayZones(OpGrid& grid)
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return;
    grid.rebuildZoneKinds();
    const std::vector<ZoneTag>& kinds = grid.getZoneKinds();
    std::vector<int> present;
    for (auto z = kinds.size(); z >= 1; --z) {
        const int kind = kinds[z - 1].zoneType;
        if (kind == ZoneKindGrid)
            break;
        if (isWellOverlayKind(kind) && std::find(present.begin(), present.end(), kind) == present.end())
            present.push_back(kind);
    }
    for (const int kind : present)
        grid.deleteZonesOfKind(kind);
}

// The porosity parts whose wells a grid shows: the matrix of a single
// porosity grid, else those of its porosity choice.
std::vector<int> shownPorosityParts(const OpGrid& grid)
{
    if (!grid.isDualPorosity())
        return {1};
    switch (grid.getPorosityMask()) {
    case 2:
        return {2};
    case 3:
        return {1, 2};
    default:
        return {1};
    }
}

} // namespace

void GridData::setShowWells(bool on, bool redraw)
{
    showWells = on;
    if (!on)
        showBubbles = showStamps = false;
    if (!redraw)
        return;
    BusyLock busy("Drawing Wells...");
    if (!activeGrid)
        return;
    if (showWells) {
        redrawWells();
        return;
    }
    deleteWellZones();
    if (GridFrameOptionsInterface* frames = gridFrameOptions())
        frames->markPendingChanges(kWellOptionsChanged);
}

void GridData::setShowBubbles(bool on, bool redraw)
{
    ZQAppLock lock;
    showBubbles = on;
    if (on) {
        deleteZonesOfKind(ZoneKindStamp);
        showStamps = false;
    }
    if (!redraw)
        return;
    BusyLock busy("Creating bubble plot...");
    if (!activeGrid || !ensureGridPlot(1))
        return;
    if (showBubbles) {
        redrawWells();
        return;
    }
    deleteZonesOfKind(ZoneKindBubble);
    refreshWellZoneActivation();
}

void GridData::setShowStamps(bool on, bool redraw)
{
    ZQAppLock lock;
    showStamps = on;
    if (on) {
        deleteZonesOfKind(ZoneKindBubble);
        showBubbles = false;
    }
    if (!redraw)
        return;
    BusyLock busy("Creating stamp plot...");
    if (!activeGrid || !ensureGridPlot(1))
        return;
    if (showStamps) {
        redrawWells();
        return;
    }
    deleteZonesOfKind(ZoneKindStamp);
    refreshWellZoneActivation();
}

void GridData::redrawWells()
{
    if (!showWells)
        return;
    ZQAppLock lock;
    if (activeGrid) {
        const bool comparing = isCompareActive();
        const bool twoD = plotContext->plotDimension == 2;
        for (int frame = 1; frame <= std::max(frameCount, 1); ++frame) {
            if (!ensureGridPlot(frame) || !activateFrame(frame))
                continue;
            if (comparing || frame == 1)
                if (OpGrid* grid = getGridForFrame(frame))
                    drawWellOverlays(*grid, twoD);
            activateFrameZones(frame);
        }
    }
    syncMouseMode();
}

void GridData::drawWellOverlays(OpGrid& grid, bool twoD)
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return;
    deleteOverlayZones(grid);
    if (!showWells)
        return;
    const int view = twoD ? viewPlane : 3;
    const BubbleDataInterface* bubbles = Service<BubbleDataInterface>::find();
    GridSidePlotsInterface* stamps = Service<GridSidePlotsInterface>::find();
    GridWellZonesInterface* paths = Service<GridWellZonesInterface>::find();
    for (const int part : shownPorosityParts(grid)) {
        // The wells of the step with the display selection for the part.
        const std::shared_ptr<WellStates> wells = grid.getWellStatesAtCurrentStep();
        if (!wells || wells->getNumberOfWells() == 0)
            return;
        int counts[9] = {};
        grid.applyWellDisplay(*wells, counts, part, false);
        // The well paths once, for every porosity.
        if (paths)
            paths->addWellZones(grid, *wells, twoD, viewPlane);
        paths = nullptr;
        if (showBubbles && bubbles) {
            if (bubbles->isDeltaBubbles())
                grid.createDeltaBubbleZone(wells, part, view, twoD);
            else
                grid.createBubbleZones(wells, part, view, twoD);
        }
        if (showStamps && stamps)
            stamps->createStampZone(grid, *wells, part);
    }
    grid.rebuildZoneKinds();
    if (GridFrameOptionsInterface* frames = gridFrameOptions())
        frames->applyWellZoneStyles();
}

void GridData::refreshWellZoneActivation()
{
    for (int frame = 1; frame <= std::max(frameCount, 1); ++frame)
        activateFrameZones(frame);
    syncMouseMode();
}

void GridData::deleteWellZones()
{
    BusyLock busy("Erasing wells...");
    for (int frame = 1; frame <= std::max(frameCount, 1); ++frame)
        if (activateFrame(frame))
            if (OpGrid* grid = getGridForFrame(frame))
                deleteOverlayZones(*grid);
}

void GridData::deleteZonesOfKind(int kind)
{
    ZQAppLock lock;
    for (int frame = 1; frame <= std::max(frameCount, 1); ++frame)
        if (activateFrame(frame))
            if (OpGrid* grid = getGridForFrame(frame))
                grid->deleteZonesOfKind(kind);
}

void GridData::refreshBubbleStyle()
{
    if (!activeGrid)
        return;
    const bool twoD = plotContext->plotDimension == 2;
    const BubbleDataInterface* bubbles = Service<BubbleDataInterface>::find();
    activeGrid->applyBubbleStyle(twoD ? viewPlane : 3, twoD, bubbles && bubbles->isDeltaBubbles());
}

void GridData::updateWellLabelDepthRange()
{
    for (OpGrid* grid : gridsInPlay())
        grid->computeLabelRange();
}

} // namespace vantrexzq
