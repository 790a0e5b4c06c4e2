// The XY line style sets and well symbols: the entries' engine values, the
// style of a curve's line maps, the line legend, and the styles of the well
// and scatter zones of grid frames.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

// Colour indices of style entries: "Default" at 27, "Match Line" at 28.
constexpr int kEntryColorKind = 3;

constexpr double kPatternLengths[] = {0.5, 1.0, 1.5, 2.0, 3.0, 5.0};

struct Spacing {
    double skipping;
    int mode; // 0 by index, 1 by frame units
};
constexpr Spacing kSpacings[] = {{1, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0},
                                 {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};

constexpr int kWellShapeCodes[] = {0, 6, 5, 1, 2, 4, 3, 7, 8, 9, 10};

template <typename T, std::size_t N>
const T& entryAt(const T (&table)[N], int index)
{
    return table[static_cast<std::size_t>(std::clamp(index, 1, static_cast<int>(N)) - 1)];
}

// A default entry of the style set for an entry the table does not hold.
const LineDef& entryOrDefault(const LineDef* entry, int set, LineDef& fallback)
{
    if (entry)
        return *entry;
    fallback.resetToStyle(set - 1);
    return fallback;
}

void setMapLine(Set_s* maps, const char* attribute, double value, VexArbParam_t integer)
{
    VexUtilLineMapSetLine(attribute, maps, value, integer);
}

} // namespace

// --- style entries --------------------------------------------------------------------

LineDef* PlotOptionsXY::lineStyleEntry(int variable, int set) const
{
    return lineStyles ? lineStyles->getLine(set - 1, variable) : nullptr;
}

void PlotOptionsXY::setCurrentStyleSet(int set)
{
    if (set >= 1 && set <= XyLineStyle<LineDef>::kSetCount)
        currentStyleSetIndex = set - 1;
}

int PlotOptionsXY::lineColorCode(int variable, int set)
{
    LineDef fallback;
    const LineDef& entry = entryOrDefault(lineStyleEntry(variable, set), set, fallback);
    int code = colorEngineCode(kEntryColorKind, entry.lineColor);
    if (code == kColorDefaultCode)
        code = automaticLineColour(variable);
    lastResolvedLineColour = code;
    return code;
}

int PlotOptionsXY::linePatternCode(int variable, int set) const
{
    LineDef fallback;
    const LineDef& entry = entryOrDefault(lineStyleEntry(variable, set), set, fallback);
    const StyleTableEntry* pattern = linePatternEntry(entry.linePattern);
    const int code = pattern ? pattern->engineCode : 0;
    return code == -1 ? (variable > 0 ? getVariableLinePattern(variable) : 0) : code;
}

double PlotOptionsXY::patternLength(int variable, int set) const
{
    LineDef fallback;
    return entryAt(kPatternLengths, entryOrDefault(lineStyleEntry(variable, set), set, fallback).patternLength);
}

double PlotOptionsXY::lineThickness(int variable, int set) const
{
    LineDef fallback;
    return entryOrDefault(lineStyleEntry(variable, set), set, fallback).lineThickness / 100.0;
}

bool PlotOptionsXY::showLines(int variable, int set) const
{
    LineDef fallback;
    return entryOrDefault(lineStyleEntry(variable, set), set, fallback).showLine != 0;
}

bool PlotOptionsXY::showSymbols(int variable, int set) const
{
    LineDef fallback;
    return entryOrDefault(lineStyleEntry(variable, set), set, fallback).showSymbols != 0;
}

bool PlotOptionsXY::symbolsFilled(int variable, int set) const
{
    LineDef fallback;
    return entryOrDefault(lineStyleEntry(variable, set), set, fallback).symbolFilled != 0;
}

int PlotOptionsXY::symbolColorCode(int variable, int set)
{
    LineDef fallback;
    const LineDef& entry = entryOrDefault(lineStyleEntry(variable, set), set, fallback);
    int code = colorEngineCode(kEntryColorKind, entry.symbolColor);
    if (code == kColorMatchLineCode) {
        code = colorEngineCode(kEntryColorKind, entry.lineColor);
        if (code == kColorDefaultCode)
            code = automaticLineColour(variable);
        lastResolvedLineColour = code;
    }
    if (code == kColorDefaultCode)
        return variable > 0 ? getVariableSymbolColour(variable) : 0;
    return code;
}

int PlotOptionsXY::symbolShapeCode(int variable, int set, bool& isCharacter) const
{
    LineDef fallback;
    const LineDef& entry = entryOrDefault(lineStyleEntry(variable, set), set, fallback);
    const StyleTableEntry* shape = symbolShapeEntry(entry.symbolShape);
    const int code = shape ? shape->engineCode : 0;
    isCharacter = false;
    if (code == -1)
        return variable > 0 ? getVariableSymbolShape(variable) : 0;
    if (code == -2) {
        isCharacter = true;
        return entry.asciiChar;
    }
    return code;
}

double PlotOptionsXY::symbolSpacing(int variable, int set, int& skipMode) const
{
    LineDef fallback;
    const Spacing& spacing = entryAt(kSpacings, entryOrDefault(lineStyleEntry(variable, set), set, fallback).symbolSkipping);
    skipMode = spacing.mode;
    return spacing.skipping;
}

double PlotOptionsXY::symbolSize(int variable, int set) const
{
    LineDef fallback;
    return entryOrDefault(lineStyleEntry(variable, set), set, fallback).symbolSize / 100.0;
}

// --- well symbols ---------------------------------------------------------------------------

const WellDef* PlotOptionsXY::wellSymbol(int kind) const
{
    return kind >= 1 && kind <= static_cast<int>(wellDefs.size()) ? &wellDefs[static_cast<std::size_t>(kind - 1)]
                                                                  : nullptr;
}

void PlotOptionsXY::setCurrentWellKind(int kind)
{
    if (kind >= 1 && kind <= 9)
        currentWellKind = kind;
}

int PlotOptionsXY::wellSymbolColorCode(int kind) const
{
    const WellDef* well = wellSymbol(kind);
    return well ? colorEngineCode(0, well->color) : kBadColorCode;
}

int PlotOptionsXY::wellSymbolShapeCode(int kind) const
{
    const WellDef* well = wellSymbol(kind);
    return well ? wellShapeCode(well->shape, false) : 0;
}

double PlotOptionsXY::wellSymbolSize(int kind) const
{
    const WellDef* well = wellSymbol(kind);
    return well ? well->size / 100.0 : 0.0;
}

int PlotOptionsXY::wellShapeCode(int index, bool flat)
{
    const int code = entryAt(kWellShapeCodes, index);
    if (!flat)
        return code;
    switch (code) {
    case 7:
        return 0;
    case 8:
        return 6;
    case 9:
        return 1;
    default:
        return code;
    }
}

// --- line maps ---------------------------------------------------------------------------------

bool PlotOptionsXY::applyLineMapStyle(const std::string& name, Set_s* maps, int set)
{
    ZQAppLock lock;
    const int v = findVariable(name, false);
    const LgIndex_t first = maps ? VexUtilSetGetNextMember(maps, 0) : 0;
    if (first > 0)
        if (AuxData_s* aux = VexUtilAuxDataLineMapGetRef(first)) {
            VexUtilAuxDataSetStrItem(aux, "ZQStyleSet", std::to_string(set).c_str());
            VexUtilAuxDataSetStrItem(aux, "ZQStyleVar", name.c_str());
        }
    VexUtilLineMapSetName(maps, name.c_str());

    const bool lines = showLines(v, set);
    setMapLine(maps, "Show", 0.0, lines ? 1 : 0);
    setMapLine(maps, "Color", 0.0, lineColorCode(v, set));
    if (lines) {
        setMapLine(maps, "LinePattern", 0.0, linePatternCode(v, set));
        setMapLine(maps, "PatternLength", patternLength(v, set), 0);
        setMapLine(maps, "LineThickness", lineThickness(v, set), 0);
    }
    const bool symbols = showSymbols(v, set);
    VexUtilLineMapSetSymbol("Show", maps, 0.0, symbols ? 1 : 0);
    if (symbols) {
        const int color = symbolColorCode(v, set);
        VexUtilLineMapSetSymbol("Color", maps, 0.0, color);
        bool character = false;
        const int shape = symbolShapeCode(v, set, character);
        if (character) {
            VexUtilLineMapSetSymbolShape("IsASCII", maps, 0.0, 1);
            VexUtilLineMapSetSymbolShape("ASCIIChar", maps, 0.0, shape);
            VexUtilLineMapSetSymbol("IsFilled", maps, 0.0, 0);
        } else {
            VexUtilLineMapSetSymbolShape("IsASCII", maps, 0.0, 0);
            VexUtilLineMapSetSymbolShape("GeomShape", maps, 0.0, shape);
            const bool filled = symbolsFilled(v, set);
            VexUtilLineMapSetSymbol("IsFilled", maps, 0.0, filled ? 1 : 0);
            if (filled)
                VexUtilLineMapSetSymbol("FillColor", maps, 0.0, color);
        }
        int mode = 0;
        const double skipping = symbolSpacing(v, set, mode);
        VexUtilLineMapSetSymbol("Size", maps, symbolSize(v, set), 0);
        VexUtilLineMapSetSymbol("SkipMode", maps, 0.0, mode != 0 ? 1 : 0);
        VexUtilLineMapSetSymbol("Skipping", maps, skipping, 0);
    }
    return lines || symbols;
}

void PlotOptionsXY::applyLineLegend()
{
    ZQAppLock lock;
    if (const OpText* legend = findFrameText("ZQ_LEGEND")) {
        applyLegendText("GlobalLinePlot", *legend);
        setStyleValue({"GlobalLinePlot", "Legend", "ShowText"}, true);
    } else {
        setStyleValue({"GlobalLinePlot", "Legend", "Show"}, false);
    }
}

// --- well and scatter zones -----------------------------------------------------------------------

void PlotOptionsXY::applyWellZoneStyles()
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return;
    int lineColour = getOption(OptionWellConnectionColor);
    if (lineColour == 0)
        lineColour = 7;
    const int lineCode = lineColour > kColorCount ? kBadColorCode : colorEngineCode(0, lineColour);
    int thickness = getOption(OptionWellConnectionThickness);
    if (thickness == 0)
        thickness = 10;
    thickness = std::min(thickness, 200);
    const VexEntIndex_t zones = VexUtilDataSetGetNumZones();
    for (VexEntIndex_t zone = 1; zone <= zones; ++zone) {
        int type = 0, grid = 0, porosity = 0, dataId = 0;
        bool inactive = false;
        if (!readZoneTags(zone, &type, &grid, &inactive, &porosity, &dataId))
            continue;
        vantrex::toolbox::Set one(zone);
        const auto zoneSet = reinterpret_cast<VexArbParam_t>(one.getRef());
        const auto set = [zoneSet](std::initializer_list<const char*> words, double d, LgIndex_t i) {
            setStyleLowLevel(words, d, i, zoneSet, false);
        };
        if (type == 3 || (type >= 11 && type <= 14)) {
            set({"FieldMap", "Scatter", "Show"}, 0.0, 0);
            set({"FieldMap", "Mesh", "Show"}, 0.0, 0);
            set({"FieldMap", "Contour", "Show"}, 0.0, 0);
            set({"FieldMap", "Edge", "Show"}, 0.0, 1);
            set({"FieldMap", "Edge", "Color"}, 0.0, lineCode);
            set({"FieldMap", "Edge", "LineThickness"}, thickness / 100.0, 0);
        } else if (type == 4 || (type >= 15 && type <= 18)) {
            if (dataId < 1 || dataId > 9)
                continue;
            const int fill = wellSymbolColorCode(dataId);
            const int shape = wellSymbolShapeCode(dataId);
            set({"FieldMap", "Scatter", "Show"}, 0.0, 1);
            set({"FieldMap", "Scatter", "FillColor"}, 0.0, fill);
            set({"FieldMap", "Scatter", "Color"}, 0.0, shape < 7 ? 0 : fill);
            set({"FieldMap", "Scatter", "FrameSize"}, wellSymbolSize(dataId), 0);
            set({"FieldMap", "Scatter", "SymbolShape", "GeomShape"}, 0.0, shape);
            set({"FieldMap", "Scatter", "FillMode"}, 0.0, 1);
            set({"FieldMap", "Mesh", "Show"}, 0.0, 0);
            set({"FieldMap", "Contour", "Show"}, 0.0, 0);
            set({"FieldMap", "Effects", "UseValueBlanking"}, 0.0, 0);
        } else if (type == 10) {
            set({"FieldMap", "Scatter", "SymbolShape", "GeomShape"}, 0.0, 12);
            set({"FieldMap", "Scatter", "Show"}, 0.0, 1);
            set({"FieldMap", "Scatter", "FrameSize"}, stamps.getSymbolSize(), 0);
            set({"FieldMap", "Mesh", "Show"}, 0.0, 0);
            set({"FieldMap", "Contour", "Show"}, 0.0, 0);
            set({"FieldMap", "Effects", "UseValueBlanking"}, 0.0, 0);
        }
    }
    applyScatterZoneStyles();
}

void PlotOptionsXY::applyScatterZoneStyles()
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE)
        return;
    int colour = getOption(OptionWellConnectionColor);
    if (colour == 0)
        colour = 7;
    const int code = colorEngineCode(0, std::min(colour, kColorCount));
    vantrex::toolbox::Set scatter;
    const VexEntIndex_t zones = VexUtilDataSetGetNumZones();
    for (VexEntIndex_t zone = 1; zone <= zones; ++zone) {
        int type = 0, grid = 0, porosity = 0, dataId = 0;
        bool inactive = false;
        if (!readZoneTags(zone, &type, &grid, &inactive, &porosity, &dataId) || type != 7)
            continue;
        scatter.add(zone);
        vantrex::toolbox::Set one(zone);
        const auto zoneSet = reinterpret_cast<VexArbParam_t>(one.getRef());
        if (dataId == 3) {
            setStyleLowLevel({"FieldMap", "Scatter", "SymbolShape", "GeomShape"}, 0.0, 6, zoneSet, false);
            setStyleLowLevel({"FieldMap", "Scatter", "Color"}, 0.0, code, zoneSet, false);
            setStyleLowLevel({"FieldMap", "Scatter", "IsFilled"}, 0.0, 0, zoneSet, false);
            setStyleLowLevel({"FieldMap", "Scatter", "FillMode"}, 0.0, 0, zoneSet, false);
            setStyleLowLevel({"FieldMap", "Scatter", "LineThickness"}, 0.3, 0, zoneSet, false);
        } else if (dataId == 0 || dataId == 2) {
            setStyleLowLevel({"FieldMap", "Scatter", "Color"}, 0.0, code, zoneSet, false);
            setStyleLowLevel({"FieldMap", "Scatter", "SymbolShape", "GeomShape"}, 0.0, 11, zoneSet, false);
            setStyleLowLevel({"FieldMap", "Scatter", "LineThickness"}, 0.2, 0, zoneSet, false);
        }
    }
    if (scatter.isEmpty())
        return;
    const auto all = reinterpret_cast<VexArbParam_t>(scatter.getRef());
    setStyleLowLevel({"FieldMap", "Scatter", "SizeByVariable"}, 0.0, 1, all, false);
    setStyleLowLevel({"FieldMap", "Scatter", "Show"}, 0.0, 1, all, false);
    setStyleLowLevel({"FieldMap", "Mesh", "Show"}, 0.0, 0, all, false);
    setStyleLowLevel({"FieldMap", "Edge", "Show"}, 0.0, 0, all, false);
    setStyleLowLevel({"FieldMap", "Contour", "Show"}, 0.0, 0, all, false);
    setStyleLowLevel({"FieldMap", "Effects", "UseValueBlanking"}, 0.0, 0, all, false);
}

} // namespace vantrexzq
