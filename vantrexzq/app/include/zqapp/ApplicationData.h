#pragma once
// The start-up and shutdown steps the main program performs on the engine
// and on its own process-wide objects: engine defaults, the first page and
// frame, loading the options and setting up the data singletons, the event
// pump, the initial interface state, and at the end saving the options and
// releasing the data before the engine stops. Main thread.

#include <vxsdkbase/VexTypes.h>

namespace vantrexzq {

// ExportSetup / ExportFormat = 13 (PNG).
void setDefaultExportFormat();
// One page, one frame, mouse mode 1.
void createFirstPageAndFrame();
void initializeApplicationData(bool batch, bool exerciser, bool forceTemporaryCacheFiles);
// The XY data manager service over the program's XYData, with every XY
// reader registered with the loader factory, and the XY side plots of the
// grid plots.
void registerXYDataServices();
// Interface / MaxNumUndoLevels 0, Data / DataProbeVarLoadMode 1,
// ZoneBoundingBoxMode 1.
void applyEngineDefaults();
void initializeInterfaceState();
// Queues refreshInterfaceOnIdle once for several changes (the options'
// interface-refresh-pending flag).
void queueInterfaceRefresh();
void refreshInterfaceOnIdle(VexArbParam_t clientData);
void releaseApplicationData(bool batch);

} // namespace vantrexzq
