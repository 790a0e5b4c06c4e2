#pragma once
// A drawing area that the engine renders into through frame buffer objects
// of an offscreen context sharing with the widget's; a finished frame is
// shown as a texture on a quad, at most one update per sixtieth of a second.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/GLDrawAreaInterface.h>

#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>

class QOffscreenSurface;
class QOpenGLBuffer;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class QTimer;

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
class StateChangeActionPerformer;
}
} // namespace ui
namespace integration {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT GLDrawAreaUsingFBO : public QOpenGLWidget,
                                                             protected QOpenGLFunctions,
                                                             public virtual GLDrawAreaInterface {
    Q_OBJECT
public:
    using SizeProvider = std::function<QSize()>;

    // sizeProvider gives the frame buffer size in device pixels.
    GLDrawAreaUsingFBO(QWidget* parent, const SizeProvider& sizeProvider);
    ~GLDrawAreaUsingFBO() override;

    // Frame buffers usable and the widget visible.
    bool isVisible() const override;
    // Answered by the facade: leaves the arguments untouched.
    void getSize(int& width, int& height) const override;
    // Answered by the facade: 1.0.
    double getDevicePixelRatio() const override;
    GLContextInterface& getGLContext() override;
    // Does nothing.
    void setPageManager(PageManagerInterface& pageManager) override;

    // The texture shown (0 before the first frame) and the requested samples.
    unsigned int displayedTexture() const { return m_displayedTexture; }
    unsigned char samples() const { return m_samples; }
    bool areFramebuffersUsable() const { return m_framebuffersUsable; }
    bool isDisplayTimerActive() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void initializeGL() override;
    void paintGL() override;

private Q_SLOTS:
    void onDestroyed();
    void updateDisplayWithNewTexture();

private:
    class GLContext : public GLContextInterface {
    public:
        explicit GLContext(GLDrawAreaUsingFBO& area) : m_area(area) {}
        void swapBuffers() override;
        bool makeCurrent() override;
        bool doneCurrent() override;

    private:
        GLDrawAreaUsingFBO& m_area;
        int m_renderDestination = 255;
    };

    void setAttributesForPerformance();
    void renderTexture();
    void clearViewport();
    void reportFrameBufferError(const char* message);

    QOffscreenSurface* m_offscreenSurface;
    QOpenGLContext* m_offscreenContext;
    QOpenGLFramebufferObject* m_backFramebuffer;
    QOpenGLFramebufferObject* m_frontFramebuffer;
    QOpenGLFramebufferObject* m_resolveFramebuffer;
    QOpenGLShaderProgram* m_displayProgram;
    QOpenGLBuffer* m_vertexBuffer;
    SizeProvider m_sizeProvider;
    unsigned int m_displayedTexture;
    QTimer* m_displayTimer;
    bool m_newFrame;
    bool m_framebuffersUsable;
    bool m_multisamplingSupported;
    unsigned char m_samples;
    std::unique_ptr<ui::common::StateChangeActionPerformer> m_sampleSettingListener;
    int64_t m_lastDisplayTime;
    std::unique_ptr<GLContext> m_glContext;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
