#include <zqapp/MacroProcessors.h>

#include <zqapp/AppServices.h>
#include <zqapp/PlotKinds.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <cstring>
#include <exception>
#include <string>

namespace vantrexzq {

namespace {

const char* const kProcessorNames[] = {"Vantrex ZQ", "VantrexZQ", "ZQ"};

bool runCommand(const std::string& command, std::string& error)
{
    const int code = macroLanguage().executeMacroCommand(command, error);
    if (code == 1 || code == 2) {
        if (error.empty())
            error = "Error processing macro: " + command;
        return false;
    }
    if (code == 3) {
        std::string lastError;
        if (!macroLanguage().parseAndDispatch(command, lastError)) {
            error = lastError;
            return false;
        }
    }
    return true;
}

} // namespace

void registerMacroProcessors()
{
    ZQAppLock lock;
    for (const char* name : kProcessorNames)
        VexUtilMacroAddCommandCallback(name, &processMacroCommand);
}

VexBoolean_t processMacroCommand(const char* command, char** errorText)
{
    const std::string text = command ? command : "";
    std::string error;
    bool ok = false;
    macroLanguage().setRunningFromMacro(true);
    {
        ZQAppLock lock;
        setInterfacePlotKind(0);
        try {
            ok = runCommand(text, error);
        } catch (const std::exception& e) {
            // Nothing escapes into the engine.
            error = e.what();
            ok = false;
        }
        macroLanguage().setRunningFromMacro(false);
        if (!ok && errorText) {
            char* copy = VexUtilStringAlloc(static_cast<LgIndex_t>(error.size() + 1), "Macro Error");
            if (copy) {
                std::memcpy(copy, error.c_str(), error.size() + 1);
                *errorText = copy;
            }
        }
    }
    return ok ? TRUE : FALSE;
}

} // namespace vantrexzq
