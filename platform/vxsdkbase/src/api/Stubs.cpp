// Bodies of the functions still on their default result, generated from the
// tables: each answers its default and reports itself (core/Defaults.h).
#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include "core/Defaults.h"

#include <algorithm>
#include <iterator>

#pragma GCC diagnostic ignored "-Wunused-parameter"

#define VX_STUB_REAL(ret, name, params, dflt)
#define VX_STUB_DEFAULT(ret, name, params, dflt) \
    VX_EXTERN_C VXSDKBASE_EXPORT ret name params \
    {                                            \
        vx::reportDefault(#name);                \
        return dflt;                             \
    }
#define VX_FN(area, status, ret, name, params, dflt) VX_STUB_##status(ret, name, params, dflt)
#include <vxsdkbase/VexUtil.def>
#include <vxsdkbase/VexEng.def>
#include <vxsdkbase/VexApp.def>
#undef VX_FN
#undef VX_STUB_DEFAULT
#undef VX_STUB_REAL

namespace {

#define VX_ADDR_REAL(name)
#define VX_ADDR_DEFAULT(name) reinterpret_cast<const void *>(&name),
#define VX_FN(area, status, ret, name, params, dflt) VX_ADDR_##status(name)
const void *const kStubAddresses[] = {
#include <vxsdkbase/VexUtil.def>
#include <vxsdkbase/VexEng.def>
#include <vxsdkbase/VexApp.def>
    nullptr};
#undef VX_FN

} // namespace

namespace vx {

bool isDefaultStub(const void *address)
{
    if (!address)
        return false;
    return std::find(std::begin(kStubAddresses), std::end(kStubAddresses), address) !=
           std::end(kStubAddresses);
}

} // namespace vx
