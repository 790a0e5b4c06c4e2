#include <zqgrid/ZoneValueArrays.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridOwnerInterface.h>

#include "ZoneValueAccess.h"

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cstdlib>
#include <type_traits>

namespace vantrexzq {

namespace {

template <typename T>
bool gather(std::vector<T>& values, const FieldData_s* field)
{
    VexEntIndex_t zone = 0;
    VexEntIndex_t variable = 0;
    if (!field || VexUtilDataValueGetCountByRef(field) <= 0
        || VexUtilDataValueGetZoneVarByRef(field, &zone, &variable) != TRUE) {
        values.clear();
        return false;
    }
    const std::vector<float> indices = zonevalues::readZone(zone, 4);
    std::vector<T> gathered(indices.size(), T(0));
    for (std::size_t n = 0; n < indices.size(); ++n) {
        const auto v = static_cast<std::int64_t>(indices[n]);
        if (v >= 0 && v < static_cast<std::int64_t>(values.size()))
            gathered[n] = values[static_cast<std::size_t>(v)];
    }
    values.swap(gathered);
    return true;
}

template <typename T>
bool writeWhole(const std::vector<T>& values, FieldData_s* field)
{
    ZQAppLock lock;
    if (!field)
        return false;
    const LgIndex_t count = VexUtilDataValueGetCountByRef(field);
    if (count == 0 || count != static_cast<LgIndex_t>(values.size()))
        return false;
    if constexpr (std::is_same_v<T, std::int16_t>) {
        const std::vector<std::int32_t> wide(values.begin(), values.end());
        return zonevalues::write(field, wide.data(), count);
    } else {
        return zonevalues::write(field, values.data(), count);
    }
}

} // namespace

void compactShortsToZone(GridGeometry& geometry, std::vector<std::int16_t>& flags, int porosity)
{
    const bool dual = geometry.getOwner() && geometry.getOwner()->isDualPorosity();
    const int kind = porosity == 2 ? 2 : 1;
    const std::size_t expected =
        static_cast<std::size_t>(dual ? geometry.getPorosityCellCount(kind) : geometry.getCellCount());
    if (flags.size() == expected && !geometry.isInactive())
        return;
    if (flags.size() != static_cast<std::size_t>(geometry.getCellSlotCount())) {
        flags.assign(expected, 0);
        return;
    }
    const std::vector<std::int32_t>& numbers = geometry.getPorosityNumbering(kind);
    std::vector<std::int16_t> reduced(expected, 0);
    for (std::size_t slot = 0; slot < numbers.size() && slot < flags.size(); ++slot) {
        const std::int32_t element = numbers[slot];
        if (element > 0 && static_cast<std::size_t>(element) <= expected)
            reduced[static_cast<std::size_t>(element - 1)] = flags[slot];
    }
    flags.swap(reduced);
}

void compactShortsToSlice(GridGeometry& geometry, std::vector<std::int16_t>& flags, int porosity)
{
    std::vector<std::int16_t> reduced;
    HexCellPool& pool = geometry.cells();
    for (std::uint32_t n = 0; n < pool.cellCount(); ++n) {
        const HexCell cell = pool.cell(n);
        if (!(std::abs(int(cell.getActivity())) & porosity) || !geometry.isOnPlane(cell))
            continue;
        const std::int32_t slot = geometry.slotOf(cell);
        reduced.push_back(slot >= 0 && static_cast<std::size_t>(slot) < flags.size() ? flags[std::size_t(slot)] : 0);
    }
    flags.swap(reduced);
}

bool gatherByCellIndex(std::vector<float>& values, const FieldData_s* field)
{
    return gather(values, field);
}

bool gatherShortsByCellIndex(std::vector<std::int16_t>& values, const FieldData_s* field)
{
    return gather(values, field);
}

bool writeFloatsToEngine(const std::vector<float>& values, FieldData_s* field)
{
    return writeWhole(values, field);
}

bool writeShortsToEngine(const std::vector<std::int16_t>& values, FieldData_s* field)
{
    return writeWhole(values, field);
}

bool writeIntsToEngine(const std::vector<std::int32_t>& values, FieldData_s* field)
{
    return writeWhole(values, field);
}

bool writeShortsToEngineUnlocked(FieldData_s* field, const std::vector<std::int16_t>& values)
{
    if (!field || VexUtilDataValueGetCountByRef(field) < static_cast<LgIndex_t>(values.size()))
        return false;
    const std::vector<std::int32_t> wide(values.begin(), values.end());
    return zonevalues::write(field, wide.data(), static_cast<LgIndex_t>(wide.size()));
}

void readIntsFromEngine(const FieldData_s* field, std::vector<std::int32_t>& values)
{
    values.clear();
    if (!field)
        return;
    const LgIndex_t count = VexUtilDataValueGetCountByRef(field);
    values.resize(static_cast<std::size_t>(std::max<LgIndex_t>(count, 0)));
    for (LgIndex_t n = 0; n < count; ++n)
        values[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(VexUtilDataValueGetByRef(field, n + 1));
}

} // namespace vantrexzq
