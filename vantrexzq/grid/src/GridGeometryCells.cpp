// The cell map of a geometry: the layer map from slots to cells, the
// numberings of the matrix and fracture cells, counts and look-ups.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridOwnerInterface.h>

#include <cstdlib>

namespace vantrexzq {

namespace {

bool ownerIsDual(const GridOwnerInterface* owner)
{
    return owner && owner->isDualPorosity();
}

} // namespace

void GridGeometry::initializeLayerMap()
{
    layerMap.assign(static_cast<std::size_t>(std::max(getCellSlotCount(), 0)), 0);
    matrixNumbering.clear();
    fractureNumbering.clear();
    countsValid = false;
    setDisplayBox(1, ni, 1, nj, 1, nk);
}

HexCell GridGeometry::addCell(std::int32_t i, std::int32_t j, std::int32_t k)
{
    HexCell cell = pool.addCell(i, j, k);
    cell.setActivity(1);
    const std::int32_t slot = slotOf(cell);
    if (slot >= 0 && static_cast<std::size_t>(slot) < layerMap.size())
        layerMap[static_cast<std::size_t>(slot)] = static_cast<std::int32_t>(pool.cellCount());
    countsValid = false;
    matrixNumbering.clear();
    fractureNumbering.clear();
    return cell;
}

std::int32_t GridGeometry::getCellSlotCount() const
{
    const std::int64_t slots = std::int64_t(ni) * nj * nk;
    return slots > 0 && slots <= INT32_MAX ? static_cast<std::int32_t>(slots) : 0;
}

std::int32_t GridGeometry::getLayerCellNumber(std::int32_t i, std::int32_t j, std::int32_t k) const
{
    if (i < 1 || j < 1 || k < 1 || i > ni || j > nj || k > nk)
        return 0;
    const std::size_t slot = std::size_t(i - 1) + std::size_t(j - 1) * ni + std::size_t(k - 1) * ni * nj;
    return slot < layerMap.size() ? layerMap[slot] : 0;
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

std::int32_t GridGeometry::slotOf(const HexCell& cell) const
{
    const CellIJK c = cell.getIJK();
    if (c.i < 1 || c.j < 1 || c.k < 1 || c.i > ni || c.j > nj || c.k > nk)
        return -1;
    return (c.i - 1) + (c.j - 1) * ni + (c.k - 1) * ni * nj;
}

const std::vector<std::int32_t>& GridGeometry::getPorosityNumbering(int porosity)
{
    if (!ownerIsDual(owner))
        return layerMap;
    if (matrixNumbering.size() != layerMap.size()) {
        matrixNumbering.assign(layerMap.size(), 0);
        fractureNumbering.assign(layerMap.size(), 0);
        std::int32_t matrix = 0;
        std::int32_t fracture = 0;
        for (std::size_t slot = 0; slot < layerMap.size(); ++slot) {
            if (layerMap[slot] <= 0)
                continue;
            const int type = std::abs(pool.cell(static_cast<std::uint32_t>(layerMap[slot] - 1)).getActivity());
            if (type & 1)
                matrixNumbering[slot] = ++matrix;
            if (type & 2)
                fractureNumbering[slot] = ++fracture;
        }
    }
    return porosity == 2 ? fractureNumbering : matrixNumbering;
}

std::int32_t GridGeometry::getCellNumber(std::int32_t i, std::int32_t j, std::int32_t k, int porosity)
{
    if (i < 1 || j < 1 || k < 1 || i > ni || j > nj)
        return 0;
    const std::int64_t slot = std::int64_t(i - 1) + std::int64_t(j - 1) * ni + std::int64_t(k - 1) * ni * nj;
    const std::vector<std::int32_t>& numbering = getPorosityNumbering(porosity);
    return slot < std::int64_t(numbering.size()) ? numbering[static_cast<std::size_t>(slot)] : 0;
}

void GridGeometry::countCells()
{
    countsValid = false;
    matrixNumbering.clear();
    fractureNumbering.clear();
    ensureCounts();
}

void GridGeometry::ensureCounts() const
{
    if (countsValid)
        return;
    activeCount = matrixCount = fractureCount = 0;
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        const int type = const_cast<HexCellPool&>(pool).cell(n).getActivity();
        if (type != 0)
            ++activeCount;
        if (std::abs(type) & 1)
            ++matrixCount;
        if (std::abs(type) & 2)
            ++fractureCount;
    }
    countsValid = true;
}

std::int32_t GridGeometry::getActiveCellCount() const
{
    ensureCounts();
    return activeCount;
}

std::int32_t GridGeometry::getMatrixCellCount() const
{
    ensureCounts();
    return matrixCount;
}

std::int32_t GridGeometry::getFractureCellCount() const
{
    ensureCounts();
    return fractureCount;
}

std::int32_t GridGeometry::getPorosityCellCount(int porosity) const
{
    ensureCounts();
    if (porosity == 1)
        return matrixCount;
    if (porosity == 2)
        return fractureCount;
    return matrixCount + fractureCount;
}

void GridGeometry::setZoneNumber(int porosity, int zone)
{
    if (porosity == 1)
        matrixZone = zone;
    else if (porosity == 2)
        fractureZone = zone;
}

void GridGeometry::setParentBox(std::int32_t i1, std::int32_t i2, std::int32_t j1, std::int32_t j2, std::int32_t k1,
                                std::int32_t k2)
{
    const std::int32_t box[6] = {i1, i2, j1, j2, k1, k2};
    std::copy(box, box + 6, parentBox);
}

void GridGeometry::getParentRange(int axis, std::int32_t& first, std::int32_t& last) const
{
    first = last = 0;
    if (axis >= 1 && axis <= 3) {
        first = parentBox[2 * (axis - 1)];
        last = parentBox[2 * (axis - 1) + 1];
    }
}

} // namespace vantrexzq
