#pragma once
// What the grid data controller asks of the program's interface (the
// interface manager with its sidebars and dialogs) and of the project, and of
// the macro recorder beyond the core's MacroEngineInterface. The
// owners register implementations with Service<...>. Without an interface
// manager nothing is shown or refreshed, no dialog is visible, and a switch
// to a grid plot kind rebuilds the plot at once; without a project nothing
// marks it changed. The mouse mode goes to the core's GuiManagerInterface.

#include <zqgriddata/zqgriddata_export.h>

#include <zqcore/Services.h>

namespace vantrexzq {

class ZQGRIDDATA_EXPORT GridInterfaceManagerInterface {
public:
    static constexpr const char* serviceName = "The interface manager of the grid plots";
    virtual ~GridInterfaceManagerInterface();

    // The sidebar shows the state of the current frame.
    virtual void syncSidebarWithFrame(bool lockHeld) = 0;
    // Switches the interface to the plot kind (force: also when it is the
    // current one), which rebuilds the plot.
    virtual void changePlotType(int kind, bool force) = 0;
    virtual void showSidebarForPlotType(int kind) = 0;
    // The 2D and 3D grid sidebars refill their lists.
    virtual void refreshGridSidebars() = 0;
    // The grid sidebars offer their comparison controls.
    virtual void enableGridCompareControls(bool on) = 0;
    // Closes the dialogs that belong to the current plot kind.
    virtual void closePlotTypeDialogs() = 0;
    virtual bool isProbeDialogVisible() const = 0;
};

class ZQGRIDDATA_EXPORT GridMacroInterface {
public:
    static constexpr const char* serviceName = "The macro recorder of the grid plots";
    virtual ~GridMacroInterface();
    // Records the command that rebuilds the current plot (while recording).
    virtual void recordCurrentPlotCommand() = 0;
};

class ZQGRIDDATA_EXPORT GridProjectInterface {
public:
    static constexpr const char* serviceName = "The project of the grid data";
    virtual ~GridProjectInterface();
    // The project has unsaved changes.
    virtual void markChanged() = 0;
};

} // namespace vantrexzq
