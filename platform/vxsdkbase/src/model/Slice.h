// Slices: the cut of a frame's active brick zones by a vertical plane, as a
// new quadrilateral zone. Elements hidden by value blanking are not cut.
#pragma once

#include <vxsdkbase/VexTypes.h>

namespace vx {

struct Frame;
struct Zone;

struct SlicePlane {
    double origin[3] = {0.0, 0.0, 0.0};
    double normal[3] = {1.0, 0.0, 0.0};
    bool copyCellCentred = true;
};

// The new zone (named "Slice", the last zone of the frame's data set), or
// null with the last error set: no data set, a plane that is not vertical,
// or a plane that cuts no element. Each cut element becomes a polygon of 3
// to 6 nodes, stored as one or two quadrilaterals (a triangle repeats its
// last node). Nodal values are interpolated along the cut edges; cell
// values are copied from the cut element when asked.
Zone *cutVerticalSlice(Frame &frame, const SlicePlane &plane, const char *functionName);

} // namespace vx
