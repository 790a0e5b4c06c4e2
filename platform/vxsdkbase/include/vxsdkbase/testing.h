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

} // namespace testing
} // namespace vxsdkbase
