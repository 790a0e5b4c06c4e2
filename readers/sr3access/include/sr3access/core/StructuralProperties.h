#pragma once
// The seven per-cell properties derived from a grid's geometry (cell top,
// bottom, mid depth, thickness, centroid x and y, gross volume), computed from
// the nodes and the eight node indexes of each cell.

#include <sr3access/sr3access_export.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace SR3Core {

// The structural properties, in table order: keyword and title.
struct DerivedGridProperty {
    const char* keyword;
    const char* name;
};
SR3ACCESS_EXPORT const std::vector<DerivedGridProperty>& derivedGridPropertyTable();

inline constexpr size_t structuralPropertyCount = 7;

// The volume of a hexahedron of eight corners (x, y, z each), corners 0-3
// round one face and 4-7 round the opposite face in the same sense.
SR3ACCESS_EXPORT double hexahedronVolume(const std::array<const double*, 8>& corners);

// One list per property of the table, one value per cell. A cell naming a
// node beyond `nodeCount` gets zeros.
SR3ACCESS_EXPORT std::array<std::vector<float>, structuralPropertyCount>
computeStructuralProperties(uint64_t cellCount, const uint32_t* octets, uint64_t nodeCount, const double* nodes);

} // namespace SR3Core
