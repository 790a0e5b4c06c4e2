// The box of a legend laid out in rows: placed by the legend's "XYPos" "X"
// and "Y" (percent of the frame) and "AnchorAlignment" (AnchorAlignment_e:
// which corner or side of the box lies at that position), and drawn as its
// "Box" says ("BoxType", "Color", "FillColor", "LineThickness" percent of
// the frame height). Style paths lie under prefix (".../Legend/").
#pragma once

#include "render/Canvas.h"

#include <string>

namespace vx {

struct FrameDrawContext;

// Places and draws the box of a legend width by height pixels; the box.
PixelRect drawLegendBox(FrameDrawContext &context, const std::string &prefix, double width, double height);

} // namespace vx
