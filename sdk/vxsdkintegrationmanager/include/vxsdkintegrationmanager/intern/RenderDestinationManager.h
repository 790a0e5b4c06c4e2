#pragma once
// Answers the engine's render callbacks for the pages of the page manager
// and keeps the stack of page render deciders.

#include <vxsdkintegrationmanager/GLDrawAreaInterface.h>
#include <vxsdkintegrationmanager/ManagerInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

#include <deque>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class VXSDKINTEGRATIONMANAGER_EXPORT RenderDestinationManager : public virtual SubManagerInterface {
public:
    // The stack holds a decider that always swaps, at the bottom for good.
    RenderDestinationManager();
    // Takes back the engine callbacks it registered.
    ~RenderDestinationManager() override;

    // Registers the render-query, render-destination, swap-buffers and
    // render-destination-size callbacks, in that order, with this manager as
    // client data.
    void registerCallbacks() override;

    void pushDecider(boost::shared_ptr<PageRenderDeciderInterface> decider);
    // An unmatched pop (one that would remove the bottom decider) is ignored.
    void popDecider();
    boost::shared_ptr<PageRenderDeciderInterface> topDecider() const;
    // Tells every decider of the stack that the page is about to be deleted.
    void pageDestroyed(PageInterface& page);
    // The destination being made current or in force; 255 for none.
    int activeDestination() const;
    // The destination most recently made current; 0 after a release.
    int lastDestination() const;

    // The engine's callbacks; the client data is the manager, a page handle
    // is the page object, an image handle the off-screen image object.
    static VexBoolean_t renderQueryCallback(VexPageHandle_t pageHandle, VexArbParam_t clientData);
    static VexBoolean_t renderDestCallback(int32_t destination, VexArbParam_t handle, VexArbParam_t clientData);
    static void swapBuffersCallback(VexPageHandle_t pageHandle, VexArbParam_t clientData);
    static void renderDestSizeCallback(VexPageHandle_t pageHandle, VexArbParam_t clientData, int32_t* width,
                                       int32_t* height);

private:
    bool switchDestination(int destination, VexArbParam_t handle);
    void swapBuffers(VexPageHandle_t pageHandle);

    int m_lastDestination;
    int m_activeDestination;
    bool m_callbacksRegistered = false;
    std::deque<boost::shared_ptr<PageRenderDeciderInterface>> m_deciders;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
