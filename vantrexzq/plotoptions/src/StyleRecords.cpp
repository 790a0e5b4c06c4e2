#include <zqplotoptions/StyleRecords.h>

#include <algorithm>

namespace vantrexzq {

namespace {

int flag(int value)
{
    return value != 0 ? 1 : 0;
}

} // namespace

LineDef::LineDef(int k)
{
    resetToStyle(k);
}

LineDef::~LineDef() = default;

void LineDef::resetToStyle(int k)
{
    showLine = 1;
    lineColor = k > 0 ? (k - 1) % 18 + 9 : kLineDefColorCount + 1;
    linePattern = k > 0 ? (k - 1) % 5 + 3 : 1;
    patternLength = 2;
    lineThickness = 40;
    showSymbols = 1;
    symbolFilled = 1;
    symbolColor = kLineDefColorCount + 2;
    symbolShape = 1;
    symbolSkipping = 10;
    symbolSize = 100;
    asciiChar = 'A';
}

int LineDef::setLineStyle(int show, int color, int pattern, int length, int thickness)
{
    showLine = flag(show);
    lineColor = std::clamp(color, 1, kLineDefColorCount + 1);
    linePattern = std::clamp(pattern, 1, kLineDefPatternCount);
    patternLength = std::clamp(length, 1, kLineDefPatternLengthCount);
    lineThickness = std::clamp(thickness, 1, 200);
    return lineThickness;
}

int LineDef::setSymbolStyle(int show, int filled, int color, int shape, int skipping, int size, int character)
{
    showSymbols = flag(show);
    symbolFilled = flag(filled);
    symbolColor = std::clamp(color, 1, kLineDefColorCount + 2);
    symbolShape = std::clamp(shape, 1, kLineDefShapeCount);
    symbolSkipping = std::clamp(skipping, 1, kLineDefSkippingCount);
    symbolSize = std::clamp(size, 0, 500);
    asciiChar = std::clamp(static_cast<int>(static_cast<signed char>(character)), 32, 126);
    return asciiChar;
}

void LineDef::getLineStyle(int& show, int& color, int& pattern, int& length, int& thickness) const
{
    show = showLine;
    color = lineColor;
    pattern = linePattern;
    length = patternLength;
    thickness = lineThickness;
}

void LineDef::getSymbolStyle(int& show, int& filled, int& color, int& shape, int& skipping, int& size,
                             int& character) const
{
    show = showSymbols;
    filled = symbolFilled;
    color = symbolColor;
    shape = symbolShape;
    skipping = symbolSkipping;
    size = symbolSize;
    character = asciiChar;
}

void LineDef::copySelected(LineDef& target, const std::array<std::uint8_t, 12>& mask, const LineDef& source)
{
    std::int32_t LineDef::*const fields[12] = {
        &LineDef::showLine,     &LineDef::lineColor,    &LineDef::linePattern,    &LineDef::patternLength,
        &LineDef::lineThickness, &LineDef::showSymbols, &LineDef::symbolFilled,   &LineDef::symbolColor,
        &LineDef::symbolShape,  &LineDef::symbolSkipping, &LineDef::symbolSize,   &LineDef::asciiChar};
    for (std::size_t n = 0; n < mask.size(); ++n)
        if (mask[n] != 0)
            target.*fields[n] = source.*fields[n];
}

WellDef::WellDef(int wellType)
{
    // Colour, shape, size of types 1 to 9.
    static const std::int32_t defaults[9][3] = {{7, 9, 220}, {2, 10, 220}, {3, 10, 220}, {1, 10, 220}, {8, 2, 80},
                                                {7, 2, 80},  {8, 8, 220},  {4, 9, 220},  {5, 2, 80}};
    if (wellType >= 1 && wellType <= 9) {
        color = defaults[wellType - 1][0];
        shape = defaults[wellType - 1][1];
        size = defaults[wellType - 1][2];
    }
}

WellDef::~WellDef() = default;

int WellDef::setStyle(int newColor, int newShape, int newSize)
{
    color = std::clamp(newColor, 1, kLineDefColorCount);
    shape = std::clamp(newShape, 1, kWellSymbolCount);
    size = std::clamp(newSize, 0, 500);
    return size;
}

void WellDef::getStyle(int& outColor, int& outShape, int& outSize) const
{
    outColor = color;
    outShape = shape;
    outSize = size;
}

} // namespace vantrexzq
