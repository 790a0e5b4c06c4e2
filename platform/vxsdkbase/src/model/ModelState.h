// The model's part of the engine: the layout of pages and frames, the data
// area's engine-wide state, the pick list and the work-area input state, the
// auxiliary data assignment bracket, and who hears of style writes. The
// engine (api/Engine.h) owns it and hands it out through modelState().
#pragma once

#include "model/DataState.h"
#include "model/Model.h"
#include "model/Picks.h"
#include "model/StyleAccess.h"

#include <vxsdkbase/VexTypes.h>

#include <set>
#include <utility>
#include <vector>

namespace vx {

struct ModelState {
    Model model;
    DataState data;
    PickState picks;
    InputState input;
    int auxAssignDepth = 0;
    std::set<VexUniqueID_t> auxFramesChanged; // inside an assignment bracket
    std::vector<std::pair<StyleWriteListener, void *>> styleWriteListeners;
};

ModelState &modelState();

// The layout of pages and frames.
inline Model &model()
{
    return modelState().model;
}

} // namespace vx
