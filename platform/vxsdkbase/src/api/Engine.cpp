#include "api/Engine.h"

#include "macro/Recorder.h"
#include "render/PickBuffer.h"
#include "render/ZoneGeometry.h"

namespace vx {
namespace {

Engine *&instance()
{
    // Never destroyed: callbacks and static objects of other libraries may
    // still call in while the process ends.
    static Engine *e = new Engine;
    return e;
}

} // namespace

Engine::Engine()
{
    core.finalize = &finalizeEngine;
    macro.commands = engineMacroCommands();
    model.styleWriteListeners.emplace_back(&recordTakenStyleWrite, nullptr);
}

Engine &engine()
{
    return *instance();
}

CoreState &coreState()
{
    return engine().core;
}

StyleState &styleState()
{
    return engine().style;
}

ModelState &modelState()
{
    return engine().model;
}

RenderState &renderState()
{
    return engine().render;
}

MacroState &macroState()
{
    return engine().macro;
}

IoState &ioState()
{
    return engine().io;
}

void resetEngine()
{
    Engine *old = instance();
    auto *fresh = new Engine;
    old->core.stateBus.moveListenersTo(fresh->core.stateBus);
    instance() = fresh;
    delete old;
    // What the renderer keeps of the old model.
    clearPickBuffers();
    clearZoneTopologies();
}

void finalizeEngine()
{
    CoreState &c = coreState();
    if (!c.initialized)
        return;
    if (c.emitDepth > 0 || macroState().runDepth > 0) {
        c.finalizePending = true;
        return;
    }
    releaseLayout();
    resetEngine();
}

} // namespace vx
