// The engine: life-cycle state, host callbacks, machinery and model. One
// instance per process; all of it is guarded by the parent lock taken by
// the callers, and the engine holds no mutex of its own while it calls out.
#pragma once

#include "core/HostCallbacks.h"
#include "core/Status.h"
#include "macro/MacroState.h"
#include "model/DataState.h"
#include "model/Model.h"
#include "model/Picks.h"
#include "state/IdleQueue.h"
#include "state/StateBus.h"
#include "style/StyleDatum.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vx {

struct ExportState; // io/Export.cpp: sequences being recorded, bitmaps

struct Engine {
    // Life cycle.
    bool initialized = false;
    bool started = false;
    bool batchMode = false;
    bool quitAnnounced = false;
    bool processingLayout = false;
    int emitDepth = 0;           // state changes being delivered
    bool finalizePending = false; // shutdown asked for during a delivery
    StateModernizationLevel_e modernizationLevel = StateModernizationLevel_Latest;
    std::string homeDir;
    std::string tempDir;
    std::string exePath;
    int engineEntryCount = 0;

    // Messages.
    std::string lastError;
    std::string styleLastError;

    HostCallbacks host;
    Status status;
    StateBus stateBus;
    IdleQueue idleQueue;
    int lockOnCount = 0;
    int undoDepth = 0;
    int auxAssignDepth = 0;
    std::set<VexUniqueID_t> auxFramesChanged; // inside an assignment bracket
    bool toolbarActive = true;
    std::map<int32_t, bool> doubleClickLaunch;

    MacroState macro;
    Model model;
    DataState data;
    PickState picks;
    InputState input;
    bool hasViewClipboard = false;
    ViewSnapshot viewClipboard;
    StyleBag globalStyles;
    std::set<std::string> unknownStylePaths;
    std::shared_ptr<ExportState> exportState;
};

Engine &engine();
// Drops the whole engine state (model, callbacks, queues) and starts from
// the state before VexEngInit. The parent lock and live handles survive.
void resetEngine();

} // namespace vx
