#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <string>

namespace vantrex {
namespace toolbox {
namespace {

const char* const kIValue = "IValue";
const char* const kDValue = "DValue";
const char* const kSValue = "StrValue";
const char* const kSetValue = "SetValue";
constexpr long kMaxPathNames = 7;

void appendNameIds(std::initializer_list<const char*> names, RawArray<long long>& ids)
{
    for (const char* name : names) {
        if (!name)
            break;
        ids.append(VexUtilStyleNameGetID(name));
    }
}

} // namespace

StyleValue::StyleValue(const char* name1, const char* name2, const char* name3, const char* name4,
                       const char* name5, const char* name6, const char* name7)
{
    appendNameIds({name1, name2, name3, name4, name5, name6, name7}, m_ids);
}

StyleValue::StyleValue(const StringList& path)
{
    const LgIndex_t count = path.size();
    for (LgIndex_t i = 1; i <= count; ++i)
        m_ids.append(VexUtilStyleNameGetID(path.get(i).c_str()));
}

StyleValue::~StyleValue() = default;

SetValueReturnCode_e StyleValue::styleSetLowLevel(const ArgList& list) const
{
    return VexUtilStyleSetLowLevelX(list.getRef());
}

GetValueReturnCode_e StyleValue::styleGetLowLevel(const ArgList& list) const
{
    return VexUtilStyleGetLowLevelX(list.getRef());
}

void StyleValue::initMacroIDsfromStyleValueNames(const char* name1, const char* name2, const char* name3,
                                                 const char* name4, const char* name5, const char* name6,
                                                 const char* name7, RawArray<long long>& ids)
{
    appendNameIds({name1, name2, name3, name4, name5, name6, name7}, ids);
}

namespace {

// The whole path of a request: ids as given when they hold the terminator,
// otherwise the style value's own identifiers followed by ids.
bool appendPath(const RawArray<long long>& own, const RawArray<long long>& ids, const ArgList& list)
{
    RawArray<long long> path;
    if (std::find(ids.begin(), ids.end(), -1LL) != ids.end()) {
        path = ids;
    } else {
        path = own;
        path.append(ids);
    }
    const auto end = std::find(path.begin(), path.end(), -1LL);
    // The engine reads seven names at most: a longer path is left out
    // whole, so that the engine refuses the request instead of addressing a
    // shorter path.
    if (end - path.begin() > kMaxPathNames)
        return false;
    bool ok = true;
    int position = 1;
    for (auto it = path.begin(); it != end; ++it) {
        const std::string name = "P" + std::to_string(position++);
        ok = list.appendInt(name.c_str(), *it) && ok;
    }
    return ok;
}

} // namespace

bool StyleValue::setupSetValueArgList(const RawArray<long long>& ids, const Set* objects, LgIndex_t offset1,
                                      LgIndex_t offset2, AssignOp_e assignOp, const ArgList& list) const
{
    bool ok = appendPath(m_ids, ids, list);
    ok = list.appendInt("Offset1", offset1) && ok;
    ok = list.appendInt("Offset2", offset2) && ok;
    if (objects)
        ok = list.appendArbParam("ObjectSet", reinterpret_cast<VexArbParam_t>(objects->getRef())) && ok;
    ok = list.appendInt("AssignOp", static_cast<LgIndex_t>(assignOp)) && ok;
    return ok;
}

bool StyleValue::setupGetValueArgList(const RawArray<long long>& ids, LgIndex_t offset1, LgIndex_t offset2,
                                      const ArgList& list) const
{
    bool ok = appendPath(m_ids, ids, list);
    ok = list.appendInt("Offset1", offset1) && ok;
    ok = list.appendInt("Offset2", offset2) && ok;
    return ok;
}

// The appends' results are not checked here: a list that lacks its value is
// refused by the engine, which then gives its own error text.

GetValueReturnCode_e StyleValue::getIntegerValue(LgIndex_t* value, const ArgList& list) const
{
    VexArbParam_t* cell = list.newIntResult();
    VexUtilArgListAppendArbParamPtr(list.getRef(), kIValue, cell);
    const GetValueReturnCode_e code = getFromArgList(list);
    if (returnCodeOk(code))
        *value = *cell;
    return code;
}

GetValueReturnCode_e StyleValue::getFinalValue(double* value, const ArgList& list) const
{
    double* cell = list.newDoubleResult();
    VexUtilArgListAppendDoublePtr(list.getRef(), kDValue, cell);
    const GetValueReturnCode_e code = getFromArgList(list);
    if (returnCodeOk(code) && value)
        *value = *cell;
    return code;
}

GetValueReturnCode_e StyleValue::getFinalValue(bool* value, const ArgList& list) const
{
    LgIndex_t number = 0;
    const GetValueReturnCode_e code = getIntegerValue(&number, list);
    if (returnCodeOk(code) && value)
        *value = number != 0;
    return code;
}

GetValueReturnCode_e StyleValue::getFinalValue(char** value, const ArgList& list) const
{
    VexArbParam_t* cell = list.newIntResult();
    VexUtilArgListAppendArbParamPtr(list.getRef(), kSValue, cell);
    const GetValueReturnCode_e code = getFromArgList(list);
    char* text = reinterpret_cast<char*>(*cell);
    *cell = 0;
    if (returnCodeOk(code) && value) {
        *value = text;
        return code;
    }
    if (text)
        VexUtilStringDealloc(&text);
    return code;
}

GetValueReturnCode_e StyleValue::getFinalValue(std::string* value, const ArgList& list) const
{
    char* text = nullptr;
    const GetValueReturnCode_e code = getFinalValue(&text, list);
    if (returnCodeOk(code) && value)
        *value = text ? std::string(text) : std::string();
    if (text)
        VexUtilStringDealloc(&text);
    return code;
}

SetValueReturnCode_e StyleValue::setIntegerValue(LgIndex_t value, const ArgList& list) const
{
    list.appendInt(kIValue, value);
    list.appendDouble(kDValue, static_cast<double>(value));
    return setFromArgList(list);
}

SetValueReturnCode_e StyleValue::setFinalValue(double value, const ArgList& list) const
{
    list.appendDouble(kDValue, value);
    return setFromArgList(list);
}

SetValueReturnCode_e StyleValue::setFinalValue(bool value, const ArgList& list) const
{
    return setIntegerValue(value ? 1 : 0, list);
}

SetValueReturnCode_e StyleValue::setFinalValue(const char* value, const ArgList& list) const
{
    list.appendString(kSValue, value ? value : "");
    return setFromArgList(list);
}

SetValueReturnCode_e StyleValue::setFinalValue(const std::string& value, const ArgList& list) const
{
    return setFinalValue(value.c_str(), list);
}

SetValueReturnCode_e StyleValue::setFinalValue(const Set& value, const ArgList& list) const
{
    list.appendArbParam(kSetValue, reinterpret_cast<VexArbParam_t>(value.getRef()));
    return setFromArgList(list);
}

bool StyleValue::returnCodeOk(SetValueReturnCode_e code)
{
    return code == SetValueReturnCode_Ok || code == SetValueReturnCode_DuplicateValue;
}

bool StyleValue::returnCodeOk(GetValueReturnCode_e code)
{
    return code == GetValueReturnCode_Ok;
}

} // namespace toolbox
} // namespace vantrex
