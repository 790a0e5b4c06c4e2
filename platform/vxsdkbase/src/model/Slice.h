// Slice zones: the cut of a frame's active volume zones (ordered volume
// zones, bricks, tetrahedra) by a plane of any orientation, as a new
// quadrilateral zone. Elements hidden by value blanking are not cut.
#pragma once

#include "model/SliceCut.h"

#include <vxsdkbase/VexTypes.h>

namespace vx {

struct Frame;
struct Zone;

struct SlicePlane {
    CutPlane plane;
    bool copyCellCentred = true;
};

// The new zone (named "Slice", the last zone of the frame's data set), or
// null with the last error set: no data set, no X, Y and Z variables, a
// normal of length zero, or a plane that cuts no element. Each cut element
// becomes a polygon of 3 to 6 nodes (nodes shared with the polygons of the
// neighbouring elements), stored as one or two quadrilaterals (a triangle
// repeats its last node). Nodal values are interpolated along the cut
// edges (cell-centred ones averaged onto the nodes first); cell-centred
// values are copied from the cut element when asked (nodal ones averaged
// over it). Variables keep the type and location they have in the first
// zone cut.
Zone *cutSliceZone(Frame &frame, const SlicePlane &plane, const char *functionName);

} // namespace vx
