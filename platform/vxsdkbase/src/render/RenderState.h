// The renderer's part of the engine: the last probe of a field plot and the
// geometry field plots computed to draw. The engine (api/Engine.h) owns it
// and hands it out through renderState().
#pragma once

#include "render/GeometryCache.h"
#include "render/Probe.h"

namespace vx {

struct RenderState {
    ProbeState probe;
    GeometryCache geometry;
};

RenderState &renderState();

} // namespace vx
