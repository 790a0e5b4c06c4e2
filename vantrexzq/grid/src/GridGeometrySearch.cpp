// Bounds, column queries over a geometry's layers, the layer table of refinements and filling boxes of cells.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridOwnerInterface.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr float kNullValue = -999999.0f;

// The smallest depth of the cell's top corners.
double topDepth(const HexCell& cell)
{
    double x = 0.0, y = 0.0, z = 0.0;
    cell.getKMinusFaceCentre(x, y, z);
    return z;
}

void orderAndLimit(std::int32_t& first, std::int32_t& last, std::int32_t count)
{
    if (first > last)
        std::swap(first, last);
    first = std::max(first, 1);
    last = std::min(last, count);
}

} // namespace

bool GridGeometry::boundsContain(double x, double y, double z)
{
    if (!boundsValid)
        computeBounds();
    return x >= xMin && x <= xMax && y >= yMin && y <= yMax && z >= zMin && z <= zMax;
}

double GridGeometry::averageCellSize()
{
    if (!boundsValid)
        computeBounds();
    if (xMax > xMin && ni > 0 && nj > 0 && nk > 0) {
        const double s = ((yMax - yMin) / nj + (xMax - xMin) / ni + (zMax - zMin) / nk) / 3.0;
        if (s > 0.0 && s <= 50.0)
            return s;
    }
    return 50.0;
}

double GridGeometry::getColumnTopDepth(std::int32_t i, std::int32_t j)
{
    double result = 0.0;
    for (std::int32_t k = 1; k <= nk; ++k) {
        const HexCell cell = getCell(i, j, k);
        if (cell && cell.getActivity() != 0) {
            result = topDepth(cell);
            break;
        }
    }
    if (parent && parentBox[4] > 1 && ni > 0 && nj > 0) {
        const std::int32_t pi = static_cast<std::int32_t>(std::ceil(double(parentBox[1] - parentBox[0] + 1) * i / ni))
                                + parentBox[0] - 1;
        const std::int32_t pj = static_cast<std::int32_t>(std::ceil(double(parentBox[3] - parentBox[2] + 1) * j / nj))
                                + parentBox[2] - 1;
        const double above = parent->getColumnTopDepth(pi, pj);
        if (above != 0.0 && above < result)
            result = above;
    }
    return result;
}

void GridGeometry::getColumnDepthRange(std::int32_t i, std::int32_t j, double& minimum, double& maximum)
{
    minimum = 9.99e99;
    maximum = -9.99e99;
    for (std::int32_t k = 1; k <= nk; ++k) {
        const HexCell cell = getCell(i, j, k);
        if (cell && cell.getActivity() != 0) {
            const double depth = topDepth(cell);
            minimum = std::min(minimum, depth);
            maximum = std::max(maximum, depth);
        }
    }
    if (parent && parentBox[4] > 1 && ni > 0 && nj > 0) {
        const std::int32_t pi = static_cast<std::int32_t>(std::ceil(double(parentBox[1] - parentBox[0] + 1) * i / ni))
                                + parentBox[0] - 1;
        const std::int32_t pj = static_cast<std::int32_t>(std::ceil(double(parentBox[3] - parentBox[2] + 1) * j / nj))
                                + parentBox[2] - 1;
        double low = 0.0, high = 0.0;
        parent->getColumnDepthRange(pi, pj, low, high);
        minimum = std::min(minimum, low);
        maximum = std::max(maximum, high);
    }
}

void GridGeometry::getColumnPositions(std::vector<float>& x, std::vector<float>& y)
{
    const std::size_t columns = static_cast<std::size_t>(std::max(ni, 0)) * static_cast<std::size_t>(std::max(nj, 0));
    x.assign(columns, 0.0f);
    y.assign(columns, 0.0f);
    for (std::int32_t j = 1; j <= nj; ++j)
        for (std::int32_t i = 1; i <= ni; ++i)
            for (std::int32_t k = 1; k <= nk; ++k) {
                const HexCell cell = getCellByNumber(getLayerCellNumber(i, j, k));
                if (!cell)
                    continue;
                const Point3d centre = cell.centroid();
                const std::size_t column = std::size_t(i - 1) + std::size_t(j - 1) * std::size_t(ni);
                x[column] = static_cast<float>(centre.x);
                y[column] = static_cast<float>(centre.y);
            }
}

std::vector<float> GridGeometry::projectToColumns(const std::vector<float>& values, int porosity)
{
    std::vector<float> columns(static_cast<std::size_t>(std::max(ni, 0)) * static_cast<std::size_t>(std::max(nj, 0)),
                               kNullValue);
    for (std::int32_t j = 1; j <= nj; ++j)
        for (std::int32_t i = 1; i <= ni; ++i)
            for (std::int32_t k = 1; k <= nk; ++k) {
                const std::int32_t n = getCellNumber(i, j, k, porosity);
                if (n > 0 && static_cast<std::size_t>(n) <= values.size())
                    columns[std::size_t(i - 1) + std::size_t(j - 1) * std::size_t(ni)] = values[std::size_t(n - 1)];
            }
    return columns;
}

void GridGeometry::markNodesCylindrical()
{
    for (std::uint32_t n = 0; n < pool.nodeCount(); ++n) {
        HexNode node = pool.node(n);
        if (!node.isCylindrical())
            node.setCylindricalFlag(true);
    }
}

void GridGeometry::copyLayerTable(const GridGeometry& from)
{
    if (!layerTable.empty())
        return;
    layerTable = from.layerTable;
    totalThickness = from.totalThickness;
    layerTableReady = true;
}

bool GridGeometry::fitLayerTableToParent()
{
    if (layerTableReady)
        return true;
    if (parent) {
        const std::vector<float>& above = parent->layerTable;
        if (!parent->layerTableReady || above.empty())
            return false;
        std::size_t first = parentBox[4] > 0 ? std::size_t(parentBox[4] - 1) : 0;
        std::size_t last = std::size_t(std::max(parentBox[5], 0));
        if (parent->layersCollapsed) {
            first = 0;
            last = 1;
        }
        if (last >= above.size() || first >= above.size())
            return false;
        const float b = above[first];
        const float c = above[last];
        for (float& entry : layerTable)
            entry = (c - b) * entry + b;
    }
    layerTableReady = true;
    return true;
}

std::int32_t GridGeometry::countWellCells() const
{
    std::int32_t count = 0;
    HexCellPool& cells = const_cast<HexCellPool&>(pool);
    for (std::uint32_t c = 0; c < cells.cellCount(); ++c)
        count += cells.cell(c).getPrimaryWellTag() != 0 ? 1 : 0;
    return count;
}

std::int32_t GridGeometry::findWellNear(std::int32_t i, std::int32_t j) const
{
    HexCellPool& cells = const_cast<HexCellPool&>(pool);
    for (std::uint32_t c = 0; c < cells.cellCount(); ++c) {
        const HexCell cell = cells.cell(c);
        const std::int32_t well = cell.getPrimaryWellTag();
        const CellIJK at = cell.getIJK();
        if (well != 0 && std::abs(at.i - i) < 2 && std::abs(at.j - j) < 2)
            return well;
    }
    return 0;
}

void GridGeometry::clearCellWells()
{
    for (std::uint32_t c = 0; c < pool.cellCount(); ++c)
        pool.cell(c).clearWellTags();
}

void GridGeometry::fillBoxValues(std::vector<std::int16_t>& out, std::int16_t value, std::int32_t i1, std::int32_t i2,
                                 std::int32_t j1, std::int32_t j2, std::int32_t k1, std::int32_t k2)
{
    orderAndLimit(i1, i2, ni);
    orderAndLimit(j1, j2, nj);
    orderAndLimit(k1, k2, nk);
    const std::size_t slots = static_cast<std::size_t>(std::max(getCellSlotCount(), 0));
    if (out.size() < slots)
        out.resize(slots, 0);
    const bool skipRefined = owner && owner->skipsRefinedCellsInBoxFills();
    for (std::int32_t k = k1; k <= k2; ++k)
        for (std::int32_t j = j1; j <= j2; ++j)
            for (std::int32_t i = i1; i <= i2; ++i) {
                if (skipRefined) {
                    const HexCell cell = getCellByNumber(getLayerCellNumber(i, j, k));
                    if (cell && cell.isFlagged())
                        continue;
                }
                out[std::size_t(i - 1) + std::size_t(j - 1) * ni + std::size_t(k - 1) * ni * nj] = value;
            }
}

void GridGeometry::fillBoxCellValues(std::vector<float>& out, float value, std::int32_t i1, std::int32_t i2,
                                     std::int32_t j1, std::int32_t j2, std::int32_t k1, std::int32_t k2)
{
    std::size_t entry = 0;
    for (std::uint32_t c = 0; c < pool.cellCount(); ++c) {
        const HexCell cell = pool.cell(c);
        if (cell.getActivity() == 0)
            continue;
        if (out.size() <= entry)
            out.resize(entry + 1, 0.0f);
        const CellIJK at = cell.getIJK();
        if (at.i >= i1 && at.i <= i2 && at.j >= j1 && at.j <= j2 && at.k >= k1 && at.k <= k2 && !cell.isFlagged())
            out[entry] = value;
        ++entry;
    }
}

} // namespace vantrexzq
