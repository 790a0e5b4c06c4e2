// The renderer's part of the engine: the last probe of a field plot, the
// geometry field plots computed to draw, the line-art providers of
// extended scatter symbols and the callbacks of dynamic tick labels. The
// engine (api/Engine.h) owns it and hands it out through renderState().
#pragma once

#include "render/DynamicLabels.h"
#include "render/GeometryCache.h"
#include "render/LineArtSymbols.h"
#include "render/Probe.h"

namespace vx {

struct RenderState {
    ProbeState probe;
    GeometryCache geometry;
    LineArtProviders lineArtProviders;
    DynamicLabelCallbacks dynamicLabels;
};

RenderState &renderState();

} // namespace vx
