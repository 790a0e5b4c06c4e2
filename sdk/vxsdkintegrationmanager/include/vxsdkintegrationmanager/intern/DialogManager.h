#pragma once
// Registers launchers for the engine's dialogs; keeps no record of them.

#include <vxsdkintegrationmanager/DialogManagerInterface.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class VXSDKINTEGRATIONMANAGER_EXPORT DialogManager : public virtual DialogManagerInterface {
public:
    DialogManager();
    // Unregisters nothing: registrations live in the engine.
    ~DialogManager() override;

    // Registers dialogLaunchCallback with the launcher as client data and no
    // drop callback.
    bool registerDialogLauncher(DialogLauncherInterface* launcher, int dialog) override;

    // The engine's launch callback: runs the launcher (when there is one)
    // and always answers TRUE.
    static VexBoolean_t dialogLaunchCallback(VexArbParam_t clientData);
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
