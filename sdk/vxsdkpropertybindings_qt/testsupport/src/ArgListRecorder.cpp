#include <sdkqt_testsupport/ArgListRecorder.h>

#include <vxsdkbase/VexUtil.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace arglists {

namespace {

std::map<const ArgList_s*, std::vector<std::pair<std::string, std::string>>>& lists()
{
    static std::map<const ArgList_s*, std::vector<std::pair<std::string, std::string>>> recorded;
    return recorded;
}

void note(const ArgList_s* list, const char* name, std::string value)
{
    lists()[list].emplace_back(name ? name : "", std::move(value));
}

template <typename F>
F next(const char* name)
{
    void* address = dlsym(RTLD_NEXT, name);
    if (!address) {
        std::fprintf(stderr, "argument recorder: %s not found\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(address);
}

} // namespace

std::vector<std::string> argumentsOf(const ArgList_s* list)
{
    std::vector<std::string> out;
    const auto found = lists().find(list);
    if (found != lists().end())
        for (const auto& entry : found->second)
            out.push_back(entry.first + "=" + entry.second);
    return out;
}

std::vector<std::string> namesOf(const ArgList_s* list)
{
    std::vector<std::string> out;
    const auto found = lists().find(list);
    if (found != lists().end())
        for (const auto& entry : found->second)
            out.push_back(entry.first);
    return out;
}

long long integerOf(const ArgList_s* list, const std::string& name, long long fallback)
{
    const auto found = lists().find(list);
    if (found != lists().end())
        for (const auto& entry : found->second)
            if (entry.first == name)
                return std::strtoll(entry.second.c_str(), nullptr, 10);
    return fallback;
}

} // namespace arglists

#define RECORDER_NEXT(name) static const auto real = arglists::next<decltype(&name)>(#name)

extern "C" {

VexBoolean_t VexUtilArgListAppendInt(ArgList_s* list, const char* name, LgIndex_t value)
{
    RECORDER_NEXT(VexUtilArgListAppendInt);
    arglists::note(list, name, std::to_string(value));
    return real(list, name, value);
}

VexBoolean_t VexUtilArgListAppendDouble(ArgList_s* list, const char* name, double value)
{
    RECORDER_NEXT(VexUtilArgListAppendDouble);
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    arglists::note(list, name, text);
    return real(list, name, value);
}

VexBoolean_t VexUtilArgListAppendString(ArgList_s* list, const char* name, const char* value)
{
    RECORDER_NEXT(VexUtilArgListAppendString);
    arglists::note(list, name, value ? value : "(null)");
    return real(list, name, value);
}

VexBoolean_t VexUtilArgListAppendArbParamPtr(ArgList_s* list, const char* name, VexArbParam_t* value)
{
    RECORDER_NEXT(VexUtilArgListAppendArbParamPtr);
    arglists::note(list, name, "ptr");
    return real(list, name, value);
}

void VexUtilArgListDealloc(ArgList_s** list)
{
    RECORDER_NEXT(VexUtilArgListDealloc);
    if (list)
        arglists::lists().erase(*list);
    real(list);
}

} // extern "C"
