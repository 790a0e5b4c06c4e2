// The polygons drawn in a grid frame for cell selection. Not built yet: no
// geometry is read as a polygon.
#include <zqgriddata/GridData.h>

namespace vantrexzq {

std::function<bool(double, double)> GridData::readPolygon(int) const
{
    return {};
}

} // namespace vantrexzq
