// The engine's probe of a grid frame: a well probe makes the well near the
// probed cell the link target of the side plots, a cell probe the probed
// grid cell.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Probe.h>
#include <zqcore/ZoneKind.h>

#include <vxsdkbase/VexUtil.h>

#include <exception>

namespace vantrexzq {

namespace {

constexpr int kFollowWell = 1;
constexpr int kFollowCell = 2;

// The quick XY and RFT plots shown follow the well or the cell.
void linkQuickPlots(GridData& data, bool followWell)
{
    const int link = followWell ? kFollowWell : kFollowCell;
    data.quickXYLink = data.showQuickXY ? link : 0;
    data.quickRftLink = data.showQuickRFT ? link : 0;
}

} // namespace

void GridData::probeCallback(VexBoolean_t success, VexBoolean_t nearestPoint, VexArbParam_t clientData)
{
    auto* data = reinterpret_cast<GridData*>(clientData);
    if (!data)
        return;
    try {
        data->gridProbeCallback(success == TRUE, nearestPoint == TRUE);
    } catch (const std::exception& failure) {
        ZQAppLock lock;
        VexUtilDialogErrMsg(failure.what());
    }
}

void GridData::gridProbeCallback(bool successful, bool nearestPoint)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames || !successful || !activeGrid)
        return;
    ZQAppLock lock;
    if (frames->getCurrentFrameIndex() < 1)
        return;
    const PlotType_e type = VexUtilFrameGetPlotType();
    if (type != PlotType_Cartesian3D && type != PlotType_Cartesian2D)
        return;

    if (nearestPoint) {
        const int well = activeGrid->getProbedWell();
        if (well < 1)
            return;
        linkedWellName = activeGrid->getWellName(well);
        linkQuickPlots(*this, true);
        updateLinkedPlots(4);
        return;
    }

    // Only cells of the grid, its shell and its fault faces are taken; the
    // porosity kind comes from the zone (both porosities count as matrix).
    const auto zone = static_cast<int>(VexUtilProbeFieldGetZone());
    const ZoneTag tag = zone >= 1 ? activeGrid->getZoneTag(zone) : ZoneTag();
    if (zone < 1 || (tag.zoneType != ZoneKindGrid && tag.zoneType != ZoneKindBoundary && tag.zoneType != ZoneKindFault))
        return;
    probeCellKind = tag.dualPorosity == 3 ? 1 : tag.dualPorosity;
    double x = 0.0, y = 0.0, z = 0.0;
    int i = 0, j = 0, k = 0, gridNumber = 0;
    if (!readProbedCell(activeGrid->getZoneKinds(), x, y, z, i, j, k, gridNumber))
        return;
    probeI = i;
    probeJ = j;
    probeK = k;
    probeGridNumber = gridNumber;
    linkQuickPlots(*this, false);
    updateLinkedPlots(8);
}

} // namespace vantrexzq
