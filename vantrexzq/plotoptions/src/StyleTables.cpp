#include <zqplotoptions/StyleTables.h>

#include <zqcorebase/StringUtils.h>

#include <map>

namespace vantrexzq {

namespace {

// The 26 colours and the three extras, in table order.
const StyleTableEntry kColors[kColorCount + 3] = {
    {"Red", "RED", 1, 1101},          {"Green", "GREEN", 2, 1102},      {"Blue", "BLUE", 3, 1103},
    {"Purple", "PURPLE", 6, 1106},    {"Cyan", "CYAN", 4, 1104},        {"Yellow", "YELLOW", 5, 1105},
    {"Black", "BLACK", 0, 1100},      {"White", "WHITE", 7, 1107},      {"Orange", "ORANGE", 10, 1110},
    {"Rose", "ROSE", 15, 1115},       {"Sapphire", "SAPPHIRE", 36, 1136}, {"Lime", "LIME", 11, 1111},
    {"Violet", "VIOLET", 14, 1114},   {"Gold", "GOLD", 18, 1118},       {"Teal", "TEAL", 52, 1152},
    {"Gray", "GRAY", 8, 1108},        {"Maroon", "MAROON", 16, 1116},   {"Navy", "NAVY", 48, 1148},
    {"Olive", "OLIVE", 24, 1124},     {"Indigo", "INDIGO", 37, 1137},   {"Brown", "BROWN", 39, 1139},
    {"Silver", "SILVER", 9, 1109},    {"Pink", "PINK", 17, 1117},       {"Sky", "SKY", 41, 1141},
    {"Lilac", "LILAC", 49, 1149},     {"Cream", "CREAM", 25, 1125},     {"Default", "DEFAULT", -101, 161},
    {"Match Line", "MATCH", -102, 160}, {"Multi", "MULTI", -1, 1303},
};

const StyleTableEntry kFonts[kFontCount] = {
    {"Helvetica", "HELVETICA", 0, 8},          {"Helvetica Bold", "HELVETICABOLD", 1, 9},
    {"Times", "TIMES", 5, 10},                 {"Times Bold", "TIMESBOLD", 7, 11},
    {"Times Italic", "TIMESITALIC", 6, 12},    {"Times Italic Bold", "TIMESBOLDITALIC", 8, 13},
    {"Courier", "COURIER", 9, 14},             {"Courier Bold", "COURIERBOLD", 10, 15},
};

const StyleTableEntry kLinePatterns[kLinePatternCount] = {
    {"Default", "DEFAULT", -1, 161}, {"Solid", "SOLID", 0, 95},       {"Short Dash", "SHORTDASH", 1, 96},
    {"Dash-Dot", "DASHDOT", 2, 97},  {"Dotted", "DOTTED", 3, 98},     {"Long Dash", "LONGDASH", 4, 99},
    {"Dash-Dot-Dot", "DASHDOTDOT", 5, 101},
};

const StyleTableEntry kSymbolShapes[kSymbolShapeCount] = {
    {"Default", "DEFAULT", -1, 161},  {"Square", "SQUARE", 0, 147},  {"Circle", "CIRCLE", 6, 148},
    {"Diamond", "DIAMOND", 5, 149},   {"Delta", "DELTA", 1, 150},    {"Gradient", "GRADIENT", 2, 151},
    {"Left Tri", "LEFTTRI", 4, 152},  {"Right Tri", "RIGHTTRI", 3, 153}, {"Character", "CHARACTER", -2, 158},
};

const StyleTableEntry kRangeKinds[kRangeKindCount] = {
    {"Frame", "FRAME", 1, 0}, {"Data", "DATA", 2, 0}, {"Manual", "MANUAL", 3, 0}};

// The row of a 1-based index for the extras kind, -1 when none.
int colorRow(int extrasKind, int index)
{
    if (extrasKind < 0 || extrasKind > 4 || index < 1 || index > colorIndexCount(extrasKind))
        return -1;
    if (index <= kColorCount)
        return index - 1;
    switch (extrasKind) {
    case 1:
    case 3:
        return index - 1;
    case 2:
        return index;
    case 4:
        return index + 1;
    default:
        return -1;
    }
}

const StyleTableEntry* entryOf(const StyleTableEntry* table, int count, int index)
{
    return index >= 1 && index <= count ? &table[index - 1] : nullptr;
}

} // namespace

int colorIndexCount(int extrasKind)
{
    if (extrasKind < 0 || extrasKind > 4)
        return kColorCount;
    return kColorCount + ((extrasKind & 1) ? 1 : 0) + ((extrasKind & 2) ? 1 : 0) + ((extrasKind & 4) ? 1 : 0);
}

const StyleTableEntry* colorEntry(int extrasKind, int index)
{
    const int row = colorRow(extrasKind, index);
    return row < 0 ? nullptr : &kColors[row];
}

std::string colorDisplayName(int extrasKind, int index)
{
    const StyleTableEntry* entry = colorEntry(extrasKind, index);
    return entry ? entry->display : "ERROR";
}

int colorEngineCode(int extrasKind, int index)
{
    const StyleTableEntry* entry = colorEntry(extrasKind, index);
    return entry ? entry->engineCode : kBadColorCode;
}

int colorMacroValue(int extrasKind, int index)
{
    const StyleTableEntry* entry = colorEntry(extrasKind, index);
    return entry ? entry->macroValue : 255;
}

std::string colorKeyword(int extrasKind, int index)
{
    const StyleTableEntry* entry = colorEntry(extrasKind, index);
    return entry ? entry->keyword : "ERROR";
}

int colorIndexOfName(int extrasKind, const std::string& name)
{
    std::string key = trimmedCopy(name, " ");
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (key == "GREY")
        key = "GRAY";
    else if (key == "MAGENTA")
        key = "PURPLE";
    for (int row = 0; row < kColorCount + 3; ++row) {
        if (key != kColors[row].keyword)
            continue;
        const int position = row + 1;
        int index = position;
        if (position > kColorCount) {
            switch (extrasKind) {
            case 1:
            case 3:
                index = position;
                break;
            case 2:
                index = position - 1;
                break;
            case 4:
                index = position - 2;
                break;
            default:
                return 0;
            }
        }
        // The extra must be the one the kind puts at that index.
        return colorRow(extrasKind, index) == row ? index : 0;
    }
    return 0;
}

int colorIndexOfEngineCode(int engineCode)
{
    for (int row = 0; row < kColorCount; ++row)
        if (kColors[row].engineCode == engineCode)
            return row + 1;
    return 1;
}

const StyleTableEntry* fontEntry(int index)
{
    return entryOf(kFonts, kFontCount, index);
}

const StyleTableEntry* linePatternEntry(int index)
{
    return entryOf(kLinePatterns, kLinePatternCount, index);
}

const StyleTableEntry* symbolShapeEntry(int index)
{
    return entryOf(kSymbolShapes, kSymbolShapeCount, index);
}

const StyleTableEntry* rangeKindEntry(int index)
{
    return entryOf(kRangeKinds, kRangeKindCount, index);
}

int fontEngineCode(int index)
{
    const StyleTableEntry* entry = fontEntry(index);
    return entry ? entry->engineCode : 0;
}

bool fontFamilyOfCode(int code, std::string& family, bool& bold, bool& italic)
{
    bold = false;
    italic = false;
    switch (code) {
    case 0:
        family = "Helvetica";
        return true;
    case 1:
        family = "Helvetica";
        bold = true;
        return true;
    case 5:
        family = "Times";
        return true;
    case 6:
        family = "Times";
        italic = true;
        return true;
    case 7:
        family = "Times";
        bold = true;
        return true;
    case 8:
        family = "Times";
        bold = italic = true;
        return true;
    case 9:
        family = "Courier";
        return true;
    case 10:
        family = "Courier";
        bold = true;
        return true;
    default:
        return false;
    }
}

namespace {

const std::map<int, int>& partners()
{
    static const std::map<int, int> table = [] {
        const int pairs[][2] = {{1, 17}, {3, 4},   {2, 11},  {6, 37},  {10, 5}, {41, 52}, {15, 16},
                                {36, 48}, {25, 24}, {14, 49}, {18, 39}, {0, 7},  {8, 9}};
        std::map<int, int> map;
        for (const auto& pair : pairs) {
            map[pair[0]] = pair[1];
            map[pair[1]] = pair[0];
        }
        return map;
    }();
    return table;
}

} // namespace

int partnerColorCode(int engineCode)
{
    const auto it = partners().find(engineCode);
    return it == partners().end() ? 7 : it->second;
}

bool hasPartnerColor(int engineCode)
{
    return partners().count(engineCode) > 0;
}

} // namespace vantrexzq
