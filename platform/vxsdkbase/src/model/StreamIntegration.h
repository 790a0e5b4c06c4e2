// The path of a volume stream trace through the cells of one zone (ordered
// volume zones, bricks): from the seed forward and backward along the vector
// field (nodal values, or cell-centred ones averaged onto the nodes),
// interpolated trilinearly in each cell. Each step is a second-order
// Runge-Kutta step of about a quarter of the cell it starts in; each point
// is found in its cell by inverting the cell's trilinear map, moving to the
// neighbouring cell across the face it left by (the zone's face neighbours
// for bricks). A path ends where it leaves the zone, where the field
// vanishes or is not a number, where it comes back to its seed (a closed
// path), or after kMaxStreamSteps steps each way.
#pragma once

#include "model/CutSurface.h"

#include <vector>

namespace vx {

struct Zone;

constexpr int kMaxStreamSteps = 5000;

// The points of the path in order, the seed among them; empty when the seed
// is not in element (1-based) of the zone or the field cannot be read.
std::vector<Vec3> streamPath(Zone &zone, const ZoneCoordinates &coords, const NodalValues vector[3], LgIndex_t element,
                             const Vec3 &seed);

} // namespace vx
