// The histogram's engine data set, its statistics text and its frame style.
#include <zqplot/Histogram.h>

#include <zqplot/LayoutStyleService.h>

#include "LineMaps.h"
#include "PlotOptionsAccess.h"
#include <zqplotoptions/PlotXml.h>

#include <zqplotoptions/OpText.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/StringUtils.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cstring>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr int kAnnotationFont = 40;
constexpr int kAnnotationSize = 41;
constexpr int kAnnotationColor = 42;

std::string formatted(const char* label, std::initializer_list<double> values)
{
    std::string text = label;
    bool first = true;
    for (double value : values) {
        if (!first)
            text += ", ";
        text += plotxml::formatG(value);
        first = false;
    }
    return text;
}

constexpr const char* kLabelName = "ZQHistograms";

// The histogram whose bin edges the engine's X tick labels show.
const Histogram* labelHistogram = nullptr;

VexBoolean_t binEdgeLabel(double value, VexArbParam_t client, char** labelString)
{
    try {
        const auto* histogram = reinterpret_cast<const Histogram*>(client);
        std::string label;
        if (!labelString || !histogram || histogram != labelHistogram || !histogram->binLabel(value, label))
            return FALSE;
        char* text = VexUtilStringAlloc(static_cast<LgIndex_t>(label.size() + 1), "dynamic label alloc");
        if (!text)
            return FALSE;
        std::memcpy(text, label.c_str(), label.size() + 1);
        *labelString = text;
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

} // namespace

Histogram::~Histogram()
{
    if (labelHistogram != this)
        return;
    labelHistogram = nullptr;
    ZQAppLock lock;
    VexUtilDynamicLabelRegisterCallback(kLabelName, nullptr, 0);
}

std::vector<std::string> Histogram::statisticsLines(int level) const
{
    std::vector<std::string> lines{variableName + ", " + std::to_string(valueCount) + " Cells"};
    if (level < 2)
        return lines;
    double minimum = 0, maximum = 0, mean = 0, deviation = 0;
    getStatistics(minimum, maximum, mean, deviation);
    lines.push_back(formatted("Min, Max = ", {minimum, maximum}));
    lines.push_back("Mean  = " + plotxml::formatG(mean) + ", Std Dev  = " + plotxml::formatG(deviation));
    if (level >= 3) {
        lines.push_back(formatted("Median = ", {median}));
        lines.push_back(formatted("1st, 3rd Quartiles = ", {firstQuartile, thirdQuartile}));
    }
    for (std::size_t n = 1; n < lines.size(); ++n)
        shortenExponents(lines[n]);
    return lines;
}

void Histogram::applyContourLevels(const std::vector<double>& levels, bool reverse) const
{
    if (!isFieldPlotFrame())
        return;
    vantrex::toolbox::ArgList list;
    const double* data = levels.data();
    list.appendInt("ContourLevelAction", ContourLevelAction_New);
    list.appendInt("ContourGroup", 1);
    list.appendInt("NumValues", static_cast<LgIndex_t>(levels.size()));
    list.appendArgArray("RawData", data);
    VexUtilContourLevelX(list.getRef());
    setReverseColorMap(1, reverse);
}

int Histogram::createDataSet()
{
    if (numBins < 1)
        return 0;
    ZQAppLock lock;
    const int n = numBins;
    if (!plotmaps::createDataSet("Histogram", {variableName, "COUNT", "ColorVal", "Cumulative Percent"}))
        return valueCount;
    const std::vector<FieldDataType_e> types(4, FieldDataType_Double);
    if (VexUtilDataSetAddZone("ZONE 1", 4 * n, n, 0, ZoneType_FEQuad, types.data()) != TRUE)
        return valueCount;
    FieldData_s* x = VexUtilDataValueGetWritableNativeRef(1, 1);
    FieldData_s* count = VexUtilDataValueGetWritableNativeRef(1, 2);
    FieldData_s* color = VexUtilDataValueGetWritableNativeRef(1, 3);
    FieldData_s* cumulative = VexUtilDataValueGetWritableNativeRef(1, 4);
    NodeMap_s* nodes = VexUtilDataNodeGetWritableRef(1);
    const double scale = valueCount < 1 ? 1.0 : 100.0 / valueCount;
    double running = 0.0;
    double tallest = 0.0;
    for (int i = 0; i < n; ++i) {
        const double w = binWeights[static_cast<std::size_t>(i)];
        running += w;
        tallest = std::max(tallest, w);
        const double c = running * scale;
        double colorValue = 0.0;
        if (i == 0)
            colorValue = n > 1 ? binEdges[1] - 1.0 : 0.0;
        else if (i == n - 1)
            colorValue = binEdges[static_cast<std::size_t>(i)] + 1.0;
        else
            colorValue = (binEdges[static_cast<std::size_t>(i)] + binEdges[static_cast<std::size_t>(i + 1)]) / 2.0;
        const double xs[4] = {static_cast<double>(i), static_cast<double>(i), i + 1.0, i + 1.0};
        const double ws[4] = {w, 0.0, 0.0, w};
        const double cs[4] = {c, 0.0, 0.0, c};
        for (int corner = 0; corner < 4; ++corner) {
            const LgIndex_t node = 4 * i + corner + 1;
            VexUtilDataValueSetByRef(x, node, xs[corner]);
            VexUtilDataValueSetByRef(count, node, ws[corner]);
            VexUtilDataValueSetByRef(color, node, colorValue);
            VexUtilDataValueSetByRef(cumulative, node, cs[corner]);
            VexUtilDataNodeSetByRef(nodes, i + 1, corner + 1, node);
        }
    }
    const Set zone(1);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zone.getRef()));
    VexUtilFrameSetPlotType(PlotType_Cartesian2D);
    setContourVariable(1, 3);
    fit2DAxisRangesToFrame(-1.0, n + 1.0, -1.0, tallest + 1.0, 1.0, 0);

    VexUtilFieldMapSetActive(zone.getRef(), AssignOp_Equals);
    Set_s* maps = zone.getRef();
    VexUtilZoneSetMesh("Show", maps, 1, 1);
    VexUtilZoneSetMesh("Color", maps, 8, 8);
    VexUtilZoneSetScatter("Show", maps, 0, 0);
    VexUtilZoneSetShade("Show", maps, 0, 0);
    VexUtilZoneSetVector("Show", maps, 0, 0);
    VexUtilZoneSetBoundary("Show", maps, 0, 0);
    VexUtilZoneSetContour("Show", maps, 1, 1);
    VexUtilZoneSetContour("ContourType", maps, 4, 4);
    VexUtilZoneSetContour("FloodColoring", maps, 1, 1);

    applyContourLevels(std::vector<double>(binEdges.begin() + 1, binEdges.begin() + n), reverseColorMap);
    setStyleValue({"GlobalContour", "ColorMapFilter", "ColorMapDistribution"}, 1, 1);
    VexUtilFieldLayerSetIsActive("ShowContour", TRUE);
    VexUtilFieldLayerSetIsActive("ShowMesh", TRUE);
    // The X tick labels are the bin boundaries, given by this histogram
    // until another one draws or it is destroyed.
    setStyleValue({"TwoDAxis", "XDetail", "TickLabel", "NumFormat", "Formatting"}, 8);
    setStyleValue({"TwoDAxis", "XDetail", "TickLabel", "NumFormat", "DynamicLabelName"}, kLabelName);
    if (VexUtilDynamicLabelRegisterCallback(kLabelName, &binEdgeLabel, reinterpret_cast<VexArbParam_t>(this)) == TRUE)
        labelHistogram = this;
    return valueCount;
}

void Histogram::draw(int level, bool showLegend)
{
    ZQAppLock lock;
    if (createDataSet() == 0)
        return;
    plotoptions::applyFrameHeaderStyle(0);
    const int font = plotoptions::fontCode(kAnnotationFont);
    const int color = plotoptions::colorCode(kAnnotationColor);
    const std::vector<std::string> lines = statisticsLines(level);
    const double positions[] = {98.0, 93.0, 88.0, 83.0, 78.0};
    for (std::size_t n = 0; n < lines.size() && n < 5; ++n) {
        OpText text;
        text.setPosition(5.0, positions[n], 0.0, 0);
        text.setStyle(color, font, 1, 0, 0.0, 3.0);
        text.text = lines[n];
        text.macroCmd = "ZQ";
        text.create();
    }
    applyFrameStyle(showLegend, level);
}

void Histogram::applyFrameStyle(bool showLegend, int level)
{
    ZQAppLock lock;
    set2DViewportPosition(15.0, showLegend ? 80.0 : 90.0, 12.0, level == 2 ? 80.0 : level == 3 ? 70.0 : 90.0);
    const int font = plotoptions::fontCode(kAnnotationFont);
    const double height = plotoptions::hundredths(kAnnotationSize);
    const int color = plotoptions::colorCode(kAnnotationColor);
    for (char axis : {'X', 'Y'}) {
        set2DTickLabelStyle(axis, font, height, color);
        set2DAxisTitleStyle(axis, font, 1.2 * height, color);
        show2DTicksOnAxisLine(axis);
        set2DGridlinesShow(axis, true);
        set2DMinorGridlinesShow(axis, true);
        set2DGridlinesStyle(axis, 1.0, 0.1);
        set2DMinorGridlinesStyle(axis, 1.0, 0.1);
        set2DAxisAutoGrid(axis);
    }
    setStyleValue({"TwoDAxis", "GridArea", "DrawBorder"}, true);
    setStyleValue({"TwoDAxis", "GridArea", "Color"}, 9);
    set2DAxisGridAnchor('X', 1.0);
    PlotLayoutStyleInterface* layout = plotLayoutStyle();
    if (showLegend) {
        if (layout) {
            layout->applyLegendStyles(true);
            layout->setContourGroupStyle(1, variableName, reverseColorMap, 0, false);
        }
        setStyleValue({"GlobalContour", "Legend", "Show"}, true, 1);
        setStyleValue({"GlobalContour", "Legend", "IsVertical"}, true, 1);
        setStyleValue({"GlobalContour", "Legend", "AnchorAlignment"}, 2, 1);
        setStyleValue({"GlobalContour", "Legend", "XYPos", "X"}, 98.0, 1);
        setStyleValue({"GlobalContour", "Legend", "XYPos", "Y"}, 98.0, 1);
        setStyleValue({"GlobalContour", "Legend", "ShowHeader"}, false, 1);
        setStyleValue({"GlobalContour", "Legend", "OverlayBarGrid"}, true, 1);
    } else {
        setStyleValue({"GlobalContour", "Legend", "Show"}, false, 1);
        if (Service<PlotOptionsInterface>::find())
            setContourFilterGroupForVariable(variableName);
    }
}

} // namespace vantrexzq
