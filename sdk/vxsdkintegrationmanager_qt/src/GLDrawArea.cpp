#include <vxsdkintegrationmanager_qt/GLDrawArea.h>

#include "StyleReads.h"

#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager/intern/GLDrawAreaPageTracker.h>
#include <vxsdkintegrationmanager_qt/GLDrawAreaUsingFBO.h>
#include <vxsdkintegrationmanager_qt/GLDrawAreaUsingNativeControl.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkintegrationmanager_qt/intern/OpenGLSupport.h>

#include <exception/ExceptionBase.h>
#include <signals/SignalConnectionCollection.h>

#include <QEvent>
#include <QOpenGLContext>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

namespace vantrex {
namespace sdk {
namespace integration {
namespace {

const char* const kNoFramebufferObjects =
    "Graphics drivers do not support OpenGL Frame Buffer Objects required for rendering. Please ensure the "
    "latest graphics drivers are installed.\n\nAlternatively, Mesa's software OpenGL drivers can be used: install "
    "them (on Debian the package libgl1-mesa-dri) and start the application with the environment variable "
    "LIBGL_ALWAYS_SOFTWARE=1. Note that software drivers do not leverage 3D graphics hardware.";

QSize devicePixelSize(const QWidget& widget)
{
    const double ratio = widget.devicePixelRatioF();
    return QSize(static_cast<int>(widget.width() * ratio), static_cast<int>(widget.height() * ratio));
}

} // namespace

class GLDrawArea::Impl : public QObject {
public:
    Impl(GLDrawArea& owner, QWidget* parent);
    ~Impl() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void refreshSize();
    // Tells the facade's observers (the page that draws here) once that the
    // area is gone, whichever of facade and widget goes first.
    void announceDestroyed();

    GLDrawArea& m_owner;
    GLDrawAreaInterface* m_implementation = nullptr;
    std::function<void(PageManagerInterface&)> m_setPageManager;
    QPointer<QWidget> m_widget;
    QSize m_size;
    bool m_screenHooked = false;
    // The facade's observers heard that the area is gone.
    bool m_destroyedAnnounced = false;
    SignalConnectionCollection m_connections;
    QMetaObject::Connection m_screenConnection;

private:
    void createImplementation(QWidget* parent, const std::function<QSize()>& sizeFunction);
};

GLDrawArea::Impl::Impl(GLDrawArea& owner, QWidget* parent) : QObject(nullptr), m_owner(owner)
{
    const std::function<QSize()> sizeFunction = [this] { return m_size; };
    createImplementation(parent, sizeFunction);
    m_widget = dynamic_cast<QWidget*>(m_implementation);
    m_size = devicePixelSize(*m_widget);
    m_screenHooked = false;
    m_owner.setParent(m_widget.data());

    GLDrawArea& facade = m_owner;
    m_connections.add(m_implementation->connectDrawAreaExposed(
        [&facade](bool full) { facade.m_signalDrawAreaExposed(full); }));
    m_connections.add(m_implementation->connectDrawAreaDestroyed([this] { announceDestroyed(); }));
    m_connections.add(
        m_implementation->connectDrawAreaFocusGained([&facade] { facade.m_signalDrawAreaFocusGained(); }));
    m_connections.add(m_implementation->connectMouseMoved(
        [&facade](MouseEventInterface& event) { facade.m_signalMouseMoved(event); }));
    m_connections.add(m_implementation->connectButtonPressed(
        [&facade](MouseEventInterface& event) { facade.m_signalButtonPressed(event); }));
    m_connections.add(m_implementation->connectButtonDoublePressed(
        [&facade](MouseEventInterface& event) { facade.m_signalButtonDoublePressed(event); }));
    m_connections.add(m_implementation->connectButtonReleased(
        [&facade](MouseEventInterface& event) { facade.m_signalButtonReleased(event); }));
    m_connections.add(m_implementation->connectKeyPressed(
        [&facade](KeyEventInterface& event) { facade.m_signalKeyPressed(event); }));
    m_connections.add(m_implementation->connectKeyReleased(
        [&facade](KeyEventInterface& event) { facade.m_signalKeyReleased(event); }));
    m_widget->installEventFilter(this);
}

void GLDrawArea::Impl::createImplementation(QWidget* parent, const std::function<QSize()>& sizeFunction)
{
    bool usingFBOs = true;
    usingFBOs = intern::readStyle(usingFBOs, "Interface", "OpenGLConfig", "UsingFBOs");
    if (usingFBOs) {
        if (!intern::isFramebufferRenderingSupported())
            throw ExceptionBase(kNoFramebufferObjects, false);
        auto* area = new GLDrawAreaUsingFBO(parent, sizeFunction);
        m_implementation = area;
        m_setPageManager = [area](PageManagerInterface& pages) { area->setPageManager(pages); };
        return;
    }
    std::unique_ptr<intern::GLDrawAreaPageTracker> tracker(
        new intern::GLDrawAreaPageTracker(static_cast<GLDrawAreaInterface&>(m_owner)));
    auto* area = new GLDrawAreaUsingNativeControl(parent, std::move(tracker));
    m_implementation = area;
    m_setPageManager = [area](PageManagerInterface& pages) { area->setPageManager(pages); };
}

GLDrawArea::Impl::~Impl()
{
    if (m_widget)
        m_widget->removeEventFilter(this);
    m_connections.clear();
    QObject::disconnect(m_screenConnection);
    m_widget = nullptr;
}

bool GLDrawArea::Impl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_screenHooked) {
        m_screenHooked = true;
        for (QObject* object = watched; object; object = object->parent()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && widget->windowHandle()) {
                m_screenConnection = QObject::connect(
                    widget->windowHandle(), &QWindow::screenChanged, this, [this](QScreen*) { refreshSize(); },
                    Qt::DirectConnection);
                break;
            }
        }
    } else if (event->type() == QEvent::Resize) {
        refreshSize();
    }
    return QObject::eventFilter(watched, event);
}

void GLDrawArea::Impl::refreshSize()
{
    if (!m_widget)
        return;
    const QSize size = devicePixelSize(*m_widget);
    if (size.width() != m_size.width() || size.height() != m_size.height()) {
        m_size = size;
        m_owner.m_signalDrawAreaExposed(true);
    }
}

void GLDrawArea::Impl::announceDestroyed()
{
    if (m_destroyedAnnounced)
        return;
    m_destroyedAnnounced = true;
    m_owner.m_signalDrawAreaDestroyed();
}

GLDrawArea::GLDrawArea(QWidget* parent) : QObject(nullptr), m_impl(nullptr)
{
    m_impl = new Impl(*this, parent);
}

GLDrawArea::~GLDrawArea()
{
    // An owner that deletes the facade before Qt deletes the widget: the
    // page must not keep drawing through a deleted area.
    m_impl->announceDestroyed();
    delete m_impl;
    m_impl = nullptr;
}

QWidget* GLDrawArea::getWidget() const
{
    return m_impl->m_widget.data();
}

bool GLDrawArea::isVisible() const
{
    return m_impl->m_widget && m_impl->m_implementation->isVisible();
}

void GLDrawArea::getSize(int& width, int& height) const
{
    // A hidden widget gets no resize events (Qt sends the last one when it
    // shows, and the cache follows then): its size is the widget's own.
    const QWidget* widget = m_impl->m_widget.data();
    const QSize size = widget && !widget->isVisible() ? devicePixelSize(*widget) : m_impl->m_size;
    width = size.width();
    height = size.height();
}

double GLDrawArea::getDevicePixelRatio() const
{
    return m_impl->m_widget ? m_impl->m_widget->devicePixelRatioF() : 1.0;
}

GLContextInterface& GLDrawArea::getGLContext()
{
    return m_impl->m_implementation->getGLContext();
}

void GLDrawArea::setPageManager(PageManagerInterface& pageManager)
{
    m_impl->m_setPageManager(pageManager);
}

GLContextSaveRestore::GLContextSaveRestore() : m_savedContext(nullptr), m_savedSurface(nullptr), m_savedSurfaceObject(nullptr)
{
    const int destination = Manager::getInstance().getPageManager().getRenderDestination();
    bool save = destination == 1 || destination == 2;
    if (destination == 3) {
        LgIndex_t strategy = 255;
        strategy = intern::readStyleInteger(strategy, "Interface", "OpenGLConfig", "ImageRenderingStrategy");
        save = strategy != 2;
    }
    if (save) {
        m_savedContext = QOpenGLContext::currentContext();
        if (m_savedContext) {
            m_savedSurface = m_savedContext->surface();
            m_savedSurfaceObject = dynamic_cast<QObject*>(m_savedSurface);
        }
    }
}

GLContextSaveRestore::~GLContextSaveRestore()
{
    if (!m_savedContext || (m_savedSurface && !m_savedSurfaceObject))
        return;
    m_savedContext->makeCurrent(m_savedSurface);
}

} // namespace integration
} // namespace sdk
} // namespace vantrex
