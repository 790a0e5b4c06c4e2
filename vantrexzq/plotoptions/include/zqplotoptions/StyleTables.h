#pragma once
// The name and code tables of the plot styles: colours, fonts, line
// patterns, symbol shapes and range kinds. Options store 1-based indices
// into them; each entry has a display name, a keyword (style files and
// macros), an engine code and a macro value identifier. Constant tables:
// safe from any thread.

#include <zqplotoptions/zqplotoptions_export.h>

#include <string>

namespace vantrexzq {

struct StyleTableEntry {
    const char* display;
    const char* keyword;
    int engineCode;
    int macroValue;
};

// --- colours ---------------------------------------------------------------
//
// 26 colours, then three extras past the count: "Default" (engine code
// -101, the colour of the variable), "Match Line" (-102, the colour of the
// line) and "Multi" (-1). An extras kind says which extras an option may
// use: 0 none; 1 "Default" at 27; 2 "Match Line" at 27; 3 "Default" at 27
// and "Match Line" at 28; 4 "Multi" at 27.

constexpr int kColorCount = 26;
constexpr int kColorDefaultCode = -101;
constexpr int kColorMatchLineCode = -102;
constexpr int kColorMultiCode = -1;
// The engine code of an index past a table.
constexpr int kBadColorCode = -255;

// Valid indices of the extras kind: the count plus one per extra.
ZQPLOTOPTIONS_EXPORT int colorIndexCount(int extrasKind);
// The entry of a 1-based index for the extras kind; null past the kind's
// indices or for an unknown kind.
ZQPLOTOPTIONS_EXPORT const StyleTableEntry* colorEntry(int extrasKind, int index);
// "ERROR", -255 and 255 where there is no entry.
ZQPLOTOPTIONS_EXPORT std::string colorDisplayName(int extrasKind, int index);
ZQPLOTOPTIONS_EXPORT int colorEngineCode(int extrasKind, int index);
ZQPLOTOPTIONS_EXPORT int colorMacroValue(int extrasKind, int index);
ZQPLOTOPTIONS_EXPORT std::string colorKeyword(int extrasKind, int index);
// The name trimmed of blanks, upper-cased (a-z), "GREY" read as "GRAY" and
// "MAGENTA" as "PURPLE", searched among the keywords; the 1-based index for
// the extras kind, 0 when not found or not valid for the kind.
ZQPLOTOPTIONS_EXPORT int colorIndexOfName(int extrasKind, const std::string& name);
// The index of the first colour with the engine code; 1 when none.
ZQPLOTOPTIONS_EXPORT int colorIndexOfEngineCode(int engineCode);

// --- fonts, patterns, shapes, range kinds ---------------------------------------

constexpr int kFontCount = 8;
constexpr int kLinePatternCount = 7;
constexpr int kSymbolShapeCount = 9;
constexpr int kRangeKindCount = 3;

// Null outside 1..count.
ZQPLOTOPTIONS_EXPORT const StyleTableEntry* fontEntry(int index);
ZQPLOTOPTIONS_EXPORT const StyleTableEntry* linePatternEntry(int index);
ZQPLOTOPTIONS_EXPORT const StyleTableEntry* symbolShapeEntry(int index);
ZQPLOTOPTIONS_EXPORT const StyleTableEntry* rangeKindEntry(int index);
// The engine font code of a 1-based font index; 0 outside the table.
ZQPLOTOPTIONS_EXPORT int fontEngineCode(int index);
// The family, bold and italic of an engine font code: 0 Helvetica, 1
// Helvetica bold, 5 Times, 6 Times italic, 7 Times bold, 8 Times bold
// italic, 9 Courier, 10 Courier bold; false (family untouched, neither bold
// nor italic) for another code.
ZQPLOTOPTIONS_EXPORT bool fontFamilyOfCode(int code, std::string& family, bool& bold, bool& italic);

// The partner of an engine colour code (1-17, 3-4, 2-11, 6-37, 10-5, 41-52,
// 15-16, 36-48, 25-24, 14-49, 18-39, 0-7, 8-9, both ways); 7 without one.
ZQPLOTOPTIONS_EXPORT int partnerColorCode(int engineCode);
// Whether the code has a partner.
ZQPLOTOPTIONS_EXPORT bool hasPartnerColor(int engineCode);

} // namespace vantrexzq
