#include <zqplot/MappingStyle.h>

#include <zqplotoptions/XmlValueNames.h>

#include <zqplotoptions/PlotXml.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

int clampHundredths(double engineValue, int low, int high)
{
    return std::clamp(MappingStyle::toHundredths(engineValue), low, high);
}

double toEngine(int hundredths)
{
    return hundredths * 0.01;
}

int readInt(const char* s1, const char* s2, const char* s3, int lineMap, int fallback)
{
    int value = fallback;
    getStyleValue({"LineMap", s1, s2, s3}, value, lineMap);
    return value;
}

bool readBool(const char* s1, const char* s2, const char* s3, int lineMap, bool fallback)
{
    bool value = fallback;
    getStyleValue({"LineMap", s1, s2, s3}, value, lineMap);
    return value;
}

int readHundredths(const char* s1, const char* s2, int lineMap, int fallback)
{
    double value = 0.0;
    if (getStyleValue({"LineMap", s1, s2}, value, lineMap) != GetValueReturnCode_Ok)
        return fallback;
    return MappingStyle::toHundredths(value);
}

// A counted engine set: false when it was refused.
bool counted(SetValueReturnCode_e code)
{
    return code < 2;
}

SetValueReturnCode_e setLowLevel(std::initializer_list<const char*> words, double dValue, LgIndex_t iValue,
                                 const Set& maps)
{
    return setStyleLowLevel(words, dValue, iValue, reinterpret_cast<VexArbParam_t>(maps.getRef()), false);
}

} // namespace

MappingStyle::~MappingStyle() = default;

int MappingStyle::toHundredths(double engineValue)
{
    const double product = std::trunc(engineValue * 100.01);
    if (!(product >= std::numeric_limits<std::int32_t>::min() && product <= std::numeric_limits<std::int32_t>::max()))
        return 1;
    return static_cast<int>(product);
}

bool MappingStyle::captureFromLineMap(int lineMap)
{
    ZQAppLock lock;
    if (lineMap < 1 || lineMap > static_cast<int>(VexUtilLineMapGetCount()))
        return false;
    showInLegend = readInt("Assign", "ShowInLegend", nullptr, lineMap, showInLegend);
    sort = readInt("Assign", "Sort", nullptr, lineMap, sort);
    linesShow = readBool("Lines", "Show", nullptr, lineMap, linesShow);
    lineColor = readInt("Lines", "Color", nullptr, lineMap, lineColor);
    linePattern = readInt("Lines", "LinePattern", nullptr, lineMap, linePattern);
    patternLength = readHundredths("Lines", "PatternLength", lineMap, patternLength);
    lineThickness = readHundredths("Lines", "LineThickness", lineMap, lineThickness);
    symbolsShow = readBool("Symbols", "Show", nullptr, lineMap, symbolsShow);
    isASCII = readBool("Symbols", "SymbolShape", "IsASCII", lineMap, isASCII);
    geomShape = readInt("Symbols", "SymbolShape", "GeomShape", lineMap, geomShape);
    if (isASCII) {
        LgIndex_t code = 0;
        if (getStyleLowLevel({"LineMap", "Symbols", "SymbolShape", "ASCIIShape", "ASCIIChar"}, code, lineMap) &&
            code > 0 && code < 256)
            asciiChar = std::string(1, static_cast<char>(code));
    }
    symbolColor = readInt("Symbols", "Color", nullptr, lineMap, symbolColor);
    fillMode = readInt("Symbols", "FillMode", nullptr, lineMap, fillMode);
    fillColor = readInt("Symbols", "FillColor", nullptr, lineMap, fillColor);
    symbolSize = readHundredths("Symbols", "Size", lineMap, symbolSize);
    symbolLineThickness = readHundredths("Symbols", "LineThickness", lineMap, symbolLineThickness);
    skipMode = readInt("Symbols", "SkipMode", nullptr, lineMap, skipMode);
    skipping = readHundredths("Symbols", "Skipping", lineMap, skipping);
    return true;
}

bool MappingStyle::applyToLineMap(int lineMap) const
{
    ZQAppLock lock;
    if (lineMap < 1 || lineMap > static_cast<int>(VexUtilLineMapGetCount()))
        return false;
    return applyToLineMaps(Set(lineMap));
}

bool MappingStyle::applyToLineMaps(const Set& lineMaps) const
{
    ZQAppLock lock;
    Set_s* maps = lineMaps.getRef();
    bool ok = true;
    setLowLevel({"LineMap", "Assign", "ShowInLegend"}, showInLegend, showInLegend, lineMaps);
    ok &= counted(VexUtilLineMapSetAssignment("Sort", maps, sort, sort));
    ok &= counted(VexUtilLineMapSetLine("Show", maps, linesShow ? 1 : 0, linesShow ? 1 : 0));
    if (linesShow) {
        ok &= counted(VexUtilLineMapSetLine("Color", maps, lineColor, lineColor));
        ok &= counted(VexUtilLineMapSetLine("LinePattern", maps, linePattern, linePattern));
        ok &= counted(VexUtilLineMapSetLine("PatternLength", maps, toEngine(patternLength), 0));
        ok &= counted(VexUtilLineMapSetLine("LineThickness", maps, toEngine(lineThickness), 0));
    }
    ok &= counted(VexUtilLineMapSetSymbol("Show", maps, symbolsShow ? 1 : 0, symbolsShow ? 1 : 0));
    if (symbolsShow) {
        ok &= counted(VexUtilLineMapSetSymbolShape("IsASCII", maps, isASCII ? 1 : 0, isASCII ? 1 : 0));
        if (isASCII) {
            const LgIndex_t code = asciiChar.empty() ? 'X' : static_cast<unsigned char>(asciiChar[0]);
            ok &= counted(setLowLevel({"LineMap", "Symbols", "SymbolShape", "ASCIIShape", "ASCIIChar"},
                                      static_cast<double>(code), code, lineMaps));
        } else {
            ok &= counted(VexUtilLineMapSetSymbolShape("GeomShape", maps, geomShape, geomShape));
        }
        ok &= counted(VexUtilLineMapSetSymbol("Color", maps, symbolColor, symbolColor));
        setLowLevel({"LineMap", "Symbols", "FillMode"}, fillMode, fillMode, lineMaps);
        if (fillMode == 1)
            ok &= counted(VexUtilLineMapSetSymbol("FillColor", maps, fillColor, fillColor));
        ok &= counted(VexUtilLineMapSetSymbol("SkipMode", maps, skipMode, skipMode));
        ok &= counted(VexUtilLineMapSetSymbol("Skipping", maps, toEngine(skipping), 0));
        ok &= counted(VexUtilLineMapSetSymbol("Size", maps, toEngine(symbolSize), 0));
        ok &= counted(VexUtilLineMapSetSymbol("LineThickness", maps, toEngine(symbolLineThickness), 0));
    }
    return ok;
}

void MappingStyle::setLineOption(int which, int value)
{
    switch (which) {
    case 0:
        linesShow = value != 0;
        break;
    case 1:
        lineColor = value;
        break;
    case 2:
        linePattern = value;
        break;
    default:
        break;
    }
}

void MappingStyle::setLineMeasure(int which, double engineValue)
{
    if (which == 3)
        patternLength = clampHundredths(engineValue, 1, 5000);
    else if (which == 4)
        lineThickness = clampHundredths(engineValue, 1, 200);
}

void MappingStyle::setSymbolOption(int which, int value)
{
    switch (which) {
    case 0:
        symbolsShow = value != 0;
        break;
    case 1:
        symbolColor = value;
        break;
    case 5:
        fillMode = value;
        break;
    case 6:
        fillColor = value;
        break;
    case 7:
        skipMode = value;
        break;
    case 10:
        geomShape = value;
        isASCII = false;
        break;
    case 11:
        isASCII = value != 0;
        break;
    default:
        break;
    }
}

void MappingStyle::setSymbolMeasure(int which, double engineValue)
{
    if (which == 4)
        symbolLineThickness = clampHundredths(engineValue, 1, 200);
    else if (which == 8)
        skipping = clampHundredths(engineValue, 1, 5000);
    else if (which == 9)
        symbolSize = clampHundredths(engineValue, 1, 2000);
}

void MappingStyle::setASCIIChar(const std::string& text)
{
    asciiChar = text;
    isASCII = true;
}

void MappingStyle::writeXML(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlMappingStyle);
    writeXMLString(file, XmlShowInLegend, xmlValueName(XmlValueTable::Legend, showInLegend));
    writeXMLString(file, XmlSort, xmlValueName(XmlValueTable::Sort, sort));
    writeXMLOpenTag(file, XmlLines);
    writeXMLBool(file, XmlShow, linesShow);
    if (linesShow) {
        writeXMLString(file, XmlColor, xmlValueName(XmlValueTable::Color, lineColor));
        writeXMLString(file, XmlPattern, xmlValueName(XmlValueTable::LinePattern, linePattern));
        writeXMLDouble(file, XmlPatternLength, toEngine(patternLength), 2);
        writeXMLDouble(file, XmlLineThickness, toEngine(lineThickness), 2);
    }
    writeXMLCloseTag(file, XmlLines);
    writeXMLOpenTag(file, XmlSymbols);
    writeXMLBool(file, XmlShow, symbolsShow);
    if (symbolsShow) {
        writeXMLString(file, XmlColor, xmlValueName(XmlValueTable::Color, symbolColor));
        writeXMLString(file, XmlSkipMode, xmlValueName(XmlValueTable::SkipMode, skipMode));
        writeXMLDouble(file, XmlSpacing, toEngine(skipping), 2);
        writeXMLString(file, XmlFillMode, xmlValueName(XmlValueTable::FillMode, fillMode));
        writeXMLString(file, XmlFillColor, xmlValueName(XmlValueTable::Color, fillColor));
        writeXMLDouble(file, XmlLineThickness, toEngine(symbolLineThickness), 2);
        writeXMLDouble(file, XmlSize, toEngine(symbolSize), 2);
        writeXMLBool(file, XmlIsAscii, isASCII);
        if (isASCII)
            writeXMLCData(file, XmlString, asciiChar.c_str());
        else
            writeXMLString(file, XmlShape, xmlValueName(XmlValueTable::SymbolShape, geomShape));
    }
    writeXMLCloseTag(file, XmlSymbols);
    writeXMLCloseTag(file, XmlMappingStyle);
}

bool MappingStyle::readXML(XMLFile& file)
{
    // The group the element sits in: the style itself, its lines or its
    // symbols.
    int group = XmlMappingStyle;
    XmlSectionHandlers handlers;
    handlers.open = [&group](int id) {
        if (id == XmlLines || id == XmlSymbols)
            group = id;
        return true;
    };
    handlers.close = [&group](int id) {
        if (id == XmlLines || id == XmlSymbols)
            group = XmlMappingStyle;
    };
    handlers.text = [this, &group](const std::string& text, int element) {
        const std::string word = plotxml::upperTrimmed(text);
        if (word.empty())
            return;
        const double number = plotxml::leadingDouble(text);
        if (group == XmlMappingStyle) {
            if (element == XmlShowInLegend)
                showInLegend = xmlValueOf(XmlValueTable::Legend, word);
            else if (element == XmlSort)
                sort = xmlValueOf(XmlValueTable::Sort, word);
        } else if (group == XmlLines) {
            if (element == XmlColor)
                lineColor = xmlValueOf(XmlValueTable::Color, word);
            else if (element == XmlPattern)
                linePattern = xmlValueOf(XmlValueTable::LinePattern, word);
            else if (element == XmlShow)
                linesShow = parseXMLBool(word);
            else if (element == XmlPatternLength)
                patternLength = clampHundredths(number, 1, 5000);
            else if (element == XmlLineThickness)
                lineThickness = clampHundredths(number, 1, 200);
        } else {
            if (element == XmlColor)
                symbolColor = xmlValueOf(XmlValueTable::Color, word);
            else if (element == XmlFillColor)
                fillColor = xmlValueOf(XmlValueTable::Color, word);
            else if (element == XmlFillMode)
                fillMode = xmlValueOf(XmlValueTable::FillMode, word);
            else if (element == XmlShape)
                geomShape = xmlValueOf(XmlValueTable::SymbolShape, word);
            else if (element == XmlSkipMode)
                skipMode = xmlValueOf(XmlValueTable::SkipMode, word);
            else if (element == XmlShow)
                symbolsShow = parseXMLBool(word);
            else if (element == XmlIsAscii)
                isASCII = parseXMLBool(word);
            else if (element == XmlLineThickness)
                symbolLineThickness = clampHundredths(number, 1, 200);
            else if (element == XmlSize)
                symbolSize = clampHundredths(number, 1, 2000);
            else if (element == XmlSpacing)
                skipping = clampHundredths(number, 1, 5000);
            else if (element == XmlString)
                asciiChar = word.substr(0, 1);
        }
    };
    return readXmlSection(file, XmlMappingStyle, handlers);
}

} // namespace vantrexzq
