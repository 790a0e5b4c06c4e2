// Axis ranges of the grid frames.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

void PlotOptionsXY::centre2DAxisRange(char axis, double minimum, double maximum)
{
    ZQAppLock lock;
    double low = 0.0;
    double high = 0.0;
    VexUtilAxisGetRange(axis, 1, &low, &high);
    const double margin = ((high - low) - (maximum - minimum)) / 2.0;
    set2DAxisRange(axis, minimum - margin, maximum + margin);
}

} // namespace vantrexzq
