// Values by cell: per-slot values reduced to the cells of a zone, a zone's
// values and value blanking read back per cell, and column statistics. The
// caller holds the engine lock.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/CellKeyMap.h>
#include <zqgrid/GridOwnerInterface.h>

#include "ZoneValueAccess.h"

#include <zqcore/Zones.h>

#include <vxsdkbase/VexUtil.h>

#include <cmath>

namespace vantrexzq {

namespace {

std::int64_t packKey(std::int32_t i, std::int32_t j, std::int32_t k)
{
    return (std::int64_t(i) << 32) | (std::int64_t(j & 0xFFFF) << 16) | std::int64_t(k & 0xFFFF);
}

// The I, J, K of every element of a zone (variables 5 to 7).
bool readElementIndices(VexEntIndex_t zone, std::vector<float>& i, std::vector<float>& j, std::vector<float>& k)
{
    i = zonevalues::readZone(zone, 5);
    j = zonevalues::readZone(zone, 6);
    k = zonevalues::readZone(zone, 7);
    return !i.empty() && i.size() == j.size() && i.size() == k.size();
}

} // namespace

void GridGeometry::compressToPorosity(std::vector<float>& values, int porosity, CellKeyMap* keys, int zone)
{
    const bool dual = owner && owner->isDualPorosity();
    const std::size_t expected =
        static_cast<std::size_t>(dual ? getPorosityCellCount(porosity == 2 ? 2 : 1) : getCellCount());
    if (values.size() == expected && !inactive) {
        if (keys && zone > 0) {
            std::vector<float> i, j, k;
            if (readElementIndices(static_cast<VexEntIndex_t>(zone), i, j, k))
                for (std::size_t e = 0; e < i.size(); ++e)
                    keys->add(std::int64_t(e), packKey(std::int32_t(i[e]), std::int32_t(j[e]), std::int32_t(k[e])));
        }
        return;
    }
    if (values.size() != static_cast<std::size_t>(getCellSlotCount())) {
        values.assign(expected, 0.0f);
        return;
    }
    const std::vector<std::int32_t>& numbers = getPorosityNumbering(porosity == 2 ? 2 : 1);
    std::vector<float> reduced(expected, 0.0f);
    for (std::size_t slot = 0; slot < numbers.size() && slot < values.size(); ++slot) {
        const std::int32_t element = numbers[slot];
        if (element <= 0 || static_cast<std::size_t>(element) > expected)
            continue;
        reduced[static_cast<std::size_t>(element - 1)] = values[slot];
        if (keys) {
            const HexCell cell = getCellByNumber(layerMap[slot]);
            if (!cell.isNull())
                keys->add(element - 1, static_cast<std::int64_t>(cell.packedIJK()));
        }
    }
    values.swap(reduced);
}

void GridGeometry::compressToPlane(std::vector<float>& values, int porosity, CellKeyMap* keys)
{
    std::vector<float> reduced;
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        const HexCell cell = pool.cell(n);
        if (!(std::abs(int(cell.getActivity())) & porosity) || !isOnPlane(cell))
            continue;
        const std::int32_t slot = slotOf(cell);
        if (keys)
            keys->add(static_cast<std::int64_t>(reduced.size()), static_cast<std::int64_t>(cell.packedIJK()));
        reduced.push_back(slot >= 0 && static_cast<std::size_t>(slot) < values.size() ? values[slot] : 0.0f);
    }
    values.swap(reduced);
}

template <typename Visit>
void GridGeometry::forEachElementCell(int zone, int porosity, std::size_t limit, Visit visit)
{
    std::vector<float> i, j, k;
    if (!readElementIndices(static_cast<VexEntIndex_t>(zone), i, j, k) || i.size() < 2)
        return;
    for (std::size_t e = 0; e < i.size(); ++e) {
        const auto ci = std::int32_t(i[e]);
        const auto cj = std::int32_t(j[e]);
        const auto ck = std::int32_t(k[e]);
        if (getCell(ci, cj, ck).isNull())
            continue;
        const std::int32_t n = getCellNumber(ci, cj, ck, porosity);
        if (n >= 1 && static_cast<std::size_t>(n) <= limit)
            visit(e, static_cast<std::size_t>(n - 1));
    }
}

int GridGeometry::gatherBlankedCells(int zone, int porosity, std::vector<float>& out)
{
    const auto z = static_cast<VexEntIndex_t>(zone);
    if (!isNonLineFEZone(z))
        return 0;
    out.assign(static_cast<std::size_t>(getCellCount()), 0.0f);
    int hidden = 0;
    forEachElementCell(zone, porosity, out.size(), [&](std::size_t e, std::size_t at) {
        const bool shown = VexUtilBlankingCheckFECell(z, static_cast<LgIndex_t>(e + 1)) == TRUE;
        out[at] = shown ? 0.0f : 1.0f;
        hidden += shown ? 0 : 1;
    });
    return hidden;
}

int GridGeometry::gatherHiddenCells(int zone, std::vector<float>& out, int porosity, bool valueBlankingCounts,
                                    bool ignoreBlank)
{
    const auto z = static_cast<VexEntIndex_t>(zone);
    if (!isNonLineFEZone(z))
        return 0;
    const std::vector<float> children = zonevalues::readZone(z, 9);
    const std::vector<float> blank = ignoreBlank ? std::vector<float>() : zonevalues::readZone(z, 8);
    int hidden = 0;
    forEachElementCell(zone, porosity, out.size(), [&](std::size_t e, std::size_t at) {
        bool isHidden = (e < children.size() && children[e] > 0.0f) || (e < blank.size() && blank[e] > 0.0f);
        if (!isHidden && valueBlankingCounts)
            isHidden = VexUtilBlankingCheckFECell(z, static_cast<LgIndex_t>(e + 1)) != TRUE;
        out[at] = isHidden ? 1.0f : 0.0f;
        hidden += isHidden ? 1 : 0;
    });
    return hidden;
}

void GridGeometry::markCellsOffPlane(std::vector<float>& out, int porosity)
{
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        const HexCell cell = pool.cell(n);
        if (isOnPlane(cell))
            continue;
        const CellIJK c = cell.getIJK();
        const std::int32_t number = getCellNumber(c.i, c.j, c.k, porosity);
        if (number > 0 && static_cast<std::size_t>(number) <= out.size())
            out[static_cast<std::size_t>(number - 1)] = 1.0f;
    }
}

int GridGeometry::gatherCellValues(int zone, int variable, int porosity, std::vector<float>& out)
{
    const auto z = static_cast<VexEntIndex_t>(zone);
    out.clear();
    if (!isNonLineFEZone(z))
        return 0;
    LgIndex_t nodes = 0;
    LgIndex_t elements = 0;
    LgIndex_t perElement = 0;
    VexUtilZoneGetInfo(z, &nodes, &elements, &perElement, nullptr, nullptr, nullptr, nullptr);
    out.assign(static_cast<std::size_t>(std::max<LgIndex_t>(elements, 0)), 0.0f);
    const auto var = static_cast<VexEntIndex_t>(variable);
    const FieldData_s* ref = VexUtilDataValueGetReadableNativeRef(z, var);
    if (!ref)
        return 0;
    const bool nodal = VexUtilDataValueGetLocation(z, var) == ValueLocation_Nodal;
    const NodeMap_s* map = nodal ? VexUtilDataNodeGetReadableRef(z) : nullptr;
    const std::vector<float> cellValues = nodal ? std::vector<float>() : zonevalues::read(ref);
    int gathered = 0;
    forEachElementCell(zone, porosity, out.size(), [&](std::size_t e, std::size_t at) {
        float value = 0.0f;
        if (nodal) {
            if (map)
                value = static_cast<float>(
                    VexUtilDataValueGetByRef(ref, VexUtilDataNodeGetByRef(map, static_cast<LgIndex_t>(e + 1), 1)));
        } else if (e < cellValues.size()) {
            value = cellValues[e];
        }
        out[at] = value;
        ++gathered;
    });
    return gathered;
}

void GridGeometry::averageColumns(std::vector<float>& values, const std::vector<float>& mask,
                                  const std::vector<float>& weights, int method, int porosity)
{
    const bool weighted = !weights.empty();
    std::vector<std::int32_t> column;
    for (std::int32_t j = 1; j <= nj; ++j)
        for (std::int32_t i = 1; i <= ni; ++i) {
            column.clear();
            double sumWV = 0.0;
            double sumW = 0.0;
            double sumWOverV = 0.0;
            double sumWLogV = 0.0;
            double product = 1.0;
            int taking = 0;
            for (std::int32_t k = 1; k <= nk; ++k) {
                if (getLayerCellNumber(i, j, k) <= 0)
                    continue;
                const std::int32_t n = getCellNumber(i, j, k, porosity);
                if (n <= 0 || static_cast<std::size_t>(n) > values.size())
                    continue;
                column.push_back(n);
                const std::size_t at = static_cast<std::size_t>(n - 1);
                if (at >= mask.size() || mask[at] != 0.0f)
                    continue;
                double v = values[at];
                if (method == 3 || (method == 2 && weighted))
                    v = v > 5e-6 ? v : 5e-6;
                const double w = weighted && at < weights.size() ? weights[at] : 1.0;
                sumWV += w * v;
                sumW += w;
                sumWOverV += w / v;
                product *= v;
                if (weighted)
                    sumWLogV += w * std::log(v);
                ++taking;
            }
            if (taking == 0)
                continue;
            double result = 0.0;
            switch (method) {
            case 1:
                result = sumWV / sumW;
                break;
            case 2:
                result = weighted ? std::exp(sumWLogV / sumW) : std::pow(product, 1.0 / sumW);
                break;
            case 3:
                result = sumW / sumWOverV;
                break;
            case 4:
                result = sumWV;
                break;
            default:
                continue;
            }
            for (const std::int32_t n : column)
                values[static_cast<std::size_t>(n - 1)] = static_cast<float>(result);
        }
}

} // namespace vantrexzq
