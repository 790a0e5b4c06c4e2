// The engine: the state of every layer in one object, and the little that
// belongs to the entry points alone. One instance per process; all of it is
// guarded by the parent lock taken by the callers, and the engine holds no
// mutex of its own while it calls out.
//
// The layers below reach their own part (and the parts of the layers under
// them) through coreState(), styleState(), modelState(), renderState(),
// macroState() and ioState(), which hand out the parts of this instance; the
// engine also gives them the few operations of the layers above that they
// start: the core's finalize, the commands a macro run plays, the macro
// recorder as a listener of style writes.
#pragma once

#include "app/ForeignIo.h"
#include "core/CoreState.h"
#include "io/IoState.h"
#include "macro/MacroState.h"
#include "model/ModelState.h"
#include "model/View.h"
#include "render/RenderState.h"
#include "style/StyleState.h"

#include <cstdint>
#include <map>

namespace vx {

struct Engine {
    Engine();

    CoreState core;
    StyleState style;
    ModelState model;
    RenderState render;
    MacroState macro;
    IoState io;

    // Entry points only.
    ForeignRegistry foreignIo; // add-on loaders and writers
    int engineEntryCount = 0;
    int undoDepth = 0;
    bool toolbarActive = true;
    std::map<int32_t, bool> doubleClickLaunch;
    bool hasViewClipboard = false;
    ViewSnapshot viewClipboard;
};

Engine &engine();
// Drops the whole engine state (model, callbacks, queues) and starts from
// the state before VexEngInit. The parent lock and live handles survive.
void resetEngine();
// The engine's shutdown: releases the layout and resets the engine; waits
// while a state change is delivered or a macro runs (it then runs when they
// are over).
void finalizeEngine();
// The engine operations a macro run plays (api/MacroCommands.cpp).
MacroCommands engineMacroCommands();

} // namespace vx
