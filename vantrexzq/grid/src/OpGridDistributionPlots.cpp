// The distribution plots of a grid: the settings of its histogram and cross
// plot, the zones they draw from, and the cross plot's points.
#include <zqgrid/OpGrid.h>

#include <zqgrid/DistributionPlotInterface.h>
#include <zqgrid/GridControllerInterface.h>

#include <zqplotoptions/OpText.h>
#include <zqplotoptions/PlotOptionsXY.h>
#include <zqplotoptions/StyleTables.h>

#include <zqcorebase/AxisRange.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/StyleSetters.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vantrexzq {

int OpGrid::setHistogramBinCount(int count)
{
    distribution.histogramBinCount = std::clamp(count, 5, 50);
    return distribution.histogramBinCount;
}

void OpGrid::setCrossPlotSymbolSize(double size)
{
    distribution.crossPlotSymbolSize = std::clamp(size, 0.1, 10.0);
}

void OpGrid::setHistogramType(int type)
{
    distribution.histogramType = type == 2 ? 2 : 1;
}

void OpGrid::deleteDistributionPlot(int which)
{
    if (which == 1)
        distributionPlot1.reset();
    else
        distributionPlot2.reset();
}

void OpGrid::setCrossPlotColorIndex(int index)
{
    const int count = PlotOptionsXY::getInstance().getColorCount();
    distribution.crossPlotColorIndex = count < 1 || index < 1 ? 1 : std::min(index, count);
}

void OpGrid::setCrossPlotSymbolIndex(int index)
{
    const int count = PlotOptionsXY::getInstance().getSymbolShapeCount();
    distribution.crossPlotSymbolIndex = count < 1 || index < 1 ? 1 : std::min(index, count);
}

void OpGrid::setCrossPlotVariable(int axis, int number)
{
    if (axis < 0 || axis > 3)
        return;
    const int total = gridVariableCount + derivedVariableCount;
    distribution.crossPlotVariables[static_cast<std::size_t>(axis)] = total < 1 ? 1 : std::clamp(number, 1, total);
}

bool OpGrid::setHistogramUserMin(double value)
{
    distribution.histogramUserMin = value;
    if (value >= distribution.histogramUserMax) {
        distribution.histogramUserMax = value + 1.0;
        return true;
    }
    return false;
}

bool OpGrid::setHistogramUserMax(double value)
{
    distribution.histogramUserMax = value;
    if (value <= distribution.histogramUserMin) {
        distribution.histogramUserMin = value - 1.0;
        return true;
    }
    return false;
}

std::string OpGrid::getDistributionVariableName(int number) const
{
    const int index = number - 1;
    if (index < 0)
        return std::string();
    if (index < dynamicVariableCount)
        return static_cast<std::size_t>(index) < dynamicVariableNames.size() ? dynamicVariableNames[index] : "";
    if (index < gridVariableCount) {
        const std::size_t at = static_cast<std::size_t>(index - dynamicVariableCount);
        return at < staticVariableNames.size() ? staticVariableNames[at] : "";
    }
    const std::size_t at = static_cast<std::size_t>(index - gridVariableCount);
    return at < derivedVariableNames.size() && index < gridVariableCount + derivedVariableCount
               ? derivedVariableNames[at]
               : "";
}

int OpGrid::collectPlotZones(int count, const int variables[], double minima[], double maxima[],
                             vantrex::toolbox::Set& zones, int& cellCount)
{
    zones = vantrex::toolbox::Set();
    cellCount = 0;
    for (int n = 0; n < count; ++n) {
        minima[n] = 9.99e99;
        maxima[n] = -9.99e99;
    }
    const bool withFaces = (getController().getDisplaySettings().plotFlags & 0x80u) != 0;
    const int zoneCount = static_cast<int>(VexUtilDataSetGetNumZones());
    for (int zone = 1; zone <= zoneCount && static_cast<std::size_t>(zone) <= zoneKinds.size(); ++zone) {
        const ZoneTag& tag = zoneKinds[static_cast<std::size_t>(zone - 1)];
        int minimumSize = 0;
        if (withFaces && (tag.zoneType == ZoneKindFault || tag.zoneType == ZoneKindConnection))
            minimumSize = 1;
        else if ((tag.zoneType == ZoneKindGrid || tag.zoneType == ZoneKindArbitrarySlice) && !tag.inactive)
            minimumSize = 2;
        else
            continue;
        if (tag.inactive)
            continue;
        LgIndex_t iMax = 0, jMax = 0, kMax = 0;
        VexUtilZoneGetIJK(zone, &iMax, &jMax, &kMax);
        if (jMax < minimumSize)
            continue;
        zones.add(zone);
        cellCount += static_cast<int>(jMax);
        for (int n = 0; n < count; ++n) {
            double low = 0.0, high = 0.0;
            if (VexUtilDataValueGetMinMaxByZoneVar(zone, variables[n], &low, &high)) {
                minima[n] = std::min(minima[n], low);
                maxima[n] = std::max(maxima[n], high);
            }
        }
    }
    return static_cast<int>(zones.size());
}

bool OpGrid::buildCrossPlot(bool columnStatistics)
{
    ZQAppLock lock;
    if (!distributionPlot2) {
        DistributionPlotFactoryInterface* factory = Service<DistributionPlotFactoryInterface>::find();
        if (!factory)
            return false;
        distributionPlot2 = factory->createCrossPlot(*this);
        if (!distributionPlot2)
            return false;
    }
    const PlotType_e plotType = VexUtilFrameGetPlotType();
    if (plotType != PlotType_Cartesian2D && plotType != PlotType_Cartesian3D)
        return false;
    const int offset = getFixedVariableCount() + (columnStatistics ? gridVariableCount + derivedVariableCount : 0);
    std::array<int, 4> variables{};
    for (std::size_t n = 0; n < 4; ++n)
        variables[n] = offset + distribution.crossPlotVariables[n];
    std::array<double, 4> minima{}, maxima{};
    vantrex::toolbox::Set zones;
    int cells = 0;
    collectPlotZones(4, variables.data(), minima.data(), maxima.data(), zones, cells);
    if (cells == 0)
        return false;
    distributionPlot2->setup(cells, distribution.crossPlot3D, distribution.crossPlotColorByVariable, variables, minima,
                             maxima);
    if (distribution.plotCellMode == 1 || distribution.plotCellMode == 2)
        distributionPlot2->setCellFilter(distribution.plotCellMode);
    // Every variable the plot uses must exist.
    const VexEntIndex_t variableCount = VexUtilDataSetGetNumVars();
    const int used = distribution.crossPlot3D ? 3 : 2;
    for (int slot = 0; slot < used; ++slot)
        if (variables[static_cast<std::size_t>(slot)] > variableCount)
            return false;
    if (distribution.crossPlotColorByVariable && variables[3] > variableCount)
        return false;
    vantrex::toolbox::Set plotted;
    const VexEntIndex_t zoneCount = VexUtilDataSetGetNumZones();
    for (LgIndex_t zone = zones.getNext(0); zone != 0; zone = zones.getNext(zone)) {
        const ZoneType_e type = VexUtilZoneGetType(zone);
        if (zone <= zoneCount && (type == ZoneType_FEQuad || type == ZoneType_FEBrick))
            plotted.add(zone);
    }
    return distributionPlot2->gatherFromZones(plotted) > 0;
}

namespace {

constexpr const char* kColumnMarker = "(KSum/KAvg)";

bool isFieldPlotFrame()
{
    const PlotType_e type = VexUtilFrameGetPlotType();
    return type == PlotType_Cartesian2D || type == PlotType_Cartesian3D;
}

// A constant range becomes whole numbers apart.
void widenConstantRange(double& minimum, double& maximum)
{
    if (maximum > minimum + 5e-6)
        return;
    minimum = std::floor(minimum);
    maximum = std::ceil(maximum);
    if (minimum == maximum)
        maximum += std::fabs(maximum * 0.01 + 1.0);
}

} // namespace

bool OpGrid::isSaturationName(const std::string& name) const
{
    return !name.empty()
           && (name == saturation.getOilName() || name == saturation.getWaterName() || name == saturation.getGasName()
               || name == saturation.getFourthName());
}

bool OpGrid::isWaterSaturationName(const std::string& name) const
{
    return !name.empty() && name == saturation.getWaterName();
}

bool OpGrid::buildHistogram()
{
    ZQAppLock lock;
    if (!distributionPlot1) {
        DistributionPlotFactoryInterface* factory = Service<DistributionPlotFactoryInterface>::find();
        if (!factory)
            return false;
        distributionPlot1 = factory->createHistogram();
        if (!distributionPlot1)
            return false;
    }
    if (!isFieldPlotFrame())
        return false;
    int contour = 0;
    getStyleValue({"GlobalContour", "Var"}, contour, 1);
    double low = 0.0, high = 0.0;
    vantrex::toolbox::Set zones;
    int cells = 0;
    if (contour < 1 || collectPlotZones(1, &contour, &low, &high, zones, cells) == 0)
        return false;
    GridControllerInterface& controller = getController();
    const ColumnStatisticSettings& columns = controller.getColumnStatistics();
    std::string title = variableName(static_cast<VexEntIndex_t>(contour));
    const std::size_t marker = title.find(kColumnMarker);
    if (marker != std::string::npos) {
        title.erase(marker);
        if (columns.kSum[0] || columns.kSum[1])
            title += "(KSum)";
        else if (columns.kAverage)
            title += "(KAvg)";
    }
    HistogramInterface& histogram = *distributionPlot1;
    histogram.setTitle(title, isSaturationName(title), isWaterSaturationName(title));
    if (distribution.histogramRangeMode == 0) {
        histogram.takeBinsFromContourLevels();
    } else {
        double minimum = low, maximum = high;
        if (distribution.histogramRangeMode == 1) {
            getVariableRange(controller.getContourVariableNumber() - 1, false, minimum, maximum);
        } else if (distribution.histogramRangeMode == 3) {
            minimum = std::min(distribution.histogramUserMin, distribution.histogramUserMax);
            maximum = std::max(distribution.histogramUserMin, distribution.histogramUserMax);
        }
        widenConstantRange(minimum, maximum);
        histogram.reset(distribution.histogramBinCount, minimum, maximum);
        if (distribution.histogramNiceBins)
            histogram.roundBinWidth();
    }
    if (distribution.plotCellMode == 1 || distribution.plotCellMode == 2)
        histogram.setCellSelection(distribution.plotCellMode);
    histogram.fill(zones, contour);
    if (distribution.histogramStatistics == 3)
        histogram.computeQuartiles();
    return true;
}

double OpGrid::getCrossPlotAxisRange(int axis, bool unclamped, bool layerSum, bool* hasUserRange, double* minimum,
                                     double* maximum)
{
    if (axis < 0 || axis > 3)
        return 0.0;
    const int number = distribution.crossPlotVariables[static_cast<std::size_t>(axis)];
    const bool gridVariable = number >= 1 && number <= gridVariableCount;
    bool fixedAxis = false;
    if (!gridVariable || unclamped || layerSum) {
        fixedAxis = true;
        if (distributionPlot2)
            distributionPlot2->getVariableRange(axis, *minimum, *maximum);
    } else {
        getVariableRange(number - 1, false, *minimum, *maximum);
    }
    bool userRange = false;
    adjustContourRange(getDistributionVariableName(number), fixedAxis, unclamped, layerSum, nullptr, &userRange,
                       minimum, maximum);
    if (hasUserRange)
        *hasUserRange = userRange;
    return userRange ? 0.0 : roundAxisRange(*minimum, *maximum);
}

void OpGrid::styleCrossPlot(int flags, bool dataRanges, bool kSum, bool kAverage)
{
    BusyLock busy;
    ThreeDViewState view;
    const bool keepView = (flags & 32) == 0 && capture3DView(view);
    CrossPlotInterface* plot = distributionPlot2.get();
    const bool is3D = distribution.crossPlot3D;
    if (plot && (flags & (1 | 16 | 32)) != 0) {
        std::array<std::string, 4> titles;
        for (std::size_t n = 0; n < 4; ++n) {
            titles[n] = getDistributionVariableName(distribution.crossPlotVariables[n]);
            if (!titles[n].empty() && kSum)
                titles[n] += " (KSum)";
            else if (!titles[n].empty() && kAverage)
                titles[n] += " (KAvg)";
        }
        const int points = plot->createDataSet(titles);
        if (points > 0) {
            OpText count;
            count.text = std::to_string(points) + " Cells";
            count.setPosition(5.0, 95.0, 0.0, count.anchor);
            count.coordSys = 1;
            count.sizeUnits = 1;
            count.height = 4.0;
            count.create();
        }
        if ((flags & 32) != 0 || ((flags & 1) != 0 && (dataRanges || kSum))) {
            double minima[3] = {0, 0, 0}, maxima[3] = {1, 1, 1};
            const int axes = is3D ? 3 : 2;
            for (int axis = 0; axis < axes; ++axis)
                getCrossPlotAxisRange(axis, dataRanges, kSum, nullptr, &minima[axis], &maxima[axis]);
            if (is3D) {
                set3DAxisMode(0);
                set3DAxisRange('X', minima[0], maxima[0]);
                set3DAxisRange('Y', minima[1], maxima[1]);
                set3DAxisRange('Z', minima[2], maxima[2]);
            } else {
                fit2DAxisRangesToFrame(minima[0], maxima[0], minima[1], maxima[1], 1.0, 0);
            }
        } else if (keepView) {
            apply3DView(view);
        }
    }
    if (VexUtilDataSetIsAvailable() && VexUtilDataSetGetNumZones() > 0) {
        PlotOptionsXY& options = PlotOptionsXY::getInstance();
        options.applyFrameHeaderStyle(0);
        vantrex::toolbox::Set zone(1);
        const VexArbParam_t zones = reinterpret_cast<VexArbParam_t>(zone.getRef());
        int shape = distribution.crossPlotSymbolIndex;
        if (const StyleTableEntry* entry = symbolShapeEntry(shape))
            shape = entry->engineCode;
        if (!is3D)
            shape = shape == 7 ? 0 : shape == 8 ? 6 : shape == 9 ? 1 : shape;
        int colour = -1;
        if (!distribution.crossPlotColorByVariable) {
            const StyleTableEntry* entry = colorEntry(0, distribution.crossPlotColorIndex);
            colour = entry ? entry->engineCode : kBadColorCode;
        }
        setStyleLowLevel({"FieldMap", "Scatter", "Show"}, 0.0, 1, zones, false);
        setStyleLowLevel({"FieldMap", "Scatter", "SymbolShape", "GeomShape"}, 0.0, shape, zones, false);
        // Filled symbols take the fill colour (mode 1); sizes never follow a
        // variable here (the engine's default).
        setStyleLowLevel({"FieldMap", "Scatter", "FillMode"}, 0.0, distribution.crossPlotFilled ? 1 : 0, zones, false);
        setStyleLowLevel({"FieldMap", "Scatter", "FrameSize"}, distribution.crossPlotSymbolSize, 0, zones, false);
        setStyleLowLevel({"FieldMap", "Scatter", "LineThickness"}, 0.1, 0, zones, false);
        setStyleLowLevel({"FieldMap", "Scatter", "Color"}, 0.0, colour, zones, false);
        if (distribution.crossPlotFilled)
            setStyleLowLevel({"FieldMap", "Scatter", "FillColor"}, 0.0, colour, zones, false);
        setStyleLowLevel({"FieldMap", "Mesh", "Show"}, 0.0, 0, zones, false);
        setStyleValue({"FieldLayers", "ShowScatter"}, true);
        setStyleValue({"FieldLayers", "ShowMesh"}, false);
        if (distribution.crossPlotColorByVariable)
            applyContourLevels(distribution.crossPlotVariables[3]);
        if (!is3D) {
            std::string yName;
            if (plot) {
                yName = getDistributionVariableName(distribution.crossPlotVariables[1]);
                for (char& c : yName)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            set2DAxisReversed('Y', yName.find("DEPTH") != std::string::npos);
        }
    }
}

} // namespace vantrexzq
