#include <vxsdkrendering_gl/OpenGLInterface.h>

namespace vantrex {
namespace sdk {
namespace rendering {

OpenGLInterface::OpenGLInterface() = default;
OpenGLInterface::OpenGLInterface(const OpenGLInterface &) = default;
OpenGLInterface &OpenGLInterface::operator=(const OpenGLInterface &) = default;
OpenGLInterface::~OpenGLInterface() = default;

} // namespace rendering
} // namespace sdk
} // namespace vantrex
