// Drawing one frame of a picture: what the page drawing hands to the plot
// renderers of the frame.
//
// GL state on entry of every plot renderer (and what it must leave behind):
// - the viewport is the whole target; the projection is an orthographic one
//   in target pixels, origin at the top left, y downwards; the modelview
//   matrix is the identity;
// - the scissor test is on, clipped to the frame (Canvas::clip());
// - depth test, lighting, culling, texturing and line stipple are off;
//   blending is on with (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); the line
//   width is 1.
// A renderer that needs other state (a 3D projection, a viewport of its own,
// depth testing) changes it between push and pop of the attribute and matrix
// stacks; the page drawing also brackets each renderer so.
#pragma once

#include "render/Canvas.h"

#include <vxsdkbase/VexTypes.h>

namespace vx {

struct Frame;

struct FrameDrawContext {
    Frame &frame;
    Canvas &canvas;
    // The frame in target pixels (top left origin, y downwards).
    PixelRect rect;
    // Pixels per inch of paper in this picture (text in points, sizes in
    // inches).
    double pixelsPerInch = 96.0;
    // True when the frame is drawn for the pick buffer (flat colours that
    // name objects, no text smoothing, no blending).
    bool pickPass = false;

    // Frame coordinates (percent, x to the right, y upwards) to pixels.
    double toPixelX(double frameX) const { return rect.x + frameX / 100.0 * rect.w; }
    double toPixelY(double frameY) const { return rect.y + (1.0 - frameY / 100.0) * rect.h; }
    double fromPixelX(double px) const { return rect.w != 0.0 ? (px - rect.x) / rect.w * 100.0 : 0.0; }
    double fromPixelY(double py) const { return rect.h != 0.0 ? (1.0 - (py - rect.y) / rect.h) * 100.0 : 0.0; }
    // A length given in percent of the frame height, in pixels.
    double heightPercent(double percent) const { return percent / 100.0 * rect.h; }
    double widthPercent(double percent) const { return percent / 100.0 * rect.w; }
};

// Plot renderers by plot type. The field plot (plot types 1 and 2) lives in
// FieldPlot.cpp, the XY line plot (3, and 5 drawn as XY) in XYPlot.cpp.
void drawFieldPlot(FrameDrawContext &context);
void drawXYPlot(FrameDrawContext &context);

} // namespace vx
