// testing.h - what tests need to inspect or drive the engine. Production code
// never includes this header.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>
#include <vector>

namespace vxsdkbase {
namespace testing {

// The function table (VexUtil.def, VexEng.def, VexApp.def) as data.
struct FunctionInfo {
    std::string name;
    std::string area;
    bool real;
};
VXSDKBASE_EXPORT std::vector<FunctionInfo> functionTable();

// True when address is the body of a function still on its default result.
VXSDKBASE_EXPORT bool isDefaultStub(const void *address);

// Names of the default functions called so far (each once), in call order.
VXSDKBASE_EXPORT std::vector<std::string> defaultsReported();
VXSDKBASE_EXPORT void clearDefaultsReported();

// Drops the whole engine state (model, registered callbacks, queues, styles)
// and returns to the state before VexEngInit. Live handles and the
// listeners of toolbox notifiers survive.
VXSDKBASE_EXPORT void resetEngine();

// Parent lock as seen from the calling thread.
VXSDKBASE_EXPORT int parentLockDepth();
VXSDKBASE_EXPORT bool implicitRecordingSuppressed();

VXSDKBASE_EXPORT std::string lastErrorMessage();

// Pages waiting for a redraw.
VXSDKBASE_EXPORT bool pageIsDamaged(VexUniqueID_t pageID);
VXSDKBASE_EXPORT void clearDamage();
// Unique ids of the current page's frames, bottom first.
VXSDKBASE_EXPORT std::vector<VexUniqueID_t> frameOrder();

// Style paths written although the schema does not know them, sorted.
VXSDKBASE_EXPORT std::vector<std::string> unknownStylePaths();

struct LiveHandleCounts {
    size_t strings = 0;
    size_t arrays = 0;
    size_t sets = 0;
    size_t stringLists = 0;
    size_t argLists = 0;
    size_t mutexes = 0;
};
VXSDKBASE_EXPORT LiveHandleCounts liveHandleCounts();

// The engine's busy machinery, as its long operations drive it.
VXSDKBASE_EXPORT void beginBusy();
VXSDKBASE_EXPORT void endBusy();
VXSDKBASE_EXPORT void busyTick();
VXSDKBASE_EXPORT bool pollInterrupt();

// The engine asks to quit (as the macro command "$!QUIT" does).
VXSDKBASE_EXPORT bool requestQuit();

VXSDKBASE_EXPORT size_t idleQueueSize();

// Every stored style value as "<owner> <key> = <value>", sorted; owner is
// "engine", "page<n>" or "page<n>/frame<m>" (positions from 1).
VXSDKBASE_EXPORT std::vector<std::string> styleStoreEntries();

// Every style write asked of the engine while logging is on, taken or not,
// as "<path>" or "<path>#<object number>" (path names joined with "/").
// Style paths that the schema lists more than once.
VXSDKBASE_EXPORT std::vector<std::string> duplicateSchemaPaths();

VXSDKBASE_EXPORT void startStyleWriteLog();
VXSDKBASE_EXPORT std::vector<std::string> styleWriteLog();
VXSDKBASE_EXPORT void stopStyleWriteLog();

// The field maps and line maps of every frame, sorted: for each map
// "<frame> fieldmap<k> zones [..] strand <n> active <0|1>" or
// "<frame> linemap<k> active <0|1>", then its style values as
// "<frame> fieldmap<k> <key> = <value>" and its auxiliary data as
// "<frame> linemap<k> aux <name> = '<value>'" (frame as in
// styleStoreEntries).
VXSDKBASE_EXPORT std::vector<std::string> mapEntries();

// Face neighbours of a zone of the current frame's data set: per element
// one entry per face (1-based neighbour, 0 none), assigned or found from the
// node map. Empty for ordered zones and bad zone numbers.
VXSDKBASE_EXPORT std::vector<int32_t> faceNeighbours(VexEntIndex_t zone);

// Bytes of values loaded on demand that the engine holds now.
VXSDKBASE_EXPORT size_t loadedOnDemandBytes();

// The levels of contour group 1..8 of a frame; empty for no such frame.
VXSDKBASE_EXPORT std::vector<double> contourLevels(VexUniqueID_t frameID, int group);

// Keeps a probe of the current frame's data set as a probe click would:
// zone (1-based), the cell (1-based value index of its cell-centred values)
// and, when node is above 0, that node (1-based) as the nearest point whose
// nodal values are read. False, with no probe kept, for a zone the data set
// lacks.
VXSDKBASE_EXPORT bool setProbe(VexEntIndex_t zone, LgIndex_t cell, LgIndex_t node = 0);

} // namespace testing
} // namespace vxsdkbase
