#pragma once
// The value of a variable at the cells of a finite-element zone: a
// cell-centred value at the cell, a nodal one at the cell's first corner
// node. Cell-centred values are read in blocks. The caller holds the engine
// lock.

#include <vxsdkbase/VexTypes.h>

#include <vector>

namespace vantrexzq {

class CellValueReader {
public:
    CellValueReader(VexEntIndex_t zone, VexEntIndex_t variable, const NodeMap_s* nodeMap);
    bool isValid() const { return m_values != nullptr; }
    // Cell 1..the zone's elements.
    double value(LgIndex_t cell);

private:
    void loadBlock(LgIndex_t cell);

    const FieldData_s* m_values = nullptr;
    const NodeMap_s* m_nodeMap = nullptr;
    bool m_nodal = false;
    FieldDataType_e m_type = FieldDataType_Invalid;
    LgIndex_t m_count = 0;
    LgIndex_t m_first = 0;
    LgIndex_t m_loaded = 0;
    std::vector<double> m_doubles;
    std::vector<float> m_floats;
};

// The elements of a zone (its J dimension for finite-element zones).
LgIndex_t zoneCellCount(VexEntIndex_t zone);
// The zone exists and is of engine zone type 2 or 4.
bool isStatisticsZone(VexEntIndex_t zone);

} // namespace vantrexzq
