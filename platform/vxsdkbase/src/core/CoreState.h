// The core's part of the engine: life cycle, the last error, the host's
// callbacks, the busy status, the state-change bus and the idle queue. The
// engine (api/Engine.h) owns it and hands it out through coreState().
#pragma once

#include "core/HostCallbacks.h"
#include "core/IdleQueue.h"
#include "core/StateBus.h"
#include "core/Status.h"

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

struct CoreState {
    // Life cycle.
    bool initialized = false;
    bool started = false;
    bool batchMode = false;
    bool quitAnnounced = false;
    int emitDepth = 0;            // state changes being delivered
    bool finalizePending = false; // shutdown asked for during a delivery or a macro run
    LgIndex_t modernizationLevel = StateModernizationLevel_Latest; // as the host gave it
    std::string homeDir;
    std::string tempDir;
    std::string exePath;

    // The text of the last failure of an engine function.
    std::string lastError;

    HostCallbacks host;
    Status status;
    StateBus stateBus;
    IdleQueue idleQueue;
    // VexUtilLockOn nesting: automatic redraw waits while above 0.
    int lockOnCount = 0;

    // The engine's shutdown (release of the model and a fresh start), set by
    // the engine; core runs it once a deferred shutdown may go ahead.
    void (*finalize)() = nullptr;
};

CoreState &coreState();

} // namespace vx
