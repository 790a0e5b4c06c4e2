#include <zqgrid/GridFaceZones.h>

#include <zqgrid/CellKeyMap.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridOwnerInterface.h>

#include "ZoneValueAccess.h"

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

namespace {

constexpr int kFaceBits[6] = {1, 2, 4, 8, 16, 32};

// Calls visit(cell, face bit, i, j, k, slot) for every marked face of a
// slot that holds a cell, in slot order and ascending face bits.
template <typename Visit>
void forEachMarkedFace(GridGeometry& geometry, const std::vector<std::int16_t>& masks, Visit visit)
{
    const std::vector<std::int32_t>& slots = geometry.getLayerMap();
    for (std::size_t slot = 0; slot < masks.size() && slot < slots.size(); ++slot) {
        if (masks[slot] <= 0 || slots[slot] <= 0)
            continue;
        const HexCell cell = geometry.getCellByNumber(slots[slot]);
        if (!cell)
            continue;
        for (int face : kFaceBits)
            if (masks[slot] & face)
                visit(cell, face);
    }
}

} // namespace

int fillFaceZoneNodes(GridGeometry& geometry, int zone, const std::vector<std::int16_t>& masks)
{
    const bool radial = geometry.getOwner() && geometry.getOwner()->isRadialGrid();
    std::vector<float> x, y, z, r, theta;
    forEachMarkedFace(geometry, masks, [&](const HexCell& cell, int face) {
        std::array<int, 4> corners{};
        faceCorners(face, 0, corners);
        for (int c : corners) {
            const HexNode node = cell.getCorner(c);
            double cx = 0.0, cy = 0.0;
            float cz = 0.0f;
            node.getCartesian(cx, cy, cz);
            x.push_back(static_cast<float>(cx));
            y.push_back(static_cast<float>(cy));
            z.push_back(cz);
            if (radial) {
                r.push_back(node.x());
                theta.push_back(node.y());
            }
        }
    });
    if (x.empty())
        return 0;
    const auto target = static_cast<VexEntIndex_t>(zone);
    zonevalues::write(VexUtilDataValueGetWritableNativeRef(target, 1), x.data(), static_cast<LgIndex_t>(x.size()));
    zonevalues::write(VexUtilDataValueGetWritableNativeRef(target, 2), y.data(), static_cast<LgIndex_t>(y.size()));
    zonevalues::write(VexUtilDataValueGetWritableNativeRef(target, 3), z.data(), static_cast<LgIndex_t>(z.size()));
    if (radial) {
        zonevalues::write(VexUtilDataValueGetWritableNativeRef(target, 10), r.data(), static_cast<LgIndex_t>(r.size()));
        zonevalues::write(VexUtilDataValueGetWritableNativeRef(target, 11), theta.data(),
                          static_cast<LgIndex_t>(theta.size()));
    }
    return static_cast<int>(x.size());
}

void setSequentialNodeMap(int zone, int count)
{
    NodeMap_s* map = VexUtilDataNodeGetWritableRef(static_cast<VexEntIndex_t>(zone));
    if (!map || count <= 0)
        return;
    std::vector<LgIndex_t> nodes(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n)
        nodes[static_cast<std::size_t>(n)] = n + 1;
    VexUtilDataNodeArraySetByRef(map, 1, count, nodes.data());
}

int fillFaceZoneCellVariables(GridGeometry& geometry, int zone, const std::vector<std::int16_t>& masks, int porosity)
{
    std::vector<std::int32_t> columns[4];
    forEachMarkedFace(geometry, masks, [&](const HexCell& cell, int) {
        const CellIJK at = cell.getIJK();
        columns[0].push_back(geometry.getCellNumber(at.i, at.j, at.k, porosity) - 1);
        columns[1].push_back(at.i);
        columns[2].push_back(at.j);
        columns[3].push_back(at.k);
    });
    const auto count = static_cast<LgIndex_t>(columns[0].size());
    for (int v = 0; v < 4 && count > 0; ++v)
        zonevalues::write(VexUtilDataValueGetWritableNativeRef(static_cast<VexEntIndex_t>(zone),
                                                               static_cast<VexEntIndex_t>(4 + v)),
                          columns[v].data(), count);
    return static_cast<int>(count);
}

bool mapElementsToCellKeys(int zone, CellKeyMap& keys)
{
    const auto z = static_cast<VexEntIndex_t>(zone);
    const std::vector<float> i = zonevalues::readZone(z, 5);
    const std::vector<float> j = zonevalues::readZone(z, 6);
    const std::vector<float> k = zonevalues::readZone(z, 7);
    if (i.empty() || i.size() != j.size() || i.size() != k.size())
        return false;
    for (std::size_t e = 0; e < i.size(); ++e)
        keys.add(static_cast<std::int64_t>(e), (std::int64_t(i[e]) << 32) | (std::int64_t(std::int32_t(j[e]) & 0xFFFF) << 16)
                                                   | std::int64_t(std::int32_t(k[e]) & 0xFFFF));
    return true;
}

void clearFaceMarks(GridGeometry& geometry)
{
    for (bool first : {true, false})
        for (std::int16_t& flags : geometry.getFaceFlags(first))
            flags = static_cast<std::int16_t>(flags & ~64);
}

} // namespace vantrexzq
