// Value plumbing: engine texts, string lists, sets, argument lists, arrays
// and auxiliary data. Whatever the engine hands out is freed by the caller
// with the matching Dealloc, which clears the caller's handle; a null,
// freed or foreign handle is refused with the last error message set.
#include "core/Api.h"
#include "core/Enums.h"
#include "core/ArgList.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/StateBus.h"
#include "core/Values.h"
#include "model/AuxData.h"
#include "model/ModelState.h"

#include <limits>

using namespace vx;

namespace {

bool checkName(const char *name, const char *functionName)
{
    if (name && *name)
        return true;
    setLastError(std::string(functionName) + ": the argument name is empty.");
    return false;
}

VexBoolean_t append(ArgList_s *list, const char *name, const char *functionName, ArgList_s::Entry entry)
{
    if (!checkArgList(list, functionName) || !checkName(name, functionName))
        return FALSE;
    entry.name = name;
    list->entries.push_back(std::move(entry));
    return TRUE;
}

// String-list positions count from 1.
bool validPosition(const StringList_s *list, LgIndex_t position, const char *functionName)
{
    if (position >= 1 && position <= static_cast<LgIndex_t>(list->items.size()))
        return true;
    setLastError(std::string(functionName) + ": position " + std::to_string(position) +
                 " is outside the list of " + std::to_string(list->items.size()) + ".");
    return false;
}

} // namespace

// ---- engine texts ----

char *VexUtilStringAlloc(LgIndex_t maxLength, const char *)
{
    VX_GUARD_BEGIN
    if (maxLength < 0) {
        setLastError("VexUtilStringAlloc: negative length.");
        return nullptr;
    }
    return allocStringBuffer(static_cast<size_t>(maxLength));
    VX_GUARD_END(nullptr)
}

void VexUtilStringDealloc(char **string)
{
    VX_GUARD_BEGIN
    if (!string || !*string)
        return;
    if (!freeString(*string)) {
        reportInternal("VexUtilStringDealloc: not a text allocated by the engine");
        setLastError("VexUtilStringDealloc: not a text allocated by the engine.");
        return;
    }
    *string = nullptr;
    VX_GUARD_END_VOID
}

// ---- arrays ----

void *VexUtilArrayAlloc(LgIndex_t byteCount, const char *)
{
    VX_GUARD_BEGIN
    if (byteCount < 0) {
        setLastError("VexUtilArrayAlloc: negative size.");
        return nullptr;
    }
    return allocArray(static_cast<size_t>(byteCount));
    VX_GUARD_END(nullptr)
}

void VexUtilArrayDealloc(void **array)
{
    VX_GUARD_BEGIN
    if (!array || !*array)
        return;
    if (!freeArray(*array)) {
        reportInternal("VexUtilArrayDealloc: not an array allocated by the engine");
        setLastError("VexUtilArrayDealloc: not an array allocated by the engine.");
        return;
    }
    *array = nullptr;
    VX_GUARD_END_VOID
}

// ---- sets ----

Set_s *VexUtilSetAlloc(VexBoolean_t)
{
    VX_GUARD_BEGIN
    return newSet();
    VX_GUARD_END(nullptr)
}

void VexUtilSetDealloc(Set_s **set)
{
    VX_GUARD_BEGIN
    if (!set || !*set)
        return;
    if (!liveSets().contains(*set)) {
        reportInternal("VexUtilSetDealloc: not a live set");
        setLastError("VexUtilSetDealloc: the set handle names no live set.");
        return;
    }
    deleteSet(*set);
    *set = nullptr;
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilSetAddMember(Set_s *set, LgIndex_t member, VexBoolean_t)
{
    VX_GUARD_BEGIN
    if (!checkSet(set, __func__))
        return FALSE;
    if (member < 1) {
        setLastError("VexUtilSetAddMember: set members are positive, not " + std::to_string(member) + ".");
        return FALSE;
    }
    set->members.insert(member);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilSetCopy(Set_s *dest, const Set_s *source, VexBoolean_t)
{
    VX_GUARD_BEGIN
    if (!checkSet(dest, __func__) || !checkSet(source, __func__))
        return FALSE;
    if (dest != source)
        dest->members = source->members;
    return TRUE;
    VX_GUARD_END(FALSE)
}

LgIndex_t VexUtilSetGetNextMember(const Set_s *set, LgIndex_t member)
{
    VX_GUARD_BEGIN
    if (!checkSet(set, __func__))
        return 0;
    auto it = set->members.upper_bound(member);
    return it == set->members.end() ? 0 : *it;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilSetIsEmpty(const Set_s *set)
{
    VX_GUARD_BEGIN
    if (!checkSet(set, __func__))
        return TRUE;
    return toBoolean(set->members.empty());
    VX_GUARD_END(TRUE)
}

// ---- string lists ----

StringList_s *VexUtilStringListAlloc(void)
{
    VX_GUARD_BEGIN
    return newStringList();
    VX_GUARD_END(nullptr)
}

void VexUtilStringListDealloc(StringList_s **stringList)
{
    VX_GUARD_BEGIN
    if (!stringList || !*stringList)
        return;
    if (!liveStringLists().contains(*stringList)) {
        reportInternal("VexUtilStringListDealloc: not a live string list");
        setLastError("VexUtilStringListDealloc: the handle names no live string list.");
        return;
    }
    deleteStringList(*stringList);
    *stringList = nullptr;
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilStringListAppend(StringList_s *target, const StringList_s *source)
{
    VX_GUARD_BEGIN
    if (!checkStringList(target, __func__) || !checkStringList(source, __func__))
        return FALSE;
    const std::vector<std::string> items = source->items;
    target->items.insert(target->items.end(), items.begin(), items.end());
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilStringListAppendString(StringList_s *stringList, const char *string)
{
    VX_GUARD_BEGIN
    if (!checkStringList(stringList, __func__))
        return FALSE;
    stringList->items.push_back(string ? string : "");
    return TRUE;
    VX_GUARD_END(FALSE)
}

void VexUtilStringListClear(StringList_s *stringList)
{
    VX_GUARD_BEGIN
    if (checkStringList(stringList, __func__))
        stringList->items.clear();
    VX_GUARD_END_VOID
}

StringList_s *VexUtilStringListCopy(const StringList_s *stringList)
{
    VX_GUARD_BEGIN
    if (!checkStringList(stringList, __func__))
        return nullptr;
    StringList_s *copy = newStringList();
    copy->items = stringList->items;
    return copy;
    VX_GUARD_END(nullptr)
}

StringList_s *VexUtilStringListFromNLString(const char *string)
{
    VX_GUARD_BEGIN
    if (!string) {
        setLastError("VexUtilStringListFromNLString: the text is null.");
        return nullptr;
    }
    StringList_s *list = newStringList();
    const std::string text = string;
    if (!text.empty()) {
        size_t start = 0;
        for (;;) {
            const size_t end = text.find('\n', start);
            list->items.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    return list;
    VX_GUARD_END(nullptr)
}

char *VexUtilStringListToNLString(const StringList_s *stringList)
{
    VX_GUARD_BEGIN
    if (!checkStringList(stringList, __func__))
        return nullptr;
    std::string joined;
    for (size_t k = 0; k < stringList->items.size(); ++k) {
        if (k > 0)
            joined += '\n';
        joined += stringList->items[k];
    }
    return allocString(joined);
    VX_GUARD_END(nullptr)
}

LgIndex_t VexUtilStringListGetCount(const StringList_s *stringList)
{
    VX_GUARD_BEGIN
    if (!checkStringList(stringList, __func__))
        return 0;
    return static_cast<LgIndex_t>(stringList->items.size());
    VX_GUARD_END(0)
}

const char *VexUtilStringListGetRawStringPtr(const StringList_s *stringList, LgIndex_t stringNumber)
{
    VX_GUARD_BEGIN
    if (!checkStringList(stringList, __func__) || !validPosition(stringList, stringNumber, __func__))
        return nullptr;
    return stringList->items[static_cast<size_t>(stringNumber - 1)].c_str();
    VX_GUARD_END(nullptr)
}

char *VexUtilStringListGetString(const StringList_s *stringList, LgIndex_t stringNumber)
{
    VX_GUARD_BEGIN
    if (!checkStringList(stringList, __func__) || !validPosition(stringList, stringNumber, __func__))
        return nullptr;
    return allocString(stringList->items[static_cast<size_t>(stringNumber - 1)]);
    VX_GUARD_END(nullptr)
}

VexBoolean_t VexUtilStringListInsertString(StringList_s *stringList, LgIndex_t stringNumber, const char *string)
{
    VX_GUARD_BEGIN
    if (!checkStringList(stringList, __func__))
        return FALSE;
    if (stringNumber < 1) {
        setLastError("VexUtilStringListInsertString: positions count from 1.");
        return FALSE;
    }
    // Beyond the end the list grows with empty entries.
    auto &items = stringList->items;
    if (static_cast<size_t>(stringNumber) > items.size() + 1)
        items.resize(static_cast<size_t>(stringNumber - 1));
    items.insert(items.begin() + (stringNumber - 1), string ? string : "");
    return TRUE;
    VX_GUARD_END(FALSE)
}

void VexUtilStringListRemoveString(StringList_s *stringList, LgIndex_t stringNumber)
{
    VX_GUARD_BEGIN
    if (!checkStringList(stringList, __func__) || !validPosition(stringList, stringNumber, __func__))
        return;
    stringList->items.erase(stringList->items.begin() + (stringNumber - 1));
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilStringListSetString(StringList_s *stringList, LgIndex_t stringNumber, const char *string)
{
    VX_GUARD_BEGIN
    if (!checkStringList(stringList, __func__))
        return FALSE;
    if (stringNumber < 1) {
        setLastError("VexUtilStringListSetString: positions count from 1.");
        return FALSE;
    }
    auto &items = stringList->items;
    if (static_cast<size_t>(stringNumber) > items.size())
        items.resize(static_cast<size_t>(stringNumber));
    items[static_cast<size_t>(stringNumber - 1)] = string ? string : "";
    return TRUE;
    VX_GUARD_END(FALSE)
}

// ---- argument lists ----

ArgList_s *VexUtilArgListAlloc(void)
{
    VX_GUARD_BEGIN
    return newArgList();
    VX_GUARD_END(nullptr)
}

void VexUtilArgListDealloc(ArgList_s **argList)
{
    VX_GUARD_BEGIN
    if (!argList || !*argList)
        return;
    if (!liveArgLists().contains(*argList)) {
        reportInternal("VexUtilArgListDealloc: not a live argument list");
        setLastError("VexUtilArgListDealloc: the handle names no live argument list.");
        return;
    }
    deleteArgList(*argList);
    *argList = nullptr;
    VX_GUARD_END_VOID
}

void VexUtilArgListClear(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    if (checkArgList(argList, __func__))
        argList->entries.clear();
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilArgListAppendInt(ArgList_s *argList, const char *name, LgIndex_t value)
{
    VX_GUARD_BEGIN
    ArgList_s::Entry e;
    e.kind = ArgList_s::Entry::Kind::Int;
    e.i = value;
    return append(argList, name, __func__, std::move(e));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilArgListAppendDouble(ArgList_s *argList, const char *name, double value)
{
    VX_GUARD_BEGIN
    ArgList_s::Entry e;
    e.kind = ArgList_s::Entry::Kind::Double;
    e.d = value;
    return append(argList, name, __func__, std::move(e));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilArgListAppendString(ArgList_s *argList, const char *name, const char *value)
{
    VX_GUARD_BEGIN
    if (!value) {
        setLastError("VexUtilArgListAppendString: the text is null.");
        return FALSE;
    }
    ArgList_s::Entry e;
    e.kind = ArgList_s::Entry::Kind::String;
    e.s = value;
    return append(argList, name, __func__, std::move(e));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilArgListAppendArbParamPtr(ArgList_s *argList, const char *name, VexArbParam_t *value)
{
    VX_GUARD_BEGIN
    if (!value) {
        setLastError("VexUtilArgListAppendArbParamPtr: the result address is null.");
        return FALSE;
    }
    ArgList_s::Entry e;
    e.kind = ArgList_s::Entry::Kind::IntPtr;
    e.p = value;
    return append(argList, name, __func__, std::move(e));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilArgListAppendDoublePtr(ArgList_s *argList, const char *name, double *value)
{
    VX_GUARD_BEGIN
    if (!value) {
        setLastError("VexUtilArgListAppendDoublePtr: the result address is null.");
        return FALSE;
    }
    ArgList_s::Entry e;
    e.kind = ArgList_s::Entry::Kind::DoublePtr;
    e.p = value;
    return append(argList, name, __func__, std::move(e));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilArgListAppendArray(ArgList_s *argList, const char *name, const void *firstElement)
{
    VX_GUARD_BEGIN
    if (!firstElement) {
        setLastError("VexUtilArgListAppendArray: the array is null.");
        return FALSE;
    }
    ArgList_s::Entry e;
    e.kind = ArgList_s::Entry::Kind::Array;
    e.p = const_cast<void *>(firstElement);
    return append(argList, name, __func__, std::move(e));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilArgListAppendStringList(ArgList_s *argList, const char *name, StringList_s *stringList)
{
    VX_GUARD_BEGIN
    if (!checkStringList(stringList, __func__))
        return FALSE;
    ArgList_s::Entry e;
    e.kind = ArgList_s::Entry::Kind::StringList;
    e.list = stringList->items;
    return append(argList, name, __func__, std::move(e));
    VX_GUARD_END(FALSE)
}

// ---- auxiliary data ----

VexBoolean_t VexUtilAuxDataBeginAssign(void)
{
    VX_GUARD_BEGIN
    ++modelState().auxAssignDepth;
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilAuxDataEndAssign(void)
{
    VX_GUARD_BEGIN
    ModelState &state = modelState();
    if (state.auxAssignDepth == 0) {
        setLastError("VexUtilAuxDataEndAssign: no assignment was begun.");
        return FALSE;
    }
    if (--state.auxAssignDepth == 0) {
        const std::set<VexUniqueID_t> changed = std::move(state.auxFramesChanged);
        state.auxFramesChanged.clear();
        for (VexUniqueID_t frameID : changed)
            emitStateChange(StateChange_AuxDataFrame, frameID);
    }
    return TRUE;
    VX_GUARD_END(FALSE)
}

AuxData_s *VexUtilAuxDataFrameGetRef(void)
{
    VX_GUARD_BEGIN
    Frame *f = model().currentFrame();
    if (!f) {
        setLastError("VexUtilAuxDataFrameGetRef: there is no frame.");
        return nullptr;
    }
    return f->aux;
    VX_GUARD_END(nullptr)
}

namespace {

VexBoolean_t setAuxItem(AuxData_s *auxData, const char *name, const char *value, bool retain, const char *functionName)
{
    if (!checkAuxData(auxData, functionName) || !checkName(name, functionName))
        return FALSE;
    if (!value) {
        setLastError(std::string(functionName) + ": the value is null.");
        return FALSE;
    }
    AuxData_s::Item item;
    item.value = value;
    item.retain = retain;
    auto it = auxData->items.find(name);
    if (it != auxData->items.end() && it->second.value == item.value && it->second.retain == item.retain)
        return TRUE;
    auxData->items[name] = item;
    auxDataChanged(auxData);
    return TRUE;
}

} // namespace

VexBoolean_t VexUtilAuxDataSetItem(AuxData_s *auxData, const char *name, VexArbParam_t value, AuxDataType_e type,
                                   VexBoolean_t retain)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (enumInteger(type) != AuxDataType_String) {
        setLastError("VexUtilAuxDataSetItem: only text items are kept.");
        return FALSE;
    }
    return setAuxItem(auxData, name, reinterpret_cast<const char *>(static_cast<intptr_t>(value)), retain != FALSE,
                      __func__);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilAuxDataSetStrItem(AuxData_s *auxData, const char *name, const char *value)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setAuxItem(auxData, name, value, true, __func__);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilAuxDataGetItemByName(const AuxData_s *auxData, const char *name, VexArbParam_t *value,
                                         AuxDataType_e *type, VexBoolean_t *retain)
{
    VX_GUARD_BEGIN
    if (!checkAuxData(auxData, __func__) || !checkName(name, __func__))
        return FALSE;
    auto it = auxData->items.find(name);
    if (it == auxData->items.end())
        return FALSE;
    // The value is the engine's own text, valid until the item changes.
    if (value)
        *value = static_cast<VexArbParam_t>(reinterpret_cast<intptr_t>(it->second.value.c_str()));
    if (type)
        *type = it->second.type;
    if (retain)
        *retain = toBoolean(it->second.retain);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilAuxDataGetStrItemByName(const AuxData_s *auxData, const char *name, char **value)
{
    VX_GUARD_BEGIN
    if (!checkAuxData(auxData, __func__) || !checkName(name, __func__))
        return FALSE;
    if (!value) {
        setLastError("VexUtilAuxDataGetStrItemByName: the address of the result is null.");
        return FALSE;
    }
    auto it = auxData->items.find(name);
    if (it == auxData->items.end())
        return FALSE;
    *value = allocString(it->second.value);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilAuxDataDeleteItemByName(AuxData_s *auxData, const char *name)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkAuxData(auxData, __func__) || !checkName(name, __func__))
        return FALSE;
    if (auxData->items.erase(name) == 0)
        return FALSE;
    auxDataChanged(auxData);
    return TRUE;
    VX_GUARD_END(FALSE)
}
