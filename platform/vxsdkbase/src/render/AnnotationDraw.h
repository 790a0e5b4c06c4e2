// Texts and geometries of a frame, drawn in creation order over the plot;
// geometries with draw order 1 under it instead, over the frame's
// background and below everything the plot draws.
//
// Positions: grid coordinates go through the frame's axes (3D texts made
// with VexUtilText3DCreate and 3D polylines through the 3D view), frame
// coordinates are percent of the frame. Sizes: text heights in points (1/72
// inch of paper), percent of the frame height, or grid units along Y; line
// thicknesses, pattern lengths and box margins as the model keeps them
// (percent of the frame height; box margins percent of the text height).
// Rectangles, squares and images stand on their corner (anchor) and extend
// to the right and upwards; squares and circles take their size along X.
//
// Clipping: items placed in grid coordinates with clipping 0 stay inside
// the plot's grid area (2D and XY frames); everything else is clipped to
// the frame.
#pragma once

#include "render/FrameDraw.h"

namespace vx {

enum class AnnotationLayer { BeforeData, AfterData };
void drawFrameAnnotations(FrameDrawContext &context, AnnotationLayer layer);

// A point of the frame in pixels; false when it has no place in the frame
// (no axis scale, behind the 3D viewer).
bool framePointToPixels(const FrameDrawContext &context, CoordSys_e system, double x, double y, Pt &out);

} // namespace vx
