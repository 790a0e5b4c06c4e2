// Functions still on their default result: logging, strict mode and the
// function table.
#pragma once

#include <string>
#include <vector>

namespace vx {

// Called by every default body. Logs "not yet implemented: <name>" once per
// function; with VXSDKBASE_STRICT=1 it prints the same text and aborts.
void reportDefault(const char *functionName) noexcept;

std::vector<std::string> defaultsReported();
void clearDefaultsReported();

struct FunctionEntry {
    const char *name;
    const char *area;
    bool real;
};
const std::vector<FunctionEntry> &functionTable();
bool isDefaultStub(const void *address);

} // namespace vx
