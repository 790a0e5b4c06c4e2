// Display lists kept per OpenGL context: what the field plot compiles once
// and calls again while the zone, its data and its styles stay the same.
#pragma once

#include "render/GlLoader.h"

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <map>
#include <string>

namespace vx {

// Display lists kept in one OpenGL context (one per context, in its
// ContextStore). Lists are compiled when their signature changes and
// deleted when the frame that made them no longer uses them. Every call
// needs that context current.
class DisplayListCache {
public:
    DisplayListCache() = default;
    DisplayListCache(const DisplayListCache &) = delete;
    DisplayListCache &operator=(const DisplayListCache &) = delete;

    // The list named key in the frame's drawing; its content is compiled
    // by build when the signature differs from the one it was compiled
    // with. 0 when no list can be made (build is then not called).
    template <class Build>
    unsigned list(OpenGLInterface &gl, VexUniqueID_t frameID, const std::string &key, const std::string &signature,
                  Build &&build)
    {
        bool compile = false;
        const unsigned name = prepare(gl, frameID, key, signature, compile);
        if (compile) {
            try {
                build();
            } catch (...) {
                gl.glEndList();
                discard(gl, key);
                throw;
            }
            gl.glEndList();
        }
        return name;
    }
    // Starts and ends the drawing of a frame: the lists of the frame not
    // asked for in between are deleted at the end.
    void beginFrame(VexUniqueID_t frameID);
    void endFrame(OpenGLInterface &gl, VexUniqueID_t frameID);
    // Deletes every list (the context must be current).
    void clear(OpenGLInterface &gl);

    size_t size() const { return entries_.size(); }
    // Lists compiled so far (tests and benchmarks).
    uint64_t compiles() const { return compiles_; }

private:
    unsigned prepare(OpenGLInterface &gl, VexUniqueID_t frameID, const std::string &key, const std::string &signature,
                     bool &compile);
    void discard(OpenGLInterface &gl, const std::string &key);

    struct Entry {
        unsigned name = 0;
        std::string signature;
        uint64_t lastUse = 0;
        VexUniqueID_t frame = 0;
    };
    std::map<std::string, Entry> entries_;
    uint64_t tick_ = 0;
    uint64_t compiles_ = 0;
};

// The display lists of the context current now.
DisplayListCache &currentDisplayLists();

} // namespace vx
