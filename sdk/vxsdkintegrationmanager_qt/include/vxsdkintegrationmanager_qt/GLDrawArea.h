#pragma once
// The OpenGL drawing surface of a page inside a Qt widget. The facade builds
// a frame-buffer-object area or a native-window area, as the engine's
// "Interface" "OpenGLConfig" "UsingFBOs" says, answers size queries in device
// pixels from its own cache and re-publishes every signal of the area.
//
// GLContextSaveRestore keeps the engine's current OpenGL context across work
// that may switch it (Qt event processing, windows shown while the engine
// draws).

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/GLDrawAreaInterface.h>

#include <QObject>
#include <QPointer>

class QOpenGLContext;
class QSurface;
class QWidget;

namespace vantrex {
namespace sdk {
namespace integration {

class VXSDKINTEGRATIONMANAGER_QT_EXPORT GLDrawArea : public QObject, public GLDrawAreaInterface {
public:
    // Builds the area inside parent; the facade becomes a Qt child of the
    // area's widget. Throws ExceptionBase when frame buffer objects are
    // asked for but not supported, or when the area cannot be made.
    explicit GLDrawArea(QWidget* parent);
    // Leaves the area's widget in its parent. Observers hear that the area
    // is destroyed (once, whether the facade or the widget goes first), so a
    // page that drew here lets go of it.
    ~GLDrawArea() override;

    // The area's widget, for the caller's layout; null once it is gone.
    QWidget* getWidget() const;

    bool isVisible() const override;
    // The widget's size in device pixels, as last seen; while the widget is
    // hidden, its current size.
    void getSize(int& width, int& height) const override;
    double getDevicePixelRatio() const override;
    GLContextInterface& getGLContext() override;

private:
    void setPageManager(PageManagerInterface& pageManager) override;

    class Impl;
    Impl* m_impl;
};

class VXSDKINTEGRATIONMANAGER_QT_EXPORT GLContextSaveRestore {
public:
    // Saves the current context while the engine renders into a drawing
    // area (destinations 1 and 2) or into an off-screen image through OpenGL
    // (destination 3 unless the image rendering strategy is 2).
    GLContextSaveRestore();
    // Makes the saved context current again on its surface.
    ~GLContextSaveRestore();
    GLContextSaveRestore(const GLContextSaveRestore&) = delete;
    GLContextSaveRestore& operator=(const GLContextSaveRestore&) = delete;

    bool hasSavedContext() const { return !m_savedContext.isNull(); }

private:
    // Guarded: the guarded work may delete the context or its surface (an
    // off-screen image dropped at idle time); nothing is restored then.
    QPointer<QOpenGLContext> m_savedContext;
    QSurface* m_savedSurface;
    QPointer<QObject> m_savedSurfaceObject;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
