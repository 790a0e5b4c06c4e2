#include <zqplotoptions/XmlValueNames.h>

#include <array>
#include <vector>

namespace vantrexzq {

namespace {

const char* const kColors[] = {"BLACK", "RED", "GREEN", "BLUE", "CYAN", "YELLOW", "PURPLE", "WHITE"};
const char* const kPatterns[] = {"SOLID", "SHORTDASH", "DASHDOT", "DOTTED", "LONGDASH", "DASHDOTDOT"};
const char* const kShapes[] = {"SQUARE", "DELTA", "GRADIENT", "RTRI", "LTRI", "DIAMOND", "CIRCLE"};
const char* const kFillModes[] = {"NONE", "USESPECIFICCOLOR", "USELINECOLOR", "USEBACKGROUNDCOLOR"};
const char* const kSkipModes[] = {"BYINDEX", "BYFRAMEUNITS"};
const char* const kLegend[] = {"YES", "NO", "AUTO"};
const char* const kSort[] = {"NONE", "INDEPENDENT", "DEPENDENT"};

constexpr int kCustomColorCount = 56;

template <std::size_t N>
std::vector<std::string> listOf(const char* const (&names)[N])
{
    return std::vector<std::string>(names, names + N);
}

const std::vector<std::string>& names(XmlValueTable table)
{
    static const std::vector<std::string> colors = [] {
        std::vector<std::string> all = listOf(kColors);
        for (int n = 1; n <= kCustomColorCount; ++n)
            all.push_back("CUSTOM" + std::to_string(n));
        return all;
    }();
    static const std::vector<std::string> patterns = listOf(kPatterns);
    static const std::vector<std::string> shapes = listOf(kShapes);
    static const std::vector<std::string> fillModes = listOf(kFillModes);
    static const std::vector<std::string> skipModes = listOf(kSkipModes);
    static const std::vector<std::string> legend = listOf(kLegend);
    static const std::vector<std::string> sort = listOf(kSort);
    switch (table) {
    case XmlValueTable::Color:
        return colors;
    case XmlValueTable::LinePattern:
        return patterns;
    case XmlValueTable::SymbolShape:
        return shapes;
    case XmlValueTable::FillMode:
        return fillModes;
    case XmlValueTable::SkipMode:
        return skipModes;
    case XmlValueTable::Legend:
        return legend;
    case XmlValueTable::Sort:
    default:
        return sort;
    }
}

} // namespace

std::string xmlValueName(XmlValueTable table, int value)
{
    const std::vector<std::string>& list = names(table);
    if (value < 0 || value >= static_cast<int>(list.size()))
        return "#ERROR#";
    return list[static_cast<std::size_t>(value)];
}

int xmlValueOf(XmlValueTable table, std::string_view name)
{
    const std::vector<std::string>& list = names(table);
    for (std::size_t n = 0; n < list.size(); ++n)
        if (list[n] == name)
            return static_cast<int>(n);
    return 0;
}

} // namespace vantrexzq
