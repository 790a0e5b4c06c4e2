// The distribution plots of a grid: the settings of its histogram and cross
// plot, the zones they draw from, and the cross plot's points.
#include <zqgrid/OpGrid.h>

#include <zqgrid/DistributionPlotInterface.h>
#include <zqgrid/GridControllerInterface.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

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

} // namespace vantrexzq
