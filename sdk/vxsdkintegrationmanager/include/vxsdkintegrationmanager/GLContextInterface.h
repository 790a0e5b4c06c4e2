#pragma once
// The OpenGL context of a drawing area or an off-screen image, as the engine
// draws through it.

#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

namespace vantrex {
namespace sdk {
namespace integration {

class VXSDKINTEGRATIONMANAGER_EXPORT GLContextInterface {
public:
    GLContextInterface() = default;
    GLContextInterface(const GLContextInterface&) {}
    GLContextInterface& operator=(const GLContextInterface&) { return *this; }

    // Presents the finished frame.
    virtual void swapBuffers() = 0;
    // True when rendering into this destination may start.
    virtual bool makeCurrent() = 0;
    // True when rendering into it has ended.
    virtual bool doneCurrent() = 0;
    virtual ~GLContextInterface();
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
