#include "EngineSpy.h"

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace spy {
namespace {

template <typename... Args>
void record(const char* name, const Args&... args)
{
    std::ostringstream text;
    text << name;
    ((text << ' ' << args), ...);
    calls().push_back(text.str());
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

// True while the engine only answers its default for the function.
bool engineDefault(const char* name)
{
    static const std::vector<vxsdkbase::testing::FunctionInfo> table = vxsdkbase::testing::functionTable();
    for (const auto& function : table)
        if (function.name == name)
            return !function.real;
    return true;
}

std::map<const void*, std::vector<std::string>>& listArguments()
{
    static std::map<const void*, std::vector<std::string>> lists;
    return lists;
}

std::vector<std::string>& pickArguments()
{
    static std::vector<std::string> arguments;
    return arguments;
}

} // namespace

std::vector<std::string>& calls()
{
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> startingWith(const std::string& prefix)
{
    std::vector<std::string> found;
    for (const auto& call : calls())
        if (call.compare(0, prefix.size(), prefix) == 0)
            found.push_back(call);
    return found;
}

size_t count(const std::string& prefix)
{
    return startingWith(prefix).size();
}

void clear()
{
    calls().clear();
}

std::vector<std::string> lastPickArguments()
{
    return pickArguments();
}

Defaults& defaults()
{
    static Defaults d;
    return d;
}

} // namespace spy

#define SPY_FORWARD(name) static const auto real = spy::next<decltype(&name)>(#name)

extern "C" {

VexBoolean_t VexUtilDispatchWorkAreaEvent(int32_t x, int32_t y, int32_t buttonOrKey, WorkAreaEvent_e event,
                                          VexBoolean_t isShifted, VexBoolean_t isAlted, VexBoolean_t isControlled)
{
    SPY_FORWARD(VexUtilDispatchWorkAreaEvent);
    spy::record("VexUtilDispatchWorkAreaEvent", x, y, buttonOrKey, static_cast<int>(event),
                static_cast<int>(isShifted), static_cast<int>(isAlted), static_cast<int>(isControlled));
    return real(x, y, buttonOrKey, event, isShifted, isAlted, isControlled);
}

VexBoolean_t VexUtilArgListAppendDouble(ArgList_s* argList, const char* name, double value)
{
    SPY_FORWARD(VexUtilArgListAppendDouble);
    std::ostringstream text;
    text << (name ? name : "") << '=' << value;
    spy::listArguments()[argList].push_back(text.str());
    return real(argList, name, value);
}

VexBoolean_t VexUtilArgListAppendInt(ArgList_s* argList, const char* name, LgIndex_t value)
{
    SPY_FORWARD(VexUtilArgListAppendInt);
    std::ostringstream text;
    text << (name ? name : "") << '=' << value;
    spy::listArguments()[argList].push_back(text.str());
    return real(argList, name, value);
}

void VexUtilArgListDealloc(ArgList_s** argList)
{
    SPY_FORWARD(VexUtilArgListDealloc);
    if (argList)
        spy::listArguments().erase(*argList);
    real(argList);
}

VexBoolean_t VexUtilPickAddAllInRectX(ArgList_s* argList)
{
    SPY_FORWARD(VexUtilPickAddAllInRectX);
    spy::pickArguments() = spy::listArguments()[argList];
    spy::record("VexUtilPickAddAllInRectX");
    return real(argList);
}

void VexUtilPickDeselectAll(void)
{
    SPY_FORWARD(VexUtilPickDeselectAll);
    spy::record("VexUtilPickDeselectAll");
    real();
}

void VexUtilLastErrorMessageClear(void)
{
    SPY_FORWARD(VexUtilLastErrorMessageClear);
    spy::record("VexUtilLastErrorMessageClear");
    real();
}

VexBoolean_t VexUtilDialogLastMessageBox(void)
{
    SPY_FORWARD(VexUtilDialogLastMessageBox);
    const VexBoolean_t shown = real();
    spy::record("VexUtilDialogLastMessageBox", static_cast<int>(shown));
    return shown;
}

void VexUtilDialogErrMsg(const char* message)
{
    SPY_FORWARD(VexUtilDialogErrMsg);
    spy::record("VexUtilDialogErrMsg", message ? message : "");
    real(message);
}

VexBoolean_t VexUtilPrint(void)
{
    spy::record("VexUtilPrint");
    SPY_FORWARD(VexUtilPrint);
    return real();
}

VexBoolean_t VexUtilGetBoundingBoxOfAllFrames(double* x1, double* y1, double* x2, double* y2)
{
    spy::record("VexUtilGetBoundingBoxOfAllFrames");
    if (spy::engineDefault("VexUtilGetBoundingBoxOfAllFrames")) {
        const double* box = spy::defaults().box;
        *x1 = box[0];
        *y1 = box[1];
        *x2 = box[2];
        *y2 = box[3];
        return TRUE;
    }
    SPY_FORWARD(VexUtilGetBoundingBoxOfAllFrames);
    return real(x1, y1, x2, y2);
}

VexBoolean_t VexUtilFrameFitAllToPaper(void)
{
    spy::record("VexUtilFrameFitAllToPaper");
    if (spy::engineDefault("VexUtilFrameFitAllToPaper"))
        return TRUE;
    SPY_FORWARD(VexUtilFrameFitAllToPaper);
    return real();
}

VexBoolean_t VexUtilWorkViewFitPaper(void)
{
    SPY_FORWARD(VexUtilWorkViewFitPaper);
    spy::record("VexUtilWorkViewFitPaper");
    return real();
}

VexBoolean_t VexEngRenderOffscreenImage(ExportRegion_e exportRegion, VexImageHandle_t imageHandle)
{
    SPY_FORWARD(VexEngRenderOffscreenImage);
    spy::record("VexEngRenderOffscreenImage", static_cast<int>(exportRegion));
    return real(exportRegion, imageHandle);
}

} // extern "C"
