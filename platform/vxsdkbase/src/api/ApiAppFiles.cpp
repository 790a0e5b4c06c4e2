// VexApp: variable-name lists (app/VarNameList.h) and start-up files
// (app/StartupFile.h).
#include "app/StartupFile.h"
#include "app/VarNameList.h"
#include "core/Api.h"
#include "core/Messages.h"
#include "core/Values.h"

#include <vector>

using namespace vx;

namespace {

bool fail(const char *functionName, const std::string &text)
{
    setLastError(std::string(functionName) + ": " + text);
    return false;
}

} // namespace

// ---- variable-name lists ----

StringList_s *VexAppVarNameListCreateDefault(const StringList_s *existingVarNames, StringList_s *const *incomingVarNames,
                                             LgIndex_t numIncoming, VexBoolean_t appendNewNames)
{
    VX_GUARD_BEGIN
    // No existing list: nothing is loaded yet.
    if (existingVarNames && !checkStringList(existingVarNames, __func__))
        return nullptr;
    if (numIncoming < 0 || (numIncoming > 0 && !incomingVarNames)) {
        fail(__func__, "the incoming lists are missing.");
        return nullptr;
    }
    std::vector<const VarNameList *> incoming;
    for (LgIndex_t k = 0; k < numIncoming; ++k) {
        const StringList_s *list = incomingVarNames[k];
        if (list && !checkStringList(list, __func__))
            return nullptr;
        incoming.push_back(list ? &list->items : nullptr);
    }
    StringList_s *result = newStringList();
    result->items = defaultVarNameList(existingVarNames ? existingVarNames->items : VarNameList(), incoming,
                                       appendNewNames != FALSE);
    return result;
    VX_GUARD_END(nullptr)
}

LgIndex_t VexAppVarNameListGetVarOffset(const StringList_s *varNameList, const char *name)
{
    VX_GUARD_BEGIN
    if (!checkStringList(varNameList, __func__))
        return -1;
    if (!name) {
        fail(__func__, "the name is null.");
        return -1;
    }
    return varNameOffset(varNameList->items, name);
    VX_GUARD_END(-1)
}

VexBoolean_t VexAppVarNameListAddVarName(StringList_s *varNameList, LgIndex_t offset, const char *name)
{
    VX_GUARD_BEGIN
    if (!checkStringList(varNameList, __func__))
        return FALSE;
    std::string error;
    if (!addVarName(varNameList->items, offset, name ? name : "", error))
        return toBoolean(fail(__func__, error));
    return TRUE;
    VX_GUARD_END(FALSE)
}

// ---- start-up files ----

VexBoolean_t VexAppStartupFileGetPath(const char *description, const char *fileName, char **path)
{
    VX_GUARD_BEGIN
    if (!path)
        return toBoolean(fail(__func__, "the address of the result is null."));
    if (!fileName || !*fileName)
        return toBoolean(fail(__func__, "no file name was given."));
    const std::string found = startupFilePath(fileName);
    if (found.empty()) {
        setLastError(std::string(description && *description ? description : "Start-up") + " file \"" + fileName +
                     "\" is not in the engine's home folder.");
        return FALSE;
    }
    *path = allocString(found);
    return TRUE;
    VX_GUARD_END(FALSE)
}

// With showErrors the reason of a failure is also shown as an error
// message; it is always the last error message.
FILE *VexAppStartupFileOpen(const char *description, const char *path, const char *formatTag, int32_t *version,
                            VexBoolean_t showErrors)
{
    VX_GUARD_BEGIN
    const std::string what = description && *description ? description : "Start-up";
    std::string error;
    FILE *file = nullptr;
    int32_t found = 0;
    if (!path || !*path)
        error = "no path was given.";
    else if (!formatTag || !*formatTag)
        error = "no format tag was given.";
    else
        file = openStartupFile(path, formatTag, found, error);
    if (!file) {
        const std::string text = what + " file: " + error;
        setLastError(text);
        if (showErrors != FALSE)
            messageBox(text, MessageBoxType_Error);
        return nullptr;
    }
    if (version)
        *version = found;
    return file;
    VX_GUARD_END(nullptr)
}
