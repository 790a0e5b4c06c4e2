// Macros: recording, the extended command processors, running macro files
// and macro variables. The file syntax is described in macro/Runner.h, the
// recorded lines in macro/Recorder.h.
#include "core/Api.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"
#include "macro/MacroState.h"
#include "macro/MacroText.h"
#include "macro/Recorder.h"
#include "macro/Runner.h"

using namespace vx;

namespace {

bool failWith(const std::string &text)
{
    setLastError(text);
    return false;
}

} // namespace

VexBoolean_t VexUtilMacroAddCommandCallback(const char *processorName, VexMacroCommandCallback_pf callback)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!processorName || !*processorName)
        return toBoolean(failWith("VexUtilMacroAddCommandCallback: the processor name is empty."));
    if (!callback)
        return toBoolean(failWith("VexUtilMacroAddCommandCallback: the callback is null."));
    // A name registered again gets the new callback.
    macroState().processors[upperCase(processorName)] = {processorName, callback};
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilMacroIsRecordingActive(void)
{
    VX_GUARD_BEGIN
    return toBoolean(macroRecordingActive());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilUserMacroIsRecordingActive(void)
{
    VX_GUARD_BEGIN
    return toBoolean(userRecordingActive());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilMacroRecordExtCommand(const char *processorName, const char *command)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!processorName || !*processorName)
        return toBoolean(failWith("VexUtilMacroRecordExtCommand: the processor name is empty."));
    if (!command)
        return toBoolean(failWith("VexUtilMacroRecordExtCommand: the command is null."));
    const std::string name = processorName;
    const std::string text = command;
    if (name.find_first_of("\r\n") != std::string::npos || text.find_first_of("\r\n") != std::string::npos)
        return toBoolean(failWith("VexUtilMacroRecordExtCommand: a command of a processor is one line."));
    if (!macroRecordingActive())
        return toBoolean(failWith("VexUtilMacroRecordExtCommand: no macro is being recorded."));
    recordMacroText(extendedCommandLine(name, text));
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilMacroRecordRawCommand(const char *command)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!command || !*command)
        return toBoolean(failWith("VexUtilMacroRecordRawCommand: the command is empty."));
    if (!macroRecordingActive())
        return toBoolean(failWith("VexUtilMacroRecordRawCommand: no macro is being recorded."));
    recordMacroText(command);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilMacroRunFile(const char *fileName)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!fileName || !*fileName)
        return toBoolean(failWith("VexUtilMacroRunFile: no file name given."));
    return toBoolean(runMacroFile(fileName));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilMacroSetMacroVar(const char *name, const char *value)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!name || !isMacroVariableName(name))
        return toBoolean(failWith(std::string("VexUtilMacroSetMacroVar: \"") + (name ? name : "") +
                                  "\" is not a macro variable name (a letter or '_', then letters, digits or '_')."));
    if (!value)
        return toBoolean(failWith("VexUtilMacroSetMacroVar: the value is null."));
    macroState().variables[upperCase(name)] = value;
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexEngMacroRecordEnd(void)
{
    VX_GUARD_BEGIN
    return toBoolean(endUserRecording());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppDiagnosticMacroRecordIsEnabled(void)
{
    VX_GUARD_BEGIN
    return toBoolean(diagnosticRecordingActive());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppDiagnosticMacroRecordStart(const char *fileName, VexBoolean_t resume, const char *headerText)
{
    VX_GUARD_BEGIN
    return toBoolean(startDiagnosticRecording(fileName ? fileName : "", resume != FALSE, headerText ? headerText : ""));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppDiagnosticMacroRecordStop(VexBoolean_t writeClosingText, const char *closingText)
{
    VX_GUARD_BEGIN
    return toBoolean(stopDiagnosticRecording(writeClosingText != FALSE, closingText ? closingText : ""));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppMacroExpandMacroVariables(const char *text, char **expandedText)
{
    VX_GUARD_BEGIN
    if (!text)
        return toBoolean(failWith("VexAppMacroExpandMacroVariables: the text is null."));
    if (!expandedText)
        return toBoolean(failWith("VexAppMacroExpandMacroVariables: the address of the result is null."));
    std::string expanded;
    std::string error;
    if (!expandMacroVariables(text, macroState().variables, expanded, error))
        return toBoolean(failWith("VexAppMacroExpandMacroVariables: " + error + "."));
    *expandedText = allocString(expanded);
    return TRUE;
    VX_GUARD_END(FALSE)
}

void VexAppMacroRecordCancel(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    cancelUserRecording();
    VX_GUARD_END_VOID
}

VexBoolean_t VexAppMacroRecordEnd(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(endUserRecording());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppMacroRecordIsAllowed(void)
{
    VX_GUARD_BEGIN
    return toBoolean(!userRecordingActive());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexAppMacroRecordStart(const char *fileName)
{
    VX_GUARD_BEGIN
    return toBoolean(startUserRecording(fileName ? fileName : ""));
    VX_GUARD_END(FALSE)
}
