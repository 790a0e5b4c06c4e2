#include "EngineSpy.h"

#include <vxsdkbase/VexUtil.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace spy {
namespace {

bool g_recording = false;

std::vector<std::string>& log()
{
    static std::vector<std::string> calls;
    return calls;
}

void record(const std::string& call)
{
    if (g_recording)
        log().push_back(call);
}

std::string b(VexBoolean_t value)
{
    return std::to_string(static_cast<int>(value));
}

std::string text(const char* value)
{
    return value ? "\"" + std::string(value) + "\"" : "null";
}

std::string number(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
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

std::vector<std::string> Recording::callsStartingWith(const std::vector<std::string>& prefixes) const
{
    std::vector<std::string> result;
    for (const std::string& call : log())
        for (const std::string& prefix : prefixes)
            if (call.compare(0, prefix.size(), prefix) == 0) {
                result.push_back(call);
                break;
            }
    return result;
}

void Recording::clear()
{
    log().clear();
}

} // namespace spy

using spy::b;
using spy::next;
using spy::number;
using spy::record;
using spy::text;

extern "C" {

void VexUtilParentLockStart(VexBoolean_t suppressImplicitRecording)
{
    record("ParentLockStart(" + b(suppressImplicitRecording) + ")");
    static auto real = next<void (*)(VexBoolean_t)>("VexUtilParentLockStart");
    real(suppressImplicitRecording);
}

void VexUtilParentLockFinish(void)
{
    record("ParentLockFinish");
    static auto real = next<void (*)()>("VexUtilParentLockFinish");
    real();
}

void VexUtilThreadMutexLock(ThreadMutex_s* mutex)
{
    record("MutexLock");
    static auto real = next<void (*)(ThreadMutex_s*)>("VexUtilThreadMutexLock");
    real(mutex);
}

void VexUtilThreadMutexUnlock(ThreadMutex_s* mutex)
{
    record("MutexUnlock");
    static auto real = next<void (*)(ThreadMutex_s*)>("VexUtilThreadMutexUnlock");
    real(mutex);
}

void VexUtilPleaseWait(const char* waitMessage, VexBoolean_t doWait)
{
    record("PleaseWait(" + text(waitMessage) + "," + b(doWait) + ")");
    static auto real = next<void (*)(const char*, VexBoolean_t)>("VexUtilPleaseWait");
    real(waitMessage, doWait);
}

void VexUtilStatusSetPercentDoneText(const char* percentDoneText)
{
    record("StatusText(" + text(percentDoneText) + ")");
    static auto real = next<void (*)(const char*)>("VexUtilStatusSetPercentDoneText");
    real(percentDoneText);
}

void VexUtilWorkAreaSuspend(VexBoolean_t doSuspend)
{
    record("WorkAreaSuspend(" + b(doSuspend) + ")");
    static auto real = next<void (*)(VexBoolean_t)>("VexUtilWorkAreaSuspend");
    real(doSuspend);
}

void VexUtilInterfaceSuspend(VexBoolean_t doSuspend)
{
    record("InterfaceSuspend(" + b(doSuspend) + ")");
    static auto real = next<void (*)(VexBoolean_t)>("VexUtilInterfaceSuspend");
    real(doSuspend);
}

void VexUtilDrawGraphics(VexBoolean_t doDrawing)
{
    record("DrawGraphics(" + b(doDrawing) + ")");
    static auto real = next<void (*)(VexBoolean_t)>("VexUtilDrawGraphics");
    real(doDrawing);
}

VexBoolean_t VexUtilViewRotate3D(RotateAxis_e axis, double degrees, double x, double y, double z, int32_t origin)
{
    record("ViewRotate3D(" + std::to_string(static_cast<int>(axis)) + "," + number(degrees) + ")");
    static auto real =
        next<VexBoolean_t (*)(RotateAxis_e, double, double, double, double, int32_t)>("VexUtilViewRotate3D");
    return real(axis, degrees, x, y, z, origin);
}

VexTextID_t VexUtilTextCreate(CoordSys_e coordSys, double x, double y, Units_e heightUnits, double height,
                              const char* string)
{
    record("TextCreate(" + std::to_string(static_cast<int>(coordSys)) + "," + number(x) + "," + number(y) + ","
           + std::to_string(static_cast<int>(heightUnits)) + "," + number(height) + "," + text(string) + ")");
    static auto real =
        next<VexTextID_t (*)(CoordSys_e, double, double, Units_e, double, const char*)>("VexUtilTextCreate");
    return real(coordSys, x, y, heightUnits, height, string);
}

SetValueReturnCode_e VexUtilMouseSetMode(MouseMode_e mouseMode)
{
    record("MouseSetMode(" + std::to_string(static_cast<int>(mouseMode)) + ")");
    static auto real = next<SetValueReturnCode_e (*)(MouseMode_e)>("VexUtilMouseSetMode");
    return real(mouseMode);
}

VexBoolean_t VexUtilDialogMessageBox(const char* message, MessageBoxType_e type)
{
    record("MessageBox(" + std::to_string(static_cast<int>(type)) + ")");
    static auto real = next<VexBoolean_t (*)(const char*, MessageBoxType_e)>("VexUtilDialogMessageBox");
    return real(message, type);
}

} // extern "C"
