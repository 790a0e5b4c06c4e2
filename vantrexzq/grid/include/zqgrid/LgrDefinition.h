#pragma once
// The description of one local grid refinement: its name, its parent grid,
// the box of parent cells it refines and how many refined cells it has
// along each axis, in total and per parent cell.

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

struct LgrDefinition {
    // The name as written (a GRDECL CARFIN record keeps its quotes).
    std::string name;
    std::string parentName;
    // The parent cells refined, 1-based and inclusive.
    std::int32_t i1 = 0, i2 = 0, j1 = 0, j2 = 0, k1 = 0, k2 = 0;
    // Refined cells along I, J, K.
    std::int32_t nx = 0, ny = 0, nz = 0;
    // Refined cells per parent column, row and layer; empty when not given.
    std::vector<int> nxfin;
    std::vector<int> nyfin;
    std::vector<int> nzfin;
};

} // namespace vantrexzq
