// VexEng: life cycle, pages, idle processing and the host's callbacks.
#include "api/Engine.h"
#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Enums.h"
#include "core/LifeCycle.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "macro/Recorder.h"
#include "model/ModelState.h"
#include "render/RenderDriver.h"

#include <cstdio>

using namespace vx;

#define VX_REGISTER(function, field, type)                                 \
    void function(type callback, VexArbParam_t clientData)                 \
    {                                                                      \
        VX_GUARD_BEGIN                                                     \
        coreState().host.field.fn = callback;                                 \
        coreState().host.field.client = clientData;                           \
        VX_GUARD_END_VOID                                                  \
    }

VX_REGISTER(VexEngEngineNotBusyRegisterCallback, engineNotBusy, VexEngineNotBusyCallback_pf)
VX_REGISTER(VexEngProcessBusyEventsRegisterCallback, busyEvents, VexProcessBusyEventsCallback_pf)
VX_REGISTER(VexEngDialogGetSimpleTextRegisterCallback, getSimpleText, VexDialogGetSimpleTextCallback_pf)
VX_REGISTER(VexEngDialogMessageBoxRegisterCallback, messageBox, VexDialogMessageBoxCallback_pf)
VX_REGISTER(VexEngDialogSelectFileRegisterCallback, selectFile, VexDialogSelectFileCallback_pf)
VX_REGISTER(VexEngMRULayoutFilenameRegisterCallback, mruLayoutFilename, VexMRULayoutFilenameCallback_pf)
VX_REGISTER(VexEngMatchVariablesRegisterCallback, matchVariables, VexMatchVariablesCallback_pf)
VX_REGISTER(VexEngOffscreenImageCreateRegisterCallback, imageCreate, VexOffscreenImageCreateCallback_pf)
VX_REGISTER(VexEngOffscreenImageDestroyRegisterCallback, imageDestroy, VexOffscreenImageDestroyCallback_pf)
VX_REGISTER(VexEngOffscreenImageGetRGBRowRegisterCallback, imageGetRGBRow, VexOffscreenImageGetRGBRowCallback_pf)
VX_REGISTER(VexEngOpenGLGetStringRegisterCallback, openGLGetString, VexOpenGLGetStringCallback_pf)
VX_REGISTER(VexEngRenderDestRegisterCallback, renderDest, VexRenderDestCallback_pf)
VX_REGISTER(VexEngRenderDestSizeRegisterCallback, renderDestSize, VexRenderDestSizeCallback_pf)
VX_REGISTER(VexEngRenderQueryRegisterCallback, renderQuery, VexRenderQueryCallback_pf)
VX_REGISTER(VexEngSwapBuffersRegisterCallback, swapBuffers, VexSwapBuffersCallback_pf)
VX_REGISTER(VexEngBaseCursorStyleRegisterCallback, baseCursorStyle, VexBaseCursorStyleCallback_pf)
VX_REGISTER(VexEngDotPitchRegisterCallback, dotPitch, VexDotPitchCallback_pf)
VX_REGISTER(VexEngKeyStateRegisterCallback, keyState, VexKeyStateCallback_pf)
VX_REGISTER(VexEngMouseButtonStateRegisterCallback, mouseButtonState, VexMouseButtonStateCallback_pf)
VX_REGISTER(VexEngSelectRegionRegisterCallback, selectRegion, VexSelectRegionCallback_pf)
VX_REGISTER(VexEngShowRunningCoordinatesRegisterCallback, runningCoordinates, VexShowRunningCoordinatesCallback_pf)
VX_REGISTER(VexEngStatusLineRegisterCallback, statusLine, VexStatusLineCallback_pf)
VX_REGISTER(VexEngWaitCursorStateRegisterCallback, waitCursorState, VexWaitCursorStateCallback_pf)
VX_REGISTER(VexEngPageCreateRegisterCallback, pageCreate, VexPageCreateCallback_pf)
VX_REGISTER(VexEngPageDestroyRegisterCallback, pageDestroy, VexPageDestroyCallback_pf)
VX_REGISTER(VexEngPageNewCurrentRegisterCallback, pageNewCurrent, VexPageNewCurrentCallback_pf)
VX_REGISTER(VexEngWinPrintImageRegisterCallback, printImage, VexWinPrintImageCallback_pf)
VX_REGISTER(VexEngWinPrinterGetContextRegisterCallback, printerGetContext, VexWinPrinterGetContextCallback_pf)
#undef VX_REGISTER

void VexEngProgressMonitorRegisterCallback(VexProgressMonitorCallback_pf updateCallback,
                                           VexProgressMonitorStartCallback_pf startCallback,
                                           VexProgressMonitorFinishCallback_pf finishCallback,
                                           VexArbParam_t clientData)
{
    VX_GUARD_BEGIN
    HostCallbacks &h = coreState().host;
    h.progressUpdate = {updateCallback, clientData};
    h.progressStart = {startCallback, clientData};
    h.progressFinish = {finishCallback, clientData};
    VX_GUARD_END_VOID
}

VexBoolean_t VexEngDialogLaunchDropRegisterCallbacks(int32_t dialogID, VexDialogLaunchCallback_pf launchCallback,
                                                     VexDialogDropCallback_pf dropCallback, VexArbParam_t clientData)
{
    VX_GUARD_BEGIN
    if (!launchCallback) {
        setLastError("VexEngDialogLaunchDropRegisterCallbacks: the launch callback is null.");
        return FALSE;
    }
    coreState().host.dialogLaunchers[dialogID] = {launchCallback, dropCallback, clientData};
    return TRUE;
    VX_GUARD_END(FALSE)
}

void VexEngClearInterruptedIfNotBusy(void)
{
    VX_GUARD_BEGIN
    Status &s = coreState().status;
    if (s.busyDepth > 0)
        return;
    s.interruptRequested = false;
    s.interrupted = false;
    VX_GUARD_END_VOID
}

void VexEngProcessTasksOnIdle(void)
{
    VX_GUARD_BEGIN
    coreState().idleQueue.runPending();
    drawDamagedPages();
    VX_GUARD_END_VOID
}

VexEngInitReturnCode_e VexEngInit(int32_t argc, const char *const *argv, StateModernizationLevel_e level)
{
    VX_GUARD_BEGIN
    return initEngine(argc, argv, enumInteger(level));
    VX_GUARD_END(VexEngInitReturnCode_InternalError)
}

VexBoolean_t VexEngStartup(void)
{
    VX_GUARD_BEGIN
    if (!coreState().initialized) {
        setLastError("VexEngStartup: the engine is not initialised.");
        return FALSE;
    }
    coreState().started = true;
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexEngIsInitialized(void)
{
    VX_GUARD_BEGIN
    return toBoolean(coreState().initialized);
    VX_GUARD_END(FALSE)
}

int32_t VexEngGetLifeNumber(void)
{
    return engineLifeNumber();
}

VexBoolean_t VexEngInitiateShutdown(VexBoolean_t doQuit)
{
    VX_GUARD_BEGIN
    if (!coreState().initialized) {
        setLastError("VexEngInitiateShutdown: the engine is not initialised.");
        return FALSE;
    }
    if (!doQuit)
        return FALSE;
    announceQuit();
    return TRUE;
    VX_GUARD_END(FALSE)
}

void VexEngFinalizeShutdown(void)
{
    VX_GUARD_BEGIN
    finalizeEngine();
    VX_GUARD_END_VOID
}

void VexEngCleanupOnAbnormalShutdown(void)
{
    VX_GUARD_BEGIN
    // Open macro recordings keep what they hold: the user's is saved under
    // its name, the diagnostic one closed.
    flushRecordingsForAbnormalEnd();
    std::fflush(stdout);
    VX_GUARD_END_VOID
}

VexBoolean_t VexEngPageCreateNew(VexPageHandle_t pageHandle, StringList_s *)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(createPage(pageHandle) != nullptr);
    VX_GUARD_END(FALSE)
}

void VexEngPageDamaged(VexBoolean_t fullRedraw, VexUniqueID_t pageID)
{
    VX_GUARD_BEGIN
    Page *page = model().findPage(pageID);
    if (!page) {
        setLastError("VexEngPageDamaged: there is no page with unique id " + std::to_string(pageID) + ".");
        return;
    }
    markDamaged(page, fullRedraw != FALSE);
    VX_GUARD_END_VOID
}

VexBoolean_t VexEngPagePrintPreviewSetActive(VexBoolean_t isActive)
{
    VX_GUARD_BEGIN
    model().printPreview = isActive != FALSE;
    return TRUE;
    VX_GUARD_END(FALSE)
}
