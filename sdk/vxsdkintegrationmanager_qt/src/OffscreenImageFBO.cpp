#include <vxsdkintegrationmanager_qt/intern/OffscreenImageFBO.h>

#include <vxsdkintegrationmanager/ScopedExitAction.h>
#include <vxsdkintegrationmanager_qt/intern/OpenGLSupport.h>

#include <vxsdkbase/VexEng.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <cstring>
#include <new>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

ExportableImageInterface::~ExportableImageInterface() = default;

OffscreenImageFBO::OffscreenImageFBO(int width, int height)
    : m_surface(nullptr), m_context(nullptr), m_framebuffer(nullptr), m_resolveFramebuffer(nullptr),
      m_width(width), m_height(height), m_multisamplingSupported(false),
      m_samples(maxMultiSamples(RenderingPurpose_Image)), m_glContext(*this)
{
    createRenderingContext(nullptr, m_surface, m_context, m_multisamplingSupported);
    m_context->doneCurrent();
}

OffscreenImageFBO::~OffscreenImageFBO()
{
    // The frame buffers belong to the image's context: delete them with it
    // current, then give the thread back the context it had.
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* previousSurface = previous ? previous->surface() : nullptr;
    const bool current = m_context && m_surface && m_context->makeCurrent(m_surface);
    delete m_resolveFramebuffer;
    delete m_framebuffer;
    if (current)
        m_context->doneCurrent();
    delete m_context;
    delete m_surface;
    if (previous && previous != m_context && previousSurface)
        previous->makeCurrent(previousSurface);
}

bool OffscreenImageFBO::render(ExportRegion_e region)
{
    const auto handle = reinterpret_cast<VexImageHandle_t>(static_cast<OffscreenImageInterface*>(this));
    return VexEngRenderOffscreenImage(region, handle) == TRUE;
}

GLContextInterface& OffscreenImageFBO::getGLContext()
{
    return m_glContext;
}

int OffscreenImageFBO::getWidth()
{
    return m_width;
}

int OffscreenImageFBO::getHeight()
{
    return m_height;
}

void OffscreenImageFBO::GLContext::swapBuffers() {}

bool OffscreenImageFBO::GLContext::makeCurrent()
{
    OffscreenImageFBO& image = m_image;
    if (!image.m_context->makeCurrent(image.m_surface))
        return false;
    image.m_samples = maxMultiSamples(RenderingPurpose_Image);
    return ensureFramebuffer(image.m_framebuffer, QSize(image.m_width, image.m_height),
                             image.m_multisamplingSupported, image.m_samples);
}

bool OffscreenImageFBO::GLContext::doneCurrent()
{
    m_image.m_context->doneCurrent();
    return true;
}

QImage OffscreenImageFBO::toImage()
{
    if (!m_framebuffer || !m_context->makeCurrent(m_surface))
        return QImage();
    ScopedExitAction release([this] { m_context->doneCurrent(); });
    if (!resolveFramebuffer(m_framebuffer, m_resolveFramebuffer, m_multisamplingSupported))
        return QImage();
    QOpenGLFramebufferObject* source =
        m_multisamplingSupported && m_samples > 0 && m_resolveFramebuffer ? m_resolveFramebuffer : m_framebuffer;
    QImage image = source->toImage();
    if (image.isNull())
        return image;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    return image;
}

int OffscreenImageFBO::dibRowBytes(int width)
{
    return 3 * width + (4 - (3 * width) % 4) % 4;
}

unsigned char* OffscreenImageFBO::dibBitsOf(const QImage& source)
{
    if (source.isNull())
        return nullptr;
    const QImage image =
        source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const int rowBytes = dibRowBytes(w);
    auto* bits = new (std::nothrow) unsigned char[static_cast<size_t>(rowBytes) * static_cast<size_t>(h)];
    if (!bits)
        return nullptr;
    for (int row = 0; row < h; ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1 - row));
        unsigned char* out = bits + static_cast<size_t>(row) * static_cast<size_t>(rowBytes);
        for (int x = 0; x < w; ++x) {
            const QRgb pixel = pixels[x];
            *out++ = static_cast<unsigned char>(pixel & 0xFF);
            *out++ = static_cast<unsigned char>((pixel >> 8) & 0xFF);
            *out++ = static_cast<unsigned char>((pixel >> 16) & 0xFF);
        }
        std::memset(out, 0, static_cast<size_t>(rowBytes - 3 * w));
    }
    return bits;
}

unsigned char* OffscreenImageFBO::getDIBBits()
{
    const QImage image = toImage();
    // A read-back of another size than the image's would not fill the rows
    // its users read.
    if (image.isNull() || image.width() != m_width || image.height() != m_height)
        return nullptr;
    return dibBitsOf(image);
}

void OffscreenImageFBO::freeDIBBits(unsigned char* bits)
{
    delete[] bits;
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
