#include <zqdatacore/EquationAlteration.h>

#include <zqcore/Messages.h>

#include <vxsdkbase/VexUtil.h>

#include <cstdint>

namespace vantrexzq {

bool alterDataWithEquation(const std::string& equation, const Set_s* zones, bool ignoreDivideByZero, int mode,
                           int& returnCode, int& errorPosition)
{
    ArgList_s* list = VexUtilArgListAlloc();
    VexArbParam_t code = 0;
    VexArbParam_t position = 0;
    VexUtilArgListAppendString(list, "Equation", equation.c_str());
    VexUtilArgListAppendInt(list, "VarDataType", 1);
    VexUtilArgListAppendInt(list, "IgnoreDivideByZero", ignoreDivideByZero ? 1 : 0);
    VexUtilArgListAppendInt(list, "DataAlterMode", mode);
    VexUtilArgListAppendArbParamPtr(list, "ReturnCode", &code);
    VexUtilArgListAppendArbParamPtr(list, "ErrorPosition", &position);
    if (zones)
        VexUtilArgListAppendInt(list, "ZoneSet", static_cast<LgIndex_t>(reinterpret_cast<std::intptr_t>(zones)));
    const bool ok = VexUtilDataAlterX(list) == TRUE;
    VexUtilArgListDealloc(&list);
    returnCode = static_cast<int>(code);
    errorPosition = static_cast<int>(position);
    if (!ok && mode == 0)
        showMessageBox("The equation\n%s\ncould not be applied (code %d at position %d).", MessageError, equation,
                       returnCode, errorPosition);
    return ok;
}

bool applyEquationRecord(EquationRecord& record, bool ignoreDivideByZero)
{
    int code = 0;
    int position = 0;
    alterDataWithEquation(record.text, nullptr, ignoreDivideByZero, 1, code, position);
    record.errorCode = code;
    record.detail = position;
    bool applied = false;
    if (record.errorCode == 0)
        applied = alterDataWithEquation(record.text, nullptr, ignoreDivideByZero, 0, code, position);
    record.state = applied ? 1 : 2;
    return applied;
}

} // namespace vantrexzq
