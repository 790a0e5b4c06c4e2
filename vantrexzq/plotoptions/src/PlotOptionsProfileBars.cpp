// The bar chart of a completion profile plot and its percentage markers.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/StringUtils.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

void setMapStyle(const vantrex::toolbox::Set& map, const char* group, const char* name, double value,
                 VexArbParam_t integer)
{
    VexUtilStyleSetLowLevel(nullptr, value, integer, reinterpret_cast<VexArbParam_t>(map.getRef()), AssignOp_Equals,
                            "LineMap", group, name, nullptr, nullptr, nullptr, FALSE);
}

// A new line map, made the only active one of the working set; 0 when the
// engine refuses it.
LgIndex_t newLineMap()
{
    if (!VexUtilLineMapCreate())
        return 0;
    return VexUtilLineMapGetCount();
}

void assign(const vantrex::toolbox::Set& map, const char* attribute, VexArbParam_t value)
{
    VexUtilLineMapSetAssignment(attribute, map.getRef(), 0.0, value);
}

} // namespace

double PlotOptionsXY::profileBarSize(int bars, int series)
{
    const double size = bars < 1 ? 2.0 : std::clamp(20.0 / bars, 0.2, 2.5);
    // A series count below 1 counts as one series.
    return size * 1.5 / std::max(series, 1);
}

void PlotOptionsXY::addProfileBarChart(const std::string& name, VexEntIndex_t variable, int axis, bool withMarkers,
                                       int bars, int series)
{
    const double barSize = profileBarSize(bars, series);
    const int entry = findVariable(name, false);
    currentXYStyleVariable = entry;
    const int color = lineColorCode(entry, 1);
    std::string mapName = name;
    if (getOption(OptionLongNamesInMapNames) >= 1 && entry > 0 && !getVariableLongName(entry).empty())
        mapName = getVariableLongName(entry);
    mapName = trimmedCopy(mapName, " \t\n\r");

    ZQAppLock lock;
    const LgIndex_t bar = newLineMap();
    if (bar == 0)
        return;
    const vantrex::toolbox::Set barMap(bar);
    VexUtilLineMapSetActive(barMap.getRef(), AssignOp_PlusEquals);
    assign(barMap, "XAxisVar", variable);
    assign(barMap, "YAxisVar", variable + 1);
    assign(barMap, "FunctionDependency", 1);
    assign(barMap, "XAxis", axis);
    VexUtilLineMapSetLine("Show", barMap.getRef(), 0.0, 0);
    VexUtilLineMapSetSymbol("Show", barMap.getRef(), 0.0, 0);
    setMapStyle(barMap, "BarCharts", "Show", 0.0, 1);
    VexUtilLineMapSetName(barMap.getRef(), mapName.c_str());
    setMapStyle(barMap, "BarCharts", "Color", 0.0, color);
    setMapStyle(barMap, "BarCharts", "FillColor", 0.0, color);
    setMapStyle(barMap, "BarCharts", "Size", barSize, 0);
    setStyleValue({"XYLineAxis", "XDetail", "AxisLine", "AxisAlignment"}, 2, axis);
    setStyleValue({"XYLineAxis", "XDetail", "AxisLine", "LineThickness"}, 0.4, axis);
    if (!withMarkers)
        return;

    const LgIndex_t marker = newLineMap();
    if (marker == 0)
        return;
    const vantrex::toolbox::Set markerMap(marker);
    VexUtilLineMapSetActive(markerMap.getRef(), AssignOp_PlusEquals);
    assign(markerMap, "XAxisVar", variable + 2);
    assign(markerMap, "YAxisVar", variable + 1);
    assign(markerMap, "FunctionDependency", 1);
    VexUtilLineMapSetLine("Show", markerMap.getRef(), 0.0, 1);
    VexUtilLineMapSetLine("Color", markerMap.getRef(), 0.0, color);
    VexUtilLineMapSetLine("LineThickness", markerMap.getRef(), 0.1, 0);
    VexUtilLineMapSetSymbol("Show", markerMap.getRef(), 0.0, 1);
    VexUtilLineMapSetSymbolShape("IsASCII", markerMap.getRef(), 0.0, 0);
    VexUtilLineMapSetSymbolShape("GeomShape", markerMap.getRef(), 0.0, 6);
    VexUtilLineMapSetSymbol("IsFilled", markerMap.getRef(), 0.0, 1);
    VexUtilLineMapSetSymbol("FillColor", markerMap.getRef(), 0.0, color);
    VexUtilLineMapSetSymbol("Color", markerMap.getRef(), 0.0, 0);
    VexUtilLineMapSetSymbol("Size", markerMap.getRef(), 1.0, 0);
    setMapStyle(markerMap, "ErrorBars", "Show", 0.0, 0);
    setMapStyle(markerMap, "BarCharts", "Show", 0.0, 0);
    assign(markerMap, "XAxis", 5);
    assign(markerMap, "ShowInLegend", 1);
    setXYAxisCoordScale('X', 5, 0);
    setXYAxisRange('X', 5, 0.0, 100.0);
    setXYAxisAutoGrid('X', 5, false);
    setXYGridSpacing('X', 5, 20.0);
    setXYAxisGridAnchor('X', 5, 0.0);
    setStyleValue({"XYLineAxis", "XDetail", "AxisLine", "AxisAlignment"}, 3, 5);
}

} // namespace vantrexzq
