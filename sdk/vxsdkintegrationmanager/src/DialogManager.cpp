#include <vxsdkintegrationmanager/intern/DialogManager.h>

#include "ReportException.h"

#include <vxsdkbase/VexEng.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

DialogManager::DialogManager() = default;
DialogManager::~DialogManager() = default;

bool DialogManager::registerDialogLauncher(DialogLauncherInterface* launcher, int dialog)
{
    return VexEngDialogLaunchDropRegisterCallbacks(dialog, &DialogManager::dialogLaunchCallback, nullptr,
                                                   reinterpret_cast<VexArbParam_t>(launcher)) == TRUE;
}

VexBoolean_t DialogManager::dialogLaunchCallback(VexArbParam_t clientData)
{
    auto* launcher = reinterpret_cast<DialogLauncherInterface*>(clientData);
    if (!launcher)
        return TRUE;
    try {
        launcher->launch();
    } catch (...) {
        reportCurrentException("dialog launch callback");
    }
    return TRUE;
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
