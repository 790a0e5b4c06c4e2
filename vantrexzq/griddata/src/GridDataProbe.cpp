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
    // The grid keeps no porosity of its own for cell look-ups: the probed
    // zone's porosity goes with the cell (probeCellKind).

    if (nearestPoint) {
        if (!takeWellAtProbedCell())
            return;
        initLinkStates(true);
        updateLinkedPlots(4);
        return;
    }
    if (!takeProbedCell())
        return;
    initLinkStates(false);
    updateLinkedPlots(8);
}

} // namespace vantrexzq
