// The spied engine functions: each records its call (see EngineSpy.h for
// the format) and hands it on to the engine. A few keep what the code under
// test registered, fail once when a test asks, or answer for a function the
// engine still leaves to its default.
#include "SpyState.h"

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <sstream>

using spy::record;
using spy::registered;
using spy::detail::takeFlag;

namespace {

template <typename T>
void noteListArgument(ArgList_s* argList, const char* name, const T& value)
{
    if (!spy::detail::recording())
        return;
    std::ostringstream text;
    text << (name ? name : "") << '=' << value;
    spy::detail::listArguments()[argList].push_back(text.str());
}

} // namespace

// ---- life cycle ----

VexEngInitReturnCode_e VexEngInit(int32_t argc, const char* const* argv, StateModernizationLevel_e level)
{
    SPY_NEXT(VexEngInit);
    std::vector<const char*> arguments;
    for (int32_t i = 0; i < argc && argv; ++i)
        arguments.push_back(argv[i]);
    record("VexEngInit", argc, arguments);
    return real(argc, argv, level);
}

VexBoolean_t VexEngStartup(void)
{
    SPY_NEXT(VexEngStartup);
    record("VexEngStartup");
    return real();
}

VexBoolean_t VexEngInitiateShutdown(VexBoolean_t doQuit)
{
    SPY_NEXT(VexEngInitiateShutdown);
    record("VexEngInitiateShutdown", doQuit);
    return real(doQuit);
}

void VexEngFinalizeShutdown(void)
{
    SPY_NEXT(VexEngFinalizeShutdown);
    record("VexEngFinalizeShutdown");
    real();
}

VexBoolean_t VexEngIsInitialized(void)
{
    SPY_NEXT(VexEngIsInitialized);
    record("VexEngIsInitialized");
    return real();
}

VexBoolean_t VexUtilMacroIsBatchModeActive(void)
{
    SPY_NEXT(VexUtilMacroIsBatchModeActive);
    record("VexUtilMacroIsBatchModeActive");
    return real();
}

// ---- plumbing ----

char* VexUtilStringAlloc(LgIndex_t maxLength, const char* debugInfo)
{
    SPY_NEXT(VexUtilStringAlloc);
    if (takeFlag(spy::detail::failStringAlloc()))
        return nullptr;
    return real(maxLength, debugInfo);
}

void VexUtilStringDealloc(char** text)
{
    SPY_NEXT(VexUtilStringDealloc);
    record("VexUtilStringDealloc");
    real(text);
}

VexBoolean_t VexUtilArgListAppendDouble(ArgList_s* argList, const char* name, double value)
{
    SPY_NEXT(VexUtilArgListAppendDouble);
    noteListArgument(argList, name, value);
    return real(argList, name, value);
}

VexBoolean_t VexUtilArgListAppendInt(ArgList_s* argList, const char* name, LgIndex_t value)
{
    SPY_NEXT(VexUtilArgListAppendInt);
    noteListArgument(argList, name, value);
    return real(argList, name, value);
}

void VexUtilArgListDealloc(ArgList_s** argList)
{
    SPY_NEXT(VexUtilArgListDealloc);
    if (argList)
        spy::detail::listArguments().erase(*argList);
    real(argList);
}

VexBoolean_t VexAppGetConfigInfo(char** info)
{
    SPY_NEXT(VexAppGetConfigInfo);
    record("VexAppGetConfigInfo");
    if (takeFlag(spy::detail::failInfoQuery()))
        return FALSE;
    return real(info);
}

VexBoolean_t VexAppGetDeviceInfo(char** info)
{
    SPY_NEXT(VexAppGetDeviceInfo);
    record("VexAppGetDeviceInfo");
    if (takeFlag(spy::detail::failInfoQuery()))
        return FALSE;
    return real(info);
}

// ---- locks, undo, busy, idle ----

void VexUtilParentLockStart(VexBoolean_t suppressImplicitRecording)
{
    SPY_NEXT(VexUtilParentLockStart);
    record("VexUtilParentLockStart", suppressImplicitRecording);
    real(suppressImplicitRecording);
}

void VexUtilParentLockFinish(void)
{
    SPY_NEXT(VexUtilParentLockFinish);
    record("VexUtilParentLockFinish");
    real();
}

void VexUtilLockOn(void)
{
    SPY_NEXT(VexUtilLockOn);
    record("VexUtilLockOn");
    real();
}

void VexUtilLockOff(void)
{
    SPY_NEXT(VexUtilLockOff);
    record("VexUtilLockOff");
    real();
}

void VexAppEngineEntryCountIncrement(void)
{
    SPY_NEXT(VexAppEngineEntryCountIncrement);
    record("VexAppEngineEntryCountIncrement");
    real();
}

void VexAppEngineEntryCountDecrement(void)
{
    SPY_NEXT(VexAppEngineEntryCountDecrement);
    record("VexAppEngineEntryCountDecrement");
    real();
}

void VexUtilThreadMutexLock(ThreadMutex_s* mutex)
{
    SPY_NEXT(VexUtilThreadMutexLock);
    record("VexUtilThreadMutexLock");
    real(mutex);
}

void VexUtilThreadMutexUnlock(ThreadMutex_s* mutex)
{
    SPY_NEXT(VexUtilThreadMutexUnlock);
    record("VexUtilThreadMutexUnlock");
    real(mutex);
}

void VexUtilUndoStateBegin(UndoStateCategory_e category)
{
    SPY_NEXT(VexUtilUndoStateBegin);
    record("VexUtilUndoStateBegin", category);
    real(category);
}

void VexUtilUndoStateEnd(VexBoolean_t flag1, VexBoolean_t flag2)
{
    SPY_NEXT(VexUtilUndoStateEnd);
    record("VexUtilUndoStateEnd", flag1, flag2);
    real(flag1, flag2);
}

void VexUtilPleaseWait(const char* message, VexBoolean_t doWait)
{
    SPY_NEXT(VexUtilPleaseWait);
    record("VexUtilPleaseWait", message, doWait);
    real(message, doWait);
}

void VexUtilStatusSetPercentDoneText(const char* percentDoneText)
{
    SPY_NEXT(VexUtilStatusSetPercentDoneText);
    record("VexUtilStatusSetPercentDoneText", percentDoneText);
    real(percentDoneText);
}

void VexUtilInterrupt(void)
{
    SPY_NEXT(VexUtilInterrupt);
    record("VexUtilInterrupt");
    real();
}

void VexUtilOnIdleQueueAddCallback(VexIdleCallback_pf callback, VexArbParam_t clientData)
{
    SPY_NEXT(VexUtilOnIdleQueueAddCallback);
    record("VexUtilOnIdleQueueAddCallback");
    real(callback, clientData);
}

void VexEngProcessTasksOnIdle(void)
{
    SPY_NEXT(VexEngProcessTasksOnIdle);
    record("VexEngProcessTasksOnIdle");
    real();
}

void VexEngClearInterruptedIfNotBusy(void)
{
    SPY_NEXT(VexEngClearInterruptedIfNotBusy);
    record("VexEngClearInterruptedIfNotBusy");
    real();
}

// ---- suspending the interface and drawing ----

void VexUtilWorkAreaSuspend(VexBoolean_t doSuspend)
{
    SPY_NEXT(VexUtilWorkAreaSuspend);
    record("VexUtilWorkAreaSuspend", doSuspend);
    real(doSuspend);
}

void VexUtilInterfaceSuspend(VexBoolean_t doSuspend)
{
    SPY_NEXT(VexUtilInterfaceSuspend);
    record("VexUtilInterfaceSuspend", doSuspend);
    real(doSuspend);
}

void VexUtilDrawGraphics(VexBoolean_t doDrawing)
{
    SPY_NEXT(VexUtilDrawGraphics);
    record("VexUtilDrawGraphics", doDrawing);
    real(doDrawing);
}

// ---- pages, drawing, printing ----

void VexEngPageDamaged(VexBoolean_t fullRedraw, VexUniqueID_t pageID)
{
    SPY_NEXT(VexEngPageDamaged);
    record("VexEngPageDamaged", fullRedraw, pageID);
    real(fullRedraw, pageID);
}

VexBoolean_t VexUtilPageSetCurrentByUniqueID(VexUniqueID_t pageID)
{
    SPY_NEXT(VexUtilPageSetCurrentByUniqueID);
    record("VexUtilPageSetCurrentByUniqueID", pageID);
    return real(pageID);
}

VexBoolean_t VexUtilRedraw(VexBoolean_t doFullDrawing)
{
    SPY_NEXT(VexUtilRedraw);
    record("VexUtilRedraw", doFullDrawing);
    return real(doFullDrawing);
}

VexBoolean_t VexEngRenderOffscreenImage(ExportRegion_e exportRegion, VexImageHandle_t imageHandle)
{
    SPY_NEXT(VexEngRenderOffscreenImage);
    record("VexEngRenderOffscreenImage", exportRegion);
    return real(exportRegion, imageHandle);
}

VexBoolean_t VexUtilPrint(void)
{
    SPY_NEXT(VexUtilPrint);
    record("VexUtilPrint");
    return real();
}

VexBoolean_t VexUtilGetBoundingBoxOfAllFrames(double* x1, double* y1, double* x2, double* y2)
{
    record("VexUtilGetBoundingBoxOfAllFrames");
    if (!testsupport::engineFunctionIsReal("VexUtilGetBoundingBoxOfAllFrames")) {
        const double* box = spy::defaults().box;
        *x1 = box[0];
        *y1 = box[1];
        *x2 = box[2];
        *y2 = box[3];
        return TRUE;
    }
    SPY_NEXT(VexUtilGetBoundingBoxOfAllFrames);
    return real(x1, y1, x2, y2);
}

VexBoolean_t VexUtilFrameFitAllToPaper(void)
{
    record("VexUtilFrameFitAllToPaper");
    if (!testsupport::engineFunctionIsReal("VexUtilFrameFitAllToPaper"))
        return TRUE;
    SPY_NEXT(VexUtilFrameFitAllToPaper);
    return real();
}

VexBoolean_t VexUtilWorkViewFitPaper(void)
{
    SPY_NEXT(VexUtilWorkViewFitPaper);
    record("VexUtilWorkViewFitPaper");
    return real();
}

// ---- frames, text, mouse ----

VexTextID_t VexUtilTextCreate(CoordSys_e coordSys, double x, double y, Units_e heightUnits, double height,
                              const char* string)
{
    SPY_NEXT(VexUtilTextCreate);
    record("VexUtilTextCreate", coordSys, x, y, heightUnits, height, string);
    return real(coordSys, x, y, heightUnits, height, string);
}

SetValueReturnCode_e VexUtilMouseSetMode(MouseMode_e mouseMode)
{
    SPY_NEXT(VexUtilMouseSetMode);
    record("VexUtilMouseSetMode", mouseMode);
    return real(mouseMode);
}

// ---- input, picking and views ----

VexBoolean_t VexUtilDispatchWorkAreaEvent(int32_t x, int32_t y, int32_t buttonOrKey, WorkAreaEvent_e event,
                                          VexBoolean_t isShifted, VexBoolean_t isAlted, VexBoolean_t isControlled)
{
    SPY_NEXT(VexUtilDispatchWorkAreaEvent);
    record("VexUtilDispatchWorkAreaEvent", x, y, buttonOrKey, event, isShifted, isAlted, isControlled);
    return real(x, y, buttonOrKey, event, isShifted, isAlted, isControlled);
}

VexBoolean_t VexUtilPickAddAllInRectX(ArgList_s* argList)
{
    SPY_NEXT(VexUtilPickAddAllInRectX);
    if (spy::detail::recording())
        spy::detail::pickArguments() = spy::detail::listArguments()[argList];
    record("VexUtilPickAddAllInRectX");
    return real(argList);
}

void VexUtilPickDeselectAll(void)
{
    SPY_NEXT(VexUtilPickDeselectAll);
    record("VexUtilPickDeselectAll");
    real();
}

void VexUtilStartInteractiveViewChange(void)
{
    SPY_NEXT(VexUtilStartInteractiveViewChange);
    record("VexUtilStartInteractiveViewChange");
    real();
}

void VexUtilFinishInteractiveViewChange(void)
{
    SPY_NEXT(VexUtilFinishInteractiveViewChange);
    record("VexUtilFinishInteractiveViewChange");
    real();
}

VexBoolean_t VexUtilViewTranslate(double x, double y)
{
    SPY_NEXT(VexUtilViewTranslate);
    record("VexUtilViewTranslate", x, y);
    return real(x, y);
}

VexBoolean_t VexUtilViewRotate3D(RotateAxis_e axis, double degrees, double vx, double vy, double vz, int32_t origin)
{
    SPY_NEXT(VexUtilViewRotate3D);
    record("VexUtilViewRotate3D", axis, degrees);
    return real(axis, degrees, vx, vy, vz, origin);
}

SetValueReturnCode_e VexUtilSet3DEyeDistance(double eyeDistance)
{
    SPY_NEXT(VexUtilSet3DEyeDistance);
    record("VexUtilSet3DEyeDistance", eyeDistance);
    return real(eyeDistance);
}

VexBoolean_t VexUtilViewSetMagnification(double magnification)
{
    SPY_NEXT(VexUtilViewSetMagnification);
    record("VexUtilViewSetMagnification", magnification);
    return real(magnification);
}

VexBoolean_t VexUtilRotateToSpecificAngles(double psi, double theta, double alpha)
{
    SPY_NEXT(VexUtilRotateToSpecificAngles);
    record("VexUtilRotateToSpecificAngles", psi, theta, alpha);
    return real(psi, theta, alpha);
}

VexBoolean_t VexUtilViewX(ArgList_s* argList)
{
    SPY_NEXT(VexUtilViewX);
    record("VexUtilViewX");
    return real(argList);
}

// ---- messages ----

void VexUtilLastErrorMessageClear(void)
{
    SPY_NEXT(VexUtilLastErrorMessageClear);
    record("VexUtilLastErrorMessageClear");
    real();
}

VexBoolean_t VexUtilDialogLastMessageBox(void)
{
    SPY_NEXT(VexUtilDialogLastMessageBox);
    record("VexUtilDialogLastMessageBox");
    return real();
}

void VexUtilDialogErrMsg(const char* message)
{
    SPY_NEXT(VexUtilDialogErrMsg);
    record("VexUtilDialogErrMsg", message);
    real(message);
}

VexBoolean_t VexUtilDialogMessageBox(const char* message, MessageBoxType_e type)
{
    SPY_NEXT(VexUtilDialogMessageBox);
    record("VexUtilDialogMessageBox", message, type);
    return real(message, type);
}

// ---- data ----

VexBoolean_t VexUtilAuxDataBeginAssign(void)
{
    SPY_NEXT(VexUtilAuxDataBeginAssign);
    record("VexUtilAuxDataBeginAssign");
    return real();
}

VexBoolean_t VexUtilAuxDataEndAssign(void)
{
    SPY_NEXT(VexUtilAuxDataEndAssign);
    record("VexUtilAuxDataEndAssign");
    return real();
}

void VexUtilDataSetSuspendMarking(VexBoolean_t doSuspend)
{
    SPY_NEXT(VexUtilDataSetSuspendMarking);
    record("VexUtilDataSetSuspendMarking", doSuspend);
    real(doSuspend);
}

VexBoolean_t VexAppLoadClassicPlt(StringList_s* fileNames)
{
    SPY_NEXT(VexAppLoadClassicPlt);
    if (spy::detail::logs("VexAppLoadClassicPlt")) {
        std::vector<const char*> names;
        const LgIndex_t count = VexUtilStringListGetCount(fileNames);
        for (LgIndex_t i = 1; i <= count; ++i)
            names.push_back(VexUtilStringListGetRawStringPtr(fileNames, i));
        record("VexAppLoadClassicPlt", names);
    }
    return real(fileNames);
}

#define SPY_SET_QUERY(name)                 \
    VexBoolean_t name(Set_s** set)          \
    {                                       \
        SPY_NEXT(name);                     \
        record(#name);                      \
        return real(set);                   \
    }

SPY_SET_QUERY(VexUtilZoneGetEnabled)
SPY_SET_QUERY(VexUtilVarGetEnabled)
SPY_SET_QUERY(VexUtilZoneGetActive)
SPY_SET_QUERY(VexUtilFieldMapGetActive)
SPY_SET_QUERY(VexUtilLineMapGetActive)

// ---- registrations ----

void VexEngProcessBusyEventsRegisterCallback(VexProcessBusyEventsCallback_pf callback, VexArbParam_t clientData)
{
    SPY_NEXT(VexEngProcessBusyEventsRegisterCallback);
    registered().busyEvents = callback;
    registered().busyEventsClient = clientData;
    record("VexEngProcessBusyEventsRegisterCallback", callback != nullptr);
    real(callback, clientData);
}

VexBoolean_t VexEngDialogLaunchDropRegisterCallbacks(int32_t dialogID, VexDialogLaunchCallback_pf launchCallback,
                                                     VexDialogDropCallback_pf dropCallback, VexArbParam_t clientData)
{
    SPY_NEXT(VexEngDialogLaunchDropRegisterCallbacks);
    registered().dialogLaunch = launchCallback;
    registered().dialogDrop = dropCallback;
    registered().dialogClient = clientData;
    record("VexEngDialogLaunchDropRegisterCallbacks", dialogID);
    return real(dialogID, launchCallback, dropCallback, clientData);
}

void VexEngProgressMonitorRegisterCallback(VexProgressMonitorCallback_pf updateCallback,
                                           VexProgressMonitorStartCallback_pf startCallback,
                                           VexProgressMonitorFinishCallback_pf finishCallback,
                                           VexArbParam_t clientData)
{
    SPY_NEXT(VexEngProgressMonitorRegisterCallback);
    registered().progressUpdate = updateCallback;
    registered().progressStart = startCallback;
    registered().progressFinish = finishCallback;
    record("VexEngProgressMonitorRegisterCallback", clientData);
    real(updateCallback, startCallback, finishCallback, clientData);
}

#define SPY_REGISTRATION(function, field, type)            \
    void function(type callback, VexArbParam_t clientData) \
    {                                                      \
        SPY_NEXT(function);                                \
        registered().field = callback;                     \
        record(#function, clientData);                     \
        real(callback, clientData);                        \
    }

SPY_REGISTRATION(VexEngDotPitchRegisterCallback, dotPitch, VexDotPitchCallback_pf)
SPY_REGISTRATION(VexEngKeyStateRegisterCallback, keyState, VexKeyStateCallback_pf)
SPY_REGISTRATION(VexEngMouseButtonStateRegisterCallback, mouseButtonState, VexMouseButtonStateCallback_pf)
SPY_REGISTRATION(VexEngOpenGLGetStringRegisterCallback, openGLGetString, VexOpenGLGetStringCallback_pf)
SPY_REGISTRATION(VexEngBaseCursorStyleRegisterCallback, baseCursorStyle, VexBaseCursorStyleCallback_pf)
SPY_REGISTRATION(VexEngWaitCursorStateRegisterCallback, waitCursorState, VexWaitCursorStateCallback_pf)
SPY_REGISTRATION(VexEngDialogGetSimpleTextRegisterCallback, getSimpleText, VexDialogGetSimpleTextCallback_pf)
SPY_REGISTRATION(VexEngDialogSelectFileRegisterCallback, selectFile, VexDialogSelectFileCallback_pf)
SPY_REGISTRATION(VexEngOffscreenImageCreateRegisterCallback, imageCreate, VexOffscreenImageCreateCallback_pf)
SPY_REGISTRATION(VexEngOffscreenImageDestroyRegisterCallback, imageDestroy, VexOffscreenImageDestroyCallback_pf)
SPY_REGISTRATION(VexEngOffscreenImageGetRGBRowRegisterCallback, imageGetRGBRow, VexOffscreenImageGetRGBRowCallback_pf)
SPY_REGISTRATION(VexEngStatusLineRegisterCallback, statusLine, VexStatusLineCallback_pf)
SPY_REGISTRATION(VexEngShowRunningCoordinatesRegisterCallback, runningCoordinates,
                 VexShowRunningCoordinatesCallback_pf)
SPY_REGISTRATION(VexEngSelectRegionRegisterCallback, selectRegion, VexSelectRegionCallback_pf)
SPY_REGISTRATION(VexEngMRULayoutFilenameRegisterCallback, mruLayoutFilename, VexMRULayoutFilenameCallback_pf)
