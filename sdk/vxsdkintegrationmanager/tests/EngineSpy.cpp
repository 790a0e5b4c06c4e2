#include "EngineSpy.h"

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace spy {
namespace {

bool g_recording = false;
bool g_failStringAlloc = false;

std::vector<std::string>& log()
{
    static std::vector<std::string> calls;
    return calls;
}

template <typename... Args>
void record(const char* name, const Args&... args)
{
    if (!g_recording)
        return;
    std::ostringstream text;
    text << name;
    ((text << ' ' << args), ...);
    log().push_back(text.str());
}

template <typename F>
F next(const char* name)
{
    void* address = dlsym(RTLD_NEXT, name);
    if (!address) {
        std::fprintf(stderr, "engine spy: %s not found\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(address);
}


int b(VexBoolean_t value)
{
    return static_cast<int>(value);
}

} // namespace

Recording::Recording()
{
    log().clear();
    g_recording = true;
}

Recording::~Recording()
{
    g_recording = false;
    log().clear();
}

const std::vector<std::string>& Recording::calls() const
{
    return log();
}

std::vector<std::string> Recording::startingWith(const std::string& prefix) const
{
    std::vector<std::string> result;
    for (const std::string& call : log())
        if (call.compare(0, prefix.size(), prefix) == 0)
            result.push_back(call);
    return result;
}

void Recording::clear()
{
    log().clear();
}

void failNextStringAlloc()
{
    g_failStringAlloc = true;
}

bool takeStringAllocFailure()
{
    const bool fail = g_failStringAlloc;
    g_failStringAlloc = false;
    return fail;
}

Registered& registered()
{
    static Registered r;
    return r;
}

} // namespace spy

using spy::b;
using spy::next;
using spy::record;
using spy::registered;

#define SPY_FORWARD(name) static const auto real = next<decltype(&name)>(#name)

// ---- life cycle ----

VexEngInitReturnCode_e VexEngInit(int32_t argc, const char* const* argv, StateModernizationLevel_e level)
{
    SPY_FORWARD(VexEngInit);
    std::string args;
    for (int32_t i = 0; i < argc && argv; ++i)
        args += std::string(i ? " " : "") + (argv[i] ? argv[i] : "(null)");
    record("VexEngInit", argc, args);
    return real(argc, argv, level);
}

VexBoolean_t VexEngStartup(void)
{
    SPY_FORWARD(VexEngStartup);
    record("VexEngStartup");
    return real();
}

VexBoolean_t VexEngInitiateShutdown(VexBoolean_t doQuit)
{
    SPY_FORWARD(VexEngInitiateShutdown);
    record("VexEngInitiateShutdown", b(doQuit));
    return real(doQuit);
}

void VexEngFinalizeShutdown(void)
{
    SPY_FORWARD(VexEngFinalizeShutdown);
    record("VexEngFinalizeShutdown");
    real();
}

// ---- plumbing ----

char* VexUtilStringAlloc(LgIndex_t maxLength, const char* debugInfo)
{
    SPY_FORWARD(VexUtilStringAlloc);
    if (spy::takeStringAllocFailure())
        return nullptr;
    return real(maxLength, debugInfo);
}

// ---- locks, busy, idle ----

void VexUtilParentLockStart(VexBoolean_t suppressImplicitRecording)
{
    SPY_FORWARD(VexUtilParentLockStart);
    record("VexUtilParentLockStart", b(suppressImplicitRecording));
    real(suppressImplicitRecording);
}

void VexUtilParentLockFinish(void)
{
    SPY_FORWARD(VexUtilParentLockFinish);
    record("VexUtilParentLockFinish");
    real();
}

void VexUtilInterrupt(void)
{
    SPY_FORWARD(VexUtilInterrupt);
    record("VexUtilInterrupt");
    real();
}

void VexEngProcessBusyEventsRegisterCallback(VexProcessBusyEventsCallback_pf callback, VexArbParam_t clientData)
{
    SPY_FORWARD(VexEngProcessBusyEventsRegisterCallback);
    registered().busyEvents = callback;
    registered().busyEventsClient = clientData;
    record("VexEngProcessBusyEventsRegisterCallback", callback != nullptr);
    real(callback, clientData);
}

void VexUtilOnIdleQueueAddCallback(VexIdleCallback_pf callback, VexArbParam_t clientData)
{
    SPY_FORWARD(VexUtilOnIdleQueueAddCallback);
    record("VexUtilOnIdleQueueAddCallback");
    real(callback, clientData);
}

void VexEngProcessTasksOnIdle(void)
{
    SPY_FORWARD(VexEngProcessTasksOnIdle);
    record("VexEngProcessTasksOnIdle");
    real();
}

void VexEngClearInterruptedIfNotBusy(void)
{
    SPY_FORWARD(VexEngClearInterruptedIfNotBusy);
    record("VexEngClearInterruptedIfNotBusy");
    real();
}

// ---- pages ----

void VexEngPageDamaged(VexBoolean_t fullRedraw, VexUniqueID_t pageID)
{
    SPY_FORWARD(VexEngPageDamaged);
    record("VexEngPageDamaged", b(fullRedraw), pageID);
    real(fullRedraw, pageID);
}

VexBoolean_t VexUtilPageSetCurrentByUniqueID(VexUniqueID_t pageID)
{
    SPY_FORWARD(VexUtilPageSetCurrentByUniqueID);
    record("VexUtilPageSetCurrentByUniqueID", pageID);
    return real(pageID);
}

VexBoolean_t VexUtilRedraw(VexBoolean_t doFullDrawing)
{
    SPY_FORWARD(VexUtilRedraw);
    record("VexUtilRedraw", b(doFullDrawing));
    return real(doFullDrawing);
}

// ---- input and views ----

VexBoolean_t VexUtilDispatchWorkAreaEvent(int32_t x, int32_t y, int32_t buttonOrKey, WorkAreaEvent_e event,
                                          VexBoolean_t isShifted, VexBoolean_t isAlted, VexBoolean_t isControlled)
{
    SPY_FORWARD(VexUtilDispatchWorkAreaEvent);
    record("VexUtilDispatchWorkAreaEvent", x, y, buttonOrKey, static_cast<int>(event), b(isShifted), b(isAlted),
           b(isControlled));
    return real(x, y, buttonOrKey, event, isShifted, isAlted, isControlled);
}

void VexUtilStartInteractiveViewChange(void)
{
    SPY_FORWARD(VexUtilStartInteractiveViewChange);
    record("VexUtilStartInteractiveViewChange");
    real();
}

void VexUtilFinishInteractiveViewChange(void)
{
    SPY_FORWARD(VexUtilFinishInteractiveViewChange);
    record("VexUtilFinishInteractiveViewChange");
    real();
}

void VexUtilWorkAreaSuspend(VexBoolean_t doSuspend)
{
    SPY_FORWARD(VexUtilWorkAreaSuspend);
    record("VexUtilWorkAreaSuspend", b(doSuspend));
    real(doSuspend);
}

VexBoolean_t VexUtilViewTranslate(double x, double y)
{
    SPY_FORWARD(VexUtilViewTranslate);
    record("VexUtilViewTranslate", x, y);
    return real(x, y);
}

VexBoolean_t VexUtilViewRotate3D(RotateAxis_e axis, double degrees, double vx, double vy, double vz, int32_t origin)
{
    SPY_FORWARD(VexUtilViewRotate3D);
    record("VexUtilViewRotate3D", static_cast<int>(axis), degrees);
    return real(axis, degrees, vx, vy, vz, origin);
}

SetValueReturnCode_e VexUtilSet3DEyeDistance(double eyeDistance)
{
    SPY_FORWARD(VexUtilSet3DEyeDistance);
    record("VexUtilSet3DEyeDistance", eyeDistance);
    return real(eyeDistance);
}

VexBoolean_t VexUtilViewSetMagnification(double magnification)
{
    SPY_FORWARD(VexUtilViewSetMagnification);
    record("VexUtilViewSetMagnification", magnification);
    return real(magnification);
}

VexBoolean_t VexUtilRotateToSpecificAngles(double psi, double theta, double alpha)
{
    SPY_FORWARD(VexUtilRotateToSpecificAngles);
    record("VexUtilRotateToSpecificAngles", psi, theta, alpha);
    return real(psi, theta, alpha);
}

VexBoolean_t VexUtilViewX(ArgList_s* argList)
{
    SPY_FORWARD(VexUtilViewX);
    record("VexUtilViewX");
    return real(argList);
}

// ---- registrations ----

VexBoolean_t VexEngDialogLaunchDropRegisterCallbacks(int32_t dialogID, VexDialogLaunchCallback_pf launchCallback,
                                                     VexDialogDropCallback_pf dropCallback, VexArbParam_t clientData)
{
    SPY_FORWARD(VexEngDialogLaunchDropRegisterCallbacks);
    registered().dialogLaunch = launchCallback;
    registered().dialogDrop = dropCallback;
    registered().dialogClient = clientData;
    record("VexEngDialogLaunchDropRegisterCallbacks", dialogID);
    return real(dialogID, launchCallback, dropCallback, clientData);
}

#define SPY_REGISTRATION(function, field, type)                  \
    void function(type callback, VexArbParam_t clientData)       \
    {                                                            \
        SPY_FORWARD(function);                                   \
        registered().field = callback;                           \
        record(#function, clientData);                           \
        real(callback, clientData);                              \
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
SPY_REGISTRATION(VexEngShowRunningCoordinatesRegisterCallback, runningCoordinates, VexShowRunningCoordinatesCallback_pf)
SPY_REGISTRATION(VexEngSelectRegionRegisterCallback, selectRegion, VexSelectRegionCallback_pf)

void VexEngProgressMonitorRegisterCallback(VexProgressMonitorCallback_pf updateCallback,
                                           VexProgressMonitorStartCallback_pf startCallback,
                                           VexProgressMonitorFinishCallback_pf finishCallback,
                                           VexArbParam_t clientData)
{
    SPY_FORWARD(VexEngProgressMonitorRegisterCallback);
    registered().progressUpdate = updateCallback;
    registered().progressStart = startCallback;
    registered().progressFinish = finishCallback;
    record("VexEngProgressMonitorRegisterCallback", clientData);
    real(updateCallback, startCallback, finishCallback, clientData);
}
