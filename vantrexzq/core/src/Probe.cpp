#include <zqcore/EngineLock.h>
#include <zqcore/Probe.h>
#include <zqcore/Services.h>

#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>

#include <exception>
#include <string>

namespace vantrexzq {

namespace {

// The select mode first; installing a probe then puts the engine into its
// probe mode.
void switchToSelectMouseMode()
{
    if (GuiManagerInterface* gui = Service<GuiManagerInterface>::find())
        gui->setMouseMode(MouseMode_Select);
}

} // namespace

int& currentProbeKind()
{
    static int kind = ProbeKind_None;
    return kind;
}

bool installProbeCallback(VexProbeCallbackX_pf callback, const char* statusLineText, VexArbParam_t clientData,
                          int kind)
{
    ZQAppLock lock;
    switchToSelectMouseMode();
    if (kind == ProbeKind_None)
        currentProbeKind() = ProbeKind_None;
    vantrex::toolbox::ArgList args;
    bool complete = args.appendFunction("CallbackFunction", callback)
                    && args.appendString("StatusLineText", statusLineText ? statusLineText : "")
                    && args.appendArbParam("ClientData", clientData);
    if (complete && kind == ProbeKind_Well)
        complete = args.appendInt("ForceNearestPoint", 1);
    return complete && VexUtilProbeInstallCallbackX(args.getRef()) == TRUE;
}

void dispatchProbeToHandler(VexBoolean_t success, VexBoolean_t nearestPoint, VexArbParam_t clientData)
{
    if (!success)
        return;
    try {
        auto* handler = reinterpret_cast<std::function<void(bool)>*>(clientData);
        if (!handler)
            throw std::bad_function_call();
        (*handler)(nearestPoint == 1);
    } catch (const std::exception& failure) {
        ZQAppLock lock;
        VexUtilDialogErrMsg(failure.what());
    }
}

bool installProbeHandler(std::function<void(bool)>& handler, const char* statusLineText)
{
    return installProbeCallback(&dispatchProbeToHandler, statusLineText, reinterpret_cast<VexArbParam_t>(&handler),
                                ProbeKind_None);
}

bool installSimpleProbeCallback(VexProbeCallback_pf callback, const char* statusLineText)
{
    switchToSelectMouseMode();
    currentProbeKind() = ProbeKind_None;
    ZQAppLock lock;
    return VexUtilProbeInstallCallback(callback, statusLineText) == TRUE;
}

bool isProbeAllowed()
{
    PlotType_e plotType;
    {
        ZQAppLock lock;
        plotType = VexUtilFrameGetPlotType();
    }
    if (plotType != 1 && plotType != 2)
        return false;
    const GridDataInterface* grids = Service<GridDataInterface>::find();
    if (!grids)
        return true;
    for (int kind : {3, 4, 7})
        if (grids->isSidePlotShown(kind))
            return false;
    return true;
}

bool readProbedCell(const std::vector<ZoneTag>& zoneTable, double& x, double& y, double& z, int& i, int& j, int& k,
                    int& gridNumber)
{
    const LgIndex_t cell = VexUtilProbeFieldGetCell();
    double ijk[3] = {0.0, 0.0, 0.0};
    for (int v = 0; v < 3; ++v)
        if (const FieldData_s* data = VexUtilProbeFieldGetNativeRef(5 + v))
            ijk[v] = VexUtilDataValueGetByRef(data, cell);
    const VexEntIndex_t zone = VexUtilProbeFieldGetZone();
    if (zone < 1)
        return false; // no zone was probed
    int grid = 0;
    if (static_cast<std::size_t>(zone) <= zoneTable.size()) {
        grid = zoneTable[static_cast<std::size_t>(zone) - 1].gridNumber;
    } else {
        ZoneTag tag;
        readZoneTagRecord(zone, tag);
        grid = tag.gridNumber;
    }
    if (ijk[0] == 0.0 || ijk[1] == 0.0 || ijk[2] == 0.0)
        return false;
    i = static_cast<int>(ijk[0]);
    j = static_cast<int>(ijk[1]);
    k = static_cast<int>(ijk[2]);
    gridNumber = grid;
    x = VexUtilProbeFieldGetValue(1);
    y = VexUtilProbeFieldGetValue(2);
    z = VexUtilProbeFieldGetValue(3);
    return true;
}

} // namespace vantrexzq
