#pragma once
// Counts the pages of a page manager that use one drawing area.

#include <vxsdkintegrationmanager/PageManagerInterface.h>

#include <signals/SignalConnectionCollection.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class VXSDKINTEGRATIONMANAGER_EXPORT GLDrawAreaPageTracker {
public:
    explicit GLDrawAreaPageTracker(GLDrawAreaInterface& drawArea);
    GLDrawAreaPageTracker(const GLDrawAreaPageTracker&) = delete;
    GLDrawAreaPageTracker& operator=(const GLDrawAreaPageTracker&) = delete;
    virtual ~GLDrawAreaPageTracker();

    // Follows the manager's page creation and destruction and each page's
    // drawing-area changes; pages that use the area already are not counted.
    void setPageManager(PageManagerInterface& pageManager);
    int pageCount();

private:
    void pageCreated(PageInterface& page);
    void pageDestroyed(PageInterface& page);
    void pageGLDrawAreaChanged(GLDrawAreaInterface* previous, PageInterface& page);
    void followPage(PageInterface& page);

    GLDrawAreaInterface* m_drawArea;
    int m_pageCount;
    SignalConnectionCollection m_managerConnections;
    SignalConnectionCollection m_pageConnections;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
