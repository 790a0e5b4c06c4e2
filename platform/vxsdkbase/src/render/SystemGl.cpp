// The built-in OpenGL interface: each operation calls the system OpenGL
// function of its name. Used when the plug-in is missing.
// The buffer-object functions are called by their exported names.
#define GL_GLEXT_PROTOTYPES 1

#include "render/GlLoader.h"
#include "render/GlSlots.h"

namespace vx {

namespace {

class SystemGl final : public OpenGLInterface {
public:
#define VX_GL_FORWARD(slot, result, name, params, args) \
    result name params override                         \
    {                                                   \
        return ::name args;                             \
    }
    VX_GL_SLOTS(VX_GL_FORWARD)
#undef VX_GL_FORWARD
};

} // namespace

std::unique_ptr<OpenGLInterface> makeSystemGl()
{
    return std::make_unique<SystemGl>();
}

std::vector<std::string> glSlotNames()
{
    std::vector<std::string> names;
#define VX_GL_NAME(slot, result, name, params, args) names.push_back(#name);
    VX_GL_SLOTS(VX_GL_NAME)
#undef VX_GL_NAME
    return names;
}

} // namespace vx
