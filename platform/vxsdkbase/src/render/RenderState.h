// The renderer's part of the engine: the last probe of a field plot. The
// engine (api/Engine.h) owns it and hands it out through renderState().
#pragma once

#include "render/Probe.h"

namespace vx {

struct RenderState {
    ProbeState probe;
};

RenderState &renderState();

} // namespace vx
