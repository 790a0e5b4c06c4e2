// The last error message and the message path: message boxes go to the
// host's callback, or to standard output without one and in batch mode.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vx {

// The text of the last failure of an engine function (not shown).
void setLastError(const std::string &text);
const std::string &lastError();
void clearLastError();
// Sets the last error to "<functionName>: <what>" and answers false.
bool failCall(const char *functionName, const std::string &what);

// Shows a message box; true for yes or OK. Never throws.
bool messageBox(const std::string &text, MessageBoxType_e kind) noexcept;

// Reports a problem of the engine itself on standard error.
void reportInternal(const std::string &text) noexcept;

} // namespace vx
