// The style schema table. The defaults are this engine's choice; they decide
// what a fresh frame looks like. The table grows from the unknown-path
// report (unknownStylePaths) as callers are built.
#include "style/StyleSchema.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <unordered_map>

namespace vx {
namespace {

constexpr double kNoMin = 1.0;
constexpr double kNoMax = 0.0; // min > max: unbounded

SchemaEntry B(const char *p, bool d) { return {p, StyleType::Boolean, d ? 1.0 : 0.0, nullptr, kNoMin, kNoMax, nullptr, 0}; }
SchemaEntry I(const char *p, double d, double lo, double hi) { return {p, StyleType::Integer, d, nullptr, lo, hi, nullptr, 0}; }
SchemaEntry E(const char *p, double d, const char *allowed) { return {p, StyleType::Enum, d, nullptr, kNoMin, kNoMax, allowed, 0}; }
SchemaEntry D(const char *p, double d, double lo, double hi) { return {p, StyleType::Double, d, nullptr, lo, hi, nullptr, 0}; }
SchemaEntry C(const char *p, double d) { return {p, StyleType::Color, d, nullptr, kNoMin, kNoMax, nullptr, 0}; }
SchemaEntry T(const char *p, const char *d) { return {p, StyleType::Text, 0.0, d, kNoMin, kNoMax, nullptr, 0}; }
SchemaEntry S(const char *p) { return {p, StyleType::Set, 0.0, nullptr, kNoMin, kNoMax, nullptr, 0}; }
SchemaEntry withOffset(SchemaEntry e, int maxOffset)
{
    e.maxOffset = maxOffset;
    return e;
}

const char *const kExportFormats = "0 1 2 3 4 6 7 8 9 11 12 13 14 16 17 18 19 20 21 22";
const char *const kGrayscaleDepths = "0 1 4 8";

std::vector<SchemaEntry> buildTable()
{
    return {
        // Interface: switches of the engine's own interface and drawing.
        B("Interface/OpenGLConfig/UsingFBOs", true),
        E("Interface/OpenGLConfig/ImageRenderingStrategy", 0, "0 1 2"),
        I("Interface/OpenGLConfig/ImageRendering/MaxMultiSamples", 4, 0, 64),
        I("Interface/OpenGLConfig/ScreenRendering/MaxMultiSamples", 4, 0, 64),
        I("Interface/OpenGLConfig/ScreenRendering/DepthBufferSize", 24, 0, 32),
        I("Interface/MaxNumUndoLevels", 10, 0, 1000),
        I("Interface/Data/DataProbeVarLoadMode", 0, 0, 1),
        I("Interface/Data/VariableDerivationMethod", 1, 0, 1),
        I("Interface/ZoneBoundingBoxMode", 0, 0, 2),
        B("Interface/ShowStatusLine", true),
        B("Interface/ShowContinuousStatus", true),
        B("Interface/ShowCoordinates", true),
        B("Interface/ShowFrameBordersWhenOff", true),
        B("Interface/ShowToolTips", true),
        B("Interface/UseApproximatePlots", false),
        B("Interface/UseDisplayLists", true),
        D("Interface/Scale/ZoomScalePerFrameUnit", 0.0015, 0.0, 1.0e6),

        // ExportSetup: the settings of the next export.
        E("ExportSetup/ExportFormat", 13, kExportFormats),
        E("ExportSetup/ExportRegion", 0, "0 1 2"),
        T("ExportSetup/ExportFName", ""),
        I("ExportSetup/ImageWidth", 1024, 1, 32768),
        B("ExportSetup/ConvertTo256Colors", false),
        B("ExportSetup/UseSuperSampleAntiAliasing", false),
        I("ExportSetup/SuperSampleFactor", 3, 1, 16),
        D("ExportSetup/AnimationSpeed", 10.0, 0.01, 1000.0),
        I("ExportSetup/Quality", 75, 1, 100),
        E("ExportSetup/JPEGEncoding", 0, "0 1"),
        E("ExportSetup/FlashImageType", 0, "0 1 2"),
        E("ExportSetup/FlashCompressionType", 0, "0 1"),
        E("ExportSetup/PrintRenderType", 1, "0 1"),
        E("ExportSetup/GrayscaleDepth", 8, kGrayscaleDepths),
        E("ExportSetup/SunRasterFormat", 1, "0 1 2"),
        B("ExportSetup/UseMultipleColorTables", false),
        E("ExportSetup/EPSPreviewImage/ImageType", 0, "0 1 2 3"),
        I("ExportSetup/EPSPreviewImage/ImageWidth", 128, 1, 4096),
        I("ExportSetup/EPSPreviewImage/ImageHeight", 128, 1, 4096),
        E("ExportSetup/EPSPreviewImage/GrayscaleDepth", 8, kGrayscaleDepths),

        // PrintSetup.
        E("PrintSetup/Palette", 2, "0 1 2"),
        I("PrintSetup/ImageResolution", 150, 1, 2400),
        B("PrintSetup/SendPrintToFile", false),
        T("PrintSetup/PrintFName", ""),
        B("PrintSetup/ForceExtra3DSorting", false),
        I("PrintSetup/Precision", 6, 1, 16),

        // Linking between frames and the global colour maps.
        B("GlobalLinking/BetweenFrames/LinkColorMaps", false),
        B("GlobalLinking/LinkColorMaps", false),

        // Page and paper (page scope). White is basic colour 7.
        T("Page/Name", "Untitled"),
        T("PageName", "Untitled"),
        E("Paper/PaperSize", 0, "0 1 2 3 4 5"),
        B("Paper/OrientPortrait", false),
        B("Paper/ShowGrid", false),
        B("Paper/ShowRuler", false),
        B("Paper/ShowPaper", true),
        B("Paper/IsTransparent", false),
        C("Paper/BackgroundColor", 7),

        // Frame.
        E("PlotType", 4, "1 2 3 4 5"),
        D("FrameLayout/XYPos/X", 1.0, -1000.0, 1000.0),
        D("FrameLayout/XYPos/Y", 0.25, -1000.0, 1000.0),
        D("FrameLayout/Width", 9.0, 1.0e-3, 1000.0),
        D("FrameLayout/Height", 8.0, 1.0e-3, 1000.0),
        B("FrameLayout/ShowBorder", true),
        B("FrameLayout/ShowHeader", false),
        D("FrameLayout/BorderThickness", 0.1, 0.0, 100.0),
        C("FrameLayout/BackgroundColor", 7),
        C("FrameLayout/HeaderColor", 1),
        B("FrameLayout/IsTransparent", false),

        // Layers of field plots and line plots.
        B("FieldLayers/ShowMesh", false),
        B("FieldLayers/ShowContour", true),
        B("FieldLayers/ShowVector", false),
        B("FieldLayers/ShowScatter", false),
        B("FieldLayers/ShowShade", false),
        B("FieldLayers/ShowEdge", true),
        B("FieldLayers/ShowBoundary", true),
        B("FieldLayers/UseLightingEffect", true),
        B("FieldLayers/UseTranslucency", true),
        B("LinePlotLayers/ShowLines", true),
        B("LinePlotLayers/ShowSymbols", false),
        B("LinePlotLayers/ShowErrorBars", false),
        B("LinePlotLayers/ShowBarCharts", false),

        // Active maps (need a data set).
        S("ActiveFieldMaps"),
        S("ActiveLineMaps"),

        // Contour groups 1 to 8.
        withOffset(I("GlobalContour/Var", 0, 0, 1.0e9), 8),
        withOffset(B("GlobalContour/Legend/Show", true), 8),
        withOffset(B("GlobalContour/Legend/ShowHeader", true), 8),
        withOffset(B("GlobalContour/ColorMapFilter/ReverseColorMap", false), 8),

        // Value blanking: constraints 1 to 8. A constraint hides a cell when
        // "VarA" relates to "ValueCutoff" (mode 1) or to "VarB" (mode 0) by
        // "RelOp": 0 <=, 1 >=, 2 <, 3 >, 4 ==, 5 !=. Nodal values decide by
        // "ValueBlankCellMode": 0 all corners, 1 any corner, 2 the first
        // corner (ours).
        B("Blanking/Value/Include", false),
        I("Blanking/Value/BlankEntireCell", 1, 0, 2),
        E("Blanking/Value/ValueBlankCellMode", 2, "0 1 2"),
        withOffset(B("Blanking/Value/Constraint/Include", false), 8),
        withOffset(I("Blanking/Value/Constraint/VarA", 1, 0, 1.0e9), 8),
        withOffset(I("Blanking/Value/Constraint/VarB", 2, 0, 1.0e9), 8),
        withOffset(E("Blanking/Value/Constraint/RelOp", 0, "0 1 2 3 4 5"), 8),
        withOffset(E("Blanking/Value/Constraint/ConstraintOp2Mode", 1, "0 1"), 8),
        withOffset(D("Blanking/Value/Constraint/ValueCutoff", 0.0, kNoMin, kNoMax), 8),
    };
}

const std::unordered_map<std::string, size_t> &index()
{
    static const std::unordered_map<std::string, size_t> idx = [] {
        std::unordered_map<std::string, size_t> m;
        const auto &t = schemaEntries();
        for (size_t i = 0; i < t.size(); ++i)
            m.emplace(t[i].path, i);
        return m;
    }();
    return idx;
}

} // namespace

const std::vector<SchemaEntry> &schemaEntries()
{
    static const std::vector<SchemaEntry> table = buildTable();
    return table;
}

const SchemaEntry *findSchemaEntry(const std::string &path)
{
    const auto &idx = index();
    auto it = idx.find(path);
    return it == idx.end() ? nullptr : &schemaEntries()[it->second];
}

StyleScope scopeOfGroup(const std::string &group)
{
    static const std::map<std::string, StyleScope> scopes = {
        {"Interface", StyleScope::Global},     {"ExportSetup", StyleScope::Global},
        {"PrintSetup", StyleScope::Global},    {"GlobalPaper", StyleScope::Global},
        {"GlobalLinking", StyleScope::Global}, {"GlobalColorMap", StyleScope::Global},
        {"Page", StyleScope::Page},            {"PageName", StyleScope::Page},
        {"Paper", StyleScope::Page},           {"FieldMap", StyleScope::FieldMap},
        {"LineMap", StyleScope::LineMap},
    };
    auto it = scopes.find(group);
    return it == scopes.end() ? StyleScope::Frame : it->second;
}

bool enumAllows(const SchemaEntry &entry, long long value)
{
    if (!entry.allowed)
        return true;
    std::istringstream in(entry.allowed);
    long long v;
    while (in >> v)
        if (v == value)
            return true;
    return false;
}

} // namespace vx
