// Layout files (io/LayoutFile.h).
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"
#include "io/LayoutFile.h"
#include "macro/Recorder.h"

using namespace vx;

namespace {

bool fail(const char *functionName, const std::string &text)
{
    setLastError(std::string(functionName) + ": " + text);
    return false;
}

} // namespace

VexBoolean_t VexUtilSaveLayoutX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    LayoutSaveOptions options;
    options.path = args.text("FName").value_or(std::string());
    if (options.path.empty())
        return toBoolean(fail(__func__, "\"FName\" is missing."));
    options.includeData = args.integer("IncludeData").value_or(0) != 0;
    options.includePreview = args.integer("IncludePreview").value_or(0) != 0;
    options.useRelativePaths = args.integer("UseRelativePaths").value_or(0) != 0;
    std::string error;
    if (!saveLayout(options, error))
        return toBoolean(fail(__func__, options.path + ": " + error));
    return TRUE;
    VX_GUARD_END(FALSE)
}

// Alternative instructions (other data files in place of those the layout
// names) are not supported: an empty list or none is accepted.
VexBoolean_t VexUtilOpenLayout(const char *fileName, StringList_s *altInstructions, VexBoolean_t append)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!fileName || !*fileName)
        return toBoolean(fail(__func__, "no file name was given."));
    if (altInstructions) {
        if (!checkStringList(altInstructions, __func__))
            return FALSE;
        if (!altInstructions->items.empty())
            return toBoolean(fail(__func__, "alternative load instructions are not supported by this engine."));
    }
    std::string error;
    if (!openLayout(fileName, append != FALSE, error))
        return toBoolean(fail(__func__, error));
    recordImplicitCommand(openLayoutCommand(fileName, append != FALSE));
    return TRUE;
    VX_GUARD_END(FALSE)
}
