#pragma once
// The program's single receiver of the engine's state changes, its quit
// notification and its quit question. Most changes become at most one
// deferred update per kind on the engine's idle queue; changes the program
// makes itself (under ZQAppLock) and everything in macro batch mode are
// ignored. Main thread.

#include <vxsdkbase/VexTypes.h>

namespace vantrexzq {

class MacroFileRunnerInterface;

// Registers the three callbacks (engine lock held). The quit notification
// gets a record of the runner and the batch flag.
void registerEngineCallbacks(MacroFileRunnerInterface* runner, bool batch);

void onEngineStateChange(StateChange_e code, const char* styleGroup);
void onEngineQuit(StateChange_e code, VexArbParam_t clientData);
VexBoolean_t onEngineQuitQuery();

// Queues the launch of the data-set comparison dialog at the next idle
// moment, once however often it is asked before then.
void queueCompareDialogLaunch();
void launchCompareDialogOnIdle(VexArbParam_t clientData);

} // namespace vantrexzq
