// The stream traces of 3D field plots (model/Streamtraces.h): each trace's
// path (model/StreamIntegration.h) through the zone its seed lies in, drawn
// as a black line of 0.2 percent of the frame height; ribbons and rods are
// drawn as their centre lines. A trace whose zone is gone, or whose zone is
// not drawn, shows nothing.
#pragma once

#include "render/FieldParts.h"

namespace vx {
namespace field {

void drawStreamtraces(FieldPass &p, const std::vector<ZoneDraw> &zones);

} // namespace field
} // namespace vx
