// XY line plots (plot type 3; polar plots, type 5, are drawn the same way):
// the grid area of "XYLineAxis" "ViewportPosition" (percent of the frame),
// its fill, grid lines, precise grid and border, the active line maps
// clipped to it, the marker grid line of X axis 1, the axes and the line
// legend.
//
// Each active line map draws its zone's X and Y variables: ordered zones as
// one line per I, J or K line ("Indices" "IJKLines"), line-segment zones
// segment by segment, other finite-element zones through their nodes in
// order; points are sorted within a line when "Assign" "Sort" asks (1 by
// the independent variable, 2 by the dependent one, 3 by "SortVar"). Points
// an axis cannot show (not finite, not positive on a log axis) break the
// line. Curves of every type are drawn as straight segments.
//
// Layers and map styles: lines ("Lines": "Show", "Color", "LinePattern",
// "PatternLength", "LineThickness"), bar charts ("BarCharts": bars from 0
// to each point, "Size" wide, filled as "FillMode" says, outlined in
// "Color"), error bars ("ErrorBars": the "Var" values as extents of
// "BarType" ErrorBar_e, capped "Size" wide), symbols ("Symbols": geometric
// shapes or a character, "Size", filled as "FillMode" or "IsFilled" says,
// every "Skipping"-th point, or with "SkipMode" 1 the points at least
// "Skipping" percent of the frame height from the last symbol drawn on the
// line; line-art symbols come from the frame's
// line-art provider, render/LineArtSymbols.h). Sizes and thicknesses are
// percent of the frame height.
#pragma once

#include "render/FrameDraw.h"

#include <string>

namespace vx {

struct Frame;
struct LineMap;

// How a line map looks, read once for drawing.
struct LineMapLook {
    bool showLines = true;
    Rgb lineColor;
    LinePattern_e pattern = LinePattern_Solid;
    double patternPixels = 0.0;
    double lineWidth = 1.0;
    bool showSymbols = false;
    int shape = GeomShape_Square; // GeomShape_e; GeomShape_Character for text symbols
    std::string character;
    double symbolPixels = 8.0;
    Rgb symbolColor;
    bool symbolFilled = false;
    Rgb symbolFill;
    double symbolLineWidth = 1.0;
    int symbolSkip = 1;           // SkipMode 0: every symbolSkip-th point
    double symbolSpacingPixels = 0.0; // SkipMode 1: the least distance between symbols
    // Line-art symbols: the frame whose provider draws them and the map's
    // zone; in the pick pass they take the symbol colour.
    const Frame *frame = nullptr;
    VexEntIndex_t zone = 0;
    bool pickPass = false;
};

LineMapLook lineMapLook(const FrameDrawContext &context, const LineMap &map);

// A symbol centred at (x, y), size pixels across; a line-art symbol is the
// line art of the point (from 1; 0: the provider's sample), or a circle when
// the frame names no provider.
void drawSymbol(Canvas &canvas, const LineMapLook &look, double x, double y, LgIndex_t point = 0);

// The legend of the active line maps (LineLegend.cpp).
void drawLineLegend(FrameDrawContext &context);

} // namespace vx
