#include <zqplotoptions/XmlValueNames.h>

#include <utility>
#include <vector>

namespace vantrexzq {

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

template <std::size_t N>
Entries numbered(const char* const (&names)[N])
{
    Entries entries;
    for (std::size_t n = 0; n < N; ++n)
        entries.emplace_back(names[n], static_cast<int>(n));
    return entries;
}

const char* const kColors[] = {"BLACK", "RED", "GREEN", "BLUE", "CYAN", "YELLOW", "PURPLE", "WHITE"};
const char* const kPatterns[] = {"SOLID", "SHORTDASH", "DASHDOT", "DOTTED", "LONGDASH", "DASHDOTDOT"};
const char* const kShapes[] = {"SQUARE", "DELTA", "GRADIENT", "RTRI", "LTRI", "DIAMOND", "CIRCLE"};
const char* const kFillModes[] = {"NONE", "USESPECIFICCOLOR", "USELINECOLOR", "USEBACKGROUNDCOLOR"};
const char* const kSkipModes[] = {"BYINDEX", "BYFRAMEUNITS"};
const char* const kLegend[] = {"YES", "NO", "AUTO"};
const char* const kSort[] = {"NONE", "INDEPENDENT", "DEPENDENT"};
const char* const kAnchors[] = {"LEFT",    "CENTER",    "RIGHT",    "MIDLEFT",  "MIDCENTER",
                                "MIDRIGHT", "HEADLEFT", "HEADCENTER", "HEADRIGHT"};
const char* const kSizeUnits[] = {"GRID", "FRAME", "POINT"};
const char* const kTextBoxes[] = {"NONE", "FILLED", "HOLLOW"};
const char* const kFilters[] = {"TEXTURE", "BOX",     "LANCZOS2", "LANCZOS3", "TRIANGLE",
                                "BELL",    "BSPLINE", "CUBIC",    "MITCHELL", "GAUSSIAN"};
const char* const kFonts[] = {"HELVETICA", "HELVETICABOLD",   "GREEK",   "MATH",       "USERDEFINED", "TIMES",
                              "TIMESITALIC", "TIMESBOLD", "TIMESITALICBOLD", "COURIER", "COURIERBOLD"};

constexpr int kCustomColorCount = 56;

const Entries& entries(XmlValueTable table)
{
    static const Entries colors = [] {
        Entries all = numbered(kColors);
        for (int n = 1; n <= kCustomColorCount; ++n)
            all.emplace_back("CUSTOM" + std::to_string(n), 7 + n);
        return all;
    }();
    static const Entries patterns = numbered(kPatterns);
    static const Entries shapes = numbered(kShapes);
    static const Entries fillModes = numbered(kFillModes);
    static const Entries skipModes = numbered(kSkipModes);
    static const Entries legend = numbered(kLegend);
    static const Entries sort = numbered(kSort);
    static const Entries anchors = numbered(kAnchors);
    static const Entries coordSystems = {{"GRID", 0}, {"FRAME", 1}, {"PAPER", 3}};
    static const Entries sizeUnits = numbered(kSizeUnits);
    static const Entries textBoxes = numbered(kTextBoxes);
    static const Entries geometryTypes = {{"LINESEGS", 0}, {"RECTANGLE", 1}, {"SQUARE", 2},
                                          {"CIRCLE", 3},   {"ELLIPSE", 4},   {"IMAGE", 6}};
    static const Entries filters = numbered(kFilters);
    static const Entries fonts = numbered(kFonts);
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
    case XmlValueTable::Anchor:
        return anchors;
    case XmlValueTable::CoordSystem:
        return coordSystems;
    case XmlValueTable::SizeUnits:
        return sizeUnits;
    case XmlValueTable::TextBox:
        return textBoxes;
    case XmlValueTable::GeometryType:
        return geometryTypes;
    case XmlValueTable::ImageFilter:
        return filters;
    case XmlValueTable::Font:
        return fonts;
    case XmlValueTable::Sort:
    default:
        return sort;
    }
}

int fallbackOf(XmlValueTable table)
{
    switch (table) {
    case XmlValueTable::CoordSystem:
    case XmlValueTable::SizeUnits:
        return 1;
    case XmlValueTable::GeometryType:
        return 2;
    default:
        return 0;
    }
}

} // namespace

std::string xmlValueName(XmlValueTable table, int value)
{
    for (const auto& entry : entries(table))
        if (entry.second == value)
            return entry.first;
    return "#ERROR#";
}

int xmlValueOf(XmlValueTable table, std::string_view name)
{
    for (const auto& entry : entries(table))
        if (entry.first == name)
            return entry.second;
    return fallbackOf(table);
}

} // namespace vantrexzq
