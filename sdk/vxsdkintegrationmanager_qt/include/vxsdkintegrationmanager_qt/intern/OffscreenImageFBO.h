#pragma once
// An off-screen image: a frame buffer object drawn through a context and a
// surface of its own, read back as a QImage or as a 24-bit bottom-up bitmap.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/OffscreenImageInterface.h>

#include <QImage>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT ExportableImageInterface {
public:
    ExportableImageInterface() = default;
    ExportableImageInterface(const ExportableImageInterface&) = delete;
    ExportableImageInterface& operator=(const ExportableImageInterface&) = delete;

    // The rendered pixels (32 bits, 0xAARRGGBB), null on failure.
    virtual QImage toImage() = 0;
    virtual ~ExportableImageInterface();
};

class VXSDKINTEGRATIONMANAGER_QT_EXPORT OffscreenImageFBO : public virtual OffscreenImageInterface,
                                                            public virtual ExportableImageInterface {
public:
    // Throws ExceptionBase when the driver renders into no frame buffer
    // object.
    OffscreenImageFBO(int width, int height);
    ~OffscreenImageFBO() override;

    bool render(ExportRegion_e region) override;
    GLContextInterface& getGLContext() override;
    int getWidth() override;
    int getHeight() override;
    // Rows of 3 bytes per pixel (blue, green, red) padded to 4 bytes, the
    // bottom row first. Null when the pixels cannot be read back: nothing
    // may then be read. The rows always hold getWidth x getHeight pixels.
    unsigned char* getDIBBits() override;
    void freeDIBBits(unsigned char* bits) override;
    QImage toImage() override;

    // Bytes of one bitmap row of the width.
    static int dibRowBytes(int width);
    // The bitmap of an image (see getDIBBits); null for a null image.
    static unsigned char* dibBitsOf(const QImage& image);

    // Whether the frame buffer may be multisampled and the samples granted.
    bool isMultisamplingSupported() const { return m_multisamplingSupported; }
    unsigned char samples() const { return m_samples; }

private:
    class GLContext : public GLContextInterface {
    public:
        explicit GLContext(OffscreenImageFBO& image) : m_image(image) {}
        void swapBuffers() override;
        bool makeCurrent() override;
        bool doneCurrent() override;

    private:
        OffscreenImageFBO& m_image;
    };

    QOffscreenSurface* m_surface;
    QOpenGLContext* m_context;
    QOpenGLFramebufferObject* m_framebuffer;
    QOpenGLFramebufferObject* m_resolveFramebuffer;
    int m_width;
    int m_height;
    bool m_multisamplingSupported;
    unsigned char m_samples;
    GLContext m_glContext;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
