#pragma once
// What the application core asks of the program's later singletons (macro
// engine and runner, project data, plot style options, plot-options manager,
// custom XY plot options, XY data manager, interface manager). Each is a
// narrow interface that the owning subsystem implements; the start-up
// registers a provider for it, which may create the singleton on first use.
//
// Service<I>::find() answers null while no provider is registered (or the
// provider has nothing); Service<I>::get() throws std::logic_error then.
// Core code only skips an absent service where the absence itself is the
// answer (no macro engine: no program macro command runs; no recent-file
// owner: nothing to refresh); everything else uses get().

#include <zqcore/zqcore_export.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/signals2/connection.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class KeyFrameCollection;

namespace vantrexzq {

class ApplicationOptions;

template <typename Interface>
class Service {
public:
    using Provider = std::function<Interface*()>;

    // Replaces the provider; an empty one unregisters the service.
    static void setProvider(Provider provider) { slot() = std::move(provider); }
    // Registers an object that outlives its registration.
    static void setInstance(Interface* instance)
    {
        if (instance)
            slot() = [instance] { return instance; };
        else
            slot() = Provider();
    }
    static Interface* find()
    {
        const Provider& provider = slot();
        return provider ? provider() : nullptr;
    }
    static Interface& get()
    {
        Interface* instance = find();
        if (!instance)
            throw std::logic_error(std::string(Interface::serviceName) + " is not available.");
        return *instance;
    }

private:
    static Provider& slot()
    {
        static Provider provider;
        return provider;
    }
};

// The program's own macro engine.
class ZQCORE_EXPORT MacroEngineInterface {
public:
    static constexpr const char* serviceName = "The program's macro engine";
    virtual ~MacroEngineInterface();
    // True while one of the program's own macro commands executes.
    virtual bool isRunningMacroCommand() const = 0;
    // Records a program macro command with one keyword and its value (only
    // while macro recording is active and no project is being loaded).
    virtual void recordCommand(const std::string& command, const std::string& keyword,
                               const std::string& value) = 0;
    // One keyword of a recorded command with its list of values.
    struct Attribute {
        std::string keyword;
        std::vector<std::string> values;
    };
    // Records a program macro command with several keywords, each with a
    // list of values (same conditions).
    virtual void recordCommandWithLists(const std::string& command, const std::vector<Attribute>& attributes) = 0;
};

// The runner of macro files: its recent-macro list and whether it runs.
class ZQCORE_EXPORT MacroRunnerInterface {
public:
    static constexpr const char* serviceName = "The macro runner";
    virtual ~MacroRunnerInterface();
    virtual std::vector<std::string> recentMacroFiles() const = 0;
    // True from the start to the end of running a macro file.
    virtual bool isRunning() const = 0;
};

// The project data: its recent-project list.
class ZQCORE_EXPORT ProjectDataInterface {
public:
    static constexpr const char* serviceName = "The project data";
    virtual ~ProjectDataInterface();
    virtual std::vector<std::string> recentProjects() const = 0;
    // The folder of the current project file, with its trailing separator;
    // empty when no project file is set.
    virtual std::string projectFolder() const = 0;
    // True while a project file is being read.
    virtual bool isReadingProject() const = 0;
    // The option that rebuilds the probed cell's column even when the cell
    // did not change.
    virtual bool forceQuickCellRefresh() const = 0;
};

// The plot style options of grid and XY frames.
class ZQCORE_EXPORT PlotOptionsInterface {
public:
    static constexpr const char* serviceName = "The plot style options";
    virtual ~PlotOptionsInterface();
    // Brings the engine frame of the plot frame index to the top (making it
    // when needed).
    virtual void activatePlotFrame(int plotFrameIndex) = 0;
    // 1 or 2 grid frames, 3 to 7 special frames, 0 an XY frame, -1 unknown.
    virtual int currentFrameKind() const = 0;
    // Whether a text or geometry of the current frame is one of the
    // options' own annotations of that frame kind.
    virtual bool isStoredText(const std::string& text, int frameKind) const = 0;
    virtual bool isStoredGeometry(VexGeomID_t geometry, int frameKind) const = 0;
    // The contour group kept for a variable; none when the options do not
    // know the variable.
    virtual std::optional<int> contourGroupOfVariable(const std::string& variableName) const = 0;
    // Stores the current style and paper layout file names (and the default
    // names when marked as default) into the options before they are saved.
    virtual void storeFileNames(ApplicationOptions& options) = 0;
};

// The plot-options manager: the paper layout template and the plot styles.
class ZQCORE_EXPORT PlotOptionsManagerInterface {
public:
    static constexpr const char* serviceName = "The plot-options manager";
    virtual ~PlotOptionsManagerInterface();
    virtual bool paperLayoutDefaultsAltered() const = 0;
    virtual void savePaperLayoutDefaults() = 0;
    virtual bool plotStyleDefaultsAltered() const = 0;
    virtual void savePlotStyleDefaults() = 0;
};

// The custom XY plot options.
class ZQCORE_EXPORT CustomOptionsInterface {
public:
    static constexpr const char* serviceName = "The custom plot options";
    virtual ~CustomOptionsInterface();
    // Stores the current file name (and the default name when marked as
    // default) into the options before they are saved.
    virtual void storeFileNames(ApplicationOptions& options) = 0;
    virtual bool defaultsAltered() const = 0;
    virtual void saveDefaults() = 0;
};

// The XY data manager: its compare-legend settings.
class ZQCORE_EXPORT XYDataInterface {
public:
    static constexpr const char* serviceName = "The XY data manager";
    virtual ~XYDataInterface();
    virtual void setCompareLegendSettings(bool includeVariableName, bool includeFileName,
                                          bool includeFileExtension, int fileNameDisplayFormat) = 0;
};

// The interface manager: mouse modes.
class ZQCORE_EXPORT GuiManagerInterface {
public:
    static constexpr const char* serviceName = "The interface manager";
    virtual ~GuiManagerInterface();
    // Sets the engine's mouse mode (when not in batch mode, valid and
    // different from the current one) and refreshes the interface.
    virtual void setMouseMode(int mouseMode) = 0;
};

// The grid data controller: what the core reads of its display state, and
// its notifications. Each connect operation returns the connection, which
// the caller keeps.
class ZQCORE_EXPORT GridDataInterface {
public:
    static constexpr const char* serviceName = "The grid data controller";
    virtual ~GridDataInterface();
    // Whether the linked side plot of the kind (3, 4, 7, ...) is shown.
    virtual bool isSidePlotShown(int kind) const = 0;
    // Several grids are shown at once.
    virtual bool isShowingMultipleGrids() const = 0;
    // A grid is loaded (the controller has a current grid).
    virtual bool hasCurrentGrid() const = 0;
    // The multiple-grid display flag changed (the new flag).
    virtual boost::signals2::connection connectMultipleGridsChanged(const std::function<void(bool)>& slot) = 0;
    // The key-frame collection of the current grid changed.
    virtual boost::signals2::connection connectKeyFrameCollectionChanged(
        const std::function<void(const std::shared_ptr<::KeyFrameCollection>&)>& slot) = 0;
    // The grid notification (the current grid changed or was updated).
    virtual boost::signals2::connection connectGridChanged(const std::function<void()>& slot) = 0;
};

// The frame modes of the plot style options.
class ZQCORE_EXPORT PlotFrameModesInterface {
public:
    static constexpr const char* serviceName = "The plot style options' frame modes";
    virtual ~PlotFrameModesInterface();
    // Integer option 144.
    virtual int frameLayoutMode() const = 0;
    // Integer option 152.
    virtual int specialFrameMode() const = 0;
    // The options' first notification: two integers.
    virtual boost::signals2::connection connectFrameModesChanged(const std::function<void(int, int)>& slot) = 0;
};

// The interface manager's notifications and the main window's busy state.
class ZQCORE_EXPORT GuiManagerEventsInterface {
public:
    static constexpr const char* serviceName = "The interface manager's notifications";
    virtual ~GuiManagerEventsInterface();
    // When not in batch mode, disables (busy) or enables the main window's
    // menu bar, its toolbar and the dock chosen by which, and turns drops
    // onto the main window off or on.
    virtual void setMainWindowBusy(bool busy, int which) = 0;
    // The application's plot type changed (the new plot type).
    virtual boost::signals2::connection connectPlotTypeChanged(const std::function<void(int)>& slot) = 0;
    // The dialogs of a plot type were closed.
    virtual boost::signals2::connection connectPlotTypeDialogsClosed(const std::function<void()>& slot) = 0;
};

// True while one of the program's own macro commands executes (false while
// no macro engine is registered: then none can run).
ZQCORE_EXPORT bool programMacroCommandRunning();
// True while the macro runner runs a macro file (false while no runner is
// registered).
ZQCORE_EXPORT bool macroFileRunning();

} // namespace vantrexzq
