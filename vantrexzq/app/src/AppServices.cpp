#include <zqapp/AppServices.h>

#include <zqcore/Messages.h>

#include <boost/signals2/signal.hpp>

namespace vantrexzq {

void reportNotAvailable(const std::string& what)
{
    showMessageBox(what + " is not available in this version.", MessageInformation);
}

namespace {

template <typename Interface, typename Fallback>
Interface& registeredOr()
{
    if (Interface* registered = Service<Interface>::find())
        return *registered;
    static Fallback fallback;
    return fallback;
}

struct NoXYData : XYDataManagerInterface {
    int loadFolder(const std::string&) override { return unavailable(); }
    int loadFileList(const std::vector<std::string>& names, const std::string&, bool) override
    {
        return names.empty() ? 0 : unavailable();
    }
    int loadVdbPlotData(const std::string&, const std::string&, int) override { return 1; }
    void release() override {}
    void onPickListStyleChanged() override {}
    static int unavailable()
    {
        reportNotAvailable("Loading XY data");
        return 0;
    }
};

struct NoProject : ProjectSessionInterface {
    void initialize() override {}
    bool askToSaveProject() override { return true; } // nothing is loaded
    bool openProject(const std::string&) override
    {
        reportNotAvailable("Opening projects");
        return false;
    }
    bool isReadingProject() const override { return false; }
    void updateAfterLoad() override { m_loaded(); }
    boost::signals2::connection connectDataLoaded(const std::function<void()>& slot) override
    {
        return m_loaded.connect(slot);
    }
    boost::signals2::signal<void()> m_loaded;
};

struct NoGridData : GridDataSessionInterface {
    void resetToDefaults() override {}
    void syncMouseMode() override {}
    void unloadAll() override {}
    void updateLegendVisibility() override {}
    void setUseTemporaryCacheFiles(bool, const std::string&) override {}
    void deleteTemporaryFiles() override {}
    bool showBubbles() const override { return false; }
    std::string contourVariableName() const override { return {}; }
    bool isTimeOfFlightVariable() const override { return false; }
};

struct NoPlotStyleOptions : PlotStyleOptionsInterface {
    void initialize() override {}
    void release() override {}
    bool usesSystemVariableList() const override { return true; }
    std::string variableListFile() const override { return {}; }
    std::string dateFormat() const override { return {}; }
    void onFrameDeleted() override {}
    void rereadLineMapStyles() override {}
    void rereadAxisStyles() override {}
    int currentFrameKind() const override { return -1; }
    void setCurrentWellSymbolType(int) override {}
    void setCurrentXYStyleSet(int) override {}
    void setCurrentXYStyleVariable(const std::string&) override {}
    void setCurrentScalingVariable(const std::string&) override {}
    bool manualXyPageActive() const override { return false; }
};

// Without the macro language the first stage fails every program command
// without a text of its own.
struct NoMacroLanguage : MacroLanguageInterface {
    int executeMacroCommand(const std::string&, std::string&) override { return 1; }
    bool parseAndDispatch(const std::string&, std::string&) override { return false; }
    void setRunningFromMacro(bool) override {}
    void recordLoadedFiles(const std::vector<std::string>&) override {}
};

struct NoVdbReader : VdbReaderInterface {
    std::vector<std::string> listCases(const std::string&) override { return {}; }
};

struct NoClassicInterface : ClassicInterfaceInterface {
    void registerClassicDialogs() override {}
    void initTimerAndMainWindow() override {}
    void activateCurrentSidebar() override {}
    void refreshCurrentPlotKind() override {}
    void syncSidebarWithFrame(bool) override {}
    void syncMouseModeControls() override {}
    void closeDialogsForNewData() override {}
    void clearGeometryBuffer() override {}
    void processDrawnGeometry() override {}
    void afterXyDataLoad() override { projectSession().updateAfterLoad(); }
    void launchCompareDialog() override { reportNotAvailable("The data-set comparison dialog"); }
    void restrictMappingStyleTabs() override {}
    bool isListSelectionCallbackActive() const override { return false; }
    bool isWidgetUpdateInProgress() const override { return false; }
    void enterSidebarPage(int) override {}
    void leaveSidebarPage(int) override {}
    void buttonCallback(const std::string&) override { unavailable(); }
    void optionCallback(const std::string&, int) override { unavailable(); }
    void listCallback(const std::string&, const std::vector<int>&) override {}
    static void unavailable() { reportNotAvailable("This sidebar command"); }
};

struct NoPlotDialogs : PlotDialogsInterface {
    void openZoneStyleDialog(const std::string&) override { reportNotAvailable("The mapping style dialog"); }
    void openPlotOptionsPage(PlotOptionsPage) override { reportNotAvailable("The plot options dialog"); }
    void refreshPlotOptionsPage(PlotOptionsPage) override {}
    void showXyAxesPage(const std::string&) override { reportNotAvailable("The plot options dialog"); }
    void openPieChartsDialog() override { reportNotAvailable("The pie chart and bubble dialog"); }
    void openGeometryDetails(VexGeomID_t) override { reportNotAvailable("The geometry details dialog"); }
    void createTextAt(double, double) override { reportNotAvailable("The text details dialog"); }
    void editText(VexTextID_t) override { reportNotAvailable("The text details dialog"); }
    void openProbeDialog() override { reportNotAvailable("The probe dialog"); }
};

struct NoStartActions : StartActionsInterface {
    void openProject() override { reportNotAvailable("Opening projects"); }
    void loadXY() override { reportNotAvailable("Loading XY data"); }
    void loadGrid() override { reportNotAvailable("Loading grids"); }
    void loadVdb() override { reportNotAvailable("Loading VDB databases"); }
    RecentFilesMenuInterface* recentProjectsMenu() override { return nullptr; }
};

// Without the plot options, the dialog manager and the XY data there is
// nothing for the sidebar's actions to change.
struct NoSidebarModel : SidebarModelInterface {
    void setLineLayerActive(const std::string&, bool) override {}
    void setShowPaper(bool) override {}
    void setShowPaperHeader(bool) override {}
    void setShowPaperFooter(bool) override {}
    void setLoadPaperLayoutAtStartup(bool) override {}
    int paperFrameSize(PaperFrameSize) const override { return 10; }
    void setPaperFrameSize(PaperFrameSize, int) override {}
    bool paperLayoutInUse() const override { return false; }
    void layoutHeaderFooterFrames() override {}
    void markOptionsChanged() override {}
    void setXyCompareMode(bool) override {}
    void onSumToggled() override {}
    void onAverageToggled() override {}
    void onIgnoreZerosToggled() override {}
    void onZoomLockToggled() override {}
    void updatePlot() override {}
    void updatePaperSensitivity() override {}
    void setRftLayer(int) override {}
    void closeRftLayerDialog() override {}
    void updateRftDetailControls() override {}
    bool currentPageToggleChecked(PageToggle) const override { return false; }
    void setXyFlag(XyFlag, bool) override {}
    void plotHistoryMatch(bool) override {}
    std::string historyMatchSelectedName() const override { return {}; }
    double historyMatchSelectedWeight() const override { return 0.0; }
    void setHistoryMatchSelectedWeight(double) override {}
    void syncCompareDialogNormalize(bool) override {}
    ManualXy manualXy() const override { return {}; }
    void refreshCurrentManualPage() override {}
    void setCurrentManualPage(int) override {}
    void activateCurrentManualPage() override {}
    void setManualPageFrame(int) override {}
    void addManualPage() override {}
    void addManualFrame() override {}
    void activateManualFrame(int) override {}
    void addManualLine() override {}
    void selectManualLine(int) override {}
    void updateManualControls() override {}
};

} // namespace

SidebarModelInterface::~SidebarModelInterface() = default;

SidebarModelInterface& sidebarModel()
{
    return registeredOr<SidebarModelInterface, NoSidebarModel>();
}

StartActionsInterface::~StartActionsInterface() = default;

StartActionsInterface& startActions()
{
    return registeredOr<StartActionsInterface, NoStartActions>();
}

XYDataManagerInterface::~XYDataManagerInterface() = default;
ProjectSessionInterface::~ProjectSessionInterface() = default;
GridDataSessionInterface::~GridDataSessionInterface() = default;
PlotStyleOptionsInterface::~PlotStyleOptionsInterface() = default;
MacroLanguageInterface::~MacroLanguageInterface() = default;
VdbReaderInterface::~VdbReaderInterface() = default;
ClassicInterfaceInterface::~ClassicInterfaceInterface() = default;
PlotDialogsInterface::~PlotDialogsInterface() = default;

XYDataManagerInterface& xyDataManager()
{
    return registeredOr<XYDataManagerInterface, NoXYData>();
}

ProjectSessionInterface& projectSession()
{
    return registeredOr<ProjectSessionInterface, NoProject>();
}

GridDataSessionInterface& gridData()
{
    return registeredOr<GridDataSessionInterface, NoGridData>();
}

PlotStyleOptionsInterface& plotStyleOptions()
{
    return registeredOr<PlotStyleOptionsInterface, NoPlotStyleOptions>();
}

MacroLanguageInterface& macroLanguage()
{
    return registeredOr<MacroLanguageInterface, NoMacroLanguage>();
}

VdbReaderInterface& vdbReader()
{
    return registeredOr<VdbReaderInterface, NoVdbReader>();
}

ClassicInterfaceInterface& classicInterface()
{
    return registeredOr<ClassicInterfaceInterface, NoClassicInterface>();
}

PlotDialogsInterface& plotDialogs()
{
    return registeredOr<PlotDialogsInterface, NoPlotDialogs>();
}

} // namespace vantrexzq
