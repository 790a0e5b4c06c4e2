// The single place where an equation text becomes the engine's data
// alteration.
#include <zqdatacore/EquationRecord.h>

#include <zqdatacore/EquationGridNames.h>

#include <zqcore/Messages.h>
#include <zqcore/Services.h>

#include <vxsdkbase/VexUtil.h>

#include <cctype>
#include <cstdint>
#include <exception>
#include <set>

namespace vantrexzq {

namespace {

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The text without white space; a braced variable name keeps its inner
// blanks ("{Z (Depth)}") and loses those next to its braces.
std::string withoutWhiteSpace(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        const std::size_t close = c == '{' ? text.find('}', at + 1) : std::string::npos;
        if (close != std::string::npos) {
            std::size_t first = at + 1;
            std::size_t last = close;
            while (first < last && isBlank(text[first]))
                ++first;
            while (last > first && isBlank(text[last - 1]))
                --last;
            out += '{';
            out.append(text, first, last - first);
            out += '}';
            at = close + 1;
            continue;
        }
        if (!isBlank(c))
            out += c;
        ++at;
    }
    return out;
}

// The text with its grid-name prefix resolved and every white-space
// character removed; zones receives the zones of the named grids. False
// with the message when the prefix cannot be resolved.
bool translateGridNames(const std::string& text, std::string& translated, std::set<int>& zones,
                        std::string& errorMessage)
{
    const EquationGridLookup* lookup = Service<EquationGridLookup>::find();
    const GridNameResolver resolver = [lookup](const std::string& name, int& first, int& second) {
        first = second = 0;
        if (lookup)
            lookup->findEquationGridZones(name, first, second);
    };
    if (!resolveEquationGridNames(text, resolver, zones, translated, errorMessage))
        return false;
    translated = withoutWhiteSpace(translated);
    return true;
}

bool sendDataAlter(const std::string& equation, const Set_s* zones, bool ignoreDivideByZero, int mode,
                   int* returnCode, int* errorPosition)
{
    ArgList_s* list = VexUtilArgListAlloc();
    if (!list)
        return false;
    VexArbParam_t code = 0;
    VexArbParam_t position = 0;
    VexUtilArgListAppendString(list, "Equation", equation.c_str());
    VexUtilArgListAppendInt(list, "VarDataType", FieldDataType_Float);
    VexUtilArgListAppendInt(list, "IgnoreDivideByZero", ignoreDivideByZero ? 1 : 0);
    VexUtilArgListAppendInt(list, "DataAlterMode", mode);
    if (mode != 0) {
        VexUtilArgListAppendArbParamPtr(list, "ReturnCode", &code);
        VexUtilArgListAppendArbParamPtr(list, "ErrorPosition", &position);
    }
    if (zones && VexUtilSetIsEmpty(zones) != TRUE)
        VexUtilArgListAppendInt(list, "ZoneSet", static_cast<LgIndex_t>(reinterpret_cast<std::intptr_t>(zones)));
    const bool ok = VexUtilDataAlterX(list) == TRUE;
    VexUtilArgListDealloc(&list);
    if (mode != 0) {
        if (returnCode)
            *returnCode = static_cast<int>(code);
        if (errorPosition)
            *errorPosition = static_cast<int>(position);
    }
    return ok;
}

} // namespace

bool EquationRecord::alterData(const Set_s* zones, bool ignoreDivideByZero, bool verbatim, int mode,
                               int* returnCode, int* errorPosition) const
{
    if (returnCode)
        *returnCode = kNotSent;
    if (errorPosition)
        *errorPosition = 0;
    if (text.empty() || text.find('=') == std::string::npos)
        return false;
    try {
        std::string equation = text;
        Set_s* named = nullptr;
        if (!verbatim) {
            std::set<int> zoneNumbers;
            std::string errorMessage;
            if (!translateGridNames(text, equation, zoneNumbers, errorMessage)) {
                if (mode != 1)
                    showMessageBox(errorMessage, MessageError);
                return false;
            }
            if (!zoneNumbers.empty()) {
                named = VexUtilSetAlloc(FALSE);
                for (const int zone : zoneNumbers)
                    VexUtilSetAddMember(named, zone, FALSE);
            }
        }
        if (returnCode)
            *returnCode = 0;
        const bool ok = sendDataAlter(equation, named ? named : zones, ignoreDivideByZero, mode, returnCode,
                                      errorPosition);
        if (named)
            VexUtilSetDealloc(&named);
        return ok;
    } catch (const std::exception&) {
        return false;
    }
}

bool EquationRecord::applyWithGridNames(const Set_s* zones) const
{
    return alterData(zones, true, false, 0, nullptr, nullptr);
}

int EquationRecord::checkWithGridNames(const Set_s* zones, int* errorPosition) const
{
    int code = 0;
    alterData(zones, true, false, 1, &code, errorPosition);
    return code;
}

bool EquationRecord::applyVerbatim(bool ignoreDivideByZero) const
{
    return alterData(nullptr, ignoreDivideByZero, true, 0, nullptr, nullptr);
}

int EquationRecord::checkVerbatim(bool ignoreDivideByZero, int* errorPosition) const
{
    int code = 0;
    alterData(nullptr, ignoreDivideByZero, true, 1, &code, errorPosition);
    return code;
}

} // namespace vantrexzq
