// The fault faces of a geometry: faces chosen by a cell value condition or
// by the connection face lists, and the engine face zones drawn from them
// (one quadrilateral of four own nodes per face). The face sets hold one
// set of face codes (1 I-, 2 J-, 4 K-, 8 I+, 16 J+, 32 K+) per cell of the
// cell list. The caller of the zone writers holds the engine lock.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridOwnerInterface.h>

#include "ZoneValueAccess.h"

#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <cmath>
#include <limits>

namespace vantrexzq {

namespace {

constexpr std::uint16_t kFaceBits = 63;
// The corners of each face, in face bit order.
constexpr int kFaceCorners[6][4] = {{0, 4, 7, 3}, {0, 1, 5, 4}, {0, 1, 2, 3},
                                    {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 6, 7}};
// The neighbour across each face.
constexpr int kFaceStep[6][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

int faceBitCount(std::uint16_t faces)
{
    int count = 0;
    for (int b = 0; b < 6; ++b)
        count += (faces >> b) & 1;
    return count;
}

bool compares(int relOp, float t, float x)
{
    switch (relOp) {
    case 0:
        return t <= x;
    case 1:
        return t >= x;
    case 2:
        return t < x;
    case 3:
        return t > x;
    case 4:
        return t == x;
    case 5:
        return !(t == x);
    default:
        return false;
    }
}

} // namespace

std::int32_t GridGeometry::valuePositionOf(std::uint32_t position, int porosity)
{
    const HexCell cell = pool.cell(position);
    const std::int32_t slot = slotOf(cell);
    if (slot < 0 || static_cast<std::size_t>(slot) >= layerMap.size()
        || layerMap[static_cast<std::size_t>(slot)] != static_cast<std::int32_t>(position) + 1)
        return -1;
    const std::vector<std::int32_t>& numbering = getPorosityNumbering(porosity);
    const std::int32_t number = static_cast<std::size_t>(slot) < numbering.size() ? numbering[static_cast<std::size_t>(slot)] : 0;
    return number - 1;
}

std::int32_t GridGeometry::markValueFaces(std::vector<float>& values, int relOp, float value, std::uint16_t faceCode,
                                          int porosity, std::vector<std::uint16_t>& faces)
{
    std::int32_t marked = 0;
    int face = -1;
    for (int b = 0; b < 6; ++b)
        if (faceCode == (1u << b))
            face = b;
    const std::uint32_t cells = pool.cellCount();
    if (face >= 0 && faces.size() >= cells) {
        for (std::uint32_t n = 0; n < cells; ++n) {
            const std::int32_t at = valuePositionOf(n, porosity);
            if (at < 0 || static_cast<std::size_t>(at) >= values.size() || (faces[n] & faceCode) != 0)
                continue;
            const CellIJK c = pool.cell(n).getIJK();
            if (getCellNumber(c.i + kFaceStep[face][0], c.j + kFaceStep[face][1], c.k + kFaceStep[face][2], porosity)
                    <= 0
                || c.k + kFaceStep[face][2] > nk)
                continue;
            if (!compares(relOp, values[static_cast<std::size_t>(at)], value))
                continue;
            faces[n] = static_cast<std::uint16_t>(faces[n] | faceCode);
            ++marked;
        }
    }
    std::vector<float>().swap(values);
    return marked;
}

std::int32_t GridGeometry::markConnectionFaces(bool firstList, int porosity, std::vector<std::uint16_t>& faces)
{
    const std::vector<std::int32_t>& slots = firstList ? faceFirstCells : faceSecondCells;
    const std::vector<std::int16_t>& flags = firstList ? faceFirstFlags : faceSecondFlags;
    const std::int32_t slotCount = getCellSlotCount();
    const bool dual = owner && owner->isDualPorosity();
    std::int32_t added = 0;
    for (std::size_t p = 0; p < slots.size() && p < flags.size(); ++p) {
        std::int32_t slot = slots[p];
        if (dual && porosity == 2) {
            if (slot <= slotCount)
                continue;
            slot -= slotCount;
        } else if (slot > slotCount) {
            continue;
        }
        if (slot < 1 || static_cast<std::size_t>(slot) > layerMap.size())
            continue;
        const std::int32_t number = layerMap[static_cast<std::size_t>(slot - 1)];
        if (number < 1 || static_cast<std::size_t>(number) > faces.size())
            continue;
        const auto position = static_cast<std::uint32_t>(number - 1);
        if (valuePositionOf(position, porosity) < 0)
            continue;
        const auto bits = static_cast<std::uint16_t>(flags[p] & kFaceBits);
        if (bits == 0 || (faces[position] & bits) != 0)
            continue;
        faces[position] = static_cast<std::uint16_t>(faces[position] | bits);
        added += faceBitCount(bits);
    }
    return added;
}

void GridGeometry::fillFaceZoneNodes(int zone, const std::vector<std::uint16_t>& faces)
{
    const auto z = static_cast<VexEntIndex_t>(zone);
    std::vector<float> coordinates[3];
    const std::uint32_t cells = std::min<std::uint32_t>(pool.cellCount(), static_cast<std::uint32_t>(faces.size()));
    for (std::uint32_t n = 0; n < cells; ++n) {
        if ((faces[n] & kFaceBits) == 0)
            continue;
        const HexCell cell = pool.cell(n);
        for (int b = 0; b < 6; ++b) {
            if ((faces[n] & (1u << b)) == 0)
                continue;
            for (const int corner : kFaceCorners[b]) {
                const HexNode node = cell.getCorner(corner);
                double x = 0.0, y = 0.0;
                float depth = 0.0f;
                if (!node.isNull())
                    node.getCartesian(x, y, depth);
                coordinates[0].push_back(static_cast<float>(x));
                coordinates[1].push_back(static_cast<float>(y));
                coordinates[2].push_back(depth);
            }
        }
    }
    for (int v = 0; v < 3; ++v)
        zonevalues::writeZone(z, static_cast<VexEntIndex_t>(v + 1), coordinates[v]);
}

void GridGeometry::fillFaceZoneValues(int zone, const std::vector<std::uint16_t>& faces, int porosity)
{
    const auto z = static_cast<VexEntIndex_t>(zone);
    std::vector<std::int32_t> positions;
    std::vector<float> ijk[3];
    const std::uint32_t cells = std::min<std::uint32_t>(pool.cellCount(), static_cast<std::uint32_t>(faces.size()));
    for (std::uint32_t n = 0; n < cells; ++n) {
        const int count = faceBitCount(static_cast<std::uint16_t>(faces[n] & kFaceBits));
        if (count == 0)
            continue;
        const std::int32_t at = valuePositionOf(n, porosity);
        const CellIJK c = pool.cell(n).getIJK();
        for (int f = 0; f < count; ++f) {
            positions.push_back(std::max(at, 0));
            ijk[0].push_back(static_cast<float>(c.i));
            ijk[1].push_back(static_cast<float>(c.j));
            ijk[2].push_back(static_cast<float>(c.k));
        }
    }
    zonevalues::writeZone(z, 4, positions);
    for (int v = 0; v < 3; ++v)
        zonevalues::writeZone(z, static_cast<VexEntIndex_t>(v + 5), ijk[v]);
}

void setSequentialConnectivity(int zone, int count)
{
    NodeMap_s* map = VexUtilDataNodeGetWritableRef(static_cast<VexEntIndex_t>(zone));
    if (!map || count <= 0)
        return;
    std::vector<LgIndex_t> nodes(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n)
        nodes[static_cast<std::size_t>(n)] = n + 1;
    VexUtilDataNodeArraySetByRef(map, 1, count, nodes.data());
}

} // namespace vantrexzq
