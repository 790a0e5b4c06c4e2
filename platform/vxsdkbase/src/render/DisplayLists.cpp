#include "render/DisplayLists.h"

#include "model/ModelState.h"
#include "render/Canvas.h"

#include <opengl_interface/OpenGLInterface.h>

namespace vx {

unsigned DisplayListCache::prepare(OpenGLInterface &gl, VexUniqueID_t frameID, const std::string &key, const std::string &signature,
                                   bool &compile)
{
    compile = false;
    Entry &e = entries_[key];
    e.frame = frameID;
    e.lastUse = tick_;
    if (e.name != 0 && e.signature == signature)
        return e.name;
    if (e.name == 0)
        e.name = gl.glGenLists(1);
    if (e.name == 0) {
        entries_.erase(key);
        return 0;
    }
    e.signature = signature;
    gl.glNewList(e.name, GL_COMPILE);
    compile = true;
    ++compiles_;
    return e.name;
}

void DisplayListCache::discard(OpenGLInterface &gl, const std::string &key)
{
    auto it = entries_.find(key);
    if (it == entries_.end())
        return;
    gl.glDeleteLists(it->second.name, 1);
    entries_.erase(it);
}

void DisplayListCache::beginFrame(VexUniqueID_t)
{
    ++tick_;
}

void DisplayListCache::endFrame(OpenGLInterface &gl, VexUniqueID_t frameID)
{
    // The lists of this frame it no longer asked for, and those of frames
    // that are gone.
    GoneFrames gone;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if ((it->second.frame == frameID && it->second.lastUse != tick_) || gone(it->second.frame)) {
            gl.glDeleteLists(it->second.name, 1);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void DisplayListCache::clear(OpenGLInterface &gl)
{
    for (auto &e : entries_)
        gl.glDeleteLists(e.second.name, 1);
    entries_.clear();
}

DisplayListCache &currentDisplayLists()
{
    return currentContextStore().slot<DisplayListCache>("vx.FieldPlot.DisplayListCache");
}

} // namespace vx
