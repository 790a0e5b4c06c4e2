#pragma once
// A drawing area with a native window and a double-buffered context of its
// own: the engine draws into the back buffer and presents by swapping.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/GLDrawAreaInterface.h>
#include <vxsdkintegrationmanager/intern/GLDrawAreaPageTracker.h>

#include <QGLWidget>

#include <memory>

namespace vantrex {
namespace sdk {
namespace integration {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT GLDrawAreaUsingNativeControl : public QGLWidget,
                                                                       public virtual GLDrawAreaInterface {
    Q_OBJECT
public:
    // Takes the page tracker over. Throws ExceptionBase "Failed to create a
    // drawing area using a native OpenGL window." without a valid context.
    GLDrawAreaUsingNativeControl(QWidget* parent, std::unique_ptr<intern::GLDrawAreaPageTracker> pageTracker);
    ~GLDrawAreaUsingNativeControl() override;

    bool isVisible() const override;
    // Answered by the facade: leaves the arguments untouched.
    void getSize(int& width, int& height) const override;
    // Answered by the facade: 1.0.
    double getDevicePixelRatio() const override;
    GLContextInterface& getGLContext() override;
    // Hands the page manager to the page tracker.
    void setPageManager(PageManagerInterface& pageManager) override;

    // Built with this format (Mesa drivers keep Qt's defaults).
    static QGLFormat requestedFormat();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void onDestroyed();

private:
    class GLContext : public GLContextInterface {
    public:
        explicit GLContext(GLDrawAreaUsingNativeControl& area) : m_area(area) {}
        void swapBuffers() override;
        bool makeCurrent() override;
        bool doneCurrent() override;

    private:
        GLDrawAreaUsingNativeControl& m_area;
    };

    void setAttributesForPerformance();

    bool m_valid;
    std::unique_ptr<intern::GLDrawAreaPageTracker> m_pageTracker;
    GLContext m_glContext;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
