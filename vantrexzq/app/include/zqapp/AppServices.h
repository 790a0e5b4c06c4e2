#pragma once
// What the main program's start-up, main window and plot-area actions ask of
// subsystems that are not part of this program yet (XY data manager, project
// files, grid data, plot style options, macro language, VDB readers, the
// widget-id dialog layer and the plot dialogs). Each is a narrow interface
// registered through vantrexzq::Service<I> by its owner; while none is
// registered the accessor below hands out a stand-in that answers "not
// available": loading reports that it cannot be done yet and loads nothing,
// dialogs say that they are not available (none pretends to open), and
// refreshes of views that do not exist do nothing.

#include <zqcore/Services.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/signals2/connection.hpp>

#include <functional>
#include <string>
#include <vector>

class RecentFilesMenuInterface;

namespace vantrexzq {

// Shows "<what> is not available in this version." (information box).
void reportNotAvailable(const std::string& what);

// ---- XY data manager ------------------------------------------------------
class XYDataManagerInterface {
public:
    static constexpr const char* serviceName = "The XY data manager";
    virtual ~XYDataManagerInterface();
    // Loads the XY files of a folder; the number loaded.
    virtual int loadFolder(const std::string& folder) = 0;
    // Loads each name as an XY file of the kind its suffix gives; the number
    // loaded.
    virtual int loadFileList(const std::vector<std::string>& names, const std::string& prefix, bool append) = 0;
    // Loads the VDB plot data of one case (selector 0, 1 or 2); 0 on success.
    virtual int loadVdbPlotData(const std::string& database, const std::string& caseName, int selector) = 0;
    // Unloads every XY data set and empties the manager's lists.
    virtual void release() = 0;
    // Takes the style of the picked frame over into the current page.
    virtual void onPickListStyleChanged() = 0;
};
XYDataManagerInterface& xyDataManager();

// ---- project files --------------------------------------------------------
class ProjectSessionInterface {
public:
    static constexpr const char* serviceName = "The project data";
    virtual ~ProjectSessionInterface();
    // Start-up: keyword table, empty selection sets, no project name, recent
    // projects and template and macro folders from the options.
    virtual void initialize() = 0;
    // False only when the user cancels the save question.
    virtual bool askToSaveProject() = 0;
    virtual bool openProject(const std::string& path) = 0;
    virtual bool isReadingProject() const = 0;
    // The view update after a data or project load; ends with the
    // data-loaded notification.
    virtual void updateAfterLoad() = 0;
    virtual boost::signals2::connection connectDataLoaded(const std::function<void()>& slot) = 0;
};
ProjectSessionInterface& projectSession();

// ---- grid data and grid files ---------------------------------------------
// What the start-up and shutdown ask of the grid data controller (the core's
// GridDataInterface is what the core reads of its display state).
class GridDataSessionInterface {
public:
    static constexpr const char* serviceName = "The grid data controller";
    virtual ~GridDataSessionInterface();
    virtual void resetToDefaults() = 0;
    virtual void syncMouseMode() = 0;
    virtual void unloadAll() = 0;
    virtual void updateLegendVisibility() = 0;
    // Grid caches of the run go to the folder when on.
    virtual void setUseTemporaryCacheFiles(bool on, const std::string& folder) = 0;
    virtual void deleteTemporaryFiles() = 0;
    virtual bool showBubbles() const = 0;
    virtual std::string contourVariableName() const = 0;
    virtual bool isTimeOfFlightVariable() const = 0;
};
GridDataSessionInterface& gridData();

// ---- plot style options and the manual XY pages ---------------------------
class PlotStyleOptionsInterface {
public:
    static constexpr const char* serviceName = "The plot style options";
    virtual ~PlotStyleOptionsInterface();
    // Plot styles, custom XY plot definitions, flow-table codes.
    virtual void initialize() = 0;
    // Saves a changed variables file and frees styles, views and strings.
    virtual void release() = 0;
    virtual bool usesSystemVariableList() const = 0;
    virtual std::string variableListFile() const = 0;
    // The date format of the time/date axis.
    virtual std::string dateFormat() const = 0;
    // Deferred updates of the engine callbacks.
    virtual void onFrameDeleted() = 0;
    virtual void rereadLineMapStyles() = 0;
    virtual void rereadAxisStyles() = 0;
    // 1 or 2 grid frames, 3 to 7 special frames, 0 an XY frame, -1 unknown.
    virtual int currentFrameKind() const = 0;
    virtual void setCurrentWellSymbolType(int type) = 0;
    virtual void setCurrentXYStyleSet(int set) = 0;
    virtual void setCurrentXYStyleVariable(const std::string& name) = 0;
    virtual void setCurrentScalingVariable(const std::string& name) = 0;
    virtual bool manualXyPageActive() const = 0;
};
PlotStyleOptionsInterface& plotStyleOptions();

// ---- the macro language ---------------------------------------------------
class MacroLanguageInterface {
public:
    static constexpr const char* serviceName = "The macro language";
    virtual ~MacroLanguageInterface();
    // First stage: 0 handled, 1 or 2 failed (error set when known), 3 not
    // handled here.
    virtual int executeMacroCommand(const std::string& command, std::string& error) = 0;
    // Second stage: parse and carry out; false with the error text.
    virtual bool parseAndDispatch(const std::string& command, std::string& error) = 0;
    virtual void setRunningFromMacro(bool on) = 0;
    // Records "LOADFILEAUTO" with "FNAME" = the names (while recording).
    virtual void recordLoadedFiles(const std::vector<std::string>& names) = 0;
};
MacroLanguageInterface& macroLanguage();

// ---- VDB databases --------------------------------------------------------
class VdbReaderInterface {
public:
    static constexpr const char* serviceName = "The VDB readers";
    virtual ~VdbReaderInterface();
    // The case names; throws std::exception when the database cannot be read.
    virtual std::vector<std::string> listCases(const std::string& database) = 0;
};
VdbReaderInterface& vdbReader();

// ---- the widget-id dialog layer and the interface manager -----------------
class ClassicInterfaceInterface {
public:
    static constexpr const char* serviceName = "The classic dialogs";
    virtual ~ClassicInterfaceInterface();
    // Builds every classic dialog once and registers it and its controls.
    virtual void registerClassicDialogs() = 0;
    virtual void initTimerAndMainWindow() = 0;
    virtual void activateCurrentSidebar() = 0;
    virtual void refreshCurrentPlotKind() = 0;
    virtual void syncSidebarWithFrame(bool lockHeld) = 0;
    virtual void syncMouseModeControls() = 0;
    virtual void closeDialogsForNewData() = 0;
    virtual void clearGeometryBuffer() = 0;
    virtual void processDrawnGeometry() = 0;
    virtual void afterXyDataLoad() = 0;
    virtual void launchCompareDialog() = 0;
    virtual void restrictMappingStyleTabs() = 0;
    virtual bool isListSelectionCallbackActive() const = 0;
    // Raised while the program itself changes a registered widget.
    virtual bool isWidgetUpdateInProgress() const = 0;
    // The sidebar page callbacks, by page index 0 to 10.
    virtual void enterSidebarPage(int index) = 0;
    virtual void leaveSidebarPage(int index) = 0;
    // The callbacks of the sidebar controls, by object name: buttons, option
    // menus (1-based item) and lists (0-terminated 1-based rows).
    virtual void buttonCallback(const std::string& control) = 0;
    virtual void optionCallback(const std::string& control, int item) = 0;
    virtual void listCallback(const std::string& control, const std::vector<int>& rows) = 0;
};
ClassicInterfaceInterface& classicInterface();

// ---- dialogs opened from the plot area ------------------------------------
class PlotDialogsInterface {
public:
    static constexpr const char* serviceName = "The plot dialogs";
    virtual ~PlotDialogsInterface();
    enum PlotOptionsPage { WellsPage, GridPage, GridLegendPage, GridAxesPage, XYLinesPage, XYAxesPage };
    virtual void openZoneStyleDialog(const std::string& helpPage) = 0;
    virtual void openPlotOptionsPage(PlotOptionsPage page) = 0;
    virtual void refreshPlotOptionsPage(PlotOptionsPage page) = 0;
    virtual void showXyAxesPage(const std::string& variable) = 0;
    virtual void openPieChartsDialog() = 0;
    virtual void openGeometryDetails(VexGeomID_t geometry) = 0;
    virtual void createTextAt(double x, double y) = 0;
    virtual void editText(VexTextID_t text) = 0;
    virtual void openProbeDialog() = 0;
};
PlotDialogsInterface& plotDialogs();

// ---- the first actions offered on the welcome page ------------------------
class StartActionsInterface {
public:
    static constexpr const char* serviceName = "The start actions";
    virtual ~StartActionsInterface();
    // Asks for a project file and opens it.
    virtual void openProject() = 0;
    // Opens the XY data, grid and VDB loading dialogs.
    virtual void loadXY() = 0;
    virtual void loadGrid() = 0;
    virtual void loadVdb() = 0;
    // The recent-projects menu, or null while there is none.
    virtual RecentFilesMenuInterface* recentProjectsMenu() = 0;
};
StartActionsInterface& startActions();

// ---- what the sidebar pages' own actions change ----------------------------
// (plot style options, the dialog manager, the XY data and the manual XY
// pages, as far as the toggles, number fields and tabs of the sidebar reach
// them)
class SidebarModelInterface {
public:
    static constexpr const char* serviceName = "The sidebar model";
    virtual ~SidebarModelInterface();

    enum PaperFrameSize { HeaderWidth, HeaderHeight, FooterWidth, FooterHeight };
    enum XyFlag { ShowDeltas, RftDetails, HistoryMatchNormalize, HistoryMatchWeighting, HistoryMatchIgnoreShutDown,
                  HistoryMatchMultiWell, CompletionPercent };
    enum PageToggle { DeltaToggle, ShowPercentToggle };
    struct ManualXy {
        bool on = false;
        int pages = 0;
        int currentPage = 0;
        int frames = 0;
        int lines = 0;
        int currentLine = 0;
    };

    // Plot style options.
    virtual void setLineLayerActive(const std::string& layer, bool on) = 0;
    // Stores the option, marks the options changed and writes the paper style.
    virtual void setShowPaper(bool on) = 0;
    virtual void setShowPaperHeader(bool on) = 0;
    virtual void setShowPaperFooter(bool on) = 0;
    virtual void setLoadPaperLayoutAtStartup(bool on) = 0;
    virtual int paperFrameSize(PaperFrameSize which) const = 0;
    virtual void setPaperFrameSize(PaperFrameSize which, int percent) = 0;
    virtual bool paperLayoutInUse() const = 0;
    virtual void layoutHeaderFooterFrames() = 0;
    virtual void markOptionsChanged() = 0;
    // The dialog manager.
    virtual void setXyCompareMode(bool on) = 0;
    virtual void onSumToggled() = 0;
    virtual void onAverageToggled() = 0;
    virtual void onIgnoreZerosToggled() = 0;
    virtual void onZoomLockToggled() = 0;
    virtual void updatePlot() = 0;
    virtual void updatePaperSensitivity() = 0;
    virtual void setRftLayer(int layer) = 0;
    virtual void closeRftLayerDialog() = 0;
    virtual void updateRftDetailControls() = 0;
    // The checked state of the current page's toggle the manager holds.
    virtual bool currentPageToggleChecked(PageToggle toggle) const = 0;
    // The XY data.
    virtual void setXyFlag(XyFlag flag, bool on) = 0;
    virtual void plotHistoryMatch(bool multiWell) = 0;
    virtual std::string historyMatchSelectedName() const = 0;
    virtual double historyMatchSelectedWeight() const = 0;
    virtual void setHistoryMatchSelectedWeight(double weight) = 0;
    // Sets the comparison dialog's normalize toggle while it is shown.
    virtual void syncCompareDialogNormalize(bool on) = 0;
    // The manual XY pages.
    virtual ManualXy manualXy() const = 0;
    virtual void refreshCurrentManualPage() = 0;
    virtual void setCurrentManualPage(int page) = 0;
    virtual void activateCurrentManualPage() = 0;
    virtual void setManualPageFrame(int frame) = 0;
    virtual void addManualPage() = 0;
    virtual void addManualFrame() = 0;
    virtual void activateManualFrame(int frame) = 0;
    virtual void addManualLine() = 0;
    virtual void selectManualLine(int line) = 0;
    virtual void updateManualControls() = 0;
};
SidebarModelInterface& sidebarModel();

} // namespace vantrexzq
