#pragma once
// The page manager: every engine page with its page object, the current
// page, the drawing-area factory and the page render deciders.

#include <vxsdkintegrationmanager/GLDrawAreaInterface.h>
#include <vxsdkintegrationmanager/PageInterface.h>
#include <vxsdkintegrationmanager/detail/Connect.h>
#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include <memory>

namespace vantrex {
namespace sdk {
namespace integration {

namespace intern {
class PageCollection;
}

template <typename T>
class IteratorInterface {
public:
    IteratorInterface() = default;
    IteratorInterface(const IteratorInterface&) {}
    IteratorInterface& operator=(const IteratorInterface&) { return *this; }

    virtual bool hasNext() const = 0;
    virtual T next() = 0;
    virtual ~IteratorInterface() = default;
};

class PageIteratorPrivateImpl;

// Visits every managed page once, starting with the collection's start (the
// current page), forward or backward.
class VXSDKINTEGRATIONMANAGER_EXPORT PageIterator : public virtual IteratorInterface<PageInterface&> {
public:
    PageIterator(intern::PageCollection& collection, bool forward);
    PageIterator(const PageIterator& other);
    PageIterator& operator=(const PageIterator& other);
    ~PageIterator() override;

    bool hasNext() const override;
    PageInterface& next() override;

private:
    std::unique_ptr<PageIteratorPrivateImpl> m_impl;
};

class VXSDKINTEGRATIONMANAGER_EXPORT PageManagerInterface {
public:
    using PageSignal = boost::signals2::signal<void(PageInterface&)>;

    PageManagerInterface();
    PageManagerInterface(const PageManagerInterface&) = delete;
    PageManagerInterface& operator=(const PageManagerInterface&) = delete;

    // Sends the new page.
    template <typename Slot>
    boost::signals2::connection connectPageCreated(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalPageCreated, slot);
        signalPageCreatedConnected();
        return c;
    }
    // Sends the page that goes.
    template <typename Slot>
    boost::signals2::connection connectPageDestroyed(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalPageDestroyed, slot);
        signalPageDestroyedConnected();
        return c;
    }
    // Sends the page that was current before, or the new current page when
    // none was.
    template <typename Slot>
    boost::signals2::connection connectPageCurrentChanged(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalPageCurrentChanged, slot);
        signalPageCurrentChangedConnected();
        return c;
    }

private:
    virtual void signalPageCreatedConnected() const;
    virtual void signalPageDestroyedConnected() const;
    virtual void signalPageCurrentChangedConnected() const;

public:
    // The factory of the drawing areas of pages the engine asks for; may be
    // null.
    virtual void setGLDrawAreaFactory(GLDrawAreaFactoryInterface* factory) = 0;
    // Every push is matched by one pop.
    virtual void pushPageRenderDecider(boost::shared_ptr<PageRenderDeciderInterface> decider) = 0;
    virtual void popPageRenderDecider() = 0;
    virtual int getPageCount() = 0;
    // Throws ExceptionBase "Failed to create a new page." when the engine
    // refuses the page.
    virtual PageInterface& addPage(GLDrawAreaInterface* drawArea) = 0;
    virtual void deletePage(PageInterface& page) = 0;
    virtual PageInterface* getCurrentPage() = 0;
    virtual void setCurrentPage(PageInterface& page) = 0;
    virtual PageIterator getPageIterator() = 0;
    virtual PageIterator getReversePageIterator() = 0;
    // The render destination being made current or in force; 255 for none.
    virtual int getRenderDestination() = 0;
    // The decider in force (the top of the stack).
    virtual boost::shared_ptr<PageRenderDeciderInterface> getPageRenderDecider() = 0;
    virtual ~PageManagerInterface();

protected:
    PageSignal m_signalPageCreated;
    PageSignal m_signalPageDestroyed;
    PageSignal m_signalPageCurrentChanged;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
