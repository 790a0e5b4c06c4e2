#include <vxsdkintegrationmanager/intern/RenderDestinationManager.h>

#include "ReportException.h"

#include <vxsdkintegrationmanager/OffscreenImageInterface.h>
#include <vxsdkintegrationmanager/PageInterface.h>

#include <vxsdkbase/VexEng.h>

#include <boost/make_shared.hpp>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {
namespace {

class DefaultPageRenderDecider : public virtual PageRenderDeciderInterface {
public:
    bool shouldOpenGLBuffersBeSwapped(PageInterface&) const override { return true; }
};

PageInterface* pageOf(VexArbParam_t handle)
{
    return reinterpret_cast<PageInterface*>(handle);
}

RenderDestinationManager* managerOf(VexArbParam_t clientData)
{
    return reinterpret_cast<RenderDestinationManager*>(clientData);
}

// The GL context of a destination's handle; null when it has none.
GLContextInterface* contextOf(int destination, VexArbParam_t handle)
{
    if (handle == 0)
        return nullptr;
    if (destination == RenderDest_Page || destination == RenderDest_PageAlternate) {
        GLDrawAreaInterface* area = pageOf(handle)->getGLDrawArea();
        return area ? &area->getGLContext() : nullptr;
    }
    if (destination == RenderDest_OffscreenImage)
        return &reinterpret_cast<OffscreenImageInterface*>(handle)->getGLContext();
    return nullptr;
}

} // namespace

RenderDestinationManager::RenderDestinationManager()
    : m_lastDestination(RenderDest_None), m_activeDestination(RenderDest_None)
{
    m_deciders.push_back(boost::make_shared<DefaultPageRenderDecider>());
}

RenderDestinationManager::~RenderDestinationManager()
{
    // The engine must not call a manager that is gone.
    if (m_callbacksRegistered) {
        VexEngRenderQueryRegisterCallback(nullptr, 0);
        VexEngRenderDestRegisterCallback(nullptr, 0);
        VexEngSwapBuffersRegisterCallback(nullptr, 0);
        VexEngRenderDestSizeRegisterCallback(nullptr, 0);
    }
}

void RenderDestinationManager::registerCallbacks()
{
    m_callbacksRegistered = true;
    const auto client = reinterpret_cast<VexArbParam_t>(this);
    VexEngRenderQueryRegisterCallback(&RenderDestinationManager::renderQueryCallback, client);
    VexEngRenderDestRegisterCallback(&RenderDestinationManager::renderDestCallback, client);
    VexEngSwapBuffersRegisterCallback(&RenderDestinationManager::swapBuffersCallback, client);
    VexEngRenderDestSizeRegisterCallback(&RenderDestinationManager::renderDestSizeCallback, client);
}

void RenderDestinationManager::pushDecider(boost::shared_ptr<PageRenderDeciderInterface> decider)
{
    if (decider)
        m_deciders.push_back(decider);
}

void RenderDestinationManager::popDecider()
{
    if (m_deciders.size() > 1)
        m_deciders.pop_back();
}

boost::shared_ptr<PageRenderDeciderInterface> RenderDestinationManager::topDecider() const
{
    return m_deciders.back();
}

void RenderDestinationManager::pageDestroyed(PageInterface& page)
{
    for (const auto& decider : m_deciders)
        decider->pageDestroyed(page);
}

int RenderDestinationManager::activeDestination() const
{
    return m_activeDestination;
}

int RenderDestinationManager::lastDestination() const
{
    return m_lastDestination;
}

bool RenderDestinationManager::switchDestination(int destination, VexArbParam_t handle)
{
    const int previousActive = m_activeDestination;
    m_activeDestination = destination;
    bool switched = false;
    if (destination == RenderDest_Release) {
        m_activeDestination = RenderDest_None;
        if (m_lastDestination == RenderDest_NoGLContext) {
            m_lastDestination = RenderDest_Release;
            return true;
        }
        if (m_lastDestination == RenderDest_Page || m_lastDestination == RenderDest_PageAlternate ||
            m_lastDestination == RenderDest_OffscreenImage) {
            GLContextInterface* context = contextOf(m_lastDestination, handle);
            switched = context && context->doneCurrent();
        }
    } else if (destination == RenderDest_NoGLContext) {
        m_lastDestination = RenderDest_NoGLContext;
        return true;
    } else if (destination == RenderDest_Page || destination == RenderDest_PageAlternate ||
               destination == RenderDest_OffscreenImage) {
        GLContextInterface* context = contextOf(destination, handle);
        switched = context && context->makeCurrent();
    }
    if (switched) {
        m_lastDestination = destination;
        return true;
    }
    m_activeDestination = previousActive;
    return false;
}

void RenderDestinationManager::swapBuffers(VexPageHandle_t pageHandle)
{
    PageInterface* page = pageOf(pageHandle);
    if (!page || !topDecider()->shouldOpenGLBuffersBeSwapped(*page))
        return;
    if (GLDrawAreaInterface* area = page->getGLDrawArea())
        area->getGLContext().swapBuffers();
}

VexBoolean_t RenderDestinationManager::renderQueryCallback(VexPageHandle_t pageHandle, VexArbParam_t)
{
    try {
        PageInterface* page = pageOf(pageHandle);
        if (!page)
            return FALSE;
        GLDrawAreaInterface* area = page->getGLDrawArea();
        return area && area->isVisible() ? TRUE : FALSE;
    } catch (...) {
        reportCurrentException("render-query callback");
        return FALSE;
    }
}

VexBoolean_t RenderDestinationManager::renderDestCallback(int32_t destination, VexArbParam_t handle,
                                                          VexArbParam_t clientData)
{
    try {
        return managerOf(clientData)->switchDestination(destination, handle) ? TRUE : FALSE;
    } catch (...) {
        reportCurrentException("render-destination callback");
        return FALSE;
    }
}

void RenderDestinationManager::swapBuffersCallback(VexPageHandle_t pageHandle, VexArbParam_t clientData)
{
    try {
        managerOf(clientData)->swapBuffers(pageHandle);
    } catch (...) {
        reportCurrentException("swap-buffers callback");
    }
}

void RenderDestinationManager::renderDestSizeCallback(VexPageHandle_t pageHandle, VexArbParam_t, int32_t* width,
                                                      int32_t* height)
{
    int w = 1;
    int h = 1;
    try {
        if (PageInterface* page = pageOf(pageHandle))
            page->getSize(w, h);
    } catch (...) {
        reportCurrentException("render-destination-size callback");
    }
    if (width)
        *width = w < 1 ? 1 : w;
    if (height)
        *height = h < 1 ? 1 : h;
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
