// The style schema table. The defaults are this engine's choice; they decide
// what a fresh frame looks like. The table grows from the unknown-path
// report (unknownStylePaths) as callers are built.
#include "core/VecMath.h"
#include "style/StyleSchema.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>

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
const char *const kFonts = "0 1 2 3 4 5 6 7 8 9 10";

// The contour, shade and effects styles of one object kind (slice groups,
// iso-surface groups), each object chosen by an offset from 1 to maxOffset.
void appendSurfaceStyles(std::vector<SchemaEntry> &table, const std::string &group, int maxOffset)
{
    static std::deque<std::string> paths; // keeps the joined paths alive (stable addresses)
    auto add = [&](SchemaEntry e, const char *rest) {
        paths.push_back(group + "/" + rest);
        e.path = paths.back().c_str();
        table.push_back(withOffset(e, maxOffset));
    };
    add(B("", true), "Contour/Show");
    add(E("", 1, "0 1 2 3 4"), "Contour/ContourType");
    add(I("", 1, 1, 8), "Contour/LineContourGroup");
    add(E("", 1, "0 1 2 3 4 5 6 7 8"), "Contour/FloodColoring");
    add(C("", 0), "Contour/Color");
    add(E("", 0, "0 1 2 3 4 5"), "Contour/LinePattern");
    add(D("", 2.0, 0.0001, 100.0), "Contour/PatternLength");
    add(D("", 0.1, 0.0001, 100.0), "Contour/LineThickness");
    add(B("", true), "Contour/UseLightingEffect");
    add(B("", false), "Shade/Show");
    add(C("", 7), "Shade/Color");
    add(B("", true), "Shade/UseLightingEffect");
    add(E("", 1, "0 1 2"), "Effects/LightingEffect");
    add(I("", 10, 0, 100), "Effects/SurfaceTranslucency");
    add(B("", false), "Effects/UseTranslucency");
    add(B("", true), "Effects/UseValueBlanking");
    add(B("", false), "Mesh/Show");
    add(C("", 0), "Mesh/Color");
    add(D("", 0.1, 0.0001, 100.0), "Mesh/LineThickness");
    if (group == "SliceAttributes") {
        add(E("", 1, "0 1 2 3"), "SliceSource");
        add(B("", false), "EdgeLayer/Show");
        add(C("", 0), "EdgeLayer/Color");
        add(D("", 0.1, 0.0001, 100.0), "EdgeLayer/LineThickness");
        add(B("", true), "ObeySourceZoneBlanking");
    } else {
        // Which groups show, which contour group's variable defines them
        // and at which values: 0 every level of that group, 1 to 3 the
        // first one to three iso-values.
        add(B("", false), "ShowGroup");
        add(I("", 1, 1, 8), "DefinitionContourGroup");
        add(E("", 1, "0 1 2 3"), "IsoSurfaceSelection");
        add(D("", 0.0, kNoMin, kNoMax), "Isovalue1");
        add(D("", 0.0, kNoMin, kNoMax), "Isovalue2");
        add(D("", 0.0, kNoMin, kNoMax), "Isovalue3");
    }
}

// The styles of the three axes of 3D plots and of the orientation axis
// (render/Axes3D.h).
void appendThreeDAxisStyles(std::vector<SchemaEntry> &table)
{
    static std::deque<std::string> paths;
    auto add = [&](SchemaEntry e, const std::string &path) {
        paths.push_back(path);
        e.path = paths.back().c_str();
        table.push_back(e);
    };
    for (const char *axis : {"XDetail", "YDetail", "ZDetail"}) {
        const std::string p = std::string("ThreeDAxis/") + axis + "/";
        add(B("", false), p + "ShowAxis");
        add(B("", true), p + "AutoGrid");
        add(D("", 0.0, kNoMin, kNoMax), p + "GRSpacing");
        add(D("", 0.0, kNoMin, kNoMax), p + "GRAnchor");
        add(B("", true), p + "Ticks/ShowOnAxisLine");
        add(I("", 0, 0, 100), p + "Ticks/NumMinOrTicks");
        add(B("", true), p + "TickLabel/Show");
        add(C("", 0), p + "TickLabel/Color");
        add(E("", 0, kFonts), p + "TickLabel/TextShape/Font");
        add(D("", 2.5, 0.0, 1000.0), p + "TickLabel/TextShape/Height");
        add(E("", 1, "0 1 2"), p + "TickLabel/TextShape/SizeUnits");
        add(E("", 3, "0 1 2 3 4 5 6 7 8 9"), p + "TickLabel/NumFormat/Formatting");
        add(I("", 6, 0, 15), p + "TickLabel/NumFormat/Precision");
        add(E("", 1, "0 1 2"), p + "Title/TitleMode");
        add(T("", ""), p + "Title/Text");
        add(C("", 0), p + "Title/Color");
        add(E("", 0, kFonts), p + "Title/TextShape/Font");
        add(D("", 3.0, 0.0, 1000.0), p + "Title/TextShape/Height");
        add(E("", 1, "0 1 2"), p + "Title/TextShape/SizeUnits");
        add(C("", 0), p + "AxisLine/Color");
        add(D("", 0.1, 0.0, 100.0), p + "AxisLine/LineThickness");
        for (const char *lines : {"Gridlines", "MinorGridlines"}) {
            const std::string g = p + lines + "/";
            add(B("", false), g + "Show");
            add(C("", 0), g + "Color");
            add(E("", std::string(lines) == "Gridlines" ? 0 : 3, "0 1 2 3 4 5"), g + "LinePattern");
            add(D("", 2.0, 0.0, 100.0), g + "PatternLength");
            add(D("", 0.1, 0.0, 100.0), g + "LineThickness");
        }
    }
    add(B("", false), "ThreeDAxis/FrameAxis/Show");
    add(C("", 0), "ThreeDAxis/FrameAxis/Color");
    add(D("", 8.0, 0.0, 100.0), "ThreeDAxis/FrameAxis/Size");
    add(D("", 0.2, 0.0, 100.0), "ThreeDAxis/FrameAxis/LineThickness");
    add(D("", 10.0, -1000.0, 1000.0), "ThreeDAxis/FrameAxis/XYPos/X");
    add(D("", 10.0, -1000.0, 1000.0), "ThreeDAxis/FrameAxis/XYPos/Y");
}

// A text box and two text shapes of each contour group's legend.
void appendLegendTextStyles(std::vector<SchemaEntry> &table)
{
    const char *const fonts = "0 1 2 3 4 5 6 7 8 9 10";
    std::vector<SchemaEntry> entries = {
        E("GlobalContour/Legend/Box/BoxType", 1, "0 1 2"),
        D("GlobalContour/Legend/Box/Margin", 10.0, 0.0, 100.0),
        D("GlobalContour/Legend/Box/LineThickness", 0.1, 0.0001, 100.0),
        C("GlobalContour/Legend/Box/Color", 0),
        C("GlobalContour/Legend/Box/FillColor", 7),
        E("GlobalContour/Legend/HeaderTextShape/Font", 1, fonts),
        E("GlobalContour/Legend/HeaderTextShape/SizeUnits", 1, "0 1 2"),
        D("GlobalContour/Legend/HeaderTextShape/Height", 3.2, 0.01, 1000.0),
        T("GlobalContour/Legend/HeaderTextShape/FontFamily", "Helvetica"),
        B("GlobalContour/Legend/HeaderTextShape/IsBold", true),
        B("GlobalContour/Legend/HeaderTextShape/IsItalic", false),
        E("GlobalContour/Legend/NumberTextShape/Font", 0, fonts),
        E("GlobalContour/Legend/NumberTextShape/SizeUnits", 1, "0 1 2"),
        D("GlobalContour/Legend/NumberTextShape/Height", 2.5, 0.01, 1000.0),
        T("GlobalContour/Legend/NumberTextShape/FontFamily", "Helvetica"),
        B("GlobalContour/Legend/NumberTextShape/IsBold", false),
        B("GlobalContour/Legend/NumberTextShape/IsItalic", false),
    };
    for (const SchemaEntry &e : entries)
        table.push_back(withOffset(e, 8));
}

// Scatter symbols beyond the field map's own values: sizes that follow a
// variable, pie charts and data labels.
void appendScatterStyles(std::vector<SchemaEntry> &table)
{
    std::vector<SchemaEntry> entries = {
        // Sizes by variable: a node's value of "Var" times "RelativeSize",
        // in grid units or in tenths of the frame height.
        I("GlobalScatter/Var", 0, 0, 1.0e9),
        D("GlobalScatter/RelativeSize", 1.0, 0.0, 1.0e12),
        B("GlobalScatter/RelativeSizeInGridUnits", false),
        I("GlobalScatter/NumCirclePoints", 20, 3, 720),
        B("FieldMap/Scatter/SymbolShape/IsFilled", false),
        B("FieldMap/Scatter/SizeByVariable", false),
        // Pie charts: up to eight wedges (object = wedge), each the share of
        // its variable's value at the node.
        withOffset(B("GlobalScatter/PieCharts/Wedge/Include", true), 8),
        withOffset(I("GlobalScatter/PieCharts/Wedge/Var", 0, 0, 1.0e9), 8),
        withOffset(C("GlobalScatter/PieCharts/Wedge/Color", 0), 8),
        withOffset(B("GlobalScatter/PieCharts/Wedge/ShowLabel", false), 8),
        withOffset(T("GlobalScatter/PieCharts/Wedge/LabelText", ""), 8),
        C("GlobalScatter/PieCharts/LabelTextColor", 0),
        T("GlobalScatter/PieCharts/LabelTextShape/FontFamily", "Helvetica"),
        B("GlobalScatter/PieCharts/LabelTextShape/IsBold", false),
        B("GlobalScatter/PieCharts/LabelTextShape/IsItalic", false),
        D("GlobalScatter/PieCharts/LabelTextShape/Height", 2.5, 0.0, 1.0e12),
        E("GlobalScatter/PieCharts/LabelTextShape/SizeUnits", 1, "0 1 2"),
        // Data labels at nodes and cell centres: type 0 the index, 1 the
        // value of the label variable.
        B("GlobalScatter/DataLabels/ShowNodeLabels", false),
        E("GlobalScatter/DataLabels/NodeLabelType", 0, "0 1"),
        I("GlobalScatter/DataLabels/NodeLabelVar", 1, 0, 1.0e9),
        B("GlobalScatter/DataLabels/ShowCellLabels", false),
        E("GlobalScatter/DataLabels/CellLabelType", 0, "0 1"),
        I("GlobalScatter/DataLabels/CellLabelVar", 1, 0, 1.0e9),
        I("GlobalScatter/DataLabels/IndexSkip", 1, 1, 1.0e9),
        E("GlobalScatter/DataLabels/NumFormat/Formatting", 3, "0 1 2 3 4 5 6 7 8 9"),
        I("GlobalScatter/DataLabels/NumFormat/Precision", 4, 0, 15),
        E("GlobalScatter/DataLabels/TextShape/Font", 0, kFonts),
        D("GlobalScatter/DataLabels/TextShape/Height", 2.0, 0.0, 1000.0),
        E("GlobalScatter/DataLabels/TextShape/SizeUnits", 1, "0 1 2"),
        C("GlobalScatter/DataLabels/Color", 0),
        B("GlobalScatter/DataLabels/IncludeBox", false),
    };
    table.insert(table.end(), entries.begin(), entries.end());
}

// Axis values beyond the ranges and their look: the grid area and the
// shown axes of 2D field plots, dynamic tick labels, the placement of XY
// axis lines and the scaling of 3D axes.
void appendAxisPlacementStyles(std::vector<SchemaEntry> &table)
{
    std::vector<SchemaEntry> entries = {
        B("TwoDAxis/GridArea/DrawBorder", false),
        C("TwoDAxis/GridArea/Color", 0),
        D("TwoDAxis/GridArea/LineThickness", 0.1, 0.0, 100.0),
        B("TwoDAxis/XDetail/ShowAxis", true),
        B("TwoDAxis/YDetail/ShowAxis", true),
        T("TwoDAxis/XDetail/TickLabel/NumFormat/DynamicLabelName", ""),
        T("TwoDAxis/YDetail/TickLabel/NumFormat/DynamicLabelName", ""),
        withOffset(T("XYLineAxis/XDetail/TickLabel/NumFormat/DynamicLabelName", ""), 5),
        withOffset(T("XYLineAxis/YDetail/TickLabel/NumFormat/DynamicLabelName", ""), 5),
        // 0 and 1: axis 1 on the low side of the grid area, the others on
        // the high side; 2 the low side, 3 the high side.
        withOffset(E("XYLineAxis/XDetail/AxisLine/AxisAlignment", 0, "0 1 2 3"), 5),
        withOffset(E("XYLineAxis/YDetail/AxisLine/AxisAlignment", 0, "0 1 2 3"), 5),
        // 0 each axis its own scale factor, 1 Y and Z take X's, 2 Y takes
        // X's. Longest over shortest axis at most "AspectRatioLimit" for
        // the data ranges (modes 1 and 2) or "BoxAspectRatioLimit" for the
        // scaled box (mode 0): shorter axes are stretched.
        E("ThreeDAxis/AxisMode", 0, "0 1 2"),
        D("ThreeDAxis/AspectRatioLimit", 25.0, 1.0, 1.0e12),
        D("ThreeDAxis/BoxAspectRatioLimit", 25.0, 1.0, 1.0e12),
        B("ThreeDAxis/PreserveAxisScale", true),
        D("ThreeDAxis/ViewportPosition/X1", 0.0, -1000.0, 1000.0),
        D("ThreeDAxis/ViewportPosition/X2", 100.0, -1000.0, 1000.0),
        D("ThreeDAxis/ViewportPosition/Y1", 0.0, -1000.0, 1000.0),
        D("ThreeDAxis/ViewportPosition/Y2", 100.0, -1000.0, 1000.0),
    };
    table.insert(table.end(), entries.begin(), entries.end());
}

// Switches of the interface that callers set and read back, symbol
// skipping, colour map distribution, and the legends of scatter sizes and
// RGB flooding, styled as the line legend is.
void appendInterfaceAndMapStyles(std::vector<SchemaEntry> &table)
{
    static std::deque<std::string> paths; // the table keeps pointers to the names
    for (const char *root : {"GlobalScatter", "GlobalRGB"}) {
        auto add = [&](SchemaEntry e, const char *leaf) {
            paths.push_back(std::string(root) + "/Legend/" + leaf);
            e.path = paths.back().c_str();
            table.push_back(e);
        };
        add(B("", false), "Show");
        add(D("", 95.0, -1000.0, 1000.0), "XYPos/X");
        add(D("", 80.0, -1000.0, 1000.0), "XYPos/Y");
        add(E("", 2, "0 1 2 3 4 5 6 7 8"), "AnchorAlignment");
        add(E("", 0, kFonts), "TextShape/Font");
        add(D("", 2.5, 0.0, 1000.0), "TextShape/Height");
        add(E("", 1, "0 1 2"), "TextShape/SizeUnits");
        add(C("", 0), "TextColor");
        add(E("", 1, "0 1 2"), "Box/BoxType");
        add(C("", 0), "Box/Color");
        add(C("", 7), "Box/FillColor");
        add(D("", 0.1, 0.0, 100.0), "Box/LineThickness");
        add(D("", 20.0, 0.0, 1000.0), "Box/Margin");
    }
    for (const char *channel : {"Red", "Green", "Blue"}) {
        paths.push_back(std::string("GlobalRGB/Legend/Use") + channel + "VarName");
        table.push_back(B(paths.back().c_str(), true));
        paths.push_back(std::string("GlobalRGB/Legend/") + channel + "ChannelLabel");
        table.push_back(T(paths.back().c_str(), ""));
    }
    std::vector<SchemaEntry> entries = {
        E("Interface/PlotApproximationMode", 1, "0 1 2"),
        B("Interface/CacheLightDisplayListsOnly", true),
        B("Interface/Enableerrors", true),
        I("Interface/InitialFieldProbeDialogPage", 0, 0, 100),
        // Symbol skipping: 0 every "Skipping"th point, 1 points at least
        // "Skipping" percent of the frame height apart.
        E("LineMap/Symbols/SkipMode", 0, "0 1"),
        // 0 banded: each band between two levels one colour; 1 continuous:
        // the colour follows the value from the first to the last level.
        withOffset(E("GlobalContour/ColorMapFilter/ColorMapDistribution", 0, "0 1"), 8),
    };
    table.insert(table.end(), entries.begin(), entries.end());
}

// The default 3D viewer: the default angles, looking at the centre of the
// default unit axis box from five units away.
double defaultViewer(int component)
{
    const double psi = kDefaultPsi * kRadiansPerDegree;
    const double theta = kDefaultTheta * kRadiansPerDegree;
    const double e[3] = {std::sin(psi) * std::sin(theta), -std::sin(psi) * std::cos(theta), std::cos(psi)};
    return 0.5 + 5.0 * e[component];
}

std::vector<SchemaEntry> buildTable()
{
    std::vector<SchemaEntry> table = {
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

        // Linking between frames (values of each frame, model/FrameLinks.h)
        // and the global colour maps.
        I("GlobalLinking/BetweenFrames/LinkGroup", 1, 1, 1000),
        B("GlobalLinking/BetweenFrames/LinkContourLevels", false),
        B("GlobalLinking/BetweenFrames/Link3DView", false),
        B("GlobalLinking/BetweenFrames/LinkValueBlanking", false),
        B("GlobalLinking/BetweenFrames/LinkSlicePositions", false),
        B("GlobalLinking/BetweenFrames/LinkIsoSurfaceValues", false),
        B("GlobalLinking/BetweenFrames/LinkXAxisRange", false),
        B("GlobalLinking/BetweenFrames/LinkYAxisRange", false),
        B("GlobalLinking/BetweenFrames/LinkColorMaps", false),
        B("GlobalLinking/LinkColorMaps", false),

        // Portrait sizes of the six papers, inches (Letter, Double = 11 x 17,
        // A4, A3 and two custom sizes).
        D("GlobalPaper/PaperSizeInfo/Letter/Width", 8.5, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/Letter/Height", 11.0, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/Double/Width", 11.0, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/Double/Height", 17.0, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/A4/Width", 210.0 / 25.4, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/A4/Height", 297.0 / 25.4, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/A3/Width", 297.0 / 25.4, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/A3/Height", 420.0 / 25.4, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/Custom1/Width", 8.5, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/Custom1/Height", 11.0, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/Custom2/Width", 8.5, 0.01, 1000.0),
        D("GlobalPaper/PaperSizeInfo/Custom2/Height", 11.0, 0.01, 1000.0),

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

        // 2D axes. Mode 0 independent, 1 equal scales, 2 X to Y ratio.
        I("TwoDAxis/XDetail/VarNum", 1, 0, 1.0e9),
        I("TwoDAxis/YDetail/VarNum", 2, 0, 1.0e9),
        D("TwoDAxis/XDetail/RangeMin", 0.0, kNoMin, kNoMax),
        D("TwoDAxis/XDetail/RangeMax", 1.0, kNoMin, kNoMax),
        D("TwoDAxis/YDetail/RangeMin", 0.0, kNoMin, kNoMax),
        D("TwoDAxis/YDetail/RangeMax", 1.0, kNoMin, kNoMax),
        E("TwoDAxis/AxisMode", 1, "0 1 2"),
        D("TwoDAxis/DepXToYRatio", 1.0, 1.0e-9, 1.0e9),
        B("TwoDAxis/PreserveAxisScale", true),
        B("TwoDAxis/AutoAdjustRangesToNiceValues", true),
        D("TwoDAxis/ViewportPosition/X1", 10.0, -1000.0, 1000.0),
        D("TwoDAxis/ViewportPosition/X2", 90.0, -1000.0, 1000.0),
        D("TwoDAxis/ViewportPosition/Y1", 10.0, -1000.0, 1000.0),
        D("TwoDAxis/ViewportPosition/Y2", 90.0, -1000.0, 1000.0),
        // What the renderer reads of the axes of 2D field plots (render/Axes.h).
        B("TwoDAxis/XDetail/AutoGrid", true),
        D("TwoDAxis/XDetail/GRSpacing", 0.0, kNoMin, kNoMax),
        D("TwoDAxis/XDetail/GRAnchor", 0.0, kNoMin, kNoMax),
        B("TwoDAxis/XDetail/Ticks/ShowOnAxisLine", true),
        E("TwoDAxis/XDetail/Ticks/TickDirection", 0, "0 1 2"),
        I("TwoDAxis/XDetail/Ticks/NumMinOrTicks", 0, 0, 100),
        B("TwoDAxis/XDetail/TickLabel/Show", true),
        C("TwoDAxis/XDetail/TickLabel/Color", 0),
        D("TwoDAxis/XDetail/TickLabel/Offset", 1.0, -100.0, 100.0),
        E("TwoDAxis/XDetail/TickLabel/TextShape/Font", 0, kFonts),
        D("TwoDAxis/XDetail/TickLabel/TextShape/Height", 2.5, 0.0, 1000.0),
        E("TwoDAxis/XDetail/TickLabel/TextShape/SizeUnits", 1, "0 1 2"),
        E("TwoDAxis/XDetail/TickLabel/NumFormat/Formatting", 3, "0 1 2 3 4 5 6 7 8 9"),
        I("TwoDAxis/XDetail/TickLabel/NumFormat/Precision", 6, 0, 15),
        E("TwoDAxis/XDetail/Title/TitleMode", 1, "0 1 2"),
        T("TwoDAxis/XDetail/Title/Text", ""),
        C("TwoDAxis/XDetail/Title/Color", 0),
        D("TwoDAxis/XDetail/Title/TextShape/Height", 3.0, 0.0, 1000.0),
        E("TwoDAxis/XDetail/Title/TextShape/SizeUnits", 1, "0 1 2"),
        B("TwoDAxis/XDetail/AxisLine/Show", true),
        C("TwoDAxis/XDetail/AxisLine/Color", 0),
        D("TwoDAxis/XDetail/AxisLine/LineThickness", 0.1, 0.0, 100.0),
        B("TwoDAxis/XDetail/Gridlines/Show", false),
        C("TwoDAxis/XDetail/Gridlines/Color", 0),
        E("TwoDAxis/XDetail/Gridlines/LinePattern", 0, "0 1 2 3 4 5"),
        D("TwoDAxis/XDetail/Gridlines/LineThickness", 0.1, 0.0, 100.0),
        B("TwoDAxis/YDetail/AutoGrid", true),
        D("TwoDAxis/YDetail/GRSpacing", 0.0, kNoMin, kNoMax),
        D("TwoDAxis/YDetail/GRAnchor", 0.0, kNoMin, kNoMax),
        B("TwoDAxis/YDetail/Ticks/ShowOnAxisLine", true),
        E("TwoDAxis/YDetail/Ticks/TickDirection", 0, "0 1 2"),
        I("TwoDAxis/YDetail/Ticks/NumMinOrTicks", 0, 0, 100),
        B("TwoDAxis/YDetail/TickLabel/Show", true),
        C("TwoDAxis/YDetail/TickLabel/Color", 0),
        D("TwoDAxis/YDetail/TickLabel/Offset", 1.0, -100.0, 100.0),
        E("TwoDAxis/YDetail/TickLabel/TextShape/Font", 0, kFonts),
        D("TwoDAxis/YDetail/TickLabel/TextShape/Height", 2.5, 0.0, 1000.0),
        E("TwoDAxis/YDetail/TickLabel/TextShape/SizeUnits", 1, "0 1 2"),
        E("TwoDAxis/YDetail/TickLabel/NumFormat/Formatting", 3, "0 1 2 3 4 5 6 7 8 9"),
        I("TwoDAxis/YDetail/TickLabel/NumFormat/Precision", 6, 0, 15),
        E("TwoDAxis/YDetail/Title/TitleMode", 1, "0 1 2"),
        T("TwoDAxis/YDetail/Title/Text", ""),
        C("TwoDAxis/YDetail/Title/Color", 0),
        D("TwoDAxis/YDetail/Title/TextShape/Height", 3.0, 0.0, 1000.0),
        E("TwoDAxis/YDetail/Title/TextShape/SizeUnits", 1, "0 1 2"),
        B("TwoDAxis/YDetail/AxisLine/Show", true),
        C("TwoDAxis/YDetail/AxisLine/Color", 0),
        D("TwoDAxis/YDetail/AxisLine/LineThickness", 0.1, 0.0, 100.0),
        B("TwoDAxis/YDetail/Gridlines/Show", false),
        C("TwoDAxis/YDetail/Gridlines/Color", 0),
        E("TwoDAxis/YDetail/Gridlines/LinePattern", 0, "0 1 2 3 4 5"),
        D("TwoDAxis/YDetail/Gridlines/LineThickness", 0.1, 0.0, 100.0),
        E("TwoDAxis/XDetail/CoordScale", 0, "0 1"),
        B("TwoDAxis/XDetail/IsReversed", false),
        D("TwoDAxis/XDetail/AxisLine/Offset", 0.0, -100.0, 100.0),
        I("TwoDAxis/XDetail/TickLabel/Skip", 1, 0, 1000),
        D("TwoDAxis/XDetail/TickLabel/Angle", 0.0, -360.0, 360.0),
        T("TwoDAxis/XDetail/TickLabel/NumFormat/TimeDateFormat", "mm/dd/yyyy"),
        D("TwoDAxis/XDetail/Title/Offset", 0.0, -100.0, 100.0),
        E("TwoDAxis/XDetail/Title/TextShape/Font", 0, kFonts),
        D("TwoDAxis/XDetail/Gridlines/PatternLength", 2.0, 0.0, 100.0),
        B("TwoDAxis/XDetail/MinorGridlines/Show", false),
        C("TwoDAxis/XDetail/MinorGridlines/Color", 0),
        E("TwoDAxis/XDetail/MinorGridlines/LinePattern", 3, "0 1 2 3 4 5"),
        D("TwoDAxis/XDetail/MinorGridlines/PatternLength", 2.0, 0.0, 100.0),
        D("TwoDAxis/XDetail/MinorGridlines/LineThickness", 0.1, 0.0, 100.0),
        E("TwoDAxis/YDetail/CoordScale", 0, "0 1"),
        B("TwoDAxis/YDetail/IsReversed", false),
        D("TwoDAxis/YDetail/AxisLine/Offset", 0.0, -100.0, 100.0),
        I("TwoDAxis/YDetail/TickLabel/Skip", 1, 0, 1000),
        D("TwoDAxis/YDetail/TickLabel/Angle", 0.0, -360.0, 360.0),
        T("TwoDAxis/YDetail/TickLabel/NumFormat/TimeDateFormat", "mm/dd/yyyy"),
        D("TwoDAxis/YDetail/Title/Offset", 0.0, -100.0, 100.0),
        E("TwoDAxis/YDetail/Title/TextShape/Font", 0, kFonts),
        D("TwoDAxis/YDetail/Gridlines/PatternLength", 2.0, 0.0, 100.0),
        B("TwoDAxis/YDetail/MinorGridlines/Show", false),
        C("TwoDAxis/YDetail/MinorGridlines/Color", 0),
        E("TwoDAxis/YDetail/MinorGridlines/LinePattern", 3, "0 1 2 3 4 5"),
        D("TwoDAxis/YDetail/MinorGridlines/PatternLength", 2.0, 0.0, 100.0),
        D("TwoDAxis/YDetail/MinorGridlines/LineThickness", 0.1, 0.0, 100.0),
        // Vector variables of 2D and 3D field plots (0: none).
        I("GlobalTwoDVector/UVar", 0, 0, 1.0e9),
        I("GlobalTwoDVector/VVar", 0, 0, 1.0e9),
        I("GlobalThreeDVector/UVar", 0, 0, 1.0e9),
        I("GlobalThreeDVector/VVar", 0, 0, 1.0e9),
        I("GlobalThreeDVector/WVar", 0, 0, 1.0e9),

        // XY axes X1..X5 and Y1..Y5 (the axis number is the object offset).
        withOffset(D("XYLineAxis/XDetail/RangeMin", 0.0, kNoMin, kNoMax), 5),
        withOffset(D("XYLineAxis/XDetail/RangeMax", 1.0, kNoMin, kNoMax), 5),
        withOffset(D("XYLineAxis/YDetail/RangeMin", 0.0, kNoMin, kNoMax), 5),
        withOffset(D("XYLineAxis/YDetail/RangeMax", 1.0, kNoMin, kNoMax), 5),
        withOffset(E("XYLineAxis/XDetail/CoordScale", 0, "0 1"), 5), // 1 logarithmic
        withOffset(E("XYLineAxis/YDetail/CoordScale", 0, "0 1"), 5),
        D("XYLineAxis/ViewportPosition/X1", 13.0, -1000.0, 1000.0),
        D("XYLineAxis/ViewportPosition/X2", 95.0, -1000.0, 1000.0),
        D("XYLineAxis/ViewportPosition/Y1", 11.0, -1000.0, 1000.0),
        D("XYLineAxis/ViewportPosition/Y2", 88.0, -1000.0, 1000.0),
        // What the XY renderer reads of each axis (the axis number is the
        // object offset); sizes are percent of the frame height.
        withOffset(B("XYLineAxis/XDetail/IsReversed", false), 5),
        withOffset(B("XYLineAxis/YDetail/IsReversed", false), 5),
        withOffset(B("XYLineAxis/XDetail/AutoGrid", true), 5),
        withOffset(B("XYLineAxis/YDetail/AutoGrid", true), 5),
        withOffset(D("XYLineAxis/XDetail/GRSpacing", 0.0, kNoMin, kNoMax), 5),
        withOffset(D("XYLineAxis/YDetail/GRSpacing", 0.0, kNoMin, kNoMax), 5),
        withOffset(D("XYLineAxis/XDetail/GRAnchor", 0.0, kNoMin, kNoMax), 5),
        withOffset(D("XYLineAxis/YDetail/GRAnchor", 0.0, kNoMin, kNoMax), 5),
        withOffset(B("XYLineAxis/XDetail/Ticks/ShowOnAxisLine", true), 5),
        withOffset(B("XYLineAxis/YDetail/Ticks/ShowOnAxisLine", true), 5),
        withOffset(E("XYLineAxis/XDetail/Ticks/TickDirection", 0, "0 1 2"), 5),
        withOffset(E("XYLineAxis/YDetail/Ticks/TickDirection", 0, "0 1 2"), 5),
        withOffset(I("XYLineAxis/XDetail/Ticks/NumMinOrTicks", 0, 0, 100), 5),
        withOffset(I("XYLineAxis/YDetail/Ticks/NumMinOrTicks", 0, 0, 100), 5),
        withOffset(B("XYLineAxis/XDetail/TickLabel/Show", true), 5),
        withOffset(B("XYLineAxis/YDetail/TickLabel/Show", true), 5),
        withOffset(C("XYLineAxis/XDetail/TickLabel/Color", 0), 5),
        withOffset(C("XYLineAxis/YDetail/TickLabel/Color", 0), 5),
        withOffset(I("XYLineAxis/XDetail/TickLabel/Skip", 1, 0, 1000), 5),
        withOffset(I("XYLineAxis/YDetail/TickLabel/Skip", 1, 0, 1000), 5),
        withOffset(D("XYLineAxis/XDetail/TickLabel/Angle", 0.0, -360.0, 360.0), 5),
        withOffset(D("XYLineAxis/YDetail/TickLabel/Angle", 0.0, -360.0, 360.0), 5),
        withOffset(D("XYLineAxis/XDetail/TickLabel/Offset", 1.0, -100.0, 100.0), 5),
        withOffset(D("XYLineAxis/YDetail/TickLabel/Offset", 1.0, -100.0, 100.0), 5),
        withOffset(E("XYLineAxis/XDetail/TickLabel/TextShape/Font", 0, kFonts), 5),
        withOffset(E("XYLineAxis/YDetail/TickLabel/TextShape/Font", 0, kFonts), 5),
        withOffset(D("XYLineAxis/XDetail/TickLabel/TextShape/Height", 2.5, 0.0, 1000.0), 5),
        withOffset(D("XYLineAxis/YDetail/TickLabel/TextShape/Height", 2.5, 0.0, 1000.0), 5),
        withOffset(E("XYLineAxis/XDetail/TickLabel/TextShape/SizeUnits", 1, "0 1 2"), 5),
        withOffset(E("XYLineAxis/YDetail/TickLabel/TextShape/SizeUnits", 1, "0 1 2"), 5),
        withOffset(E("XYLineAxis/XDetail/TickLabel/NumFormat/Formatting", 3, "0 1 2 3 4 5 6 7 8 9"), 5),
        withOffset(E("XYLineAxis/YDetail/TickLabel/NumFormat/Formatting", 3, "0 1 2 3 4 5 6 7 8 9"), 5),
        withOffset(I("XYLineAxis/XDetail/TickLabel/NumFormat/Precision", 6, 0, 15), 5),
        withOffset(I("XYLineAxis/YDetail/TickLabel/NumFormat/Precision", 6, 0, 15), 5),
        withOffset(T("XYLineAxis/XDetail/TickLabel/NumFormat/TimeDateFormat", "mm/dd/yyyy"), 5),
        withOffset(T("XYLineAxis/YDetail/TickLabel/NumFormat/TimeDateFormat", "mm/dd/yyyy"), 5),
        withOffset(E("XYLineAxis/XDetail/Title/TitleMode", 1, "0 1 2"), 5),
        withOffset(E("XYLineAxis/YDetail/Title/TitleMode", 1, "0 1 2"), 5),
        withOffset(T("XYLineAxis/XDetail/Title/Text", ""), 5),
        withOffset(T("XYLineAxis/YDetail/Title/Text", ""), 5),
        withOffset(C("XYLineAxis/XDetail/Title/Color", 0), 5),
        withOffset(C("XYLineAxis/YDetail/Title/Color", 0), 5),
        withOffset(D("XYLineAxis/XDetail/Title/Offset", 0.0, -100.0, 100.0), 5),
        withOffset(D("XYLineAxis/YDetail/Title/Offset", 0.0, -100.0, 100.0), 5),
        withOffset(E("XYLineAxis/XDetail/Title/TextShape/Font", 0, kFonts), 5),
        withOffset(E("XYLineAxis/YDetail/Title/TextShape/Font", 0, kFonts), 5),
        withOffset(D("XYLineAxis/XDetail/Title/TextShape/Height", 3.0, 0.0, 1000.0), 5),
        withOffset(D("XYLineAxis/YDetail/Title/TextShape/Height", 3.0, 0.0, 1000.0), 5),
        withOffset(E("XYLineAxis/XDetail/Title/TextShape/SizeUnits", 1, "0 1 2"), 5),
        withOffset(E("XYLineAxis/YDetail/Title/TextShape/SizeUnits", 1, "0 1 2"), 5),
        withOffset(B("XYLineAxis/XDetail/AxisLine/Show", true), 5),
        withOffset(B("XYLineAxis/YDetail/AxisLine/Show", true), 5),
        withOffset(C("XYLineAxis/XDetail/AxisLine/Color", 0), 5),
        withOffset(C("XYLineAxis/YDetail/AxisLine/Color", 0), 5),
        withOffset(D("XYLineAxis/XDetail/AxisLine/LineThickness", 0.1, 0.0, 100.0), 5),
        withOffset(D("XYLineAxis/YDetail/AxisLine/LineThickness", 0.1, 0.0, 100.0), 5),
        withOffset(D("XYLineAxis/XDetail/AxisLine/Offset", 0.0, -100.0, 100.0), 5),
        withOffset(D("XYLineAxis/YDetail/AxisLine/Offset", 0.0, -100.0, 100.0), 5),
        withOffset(B("XYLineAxis/XDetail/Gridlines/Show", false), 5),
        withOffset(B("XYLineAxis/YDetail/Gridlines/Show", false), 5),
        withOffset(C("XYLineAxis/XDetail/Gridlines/Color", 0), 5),
        withOffset(C("XYLineAxis/YDetail/Gridlines/Color", 0), 5),
        withOffset(E("XYLineAxis/XDetail/Gridlines/LinePattern", 0, "0 1 2 3 4 5"), 5),
        withOffset(E("XYLineAxis/YDetail/Gridlines/LinePattern", 0, "0 1 2 3 4 5"), 5),
        withOffset(D("XYLineAxis/XDetail/Gridlines/PatternLength", 2.0, 0.0, 100.0), 5),
        withOffset(D("XYLineAxis/YDetail/Gridlines/PatternLength", 2.0, 0.0, 100.0), 5),
        withOffset(D("XYLineAxis/XDetail/Gridlines/LineThickness", 0.1, 0.0, 100.0), 5),
        withOffset(D("XYLineAxis/YDetail/Gridlines/LineThickness", 0.1, 0.0, 100.0), 5),
        withOffset(B("XYLineAxis/XDetail/MinorGridlines/Show", false), 5),
        withOffset(B("XYLineAxis/YDetail/MinorGridlines/Show", false), 5),
        withOffset(C("XYLineAxis/XDetail/MinorGridlines/Color", 0), 5),
        withOffset(C("XYLineAxis/YDetail/MinorGridlines/Color", 0), 5),
        withOffset(E("XYLineAxis/XDetail/MinorGridlines/LinePattern", 3, "0 1 2 3 4 5"), 5),
        withOffset(E("XYLineAxis/YDetail/MinorGridlines/LinePattern", 3, "0 1 2 3 4 5"), 5),
        withOffset(D("XYLineAxis/XDetail/MinorGridlines/PatternLength", 2.0, 0.0, 100.0), 5),
        withOffset(D("XYLineAxis/YDetail/MinorGridlines/PatternLength", 2.0, 0.0, 100.0), 5),
        withOffset(D("XYLineAxis/XDetail/MinorGridlines/LineThickness", 0.1, 0.0, 100.0), 5),
        withOffset(D("XYLineAxis/YDetail/MinorGridlines/LineThickness", 0.1, 0.0, 100.0), 5),
        withOffset(B("XYLineAxis/XDetail/MarkerGridline/Show", false), 5),
        withOffset(I("XYLineAxis/XDetail/MarkerGridline/PositionMarkerBy", 1, 0, 1), 5),
        withOffset(D("XYLineAxis/XDetail/MarkerGridline/ConstantValue", 0.0, kNoMin, kNoMax), 5),
        withOffset(C("XYLineAxis/XDetail/MarkerGridline/Color", 0), 5),
        withOffset(E("XYLineAxis/XDetail/MarkerGridline/LinePattern", 0, "0 1 2 3 4 5"), 5),
        withOffset(D("XYLineAxis/XDetail/MarkerGridline/PatternLength", 2.0, 0.0, 100.0), 5),
        withOffset(D("XYLineAxis/XDetail/MarkerGridline/LineThickness", 0.1, 0.0, 100.0), 5),
        withOffset(B("XYLineAxis/XDetail/MarkerGridline/DrawGridLast", false), 5),
        B("XYLineAxis/GridArea/DrawBorder", true),
        C("XYLineAxis/GridArea/Color", 0),
        D("XYLineAxis/GridArea/LineThickness", 0.1, 0.0, 100.0),
        B("XYLineAxis/GridArea/IsFilled", false),
        C("XYLineAxis/GridArea/FillColor", 7),
        B("XYLineAxis/PreciseGrid/Include", false),
        C("XYLineAxis/PreciseGrid/Color", 0),
        D("XYLineAxis/PreciseGrid/Size", 0.2, 0.0, 100.0),

        // The line legend of XY frames (position in percent of the frame).
        B("GlobalLinePlot/Legend/Show", true),
        B("GlobalLinePlot/Legend/ShowText", true),
        D("GlobalLinePlot/Legend/XYPos/X", 95.0, -1000.0, 1000.0),
        D("GlobalLinePlot/Legend/XYPos/Y", 80.0, -1000.0, 1000.0),
        E("GlobalLinePlot/Legend/AnchorAlignment", 2, "0 1 2 3 4 5 6 7 8"),
        E("GlobalLinePlot/Legend/TextShape/Font", 0, kFonts),
        D("GlobalLinePlot/Legend/TextShape/Height", 2.5, 0.0, 1000.0),
        E("GlobalLinePlot/Legend/TextShape/SizeUnits", 1, "0 1 2"),
        C("GlobalLinePlot/Legend/TextColor", 0),
        D("GlobalLinePlot/Legend/RowSpacing", 1.2, 0.0, 10.0),
        E("GlobalLinePlot/Legend/Box/BoxType", 1, "0 1 2"),
        C("GlobalLinePlot/Legend/Box/Color", 0),
        C("GlobalLinePlot/Legend/Box/FillColor", 7),
        D("GlobalLinePlot/Legend/Box/LineThickness", 0.1, 0.0, 100.0),
        D("GlobalLinePlot/Legend/Box/Margin", 20.0, 0.0, 1000.0),

        // 3D axes and view.
        I("ThreeDAxis/XDetail/VarNum", 1, 0, 1.0e9),
        I("ThreeDAxis/YDetail/VarNum", 2, 0, 1.0e9),
        I("ThreeDAxis/ZDetail/VarNum", 3, 0, 1.0e9),
        D("ThreeDAxis/XDetail/RangeMin", 0.0, kNoMin, kNoMax),
        D("ThreeDAxis/XDetail/RangeMax", 1.0, kNoMin, kNoMax),
        D("ThreeDAxis/YDetail/RangeMin", 0.0, kNoMin, kNoMax),
        D("ThreeDAxis/YDetail/RangeMax", 1.0, kNoMin, kNoMax),
        D("ThreeDAxis/ZDetail/RangeMin", 0.0, kNoMin, kNoMax),
        D("ThreeDAxis/ZDetail/RangeMax", 1.0, kNoMin, kNoMax),
        D("GlobalThreeD/AxisScaleFact/X", 1.0, 1.0e-9, 1.0e9),
        D("GlobalThreeD/AxisScaleFact/Y", 1.0, 1.0e-9, 1.0e9),
        D("GlobalThreeD/AxisScaleFact/Z", 1.0, 1.0e-9, 1.0e9),
        D("ThreeDView/PSIAngle", kDefaultPsi, kNoMin, kNoMax),
        D("ThreeDView/ThetaAngle", kDefaultTheta, kNoMin, kNoMax),
        D("ThreeDView/AlphaAngle", kDefaultAlpha, kNoMin, kNoMax),
        D("ThreeDView/ViewerPosition/X", defaultViewer(0), kNoMin, kNoMax),
        D("ThreeDView/ViewerPosition/Y", defaultViewer(1), kNoMin, kNoMax),
        D("ThreeDView/ViewerPosition/Z", defaultViewer(2), kNoMin, kNoMax),
        D("ThreeDView/ViewWidth", 2.08, 1.0e-12, 1.0e12),
        D("ThreeDView/FieldOfView", 30.0, 0.01, 179.0),
        B("ThreeDView/DrawInPerspective", false),

        // The line-art provider that draws the frame's LineArt scatter
        // symbols (render/LineArtSymbols.h).
        T("GlobalScatter/LineArtProvider", ""),

        // Line maps (the map number is the object). New maps get their own
        // line and symbol colours and shapes when they are made.
        I("LineMap/Assign/Zone", 1, 0, 1.0e9),
        I("LineMap/Assign/XAxisVar", 1, 0, 1.0e9),
        I("LineMap/Assign/YAxisVar", 2, 0, 1.0e9),
        I("LineMap/Assign/XAxis", 1, 1, 5),
        I("LineMap/Assign/YAxis", 1, 1, 5),
        E("LineMap/Assign/Sort", 0, "0 1 2 3"),
        I("LineMap/Assign/SortVar", 0, 0, 1.0e9),
        B("LineMap/Assign/ShowInLegend", true),
        E("LineMap/Assign/FunctionDependency", 0, "0 1"),
        I("LineMap/Assign/ThetaAxisVar", 1, 0, 1.0e9),
        I("LineMap/Assign/RAxisVar", 2, 0, 1.0e9),
        T("LineMap/Name", "&ZN&"),
        B("LineMap/Lines/Show", true),
        C("LineMap/Lines/Color", 0),
        E("LineMap/Lines/LinePattern", 0, "0 1 2 3 4 5"),
        D("LineMap/Lines/PatternLength", 2.0, 0.0, 100.0),
        D("LineMap/Lines/LineThickness", 0.1, 0.0, 100.0),
        E("LineMap/Curves/CurveType", 0, "0 1 2 3 4 5 6"),
        I("LineMap/Curves/PolyOrder", 3, 1, 10),
        I("LineMap/Curves/NumPts", 200, 2, 10000),
        B("LineMap/Curves/UseIndVarRange", false),
        D("LineMap/Curves/IndVarMin", -1.0e150, -1.0e150, 1.0e150),
        D("LineMap/Curves/IndVarMax", 1.0e150, -1.0e150, 1.0e150),
        B("LineMap/Curves/ClampSpline", false),
        D("LineMap/Curves/SplineDerivativeAtStart", 0.0, -1.0e150, 1.0e150),
        D("LineMap/Curves/SplineDerivativeAtEnd", 0.0, -1.0e150, 1.0e150),
        B("LineMap/Curves/UseWeightVar", false),
        I("LineMap/Curves/WeightVar", 1, 0, 1.0e9),
        B("LineMap/Symbols/Show", true),
        C("LineMap/Symbols/Color", 0),
        C("LineMap/Symbols/FillColor", 0),
        E("LineMap/Symbols/FillMode", 0, "0 1 2 3"),
        D("LineMap/Symbols/Size", 2.5, 0.0, 100.0),
        D("LineMap/Symbols/LineThickness", 0.1, 0.0, 100.0),
        B("LineMap/Symbols/SymbolShape/IsASCII", false),
        I("LineMap/Symbols/SymbolShape/ASCIIShape/ASCIIChar", 65, 0, 1114111),
        E("LineMap/Symbols/SymbolShape/GeomShape", 0, "0 1 2 3 4 5 6 7 8 9 10 11 12 255"),
        B("LineMap/Symbols/SymbolShape/IsFilled", false),
        B("LineMap/BarCharts/Show", false),
        B("LineMap/ErrorBars/Show", false),
        I("LineMap/ErrorBars/Var", 0, 0, 1.0e9),
        E("LineMap/Indices/IJKLines", 0, "0 1 2"),
        D("LineMap/Symbols/Skipping", 1.0, 0.0, 1.0e9),
        C("LineMap/BarCharts/Color", 0),
        C("LineMap/BarCharts/FillColor", 0),
        E("LineMap/BarCharts/FillMode", 2, "0 1 2 3"),
        D("LineMap/BarCharts/LineThickness", 0.1, 0.0, 100.0),
        D("LineMap/BarCharts/Size", 2.5, 0.0, 100.0),
        E("LineMap/ErrorBars/BarType", 5, "0 1 2 3 4 5 6"),
        C("LineMap/ErrorBars/Color", 0),
        D("LineMap/ErrorBars/LineThickness", 0.1, 0.0, 100.0),
        D("LineMap/ErrorBars/Size", 2.5, 0.0, 100.0),
        D("LineMap/ErrorBars/Skipping", 1.0, 0.0, 1.0e9),

        // Field maps (the field map number is the object).
        B("FieldMap/Mesh/Show", true),
        C("FieldMap/Mesh/Color", 0),
        E("FieldMap/Mesh/MeshType", 0, "0 1 2"),
        E("FieldMap/Mesh/LinePattern", 0, "0 1 2 3 4 5"),
        D("FieldMap/Mesh/LineThickness", 0.1, 0.0, 100.0),
        D("FieldMap/Mesh/PatternLength", 2.0, 0.0, 100.0),
        B("FieldMap/Contour/Show", true),
        E("FieldMap/Contour/ContourType", 1, "0 1 2 3 4"),
        I("FieldMap/Contour/FloodColoring", 1, 0, 8),
        I("FieldMap/Contour/LineContourGroup", 1, 1, 8),
        C("FieldMap/Contour/Color", 0),
        E("FieldMap/Contour/LinePattern", 0, "0 1 2 3 4 5"),
        D("FieldMap/Contour/LineThickness", 0.1, 0.0, 100.0),
        D("FieldMap/Contour/PatternLength", 2.0, 0.0, 100.0),
        B("FieldMap/Contour/UseLightingEffect", true),
        B("FieldMap/Vector/Show", true),
        B("FieldMap/Scatter/Show", true),
        C("FieldMap/Scatter/Color", 0),
        E("FieldMap/Scatter/FillMode", 0, "0 1 2 3"),
        C("FieldMap/Scatter/FillColor", 0),
        D("FieldMap/Scatter/FrameSize", 1.5, 0.0, 100.0),
        D("FieldMap/Scatter/LineThickness", 0.1, 0.0, 100.0),
        E("FieldMap/Scatter/SymbolShape/GeomShape", 0, "0 1 2 3 4 5 6 7 8 9 10 11 12 255"),
        B("FieldMap/Shade/Show", true),
        C("FieldMap/Shade/Color", 7),
        B("FieldMap/Shade/UseLightingEffect", true),
        B("FieldMap/EdgeLayer/Show", true),
        E("FieldMap/EdgeLayer/EdgeType", 0, "0 1 2"),
        C("FieldMap/EdgeLayer/Color", 0),
        D("FieldMap/EdgeLayer/LineThickness", 0.1, 0.0, 100.0),
        B("FieldMap/Boundary/Show", false),
        E("FieldMap/Points/PointsToPlot", 0, "0 1 2 3 4"),
        E("FieldMap/Surfaces/SurfacesToPlot", 0, "0 1 2 3 4 5 6 7 8 9 10"),
        // The planes of ordered volume zones: 1-based node indices, 0 and
        // below counting back from the last (render/ZoneGeometry.h).
        I("FieldMap/Surfaces/IRange/Min", 1, -1.0e9, 1.0e9),
        I("FieldMap/Surfaces/IRange/Max", 0, -1.0e9, 1.0e9),
        I("FieldMap/Surfaces/IRange/Skip", 1, 1, 1.0e9),
        I("FieldMap/Surfaces/JRange/Min", 1, -1.0e9, 1.0e9),
        I("FieldMap/Surfaces/JRange/Max", 0, -1.0e9, 1.0e9),
        I("FieldMap/Surfaces/JRange/Skip", 1, 1, 1.0e9),
        I("FieldMap/Surfaces/KRange/Min", 1, -1.0e9, 1.0e9),
        I("FieldMap/Surfaces/KRange/Max", 0, -1.0e9, 1.0e9),
        I("FieldMap/Surfaces/KRange/Skip", 1, 1, 1.0e9),
        B("FieldMap/Effects/UseValueBlanking", true),
        B("FieldMap/Effects/UseTranslucency", false),
        I("FieldMap/Effects/SurfaceTranslucency", 50, 0, 100),
        E("FieldMap/Effects/LightingEffect", 0, "0 1 2"),

        // Contour groups 1 to 8.
        withOffset(I("GlobalContour/Var", 0, 0, 1.0e9), 8),
        withOffset(B("GlobalContour/Legend/Show", true), 8),
        withOffset(B("GlobalContour/Legend/ShowHeader", true), 8),
        withOffset(B("GlobalContour/ColorMapFilter/ReverseColorMap", false), 8),
        withOffset(I("GlobalContour/ColorMapFilter/Group", 1, 1, 4), 8),
        withOffset(B("GlobalContour/ColorCutoff/IncludeMin", false), 8),
        withOffset(D("GlobalContour/ColorCutoff/RangeMin", 0.0, kNoMin, kNoMax), 8),
        withOffset(B("GlobalContour/ColorCutoff/IncludeMax", false), 8),
        withOffset(D("GlobalContour/ColorCutoff/RangeMax", 1.0, kNoMin, kNoMax), 8),
        withOffset(I("GlobalContour/Labels/AutoLevelSkip", 1, 1, 1000), 8),
        withOffset(E("GlobalContour/Labels/NumFormat/Formatting", 3, "0 1 2 3 4 5 6 7 8 9"), 8),
        withOffset(I("GlobalContour/Labels/NumFormat/Precision", 3, 0, 15), 8),
        // Labels on the contour lines of a group (render/Contours.h); a
        // colour below 0 takes the colour of the line.
        withOffset(B("GlobalContour/Labels/Show", false), 8),
        withOffset(C("GlobalContour/Labels/Color", 0), 8),
        withOffset(E("GlobalContour/Labels/TextShape/Font", 0, kFonts), 8),
        withOffset(D("GlobalContour/Labels/TextShape/Height", 2.5, 0.01, 1000.0), 8),
        withOffset(E("GlobalContour/Labels/TextShape/SizeUnits", 1, "0 1 2"), 8),
        withOffset(D("GlobalContour/Labels/Spacing", 25.0, 1.0, 1000.0), 8),
        // The contour legend: a colour bar with the level labels
        // (render/ContourLegend.h).
        withOffset(B("GlobalContour/Legend/IsVertical", true), 8),
        withOffset(E("GlobalContour/Legend/AnchorAlignment", 2, "0 1 2 3 4 5 6 7 8"), 8),
        withOffset(D("GlobalContour/Legend/XYPos/X", 95.0, -1000.0, 1000.0), 8),
        withOffset(D("GlobalContour/Legend/XYPos/Y", 80.0, -1000.0, 1000.0), 8),
        withOffset(D("GlobalContour/Legend/RowSpacing", 1.2, 0.0, 100.0), 8),
        withOffset(B("GlobalContour/Legend/OverlayBarGrid", true), 8),
        withOffset(B("GlobalContour/Legend/IncludeCutoffLevels", false), 8),
        withOffset(C("GlobalContour/Legend/TextColor", 0), 8),
        // Its box and text shapes: appendLegendTextStyles.

        // Contour colour maps 1 to 4, each one of the built-in kinds
        // (render/ColorMaps.h).
        withOffset(E("GlobalColorMap/ContourColorMap", 0, "0 1 3 6"), 4),

        // RGB flooding (field maps with "FloodColoring" 0): channel values
        // from RangeMin to RangeMax go from none to full.
        I("GlobalRGB/RedChannelVar", 0, 0, 1.0e9),
        I("GlobalRGB/GreenChannelVar", 0, 0, 1.0e9),
        I("GlobalRGB/BlueChannelVar", 0, 0, 1.0e9),
        D("GlobalRGB/RangeMin", 0.0, kNoMin, kNoMax),
        D("GlobalRGB/RangeMax", 1.0, kNoMin, kNoMax),

        // The light of 3D plots: a direction towards the light in the
        // viewer's frame (x right, y up, z towards the viewer); intensity
        // and background light in percent.
        D("GlobalThreeD/LightSource/XYZDirection/X", -0.2, -1.0, 1.0),
        D("GlobalThreeD/LightSource/XYZDirection/Y", -0.2, -1.0, 1.0),
        D("GlobalThreeD/LightSource/XYZDirection/Z", 0.9, -1.0, 1.0),
        D("GlobalThreeD/LightSource/Intensity", 65.0, 0.0, 100.0),
        D("GlobalThreeD/LightSource/BackgroundLight", 45.0, 0.0, 100.0),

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

        // The slice layer, and the stream type new 3D streamtraces get.
        B("SliceLayers/Show", false),
        // The slices of 3D plots (render/Slices.cpp): planes normal to X,
        // Y or Z, the primary one at Position1, the start and end ones at
        // Position1 and Position2 with the intermediate ones evenly between.
        E("GlobalSlice/SliceSurface", 0, "0 1 2"),
        D("GlobalSlice/Position1/X", 0.0, kNoMin, kNoMax),
        D("GlobalSlice/Position1/Y", 0.0, kNoMin, kNoMax),
        D("GlobalSlice/Position1/Z", 0.0, kNoMin, kNoMax),
        D("GlobalSlice/Position2/X", 0.0, kNoMin, kNoMax),
        D("GlobalSlice/Position2/Y", 0.0, kNoMin, kNoMax),
        D("GlobalSlice/Position2/Z", 0.0, kNoMin, kNoMax),
        B("GlobalSlice/ShowPrimarySlice", true),
        B("GlobalSlice/ShowStartEndSlice", false),
        B("GlobalSlice/ShowIntermediateSlices", false),
        I("GlobalSlice/NumIntermediateSlices", 1, 1, 1000),
        // The iso-surface layer (render/IsoSurfaces.cpp).
        B("IsoSurfaceLayers/Show", false),
        E("FrameSetup/Default3DStreamtrace/StreamType", 0, "0 1 2 3 4"),

        // The point the 3D view rotates about.
        D("GlobalThreeD/RotateOrigin/X", 0.0, kNoMin, kNoMax),
        D("GlobalThreeD/RotateOrigin/Y", 0.0, kNoMin, kNoMax),
        D("GlobalThreeD/RotateOrigin/Z", 0.0, kNoMin, kNoMax),
    };
    // Slice groups and iso-surface groups 1 to 8.
    appendSurfaceStyles(table, "SliceAttributes", 8);
    appendSurfaceStyles(table, "IsoSurfaceAttributes", 8);
    appendLegendTextStyles(table);
    appendThreeDAxisStyles(table);
    appendScatterStyles(table);
    appendAxisPlacementStyles(table);
    appendInterfaceAndMapStyles(table);
    return table;
}

// Values that pass the type and range check yet are not taken (set code 15):
// the engine keeps its own value. A translucency of 0 or 100 would hide the
// surface or make it opaque, which the translucency switch decides instead.
const std::vector<std::pair<std::string, SettleRange>> &settleTable()
{
    static const std::vector<std::pair<std::string, SettleRange>> table = [] {
        std::vector<std::pair<std::string, SettleRange>> t;
        for (const char *group : {"SliceAttributes", "IsoSurfaceAttributes"})
            t.push_back({std::string(group) + "/Effects/SurfaceTranslucency", SettleRange{1.0, 99.0}});
        return t;
    }();
    return table;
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

const SettleRange *findSettleRange(const std::string &path)
{
    for (const auto &entry : settleTable())
        if (entry.first == path)
            return &entry.second;
    return nullptr;
}

const SchemaEntry *findSchemaEntry(const std::string &path)
{
    const auto &idx = index();
    auto it = idx.find(path);
    return it == idx.end() ? nullptr : &schemaEntries()[it->second];
}

StyleScope scopeOfPath(const std::vector<std::string> &path)
{
    if (path.empty())
        return StyleScope::Frame;
    // The linking between frames is each frame's own.
    if (path.size() > 1 && path[0] == "GlobalLinking" && path[1] == "BetweenFrames")
        return StyleScope::Frame;
    return scopeOfGroup(path[0]);
}

StyleScope scopeOfGroup(const std::string &group)
{
    static const std::map<std::string, StyleScope> scopes = {
        {"Interface", StyleScope::Global},     {"ExportSetup", StyleScope::Global},
        {"PrintSetup", StyleScope::Global},    {"GlobalPaper", StyleScope::Global},
        {"GlobalLinking", StyleScope::Global}, {"GlobalColorMap", StyleScope::Global},
        {"Page", StyleScope::Page},            {"PageName", StyleScope::Page},
        {"Paper", StyleScope::Page},           {"FieldMap", StyleScope::FieldMap},
        {"BasicColor", StyleScope::Global},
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
