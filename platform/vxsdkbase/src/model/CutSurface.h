// Surfaces cut through the volume cells of one zone (slices and
// iso-surfaces): vertices on the edges of the cells, and polygons of them,
// each inside one cell. A vertex found again on the same edge (from the next
// cell) is the same vertex, so a surface is continuous across the faces
// between cells. Zones of more than 2^32 - 1 nodes are not cut.
#pragma once

#include "core/VecMath.h"
#include "model/DataSet.h"
#include "model/Elements.h"
#include "model/ZoneValues.h"

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vx {

struct Zone;

struct CutVertex {
    LgIndex_t a = 0; // 0-based nodes of the zone; a == b for a vertex on a node
    LgIndex_t b = 0;
    double t = 0.0;  // the place between them, from a (0) to b (1)
};

struct CutSurface {
    std::vector<CutVertex> vertices;
    std::vector<Vec3> points;        // where each vertex lies, in grid coordinates
    std::vector<uint32_t> corners;   // the vertices of the polygons, one polygon after another
    std::vector<uint32_t> starts{0}; // polygon p: corners[starts[p]] up to corners[starts[p + 1]]
    std::vector<LgIndex_t> elements; // the cell of each polygon: its element (1-based)
    std::vector<LgIndex_t> cells;    // and its cell-centred value index (0-based)

    size_t polygonCount() const { return elements.size(); }
    bool empty() const { return elements.empty(); }
    uint32_t cornerCount(size_t polygon) const { return starts[polygon + 1] - starts[polygon]; }
    const uint32_t *polygon(size_t polygon) const { return corners.data() + starts[polygon]; }
};

// The nodal X, Y and Z of a zone; not valid when a coordinate variable is
// missing, not nodal, or has no values.
struct ZoneCoordinates {
    ZoneValues axis[3];

    bool open(Zone &zone, const VexEntIndex_t vars[3]);
    bool valid() const { return axis[0].valid() && axis[1].valid() && axis[2].valid(); }
    Vec3 at(LgIndex_t node) const { return {axis[0](node), axis[1](node), axis[2](node)}; }
};

// The nodal values of a zone variable: its own values, or cell-centred
// values averaged onto the nodes.
class NodalValues {
public:
    bool open(Zone &zone, VexEntIndex_t var);
    bool valid() const { return values_.valid() || derived_ != nullptr; }
    double operator()(LgIndex_t node) const
    {
        if (derived_)
            return node >= 0 && node < static_cast<LgIndex_t>(derived_->size()) ? (*derived_)[static_cast<size_t>(node)]
                                                                                 : 0.0;
        return values_(node);
    }

private:
    ZoneValues values_;
    const std::vector<double> *derived_ = nullptr;
};

// Adds vertices and polygons to a surface, sharing the vertices of an edge.
class CutBuilder {
public:
    CutBuilder(CutSurface &surface, const ZoneCoordinates &coords) : surface_(surface), coords_(coords) {}
    // The vertex at t between nodes a and b (t 0 or 1 names the node).
    uint32_t vertex(LgIndex_t a, LgIndex_t b, double t);
    void polygon(const uint32_t *vertices, int count, LgIndex_t element, LgIndex_t cell);

private:
    CutSurface &surface_;
    const ZoneCoordinates &coords_;
    std::unordered_map<uint64_t, uint32_t> byEdge_;
};

// Whether the zone can be cut: volume cells of fewer than 2^32 nodes.
bool cuttable(const Zone &zone);

// Calls visit(element, corners, count, cellIndex) for each volume cell of
// the zone that shown leaves (an empty shown leaves every cell) whose
// corners (in brick order, model/Elements.h) are all nodes of the zone.
template <class Visit>
void forEachVolumeCell(const Zone &zone, const std::vector<uint8_t> &shown, Visit &&visit)
{
    const LgIndex_t nodes = zone.nodeCount();
    const LgIndex_t elements = zone.elementCount();
    LgIndex_t corners[8], cell = 0;
    for (LgIndex_t e = 1; e <= elements; ++e) {
        if (!shown.empty() && !shown[static_cast<size_t>(e - 1)])
            continue;
        const int count = volumeCellCorners(zone, e, corners, cell);
        bool valid = count > 0;
        for (int c = 0; c < count && valid; ++c)
            valid = corners[c] >= 0 && corners[c] < nodes;
        if (valid)
            visit(e, static_cast<const LgIndex_t *>(corners), count, cell);
    }
}

// A variable's values on a surface: per vertex, interpolated along the edge
// from the nodal values (cell-centred values averaged onto the nodes); per
// polygon, the value of its cell (nodal values averaged over the cell).
// False when the zone has no values of the variable.
bool cutVertexValues(Zone &zone, VexEntIndex_t var, const CutSurface &surface, std::vector<double> &out);
bool cutPolygonValues(Zone &zone, VexEntIndex_t var, const CutSurface &surface, std::vector<double> &out);

} // namespace vx
