#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager_qt/Printing.h>
#include <vxsdkintegrationmanager_qt/intern/ApplicationEventMonitor.h>
#include <vxsdkintegrationmanager_qt/services/CursorShapeService.h>
#include <vxsdkintegrationmanager_qt/services/ManagerMiscService.h>
#include <vxsdkintegrationmanager_qt/services/MessageBoxService.h>
#include <vxsdkintegrationmanager_qt/services/OffscreenImageService.h>
#include <vxsdkintegrationmanager_qt/services/SelectFileService.h>

#include <exception/ExceptionBase.h>

#include <boost/make_shared.hpp>

namespace vantrex {
namespace sdk {
namespace integration {
namespace {

// Always active and equal to no widget: while it is registered, interrupt
// requests are only recorded.
class NullStopButton : public virtual StopButtonInterface {
public:
    bool isActive() const override { return true; }
    bool isEqual(const void*) const override { return false; }
};

} // namespace

struct Manager::Impl {
    explicit Impl(Manager& owner) : owner(owner) {}

    Manager& owner;
    std::unique_ptr<intern::ApplicationEventMonitor> eventMonitor;
    std::unique_ptr<intern::WindowsPrintingManager> printingManager;
};

Manager& Manager::getInstance()
{
    static Manager manager;
    return manager;
}

Manager::Manager() : ManagerAbstract(), m_impl(new Impl(*this)) {}

Manager::~Manager()
{
    m_impl->printingManager.reset();
    m_impl->eventMonitor.reset();
    delete m_impl;
    m_impl = nullptr;
}

std::vector<std::unique_ptr<services::ServiceInterface>> Manager::createDefaultServices() const
{
    std::vector<std::unique_ptr<services::ServiceInterface>> made;
    made.emplace_back(new services::MessageBoxService);
    made.emplace_back(new services::SelectFileService);
    made.emplace_back(new services::CursorShapeService);
    made.emplace_back(new services::ManagerMiscService);
    made.emplace_back(new services::OffscreenImageService);
    return made;
}

ApplicationEventMonitorInterface& Manager::getApplicationEventMonitor()
{
    if (!m_impl->eventMonitor)
        m_impl->eventMonitor.reset(new intern::ApplicationEventMonitor(*this));
    return *m_impl->eventMonitor;
}

void Manager::subManagersInstantiate()
{
    ManagerAbstract::subManagersInstantiate();
    m_impl->printingManager.reset(new intern::WindowsPrintingManager);
}

void Manager::subManagersRegisterCallbacks()
{
    ManagerAbstract::subManagersRegisterCallbacks();
    if (m_impl->printingManager)
        static_cast<intern::SubManagerInterface&>(*m_impl->printingManager).registerCallbacks();
}

void Manager::subManagersDestroy()
{
    ManagerAbstract::subManagersDestroy();
    m_impl->printingManager.reset();
}

WindowsPrintingManagerInterface& Manager::getPrintingManager()
{
    if (!m_impl->printingManager)
        throw ExceptionBase("There is no printing manager: it exists from a successful init() until stop().",
                            false);
    return *m_impl->printingManager;
}

void Manager::start3DMouse(const std::string& applicationName, const QWidget& window)
{
    if (!m_impl->eventMonitor)
        throw ExceptionBase("The 3D mouse needs the event monitor: call init() first.", false);
    m_impl->eventMonitor->start3DMouse(applicationName, window);
}

InterruptSuspender::InterruptSuspender() : m_stopButton(boost::make_shared<NullStopButton>())
{
    Manager::getInstance().getEventManager().registerStopButton(m_stopButton);
}

InterruptSuspender::~InterruptSuspender()
{
    try {
        Manager::getInstance().getEventManager().unRegisterStopButton(m_stopButton);
    } catch (...) {
        // The event manager is gone (the engine stopped): nothing is
        // registered any more.
    }
    m_stopButton.reset();
}

} // namespace integration
} // namespace sdk
} // namespace vantrex
