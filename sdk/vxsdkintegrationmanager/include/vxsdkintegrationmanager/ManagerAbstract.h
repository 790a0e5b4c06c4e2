#pragma once
// The integration manager's lifecycle: init (command-line scan, default
// services, engine initialisation, sub-managers, quit watcher, event
// monitor), start and stop, each answered with a return code. A derived
// manager supplies the application event monitor and the default services.

#include <vxsdkintegrationmanager/ApplicationEventMonitorInterface.h>
#include <vxsdkintegrationmanager/ManagerInterface.h>
#include <vxsdkintegrationmanager/services/ServiceInterface.h>

#include <memory>
#include <vector>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
class StateChangeActionPerformer;
}
} // namespace ui
namespace integration {

namespace intern {
class DialogManager;
class EventManager;
class PageManager;
class RenderlessGLDrawAreaFactory;
} // namespace intern

class VXSDKINTEGRATIONMANAGER_EXPORT ManagerAbstract : public ManagerInterface {
public:
    // Creates the service repository, the page manager and the renderless
    // drawing-area factory; starts in the shut-down state.
    ManagerAbstract();
    // Does not stop the engine. Destroys the page manager, which takes its
    // engine callbacks back. The event and dialog managers need the derived
    // manager's event monitor: a derived manager stops before its monitor
    // goes.
    ~ManagerAbstract() override;

    PageManagerInterface& getPageManager() override;
    // Throw ExceptionBase outside the span from a successful init to stop,
    // when there is no event or dialog manager.
    EventManagerInterface& getEventManager() override;
    DialogManagerInterface& getDialogManager() override;
    services::ServiceRepositoryInterface& getServiceRepository() override;
    std::string returnCodeString(ManagerStartReturnCode_e code) override;
    bool isEngineInitialized() const override;
    // A second init while the engine is initialised is refused with
    // ManagerStartReturnCode_InternalInitializationError and changes
    // nothing.
    ManagerStartReturnCode_e init(int argc, const char* const* argv, std::string homeDirectory,
                                  StateModernizationLevel_e level) override;
    ManagerStartReturnCode_e init(int argc, const char* const* argv, std::string homeDirectory) override;
    ManagerStartReturnCode_e start() override;
    void stop() override;
    bool isInBatchMode() const override;

    // Maps the engine's initialisation result: 0 to 0, 3 to 5, any other to
    // 255.
    static ManagerStartReturnCode_e translateVexEngInitReturnCode(VexEngInitReturnCode_e code);

protected:
    // Creates the event and dialog managers (releasing any still there).
    virtual void subManagersInstantiate();
    virtual void subManagersRegisterCallbacks();
    // Destroys the event and dialog managers and forgets them. stop() calls
    // it on every way out, also when a shutdown listener throws.
    virtual void subManagersDestroy();
    virtual ApplicationEventMonitorInterface& getApplicationEventMonitor() = 0;

private:
    virtual std::vector<std::unique_ptr<services::ServiceInterface>> createDefaultServices() const = 0;

    ManagerStartReturnCode_e preScanCommandLine(int argc, const char* const* argv, std::string& home);
    ManagerStartReturnCode_e initializeEngine(int argc, const char* const* argv, const std::string& home,
                                              StateModernizationLevel_e level);
    void installDefaultServices();
    void finalShutdown();
    void fireShutdownInitiated();
    void fireShutdownFinished();

    std::vector<std::unique_ptr<services::ServiceInterface>> m_defaultServices;
    bool m_isInBatchMode;
    bool m_isEngineInitialized;
    bool m_isShutdownFinished;
    intern::PageManager* m_pageManager;
    intern::EventManager* m_eventManager;
    intern::DialogManager* m_dialogManager;
    std::unique_ptr<services::intern::ServiceRepository> m_serviceRepository;
    std::unique_ptr<intern::RenderlessGLDrawAreaFactory> m_glDrawAreaFactory;
    std::unique_ptr<ui::common::StateChangeActionPerformer> m_quitActionPerformer;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
