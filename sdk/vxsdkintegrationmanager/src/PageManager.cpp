#include <vxsdkintegrationmanager/intern/PageManager.h>

#include "CurrentPageSetterOnFocusGain.h"
#include "Page.h"
#include "PageCollection.h"
#include "ReportException.h"

#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager/intern/RenderDestinationManager.h>

#include <exception/ExceptionBase.h>
#include <vxsdkcommon/AppLock.h>
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>
#include <vxtoolbox/StringList.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>
#include <boost/ref.hpp>

namespace vantrex {
namespace sdk {
namespace integration {

PageInterface::PageInterface() = default;
PageInterface::~PageInterface() = default;
void PageInterface::signalNameChangedConnected() const {}
void PageInterface::signalDrawAreaChangedConnected() const {}
PageInterface::operator long long() const
{
    return reinterpret_cast<long long>(this);
}

PageManagerInterface::PageManagerInterface() = default;
PageManagerInterface::~PageManagerInterface() = default;
void PageManagerInterface::signalPageCreatedConnected() const {}
void PageManagerInterface::signalPageDestroyedConnected() const {}
void PageManagerInterface::signalPageCurrentChangedConnected() const {}

namespace intern {
namespace {

const char* const kCreateFailed = "Failed to create a new page.";
const char* const kNotManaged =
    "The page passed to setCurrentPage() does not match any of the managed pages; see addPage().";

PageManager* managerOf(VexArbParam_t clientData)
{
    return reinterpret_cast<PageManager*>(clientData);
}

// Clears a flag when the scope ends, however it ends.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

PageManager::PageManager(ManagerInterface& manager)
    : m_manager(manager), m_glDrawAreaFactory(nullptr), m_creatingPage(false), m_currentPage(nullptr),
      m_pageCount(0)
{
    m_pageCollection.reset(new PageCollection(*this));
    m_renderDestinationManager.reset(new RenderDestinationManager);
    m_deferredCurrentPageSetter.reset(new ui::common::OnIdleActionPerformerSingleShot);
    m_focusGainFollower.reset(new CurrentPageSetterOnFocusGain(*this));
}

PageManager::~PageManager()
{
    // The engine must not call a manager that is gone.
    if (m_callbacksRegistered) {
        VexEngPageCreateRegisterCallback(nullptr, 0);
        VexEngPageDestroyRegisterCallback(nullptr, 0);
        VexEngPageNewCurrentRegisterCallback(nullptr, 0);
    }
    m_renderDestinationManager.reset();
    m_pageCollection.reset();
    m_focusGainFollower.reset();
    m_deferredCurrentPageSetter.reset();
}

void PageManager::registerCallbacks()
{
    m_callbacksRegistered = true;
    const auto client = reinterpret_cast<VexArbParam_t>(this);
    VexEngPageCreateRegisterCallback(&PageManager::pageCreateCallback, client);
    VexEngPageDestroyRegisterCallback(&PageManager::pageDestroyCallback, client);
    VexEngPageNewCurrentRegisterCallback(&PageManager::pageNewCurrentCallback, client);
    m_renderDestinationManager->registerCallbacks();
}

void PageManager::setGLDrawAreaFactory(GLDrawAreaFactoryInterface* factory)
{
    m_glDrawAreaFactory = factory;
}

void PageManager::pushPageRenderDecider(boost::shared_ptr<PageRenderDeciderInterface> decider)
{
    m_renderDestinationManager->pushDecider(decider);
}

void PageManager::popPageRenderDecider()
{
    m_renderDestinationManager->popDecider();
}

int PageManager::getPageCount()
{
    return m_pageCount;
}

RenderDestinationManager& PageManager::renderDestinationManager()
{
    return *m_renderDestinationManager;
}

PageInterface& PageManager::createPage(GLDrawAreaInterface* drawArea, StringList_s* pageConfig, bool fromEngine)
{
    PageInterface* const previous = m_currentPage;
    FlagScope creating(m_creatingPage);
    Page* page = new Page(*this);
    VexBoolean_t created = FALSE;
    try {
        AppLock lock(AppLock::ImplicitMacroRecording::Allow);
        created = VexEngPageCreateNew(static_cast<VexPageHandle_t>(*page), pageConfig);
    } catch (...) {
        m_currentPage = previous;
        delete page;
        throw;
    }
    if (created != TRUE) {
        m_currentPage = previous;
        delete page;
        throw ExceptionBase(kCreateFailed, false);
    }
    GLDrawAreaInterface* area = drawArea;
    if (fromEngine && m_glDrawAreaFactory) {
        toolbox::StringList config;
        if (pageConfig)
            VexUtilStringListAppend(config.getRef(), pageConfig);
        area = m_glDrawAreaFactory->createGLDrawArea(config);
    }
    if (area) {
        area->setPageManager(*this);
        page->setGLDrawArea(area);
    }
    m_currentPage = page;
    ++m_pageCount;
    m_signalPageCreated(*page);
    m_signalPageCurrentChanged(previous ? *previous : *page);
    return *page;
}

PageInterface& PageManager::addPage(GLDrawAreaInterface* drawArea)
{
    return createPage(drawArea, nullptr, false);
}

VexBoolean_t PageManager::pageCreateCallback(StringList_s* pageConfig, VexArbParam_t clientData)
{
    try {
        managerOf(clientData)->createPage(nullptr, pageConfig, true);
        return TRUE;
    } catch (const ExceptionBase&) {
        return FALSE;
    } catch (...) {
        reportCurrentException("page-create callback");
        return FALSE;
    }
}

void PageManager::pageDestroyCallback(VexPageHandle_t pageHandle, VexArbParam_t clientData)
{
    try {
        managerOf(clientData)->pageDestroyed(pageHandle);
    } catch (...) {
        reportCurrentException("page-destroy callback");
    }
}

void PageManager::pageNewCurrentCallback(VexPageHandle_t pageHandle, VexArbParam_t clientData)
{
    try {
        managerOf(clientData)->newCurrentPage(pageHandle);
    } catch (...) {
        reportCurrentException("new-current-page callback");
    }
}

void PageManager::pageDestroyed(VexPageHandle_t pageHandle)
{
    if (pageHandle == 0)
        return;
    auto* page = reinterpret_cast<PageInterface*>(pageHandle);
    // A page still being created (not yet announced) is deleted by its
    // creator.
    if (!m_pageCollection->contains(*page))
        return;
    page->setDeleteOnDrawAreaDestroyed(false);
    --m_pageCount;
    if (m_currentPage == page)
        m_currentPage = nullptr;
    if (getPageCount() == 0)
        m_currentPage = nullptr;
    m_signalPageDestroyed(*page);
    m_deferredCurrentPageSetter->disableNotification();
    m_renderDestinationManager->pageDestroyed(*page);
    delete page;
}

void PageManager::newCurrentPage(VexPageHandle_t pageHandle)
{
    PageInterface* const previous = m_currentPage;
    m_currentPage = reinterpret_cast<PageInterface*>(pageHandle);
    if (m_creatingPage || !m_currentPage)
        return;
    m_signalPageCurrentChanged(previous ? *previous : *m_currentPage);
}

PageInterface* PageManager::getCurrentPage()
{
    const VexUniqueID_t engineCurrent = VexUtilPageGetUniqueID();
    PageInterface* found = nullptr;
    for (PageIterator it = getPageIterator(); it.hasNext();) {
        PageInterface& page = it.next();
        if (page.getUniqueID() == engineCurrent)
            found = &page;
    }
    return found ? found : m_currentPage;
}

bool PageManager::isBusy()
{
    try {
        return m_manager.getEventManager().isBusy();
    } catch (const ExceptionBase&) {
        // No event manager outside an engine life: ask the engine itself.
        return VexUtilIsBusy() == TRUE;
    }
}

void PageManager::makeCurrentInEngine(PageInterface& page)
{
    const long long id = page.getUniqueID();
    if (VexUtilPageGetUniqueID() == id)
        return;
    AppLock lock(AppLock::ImplicitMacroRecording::Allow);
    VexUtilPageSetCurrentByUniqueID(id);
}

void PageManager::setCurrentPage(PageInterface& page)
{
    if (m_creatingPage)
        return;
    if (!m_pageCollection->contains(page))
        throw ExceptionBase(kNotManaged, false);
    if (isBusy()) {
        m_deferredCurrentPageSetter->resetAction(
            boost::bind(&PageManager::makeCurrentInEngine, this, boost::ref(page)));
        m_deferredCurrentPageSetter->enableNotification();
        return;
    }
    makeCurrentInEngine(page);
}

void PageManager::deletePage(PageInterface& page)
{
    if (!m_pageCollection->contains(page))
        throw ExceptionBase(kNotManaged, false);
    // The engine deletes its current page: the page is made current at once,
    // also while the engine is busy, so that it is the one deleted.
    makeCurrentInEngine(page);
    AppLock lock(AppLock::ImplicitMacroRecording::Allow);
    VexUtilPageDelete();
}

PageIterator PageManager::getPageIterator()
{
    return m_pageCollection->getForwardIterator();
}

PageIterator PageManager::getReversePageIterator()
{
    return m_pageCollection->getBackwardIterator();
}

int PageManager::getRenderDestination()
{
    return m_renderDestinationManager->activeDestination();
}

boost::shared_ptr<PageRenderDeciderInterface> PageManager::getPageRenderDecider()
{
    return m_renderDestinationManager->topDecider();
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
