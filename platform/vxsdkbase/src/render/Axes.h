// Axes of XY line plots: the mapping of an axis range onto pixels, the tick
// values, and the drawing of axis lines, ticks, tick labels, titles and
// grid lines.
//
// Style values per axis (object number = axis number 1 to 5) under
// "XYLineAxis" / "XDetail" or "YDetail": "RangeMin", "RangeMax",
// "CoordScale" (1 logarithmic), "IsReversed", "AutoGrid", "GRSpacing",
// "GRAnchor"; "Ticks" "ShowOnAxisLine", "TickDirection" (0 out of the grid
// area, 1 into it, 2 across the line), "NumMinOrTicks"; "TickLabel" "Show",
// "Color", "Skip", "Angle", "Offset", "TextShape" ("Font", "Height",
// "SizeUnits"), "NumFormat" (NumberFormat.h; with "Formatting" 8 each label
// comes from the dynamic label callback that "DynamicLabelName" names,
// render/DynamicLabels.h); "Title" "TitleMode" (0 none,
// 1 the name of the axis variable, 2 "Text"), "Text", "Color", "Offset",
// "TextShape"; "AxisLine" "Show", "Color", "LineThickness", "Offset";
// "Gridlines" and "MinorGridlines" "Show", "Color", "LinePattern",
// "PatternLength", "LineThickness".
//
// Placement: X axis 1 below the grid area, Y axis 1 on its left; further
// axes opposite (X above, Y on the right), each next one farther out by
// eight percent of the frame, or by its "AxisLine" "Offset" (percent of the
// frame) when that is set. An XY axis with "AxisLine" "AxisAlignment" 2
// stands on the low side (below, left), with 3 on the high side (above,
// right), "Offset" away from the grid area. Offsets, sizes and thicknesses are percent of
// the frame height. Text heights in "SizeUnits" 1 are percent of the frame
// height, in 2 points.
#pragma once

#include "render/FrameDraw.h"

#include <string>
#include <vector>

namespace vx {

struct AxisScale {
    double min = 0.0; // the range in data values
    double max = 1.0;
    bool log = false;
    double pixelMin = 0.0; // where min and max lie along the axis
    double pixelMax = 1.0;

    // NaN for values the axis cannot show (not positive on a log axis).
    double toPixel(double value) const;
    bool valid() const;
};

struct AxisTick {
    double value = 0.0;
    bool major = true;
};

// Major ticks every 1, 2 or 5 times a power of ten for about five
// divisions (autoGrid), or every spacing from anchor; log axes tick whole
// decades. minorCount minor ticks between majors (2 to 9 of each decade on
// log axes with minorCount above 0). At most a few hundred ticks.
std::vector<AxisTick> axisTicks(const AxisScale &scale, bool autoGrid, double spacing, double anchor,
                                int minorCount);

struct XYAxis {
    std::string group = "XYLineAxis"; // whose style values: "XYLineAxis", or "TwoDAxis" of 2D field plots
    char letter = 'X';
    int number = 1;
    AxisScale scale;
    double linePosition = 0.0; // y of an X axis, x of a Y axis, in pixels
    int outward = 1;           // +1: away from the grid is down / right
    std::string title;         // resolved; empty for none
    std::vector<AxisTick> ticks;
};

// The axis as the frame's style values describe it; slot counts the axes
// of the letter drawn so far (0 for axis 1).
XYAxis makeXYAxis(const FrameDrawContext &context, char letter, int number, const PixelRect &grid, int slot,
                  const std::string &variableName);
// The same for the axes of another group of style values (the axes of 2D
// field plots, "TwoDAxis", whose values take no axis number).
XYAxis makeAxis(const FrameDrawContext &context, const std::string &group, char letter, int number,
                const PixelRect &grid, int slot, const std::string &variableName);

void drawGridLines(FrameDrawContext &context, const XYAxis &axis, const PixelRect &grid);
void drawAxis(FrameDrawContext &context, const XYAxis &axis);

// Text height in pixels of a "TextShape" under prefix ("Height" and
// "SizeUnits"), the default height in percent of the frame height.
double textShapePixels(const FrameDrawContext &context, const std::string &prefix, LgIndex_t offset,
                       double defaultPercent);

} // namespace vx
