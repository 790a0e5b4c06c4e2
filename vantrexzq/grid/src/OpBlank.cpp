#include <zqgrid/OpBlank.h>

#include <zqcore/EngineLock.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cstdlib>

namespace vantrexzq {

OpBlank::~OpBlank() = default;

bool OpBlank::resolveVariables()
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return false;
    variable1Number = variable2Number = 0;
    if (!variable1.empty())
        variable1Number = static_cast<int>(VexUtilVarGetNumByName(variable1.c_str()));
    if (!variable2.empty())
        variable2Number = static_cast<int>(VexUtilVarGetNumByName(variable2.c_str()));
    return variable1Number >= 1 && (mode != 0 || variable2Number > 0);
}

void OpBlank::writeXml(XMLFile& file) const
{
    writeXMLOpenTag(file, XmlData);
    writeXMLString(file, XmlVariable1, variable1);
    writeXMLString(file, XmlVariable2, variable2);
    writeXMLInt(file, XmlRelativeOperator, relativeOperator);
    writeXMLInt(file, XmlMode, mode);
    writeXMLDouble(file, XmlCompare, compare, -1);
    writeXMLBool(file, XmlIsActive, isActive);
    writeXMLCloseTag(file, XmlData);
}

bool OpBlank::readXml(XMLFile& file)
{
    std::string text;
    int kind = 0;
    while (file.readToken(text, kind)) {
        if (kind == XmlOpenTagToken) {
            file.openElement(text);
        } else if (kind == XmlCloseTagToken) {
            if (!file.closeElement(text))
                return false;
            if (xmlKeywordId(text) == XmlData)
                return true;
        } else if (kind == XmlTextToken) {
            const std::string value = trimmedCopy(text, " \t\r\n");
            if (value.empty())
                continue;
            switch (file.currentElement()) {
            case XmlVariable1:
                variable1 = value;
                break;
            case XmlVariable2:
                variable2 = value;
                break;
            case XmlRelativeOperator:
                relativeOperator = std::clamp(std::atoi(value.c_str()), 0, 5);
                break;
            case XmlMode:
                mode = std::clamp(std::atoi(value.c_str()), 0, 1);
                break;
            case XmlCompare:
                compare = std::atof(value.c_str());
                break;
            case XmlIsActive:
                isActive = parseXMLBool(value);
                break;
            default:
                break;
            }
        }
    }
    return true;
}

} // namespace vantrexzq
