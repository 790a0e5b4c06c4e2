// The cell map of a geometry: the cell of each natural slot (i, j, k).
#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridOwnerInterface.h>

namespace vantrexzq {

void GridGeometry::initializeLayerMap()
{
    layerMap.assign(static_cast<std::size_t>(ni) * static_cast<std::size_t>(nj) * static_cast<std::size_t>(nk), 0);
}

HexCell GridGeometry::addCell(std::int32_t i, std::int32_t j, std::int32_t k)
{
    HexCell cell = pool.addCell(i, j, k);
    cell.setActivity(1);
    if (i >= 1 && i <= ni && j >= 1 && j <= nj && k >= 1 && k <= nk && !layerMap.empty())
        layerMap[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(ni) * (j - 1)
                 + static_cast<std::size_t>(ni) * nj * (k - 1)] = static_cast<std::int32_t>(cell.index()) + 1;
    return cell;
}

std::int32_t GridGeometry::getLayerCellNumber(std::int32_t i, std::int32_t j, std::int32_t k) const
{
    if (i < 1 || i > ni || j < 1 || j > nj || k < 1 || k > nk || layerMap.empty())
        return 0;
    return layerMap[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(ni) * (j - 1)
                    + static_cast<std::size_t>(ni) * nj * (k - 1)];
}

HexCell GridGeometry::getCell(std::int32_t i, std::int32_t j, std::int32_t k)
{
    if (k > nk)
        k -= nk;
    return getCellByNumber(getLayerCellNumber(i, j, k));
}

HexCell GridGeometry::getCellByNumber(std::int32_t number)
{
    if (number < 1 || static_cast<std::uint32_t>(number) > pool.cellCount())
        return HexCell();
    return pool.cell(static_cast<std::uint32_t>(number - 1));
}

std::int32_t GridGeometry::getCellNumber(std::int32_t i, std::int32_t j, std::int32_t k, int porosity)
{
    const std::int32_t number = getLayerCellNumber(i, j, k);
    if (number < 1 || !owner || !owner->isDualPorosity())
        return number;
    const HexCell cell = getCellByNumber(number);
    return cell.testActivityMagnitude(porosity) ? number : 0;
}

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

void GridGeometry::setParentBox(std::int32_t i1, std::int32_t i2, std::int32_t j1, std::int32_t j2, std::int32_t k1,
                                std::int32_t k2)
{
    const std::int32_t box[6] = {i1, i2, j1, j2, k1, k2};
    for (int n = 0; n < 6; ++n)
        parentBox[n] = box[n];
}

void GridGeometry::getParentRange(int axis, std::int32_t& first, std::int32_t& last) const
{
    if (axis < 1 || axis > 3) {
        first = last = 0;
        return;
    }
    first = parentBox[2 * (axis - 1)];
    last = parentBox[2 * (axis - 1) + 1];
}

} // namespace vantrexzq
