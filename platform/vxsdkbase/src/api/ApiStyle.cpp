// Low-level style calls, linking, export and print settings, and the
// style-name identifiers.
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/Enums.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"
#include "model/StyleAccess.h"
#include "style/StyleNames.h"
#include "style/StyleSchema.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

#include <cmath>

using namespace vx;

namespace {

SetValueReturnCode_e refuse(SetValueReturnCode_e code, const std::string &text)
{
    styleState().lastError = text;
    return code;
}

// attribute and optional sub-attribute under a fixed group, as the setup
// calls address them.
SetValueReturnCode_e setGroupValue(const char *group, const char *attribute, const char *subAttribute,
                                   double dValue, VexArbParam_t iValue)
{
    if (!attribute || !*attribute)
        return refuse(SetValueReturnCode_InvalidCommandOption, std::string(group) + ": the attribute is missing.");
    std::vector<std::string> path = {group, attribute};
    if (subAttribute && *subAttribute)
        path.push_back(subAttribute);
    return styleSetPath(path, lowLevelInput(path, dValue, iValue));
}

} // namespace

SetValueReturnCode_e VexUtilLinkingSetValue(const char *attribute, const char *subAttribute, double dValue,
                                            VexArbParam_t iValue)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setGroupValue("GlobalLinking", attribute, subAttribute, dValue, iValue);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

SetValueReturnCode_e VexUtilExportSetup(const char *attribute, const char *subAttribute, double dValue,
                                        VexArbParam_t iValue)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setGroupValue("ExportSetup", attribute, subAttribute, dValue, iValue);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

SetValueReturnCode_e VexUtilPrintSetup(const char *attribute, const char *subAttribute, double dValue,
                                       VexArbParam_t iValue)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return setGroupValue("PrintSetup", attribute, subAttribute, dValue, iValue);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

char *VexUtilStyleGetLastErrorString(void)
{
    VX_GUARD_BEGIN
    const std::string &text = styleState().lastError;
    return text.empty() ? nullptr : allocString(text);
    VX_GUARD_END(nullptr)
}

SetValueReturnCode_e VexUtilStyleSetLowLevel(void *, double dValue, VexArbParam_t iValue,
                                             VexArbParam_t objectSetOrOffset, AssignOp_e assignModifier,
                                             const char *p1, const char *p2, const char *p3, const char *p4,
                                             const char *p5, const char *p6, VexBoolean_t doRecording)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    styleState().lastError.clear();
    StyleAddress a;
    for (const char *p : {p1, p2, p3, p4, p5, p6}) {
        if (!p)
            break;
        a.path.push_back(p);
    }
    if (a.path.empty())
        return refuse(SetValueReturnCode_InvalidCommandOption, "The style path is empty.");
    if (!assignOpOf(enumInteger(assignModifier), a.assignOp))
        return refuse(SetValueReturnCode_InvalidCommandOption,
                      std::to_string(enumInteger(assignModifier)) + " is not an assignment operator.");
    a.record = doRecording != FALSE;
    const StyleScope scope = scopeOfPath(a.path);
    if (scope == StyleScope::FieldMap || scope == StyleScope::LineMap) {
        const Set_s *set = reinterpret_cast<const Set_s *>(static_cast<intptr_t>(objectSetOrOffset));
        if (set) {
            if (!checkSet(set, __func__))
                return refuse(SetValueReturnCode_InvalidVarOrZone, lastError());
            a.hasObjects = true;
            a.objects = set->members;
        }
    } else if (objectSetOrOffset > 0) {
        a.offset1 = objectSetOrOffset;
    }
    return styleSet(a, lowLevelInput(a.path, dValue, iValue));
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

SetValueReturnCode_e VexUtilStyleSetLowLevelX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    styleState().lastError.clear();
    if (!checkArgList(argList, __func__))
        return refuse(SetValueReturnCode_InvalidCommandOption, lastError());
    ArgReader args(argList, __func__);
    StyleAddress a;
    if (!readStyleAddress(args, a, __func__))
        return refuse(SetValueReturnCode_InvalidCommandOption, lastError());
    StyleInput in;
    in.i = args.integer("IValue");
    in.d = args.real("DValue");
    in.s = args.text("StrValue");
    if (auto p = args.pointer("SetValue")) {
        const Set_s *set = static_cast<const Set_s *>(*p);
        if (!checkSet(set, __func__))
            return refuse(SetValueReturnCode_InvalidValue, lastError());
        in.set = set->members;
    }
    return styleSet(a, in);
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

GetValueReturnCode_e VexUtilStyleGetLowLevelX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    if (!checkArgList(argList, __func__))
        return GetValueReturnCode_SyntaxError;
    ArgReader args(argList, __func__);
    StyleAddress a;
    if (!readStyleAddress(args, a, __func__))
        return GetValueReturnCode_SyntaxError;
    LgIndex_t *iResult = args.integerResult("IValue");
    double *dResult = args.realResult("DValue");
    LgIndex_t *sResult = args.integerResult("StrValue");
    LgIndex_t *setResult = args.integerResult("SetValue");
    if (!iResult && !dResult && !sResult && !setResult) {
        setLastError("VexUtilStyleGetLowLevelX: no result address (\"IValue\", \"DValue\", \"StrValue\" or \"SetValue\").");
        return GetValueReturnCode_SyntaxError;
    }
    StyleDatum d;
    const GetValueReturnCode_e code = styleGet(a, d);
    if (code != GetValueReturnCode_Ok)
        return code;
    bool filled = false;
    if (iResult && d.isNumber() && std::floor(d.number()) == d.number()) {
        *iResult = d.kind == StyleDatum::Kind::Int ? d.i : static_cast<LgIndex_t>(d.d);
        filled = true;
    }
    if (dResult && d.isNumber()) {
        *dResult = d.number();
        filled = true;
    }
    if (sResult && d.kind == StyleDatum::Kind::Text) {
        *sResult = static_cast<LgIndex_t>(reinterpret_cast<intptr_t>(allocString(d.s)));
        filled = true;
    }
    if (setResult && d.kind == StyleDatum::Kind::Set) {
        *setResult = static_cast<LgIndex_t>(reinterpret_cast<intptr_t>(newSetFrom(d.set)));
        filled = true;
    }
    if (!filled) {
        setLastError("The style value \"" + joinStylePath(a.path) + "\" is not of the type asked for.");
        return GetValueReturnCode_ResultTypeError;
    }
    return GetValueReturnCode_Ok;
    VX_GUARD_END(GetValueReturnCode_ContextError)
}

LgIndex_t VexUtilStyleNameGetID(const char *styleName)
{
    VX_GUARD_BEGIN
    if (!styleName || !*styleName) {
        setLastError("VexUtilStyleNameGetID: the style name is empty.");
        return 0;
    }
    return styleNameId(styleName);
    VX_GUARD_END(0)
}

const char *VexUtilStyleNameGetString(LgIndex_t styleNameID)
{
    VX_GUARD_BEGIN
    return styleNameOf(styleNameID);
    VX_GUARD_END(nullptr)
}
