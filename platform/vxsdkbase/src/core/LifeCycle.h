// Engine initialisation and shutdown.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

VexEngInitReturnCode_e initEngine(int argc, const char *const *argv, StateModernizationLevel_e level);
void finalizeEngine();

std::string temporaryFolder();
std::string executablePath();

} // namespace vx
