// Slot arithmetic of a geometry: lattices, slots to indices, neighbours
// across faces, columns and the mapping between refinement and parent
// columns.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridOwnerInterface.h>

#include <cmath>

namespace vantrexzq {

void GridGeometry::initializeLattice(std::int32_t cellsI, std::int32_t cellsJ, std::int32_t cellsK,
                                     GridOwnerInterface* grid)
{
    clear();
    owner = grid;
    setDimensions(cellsI, cellsJ, cellsK);
    initializeLayerMap();
    if (cellsI < 1 || cellsJ < 1 || cellsK < 1)
        return;
    const std::uint32_t rowNodes = static_cast<std::uint32_t>(cellsI + 1);
    const std::uint32_t layerNodes = rowNodes * static_cast<std::uint32_t>(cellsJ + 1);
    pool.reserveNodes(std::size_t(layerNodes) * std::size_t(cellsK + 1));
    pool.reserveCells(std::size_t(cellsI) * cellsJ * cellsK);
    for (std::size_t n = 0; n < std::size_t(layerNodes) * std::size_t(cellsK + 1); ++n)
        pool.addNode();
    static const int offsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (std::int32_t k = 1; k <= cellsK; ++k)
        for (std::int32_t j = 1; j <= cellsJ; ++j)
            for (std::int32_t i = 1; i <= cellsI; ++i) {
                HexCell cell = addCell(i, j, k);
                for (int c = 0; c < 8; ++c)
                    cell.setCorner(c, pool.node(std::uint32_t(i - 1 + offsets[c][0])
                                                + std::uint32_t(j - 1 + offsets[c][1]) * rowNodes
                                                + std::uint32_t(k - 1 + offsets[c][2]) * layerNodes));
                cell.setLinkFlags(static_cast<std::uint8_t>((i > 1 ? 1 : 0) | (i < cellsI ? 2 : 0) | (j > 1 ? 4 : 0)
                                                            | (j < cellsJ ? 8 : 0) | (k > 1 ? 16 : 0)
                                                            | (k < cellsK ? 32 : 0)));
            }
    countCells();
}

HexCell GridGeometry::getCellByIndex(std::int64_t slot)
{
    if (slot < 1 || slot > static_cast<std::int64_t>(layerMap.size()))
        return HexCell();
    return getCellByNumber(layerMap[static_cast<std::size_t>(slot - 1)]);
}

bool GridGeometry::hasCell(std::int64_t slot) const
{
    return slot >= 0 && slot < static_cast<std::int64_t>(layerMap.size()) && layerMap[static_cast<std::size_t>(slot)] > 0;
}

bool GridGeometry::decomposeIndex(std::int64_t slot, std::int32_t& i, std::int32_t& j, std::int32_t& k) const
{
    const std::int64_t layer = std::int64_t(ni) * nj;
    if (layer < 1 || slot < 1) {
        i = j = k = 0;
        return false;
    }
    const std::int64_t e = (slot - 1) / layer;
    const bool fracture = e >= nk;
    k = static_cast<std::int32_t>(fracture ? e - nk + 1 : e + 1);
    const std::int64_t r = (slot - 1) % layer;
    j = static_cast<std::int32_t>(r / ni + 1);
    i = static_cast<std::int32_t>(r % ni + 1);
    return fracture;
}

bool GridGeometry::isOnGridBoundary(std::int64_t slot, int face) const
{
    std::int32_t i, j, k;
    decomposeIndex(slot + 1, i, j, k);
    switch (face) {
    case 1:
        return i == 1;
    case 2:
        return j == 1;
    case 4:
        return k == 1;
    case 8:
        return i == ni;
    case 16:
        return j == nj;
    case 32:
        return k == nk;
    default:
        return false;
    }
}

std::int64_t GridGeometry::neighbourAcross(std::int64_t slot, int face) const
{
    const std::int64_t layer = std::int64_t(ni) * nj;
    std::int64_t step = 0;
    switch (face) {
    case 1:
        step = -1;
        break;
    case 2:
        step = -std::int64_t(ni);
        break;
    case 4:
        step = -layer;
        break;
    case 8:
        step = 1;
        break;
    case 16:
        step = ni;
        break;
    case 32:
        step = layer;
        break;
    default:
        return hasCell(slot) ? layerMap[static_cast<std::size_t>(slot)] - 1 : -1;
    }
    if (isOnGridBoundary(slot, face))
        return -1;
    const std::int64_t other = slot + step;
    if (other < 0 || other >= static_cast<std::int64_t>(layerMap.size()))
        return -1;
    return layerMap[static_cast<std::size_t>(other)] - 1;
}

bool GridGeometry::collectColumn(std::int32_t value, std::int32_t i, std::int32_t j, int porosity,
                                 std::vector<std::pair<std::int32_t, std::int32_t>>& out)
{
    if (i < 1 || i > ni || j < 1 || j > nj)
        return false;
    for (std::int32_t k = 1; k <= nk; ++k) {
        const std::int32_t number = getCellNumber(i, j, k, porosity);
        if (number > 0)
            out.emplace_back(value, number);
    }
    return true;
}

void GridGeometry::getPlaneSize(int axis, std::int64_t& cells, std::int64_t& nodes) const
{
    switch (axis) {
    case 1:
        cells = std::int64_t(nj) * nk;
        break;
    case 2:
        cells = std::int64_t(ni) * nk;
        break;
    case 3:
        cells = std::int64_t(ni) * nj;
        break;
    default:
        cells = 0;
        break;
    }
    nodes = pool.nodeCount();
}

bool GridGeometry::childToParent(std::int32_t i, std::int32_t j, std::int32_t& parentI, std::int32_t& parentJ,
                                 GridGeometry*& parentGeometry) const
{
    parentI = parentJ = 0;
    parentGeometry = parent;
    if (!parent || ni < 1 || nj < 1)
        return false;
    parentI = static_cast<std::int32_t>(std::floor(double(2 * i - 1) / (2.0 * ni) * (parentBox[1] - parentBox[0] + 1)))
              + parentBox[0];
    parentJ = static_cast<std::int32_t>(std::floor(double(2 * j - 1) / (2.0 * nj) * (parentBox[3] - parentBox[2] + 1)))
              + parentBox[2];
    return true;
}

bool GridGeometry::parentToChild(const GridGeometry* parentGeometry, std::int32_t i, std::int32_t j,
                                 std::int32_t& childI, std::int32_t& childJ) const
{
    childI = childJ = 0;
    if (!parentGeometry || parentGeometry != parent || i < parentBox[0] || i > parentBox[1] || j < parentBox[2]
        || j > parentBox[3])
        return false;
    childI = static_cast<std::int32_t>(
                 std::floor(double(2 * i - 2 * parentBox[0] + 1) / (2.0 * parentBox[1] - 2.0 * parentBox[0] + 2.0) * ni))
             + 1;
    childJ = static_cast<std::int32_t>(
                 std::floor(double(2 * j - 2 * parentBox[2] + 1) / (2.0 * parentBox[3] - 2.0 * parentBox[2] + 2.0) * nj))
             + 1;
    return true;
}

} // namespace vantrexzq
