#include "core/Engine.h"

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

Engine &engine()
{
    return *instance();
}

void resetEngine()
{
    Engine *old = instance();
    auto *fresh = new Engine;
    old->stateBus.moveListenersTo(fresh->stateBus);
    instance() = fresh;
    delete old;
    // What the renderer keeps of the old model.
    clearPickBuffers();
    clearZoneTopologies();
}

} // namespace vx
