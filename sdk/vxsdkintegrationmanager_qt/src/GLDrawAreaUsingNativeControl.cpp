#include <vxsdkintegrationmanager_qt/GLDrawAreaUsingNativeControl.h>

#include "DrawAreaSupport.h"
#include "StyleReads.h"

#include <vxsdkintegrationmanager/intern/KeyEvent.h>
#include <vxsdkintegrationmanager_qt/intern/OpenGLSupport.h>

#include <exception/ExceptionBase.h>

#include <vxsdkbase/VexUtil.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdio>

namespace vantrex {
namespace sdk {
namespace integration {

QGLFormat GLDrawAreaUsingNativeControl::requestedFormat()
{
    QGLFormat format(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::Rgba, 0);
    if (!intern::isMesaOpenGL()) {
        format.setOption(QGL::SampleBuffers);
        const LgIndex_t depth =
            intern::readStyleInteger(0, "Interface", "OpenGLConfig", "ScreenRendering", "DepthBufferSize");
        if (depth > 0)
            format.setDepthBufferSize(static_cast<int>(depth));
        const LgIndex_t samples =
            intern::readStyleInteger(0, "Interface", "OpenGLConfig", "ScreenRendering", "MaxMultiSamples");
        format.setSamples(static_cast<int>(samples));
    }
    return format;
}

GLDrawAreaUsingNativeControl::GLDrawAreaUsingNativeControl(QWidget* parent,
                                                           std::unique_ptr<intern::GLDrawAreaPageTracker> pageTracker)
    : QGLWidget(requestedFormat(), parent, nullptr, Qt::WindowFlags()), m_valid(false),
      m_pageTracker(std::move(pageTracker)), m_glContext(*this)
{
    setObjectName(QStringLiteral("GLDrawArea"));
    if (VexUtilInternalIsPrintDebugOn() == TRUE) {
        const QGLFormat f = format();
        std::printf("GL accumulation Buffer On = %ld\n", static_cast<long>(f.accum() ? 1 : 0));
        std::printf("GL accumulation Buffer Sz = %ld\n", static_cast<long>(f.accumBufferSize()));
        std::printf("GL alpha Buffer Size      = %ld\n", static_cast<long>(f.alphaBufferSize()));
        std::printf("GL depth Buffer On        = %ld\n", static_cast<long>(f.depth() ? 1 : 0));
        std::printf("GL depth Buffer Size      = %ld\n", static_cast<long>(f.depthBufferSize()));
        std::printf("GL stencil Buffer Sz      = %ld\n", static_cast<long>(f.stencilBufferSize()));
        std::printf("GL double Buffer On       = %ld\n", static_cast<long>(f.doubleBuffer() ? 1 : 0));
        std::printf("GL sample Sz              = %ld\n", static_cast<long>(f.samples()));
        std::printf("GL red Buffer Size        = %ld\n", static_cast<long>(f.redBufferSize()));
        std::printf("GL green Buffer Size      = %ld\n", static_cast<long>(f.greenBufferSize()));
        std::printf("GL blue Buffer Size       = %ld\n", static_cast<long>(f.blueBufferSize()));
        std::printf("GL major Version          = %ld\n", static_cast<long>(f.majorVersion()));
        std::printf("GL minor Version          = %ld\n", static_cast<long>(f.minorVersion()));
        std::printf("GL plane                  = %ld\n", static_cast<long>(f.plane()));
        std::printf("GL swap Interval          = %ld\n", static_cast<long>(f.swapInterval()));
    }
    m_valid = QGLWidget::isValid();
    if (!m_valid)
        throw ExceptionBase("Failed to create a drawing area using a native OpenGL window.", false);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking, true);
    setAutoBufferSwap(false);
    setAttributesForPerformance();
    connect(this, SIGNAL(destroyed(QObject*)), this, SLOT(onDestroyed()));
}

GLDrawAreaUsingNativeControl::~GLDrawAreaUsingNativeControl()
{
    // The destructor tells the observers itself; the Qt destroyed() signal
    // comes when this object is gone.
    disconnect(this, SIGNAL(destroyed(QObject*)), this, SLOT(onDestroyed()));
    m_valid = false;
    m_signalDrawAreaDestroyed();
    m_pageTracker.reset();
}

bool GLDrawAreaUsingNativeControl::isVisible() const
{
    return QWidget::isVisible();
}

void GLDrawAreaUsingNativeControl::getSize(int&, int&) const {}

double GLDrawAreaUsingNativeControl::getDevicePixelRatio() const
{
    return 1.0;
}

GLContextInterface& GLDrawAreaUsingNativeControl::getGLContext()
{
    return m_glContext;
}

void GLDrawAreaUsingNativeControl::setPageManager(PageManagerInterface& pageManager)
{
    if (m_pageTracker)
        m_pageTracker->setPageManager(pageManager);
}

void GLDrawAreaUsingNativeControl::setAttributesForPerformance()
{
    setAutoFillBackground(false);
    intern::samePaletteForAllGroups(*this);
}

void GLDrawAreaUsingNativeControl::mousePressEvent(QMouseEvent* event)
{
    intern::MouseEvent mouse = intern::mouseEventInDevicePixels(*event, devicePixelRatioF());
    m_signalButtonPressed(mouse);
}

void GLDrawAreaUsingNativeControl::mouseReleaseEvent(QMouseEvent* event)
{
    intern::MouseEvent mouse = intern::mouseEventInDevicePixels(*event, devicePixelRatioF());
    m_signalButtonReleased(mouse);
}

void GLDrawAreaUsingNativeControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    intern::MouseEvent mouse = intern::mouseEventInDevicePixels(*event, devicePixelRatioF());
    m_signalButtonDoublePressed(mouse);
}

void GLDrawAreaUsingNativeControl::mouseMoveEvent(QMouseEvent* event)
{
    intern::MouseEvent mouse = intern::mouseEventInDevicePixels(*event, devicePixelRatioF());
    m_signalMouseMoved(mouse);
}

void GLDrawAreaUsingNativeControl::keyPressEvent(QKeyEvent* event)
{
    intern::KeyEvent key(event->key(), intern::engineModifiers(event->modifiers()));
    m_signalKeyPressed(key);
}

void GLDrawAreaUsingNativeControl::keyReleaseEvent(QKeyEvent* event)
{
    intern::KeyEvent key(event->key(), intern::engineModifiers(event->modifiers()));
    m_signalKeyReleased(key);
}

void GLDrawAreaUsingNativeControl::focusInEvent(QFocusEvent*)
{
    m_signalDrawAreaFocusGained();
}

void GLDrawAreaUsingNativeControl::focusOutEvent(QFocusEvent*) {}

void GLDrawAreaUsingNativeControl::paintEvent(QPaintEvent* event)
{
    // While a page is shown here the engine redraws it itself.
    if (m_pageTracker && m_pageTracker->pageCount() != 0)
        return;
    if (!context() || !context()->isValid())
        return;
    setAutoBufferSwap(true);
    QGLWidget::paintEvent(event);
    setAutoBufferSwap(false);
}

void GLDrawAreaUsingNativeControl::onDestroyed()
{
    m_valid = false;
    m_signalDrawAreaDestroyed();
}

void GLDrawAreaUsingNativeControl::GLContext::swapBuffers()
{
    m_area.QGLWidget::swapBuffers();
}

bool GLDrawAreaUsingNativeControl::GLContext::makeCurrent()
{
    m_area.QGLWidget::makeCurrent();
    return true;
}

bool GLDrawAreaUsingNativeControl::GLContext::doneCurrent()
{
    return true;
}

} // namespace integration
} // namespace sdk
} // namespace vantrex
