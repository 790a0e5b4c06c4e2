// The contour side of a grid plot: the contour variable of group 1 (and 5)
// from a name, the range contour levels are built on, its adjustments for
// saturations, user ranges and layer sums, the levels of the connection
// property (group 2), and the three-colour display of the saturations.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridPlotOptionsInterface.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>
#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

using vantrex::toolbox::Set;

int OpGrid::contourVariableNumber(int block, int number) const
{
    return getFixedVariableCount() + block * (gridVariableCount + derivedVariableCount) + number;
}

int OpGrid::setContourVariableByName(const std::string& name, bool layerSum, bool second, bool third)
{
    const int number = findVariableOrAlias(name) + 1;
    if (number < 1 || number > gridVariableCount + derivedVariableCount)
        return number;
    const int block = layerSum || second ? 1 : third ? 2 : 0;
    ZQAppLock lock;
    setContourVariable(1, static_cast<VexEntIndex_t>(contourVariableNumber(block, number)));
    return number;
}

bool OpGrid::setContourVariableGroup5(const std::string& name, bool first, bool second)
{
    const int index = getVariableIndex(name);
    if (index < 0)
        return false;
    ZQAppLock lock;
    const SetValueReturnCode_e code =
        setContourVariable(5, static_cast<VexEntIndex_t>(contourVariableNumber(first || second ? 1 : 0, index + 1)));
    return code < 2 && VexUtilInterruptIsSet() != TRUE;
}

bool OpGrid::getDerivedVariableRange(int variable, double* minimum, double* maximum)
{
    *minimum = 0.0;
    *maximum = 1.0;
    ZQAppLock lock;
    const auto engineVariable = static_cast<VexEntIndex_t>(variable + getFixedVariableCount());
    if (VexUtilDataSetIsAvailable() != TRUE || VexUtilDataSetGetNumVars() < engineVariable)
        return false;
    Set zones;
    collectMatrixZones(zones);
    bool visited = false;
    for (LgIndex_t z = zones.getNext(0); z != 0; z = zones.getNext(z)) {
        double low = 0.0;
        double high = 0.0;
        if (VexUtilDataValueGetMinMaxByZoneVar(static_cast<VexEntIndex_t>(z), engineVariable, &low, &high) != TRUE)
            continue;
        if (!visited) {
            *minimum = low;
            *maximum = high;
        } else {
            *minimum = std::min(*minimum, low);
            *maximum = std::max(*maximum, high);
        }
        visited = true;
    }
    return visited;
}

void OpGrid::getContourVariableRange(int variable, int mode, double* minimum, double* maximum)
{
    if (variable - 1 < gridVariableCount) {
        getVariableRange(variable - 1, mode != 0, *minimum, *maximum);
        return;
    }
    getDerivedVariableRange(variable, minimum, maximum);
}

void OpGrid::adjustContourRange(const std::string& name, bool fixedAxis, bool unclamped, bool layerSum,
                                bool* isSaturation, bool* hasUserRange, double* minimum, double* maximum)
{
    if (!fixedAxis && !unclamped && !layerSum && saturation.isSaturationName(name)) {
        if (isSaturation)
            *isSaturation = true;
        if (*minimum > 1.0) {
            *minimum = 0.0;
            *maximum = 1.0;
        } else {
            *maximum = std::min(*maximum, 1.0);
            *minimum = std::max(*minimum, 0.0);
        }
    }
    bool userRange = false;
    if (const GridPlotOptionsInterface* options = gridPlotOptions()) {
        const int entry = options->findVariable(name);
        if (entry > 0 && options->getVariableRangeMode(entry) == 3) {
            options->getVariableUserRange(entry, *minimum, *maximum);
            userRange = true;
        }
    }
    if (hasUserRange)
        *hasUserRange = userRange;
    if (std::fabs(*maximum - 1.0) <= 5e-6)
        *maximum = 1.0;
    if (std::fabs(*minimum) <= 5e-6)
        *minimum = 0.0;
    if (layerSum && !fixedAxis && !userRange) {
        int layers = 0;
        for (int g = 0; g < geometryCount; ++g)
            if (const GridGeometry* geometry = getGeometry(g))
                layers = std::max(layers, geometry->getDimension(3));
        if (layers > 1) {
            *maximum *= layers;
            *minimum *= 2.0;
        }
    }
    if (*minimum >= *maximum)
        *maximum = *minimum + 1.0;
}

void OpGrid::getContourRange(int variable, bool globalRange, bool layerSum, bool useFixedRange, double* minimum,
                             double* maximum)
{
    if (useFixedRange) {
        if (const GridPlotOptionsInterface* options = gridPlotOptions())
            options->getFixedContourRange(*minimum, *maximum);
        return;
    }
    getContourVariableRange(variable, globalRange ? 1 : 0, minimum, maximum);
    bool symmetric = false;
    const GridPlotOptionsInterface* options = gridPlotOptions();
    if (!globalRange && variable - 1 < gridVariableCount && options && options->getCurrentFrameIndex() == 1
        && getController().getPorosityDisplay() == 4) {
        const double span = *maximum - *minimum;
        *minimum = -span;
        *maximum = span;
        symmetric = true;
    }
    adjustContourRange(getVariableName(variable), false, globalRange || symmetric, layerSum, nullptr, nullptr, minimum,
                       maximum);
}

void OpGrid::applyContourLevels(int variable)
{
    const std::string name = getVariableName(variable);
    GridControllerInterface& controller = getController();
    const GridDisplaySettings& display = controller.getDisplaySettings();
    GridPlotOptionsInterface* options = gridPlotOptions();
    int levels = 0;
    if (variable > 0 && !name.empty() && options) {
        const bool fixed = display.plotMode == 11 && display.layerDisplay[2];
        double minimum = 0.0;
        double maximum = 1.0;
        getContourRange(variable, display.globalRange, display.layerDisplay[0], fixed, &minimum, &maximum);
        const OpGrid* active = controller.getActiveGrid();
        const bool isSaturation = active && active->saturation.isSaturationName(name) && !display.layerDisplay[0]
                               && !display.layerDisplay[2];
        levels = options->setContourLevels(1, name, isSaturation, display.globalRange, fixed, minimum, maximum);
        if (levels > 0)
            options->setContourGroupStyle(1, name, active && name == active->saturation.getWaterName(), levels, false);
    }
    if (options)
        options->setContourGroupStyle(1, name, name == saturation.getWaterName(), levels, true);
}

void OpGrid::applyNncPropertyContour()
{
    const NncPropertyRecord& record = dataRecord->nncProperties;
    GridPlotOptionsInterface* options = gridPlotOptions();
    if (record.names.empty() || !options)
        return;
    const std::string name = record.currentName.empty() ? record.names.front() : record.currentName;
    const auto found = std::find(record.names.begin(), record.names.end(), name);
    const std::size_t at = static_cast<std::size_t>(found - record.names.begin());
    if (found == record.names.end() || at >= record.minima.size() || at >= record.maxima.size())
        return;
    double minimum = record.minima[at];
    double maximum = record.maxima[at];
    if (std::fabs(maximum - minimum) <= 5e-6) {
        minimum = std::floor(minimum);
        maximum = std::max(minimum + 1.0, std::ceil(maximum));
    }
    const int levels = options->setContourLevels(2, name, false, false, false, minimum, maximum);
    options->setContourGroupStyle(2, name, false, levels, false);
}

bool OpGrid::applyRgbChannels()
{
    int oil = 0;
    int water = 0;
    int gas = 0;
    {
        ZQAppLock lock;
        if (VexUtilDataSetIsAvailable() != TRUE)
            return false;
        oil = static_cast<int>(VexUtilVarGetNumByName(saturation.getOilName().c_str()));
        water = static_cast<int>(VexUtilVarGetNumByName(saturation.getWaterName().c_str()));
        gas = static_cast<int>(VexUtilVarGetNumByName(saturation.getGasName().c_str()));
    }
    if (oil <= 0 || water <= 0 || gas <= 0)
        return false;
    setStyleLowLevel({"GlobalRGB", "RGBMode"}, 0.0, 0, 0, true);
    setStyleLowLevel({"GlobalRGB", "GreenChannelVar"}, 0.0, oil, 0, true);
    setStyleLowLevel({"GlobalRGB", "RedChannelVar"}, 0.0, gas, 0, true);
    setStyleLowLevel({"GlobalRGB", "BlueChannelVar"}, 0.0, water, 0, true);
    setStyleLowLevel({"GlobalRGB", "RangeMin"}, 0.0, 0, 0, true);
    setStyleLowLevel({"GlobalRGB", "RangeMax"}, 1.0, 0, 0, true);
    return true;
}

} // namespace vantrexzq
