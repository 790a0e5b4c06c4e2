// Cell flags, plane selection, the I, J, K window and the writers of the
// "BLANK" variable (engine variable 8) of a geometry's zones. The caller
// holds the engine lock.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridOwnerInterface.h>

#include "ZoneValueAccess.h"

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vantrexzq {

namespace {

constexpr VexEntIndex_t kBlankVariable = 8;

} // namespace

bool GridGeometry::clearCellFlags()
{
    if (cellFlags.empty())
        return false;
    std::fill(cellFlags.begin(), cellFlags.end(), false);
    return true;
}

bool GridGeometry::flagCell(std::int32_t i, std::int32_t j, std::int32_t k)
{
    getCellFlags();
    const std::int32_t number = getLayerCellNumber(i, j, k);
    if (number < 1 || static_cast<std::size_t>(number) > cellFlags.size())
        return false;
    const bool wasSet = cellFlags[static_cast<std::size_t>(number - 1)];
    cellFlags[static_cast<std::size_t>(number - 1)] = true;
    return !wasSet;
}

bool cornersInPolygon(const std::function<bool(double, double)>& inside, const HexCell& cell, int mode)
{
    int insideCount = 0;
    for (int c = 0; c < 8; ++c) {
        const HexNode node = cell.getCorner(c);
        if (node.isNull())
            continue;
        double x = 0.0;
        double y = 0.0;
        float z = 0.0f;
        node.getCartesian(x, y, z);
        const bool in = inside(x, y);
        if (mode == 2 && in)
            return true;
        if (mode != 2 && !in)
            return false;
        insideCount += in ? 1 : 0;
    }
    return mode != 2 && insideCount == 8;
}

const std::vector<bool>& GridGeometry::getCellFlags()
{
    if (cellFlags.empty())
        cellFlags.assign(pool.cellCount(), false);
    return cellFlags;
}

bool GridGeometry::cellInPolygon(const std::function<bool(double, double)>& inside, std::int32_t i, std::int32_t j,
                                 std::int32_t k, int mode)
{
    const HexCell cell = getCell(i, j, k);
    return !cell.isNull() && cornersInPolygon(inside, cell, mode);
}

int GridGeometry::flagCellsByPolygon(const std::function<bool(double, double)>& inside, int mode, int side)
{
    getCellFlags();
    int flagged = 0;
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells && n < cellFlags.size(); ++n) {
        const bool passes = cornersInPolygon(inside, pool.cell(n), mode);
        if (passes != (side == 2) && !cellFlags[n]) {
            cellFlags[n] = true;
            ++flagged;
        }
    }
    return flagged;
}

int GridGeometry::collectCellIndices(int axis, std::vector<std::int32_t>& out) const
{
    out.clear();
    if (axis < 1 || axis > 3)
        return 0;
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << (axis - 1));
    std::set<std::int32_t> found;
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        const HexCell cell = const_cast<HexCellPool&>(pool).cell(n);
        if (cell.getActivity() > 0 && (cell.getSliceFlags() & bit))
            found.insert(cell.getIndex(axis));
    }
    out.assign(found.begin(), found.end());
    return static_cast<int>(out.size());
}

void GridGeometry::setPlaneSelection(int axis, const std::vector<std::int32_t>& indices)
{
    if (axis < 1 || axis > 3)
        return;
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << (axis - 1));
    const std::set<std::int32_t> chosen(indices.begin(), indices.end());
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        HexCell cell = pool.cell(n);
        std::uint8_t flags = cell.getSliceFlags(); // 0 for a cell that is not active
        if (chosen.count(cell.getIndex(axis)))
            flags = static_cast<std::uint8_t>(flags | bit);
        else
            flags = static_cast<std::uint8_t>(flags & ~bit);
        cell.setSliceFlags(flags);
    }
}

void GridGeometry::clearPlaneSelection()
{
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n)
        pool.cell(n).setSliceFlags(0);
}

void GridGeometry::selectPlane(int axis, std::int32_t index)
{
    if (axis < 1 || axis > 3)
        return;
    const std::uint8_t bit = static_cast<std::uint8_t>(1 << (axis - 1));
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        HexCell cell = pool.cell(n);
        if (cell.getIndex(axis) == index)
            cell.setSliceFlags(static_cast<std::uint8_t>(cell.getSliceFlags() | bit));
    }
}

void GridGeometry::copyPlaneSelection(const GridGeometry& from)
{
    for (int axis = 1; axis <= 3; ++axis) {
        std::vector<std::int32_t> indices;
        if (from.collectCellIndices(axis, indices) > 0)
            setPlaneSelection(axis, indices);
    }
}

void GridGeometry::copyDisplayBox(const GridGeometry& from)
{
    setDisplayBox(from.displayBox[0], from.displayBox[1], from.displayBox[2], from.displayBox[3], from.displayBox[4],
                  from.displayBox[5]);
}

void GridGeometry::setDisplayBox(std::int32_t i1, std::int32_t i2, std::int32_t j1, std::int32_t j2, std::int32_t k1,
                                 std::int32_t k2)
{
    const std::int32_t first[3] = {i1, j1, k1};
    const std::int32_t last[3] = {i2, j2, k2};
    const std::int32_t sizes[3] = {ni, nj, nk};
    for (int axis = 0; axis < 3; ++axis) {
        const std::int32_t a = std::max(1, std::min(sizes[axis], first[axis]));
        displayBox[2 * axis] = a;
        displayBox[2 * axis + 1] = std::max(a, std::min(sizes[axis], last[axis]));
    }
}

void GridGeometry::getDisplayBox(std::int32_t box[6]) const
{
    std::copy(displayBox, displayBox + 6, box);
}

// One value per element of the porosity's zone: the cells of the list whose
// |activity| shares a bit with the porosity, in order.
template <typename Write>
void GridGeometry::writeBlank(int zone, int porosity, Write value)
{
    FieldData_s* ref = VexUtilDataValueGetWritableNativeRef(static_cast<VexEntIndex_t>(zone), kBlankVariable);
    if (!ref)
        return;
    std::vector<float> values = zonevalues::read(ref);
    std::size_t element = 0;
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells && element < values.size(); ++n) {
        const HexCell cell = pool.cell(n);
        if (!(std::abs(int(cell.getActivity())) & porosity))
            continue;
        int v = value(cell, n);
        if (v >= 0)
            values[element] = static_cast<float>(v);
        ++element;
    }
    zonevalues::write(ref, values.data(), static_cast<LgIndex_t>(values.size()), 1);
}

void GridGeometry::writeBlankByBox(int zone, bool blankInside, int porosity, bool withFlags)
{
    writeBlank(zone, porosity, [&](const HexCell& cell, std::uint32_t n) {
        if (withFlags && isCellFlagged(n))
            return 1;
        const CellIJK c = cell.getIJK();
        const bool outside = c.i < displayBox[0] || c.i > displayBox[1] || c.j < displayBox[2]
                          || c.j > displayBox[3] || c.k < displayBox[4] || c.k > displayBox[5];
        return (blankInside ? !outside : outside) ? 1 : 0;
    });
}

void GridGeometry::writeBlankByPlaneSelection(int zone, int porosity, bool withFlags)
{
    writeBlank(zone, porosity, [&](const HexCell& cell, std::uint32_t n) {
        if (withFlags && isCellFlagged(n))
            return 1;
        return cell.getActivity() > 0 && cell.getSliceFlags() != 0 ? 0 : 1;
    });
}

void GridGeometry::writeBlankByWells(int zone, bool includeNegative, int porosity, bool withFlags)
{
    writeBlank(zone, porosity, [&](const HexCell& cell, std::uint32_t n) {
        if (withFlags && isCellFlagged(n))
            return 1;
        const std::int32_t well = cell.getPrimaryWellTag();
        if (std::abs(well) < 1)
            return 1;
        const bool wellShown = !owner || owner->isWellSelected(std::abs(well));
        return wellShown && (includeNegative || well > 0) ? 0 : 1;
    });
}

void GridGeometry::writeBlankByFlags(int zone, int porosity, bool writeZeros)
{
    if (cellFlags.empty())
        return;
    writeBlank(zone, porosity, [&](const HexCell&, std::uint32_t n) {
        if (isCellFlagged(n))
            return 1;
        return writeZeros ? 0 : -1;
    });
}

void GridGeometry::writePlaneBlankByFlags(int zone, int porosity)
{
    if (cellFlags.empty() || getPlaneElementCount(porosity) == 0)
        return;
    FieldData_s* ref = VexUtilDataValueGetWritableNativeRef(static_cast<VexEntIndex_t>(zone), kBlankVariable);
    if (!ref)
        return;
    std::vector<float> values;
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        const HexCell cell = pool.cell(n);
        if (cell.getActivity() > 0 && (cell.getActivity() & porosity) && isOnPlane(cell))
            values.push_back(isCellFlagged(n) ? 1.0f : 0.0f);
    }
    const LgIndex_t count = std::min<LgIndex_t>(VexUtilDataValueGetCountByRef(ref), LgIndex_t(values.size()));
    zonevalues::write(ref, values.data(), count, 1);
}

void GridGeometry::blankOutsideXYBox(double xmin, double xmax, double ymin, double ymax, int zone, int porosity)
{
    const bool testX = xmin < xmax;
    const bool testY = ymin < ymax;
    writeBlank(zone, porosity, [&](const HexCell& cell, std::uint32_t) {
        bool left = true, right = true, below = true, above = true;
        for (int c = 0; c < 8; ++c) {
            double x = 0.0, y = 0.0;
            float z = 0.0f;
            const HexNode node = cell.getCorner(c);
            if (!node.isNull())
                node.getCartesian(x, y, z);
            left = left && x < xmin;
            right = right && x > xmax;
            below = below && y < ymin;
            above = above && y > ymax;
        }
        return (testX && (left || right)) || (testY && (below || above)) ? 1 : 0;
    });
}

} // namespace vantrexzq
