#pragma once
// The program's commands in the engine's macro language: one callback
// registered under the processor names "Vantrex ZQ", "VantrexZQ" and "ZQ".

#include <vxsdkbase/VexTypes.h>

namespace vantrexzq {

// Registers processMacroCommand under the three names (engine lock held).
void registerMacroProcessors();

// Runs one command through the macro language. True when it was carried
// out; otherwise a new engine string with the error text ("Macro Error") is
// stored at errorText and false is returned.
VexBoolean_t processMacroCommand(const char* command, char** errorText);

} // namespace vantrexzq
