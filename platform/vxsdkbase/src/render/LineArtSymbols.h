// Extended (line-art) scatter symbols: the providers registered through the
// scatter-symbol manager (vxsdkbase/ScatterSymbolManager.h), the line art of
// one point as the frame's provider ("GlobalScatter" "LineArtProvider")
// draws it, and its drawing in pixels.
#pragma once

#include "render/Canvas.h"

#include <vxsdkbase/ScatterSymbolManager.h>

#include <map>
#include <string>

namespace vx {

struct Frame;

struct LineArtProvider {
    LineArtProvider_pf provider = nullptr;
    double sizeFactor = 1.0;
    double origin[2] = {0.0, 0.0};
};

using LineArtProviders = std::map<std::string, LineArtProvider>;

// The line art of one point and how it sits on the point.
struct LineArtSymbol {
    LineArtList elements;
    double sizeFactor = 1.0;
    double origin[2] = {0.0, 0.0};
};

// Asks the provider the frame names for the line art of a point (index
// from 1; 0 a sample). False when the frame names no registered provider or
// the provider failed (reported on stderr): the caller draws its fallback.
bool requestLineArt(const Frame &frame, VexEntIndex_t zone, LgIndex_t point, LineArtSymbol &out);

// Draws the line art with its point at (x, y) pixels, for a symbol
// symbolPixels across; pick: one colour for everything (the pick pass).
void drawLineArt(Canvas &canvas, const LineArtSymbol &symbol, double x, double y, double symbolPixels,
                 const Rgb *pick = nullptr);

} // namespace vx
