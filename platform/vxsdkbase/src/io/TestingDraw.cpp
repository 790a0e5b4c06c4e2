#include <vxsdkbase/testing_draw.h>

#include "io/Print.h"
#include "render/Axes.h"
#include "render/NumberFormat.h"

namespace vxsdkbase {
namespace testing {

std::string lastPrintFile()
{
    return vx::lastPrintFile();
}

std::string formatNumber(double value, int formatting, int precision, const std::string &timeDateFormat)
{
    vx::NumberFormat f;
    f.formatting = formatting;
    f.precision = precision;
    f.timeDateFormat = timeDateFormat;
    return vx::formatNumber(value, f);
}

std::vector<AxisTick> axisTicks(double min, double max, bool logarithmic, bool autoGrid, double spacing,
                                double anchor, int minorCount)
{
    vx::AxisScale scale;
    scale.min = min;
    scale.max = max;
    scale.log = logarithmic;
    std::vector<AxisTick> out;
    for (const vx::AxisTick &t : vx::axisTicks(scale, autoGrid, spacing, anchor, minorCount))
        out.push_back({t.value, t.major});
    return out;
}

} // namespace testing
} // namespace vxsdkbase
