// The engine zone builder of a geometry: volume zones of bricks with their
// node variables and face neighbours, plane zones of one I, J or K plane (in
// space or in index space), coordinate refreshes, and the zones of the
// connection faces. The caller holds the engine lock.
#include <zqgrid/GridGeometry.h>

#include <zqgrid/GridOwnerInterface.h>
#include <zqgrid/NodeCoordinates.h>

#include "ZoneValueAccess.h"

#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vantrexzq {

using vantrex::toolbox::ArgList;
using vantrex::toolbox::Set;

namespace {

// Corners of the faces a plane zone draws: the I-, J- and K- faces.
constexpr int kPlaneFace[3][4] = {{0, 4, 7, 3}, {0, 1, 5, 4}, {0, 1, 2, 3}};
// Half-cell offsets of the corners in index space.
constexpr double kCornerOffset[8][3] = {{-0.5, -0.5, -0.5}, {0.5, -0.5, -0.5}, {0.5, 0.5, -0.5}, {-0.5, 0.5, -0.5},
                                        {-0.5, -0.5, 0.5},  {0.5, -0.5, 0.5},  {0.5, 0.5, 0.5},  {-0.5, 0.5, 0.5}};

int axisOfKind(int kind)
{
    return kind <= 3 ? kind : (kind - 4) % 3 + 1;
}

double nodeValue(const HexNode& node, int variable)
{
    double value = node.getCoord(variable);
    if (value == double(kUnsetCoordinate) || value == -double(kUnsetCoordinate))
        value = std::numeric_limits<double>::quiet_NaN();
    return value;
}

// The zone's element count, nodes per element and node map; false unless it
// has elements of 2 to 8 nodes.
struct ElementMap {
    NodeMap_s* ref = nullptr;
    LgIndex_t elements = 0;
    LgIndex_t nodes = 0;
    LgIndex_t perElement = 0;
    void* raw = nullptr;
    bool wide = false;

    bool open(VexEntIndex_t zone)
    {
        VexUtilZoneGetInfo(zone, &nodes, &elements, &perElement, nullptr, nullptr, nullptr, nullptr);
        if (elements < 1 || perElement < 2 || perElement > 8)
            return false;
        ref = VexUtilDataNodeGetWritableRef(zone);
        if (!ref)
            return false;
        VexBoolean_t is64 = FALSE;
        raw = VexUtilDataNodeGetRawPtrByRef(ref, &is64);
        wide = is64 == TRUE;
        return true;
    }
    // 1-based element and node; corner from 0.
    void set(LgIndex_t element, int corner, LgIndex_t node)
    {
        const std::size_t at = std::size_t(element - 1) * std::size_t(perElement) + std::size_t(corner);
        if (raw && wide)
            static_cast<std::int64_t*>(raw)[at] = node - 1;
        else if (raw)
            static_cast<std::int32_t*>(raw)[at] = static_cast<std::int32_t>(node - 1);
        else
            VexUtilDataNodeSetByRef(ref, element, corner + 1, node);
    }
};

void setRange(VexEntIndex_t zone, VexEntIndex_t variable, double minimum, double maximum)
{
    if (maximum >= minimum)
        VexUtilDataValueSetMinMaxByZoneVar(zone, variable, minimum, maximum);
}

} // namespace

void GridGeometry::writeCellVariables(int zone, const std::array<std::vector<std::int32_t>, 6>& values) const
{
    for (int v = 0; v < 6; ++v) {
        const auto variable = static_cast<VexEntIndex_t>(v + 4);
        zonevalues::writeZone(zone, variable, values[static_cast<std::size_t>(v)]);
        double minimum = 0.0;
        double maximum = -1.0;
        getVariableRange(v + 4, minimum, maximum);
        setRange(zone, variable, minimum, maximum);
    }
}

void GridGeometry::getVariableRange(int variable, double& minimum, double& maximum) const
{
    const int wells = owner ? owner->getWellCount() : 0;
    switch (variable) {
    case 1:
        minimum = xMin, maximum = xMax;
        break;
    case 2:
        minimum = yMin, maximum = yMax;
        break;
    case 3:
        minimum = zMin, maximum = zMax;
        break;
    case 4:
        minimum = -wells, maximum = wells;
        break;
    case 5:
        minimum = 1, maximum = ni;
        break;
    case 6:
        minimum = 1, maximum = nj;
        break;
    case 7:
        minimum = 1, maximum = nk;
        break;
    case 8:
        minimum = 0, maximum = 1;
        break;
    case 9:
        minimum = 0, maximum = owner ? owner->getGeometryCount() : 0;
        break;
    case 10:
        minimum = 0, maximum = std::hypot(yMax - yMin, xMax - xMin);
        break;
    case 11:
        minimum = 0, maximum = 360;
        break;
    default:
        break;
    }
}

void GridGeometry::fillNodeVariables(int zone, int shareZone)
{
    if (!owner)
        return;
    if (!boundsValid)
        computeBounds();
    const auto z = static_cast<VexEntIndex_t>(zone);
    const int variables = owner->getGeometryVariableCount();
    LgIndex_t zoneNodes = 0;
    LgIndex_t ignored = 0;
    VexUtilZoneGetIJK(z, &zoneNodes, &ignored, &ignored);
    const std::uint32_t nodes = pool.nodeCount();
    for (int v = 1; v <= variables; ++v) {
        const auto var = static_cast<VexEntIndex_t>(v);
        if (VexUtilDataValueGetLocation(z, var) != ValueLocation_Nodal)
            continue;
        if (shareZone > 0 && VexUtilDataValueIsSharingOk(static_cast<VexEntIndex_t>(shareZone), z, var) == TRUE) {
            VexUtilDataValueShare(static_cast<VexEntIndex_t>(shareZone), z, var);
            continue;
        }
        if (nodes == 0)
            continue;
        std::vector<float> values(static_cast<std::size_t>(std::max<LgIndex_t>(zoneNodes, 0)), 0.0f);
        for (std::uint32_t n = 0; n < nodes; ++n) {
            const HexNode node = const_cast<HexCellPool&>(pool).node(n);
            const std::int32_t number = nodeNumber(node);
            if (number >= 1 && static_cast<std::size_t>(number) <= values.size())
                values[static_cast<std::size_t>(number - 1)] = static_cast<float>(nodeValue(node, v));
        }
        zonevalues::writeZone(z, var, values);
        double minimum = 0.0;
        double maximum = -1.0;
        getVariableRange(v, minimum, maximum);
        setRange(z, var, minimum, maximum);
    }
}

void GridGeometry::fillVolumeZone(int zone, int porosity)
{
    const auto z = static_cast<VexEntIndex_t>(zone);
    const std::vector<std::int32_t>& numbers = getPorosityNumbering(porosity);
    ElementMap map;
    if (!map.open(z))
        return;
    planeAxis = planeIndex = 0;
    matrixPlaneElements = fracturePlaneElements = 0;

    const std::size_t elements = static_cast<std::size_t>(map.elements);
    std::array<std::vector<std::int32_t>, 6> cellValues;
    for (auto& list : cellValues)
        list.assign(elements, 0);
    std::int32_t set = 0;
    for (std::size_t slot = 0; slot < numbers.size() && slot < layerMap.size(); ++slot) {
        const std::int32_t element = numbers[slot];
        if (element <= 0 || static_cast<std::size_t>(element) > elements)
            continue;
        const HexCell cell = getCellByNumber(layerMap[slot]);
        if (cell.isNull())
            continue;
        for (int c = 0; c < 8 && c < map.perElement; ++c) {
            const HexNode node = cell.getCorner(c);
            if (!node.isNull())
                map.set(element, c, nodeNumber(node));
        }
        const CellIJK ijk = cell.getIJK();
        const std::size_t e = static_cast<std::size_t>(element - 1);
        cellValues[0][e] = cell.getPrimaryWellTag();
        cellValues[1][e] = ijk.i;
        cellValues[2][e] = ijk.j;
        cellValues[3][e] = ijk.k;
        ++set;
    }
    writeCellVariables(z, cellValues);
    if (set > 0) {
        // Face neighbours of the bricks, I-, I+, J-, J+, K-, K+, when the
        // cell shares that face with its neighbour.
        ArgList args;
        args.appendInt("Zone", zone);
        args.appendInt("AutoAssignFN", 0);
        if (VexUtilDataFaceNbrBeginAssignX(args.getRef()) == TRUE) {
            std::vector<std::int32_t> neighbours(6 * elements, 0);
            const std::int64_t layer = std::int64_t(ni) * nj;
            const std::int64_t steps[6] = {-1, 1, -ni, ni, -layer, layer};
            for (std::size_t slot = 0; slot < numbers.size() && slot < layerMap.size(); ++slot) {
                const std::int32_t element = numbers[slot];
                if (element <= 0 || static_cast<std::size_t>(element) > elements)
                    continue;
                const HexCell cell = getCellByNumber(layerMap[slot]);
                if (cell.isNull())
                    continue;
                const std::uint8_t flags = cell.getLinkFlags();
                for (int f = 0; f < 6; ++f) {
                    if (!(flags & (1 << f)))
                        continue;
                    const std::int64_t other = std::int64_t(slot) + steps[f];
                    if (other >= 0 && other < std::int64_t(numbers.size()))
                        neighbours[std::size_t(element - 1) * 6 + std::size_t(f)] = numbers[std::size_t(other)];
                }
            }
            VexUtilDataFaceNbrArrayAssign(1, static_cast<LgIndex_t>(neighbours.size()), neighbours.data());
            VexUtilDataFaceNbrEndAssign();
        }
    }
    setZoneNumber(porosity == 1 ? 1 : 2, zone);
}

int GridGeometry::buildPlaneNodeMap(int kind, int index)
{
    const int axis = axisOfKind(kind);
    if (axis == planeAxis && index == planeIndex && !planeNodeMap.empty())
        return planeNodeCount;
    planeAxis = axis;
    planeIndex = index;
    std::int32_t highest = 0;
    const std::uint32_t nodes = pool.nodeCount();
    for (std::uint32_t n = 0; n < nodes; ++n)
        highest = std::max(highest, nodeNumber(pool.node(n)));
    planeNodeMap.assign(static_cast<std::size_t>(highest) + 1, 0);
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        const HexCell cell = pool.cell(n);
        if (cell.getActivity() == 0 || !isOnPlane(cell))
            continue;
        for (const int c : kPlaneFace[axis - 1]) {
            const HexNode node = cell.getCorner(c);
            if (!node.isNull())
                planeNodeMap[static_cast<std::size_t>(nodeNumber(node))] = 1;
        }
    }
    planeNodeCount = 0;
    for (std::size_t n = 1; n < planeNodeMap.size(); ++n)
        if (planeNodeMap[n])
            planeNodeMap[n] = ++planeNodeCount;
    return planeNodeCount;
}

bool GridGeometry::isOnPlane(const HexCell& cell) const
{
    return planeAxis >= 1 && planeAxis <= 3 && cell.getIndex(planeAxis) == planeIndex;
}

std::int32_t GridGeometry::planeNodeOf(std::int32_t number) const
{
    return number >= 1 && static_cast<std::size_t>(number) < planeNodeMap.size() ? planeNodeMap[number] : 0;
}

double GridGeometry::createPlaneZone(int zone, int shareZone, const std::string& zoneName,
                                     const std::vector<std::int32_t>& types, const std::vector<std::int32_t>& locations,
                                     int kind, int index, int porosity, bool blankFlagged)
{
    const auto z = static_cast<VexEntIndex_t>(zone);
    buildPlaneNodeMap(kind, index);
    const int axis = planeAxis;
    const bool indexSpace = kind >= 4 && kind <= 6;

    // The elements: the plane faces of the cells of the porosity on the plane.
    std::vector<LgIndex_t> elementNodes;
    std::array<std::vector<std::int32_t>, 6> cellValues;
    HexNode lastCorner;
    const std::uint32_t cells = pool.cellCount();
    for (std::uint32_t n = 0; n < cells; ++n) {
        const HexCell cell = pool.cell(n);
        if (!(std::abs(int(cell.getActivity())) & porosity) || !isOnPlane(cell))
            continue;
        for (const int c : kPlaneFace[axis - 1]) {
            const HexNode node = cell.getCorner(c);
            elementNodes.push_back(node.isNull() ? 1 : std::max(planeNodeOf(nodeNumber(node)), 1));
            if (!node.isNull())
                lastCorner = node;
        }
        const CellIJK ijk = cell.getIJK();
        cellValues[0].push_back(cell.getPrimaryWellTag());
        cellValues[1].push_back(ijk.i);
        cellValues[2].push_back(ijk.j);
        cellValues[3].push_back(ijk.k);
        cellValues[4].push_back(blankFlagged && isCellFlagged(n) ? 1 : 0);
        cellValues[5].push_back(0);
    }
    const auto elements = static_cast<LgIndex_t>(cellValues[0].size());
    (porosity == 2 ? fracturePlaneElements : matrixPlaneElements) = static_cast<int>(elements);

    const bool extraNodes = parent == nullptr || indexSpace;
    const LgIndex_t iMax = planeNodeCount + (extraNodes ? 2 : 0);
    ZoneTag tag;
    readZoneTagRecord(z, tag);

    ArgList args;
    args.appendString("Name", zoneName);
    args.appendInt("Zone", zone);
    args.appendInt("ZoneType", ZoneType_FEQuad);
    args.appendInt("IMax", elements > 0 ? iMax : 2);
    args.appendInt("JMax", elements > 0 ? elements : 1);
    args.appendInt("KMax", 1);
    args.appendArgArray("VarDataType", types.data());
    args.appendArgArray("ValueLocation", locations.data());
    args.appendInt("BuildZoneOptInfo", 0);
    args.appendInt("DeferVarCreation", 1);
    if (VexUtilDataSetAddZoneX(args.getRef()) != TRUE)
        return 0.0;

    double result = 0.0;
    if (elements == 0) {
        if (owner)
            owner->writeExtentNodes(zone, 0);
        Set xyz;
        for (VexEntIndex_t v = 1; v <= 3; ++v)
            xyz.add(v);
        notifyZoneVariablesAltered(z, xyz);
        double bounds[2][3];
        if (owner)
            owner->getGridExtents(bounds[0], bounds[1]);
        for (int v = 0; v < 3 && owner; ++v)
            setRange(z, static_cast<VexEntIndex_t>(v + 1), bounds[0][v], bounds[1][v]);
        if (NodeMap_s* map = VexUtilDataNodeGetReadableRef(z)) {
            const LgIndex_t first[4] = {1, 1, 1, 1};
            VexUtilDataNodeArraySetByRef(map, 1, 4, first);
        }
    } else {
        // Node variables, shared with shareZone where the engine allows it.
        Set altered;
        bool allShared = true;
        const int variables = owner ? owner->getGeometryVariableCount() : 3;
        const std::uint32_t nodes = pool.nodeCount();
        for (int v = 1; v <= variables; ++v) {
            const auto var = static_cast<VexEntIndex_t>(v);
            VexUtilDataValueAlloc(z, var);
            if (VexUtilDataValueGetLocation(z, var) != ValueLocation_Nodal)
                continue;
            altered.add(var);
            if (shareZone > 0) {
                if (VexUtilDataValueIsSharingOk(static_cast<VexEntIndex_t>(shareZone), z, var) == TRUE
                    && VexUtilDataValueShare(static_cast<VexEntIndex_t>(shareZone), z, var) == TRUE)
                    continue;
            }
            allShared = false;
            if (indexSpace && v <= 3)
                continue;
            std::vector<float> values(static_cast<std::size_t>(iMax), 0.0f);
            for (std::uint32_t n = 0; n < nodes; ++n) {
                const HexNode node = pool.node(n);
                const std::int32_t m = planeNodeOf(nodeNumber(node));
                if (m > 0)
                    values[static_cast<std::size_t>(m - 1)] = static_cast<float>(nodeValue(node, v));
            }
            zonevalues::writeZone(z, var, values);
        }
        if (indexSpace && !allShared) {
            std::array<std::vector<float>, 3> xyz;
            for (auto& list : xyz)
                list.assign(static_cast<std::size_t>(iMax), 0.0f);
            for (std::uint32_t n = 0; n < cells; ++n) {
                const HexCell cell = pool.cell(n);
                const CellIJK ijk = cell.getIJK();
                for (int c = 0; c < 8; ++c) {
                    const HexNode node = cell.getCorner(c);
                    const std::int32_t m = node.isNull() ? 0 : planeNodeOf(nodeNumber(node));
                    if (m < 1)
                        continue;
                    xyz[0][static_cast<std::size_t>(m - 1)] = static_cast<float>(ijk.i + kCornerOffset[c][0]);
                    xyz[1][static_cast<std::size_t>(m - 1)] = static_cast<float>(ijk.j + kCornerOffset[c][1]);
                    xyz[2][static_cast<std::size_t>(m - 1)] = static_cast<float>(ijk.k + kCornerOffset[c][2]);
                }
            }
            // The two extra nodes span the whole index box.
            const float box[3] = {float(ni + 1), float(nj + 1), float(nk + 1)};
            for (int v = 0; v < 3; ++v) {
                xyz[v][static_cast<std::size_t>(planeNodeCount)] = 0.0f;
                xyz[v][static_cast<std::size_t>(planeNodeCount) + 1] = box[v];
                zonevalues::writeZone(z, static_cast<VexEntIndex_t>(v + 1), xyz[static_cast<std::size_t>(v)]);
            }
        }
        if (!altered.isEmpty())
            notifyZoneVariablesAltered(z, altered);
        if (!boundsValid)
            computeBounds();
        for (int v = 1; v <= variables; ++v) {
            double minimum = 0.0;
            double maximum = -1.0;
            if (indexSpace && v <= 3) {
                if (allShared)
                    continue;
                minimum = 0.0;
                maximum = (v == 1 ? ni : v == 2 ? nj : nk) + 1;
            } else {
                getVariableRange(v, minimum, maximum);
            }
            if (VexUtilDataValueGetLocation(z, static_cast<VexEntIndex_t>(v)) == ValueLocation_Nodal)
                setRange(z, static_cast<VexEntIndex_t>(v), minimum, maximum);
        }
        if (!indexSpace && parent == nullptr && owner)
            owner->writeExtentNodes(zone, planeNodeCount);
        if (NodeMap_s* map = VexUtilDataNodeGetWritableRef(z))
            VexUtilDataNodeArraySetByRef(map, 1, static_cast<LgIndex_t>(elementNodes.size()), elementNodes.data());
        writeCellVariables(z, cellValues);
        if (axis == 1 || axis == 2) {
            double radius = 0.0;
            double angle = 0.0;
            double depth = 0.0;
            if (!lastCorner.isNull())
                lastCorner.getPolar(radius, angle, depth);
            result = axis == 1 ? radius : angle;
        }
    }
    zonevalues::announce(StateChange_ZonesAdded, {zone});
    writeZoneTags(z, ZoneTag{ZoneKindGrid, tag.gridNumber, tag.inactive, porosity, tag.gridNumber});
    return result;
}

namespace {

// Writes the value of every node (variable 1, 2 or 3) at its zone node
// (place gives it; 0 skips the node) in one array from zone node 1 to the
// highest one written; zone nodes in between keep their values.
template <typename Place>
void writeNodeValues(VexEntIndex_t zone, int variable, HexCellPool& pool, Place place)
{
    FieldData_s* ref = VexUtilDataValueGetWritableNativeRef(zone, static_cast<VexEntIndex_t>(variable));
    if (!ref)
        return;
    const LgIndex_t count = VexUtilDataValueGetCountByRef(ref);
    std::vector<float> values = zonevalues::read(ref);
    LgIndex_t highest = 0;
    const std::uint32_t nodes = pool.nodeCount();
    for (std::uint32_t n = 0; n < nodes; ++n) {
        const HexNode node = pool.node(n);
        const std::int32_t m = place(node);
        if (m < 1 || m > count)
            continue;
        values[static_cast<std::size_t>(m - 1)] = static_cast<float>(nodeValue(node, variable));
        highest = std::max<LgIndex_t>(highest, m);
    }
    zonevalues::write(ref, values.data(), highest, 1);
}

} // namespace

void GridGeometry::fillCoordinateVariables(int zone)
{
    for (int v = 1; v <= 3; ++v)
        writeNodeValues(static_cast<VexEntIndex_t>(zone), v, pool, [](const HexNode& node) { return nodeNumber(node); });
}

void GridGeometry::fillPlaneCoordinateVariables(int zone)
{
    for (int v = 1; v <= 3; ++v)
        writeNodeValues(static_cast<VexEntIndex_t>(zone), v, pool,
                        [this](const HexNode& node) { return planeNodeOf(nodeNumber(node)); });
}

void GridGeometry::fillDepthVariable(int zone)
{
    const auto z = static_cast<VexEntIndex_t>(zone);
    if (VexUtilDataValueGetLocation(z, 3) == ValueLocation_Nodal)
        writeNodeValues(z, 3, pool, [](const HexNode& node) { return nodeNumber(node); });
}

void GridGeometry::fillPlaneDepthVariable(int zone)
{
    writeNodeValues(static_cast<VexEntIndex_t>(zone), 3, pool,
                    [this](const HexNode& node) { return planeNodeOf(nodeNumber(node)); });
}

} // namespace vantrexzq
