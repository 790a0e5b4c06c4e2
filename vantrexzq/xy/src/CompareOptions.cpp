#include <zqxy/CompareOptions.h>

#include <zqcorebase/PathUtils.h>

#include "TextFormat.h"

#include <cstdio>
#include <vector>

namespace vantrexzq {

namespace {

std::string withoutLastExtension(const std::string& text)
{
    const std::size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(0, dot);
}

// The extension of the text taken as a path, upper-cased, leading dots
// removed.
std::string extensionOf(const std::string& text)
{
    std::string extension = fileExtensionUpper(fileNameOf(text), false);
    const std::size_t start = extension.find_first_not_of('.');
    return start == std::string::npos ? std::string() : extension.substr(start);
}

} // namespace

std::string CompareLegendFormat::makeDataSetLabel(const std::string& baseName, const std::string& displayName) const
{
    if (!includeFileName)
        return "";
    if (fileNameFormat != 0)
        return includeFileExt ? baseName : withoutLastExtension(baseName);
    if (extensionOf(baseName) != extensionOf(displayName))
        return displayName;
    return includeFileExt ? displayName : withoutLastExtension(displayName);
}

std::string CompareLegendFormat::toString() const
{
    char text[64];
    std::snprintf(text, sizeof text, "%d;%d;%d;%d;%d", 1, includeVarName ? 1 : 0, includeFileName ? 1 : 0,
                  includeFileExt ? 1 : 0, fileNameFormat);
    return text;
}

bool CompareLegendFormat::fromString(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t semicolon = text.find(';', start);
        parts.push_back(text.substr(start, semicolon == std::string::npos ? std::string::npos : semicolon - start));
        if (semicolon == std::string::npos)
            break;
        start = semicolon + 1;
    }
    if (parts.size() < 5 || xytext::toInt(parts[0]) < 1)
        return false;
    const int format = xytext::toInt(parts[4]);
    if (static_cast<unsigned>(format) > 1U)
        return false;
    includeVarName = xytext::toInt(parts[1]) != 0;
    includeFileName = xytext::toInt(parts[2]) != 0;
    includeFileExt = xytext::toInt(parts[3]) != 0;
    fileNameFormat = format;
    return true;
}

void CompareLegendFormat::setLegendStyle(int style)
{
    if (style < 1 || style > 3)
        return;
    includeVarName = true;
    includeFileName = style != 3;
    includeFileExt = true;
    fileNameFormat = style == 2 ? 1 : 0;
}

XYDataSetCompareOptions::XYDataSetCompareOptions() : legendFormat(std::make_unique<CompareLegendFormat>()) {}

XYDataSetCompareOptions::~XYDataSetCompareOptions() = default;

void XYDataSetCompareOptions::setDeltaType(int type)
{
    deltaType = 1;
    if (type <= 2)
        deltaType = type;
    else
        normalize = true;
}

void XYDataSetCompareOptions::nextStyleIndex(int& index) const
{
    ++index;
    if (index > 100)
        index = styleSet == 1 ? 2 : 100;
}

std::string XYDataSetCompareOptions::styleSetValueWord(int styleSet)
{
    return styleSet == 1 ? "CYCLE" : styleSet == 2 ? "REPEAT" : "";
}

} // namespace vantrexzq
