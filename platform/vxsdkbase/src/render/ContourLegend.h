// The contour legend of a contour group: a colour bar of the group's bands
// (or of the continuous map) with the level values beside it, a header with
// the variable's name, in an optional box. Style values under
// "GlobalContour" "Legend" (object = the group): "Show", "ShowHeader",
// "IsVertical", "XYPos" "X" and "Y" (percent of the frame) and
// "AnchorAlignment" (AnchorAlignment_e: which corner or side of the box lies
// there), "RowSpacing", "OverlayBarGrid" (outlines between the swatches),
// "TextColor", "NumberTextShape" and "HeaderTextShape" ("Font", "Height",
// "SizeUnits"), "Box" ("BoxType", "Color", "FillColor", "LineThickness",
// "Margin" in percent of the number height). "Labels" "AutoLevelSkip"
// labels every n-th level, "Labels" "NumFormat" formats them.
// In the pick pass the legend's box is one pickable object.
#pragma once

#include "render/Canvas.h"
#include "render/ColorMaps.h"
#include "render/FrameDraw.h"

#include <string>
#include <vector>

namespace vx {

// Where the legend lies, in the canvas's pixels (top left origin).
struct LegendLayout {
    bool shown = false;
    PixelRect box;
    // Colour swatches, lowest values first; a continuous bar shades each
    // from its low end to its high end.
    struct Swatch {
        PixelRect rect;
        Rgb8 low, high;
    };
    std::vector<Swatch> swatches;
    bool vertical = true;
    struct Label {
        std::string text;
        double x, y; // the left end of the text, its vertical middle
        bool header;
    };
    std::vector<Label> labels;
};

LegendLayout contourLegendLayout(FrameDrawContext &context, const ContourColoring &coloring);
void drawContourLegend(FrameDrawContext &context, const ContourColoring &coloring);

} // namespace vx
