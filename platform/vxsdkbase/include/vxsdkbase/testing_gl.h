// testing_gl.h - what tests need to look at how the engine gets its OpenGL
// interface. Production code never includes this header.
#pragma once

#include <vxsdkbase/vxsdkbase_export.h>
#include <opengl_interface/OpenGLInterface.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vxsdkbase {
namespace testing {

// The interface loaded as the engine loads its own, but from the given
// folder, and under the environment switch VXSDKBASE_REQUIRE_GL_PLUGIN as it
// is now. Throws std::runtime_error when the switch forbids the fallback.
class VXSDKBASE_EXPORT LoadedGl {
public:
    explicit LoadedGl(const std::string &folder);
    ~LoadedGl();
    LoadedGl(const LoadedGl &) = delete;
    LoadedGl &operator=(const LoadedGl &) = delete;

    vantrex::sdk::rendering::OpenGLInterface &gl() const;
    bool fromPlugin() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The folder the engine loads its plug-in from, and the plug-in's file name.
VXSDKBASE_EXPORT std::string engineLibraryFolder();
VXSDKBASE_EXPORT std::string glPluginFileName();

// Whether the engine's own interface came from the plug-in (loads it).
VXSDKBASE_EXPORT bool engineGlFromPlugin();

// Notes reported about the interface (the fallback note, once per process);
// clearing them lets the next fallback report again.
VXSDKBASE_EXPORT std::vector<std::string> glNotices();
VXSDKBASE_EXPORT void clearGlNotices();

// The operations in the slot order the engine calls them by.
VXSDKBASE_EXPORT std::vector<std::string> glSlotNames();

// Display lists the field plots compiled so far in the OpenGL context
// current now, and how many they keep.
VXSDKBASE_EXPORT uint64_t fieldDisplayListCompiles();
VXSDKBASE_EXPORT size_t fieldDisplayListCount();
// Vertex meshes the field plots made so far in the OpenGL context current
// now, and how many they keep in its buffers.
VXSDKBASE_EXPORT uint64_t fieldVertexMeshUploads();
VXSDKBASE_EXPORT size_t fieldVertexMeshCount();

// The engine's built-in forwarding to the system OpenGL library.
VXSDKBASE_EXPORT std::unique_ptr<vantrex::sdk::rendering::OpenGLInterface> makeBuiltInGl();

} // namespace testing
} // namespace vxsdkbase
