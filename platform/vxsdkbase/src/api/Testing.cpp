#include <vxsdkbase/testing.h>

#include "core/Defaults.h"

namespace vxsdkbase {
namespace testing {

std::vector<FunctionInfo> functionTable()
{
    std::vector<FunctionInfo> result;
    for (const auto &entry : vx::functionTable())
        result.push_back({entry.name, entry.area, entry.real});
    return result;
}

bool isDefaultStub(const void *address)
{
    return vx::isDefaultStub(address);
}

std::vector<std::string> defaultsReported()
{
    return vx::defaultsReported();
}

void clearDefaultsReported()
{
    vx::clearDefaultsReported();
}

} // namespace testing
} // namespace vxsdkbase
