// The factory of the OpenGL plug-in, its only export. The plug-in is loaded
// at run time and the factory looked up by its mangled name
// ("_ZN7vantrex3sdk9rendering10makeOpenGLEv"); nothing links the plug-in.
#pragma once

#include <vxsdkrendering_gl/OpenGLInterface.h>
#include <vxsdkrendering_opengl/vxsdkrendering_opengl_export.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace rendering {

// A new object that forwards every operation to the system OpenGL library.
// Never empty; an allocation failure throws std::bad_alloc.
VXSDKRENDERING_OPENGL_EXPORT std::unique_ptr<OpenGLInterface> makeOpenGL();

} // namespace rendering
} // namespace sdk
} // namespace vantrex
