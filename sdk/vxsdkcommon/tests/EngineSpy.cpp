#include "EngineSpy.h"

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstdio>

namespace spy {
namespace {

bool g_recording = false;
bool g_failInfo = false;
MRULayoutCallback g_mruCallback = nullptr;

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

std::vector<std::string> Recording::callsStartingWith(const std::string& prefix) const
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

MRULayoutCallback lastMRULayoutCallback()
{
    return g_mruCallback;
}

void failNextInfoQuery()
{
    g_failInfo = true;
}

} // namespace spy

#define SPY_NEXT(name) static const auto real = spy::next<decltype(&name)>(#name)

using spy::b;
using spy::record;
using spy::text;

void VexUtilParentLockStart(VexBoolean_t suppress)
{
    SPY_NEXT(VexUtilParentLockStart);
    record("ParentLockStart " + b(suppress));
    real(suppress);
}

void VexUtilParentLockFinish(void)
{
    SPY_NEXT(VexUtilParentLockFinish);
    record("ParentLockFinish");
    real();
}

void VexUtilUndoStateBegin(UndoStateCategory_e category)
{
    SPY_NEXT(VexUtilUndoStateBegin);
    record("UndoStateBegin " + std::to_string(category));
    real(category);
}

void VexUtilUndoStateEnd(VexBoolean_t flag1, VexBoolean_t flag2)
{
    SPY_NEXT(VexUtilUndoStateEnd);
    record("UndoStateEnd " + b(flag1) + " " + b(flag2));
    real(flag1, flag2);
}

VexBoolean_t VexEngIsInitialized(void)
{
    SPY_NEXT(VexEngIsInitialized);
    record("EngIsInitialized");
    return real();
}

VexBoolean_t VexUtilMacroIsBatchModeActive(void)
{
    SPY_NEXT(VexUtilMacroIsBatchModeActive);
    record("MacroIsBatchModeActive");
    return real();
}

void VexUtilPleaseWait(const char* message, VexBoolean_t doWait)
{
    SPY_NEXT(VexUtilPleaseWait);
    record("PleaseWait " + text(message) + " " + b(doWait));
    real(message, doWait);
}

void VexUtilLastErrorMessageClear(void)
{
    SPY_NEXT(VexUtilLastErrorMessageClear);
    record("LastErrorMessageClear");
    real();
}

VexBoolean_t VexUtilDialogLastMessageBox(void)
{
    SPY_NEXT(VexUtilDialogLastMessageBox);
    record("DialogLastMessageBox");
    return real();
}

void VexUtilDialogErrMsg(const char* message)
{
    SPY_NEXT(VexUtilDialogErrMsg);
    record("DialogErrMsg " + text(message));
    real(message);
}

VexBoolean_t VexUtilDialogMessageBox(const char* message, MessageBoxType_e type)
{
    SPY_NEXT(VexUtilDialogMessageBox);
    record("DialogMessageBox " + text(message) + " " + std::to_string(type));
    return real(message, type);
}

void VexEngMRULayoutFilenameRegisterCallback(VexMRULayoutFilenameCallback_pf callback, VexArbParam_t clientData)
{
    SPY_NEXT(VexEngMRULayoutFilenameRegisterCallback);
    record("MRULayoutFilenameRegisterCallback " + std::to_string(clientData));
    spy::g_mruCallback = callback;
    real(callback, clientData);
}

VexBoolean_t VexAppGetConfigInfo(char** info)
{
    SPY_NEXT(VexAppGetConfigInfo);
    record("AppGetConfigInfo");
    if (spy::g_failInfo) {
        spy::g_failInfo = false;
        return FALSE;
    }
    return real(info);
}

VexBoolean_t VexAppGetDeviceInfo(char** info)
{
    SPY_NEXT(VexAppGetDeviceInfo);
    record("AppGetDeviceInfo");
    if (spy::g_failInfo) {
        spy::g_failInfo = false;
        return FALSE;
    }
    return real(info);
}

void VexUtilStringDealloc(char** text)
{
    SPY_NEXT(VexUtilStringDealloc);
    record("StringDealloc");
    real(text);
}

#define SPY_SET_QUERY(name, label)                \
    VexBoolean_t name(Set_s** set)                \
    {                                             \
        SPY_NEXT(name);                           \
        record(label);                            \
        return real(set);                         \
    }

SPY_SET_QUERY(VexUtilZoneGetEnabled, "ZoneGetEnabled")
SPY_SET_QUERY(VexUtilVarGetEnabled, "VarGetEnabled")
SPY_SET_QUERY(VexUtilZoneGetActive, "ZoneGetActive")
SPY_SET_QUERY(VexUtilFieldMapGetActive, "FieldMapGetActive")
SPY_SET_QUERY(VexUtilLineMapGetActive, "LineMapGetActive")
