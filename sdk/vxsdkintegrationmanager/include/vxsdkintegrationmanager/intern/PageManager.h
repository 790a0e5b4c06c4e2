#pragma once
// The page manager: one page object for every engine page. A page comes
// into being only through addPage or the engine's page-create callback and
// is deleted only in the engine's page-destroy callback.

#include <vxsdkintegrationmanager/ManagerInterface.h>
#include <vxsdkintegrationmanager/PageManagerInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
class OnIdleActionPerformerSingleShot;
}
} // namespace ui
namespace integration {
namespace intern {

class CurrentPageSetterOnFocusGain;
class PageCollection;
class RenderDestinationManager;

class VXSDKINTEGRATIONMANAGER_EXPORT PageManager : public virtual PageManagerInterface,
                                                   public virtual SubManagerInterface {
public:
    // manager is used only to reach the event manager.
    explicit PageManager(ManagerInterface& manager);
    // Takes back the engine callbacks it registered; pages still alive are
    // not touched.
    ~PageManager() override;

    // Registers the page-create, page-destroy and new-current-page
    // callbacks, then the render destination manager's.
    void registerCallbacks() override;

    void setGLDrawAreaFactory(GLDrawAreaFactoryInterface* factory) override;
    void pushPageRenderDecider(boost::shared_ptr<PageRenderDeciderInterface> decider) override;
    void popPageRenderDecider() override;
    int getPageCount() override;
    PageInterface& addPage(GLDrawAreaInterface* drawArea) override;
    // Makes the page current in the engine at once (also while the engine is
    // busy), then deletes it there; the page object goes in the page-destroy
    // callback. Throws ExceptionBase for a page the manager does not hold.
    void deletePage(PageInterface& page) override;
    // The managed page whose unique id is the engine's current page, else
    // the page held for current (may be null).
    PageInterface* getCurrentPage() override;
    // Deferred to the engine's next idle while the engine is busy; nothing
    // while a page is being created. Throws ExceptionBase for a page the
    // manager does not hold.
    void setCurrentPage(PageInterface& page) override;
    PageIterator getPageIterator() override;
    PageIterator getReversePageIterator() override;
    int getRenderDestination() override;
    boost::shared_ptr<PageRenderDeciderInterface> getPageRenderDecider() override;

    RenderDestinationManager& renderDestinationManager();

    // The engine's page callbacks; the client data is the manager.
    static VexBoolean_t pageCreateCallback(StringList_s* pageConfig, VexArbParam_t clientData);
    static void pageDestroyCallback(VexPageHandle_t pageHandle, VexArbParam_t clientData);
    static void pageNewCurrentCallback(VexPageHandle_t pageHandle, VexArbParam_t clientData);

private:
    PageInterface& createPage(GLDrawAreaInterface* drawArea, StringList_s* pageConfig, bool fromEngine);
    void pageDestroyed(VexPageHandle_t pageHandle);
    void newCurrentPage(VexPageHandle_t pageHandle);
    void makeCurrentInEngine(PageInterface& page);
    bool isBusy();

    ManagerInterface& m_manager;
    GLDrawAreaFactoryInterface* m_glDrawAreaFactory;
    bool m_creatingPage;
    bool m_callbacksRegistered = false;
    PageInterface* m_currentPage;
    std::unique_ptr<PageCollection> m_pageCollection;
    int m_pageCount;
    std::unique_ptr<RenderDestinationManager> m_renderDestinationManager;
    std::unique_ptr<ui::common::OnIdleActionPerformerSingleShot> m_deferredCurrentPageSetter;
    std::unique_ptr<CurrentPageSetterOnFocusGain> m_focusGainFollower;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
