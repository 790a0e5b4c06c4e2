#include <vxsdkintegrationmanager/intern/GLDrawAreaPageTracker.h>

#include <boost/bind/bind.hpp>
#include <boost/ref.hpp>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

GLDrawAreaPageTracker::GLDrawAreaPageTracker(GLDrawAreaInterface& drawArea) : m_drawArea(&drawArea), m_pageCount(0)
{
}

GLDrawAreaPageTracker::~GLDrawAreaPageTracker() = default;

void GLDrawAreaPageTracker::followPage(PageInterface& page)
{
    using boost::placeholders::_1;
    m_pageConnections.add(page.connectDrawAreaChanged(
        boost::bind(&GLDrawAreaPageTracker::pageGLDrawAreaChanged, this, _1, boost::ref(page))));
}

void GLDrawAreaPageTracker::setPageManager(PageManagerInterface& pageManager)
{
    using boost::placeholders::_1;
    m_managerConnections.clear();
    m_managerConnections.add(pageManager.connectPageCreated(boost::bind(&GLDrawAreaPageTracker::pageCreated, this, _1)));
    m_managerConnections.add(
        pageManager.connectPageDestroyed(boost::bind(&GLDrawAreaPageTracker::pageDestroyed, this, _1)));
    for (PageIterator it = pageManager.getPageIterator(); it.hasNext();)
        followPage(it.next());
}

int GLDrawAreaPageTracker::pageCount()
{
    return m_pageCount;
}

void GLDrawAreaPageTracker::pageCreated(PageInterface& page)
{
    if (page.getGLDrawArea() == m_drawArea)
        ++m_pageCount;
    followPage(page);
}

void GLDrawAreaPageTracker::pageDestroyed(PageInterface& page)
{
    if (page.getGLDrawArea() == m_drawArea)
        --m_pageCount;
}

void GLDrawAreaPageTracker::pageGLDrawAreaChanged(GLDrawAreaInterface* previous, PageInterface& page)
{
    if (previous == m_drawArea)
        --m_pageCount;
    else if (page.getGLDrawArea() == m_drawArea)
        ++m_pageCount;
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
