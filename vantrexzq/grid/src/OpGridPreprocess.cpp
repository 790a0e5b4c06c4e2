// The preprocessing step of grid types that have none.
#include <zqgrid/OpGrid.h>

namespace vantrexzq {

int OpGrid::preprocess(const GridLoadOptions&)
{
    return 7;
}

} // namespace vantrexzq
