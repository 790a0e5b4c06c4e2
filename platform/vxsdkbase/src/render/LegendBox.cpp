#include "render/LegendBox.h"

#include "model/FrameStyle.h"
#include "render/FrameDraw.h"

#include <algorithm>

namespace vx {

PixelRect drawLegendBox(FrameDrawContext &c, const std::string &prefix, double width, double height)
{
    const Frame &f = c.frame;
    auto number = [&](const char *leaf, double fallback) { return frameNumber(f, prefix + leaf, -1, fallback); };
    const double ax = c.toPixelX(number("XYPos/X", 95.0));
    const double ay = c.toPixelY(number("XYPos/Y", 80.0));
    const int alignment = static_cast<int>(number("AnchorAlignment", AnchorAlignment_TopRight));
    const int col = std::max(0, std::min(2, alignment % 3)), line = std::max(0, std::min(2, alignment / 3));
    const PixelRect box{ax - 0.5 * col * width, ay - 0.5 * line * height, width, height};

    Canvas &canvas = c.canvas;
    const int boxType = static_cast<int>(number("Box/BoxType", TextBox_Filled));
    if (boxType == TextBox_Filled) {
        canvas.color(static_cast<VexColorIndex_t>(number("Box/FillColor", 7)));
        canvas.fillRect(box);
    }
    if (boxType != TextBox_None) {
        canvas.color(static_cast<VexColorIndex_t>(number("Box/Color", 0)));
        canvas.lineWidth(c.heightPercent(number("Box/LineThickness", 0.1)));
        canvas.strokeRect(box);
        canvas.lineWidth(1.0);
    }
    return box;
}

} // namespace vx
