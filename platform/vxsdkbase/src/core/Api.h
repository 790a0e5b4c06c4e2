// Helpers of the entry points in src/api: exception barrier, Boolean
// conversion, engine texts.
#pragma once

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <string>

namespace vx {

// Reports the exception being handled (stderr and last error message).
void reportCurrentException(const char *functionName) noexcept;

inline VexBoolean_t toBoolean(bool value)
{
    return value ? TRUE : FALSE;
}

} // namespace vx

// Every entry point runs its body between these two, so that no exception
// crosses the C boundary.
#define VX_GUARD_BEGIN try {
#define VX_GUARD_END(failValue)                   \
    }                                             \
    catch (...)                                   \
    {                                             \
        vx::reportCurrentException(__func__);     \
        return failValue;                         \
    }
#define VX_GUARD_END_VOID                         \
    }                                             \
    catch (...)                                   \
    {                                             \
        vx::reportCurrentException(__func__);     \
    }
