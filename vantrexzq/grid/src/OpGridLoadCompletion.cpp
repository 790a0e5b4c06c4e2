// The end of a grid load: the default time step, the step made current in
// the reader, the computed saturation variable, the extents and the wells'
// bits.
#include <zqgrid/OpGrid.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/PathUtils.h>

#include <algorithm>

namespace vantrexzq {

void OpGrid::finishLoad(const std::string& sourcePath)
{
    if (timeStepCount == 0) {
        times.assign(1, 0.0);
        dates.assign(1, julianDayFromDecimalYear(1900.0));
        timeStepCount = 1;
    }
    if (currentStep >= timeStepCount)
        currentStep = 0;
    gridVariableCount = dynamicVariableCount + staticVariableCount;

    geometriesVaryWithTime = 0;
    if (geometryCount > 1 && timeStepCount > 1) {
        for (int step = 0; step < timeStepCount && !geometriesVaryWithTime; ++step) {
            loadTimeStep(step);
            for (int g = 0; g < geometryCount; ++g)
                if (!isGeometryEnabled(g)) {
                    geometriesVaryWithTime = 1;
                    break;
                }
        }
    }
    loadTimeStep(currentStep);

    addSaturationVariable();
    computeExtents();

    wellCount = simWellCount + surveyWellCount;
    if (wellCount > 0) {
        wellShown.assign(static_cast<std::size_t>(wellCount), true);
        wellSelected.assign(static_cast<std::size_t>(wellCount), true);
        restoreOrFlagWellCells(sourcePath);
    }
}

void OpGrid::addSaturationVariable()
{
    if (!saturation.prepare(dynamicVariableNames))
        return;
    double sumOfMaxima = 0.0;
    double sumOfMinima = 0.0;
    for (const std::int64_t index : saturation.getIndices()) {
        double low = 0.0;
        double high = 0.0;
        if (getVariableRange(static_cast<int>(index), false, low, high)) {
            sumOfMinima += low;
            sumOfMaxima += high;
        }
    }
    const double minimum = std::max(0.0, 1.0 - sumOfMaxima);
    const double maximum = std::min(1.0, 1.0 - sumOfMinima);
    saturationVariableIndex =
        addDynamicVariable(saturation.getComputedName(), minimum, maximum, minimum - maximum, maximum - minimum);
    saturation.shiftIndices(saturationVariableIndex);
}

std::string OpGrid::getVantrexGridFileName(const std::string& path) const
{
    return replaceExtension(path, "vexgrid");
}

} // namespace vantrexzq
