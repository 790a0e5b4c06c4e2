// Picking of the current page's top frame in paper coordinates (inches from
// the paper's top left): texts by the box their height and length span,
// geometries by their outline's bounding box, XY axes by the edges of the
// grid area. What only the drawn picture knows (the zone, scatter symbol or
// legend under the mouse, the zones inside a rectangle) comes from the
// frame's pick buffer (render/Probe.h); where no buffer can be drawn, zones
// in a rectangle go by the extent of their axis variables and a click over
// the plot picks nothing more.
#pragma once

#include "model/Picks.h"

#include <vector>

namespace vx {

// What a rectangle picks.
struct RectSelection {
    bool texts = true;
    bool geoms = true;
    bool zones = true; // the zones of field plots and the line maps of XY plots
};
// Adds what lies inside the rectangle to the pick list; the number added.
int addAllInRect(double x1, double y1, double x2, double y2, const RectSelection &what);
// What lies under a point, topmost first.
std::vector<PickEntry> objectsAt(double paperX, double paperY);

} // namespace vx
