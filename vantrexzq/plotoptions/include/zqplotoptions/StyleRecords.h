#pragma once
// Two small style records of the XY plots: LineDef, the line-and-symbol
// style of one style set (indices into the plot style tables: colours,
// line patterns, pattern lengths, symbol shapes, symbol skipping; sizes and
// thicknesses in hundredths), and WellDef, the marker style of one well
// type. The setters keep every field within its range.

#include <zqplotoptions/zqplotoptions_export.h>

#include <array>
#include <cstdint>

namespace vantrexzq {

// Entries of the tables the index fields point into.
constexpr int kLineDefColorCount = 26;      // named colours; 27 "DEFAULT", 28 "MATCH"
constexpr int kLineDefPatternCount = 7;
constexpr int kLineDefPatternLengthCount = 6;
constexpr int kLineDefShapeCount = 9;
constexpr int kLineDefSkippingCount = 11;
constexpr int kWellSymbolCount = 11;

class ZQPLOTOPTIONS_EXPORT LineDef {
public:
    // The defaults of style number k (k <= 0: the plain defaults).
    explicit LineDef(int k = 0);
    virtual ~LineDef();
    LineDef(const LineDef&) = default;
    LineDef& operator=(const LineDef&) = default;

    // Every field back to the defaults of style k: line colour
    // ((k - 1) mod 18) + 9 and pattern ((k - 1) mod 5) + 3 for k > 0, else
    // 27 ("DEFAULT") and 1.
    void resetToStyle(int k);

    // Each value is brought into its range; the stored thickness is returned.
    int setLineStyle(int showLine, int lineColor, int linePattern, int patternLength, int lineThickness);
    // The same for the symbol fields; the character is taken as a signed
    // byte (a byte above 127 stores 32); the stored character is returned.
    int setSymbolStyle(int showSymbols, int symbolFilled, int symbolColor, int symbolShape, int symbolSkipping,
                       int symbolSize, int asciiChar);
    void getLineStyle(int& showLine, int& lineColor, int& linePattern, int& patternLength, int& lineThickness) const;
    void getSymbolStyle(int& showSymbols, int& symbolFilled, int& symbolColor, int& symbolShape, int& symbolSkipping,
                        int& symbolSize, int& asciiChar) const;

    // Copies from source to target each field whose mask byte (twelve, in
    // field order) is not zero.
    static void copySelected(LineDef& target, const std::array<std::uint8_t, 12>& mask, const LineDef& source);

    std::int32_t showLine = 1;
    std::int32_t lineColor = 27;
    std::int32_t linePattern = 1;
    std::int32_t patternLength = 2;
    std::int32_t lineThickness = 40;
    std::int32_t showSymbols = 1;
    std::int32_t symbolFilled = 1;
    std::int32_t symbolColor = 28;
    std::int32_t symbolShape = 1;
    std::int32_t symbolSkipping = 10;
    std::int32_t symbolSize = 100;
    std::int32_t asciiChar = 'A';
};

// Well types 1 PRODUCER .. 9 SURVEY_NODE.
class ZQPLOTOPTIONS_EXPORT WellDef {
public:
    // The defaults of the well type; another type leaves the fields 0.
    explicit WellDef(int wellType);
    virtual ~WellDef();
    WellDef(const WellDef&) = default;
    WellDef& operator=(const WellDef&) = default;

    // Colour 1..26, shape 1..11, size 0..500 (hundredths); returns the
    // stored size.
    int setStyle(int color, int shape, int size);
    void getStyle(int& color, int& shape, int& size) const;

    std::int32_t color = 0;
    std::int32_t shape = 0;
    std::int32_t size = 0;
};

} // namespace vantrexzq
