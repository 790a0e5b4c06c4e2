#pragma once
// The integration manager's sub-manager for input and idle processing.

#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager/ManagerInterface.h>
#include <vxsdkintegrationmanager/intern/InterruptProcessor.h>
#include <vxsdkintegrationmanager/intern/OnIdleObservable.h>
#include <vxsdkintegrationmanager/intern/WorkAreaEventDispatcher.h>

#include <signals/SignalConnectionCollection.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class EventManager : public virtual EventManagerInterface, public virtual SubManagerInterface {
public:
    // miscService (may be null) goes to the interrupt processor only.
    EventManager(PageManagerInterface& pageManager, ApplicationEventMonitorInterface& monitor,
                 services::ManagerMiscServiceInterface* miscService);
    ~EventManager() override;

    // The event manager's own idle listeners, served from the engine's idle
    // queue.
    void addOnIdleListener(OnIdleListenerInterface* listener) override;
    void removeOnIdleListener(OnIdleListenerInterface* listener) override;
    bool isBusy() const override;
    void registerStopButton(const boost::shared_ptr<const StopButtonInterface>& button) override;
    void unRegisterStopButton(const boost::shared_ptr<const StopButtonInterface>& button) override;
    // Registers nothing.
    void registerCallbacks() override;

    void eventAboutToBeDispatched(GLDrawAreaInterface& drawArea, const WorkAreaEventDispatcher::EventInfo& event);
    void eventDispatched(GLDrawAreaInterface& drawArea, const WorkAreaEventDispatcher::EventInfo& event);

private:
    class IdleEventNotifier : public virtual OnIdleListenerInterface {
    public:
        IdleEventNotifier(EventManager& owner, ApplicationEventMonitorInterface& monitor);
        ~IdleEventNotifier() override;
        void onIdle(OnIdleObservableInterface& source) override;
        static void idleQueueCallback(VexArbParam_t clientData);

    private:
        EventManager& m_owner;
        ApplicationEventMonitorInterface& m_monitor;
        bool m_idleCallbackQueued;
    };

    void dispatchToListeners(const WorkAreaEventDispatcher::EventInfo& event);
    void serveIdleListeners();

    PageManagerInterface& m_pageManager;
    ApplicationEventMonitorInterface& m_monitor;
    OnIdleObservable m_idleObservable;
    InterruptProcessor m_interruptProcessor;
    IdleEventNotifier m_idleNotifier;
    WorkAreaEventDispatcher m_dispatcher;
    SignalConnectionCollection m_connections;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
