#pragma once
// Value arrays of engine zones: a grid's per-slot flags compacted to the
// cells of a zone or of the current plane, a zone array rearranged through
// the zone's cell-index variable (4), and whole arrays moved between the
// program and the engine's field data (positions 1-based). Values are
// converted to the field's data type.

#include <zqgrid/zqgrid_export.h>

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <vector>

namespace vantrexzq {

class GridGeometry;

// One flag per slot to one per cell of the porosity's zone (a list of the
// zone's length on an active geometry stays; any other length but the
// slot count becomes zeros).
ZQGRID_EXPORT void compactShortsToZone(GridGeometry& geometry, std::vector<std::int16_t>& flags, int porosity);
// One flag per slot to one per cell of the porosity on the current plane.
ZQGRID_EXPORT void compactShortsToSlice(GridGeometry& geometry, std::vector<std::int16_t>& flags, int porosity);

// The list becomes one entry per value v of the field's zone's variable 4:
// the old entry v (0 outside the old list). False, and the list emptied,
// when the field holds no values or its zone cannot be found.
ZQGRID_EXPORT bool gatherByCellIndex(std::vector<float>& values, const FieldData_s* field);
ZQGRID_EXPORT bool gatherShortsByCellIndex(std::vector<std::int16_t>& values, const FieldData_s* field);

// Under the engine lock: the whole list when the field holds exactly that
// many values (not 0); otherwise nothing. True when written.
ZQGRID_EXPORT bool writeFloatsToEngine(const std::vector<float>& values, FieldData_s* field);
ZQGRID_EXPORT bool writeShortsToEngine(const std::vector<std::int16_t>& values, FieldData_s* field);
ZQGRID_EXPORT bool writeIntsToEngine(const std::vector<std::int32_t>& values, FieldData_s* field);
// Without the lock: the list over the field's first values when the field
// holds at least as many.
ZQGRID_EXPORT bool writeShortsToEngineUnlocked(FieldData_s* field, const std::vector<std::int16_t>& values);
// All of the field's values as 32-bit integers.
ZQGRID_EXPORT void readIntsFromEngine(const FieldData_s* field, std::vector<std::int32_t>& values);

} // namespace vantrexzq
