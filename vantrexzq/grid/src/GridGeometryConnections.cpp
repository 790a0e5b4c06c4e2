// The connection faces of a geometry (pairs of cells joined across a
// non-neighbour connection) and the engine zones that draw one side of them.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridFaceZones.h>

#include "ZoneValueAccess.h"

#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <array>

namespace vantrexzq {

bool faceCorners(int face, int axis, std::array<int, 4>& corners)
{
    struct Row {
        int face;
        std::array<int, 4> byAxis[4];
        bool drawn[4];
    };
    static const Row rows[] = {
        {1, {{{0, 4, 7, 3}}, {{0, 0, 0, 0}}, {{0, 4, 4, 0}}, {{0, 3, 3, 0}}}, {true, false, true, true}},
        {2, {{{0, 1, 5, 4}}, {{0, 4, 4, 0}}, {{0, 0, 0, 0}}, {{0, 1, 1, 0}}}, {true, true, false, true}},
        {4, {{{0, 1, 2, 3}}, {{0, 3, 3, 0}}, {{0, 1, 1, 0}}, {{0, 0, 0, 0}}}, {true, true, true, false}},
        {8, {{{1, 5, 6, 2}}, {{0, 0, 0, 0}}, {{1, 5, 5, 1}}, {{1, 2, 2, 1}}}, {true, false, true, true}},
        {16, {{{3, 2, 6, 7}}, {{3, 7, 7, 3}}, {{0, 0, 0, 0}}, {{3, 2, 2, 3}}}, {true, true, false, true}},
        {32, {{{4, 5, 6, 7}}, {{4, 7, 7, 4}}, {{4, 5, 5, 4}}, {{0, 0, 0, 0}}}, {true, true, true, false}},
    };
    if (axis < 0 || axis > 3)
        return false;
    for (const Row& row : rows)
        if (row.face == face) {
            corners = row.byAxis[axis];
            return row.drawn[axis];
        }
    return false;
}

void makeZoneEmpty(int zone)
{
    const auto z = static_cast<VexEntIndex_t>(zone);
    LgIndex_t nodes = 0;
    LgIndex_t elements = 0;
    LgIndex_t perElement = 0;
    VexUtilZoneGetInfo(z, &nodes, &elements, &perElement, nullptr, nullptr, nullptr, nullptr);
    if (elements < 1 || perElement < 2 || perElement > 8)
        return;
    if (NodeMap_s* map = VexUtilDataNodeGetWritableRef(z)) {
        const LgIndex_t first[4] = {1, 1, 1, 1};
        VexUtilDataNodeArraySetByRef(map, 1, std::min<LgIndex_t>(4, perElement), first);
    }
    if (elements > 1)
        VexUtilZoneRealloc(z, nodes, 1, 1);
}

bool GridGeometry::allocateFaces(std::int32_t count, bool withoutFlags)
{
    if (faceCount > 0 || !faceFirstCells.empty()) {
        faceFirstCells.clear();
        faceSecondCells.clear();
        faceFirstFlags.clear();
        faceSecondFlags.clear();
        faceCount = 0;
        return false;
    }
    const std::size_t n = static_cast<std::size_t>(std::max(count, 0));
    faceFirstCells.assign(n, 0);
    faceSecondCells.assign(n, 0);
    faceFirstFlags.assign(withoutFlags ? 0 : n, 0);
    faceSecondFlags.assign(withoutFlags ? 0 : n, 0);
    faceCount = static_cast<std::int32_t>(n);
    return true;
}

void GridGeometry::fillConnectionFaceZone(int axis, int index, int faceZone, int sourceZone, bool firstSide)
{
    const auto zone = static_cast<VexEntIndex_t>(faceZone);
    const auto source = static_cast<VexEntIndex_t>(sourceZone);
    LgIndex_t nodes = 0;
    LgIndex_t elements = 0;
    LgIndex_t perElement = 0;
    VexUtilZoneGetInfo(zone, &nodes, &elements, &perElement, nullptr, nullptr, nullptr, nullptr);
    LgIndex_t sourceNodes = 0;
    LgIndex_t ignored = 0;
    VexUtilZoneGetIJK(source, &sourceNodes, &ignored, &ignored);
    if (elements < faceCount || nodes != sourceNodes) {
        VexUtilZoneRealloc(zone, sourceNodes, std::max<LgIndex_t>(faceCount, 1), 1);
        for (VexEntIndex_t v = 1; v <= 3; ++v)
            if (VexUtilDataValueIsSharingOk(source, zone, v) == TRUE)
                VexUtilDataValueShare(source, zone, v);
        VexUtilZoneGetInfo(zone, &nodes, &elements, &perElement, nullptr, nullptr, nullptr, nullptr);
    }

    NodeMap_s* map = elements >= 1 && perElement >= 2 && perElement <= 8 ? VexUtilDataNodeGetWritableRef(zone) : nullptr;
    if (map) {
        std::vector<std::int32_t>& cellsOfSide = firstSide ? faceFirstCells : faceSecondCells;
        std::vector<std::int16_t>& flagsOfSide = firstSide ? faceFirstFlags : faceSecondFlags;
        const std::int32_t slots = getCellSlotCount();
        std::vector<LgIndex_t> elementNodes;
        std::array<std::vector<std::int32_t>, 3> ijk;
        for (std::int32_t p = 0; p < faceCount; ++p) {
            std::int16_t& flags = flagsOfSide[static_cast<std::size_t>(p)];
            flags = static_cast<std::int16_t>(flags & ~kFaceDrawn);
            if (flags >= kFaceDuplicate)
                continue;
            std::int32_t slot = cellsOfSide[static_cast<std::size_t>(p)];
            if (slot > slots)
                slot -= slots;
            if (slot < 1 || slot > slots)
                continue;
            const HexCell cell = getCellByNumber(layerMap[static_cast<std::size_t>(slot - 1)]);
            if (cell.isNull())
                continue;
            if (index > 0 && (axis < 1 || axis > 3 || cell.getIndex(axis) != index))
                continue;
            std::array<int, 4> corners{};
            if (!faceCorners(flags, axis, corners))
                continue;
            for (const int c : corners) {
                const HexNode node = cell.getCorner(c);
                const std::int32_t number = node.isNull() ? 1 : nodeNumber(node);
                elementNodes.push_back(std::max(axis != 0 ? planeNodeOf(number) : number, 1));
            }
            const CellIJK c = cell.getIJK();
            ijk[0].push_back(c.i);
            ijk[1].push_back(c.j);
            ijk[2].push_back(c.k);
            flags = static_cast<std::int16_t>(flags | kFaceDrawn);
        }
        const auto drawn = static_cast<LgIndex_t>(ijk[0].size());
        if (drawn == 0) {
            makeZoneEmpty(faceZone);
        } else {
            if (drawn < elements)
                VexUtilZoneRealloc(zone, nodes, drawn, 1);
            if (NodeMap_s* resized = VexUtilDataNodeGetWritableRef(zone))
                VexUtilDataNodeArraySetByRef(resized, 1, static_cast<LgIndex_t>(elementNodes.size()),
                                             elementNodes.data());
            for (int v = 0; v < 3; ++v)
                zonevalues::writeZone(zone, static_cast<VexEntIndex_t>(v + 5), ijk[static_cast<std::size_t>(v)]);
        }
    }
    zonevalues::announce(StateChange_NodeMapsAltered, {faceZone});
    vantrex::toolbox::Set indices;
    for (VexEntIndex_t v = 5; v <= 7; ++v)
        indices.add(v);
    notifyZoneVariablesAltered(zone, indices);
    for (int v = 5; v <= 7; ++v) {
        double minimum = 0.0;
        double maximum = -1.0;
        getVariableRange(v, minimum, maximum);
        if (maximum >= minimum)
            VexUtilDataValueSetMinMaxByZoneVar(zone, static_cast<VexEntIndex_t>(v), minimum, maximum);
    }
}

} // namespace vantrexzq
