// The contour legend of a contour group: a colour bar of the group's bands
// (or of the continuous map) with the level values beside it, a header with
// the variable's name, in an optional box. Style values under
// "GlobalContour" "Legend" (object = the group): "Show", "ShowHeader",
// "IsVertical", "AnchorAlignment" and "XYPos" (the anchor point, frame
// percent), "RowSpacing", "OverlayBarGrid", "TextColor", the text shapes'
// "Height" (frame percent of the frame height) and "Font", "Box" ("BoxType",
// "Margin", "Color", "FillColor", "LineThickness"); "Labels"
// "AutoLevelSkip" labels every n-th level and "Labels" "NumFormat"
// "Precision" sets the significant digits.
// In the pick pass the legend's box is one pickable object.
#pragma once

#include "render/ColorMaps.h"

#include <functional>
#include <string>
#include <vector>

namespace vantrex {
namespace sdk {
namespace rendering {
class OpenGLInterface;
}
} // namespace sdk
} // namespace vantrex

namespace vx {

struct Frame;
struct FieldTarget;

// Where the legend lies, in pixels of the frame's viewport (origin at the
// bottom left of the frame).
struct LegendLayout {
    bool shown = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the box
    // Colour swatches, bottom (or left) first: rectangle and colour.
    struct Swatch {
        double x0, y0, x1, y1;
        Rgb8 bottom, top; // a continuous bar shades from bottom to top
    };
    std::vector<Swatch> swatches;
    struct Label {
        std::string text;
        double x, y;     // the anchor point
        bool header;     // the header (else a level value)
    };
    std::vector<Label> labels;
    double numberHeight = 0; // pixels
    double headerHeight = 0;
};

// Text the legend draws with: the width of a text in pixels, and drawing it
// with its left end, vertical middle at (x, y) in frame viewport pixels.
struct LegendText {
    std::function<double(const std::string &text, int font, double heightPixels)> width;
    std::function<void(const std::string &text, int font, double heightPixels, double x, double y, Rgb8 color)> draw;
};
// The engine's text drawing hands itself here; without it the labels are
// measured by an estimate and left out.
void setLegendText(LegendText text);

// The legend of the coloring's group in a frame of width x height pixels.
LegendLayout contourLegendLayout(const Frame &frame, const ContourColoring &coloring, int width, int height);
// Formats a level value as the legend shows it.
std::string legendNumber(double value, int precision);

// Draws the legend (the pick pass: its box in its pick colour).
void drawContourLegend(vantrex::sdk::rendering::OpenGLInterface &gl, const Frame &frame, const FieldTarget &target,
                       const ContourColoring &coloring);

} // namespace vx
