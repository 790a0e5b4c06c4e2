#include "CurrentPageSetterOnFocusGain.h"

#include <signals/SignalConnectionCollection.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class CurrentPageSetterOnFocusGain::Impl {
public:
    explicit Impl(PageManagerInterface& pageManager) : m_pageManager(&pageManager)
    {
        using boost::placeholders::_1;
        m_connections.add(pageManager.connectPageCreated(boost::bind(&Impl::pageCreated, this, _1)));
        m_connections.add(pageManager.connectPageDestroyed(boost::bind(&Impl::pageDestroyed, this, _1)));
    }

private:
    void pageCreated(PageInterface& page)
    {
        using boost::placeholders::_1;
        m_connections.add(page.connectDrawAreaChanged(boost::bind(&Impl::drawAreaChanged, this, _1)));
        if (GLDrawAreaInterface* area = page.getGLDrawArea())
            m_connections.add(area->connectDrawAreaFocusGained(boost::bind(&Impl::focusGained, this)));
    }
    void pageDestroyed(PageInterface&) {}
    void drawAreaChanged(GLDrawAreaInterface*) {}
    void focusGained() {}

    PageManagerInterface* m_pageManager;
    SignalConnectionCollection m_connections;
};

CurrentPageSetterOnFocusGain::CurrentPageSetterOnFocusGain(PageManagerInterface& pageManager)
    : m_impl(new Impl(pageManager))
{
}

CurrentPageSetterOnFocusGain::~CurrentPageSetterOnFocusGain() = default;

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
