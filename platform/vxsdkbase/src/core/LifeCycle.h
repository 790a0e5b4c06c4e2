// Engine initialisation and shutdown.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

VexEngInitReturnCode_e initEngine(int argc, const char *const *argv, LgIndex_t level);
// Counts the successful initialisations of the process (kept outside the
// engine's state, which a shutdown replaces).
int32_t engineLifeNumber();
// Runs the engine's shutdown (CoreState::finalize) that was asked for while a
// state change was delivered or a macro ran, once no delivery is in
// progress. Callers that run macros call it when the outermost run ends.
void runDeferredFinalize();

std::string temporaryFolder();
std::string executablePath();

} // namespace vx
