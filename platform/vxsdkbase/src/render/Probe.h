// Probing and point picking of field plots through the pick buffer.
//
// A probe click in a 2D or 3D field plot takes the element under the mouse
// from the frame's pick buffer (render/PickBuffer.h), finds where the line
// of sight meets that element's faces (or, for lines, comes nearest), and
// keeps: the zone, the element's cell (the 1-based value index of its
// cell-centred values), and the point as weights of the element's nodes,
// so that every variable's value there can be read: nodal values
// interpolated linearly over the face's triangles, cell-centred values of
// the cell. A nearest-point probe (Ctrl held, or forced by the installed
// callback) takes the node of that element nearest to the mouse on the
// screen, or, with no element under the mouse, the nearest node of all the
// zones drawn; its point index is that node (1-based).
#pragma once

#include "model/Picks.h"

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace vx {

struct Frame;
struct Page;
struct Zone;

struct ProbeResult {
    bool valid = false;
    bool nearest = false;
    VexUniqueID_t frameID = 0;
    VexUniqueID_t dataSetID = 0;
    VexUniqueID_t zoneUid = 0;
    LgIndex_t element = 0;    // 1-based, 0 none
    LgIndex_t cellIndex = 0;  // 1-based value index of the cell, 0 none
    LgIndex_t pointIndex = 0; // 1-based node of a nearest-point probe, 0 none
    std::vector<std::pair<LgIndex_t, double>> weights; // 0-based nodes
    double position[3] = {0, 0, 0};
};

struct ProbeState {
    ProbeResult last;
    bool haveLast = false; // a probe was made (for repeating it)
};

// Probes at a work-area pixel of the current page; true when a point was
// found. The result is kept for the VexUtilProbeField queries.
bool probeAt(Page &page, int32_t x, int32_t y, bool nearest);

// A probe click of the probe mouse mode: probes and calls the installed
// probe callback. Always takes the click.
bool probeClick(Page &page, int32_t x, int32_t y, bool control);

// Calls the probe callback again with the kept probe; false without one.
bool repeatLastProbe();

// The zone of the last probe in its data set (0 when none or deleted).
Zone *probedZone(VexEntIndex_t *number = nullptr);
// The value of a variable at the probed point; false when the variable has
// no values in the probed zone.
bool probedValue(VexEntIndex_t var, double &value);

// The object of the frame's plot under a paper point (inches), from its
// pick buffer: a zone, scatter symbol or contour legend of a field plot, a
// line map of an XY plot. Nothing when no buffer can be drawn.
std::vector<PickEntry> plotObjectsAt(Frame &frame, double paperX, double paperY);
// The zones and line maps whose every pixel in the pick buffer lies inside
// a paper rectangle; false when no buffer can be drawn.
bool plotObjectsInRect(Frame &frame, double x0, double y0, double x1, double y1, std::vector<PickEntry> &out);

} // namespace vx
