#pragma once
// Hands the launching of one of the engine's own dialogs to a launcher of
// the client's.

#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

namespace vantrex {
namespace sdk {
namespace integration {

// A launcher: its first virtual operation launches the dialog. It must
// outlive the engine's use of its registration.
class VXSDKINTEGRATIONMANAGER_EXPORT DialogLauncherInterface {
public:
    DialogLauncherInterface() = default;
    DialogLauncherInterface(const DialogLauncherInterface&) {}
    DialogLauncherInterface& operator=(const DialogLauncherInterface&) { return *this; }

    // The result is not looked at: the engine is always told the dialog
    // was launched.
    virtual bool launch() = 0;
    virtual ~DialogLauncherInterface();
};

class VXSDKINTEGRATIONMANAGER_EXPORT DialogManagerInterface {
public:
    DialogManagerInterface() = default;

    // Registers the launcher (not owned, may be null) for the engine dialog;
    // true when the engine took the registration.
    virtual bool registerDialogLauncher(DialogLauncherInterface* launcher, int dialog) = 0;
    virtual ~DialogManagerInterface();
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
