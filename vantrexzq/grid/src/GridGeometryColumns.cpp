// The cells of one column of a geometry.
#include <zqgrid/GridGeometry.h>

namespace vantrexzq {

bool GridGeometry::appendColumnCells(int geometryIndex, std::int32_t i, std::int32_t j, int porosity,
                                     std::vector<std::pair<std::int32_t, std::int32_t>>& cells)
{
    if (i < 1 || i > ni || j < 1 || j > nj)
        return false;
    for (std::int32_t k = 1; k <= nk; ++k) {
        const std::int32_t number = getCellNumber(i, j, k, porosity);
        if (number > 0)
            cells.emplace_back(geometryIndex, number);
    }
    return true;
}

} // namespace vantrexzq
