#include "CellValues.h"

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

constexpr LgIndex_t kBlock = 65536;

} // namespace

CellValueReader::CellValueReader(VexEntIndex_t zone, VexEntIndex_t variable, const NodeMap_s* nodeMap)
    : m_nodeMap(nodeMap)
{
    m_nodal = VexUtilDataValueGetLocation(zone, variable) == ValueLocation_Nodal;
    m_values = VexUtilDataValueGetReadableNativeRef(zone, variable);
    if (!m_values || (m_nodal && !nodeMap)) {
        m_values = nullptr;
        return;
    }
    m_type = VexUtilDataValueGetRefType(m_values);
    m_count = VexUtilDataValueGetCountByRef(m_values);
}

void CellValueReader::loadBlock(LgIndex_t cell)
{
    m_first = cell;
    m_loaded = std::min(kBlock, m_count - cell + 1);
    if (m_type == FieldDataType_Float) {
        m_floats.resize(static_cast<std::size_t>(m_loaded));
        VexUtilDataValueArrayGetByRef(m_values, cell, m_loaded, m_floats.data());
    } else {
        m_doubles.resize(static_cast<std::size_t>(m_loaded));
        if (m_type == FieldDataType_Double) {
            VexUtilDataValueArrayGetByRef(m_values, cell, m_loaded, m_doubles.data());
        } else {
            for (LgIndex_t n = 0; n < m_loaded; ++n)
                m_doubles[static_cast<std::size_t>(n)] = VexUtilDataValueGetByRef(m_values, cell + n);
        }
    }
}

double CellValueReader::value(LgIndex_t cell)
{
    if (m_nodal)
        return VexUtilDataValueGetByRef(m_values, VexUtilDataNodeGetByRef(m_nodeMap, cell, 1));
    if (cell < 1 || cell > m_count)
        return 0.0;
    if (cell < m_first || cell >= m_first + m_loaded)
        loadBlock(cell);
    const std::size_t at = static_cast<std::size_t>(cell - m_first);
    return m_type == FieldDataType_Float ? m_floats[at] : m_doubles[at];
}

LgIndex_t zoneCellCount(VexEntIndex_t zone)
{
    LgIndex_t iMax = 0, jMax = 0, kMax = 0;
    VexUtilZoneGetIJK(zone, &iMax, &jMax, &kMax);
    return jMax;
}

bool isStatisticsZone(VexEntIndex_t zone)
{
    if (zone < 1 || zone > VexUtilDataSetGetNumZones())
        return false;
    const ZoneType_e type = VexUtilZoneGetType(zone);
    return type == ZoneType_FEQuad || type == ZoneType_FEBrick;
}

} // namespace vantrexzq
