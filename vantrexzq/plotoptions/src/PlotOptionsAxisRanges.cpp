// Ranges and grid spacing of the XY axes, and an X axis coloured by its
// variable.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/AxisRange.h>
#include <zqcorebase/DateUtils.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <array>
#include <string>

namespace vantrexzq {

namespace {

const char* detailOf(char letter)
{
    return letter == 'X' ? "XDetail" : "YDetail";
}

std::string variableName(VexEntIndex_t variable)
{
    char* name = nullptr;
    std::string text;
    if (VexUtilVarGetName(variable, &name) && name)
        text = name;
    if (name)
        VexUtilStringDealloc(&name);
    return text;
}

void setLinearRange(char letter, int axis, double minimum, double maximum)
{
    setXYAxisCoordScale(letter, axis, 0);
    setXYAxisRange(letter, axis, minimum, maximum);
}

} // namespace

void PlotOptionsXY::setXYAxisNiceRange(char letter, int axis, double minimum, double maximum, bool round, bool date)
{
    double low = std::min(minimum, maximum);
    double high = std::max(minimum, maximum);
    const double spacing = date ? niceDateAxisRange(low, high) : niceAxisRange(low, high, 5);
    if (!round && minimum < maximum) {
        low = minimum;
        high = maximum;
    }
    ZQAppLock lock;
    setLinearRange(letter, axis, low, high);
    setXYAxisAutoGrid(letter, axis, false);
    setXYGridSpacing(letter, axis, spacing);
    setXYAxisGridAnchor(letter, axis, round && !date ? 0.0 : low);
}

void PlotOptionsXY::setXYAxisRangeWithSpacing(char letter, int axis, double minimum, double maximum, double spacing,
                                              double anchor)
{
    ZQAppLock lock;
    setLinearRange(letter, axis, minimum, maximum);
    setXYAxisAutoGrid(letter, axis, false);
    setXYGridSpacing(letter, axis, spacing);
    setXYAxisGridAnchor(letter, axis, anchor);
}

void PlotOptionsXY::setXYAxisRangeAutoGrid(char letter, int axis, double minimum, double maximum)
{
    ZQAppLock lock;
    setLinearRange(letter, axis, minimum, maximum);
    setXYAxisGridAnchor(letter, axis, 0.0);
    setXYAxisAutoGrid(letter, axis, true);
}

void PlotOptionsXY::setXYAxisLogRange(char letter, int axis, double minimum, double maximum)
{
    ZQAppLock lock;
    setXYAxisCoordScale(letter, axis, 1);
    setXYAxisAutoGrid(letter, axis, true);
    VexUtilViewAxisNiceFit(letter, axis);
    setStyleValue({"XYLineAxis", detailOf(letter), "RangeMax"}, maximum, axis);
    if (minimum > 5e-6)
        setStyleValue({"XYLineAxis", detailOf(letter), "RangeMin"}, minimum, axis);
}

void PlotOptionsXY::fitXYAxes(bool fromLaterZones)
{
    ZQAppLock lock;
    if (VexUtilDataSetIsAvailable() != TRUE || VexUtilDataSetGetNumZones() < 2)
        return;
    // Slot 0 is X axis 1, slots 1 to 5 the Y axes.
    struct Axis {
        double dataMin = 9.99e99;
        double dataMax = -9.99e99;
        bool used = false;
        bool fit = false;
        bool logarithmic = false;
    };
    std::array<Axis, 6> axes{};
    bool dateX = false;
    const auto examine = [this, fromLaterZones](VexEntIndex_t variable, Axis& axis) {
        const std::string name = variableName(variable);
        if (const VarRangeStyleItem* descriptor = descriptorOf(name)) {
            axis.logarithmic = descriptor->isScaleZero();
            axis.fit = descriptor->getRangeType() != 3 || fromLaterZones;
        } else {
            axis.fit = true;
        }
        return name;
    };
    vantrex::toolbox::Set referenceMaps;
    bool first = true;
    const LgIndex_t maps = VexUtilLineMapGetCount();
    for (LgIndex_t map = 1; map <= maps; ++map) {
        VexEntIndex_t zone = 0;
        VexEntIndex_t xVariable = 0;
        VexEntIndex_t yVariable = 0;
        int32_t xAxis = 0;
        int32_t yAxis = 0;
        FunctionDependency_e dependency{};
        VexUtilLineMapGetAssignment(map, &zone, &xVariable, &yVariable, &xAxis, &yAxis, &dependency);
        if (yAxis < 1 || yAxis > 5)
            continue;
        Axis& axis = axes[static_cast<std::size_t>(yAxis)];
        axis.used = true;
        if (zone == 1) {
            referenceMaps.add(map);
            examine(yVariable, axis);
            if (first)
                dateX = isDateName(examine(xVariable, axes[0]));
            first = false;
            continue;
        }
        double low = 0.0;
        double high = 0.0;
        if (VexUtilDataValueGetMinMaxByZoneVar(zone, yVariable, &low, &high)) {
            axis.dataMin = std::min(axis.dataMin, low);
            axis.dataMax = std::max(axis.dataMax, high);
        }
    }
    if (fromLaterZones && referenceMaps.getNext(0) > 0)
        VexUtilLineMapSetActive(referenceMaps.getRef(), AssignOp_MinusEquals);

    if (axes[0].fit) {
        VexUtilViewAxisFit('X', 1);
        double low = 0.0;
        double high = 0.0;
        VexUtilAxisGetRange('X', 1, &low, &high);
        if (axes[0].logarithmic)
            setXYAxisLogRange('X', 1, low, high);
        else
            setXYAxisNiceRange('X', 1, low, high, true, dateX);
    }
    for (int n = 1; n <= 5; ++n) {
        const Axis& axis = axes[static_cast<std::size_t>(n)];
        if (!axis.used || !axis.fit)
            continue;
        double low = axis.dataMin;
        double high = axis.dataMax;
        if (fromLaterZones) {
            if (!(low < high))
                continue;
        } else {
            double currentLow = 0.0;
            double currentHigh = 0.0;
            VexUtilAxisGetRange('Y', n, &currentLow, &currentHigh);
            // Widened only: data inside the current range leaves the axis.
            if (!(low < currentLow || high > currentHigh))
                continue;
            low = std::min(low, currentLow);
            high = std::max(high, currentHigh);
        }
        if (axis.logarithmic) {
            setXYAxisLogRange('Y', n, low, high);
            continue;
        }
        const double step = niceAxisRange(low, high, 5);
        setLinearRange('Y', n, low, high);
        setXYAxisAutoGrid('Y', n, false);
        setXYGridSpacing('Y', n, step);
        setXYAxisGridAnchor('Y', n, 0.0);
    }
}

void PlotOptionsXY::colorXYAxisByVariable(const std::string& name, int axis)
{
    const int color = lineColorCode(findVariable(name, false), 1);
    ZQAppLock lock;
    setStyleValue({"XYLineAxis", "XDetail", "AxisLine", "Color"}, color, axis);
    setStyleValue({"XYLineAxis", "XDetail", "TickLabel", "Color"}, color, axis);
    setStyleValue({"XYLineAxis", "XDetail", "Title", "Color"}, color, axis);
}

} // namespace vantrexzq
