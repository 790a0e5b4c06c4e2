#pragma once
// The program's copy of the style of one XY line map: legend and sort
// modes, lines and symbols. Lengths and sizes are whole hundredths of the
// engine value (an engine value x is kept as trunc(x x 100.01) and sent back
// as n x 0.01). Captured from and applied to the engine's line maps, saved
// as the "MappingStyle" element. Engine calls take the engine lock.

#include <zqplot/zqplot_export.h>

#include <cstdint>
#include <string>

namespace vantrex {
namespace toolbox {
class Set;
}
} // namespace vantrex

namespace vantrexzq {

class FileAbstract;
class XMLFile;

class ZQPLOT_EXPORT MappingStyle {
public:
    MappingStyle() = default;
    virtual ~MappingStyle();
    MappingStyle(const MappingStyle&) = default;
    MappingStyle& operator=(const MappingStyle&) = default;

    // False, changing nothing, when the number is outside the line maps.
    bool captureFromLineMap(int lineMap);
    // False for a number outside the line maps.
    bool applyToLineMap(int lineMap) const;
    // True when every counted engine set succeeded (the others are still
    // made).
    bool applyToLineMaps(const vantrex::toolbox::Set& lineMaps) const;

    // 0 lines shown, 1 colour, 2 pattern.
    void setLineOption(int which, int value);
    // 3 pattern length (1..5000 hundredths), 4 thickness (1..200).
    void setLineMeasure(int which, double engineValue);
    // 0 shown, 1 colour, 5 fill mode, 6 fill colour, 7 skip mode, 10 shape
    // (ASCII off), 11 ASCII on or off.
    void setSymbolOption(int which, int value);
    // 4 line thickness (1..200), 8 skipping (1..5000), 9 size (1..2000).
    void setSymbolMeasure(int which, double engineValue);
    void setASCIIChar(const std::string& text);

    void writeXML(FileAbstract& file) const;
    // After the opening tag; false after a tag mismatch.
    bool readXML(XMLFile& file);

    // The stored number of an engine length (trunc(x x 100.01); 1 when the
    // product does not fit 32 bits).
    static int toHundredths(double engineValue);

    std::int32_t showInLegend = 2;
    bool linesShow = true;
    std::int32_t lineColor = 3;
    std::int32_t linePattern = 0;
    std::int32_t sort = 1;
    std::int32_t patternLength = 200;
    std::int32_t lineThickness = 40;
    bool symbolsShow = true;
    bool isASCII = false;
    std::string asciiChar = "X";
    std::int32_t geomShape = 0;
    std::int32_t symbolColor = 3;
    std::int32_t fillColor = 3;
    std::int32_t fillMode = 0;
    std::int32_t skipMode = 1;
    std::int32_t symbolSize = 150;
    std::int32_t symbolLineThickness = 10;
    std::int32_t skipping = 500;
};

} // namespace vantrexzq
