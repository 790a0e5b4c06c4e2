// The cut of a volume zone by a plane: the polygon in which the plane cuts
// each volume cell (ordered volume zones, bricks, tetrahedra), its corners
// on the cell's edges (model/CutSurface.h).
//
// A corner on the plane counts as lying behind it (against the normal), so
// a cell face lying in the plane is cut once, by the cell in front of it;
// when the whole zone lies behind the plane (a plane through the zone's
// front face) it counts as lying in front.
#pragma once

#include "core/VecMath.h"
#include "model/CutSurface.h"

#include <cstdint>
#include <vector>

namespace vx {

struct Zone;

struct CutPlane {
    Vec3 origin;
    Vec3 normal{1.0, 0.0, 0.0}; // any length but zero
};

// Adds the cut to the surface. Cells whose entry of shown is 0 are not cut
// (an empty shown cuts every cell).
void cutZoneByPlane(Zone &zone, const ZoneCoordinates &coords, const CutPlane &plane,
                    const std::vector<uint8_t> &shown, CutSurface &out);

} // namespace vx
