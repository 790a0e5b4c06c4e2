#pragma once
// Installing the engine's probe callbacks (the next click in the work area
// calls the callback), reading the probed grid cell, and whether the probe
// tools make sense for the current plot. Main thread.

#include <zqcore/Zones.h>
#include <zqcore/zqcore_export.h>

#include <vxsdkbase/VexTypes.h>

#include <functional>
#include <vector>

namespace vantrexzq {

// Which probe the interface manager has running: 0 none, 1 cell, 2 well.
enum ProbeKind { ProbeKind_None = 0, ProbeKind_Cell = 1, ProbeKind_Well = 2 };
ZQCORE_EXPORT int& currentProbeKind();

// Under the engine lock: switches the mouse mode to 1 through the interface
// manager (when there is one), sets currentProbeKind to 0 for kind 0 (other
// kinds leave it as the caller set it) and installs the callback with the
// status text and the client data; kind 2 forces a nearest-point probe.
// True when the engine took the callback.
ZQCORE_EXPORT bool installProbeCallback(VexProbeCallbackX_pf callback, const char* statusLineText,
                                        VexArbParam_t clientData, int kind);

// The engine's callback of installProbeHandler: on success calls the
// handler with the nearest-point flag. A failure of the handler (an empty
// one included) is shown as an engine error; it never leaves the callback.
ZQCORE_EXPORT void dispatchProbeToHandler(VexBoolean_t success, VexBoolean_t nearestPoint, VexArbParam_t clientData);

// Installs dispatchProbeToHandler with the handler as client data (kind 0).
// The handler belongs to the caller and must outlive the probe.
ZQCORE_EXPORT bool installProbeHandler(std::function<void(bool)>& handler, const char* statusLineText);

// Mouse mode 1 and probe kind 0, then the simple callback under the engine
// lock; the engine calls it with true for a nearest-point probe.
ZQCORE_EXPORT bool installSimpleProbeCallback(VexProbeCallback_pf callback, const char* statusLineText);

// The active frame shows a grid (plot type 1 or 2) and the grid data
// controller shows none of its linked side plots 3, 4 and 7.
ZQCORE_EXPORT bool isProbeAllowed();

// The grid cell of the last probe: I, J and K from engine variables 5, 6
// and 7 at the probed cell, X, Y and Z from variables 1, 2 and 3 at the
// probed point, and the grid number from the zone's record (the grid's
// table, indexed by zone number - 1, else the zone's tag). False, and the
// outputs untouched, for a probe outside a cell (I, J or K is 0) or outside
// every zone (zone 0). The caller holds the engine lock.
ZQCORE_EXPORT bool readProbedCell(const std::vector<ZoneTag>& zoneTable, double& x, double& y, double& z, int& i,
                                  int& j, int& k, int& gridNumber);

} // namespace vantrexzq
