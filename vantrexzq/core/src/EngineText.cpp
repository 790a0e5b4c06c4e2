#include <zqcore/EngineText.h>

#include <zqcorebase/DateUtils.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

EngineString::~EngineString()
{
    VexUtilStringDealloc(&m_text);
}

char** EngineString::out()
{
    VexUtilStringDealloc(&m_text);
    return &m_text;
}

std::string takeEngineString(char* text)
{
    if (!text)
        return std::string();
    std::string copy(text);
    VexUtilStringDealloc(&text);
    return copy;
}

std::string expandMacroVariables(const std::string& text)
{
    if (text.find('|') == std::string::npos)
        return text;
    EngineString expanded;
    if (VexAppMacroExpandMacroVariables(text.c_str(), expanded.out()) != TRUE || expanded.isNull())
        return text;
    return expanded.str();
}

std::string formatTimeDate(double serialDays, const std::string& format)
{
    EngineString result;
    if (VexUtilFormatTimeDateString(serialDays, format.c_str(), result.out()) != TRUE || result.isNull())
        return "#ERROR";
    return result.str();
}

int xAxisDateTimeKind()
{
    if (VexUtilDataSetIsAvailable() != TRUE || VexUtilFrameGetPlotType() != PlotType_XYLine)
        return 2;
    const VexEntIndex_t count = VexUtilLineMapGetCount();
    for (VexEntIndex_t map = 1; map <= count; ++map) {
        if (VexUtilLineMapIsActive(map) != TRUE)
            continue;
        VexEntIndex_t xVar = 0;
        VexUtilLineMapGetAssignment(map, nullptr, &xVar, nullptr, nullptr, nullptr, nullptr);
        EngineString name;
        if (VexUtilVarGetName(xVar, name.out()) != TRUE || name.isNull())
            continue;
        if (isDateName(name.str()))
            return 1;
        if (isTimeName(name.str()))
            return 0;
    }
    return 2;
}

} // namespace vantrexzq
