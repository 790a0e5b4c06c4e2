// What a zone shows of itself, found from its connectivity and the frame's
// value blanking (coordinates play no part):
//   volumes (ordered IJK zones, tetrahedra, bricks): the exposed faces, the
//     faces without a neighbour element or whose neighbour is blanked (or
//     the surfaces a SurfaceChoice names);
//   surfaces (ordered IJ, IK or JK zones, triangles, quadrilaterals): every
//     element shown;
//   lines (ordered zones with one dimension, line segments): every segment
//     shown;
//   a single point: nothing but the node (scatter symbols).
// Polygon and polyhedron zones, and zones of more than 2^32 - 1 nodes or
// elements, show nothing.
//
// The topology of a zone is cached per frame and zone, and made again when
// the zone's size or connectivity, its node map, the blanking constraints or
// the values they read change.
#pragma once

#include "model/Elements.h"

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {

struct Frame;
struct Zone;

struct ZoneFace {
    uint32_t node[4];  // 0-based; node[3] == node[2] for triangles
    uint32_t element;  // 1-based
    uint8_t count;     // 3 or 4
    bool volume;       // a face of a volume element (oriented outwards when drawn)
};

struct ZoneSegment {
    uint32_t a, b;    // 0-based nodes
    uint32_t element; // 1-based
};

// An edge of the shown faces: its nodes and the faces on either side (the
// second -1 when only one face has the edge).
struct ZoneEdge {
    uint32_t a, b;
    int64_t face1, face2;
};

struct ZoneTopology {
    int rank = 0; // 3 volume, 2 surface, 1 lines, 0 a point
    bool supported = true;
    LgIndex_t nodes = 0;
    LgIndex_t elements = 0;
    std::vector<ZoneFace> faces;
    std::vector<ZoneSegment> segments;
    // Per element (0-based) whether blanking leaves it shown; empty when
    // every element is shown.
    std::vector<uint8_t> shown;
    // Grows with every topology made, so that what is derived from one can
    // tell it from the next.
    uint64_t generation = 0;

    bool elementShown(LgIndex_t element) const
    {
        return shown.empty() || (element >= 1 && element <= static_cast<LgIndex_t>(shown.size()) &&
                                 shown[static_cast<size_t>(element - 1)] != 0);
    }
    // Calls visit for every edge of the faces once, ordered by its nodes.
    // The sides of the faces are sorted for it (12 bytes each, for the
    // call only).
    void forEachEdge(const std::function<void(const ZoneEdge &)> &visit) const;
};

// Which surfaces of a volume zone are shown ("Surfaces" "SurfacesToPlot"
// of its field map): boundary and exposed cell faces alike are the exposed
// faces; every surface adds the faces between shown cells; the I, J and K
// planes of ordered volume zones are the planes of their "IRange",
// "JRange" and "KRange" ("Min", "Max", "Skip": 1-based node indices, 0 and
// below counting back from the last node, 0 the last) through the zone,
// and the exposed faces for other zones.
struct SurfaceChoice {
    int surfaces = SurfacesToPlot_BoundaryFaces;
    LgIndex_t range[3][3] = {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}};

    bool planes() const;
    // Direction 0 I, 1 J, 2 K.
    bool showsPlanes(int direction) const;
    // The 0-based node indices of the planes of a direction with this many
    // nodes.
    std::vector<LgIndex_t> planeIndices(int direction, LgIndex_t nodes) const;
    std::string key() const;
};

// The topology of a zone as the frame shows it; useBlanking applies the
// frame's value blanking. Never null.
std::shared_ptr<const ZoneTopology> zoneTopology(const Frame &frame, Zone &zone, bool useBlanking,
                                                 const SurfaceChoice &choice = SurfaceChoice());

// Forgets every cached topology (tests and engine reset).
void clearZoneTopologies();

} // namespace vx
