// The cell value plots: the history of the probed cell against time or
// date in the special frame of kind 3, in the single-grid, matrix and
// fracture, and compared-grids forms.
#include <zqgrid/OpGrid.h>

#include "QuickDataSets.h"

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridGeometry.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <array>

namespace vantrexzq {

namespace {

constexpr double kSerialDateOffset = 2415019.0;
constexpr const char* kDeltaPrefix = "<greek>D</greek> ";

bool usesTimeAxis()
{
    return PlotOptionsXY::getInstance().getOption(OptionMiscVariable) != 0;
}

// The X values of a grid's time axis.
std::vector<double> timeAxisValues(const std::vector<double>& times, const std::vector<double>& dates, int steps)
{
    std::vector<double> x(static_cast<std::size_t>(std::max(steps, 0)), 0.0);
    const bool time = usesTimeAxis();
    for (std::size_t s = 0; s < x.size(); ++s) {
        if (time)
            x[s] = s < times.size() ? times[s] : 0.0;
        else
            x[s] = s < dates.size() ? dates[s] - kSerialDateOffset : 0.0;
    }
    return x;
}

// Line maps 1 .. n of the current frame shown as lines without symbols or
// bars, against variable 1, activated with the modifier.
void styleLineMaps(const vantrex::toolbox::Set& maps, AssignOp_e modifier)
{
    VexUtilLineMapSetActive(maps.getRef(), modifier);
    Set_s* raw = maps.getRef();
    VexUtilLineMapSetAssignment("XAxisVar", raw, 0.0, 1);
    VexUtilLineMapSetAssignment("Sort", raw, 0.0, 1);
    VexUtilLineMapSetLine("Show", raw, 0.0, 1);
    VexUtilLineMapSetLine("LinePattern", raw, 0.0, 0);
    VexUtilLineMapSetLine("LineThickness", raw, 0.6, 0);
    VexUtilLineMapSetSymbol("Show", raw, 0.0, 0);
    setStyleLowLevel({"LineMap", "BarCharts", "Show"}, 0.0, 0, reinterpret_cast<VexArbParam_t>(raw), false);
}

// The marker grid line of X axis 1 and the legend.
void styleMarkerAndLegend(bool legend)
{
    setStyleValue({"GlobalLinePlot", "Legend", "Show"}, legend);
    setStyleValue({"XYLineAxis", "XDetail", "MarkerGridline", "Show"}, true, 1);
    setStyleValue({"XYLineAxis", "XDetail", "MarkerGridline", "PositionMarkerBy"}, 1, 1);
    setStyleValue({"XYLineAxis", "XDetail", "MarkerGridline", "LineThickness"}, 0.1, 1);
    setStyleValue({"XYLineAxis", "XDetail", "MarkerGridline", "LinePattern"}, 1, 1);
    setStyleValue({"XYLineAxis", "XDetail", "MarkerGridline", "DrawGridLast"}, false, 1);
    setStyleValue({"XYLineAxis", "XDetail", "MarkerGridline", "Color"}, 49, 1);
}

std::string cellTitle(const char* format, int i, int j, int k)
{
    char text[128];
    std::snprintf(text, sizeof(text), format, i, j, k);
    return text;
}

// One curve of the cell value plot: its Y variable, colour, Y axis, line
// pattern (-1 keeps the map's) and name.
struct LineCurve {
    int yVariable;
    int colour;
    int axis;
    int pattern;
    std::string name;
};

// Announces the new zone with its variables 1 .. count, resets the frame to
// an XY line plot and makes one line map per curve; the maps made.
vantrex::toolbox::Set plotCurves(PlotOptionsXY& options, int zone, int variableCount,
                                 const std::vector<LineCurve>& curves)
{
    vantrex::toolbox::Set zones(zone);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));
    vantrex::toolbox::Set variables;
    for (int v = 1; v <= variableCount; ++v)
        variables.add(v);
    notifyVariablesAltered(zones, variables);
    options.clearLinePlot();
    vantrex::toolbox::Set maps;
    for (const LineCurve& curve : curves) {
        const int map = quickplot::createLineMap();
        if (map == 0)
            continue;
        maps.add(map);
        vantrex::toolbox::Set one(map);
        VexUtilLineMapSetAssignment("YAxisVar", one.getRef(), 0.0, static_cast<VexArbParam_t>(curve.yVariable));
        if (curve.pattern >= 0)
            VexUtilLineMapSetLine("LinePattern", one.getRef(), 0.0, curve.pattern);
        VexUtilLineMapSetLine("Color", one.getRef(), 0.0, curve.colour);
        VexUtilLineMapSetAssignment("YAxis", one.getRef(), 0.0, curve.axis);
        VexUtilLineMapSetName(one.getRef(), curve.name.c_str());
    }
    return maps;
}

} // namespace

bool OpGrid::isCellPlotVariable(int index) const
{
    return index >= 0 && index < gridVariableCount + derivedVariableCount && index < dynamicVariableCount;
}

bool OpGrid::selectQuickCell(int geometry, int i, int j, int k, int porosity)
{
    GridGeometry* cells = geometry >= 0 && geometry < geometryCount ? getGeometry(geometry) : nullptr;
    if (!cells || i <= 0 || j <= 0 || k <= 0)
        return false;
    const bool changed = geometry != quickGeometry || i != quickI || j != quickJ || k != quickK
                         || porosity != quickPorosity;
    const std::int32_t layerNumber = cells->getLayerCellNumber(i, j, k);
    if (layerNumber <= 0 || cells->getCellNumber(i, j, k, porosity) <= 0 || !cells->getCellByNumber(layerNumber))
        return false;
    quickGeometry = geometry;
    quickI = i;
    quickJ = j;
    quickK = k;
    quickPorosity = porosity;
    const ProjectDataInterface* project = Service<ProjectDataInterface>::find();
    if (!changed && !(project && project->forceQuickCellRefresh()))
        return true;
    collectColumnCells(geometry, i, j, porosity);
    return true;
}

bool OpGrid::getCellValueHistory(int variable, int porosity, bool delta, std::vector<float>& values, double& minimum,
                                 double& maximum)
{
    minimum = 9.99e99;
    maximum = -9.99e99;
    values.clear();
    if (quickI <= 0 || quickGeometry < 0 || !isCellPlotVariable(variable))
        return false;
    const int source = static_cast<std::size_t>(variable) < dynamicVariableSourceIndex.size()
                           ? dynamicVariableSourceIndex[static_cast<std::size_t>(variable)]
                           : variable;
    const auto valueAt = [&](int step) -> float {
        if (variable == saturationVariableIndex)
            return saturation.computeCellValue(*this, step, quickGeometry, quickI, quickJ, quickK, porosity);
        return getCellValue(step, quickGeometry, quickI, quickJ, quickK, source, porosity);
    };
    const float base = delta ? valueAt(deltaFromStep) : 0.0f;
    values.resize(static_cast<std::size_t>(std::max(timeStepCount, 0)));
    for (int step = 0; step < timeStepCount; ++step) {
        const float value = valueAt(step) - base;
        values[static_cast<std::size_t>(step)] = value;
        minimum = std::min(minimum, static_cast<double>(value));
        maximum = std::max(maximum, static_cast<double>(value));
    }
    return true;
}

void OpGrid::plotCellValuesAt(bool delta, int geometry, int i, int j, int k, int porosity)
{
    if (selectQuickCell(geometry, i, j, k, porosity))
        plotCellValues(delta);
}

void OpGrid::plotCellValues(bool delta)
{
    ZQAppLock lock;
    GridControllerInterface& controller = getController();
    if (controller.getDeltaSettings().compareOn && controller.getComparedDataSetCount() > 0) {
        plotComparedCellValues(false);
        return;
    }
    if (porosityMask == 3) {
        plotDualPorosityCellValues(delta);
        return;
    }
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    if (!options.activateFrameOfKind(3))
        return;
    const std::string title =
        cellTitle(delta ? "<greek>D</greek> Values for cell at %d, %d, %d" : "Values for cell at %d, %d, %d", quickI,
                  quickJ, quickK);
    const bool time = usesTimeAxis();
    std::vector<std::string> names{time ? "TIME" : "DATE"};
    struct Curve {
        int variable;
        int axis;
        int colour;
    };
    std::vector<Curve> curves;
    std::array<std::string, 6> titles;
    titles[0] = time ? "Time" : "Date";
    const GridFrameLayout& frames = controller.getFrameLayout();
    const auto frameVariable = [&](int f) {
        return static_cast<std::size_t>(f - 1) < frames.frameVariables.size()
                   ? frames.frameVariables[static_cast<std::size_t>(f - 1)]
                   : std::string();
    };
    int saturations = 0;
    std::string saturationTitle;
    for (int f = 1; f <= frames.frameCount; ++f) {
        const std::string name = frameVariable(f);
        if (!saturation.isSaturationName(name))
            continue;
        names.push_back(name);
        curves.push_back({getVariableIndex(name), 1, saturation.getSaturationColour(name)});
        saturationTitle = ++saturations == 1 ? name : "Saturations";
    }
    int nextAxis = 1;
    if (saturations > 0) {
        titles[1] = saturationTitle;
        nextAxis = 2;
    }
    static const int kColours[] = {6, 18, 4, 16, 5};
    int colour = 0;
    for (int f = 1; f <= frames.frameCount && nextAxis <= 5; ++f) {
        const std::string name = frameVariable(f);
        const int index = getVariableIndex(name);
        if (!isCellPlotVariable(index) || saturation.isSaturationName(name))
            continue;
        names.push_back(name);
        titles[static_cast<std::size_t>(nextAxis)] = name;
        curves.push_back({index, nextAxis++, kColours[colour++ % 5]});
    }
    if (curves.empty())
        return;

    std::vector<FieldDataType_e> types(names.size(), FieldDataType_Float);
    types[0] = FieldDataType_Double;
    if (!quickplot::createDataSet("QuickBrickPlot", names))
        return;
    const int zone = quickplot::addOrderedZone("QuickBrickPlot", timeStepCount, types);
    if (zone == 0)
        return;
    quickplot::writeValues(zone, 1, timeAxisValues(times, dates, timeStepCount));
    double minima[6] = {0, 9.99e99, 9.99e99, 9.99e99, 9.99e99, 9.99e99};
    double maxima[6] = {0, -9.99e99, -9.99e99, -9.99e99, -9.99e99, -9.99e99};
    for (std::size_t c = 0; c < curves.size(); ++c) {
        std::vector<float> values;
        double low = 0, high = 0;
        if (!getCellValueHistory(curves[c].variable, porosityMask, delta, values, low, high))
            continue;
        quickplot::writeValues(zone, static_cast<int>(c) + 2, values);
        const std::size_t axis = static_cast<std::size_t>(curves[c].axis);
        minima[axis] = std::min(minima[axis], low);
        maxima[axis] = std::max(maxima[axis], high);
    }
    std::vector<LineCurve> lines;
    for (std::size_t c = 0; c < curves.size(); ++c)
        lines.push_back({static_cast<int>(c) + 2, curves[c].colour, curves[c].axis, -1, names[c + 1]});
    const vantrex::toolbox::Set maps = plotCurves(options, zone, static_cast<int>(names.size()), lines);
    styleLineMaps(maps, AssignOp_PlusEquals);
    setXYAxisTitles('Y', {titles[0].c_str(), titles[1].empty() ? nullptr : titles[1].c_str(),
                          titles[2].empty() ? nullptr : titles[2].c_str(), titles[3].empty() ? nullptr : titles[3].c_str(),
                          titles[4].empty() ? nullptr : titles[4].c_str(), titles[5].empty() ? nullptr : titles[5].c_str()});
    options.colorYAxesByLineMaps(true, true, true);
    options.applyXYAxisStyle('Y', minima, maxima);
    VexUtilViewDataFit();
    options.setTitleText(1, title);
    options.updateTitleAuxData(true);
    styleMarkerAndLegend(false);
    updateCellPlotTimeMarker();
}

void OpGrid::plotDualPorosityCellValues(bool delta)
{
    ZQAppLock lock;
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    if (!options.activateFrameOfKind(3))
        return;
    const GridFrameLayout& frames = getController().getFrameLayout();
    const std::string name = frames.frameVariables.empty() ? std::string() : frames.frameVariables[0];
    const int variable = getVariableIndex(name);
    if (!isCellPlotVariable(variable))
        return;
    const std::string title =
        cellTitle(delta ? "<greek>D</greek> Values for cell at %d, %d, %d" : "Values for cell at %d, %d, %d", quickI,
                  quickJ, quickK);
    const bool time = usesTimeAxis();
    const std::string axisName = time ? "Time" : "Date";
    const int firstColour = saturation.isSaturationName(name) ? saturation.getSaturationColour(name) : 6;
    const int secondColour = hasPartnerColor(firstColour) ? partnerColorCode(firstColour) : 7;
    if (!quickplot::createDataSet("QuickBrickPlot", {axisName, name + ":Matrix", name + ":Fracture"}))
        return;
    const int zone =
        quickplot::addOrderedZone("QuickBrickPlot", timeStepCount, {FieldDataType_Double, FieldDataType_Float, FieldDataType_Float});
    if (zone == 0)
        return;
    quickplot::writeValues(zone, 1, timeAxisValues(times, dates, timeStepCount));
    struct Curve {
        std::string name;
        int colour;
        int pattern;
    };
    std::vector<Curve> curves;
    for (int porosity : {1, 2}) {
        if (!selectQuickCell(quickGeometry, quickI, quickJ, quickK, porosity))
            continue;
        const int n = static_cast<int>(curves.size());
        curves.push_back({porosity == 1 ? "Matrix" : "Fracture", n == 0 ? firstColour : secondColour, n});
        std::vector<float> values;
        double low = 0, high = 0;
        if (getCellValueHistory(variable, porosity, delta, values, low, high))
            quickplot::writeValues(zone, n + 2, values);
    }
    if (curves.empty())
        return;
    std::vector<LineCurve> lines;
    for (std::size_t c = 0; c < curves.size(); ++c)
        lines.push_back({static_cast<int>(c) + 2, curves[c].colour, 1, curves[c].pattern, curves[c].name});
    const vantrex::toolbox::Set maps = plotCurves(options, zone, 2, lines);
    VexUtilLineMapSetActive(maps.getRef(), AssignOp_PlusEquals);
    VexUtilLineMapSetAssignment("XAxisVar", maps.getRef(), 0.0, 1);
    VexUtilLineMapSetAssignment("Sort", maps.getRef(), 0.0, 1);
    VexUtilLineMapSetLine("Show", maps.getRef(), 0.0, 1);
    VexUtilLineMapSetLine("LineThickness", maps.getRef(), 0.6, 0);
    VexUtilLineMapSetSymbol("Show", maps.getRef(), 0.0, 0);
    setStyleLowLevel({"LineMap", "BarCharts", "Show"}, 0.0, 0, reinterpret_cast<VexArbParam_t>(maps.getRef()), false);
    setXYAxisTitles('Y', {axisName.c_str(), name.c_str(), nullptr, nullptr, nullptr, nullptr});
    options.colorYAxesByLineMaps(true, true, true);
    VexUtilViewDataFit();
    options.setTitleText(1, title);
    options.updateTitleAuxData(true);
    styleMarkerAndLegend(true);
    updateCellPlotTimeMarker();
}

void OpGrid::plotComparedCellValues(bool)
{
    ZQAppLock lock;
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    if (!options.activateFrameOfKind(3))
        return;
    GridControllerInterface& controller = getController();
    const std::string name = controller.getFrameLayout().currentVariable;
    if (!isCellPlotVariable(getVariableIndex(name)))
        return;
    char title[256];
    std::snprintf(title, sizeof(title), "%s values for cell at %d, %d, %d", name.c_str(), quickI, quickJ, quickK);
    const bool time = usesTimeAxis();
    if (!quickplot::createDataSet("QuickBrickPlot", {time ? "TIME" : "DATE", name}))
        return;
    vantrex::toolbox::Set zones;
    vantrex::toolbox::Set maps;
    bool reset = false;
    const int frameCount = controller.getFrameLayout().frameCount;
    for (int d = 1; d <= frameCount; ++d) {
        OpGrid* grid = controller.getFrameGrid(d);
        if (!grid)
            continue;
        if (d > 1 && !grid->selectQuickCell(quickGeometry, quickI, quickJ, quickK, porosityMask))
            continue;
        const int index = grid->getVariableIndex(name);
        std::vector<float> values;
        double low = 0, high = 0;
        if (!grid->isCellPlotVariable(index) || !grid->getCellValueHistory(index, porosityMask, false, values, low, high))
            continue;
        const int zone = quickplot::addOrderedZone("QuickBrickPlot", grid->timeStepCount,
                                                   {FieldDataType_Double, FieldDataType_Float});
        if (zone == 0)
            continue;
        if (!reset) {
            options.clearLinePlot();
            reset = true;
        }
        zones.add(zone);
        quickplot::writeValues(zone, 1, timeAxisValues(grid->times, grid->dates, grid->timeStepCount));
        quickplot::writeValues(zone, 2, values);
        const int map = quickplot::createLineMap();
        if (map == 0)
            continue;
        maps.add(map);
        vantrex::toolbox::Set one(map);
        VexUtilLineMapSetAssignment("Zone", one.getRef(), 0.0, zone);
        VexUtilLineMapSetName(one.getRef(), grid->getFileName().c_str());
    }
    if (!zones.isEmpty())
        VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));
    if (!maps.isEmpty()) {
        VexUtilLineMapSetAssignment("XAxis", maps.getRef(), 0.0, 1);
        VexUtilLineMapSetAssignment("YAxis", maps.getRef(), 0.0, 1);
        styleLineMaps(maps, AssignOp_Equals);
        VexUtilLineMapSetAssignment("YAxisVar", maps.getRef(), 0.0, 2);
    }
    VexUtilViewDataFit();
    options.setTitleText(1, title);
    options.updateTitleAuxData(true);
    styleMarkerAndLegend(true);
    updateCellPlotTimeMarker();
}

void OpGrid::updateCellPlotTimeMarker()
{
    ZQAppLock lock;
    if (!PlotOptionsXY::getInstance().activateFrameOfKind(3))
        return;
    const std::size_t step = static_cast<std::size_t>(std::max(currentStep, 0));
    const double x = usesTimeAxis() ? (step < times.size() ? times[step] : 0.0)
                                    : (step < dates.size() ? dates[step] - kSerialDateOffset : 0.0);
    setStyleValue({"XYLineAxis", "XDetail", "MarkerGridline", "ConstantValue"}, x, 1);
}

} // namespace vantrexzq
