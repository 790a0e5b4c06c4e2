// The function table as data, for the table test and diagnostics.
#include "core/Defaults.h"

#define VX_STATUS_REAL true
#define VX_STATUS_DEFAULT false
#define VX_FN(area, status, ret, name, params, dflt) {#name, #area, VX_STATUS_##status},

namespace vx {

const std::vector<FunctionEntry> &functionTable()
{
    static const std::vector<FunctionEntry> table = {
#include <vxsdkbase/VexUtil.def>
#include <vxsdkbase/VexEng.def>
#include <vxsdkbase/VexApp.def>
    };
    return table;
}

} // namespace vx
