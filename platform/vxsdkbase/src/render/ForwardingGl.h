// An OpenGL interface that hands every call on to another one: the base of
// interfaces that change a few calls on their way (the vector recording of
// io/VectorExport.cpp).
#pragma once

#include "render/GlSlots.h"

namespace vx {

class ForwardingGl : public vantrex::sdk::rendering::OpenGLInterface {
public:
    explicit ForwardingGl(vantrex::sdk::rendering::OpenGLInterface &next) : next_(next) {}

#define VX_GL_FORWARD(slot, result, name, params, args) \
    result name params override                         \
    {                                                   \
        return next_.name args;                         \
    }
    VX_GL_SLOTS(VX_GL_FORWARD)
#undef VX_GL_FORWARD

protected:
    vantrex::sdk::rendering::OpenGLInterface &next() { return next_; }

private:
    vantrex::sdk::rendering::OpenGLInterface &next_;
};

} // namespace vx
