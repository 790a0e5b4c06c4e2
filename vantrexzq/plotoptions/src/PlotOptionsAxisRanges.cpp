// Ranges and grid spacing of the XY axes, and an X axis coloured by its
// variable.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/AxisRange.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

const char* detailOf(char letter)
{
    return letter == 'X' ? "XDetail" : "YDetail";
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

void PlotOptionsXY::colorXYAxisByVariable(const std::string& name, int axis)
{
    const int color = lineColorCode(findVariable(name, false), 1);
    ZQAppLock lock;
    setStyleValue({"XYLineAxis", "XDetail", "AxisLine", "Color"}, color, axis);
    setStyleValue({"XYLineAxis", "XDetail", "TickLabel", "Color"}, color, axis);
    setStyleValue({"XYLineAxis", "XDetail", "Title", "Color"}, color, axis);
}

} // namespace vantrexzq
