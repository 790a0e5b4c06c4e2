// The inside view of the 3D grid plot: which view is on (IJK slices, IJK
// blanking, well blanking, arbitrary and XYZ slices, iso-surfaces,
// refinements, faults, connections, streamlines), the common switch of the
// views, leaving a view, the persistent overlays, the blanking a view
// writes into a grid's "BLANK" variable, and the slices, iso-surfaces and
// effects drawn in the frames.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>
#include <zqcore/ZoneKind.h>

#include <vxsdkbase/VexUtil.h>

#include <array>

namespace vantrexzq {

namespace {

constexpr int kLinkInsideView = 148;

struct InsideKind {
    int bit;
    // Status text while switching; null: a busy state without text.
    const char* message;
    // The macro command of the kind.
    const char* command;
};

// Kinds 1..10 (index kind - 1).
constexpr std::array<InsideKind, 10> kKinds{{
    {GridData::InsideIjkSlices, "Updating plot...", "IJKSLICES"},
    {GridData::InsideXyzSlices, "Updating slices...", "XYZSLICES"},
    {GridData::InsideArbitrarySlices, "Updating slices...", "ARBSLICES"},
    {GridData::InsideIjkBlanking, nullptr, "IJKBLANKING"},
    {GridData::InsideWellBlanking, "Updating plot...", "WELLBLANKING"},
    {GridData::InsideIsoSurfaces, "Updating isosurfaces...", "ISOSURFACES"},
    {GridData::InsideLgrs, "Updating LGR view...", "INSIDELGRS"},
    {GridData::InsideFaults, "Updating faults...", "INSIDEFAULTS"},
    {GridData::InsideNncs, nullptr, "INSIDENNCS"},
    {GridData::InsideStreamlines, "Updating streamlines...", "STREAMLINEOPTIONS"},
}};

constexpr int kKindXyzSlices = 2;
constexpr int kKindArbitrarySlices = 3;
constexpr int kKindIjkBlanking = 4;
constexpr int kKindWellBlanking = 5;
constexpr int kKindIsoSurfaces = 6;
constexpr int kKindLgrs = 7;
constexpr int kKindFaults = 8;
constexpr int kKindNncs = 9;
constexpr int kKindStreamlines = 10;

bool isBlankingView(int mode)
{
    return mode == GridData::InsideIjkSlices || mode == GridData::InsideIjkBlanking
        || mode == GridData::InsideWellBlanking;
}

bool macroRunning()
{
    return macroFileRunning() || programMacroCommandRunning();
}

} // namespace

void GridData::setInsideViewKind(int index, bool on)
{
    insideViewMode = 0;
    if (index < 0 || index >= static_cast<int>(kKinds.size()))
        return;
    insideViewKind = index + 1;
    if (on)
        insideViewMode = kKinds[static_cast<std::size_t>(index)].bit;
}

// The common switch of kind (1..10): leave the current view, switch the
// kind on when asked and run the kind's own steps.
void GridData::switchInsideView(int kind, bool on)
{
    const InsideKind& entry = kKinds[static_cast<std::size_t>(kind - 1)];
    insideViewKind = kind;
    if (on == ((insideViewMode & entry.bit) != 0))
        return;
    {
        ZQAppLock lock;
        BusyLock busy(entry.message);
        if (activeGrid && ensureGridPlot(1)) {
            switch (kind) {
            case kKindXyzSlices:
                leaveInsideView(on, false);
                if (on)
                    insideViewMode = entry.bit;
                applyXyzSlices();
                updateZoneVisibility();
                break;
            case kKindArbitrarySlices:
                leaveInsideView(on, true);
                if (on) {
                    insideViewMode = entry.bit;
                    copyArbitrarySlicesToComparisonGrids();
                    runFrameRefresh();
                }
                updateDistributionPlots(16);
                break;
            case kKindIjkBlanking:
            case kKindWellBlanking:
                leaveInsideView(on, !on);
                if (on) {
                    insideViewMode = entry.bit;
                    if (kind == kKindIjkBlanking)
                        copyIjkRangesToComparisonGrids();
                    else
                        copyWellSelectionToComparisonGrids(1);
                    const bool complete = plotComplete;
                    plotComplete = false;
                    refreshBlankingConstraint();
                    plotComplete = complete;
                    if (kind == kKindWellBlanking)
                        applyWellBlanking();
                    else if (macroRunning())
                        applyIjkBlanking();
                    else
                        scheduleIjkBlanking();
                    updateZoneVisibility();
                } else {
                    refreshDisplayedValues();
                }
                break;
            case kKindIsoSurfaces:
                leaveInsideView(on, false);
                if (on)
                    insideViewMode = entry.bit;
                applyIsoSurfaces();
                updateZoneVisibility();
                break;
            case kKindLgrs:
            case kKindNncs:
                leaveInsideView(on, !on);
                if (on) {
                    insideViewMode = entry.bit;
                    if (kind == kKindLgrs)
                        copyLgrSelectionToComparisonGrids();
                    updateZoneVisibility();
                }
                break;
            case kKindFaults:
                leaveInsideView(on, true);
                if (on) {
                    insideViewMode = entry.bit;
                    applyFaultSelection();
                }
                updateLinkedPlots(16);
                break;
            case kKindStreamlines:
                leaveInsideView(on, !on);
                if (on) {
                    insideViewMode = entry.bit;
                    updateStreamlines(false);
                    updateZoneVisibility();
                }
                break;
            default:
                break;
            }
        }
    }
    syncMouseMode();
}

void GridData::setXyzSlicesShown(bool on)
{
    switchInsideView(kKindXyzSlices, on);
}

void GridData::setArbitrarySlicesShown(bool on)
{
    switchInsideView(kKindArbitrarySlices, on);
}

void GridData::setIjkBlankingShown(bool on)
{
    // The whole switch, the state check included, runs in the busy state.
    BusyLock busy;
    switchInsideView(kKindIjkBlanking, on);
}

void GridData::setWellBlankingShown(bool on)
{
    switchInsideView(kKindWellBlanking, on);
}

void GridData::setIsoSurfacesShown(bool on)
{
    switchInsideView(kKindIsoSurfaces, on);
}

void GridData::setLgrViewShown(bool on)
{
    switchInsideView(kKindLgrs, on);
}

void GridData::setFaultViewShown(bool on)
{
    switchInsideView(kKindFaults, on);
}

void GridData::setNncViewShown(bool on)
{
    switchInsideView(kKindNncs, on);
}

void GridData::setStreamlineViewShown(bool on)
{
    switchInsideView(kKindStreamlines, on);
}

void GridData::leaveInsideView(bool keepPersistent, bool redraw)
{
    bool refreshBlanking = false;
    const bool hadGrid = activeGrid != nullptr;
    {
        ZQAppLock lock;
        BusyLock busy;
        if (hadGrid) {
            if (!keepPersistent)
                persistentOverlays = 0;
            const bool keepOverlay = keepPersistent && (persistentOverlays & insideViewMode) != 0;
            switch (insideViewMode) {
            case InsideArbitrarySlices:
                forEachShownGrid([](OpGrid& grid) { grid.deleteZonesOfKind(ZoneKindArbitrarySlice); });
                refreshBlanking = true;
                break;
            case InsideStreamlines:
                if (!keepOverlay)
                    hideStreamlines();
                break;
            case InsideFaults:
                if (!keepOverlay) {
                    forEachShownGrid([](OpGrid& grid) { grid.deleteZonesOfKind(ZoneKindFault); });
                    activateFrame(1);
                }
                break;
            default:
                refreshBlanking = isBlankingView(insideViewMode);
                break;
            }
        }
        insideViewMode = 0;
    }
    if (refreshBlanking)
        refreshCellBlanking();
    if (hadGrid && redraw)
        updateZoneVisibility();
}

void GridData::setOverlayFlag(int kind, bool on)
{
    int bit = 0;
    if (kind == kKindFaults)
        bit = InsideFaults;
    else if (kind == kKindNncs)
        bit = InsideNncs;
    else if (kind == kKindStreamlines)
        bit = InsideStreamlines;
    if (on)
        persistentOverlays |= bit;
    else
        persistentOverlays &= ~bit;
}

void GridData::setPersistentInsideView(bool on)
{
    setOverlayFlag(insideViewKind, on);
    if (insideViewKind < kKindFaults || insideViewKind > kKindStreamlines)
        return;
    if (MacroEngineInterface* macro = Service<MacroEngineInterface>::find())
        macro->recordCommand(kKinds[static_cast<std::size_t>(insideViewKind - 1)].command, "PERSISTENT",
                             on ? "TRUE" : "FALSE");
}

void GridData::forEachShownGrid(const std::function<void(OpGrid&)>& action)
{
    const int frames = isCompareActive() ? frameCount : 1;
    for (int frame = 1; frame <= frames; ++frame)
        if (activateFrame(frame))
            if (OpGrid* grid = getGridForFrame(frame))
                action(*grid);
}

void GridData::applyInsideViewToGrid(OpGrid& grid)
{
    switch (insideViewMode) {
    case InsideIjkSlices:
        grid.applyIndexBlanking(-1);
        return;
    case InsideIjkBlanking:
        grid.applyWindowBlanking(ijkBlankingOption);
        return;
    case InsideWellBlanking:
        grid.applyWellBlanking(wellBlankingOption);
        return;
    case InsideNncs:
    case InsideStreamlines:
        return;
    case InsideXyzSlices:
        if (GridFrameOptionsInterface* frames = gridFrameOptions())
            frames->setXyzSliceStyle(true, xyzSliceDirection, xyzSliceCount);
        [[fallthrough]];
    default:
        if ((insideViewMode & InsideArbitrarySlices) || !pickBlanking)
            grid.clearBlankVariable();
        else
            grid.writeBlankVariable(false);
        return;
    }
}

void GridData::refreshCellBlanking()
{
    ZQAppLock lock;
    BusyLock busy;
    if (appPlotKind() == kPlotKind3D && isBlankingView(insideViewMode)) {
        update3DView();
        return;
    }
    const bool clear = !pickBlanking || (insideViewMode & InsideArbitrarySlices);
    forEachShownGrid([clear](OpGrid& grid) {
        if (clear)
            grid.clearBlankVariable();
        else
            grid.writeBlankVariable(false);
    });
    activateFrame(1);
}

void GridData::setPickBlanking(bool on)
{
    pickBlanking = on;
    refreshCellBlanking();
    refreshBlankingConstraint();
}

void GridData::refreshBlankingConstraint()
{
    BusyLock busy;
    setSliceBlankingCondition(pickBlanking || (appPlotKind() == kPlotKind3D && isBlankingView(insideViewMode)));
    applyValueBlanking();
}

void GridData::setInsideViewTranslucency(bool on)
{
    {
        BusyLock busy;
        useTranslucency = on;
        applyInsideViewEffects();
    }
    syncMouseMode();
}

void GridData::setInsideViewLighting(bool on)
{
    {
        BusyLock busy;
        useLighting = on;
        applyInsideViewEffects();
    }
    syncMouseMode();
}

void GridData::applyInsideViewEffects()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!activeGrid || !frames || appPlotKind() != kPlotKind3D)
        return;
    ZQAppLock lock;
    for (int frame = 1; frame <= frameCount; ++frame)
        if (frames->activateFrame(frame))
            frames->applyInsideViewEffects(useLighting, useTranslucency);
    frames->activateFrame(1);
}

void GridData::refreshInsideView()
{
    if ((insideViewMode & InsideArbitrarySlices) && appPlotKind() == kPlotKind3D)
        rebuildArbitrarySliceZones();
    updateZoneVisibility();
}

void GridData::rebuildArbitrarySliceZones()
{
    if (appPlotKind() != kPlotKind3D)
        return;
    {
        ZQAppLock lock;
        BusyLock busy;
        if (insideViewMode & InsideArbitrarySlices) {
            for (int frame = 1; frame <= frameCount; ++frame)
                if (activateFrame(frame))
                    if (OpGrid* grid = getGridForFrame(frame))
                        grid->createSliceZones(clipArbitrarySlices, showOWG);
            activateFrame(1);
        }
    }
    updateZoneVisibility();
}

void GridData::applyXyzSlices()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return;
    {
        ZQAppLock lock;
        bool shown = (insideViewMode & InsideXyzSlices) != 0;
        const bool everyFrame = isCompareActive() || effectivePorosityChoice() == 3 || plotOption(kLinkInsideView);
        for (int frame = 1; frame <= frameCount; ++frame) {
            if (frames->activateFrame(frame)) {
                frames->setXyzSliceStyle(shown, xyzSliceDirection, xyzSliceCount);
                frames->applyInsideViewEffects(useLighting, useTranslucency);
            }
            shown = shown && everyFrame;
        }
    }
    applyXyzSlicePositions();
}

void GridData::applyXyzSlicePositions()
{
    ZQAppLock lock;
    activateFrame(1);
    if (activeGrid && (insideViewMode & InsideXyzSlices) && VexUtilFrameGetPlotType() == PlotType_Cartesian3D)
        activeGrid->setSlicePositions(xyzSliceDirection, xyzSliceMin, xyzSliceMax);
}

void GridData::applyIsoSurfaces()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!(insideViewMode & InsideIsoSurfaces) || !activeGrid || !frames || frameCount < 1)
        return;
    ZQAppLock lock;
    BusyLock busy;
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (!frames->activateFrame(frame) || VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
            continue;
        if (OpGrid* grid = getGridForFrame(frame))
            grid->setContourGroup4Variable(isosurfaceVariable);
        setStyleValue({"IsoSurfaceAttributes", "IsoSurfaceSelection"}, isosurfaceUseMax ? 2 : 1, 1);
        setStyleValue({"IsoSurfaceAttributes", "Isovalue1"}, isosurfaceMin, 1);
        if (isosurfaceUseMax)
            setStyleValue({"IsoSurfaceAttributes", "Isovalue2"}, isosurfaceMax, 1);
        frames->applyInsideViewEffects(useLighting, useTranslucency);
    }
    frames->activateFrame(1);
}

} // namespace vantrexzq
