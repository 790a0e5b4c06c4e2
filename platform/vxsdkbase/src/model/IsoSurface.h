// Iso-surfaces of a volume zone: where a variable's nodal values (or its
// cell-centred values averaged onto the nodes) take a value, found cell by
// cell by splitting each brick into six tetrahedra around its diagonal from
// corner 0 to corner 6 (the same split in every cell, so neighbouring cells
// meet on the same triangles) and interpolating linearly along their edges.
// Each tetrahedron gives a triangle or a quadrilateral (model/CutSurface.h).
#pragma once

#include "model/CutSurface.h"

#include <cstdint>
#include <vector>

namespace vx {

struct Zone;

// Adds the iso-surface at value to the surface. Cells whose entry of shown
// is 0 are left out (an empty shown takes every cell).
void isoSurface(Zone &zone, const ZoneCoordinates &coords, const NodalValues &values, double value,
                const std::vector<uint8_t> &shown, CutSurface &out);

} // namespace vx
