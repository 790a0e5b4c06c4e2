#pragma once
// A drawing surface of a page, its factory, and the deciders asked after a
// page was drawn whether its buffers are swapped.

#include <vxsdkintegrationmanager/EventInterface.h>
#include <vxsdkintegrationmanager/GLContextInterface.h>
#include <vxsdkintegrationmanager/detail/Connect.h>
#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

#include <boost/signals2/signal.hpp>

namespace vantrex {
namespace toolbox {
class StringList;
}
namespace sdk {
namespace integration {

class PageInterface;
class PageManagerInterface;

namespace intern {
class PageManager;
}

class VXSDKINTEGRATIONMANAGER_EXPORT GLDrawAreaInterface {
public:
    using ExposedSignal = boost::signals2::signal<void(bool)>;
    using NotificationSignal = boost::signals2::signal<void()>;
    using MouseSignal = boost::signals2::signal<void(MouseEventInterface&)>;
    using KeySignal = boost::signals2::signal<void(KeyEventInterface&)>;

    GLDrawAreaInterface();
    GLDrawAreaInterface(const GLDrawAreaInterface&) = delete;
    GLDrawAreaInterface& operator=(const GLDrawAreaInterface&) = delete;

    // Each connect operation disconnects every slot equal to the new one,
    // connects it in group 1 behind the slots there, calls the signal's hook
    // and returns the connection.
    template <typename Slot>
    boost::signals2::connection connectDrawAreaExposed(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalDrawAreaExposed, slot);
        signalDrawAreaExposedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectDrawAreaDestroyed(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalDrawAreaDestroyed, slot);
        signalDrawAreaDestroyedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectDrawAreaFocusGained(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalDrawAreaFocusGained, slot);
        signalDrawAreaFocusGainedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectMouseMoved(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalMouseMoved, slot);
        signalMouseMovedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectButtonPressed(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalButtonPressed, slot);
        signalButtonPressedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectButtonDoublePressed(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalButtonDoublePressed, slot);
        signalButtonDoublePressedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectButtonReleased(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalButtonReleased, slot);
        signalButtonReleasedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectKeyPressed(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalKeyPressed, slot);
        signalKeyPressedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectKeyReleased(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalKeyReleased, slot);
        signalKeyReleasedConnected();
        return c;
    }

    virtual bool isVisible() const = 0;
    // The size in pixels.
    virtual void getSize(int& width, int& height) const = 0;
    virtual double getDevicePixelRatio() const = 0;
    // The context the engine draws through.
    virtual GLContextInterface& getGLContext() = 0;

private:
    virtual void signalDrawAreaExposedConnected() const;
    virtual void signalDrawAreaDestroyedConnected() const;
    virtual void signalDrawAreaFocusGainedConnected() const;
    virtual void signalMouseMovedConnected() const;
    virtual void signalButtonPressedConnected() const;
    virtual void signalButtonDoublePressedConnected() const;
    virtual void signalButtonReleasedConnected() const;
    virtual void signalKeyPressedConnected() const;
    virtual void signalKeyReleasedConnected() const;

public:
    virtual ~GLDrawAreaInterface();

private:
    friend class intern::PageManager;
    // Called by the page manager when it gives the area to a page.
    virtual void setPageManager(PageManagerInterface& pageManager) = 0;

protected:
    ExposedSignal m_signalDrawAreaExposed;
    NotificationSignal m_signalDrawAreaDestroyed;
    NotificationSignal m_signalDrawAreaFocusGained;
    MouseSignal m_signalMouseMoved;
    MouseSignal m_signalButtonPressed;
    MouseSignal m_signalButtonDoublePressed;
    MouseSignal m_signalButtonReleased;
    KeySignal m_signalKeyPressed;
    KeySignal m_signalKeyReleased;
};

class VXSDKINTEGRATIONMANAGER_EXPORT GLDrawAreaFactoryInterface {
public:
    GLDrawAreaFactoryInterface() = default;
    GLDrawAreaFactoryInterface(const GLDrawAreaFactoryInterface&) {}
    GLDrawAreaFactoryInterface& operator=(const GLDrawAreaFactoryInterface&) { return *this; }

    // A drawing area for a page the engine asks for (its page-construction
    // strings), or null; the factory keeps ownership.
    virtual GLDrawAreaInterface* createGLDrawArea(const toolbox::StringList& pageConfig) = 0;
    virtual ~GLDrawAreaFactoryInterface();
};

class VXSDKINTEGRATIONMANAGER_EXPORT PageRenderDeciderInterface {
public:
    PageRenderDeciderInterface() = default;
    PageRenderDeciderInterface(const PageRenderDeciderInterface&) {}
    PageRenderDeciderInterface& operator=(const PageRenderDeciderInterface&) { return *this; }

    virtual ~PageRenderDeciderInterface();
    // Whether the page just drawn is presented.
    virtual bool shouldOpenGLBuffersBeSwapped(PageInterface& page) const = 0;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
