#pragma once
// The page object of one engine page; made only by the page manager.

#include <vxsdkintegrationmanager/PageManagerInterface.h>

#include <signals/SignalConnectionCollection.h>

#include <vxtoolbox/StateChangeListenerInterface.h>

#include <string>

namespace vantrex {
namespace toolbox {
class StateChangeEventInterface;
}
namespace sdk {
namespace integration {

class Page : public PageInterface {
public:
    // Listens to this library's state-change observable from now on.
    explicit Page(PageManagerInterface& pageManager);
    // Makes no engine call.
    ~Page() override;

    bool redraw() override;
    long long getUniqueID() override;
    std::string getName() override;
    bool setName(std::string name) override;
    // The drawing area's size, or 800 by 600 without one.
    void getSize(int& width, int& height) override;
    // The drawing area's ratio, or 1.0 without one.
    double getDevicePixelRatio() override;
    void setPrintPreviewActive(bool active) override;
    bool isPrintPreviewActive() override;
    GLDrawAreaInterface* getGLDrawArea() override;
    // A drawing area belongs to one page at a time: handing it to this page
    // takes it from the page that had it.
    void setGLDrawArea(GLDrawAreaInterface* drawArea) override;
    void setDeleteOnDrawAreaDestroyed(bool deleteOnDestroyed) override;
    bool isDeleteOnDrawAreaDestroyed() override;

private:
    class StateChangeListener : public toolbox::StateChangeListenerInterface {
    public:
        explicit StateChangeListener(Page* page) : m_page(page) {}
        void stateChanged(const toolbox::StateChangeEventInterface& event,
                          toolbox::StateChangeNotifierInterface& notifier) override;

    private:
        Page* m_page;
    };

    void onStateChanged(const toolbox::StateChangeEventInterface& event);
    bool concernsName(const toolbox::StateChangeEventInterface& event) const;
    void drawAreaExposed(bool fullRedraw);
    void drawAreaDestroyed();
    void makeCurrentThroughManager();
    void takeName(const std::string& name);

    PageManagerInterface* m_pageManager;
    GLDrawAreaInterface* m_drawArea;
    std::string m_name;
    long long m_uniqueID;
    bool m_printPreviewActive;
    bool m_deleteOnDrawAreaDestroyed;
    SignalConnectionCollection m_drawAreaConnections;
    StateChangeListener m_listener;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
