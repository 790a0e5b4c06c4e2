// Zone visibility of the grid frames: frame by frame, which zones of the
// grid shown there are active (cells, ghost shell, connections, slices,
// faults, streamlines) for the inside view, the persistent overlays, the
// porosity view and the inactive-cell display; the zone groups go to the
// plot style options to be styled.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridInterfaceServices.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <stdexcept>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr int kLinkInsideView = 148;
constexpr int kNncFaces = 139;

bool geometryShown(const OpGrid& grid, int geometry)
{
    if (geometry < 0 || geometry >= grid.getGeometryCapacity())
        throw std::out_of_range("a zone names a geometry the grid does not have");
    return grid.isGeometryEnabled(geometry);
}

GridFrameZoneGroups groupsOf(const OpGrid::ZoneSets& sets, const Set& inactive)
{
    GridFrameZoneGroups groups;
    groups.cells = &sets.activeGrid;
    groups.inactive = &inactive;
    groups.slices = &sets.arbSlices;
    groups.ghost = &sets.boundary;
    groups.faults = &sets.faults;
    groups.connectionsUp = &sets.connectionsUp;
    groups.connectionsDown = &sets.connectionsDown;
    groups.streamlines = &sets.streamlines;
    return groups;
}

} // namespace

void GridData::applyFrameZoneActivation(OpGrid& grid, bool subjectFrame, int porosityKind, bool showGhostZones,
                                        bool showInactive)
{
    const int mode = insideViewMode;
    const int overlays = mode | persistentOverlays;
    const bool streamsOn = mode > 0 && (overlays & InsideStreamlines);
    const bool faultsOn = mode > 0 && (overlays & InsideFaults);
    const bool connectionsOn = mode > 0 && (overlays & InsideNncs);
    const bool slicesOn = (mode & InsideArbitrarySlices) != 0;
    const bool applies = subjectFrame || plotOption(kLinkInsideView) != 0;
    const int face = std::clamp(plotOption(kNncFaces), 1, 3);

    Set on;
    Set off;
    const int zones = grid.getZoneCount();
    for (int zone = 1; zone <= zones; ++zone) {
        const ZoneTag tag = grid.getZoneTag(zone);
        const int kind = tag.zoneType;
        if (kind == 3 || kind == 4 || kind == 7 || (kind >= 10 && kind <= 18))
            continue;
        bool shown = true;
        if (kind == ZoneKindUntagged)
            shown = true;
        else if (kind != ZoneKindArbitrarySlice && tag.inactive && !showInactive)
            shown = false;
        else if (tag.dualPorosity != 3 && tag.dualPorosity != porosityKind)
            shown = false;
        else {
            switch (kind) {
            case ZoneKindBoundary:
                shown = showGhostZones && applies;
                break;
            case ZoneKindConnection:
                shown = connectionsOn && applies && (face == 3 || face == tag.dataId);
                break;
            case ZoneKindArbitrarySlice:
                shown = slicesOn && tag.inactive;
                break;
            case ZoneKindFault:
                shown = faultsOn && applies && geometryShown(grid, tag.gridNumber);
                break;
            case ZoneKindStreamline:
                shown = streamsOn && applies;
                break;
            case ZoneKindGrid:
                if (!geometryShown(grid, tag.gridNumber)) {
                    shown = false;
                    break;
                }
                switch (mode) {
                case InsideLgrs:
                    shown = !applies
                         || (tag.gridNumber < grid.getGeometryCount() && grid.isLgrSelected(tag.gridNumber));
                    break;
                case InsideArbitrarySlices:
                case InsideFaults:
                case InsideNncs:
                case InsideStreamlines:
                    shown = !applies;
                    break;
                default:
                    shown = true;
                    break;
                }
                break;
            default:
                shown = true;
                break;
            }
        }
        (shown ? on : off).add(zone);
    }
    if (!on.isEmpty())
        VexUtilFieldMapSetActive(on.getRef(), AssignOp_PlusEquals);
    if (!off.isEmpty())
        VexUtilFieldMapSetActive(off.getRef(), AssignOp_MinusEquals);
}

void GridData::updateZoneVisibility()
{
    BusyLock busy;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    const bool ghostRequested = insideViewMode > 0 && showGhost;
    const bool streams = (insideViewMode & InsideStreamlines) != 0;
    const bool xyzSlices = (insideViewMode & InsideXyzSlices) != 0;
    const bool arbitrarySlices = (insideViewMode & InsideArbitrarySlices) != 0;
    const bool isoSurfaces = (insideViewMode & InsideIsoSurfaces) != 0;
    if (activeGrid && frames) {
        const bool showInactive = activeGrid->isInactiveLoaded() && activeGrid->getShowInactive();
        const int view = effectivePorosityChoice();
        int porosityKind = view == 2 ? 2 : 1;
        bool subjectFrame = true;
        if (appPlotKind() == kPlotKind3D)
            updateNncVariable();
        for (int frame = 1; frame <= frameCount; ++frame) {
            if (!frames->activateFrame(frame))
                continue;
            OpGrid* grid = getGridForFrame(frame);
            if (!grid || VexUtilDataSetIsAvailable() != TRUE || VexUtilDataSetGetNumZones() < 1 || !isVolumeZone(1))
                continue;
            OpGrid::ZoneSets sets;
            grid->classifyZones(sets);
            Set inactive;
            grid->getInactiveZones(inactive, porosityKind);
            frames->applyInactiveCellStyle(showInactive, inactive);
            frames->applyFrameLayers(frame, true);
            const bool showGhostZones = frames->apply3DZoneStyles(subjectFrame, groupsOf(sets, inactive), showGhost);
            frames->applyInsideViewLayers(frame, ghostRequested, streams, xyzSlices, isoSurfaces);
            applyFrameZoneActivation(*grid, subjectFrame, porosityKind, showGhostZones, showInactive);
            if (arbitrarySlices)
                grid->applySliceVisibility();
            subjectFrame = view == 3;
            if (view == 3)
                porosityKind = 2;
        }
        frames->activateFrame(1);
        syncSidebar(true);
    }
    updateLegendMode();
}

void GridData::updateZoneVisibility2D()
{
    BusyLock busy;
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return;
    if (activeGrid) {
        const bool showInactive = activeGrid->isInactiveLoaded() && activeGrid->getShowInactive();
        const int view = effectivePorosityChoice();
        int porosityKind = view == 2 ? 2 : 1;
        bool subjectFrame = true;
        for (int frame = 1; frame <= frameCount; ++frame) {
            if (!frames->activateFrame(frame))
                continue;
            OpGrid* grid = getGridForFrame(frame);
            if (grid && VexUtilDataSetIsAvailable() == TRUE && VexUtilDataSetGetNumZones() >= 1 && isSurfaceZone(1)) {
                OpGrid::ZoneSets sets;
                grid->classifyZones(sets);
                Set inactive;
                grid->getInactiveZones(inactive, porosityKind);
                grid->updateActiveZones(frame, true);
                frames->applyInactiveCellStyle(showInactive, inactive);
                frames->applyFrameLayers(frame, false);
                frames->apply2DZoneStyles(subjectFrame, groupsOf(sets, inactive), showNNCs);
                subjectFrame = view == 3;
                if (view == 3)
                    porosityKind = 2;
            }
            setStyleValue({"GlobalContour", "Legend", "Show"}, false, 2);
        }
        frames->activateFrame(1);
        syncSidebar(true);
    }
}

void GridData::updateZoneVisibilityForPlot()
{
    const int kind = appPlotKind();
    if (kind == kPlotKind3D)
        updateZoneVisibility();
    else if (kind == kPlotKind2D)
        updateZoneVisibility2D();
}

void GridData::refreshGridZoneActivation()
{
    if (!activeGrid)
        return;
    ZQAppLock lock;
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (!activateFrame(frame))
            continue;
        OpGrid* grid = getGridForFrame(frame);
        if (!grid || !grid->getGeometriesVaryWithTime())
            continue;
        if (isVolumeZone(1))
            grid->updateActiveZones(frame, false);
        else if (isSurfaceZone(1))
            grid->updateActiveZones(frame, true);
    }
    activateFrame(1);
}

} // namespace vantrexzq
