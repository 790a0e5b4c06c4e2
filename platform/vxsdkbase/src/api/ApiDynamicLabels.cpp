// The callbacks of dynamic tick labels (render/DynamicLabels.h).
#include "core/Api.h"
#include "core/Messages.h"
#include "render/RenderState.h"

#include <vxsdkbase/VexUtil.h>

using namespace vx;

VexBoolean_t VexUtilDynamicLabelRegisterCallback(const char *dynamicLabelName, VexDynamicLabelCallback_pf callback,
                                                 VexArbParam_t clientData)
{
    VX_GUARD_BEGIN
    if (!dynamicLabelName || !*dynamicLabelName) {
        failCall(__func__, "a dynamic label needs a name.");
        return FALSE;
    }
    DynamicLabelCallbacks &callbacks = renderState().dynamicLabels;
    if (callback)
        callbacks[dynamicLabelName] = {callback, clientData};
    else
        callbacks.erase(dynamicLabelName);
    return TRUE;
    VX_GUARD_END(FALSE)
}
