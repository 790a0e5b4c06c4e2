#include "GlTestKit.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <stdexcept>

namespace gltest {

#define GLTEST_NAME(slot, name) #name,
const char *const kSlotNames[kSlotCount] = {GLTEST_SLOTS(GLTEST_NAME)};
#undef GLTEST_NAME

// Destroyed in reverse order: the frame buffer object while the context is
// still current, then the context, then its surface.
struct GlContext::Impl {
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
};

GlContext::GlContext(int width, int height)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height)
{
    if (!QGuiApplication::instance())
        throw std::runtime_error("GlContext needs a QGuiApplication");
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    impl_->context.setFormat(format);
    if (!impl_->context.create())
        throw std::runtime_error("no OpenGL context: these tests need a display with OpenGL "
                                 "(run them under xvfb-run)");
    impl_->surface.setFormat(impl_->context.format());
    impl_->surface.create();
    if (!impl_->context.makeCurrent(&impl_->surface))
        throw std::runtime_error("the OpenGL context cannot be made current");
    QOpenGLFramebufferObjectFormat fboFormat;
    fboFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    impl_->fbo = std::make_unique<QOpenGLFramebufferObject>(width, height, fboFormat);
    if (!impl_->fbo->isValid() || !impl_->fbo->bind())
        throw std::runtime_error("no frame buffer object");
    ::glViewport(0, 0, width, height);
}

GlContext::~GlContext()
{
    impl_->context.makeCurrent(&impl_->surface);
    impl_->fbo.reset();
    impl_->context.doneCurrent();
}

std::array<std::uint8_t, 4> GlContext::pixel(int x, int y) const
{
    std::array<std::uint8_t, 4> rgba{};
    ::glPixelStorei(GL_PACK_ALIGNMENT, 4);
    ::glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

void GlContext::makeCurrent()
{
    impl_->context.makeCurrent(&impl_->surface);
    impl_->fbo->bind();
}

void GlContext::doneCurrent()
{
    impl_->context.doneCurrent();
}

} // namespace gltest
