#include <zqapp/EngineCallbacks.h>

#include <zqapp/AppServices.h>
#include <zqapp/MacroRunner.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>

#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>

#include <QApplication>

#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace vantrexzq {

namespace {

struct QuitClientData {
    MacroFileRunnerInterface* runner;
    bool batch;
};

bool g_compareLaunchPending = false;

ApplicationOptions& options()
{
    return ApplicationOptions::getInstance();
}

// Closes every window once the running macro has finished, then goes.
class AllWindowsCloserHelper : public MacroRunnerListenerInterface {
public:
    explicit AllWindowsCloserHelper(MacroFileRunnerInterface* runner) : m_runner(runner)
    {
        if (m_runner)
            m_runner->addListener(this);
    }
    ~AllWindowsCloserHelper() override
    {
        if (m_runner)
            m_runner->removeListener(this);
    }
    void beforeMacroRun(const std::string&) override {}
    void afterMacroRun() override
    {
        QApplication::closeAllWindows();
        delete this;
    }

private:
    MacroFileRunnerInterface* m_runner;
};

bool manualPagesShown()
{
    return currentPlotKind() == 6 && plotStyleOptions().manualXyPageActive();
}

// Every deferred update: nothing once quitting; otherwise the engine lock,
// its own flag cleared, then the work. No failure leaves the callback.
template <typename Work>
void runUpdate(bool& pending, Work work)
{
    if (options().quitting)
        return;
    ZQAppLock lock;
    pending = false;
    try {
        work();
    } catch (const std::exception& e) {
        std::cerr << "Engine state update failed: " << e.what() << std::endl;
    }
}

void frameDeletionUpdate(VexArbParam_t lockHeld)
{
    runUpdate(options().pendingStateChange5, [lockHeld] {
        if (!lockHeld && manualPagesShown())
            plotStyleOptions().onFrameDeleted();
    });
}

void topFrameUpdate(VexArbParam_t lockHeld)
{
    runUpdate(options().pendingStateChange6, [lockHeld] { classicInterface().syncSidebarWithFrame(lockHeld != 0); });
}

void geometryUpdate(VexArbParam_t)
{
    runUpdate(options().pendingStateChange36, [] { classicInterface().processDrawnGeometry(); });
}

void pickListStyleUpdate(VexArbParam_t)
{
    runUpdate(options().pendingStateChange29, [] { xyDataManager().onPickListStyleChanged(); });
}

void lineMapStyleUpdate(VexArbParam_t)
{
    runUpdate(options().pendingLineMapRefresh, [] {
        if (manualPagesShown())
            plotStyleOptions().rereadLineMapStyles();
    });
}

void xyAxisUpdate(VexArbParam_t)
{
    runUpdate(options().pendingAxisRefresh, [] {
        if (currentPlotKind() != 6) {
            setXYAxisAutoGrid('X', 1, true);
            for (int axis = 1; axis <= 5; ++axis)
                setXYAxisAutoGrid('Y', axis, true);
        } else if (plotStyleOptions().manualXyPageActive()) {
            plotStyleOptions().rereadAxisStyles();
        }
    });
}

void blankingUpdate(VexArbParam_t)
{
    runUpdate(options().pendingBlankingRefresh, [] { gridData().updateLegendVisibility(); });
}

// Sets the flag and queues the update, unless it is queued already; runs it
// at once instead while a program macro command executes (runsNowInMacro).
void queueUpdate(bool& pending, VexIdleCallback_pf update, bool argument, bool runsNowInMacro)
{
    if (pending)
        return;
    pending = true;
    if (runsNowInMacro && programMacroCommandRunning())
        update(argument ? 1 : 0);
    else
        VexUtilOnIdleQueueAddCallback(update, argument ? 1 : 0);
}

} // namespace

void registerEngineCallbacks(MacroFileRunnerInterface* runner, bool batch)
{
    ZQAppLock lock;
    VexUtilStateChangeAddCallback(&onEngineStateChange);
    VexUtilStateChangeSetMode(&onEngineStateChange, StateChangeMode_v80);
    {
        vantrex::toolbox::ArgList arguments;
        arguments.appendFunction("CallbackFunction", &onEngineQuit);
        arguments.appendInt("StateChangeCallbackAPI", StateChangeCallbackAPI_ClientData);
        arguments.appendArbParam("ClientData", reinterpret_cast<VexArbParam_t>(new QuitClientData{runner, batch}));
        VexUtilStateChangeAddCallbackX(arguments.getRef());
    }
    VexUtilQuitAddQueryCallback(&onEngineQuitQuery);
}

void onEngineStateChange(StateChange_e code, const char* styleGroup)
{
    if (VexUtilMacroIsBatchModeActive() == TRUE)
        return;
    const bool lockHeld = isAppLocked();
    ApplicationOptions& o = options();
    try {
        switch (code) {
        case 5:
            queueUpdate(o.pendingStateChange5, &frameDeletionUpdate, lockHeld, true);
            break;
        case 6:
            queueUpdate(o.pendingStateChange6, &topFrameUpdate, lockHeld, true);
            break;
        case 7: {
            if (!styleGroup || lockHeld)
                break;
            const std::string group = styleGroup;
            if (group == "BLANKING")
                queueUpdate(o.pendingBlankingRefresh, &blankingUpdate, false, false);
            else if (group == "LINEMAP")
                queueUpdate(o.pendingLineMapRefresh, &lineMapStyleUpdate, false, false);
            else if (group == "XYLINEAXIS")
                queueUpdate(o.pendingAxisRefresh, &xyAxisUpdate, false, false);
            break;
        }
        case 10:
            classicInterface().syncSidebarWithFrame(true);
            break;
        case 20: {
            const int kind = currentPlotKind();
            if (!lockHeld && ((kind >= 1 && kind <= 9) || kind == 12))
                queueUpdate(o.pendingAxisRefresh, &xyAxisUpdate, false, false);
            break;
        }
        case 25:
            if (!classicInterface().isListSelectionCallbackActive())
                classicInterface().syncMouseModeControls();
            break;
        case 29:
            queueUpdate(o.pendingStateChange29, &pickListStyleUpdate, lockHeld, false);
            break;
        case 36:
            queueUpdate(o.pendingStateChange36, &geometryUpdate, lockHeld, true);
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        std::cerr << "Engine state change " << code << " not followed: " << e.what() << std::endl;
    }
}

void onEngineQuit(StateChange_e code, VexArbParam_t clientData)
{
    if (code != 15)
        return;
    options().quitting = true;
    QuitClientData* data = reinterpret_cast<QuitClientData*>(clientData);
    if (data && !data->batch) {
        if (data->runner && data->runner->isRunning())
            new AllWindowsCloserHelper(data->runner);
        else
            QApplication::closeAllWindows();
    }
    delete data;
}

VexBoolean_t onEngineQuitQuery()
{
    ZQAppLock lock;
    try {
        classicInterface().closeDialogsForNewData();
        return projectSession().askToSaveProject() ? TRUE : FALSE;
    } catch (const std::exception& e) {
        std::cerr << "Quit question failed: " << e.what() << std::endl;
        return TRUE;
    }
}

void queueCompareDialogLaunch()
{
    if (g_compareLaunchPending)
        return;
    g_compareLaunchPending = true;
    VexUtilOnIdleQueueAddCallback(&launchCompareDialogOnIdle, 0);
}

void launchCompareDialogOnIdle(VexArbParam_t)
{
    if (options().quitting)
        return;
    g_compareLaunchPending = false;
    classicInterface().launchCompareDialog();
}

} // namespace vantrexzq
