// The axis box of 3D field plots and their orientation axis.
//
// The box spans the axis ranges ("ThreeDAxis" "XDetail", "YDetail",
// "ZDetail" "RangeMin" to "RangeMax"). An axis shown ("ShowAxis") draws:
//   the edges of the box along it that border a face turned away from the
//     viewer ("AxisLine" "Color", "LineThickness"), hidden by the data in
//     front of them;
//   grid lines at its ticks across the faces turned away that run along it
//     ("Gridlines", "MinorGridlines": "Show", "Color", "LinePattern",
//     "PatternLength", "LineThickness");
//   on one edge of the box's outline (the lowest on the screen; for Z the
//     leftmost) ticks pointing out of the box ("Ticks" "ShowOnAxisLine",
//     minor ticks "NumMinOrTicks"), their labels ("TickLabel" "Show",
//     "Color", "TextShape", "NumFormat") and the axis title ("Title"
//     "TitleMode" 0 none, 1 the axis variable's name, 2 "Text"; "Color",
//     "TextShape") beyond them.
// Ticks fall every 1, 2 or 5 times a power of ten ("AutoGrid"), or every
// "GRSpacing" from "GRAnchor".
//
// The orientation axis ("ThreeDAxis" "FrameAxis" "Show"): three lines from
// "XYPos" (frame percent) along the grid's X, Y and Z directions as the view
// turns them, "Size" percent of the frame height long, in "Color" and
// "LineThickness", each marked with its letter.
#pragma once

#include "render/FieldParts.h"

namespace vx {

struct FrameDrawContext;

namespace field {

// Whether the frame shows any part of its axis box or orientation axis.
bool showsAxisBox(const Frame &frame);
// The box's edges and grid lines, in the plot's 3D projection with depth.
void drawAxisBoxLines(FieldPass &p);
// Ticks, labels and titles, in the canvas's pixel space.
void drawAxisBoxLabels(FrameDrawContext &context, const FrameSetup &setup);
// The orientation axis, in the canvas's pixel space.
void drawOrientationAxis(FrameDrawContext &context, const FrameSetup &setup);

} // namespace field
} // namespace vx
