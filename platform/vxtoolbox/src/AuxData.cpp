#include <vxtoolbox/AuxData.h>

#include <vxtoolbox/StrUtil.h>

#include <vxsdkbase/VexUtil.h>

#include <cstdint>

namespace vantrex {
namespace toolbox {
namespace {

const char* const kTrue = "TRUE";
const char* const kFalse = "FALSE";

bool parseBoolean(std::string text, bool* value)
{
    StrUtil::toUpper(text);
    if (text == kTrue || text == "T" || text == "YES" || text == "Y" || text == "1") {
        *value = true;
        return true;
    }
    if (text == kFalse || text == "F" || text == "NO" || text == "N" || text == "0") {
        *value = false;
        return true;
    }
    return false;
}

} // namespace

AuxData::AuxData(AuxDataLocation_e location, int number) : m_location(location), m_number(number) {}

AuxData::~AuxData() = default;

AuxData_s* AuxData::getRef() const
{
    switch (m_location) {
    case AuxDataLocation_Zone:
        return VexUtilAuxDataZoneGetRef(m_number);
    case AuxDataLocation_LineMap:
        return VexUtilAuxDataLineMapGetRef(m_number);
    case AuxDataLocation_Frame:
        return VexUtilAuxDataFrameGetRef();
    default:
        return nullptr;
    }
}

bool AuxData::set(const std::string& name, const std::string& value, bool retain)
{
    AuxData_s* ref = getRef();
    if (!ref)
        return false;
    const auto address = reinterpret_cast<std::intptr_t>(value.c_str());
    return VexUtilAuxDataSetItem(ref, name.c_str(), static_cast<VexArbParam_t>(address), AuxDataType_String,
                                 retain ? TRUE : FALSE) == TRUE;
}

bool AuxData::set(const std::string& name, const char* value, bool retain)
{
    return value ? set(name, std::string(value), retain) : false;
}

bool AuxData::set(const std::string& name, bool value, bool retain)
{
    return set(name, std::string(value ? kTrue : kFalse), retain);
}

bool AuxData::findItemByName(const std::string& name, LgIndex_t* index) const
{
    if (!readText(name, nullptr, nullptr, nullptr))
        return false;
    if (index) {
        LgIndex_t found = 0;
        for (std::size_t i = 0; i < m_names.size() && found == 0; ++i) {
            if (m_names[i] == name)
                found = static_cast<LgIndex_t>(i + 1);
        }
        if (found == 0) {
            m_names.push_back(name);
            found = static_cast<LgIndex_t>(m_names.size());
        }
        *index = found;
    }
    return true;
}

bool AuxData::readText(const std::string& name, std::string* text, AuxDataType_e* type, bool* retain) const
{
    const AuxData_s* ref = getRef();
    if (!ref)
        return false;
    VexArbParam_t value = 0;
    AuxDataType_e itemType = AuxDataType_String;
    VexBoolean_t itemRetain = FALSE;
    if (VexUtilAuxDataGetItemByName(ref, name.c_str(), &value, &itemType, &itemRetain) != TRUE)
        return false;
    if (text) {
        // The engine's own text, valid until the item changes: copy it now.
        const char* raw = reinterpret_cast<const char*>(static_cast<std::intptr_t>(value));
        *text = raw ? std::string(raw) : std::string();
    }
    if (type)
        *type = itemType;
    if (retain)
        *retain = itemRetain != FALSE;
    return true;
}

bool AuxData::getItemAsString(LgIndex_t index, std::string* value, AuxDataType_e* type, bool* retain) const
{
    if (index < 1 || index > static_cast<LgIndex_t>(m_names.size()))
        return false;
    std::string text;
    if (!readText(m_names[static_cast<std::size_t>(index - 1)], &text, type, retain))
        return false;
    if (value)
        *value = text;
    return true;
}

bool AuxData::getItemAsBoolean(LgIndex_t index, bool* value, AuxDataType_e* type, bool* retain) const
{
    std::string text;
    AuxDataType_e itemType = AuxDataType_String;
    bool itemRetain = false;
    if (!getItemAsString(index, &text, &itemType, &itemRetain))
        return false;
    bool parsed = false;
    if (!parseBoolean(text, &parsed))
        return false;
    if (value)
        *value = parsed;
    if (type)
        *type = itemType;
    if (retain)
        *retain = itemRetain;
    return true;
}

bool AuxData::getItemAsInteger(LgIndex_t index, long long* value, AuxDataType_e* type, bool* retain) const
{
    std::string text;
    AuxDataType_e itemType = AuxDataType_String;
    bool itemRetain = false;
    if (!getItemAsString(index, &text, &itemType, &itemRetain))
        return false;
    // The whole text must be the number (blanks around it aside).
    const auto last = text.find_last_not_of(" \t\r\n");
    if (last == std::string::npos)
        return false;
    text.erase(last + 1);
    const auto first = text.find_first_not_of(" \t");
    const std::string digits = text.substr(first);
    const bool signedNumber = digits[0] == '+' || digits[0] == '-';
    if (digits.find_first_not_of("0123456789", signedNumber ? 1 : 0) != std::string::npos)
        return false;
    long long parsed = 0;
    if (!StrUtil::scanForLgIndex(digits, &parsed))
        return false;
    if (value)
        *value = parsed;
    if (type)
        *type = itemType;
    if (retain)
        *retain = itemRetain;
    return true;
}

} // namespace toolbox
} // namespace vantrex
