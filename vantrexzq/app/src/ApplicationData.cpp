#include <zqapp/ApplicationData.h>

#include <zqapp/AppServices.h>
#include <zqapp/MacroRunner.h>
#include <zqapp/PlotKinds.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/Preferences.h>
#include <zqcore/Progress.h>
#include <zqcore/RuntimeValues.h>

#include <vxsdkcommon/AppLock.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <filesystem>
#include <system_error>

namespace vantrexzq {

namespace {

using vantrex::toolbox::StyleValue;

// Set while refreshInterfaceOnIdle is queued and has not run.
bool g_interfaceRefreshPending = false;

std::string systemTemporaryFolder()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::string() : folder.string();
}

} // namespace

void setDefaultExportFormat()
{
    vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording(1));
    StyleValue("ExportSetup", "ExportFormat").setValue(13);
}

void createFirstPageAndFrame()
{
    ZQAppLock lock;
    VexUtilPageCreateNew();
    VexUtilFrameCreateNew(FALSE, 0.0, 0.0, 0.0, 0.0);
    VexUtilMouseSetMode(static_cast<MouseMode_e>(1));
}

void initializeApplicationData(bool batch, bool exerciser, bool forceTemporaryCacheFiles)
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    options.load();
    if (exerciser) {
        // Defaults with the working folder, both warnings off and no
        // per-user files read or written in this run.
        options.applyExerciserDefaults();
    }
    projectSession().initialize();
    plotStyleOptions().initialize();
    gridData().resetToDefaults();
    if (!batch) {
        classicInterface().initTimerAndMainWindow();
        startEventPumpThread();
    }
    const bool temporaryCaches = exerciser || forceTemporaryCacheFiles;
    gridData().setUseTemporaryCacheFiles(temporaryCaches, temporaryCaches ? systemTemporaryFolder() : std::string());
}

void applyEngineDefaults()
{
    ZQAppLock lock;
    StyleValue("Interface", "MaxNumUndoLevels").setValue(0);
    StyleValue("Interface", "Data", "DataProbeVarLoadMode").setValue(1);
    StyleValue("Interface", "ZoneBoundingBoxMode").setValue(1);
}

void initializeInterfaceState()
{
    if (ApplicationOptions::getInstance().quitting)
        return;
    {
        ZQAppLock lock;
        VexUtilDialogAllowDoubleClickLaunch(37, FALSE);
        VexUtilDialogAllowDoubleClickLaunch(38, FALSE);
    }
    setCurrentPlotKind(1);
    setInterfacePlotKind(0);
    classicInterface().activateCurrentSidebar();
    gridData().syncMouseMode();
    classicInterface().syncSidebarWithFrame(true);
    classicInterface().restrictMappingStyleTabs();
}

void queueInterfaceRefresh()
{
    if (g_interfaceRefreshPending)
        return;
    g_interfaceRefreshPending = true;
    VexUtilOnIdleQueueAddCallback(&refreshInterfaceOnIdle, 0);
}

void refreshInterfaceOnIdle(VexArbParam_t)
{
    if (ApplicationOptions::getInstance().quitting)
        return;
    const bool wasPending = g_interfaceRefreshPending;
    g_interfaceRefreshPending = false;
    if (VexUtilMacroIsBatchModeActive() == TRUE || macroFileRunner().isRunning())
        return;
    ZQAppLock lock;
    classicInterface().refreshCurrentPlotKind();
    if (wasPending)
        VexUtilMouseSetMode(static_cast<MouseMode_e>(1));
}

void releaseApplicationData(bool batch)
{
    if (!batch)
        ApplicationOptions::getInstance().save();
    {
        ZQAppLock lock;
        plotStyleOptions().release();
    }
    {
        ZQAppLock lock;
        ScopedPleaseWait wait("Releasing memory for XY Data...");
        xyDataManager().release();
    }
    {
        ZQAppLock lock;
        ScopedPleaseWait wait("Releasing grid memory...");
        gridData().unloadAll();
    }
    if (!batch) {
        classicInterface().clearGeometryBuffer();
        stopEventPumpThread();
    }
    releasePreferencesStore();
    gridData().deleteTemporaryFiles();
}

} // namespace vantrexzq
