// testing_draw.h - what tests need to look at the engine's printing.
// Production code never includes this header.
#pragma once

#include <vxsdkbase/vxsdkbase_export.h>

#include <string>
#include <vector>

namespace vxsdkbase {
namespace testing {

// The PDF file the last print wrote (empty when it wrote none).
VXSDKBASE_EXPORT std::string lastPrintFile();

// The label of a value as axes and legends write it (NumberFormat_e,
// precision, date format).
VXSDKBASE_EXPORT std::string formatNumber(double value, int formatting, int precision,
                                          const std::string &timeDateFormat = "mm/dd/yyyy");

// The ticks of an axis range as the XY axes place them.
struct AxisTick {
    double value;
    bool major;
};
VXSDKBASE_EXPORT std::vector<AxisTick> axisTicks(double min, double max, bool logarithmic, bool autoGrid,
                                                 double spacing, double anchor, int minorCount);

} // namespace testing
} // namespace vxsdkbase
