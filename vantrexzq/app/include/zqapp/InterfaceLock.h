#pragma once
// Switches the main window's menus, tool bar, sidebar, plot area, dialogs
// and file drops off while a long operation rebuilds what is shown. Locks
// nest; only the outermost switches the interface off and on again. Nothing
// is switched in macro batch mode. Main thread.

namespace vantrexzq {

class InterfaceLock {
public:
    InterfaceLock();
    ~InterfaceLock();
    InterfaceLock(const InterfaceLock&) = delete;
    InterfaceLock& operator=(const InterfaceLock&) = delete;

    static int depth();
};

// On the main window: drops, the first menu bar, tool bar and dock widget,
// the central widget and every dialog. A missing part is skipped.
void setInterfaceEnabled(bool enabled);
void setToolBarEnabled(bool enabled);
void setMenuBarEnabled(bool enabled);

} // namespace vantrexzq
