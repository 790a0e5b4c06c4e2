#include "EventManager.h"

#include "ReportException.h"

#include <vxsdkintegrationmanager/intern/KeyEvent.h>
#include <vxsdkintegrationmanager/intern/MouseEvent.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {
namespace {

MouseEventInterface::MouseButton_e toMouseButton(int button)
{
    if (button >= 0 && button <= 3)
        return static_cast<MouseEventInterface::MouseButton_e>(button);
    return MouseEventInterface::MouseButton_Invalid;
}

int modifiersOf(const WorkAreaEventDispatcher::EventInfo& event)
{
    return (event.shiftDown ? EventInterface::KeyboardModifier_Shift : 0) |
           (event.controlDown ? EventInterface::KeyboardModifier_Control : 0) |
           (event.altDown ? EventInterface::KeyboardModifier_Alt : 0);
}

} // namespace

EventManager::EventManager(PageManagerInterface& pageManager, ApplicationEventMonitorInterface& monitor,
                           services::ManagerMiscServiceInterface* miscService)
    : m_pageManager(pageManager), m_monitor(monitor), m_interruptProcessor(monitor, miscService),
      m_idleNotifier(*this, monitor), m_dispatcher(pageManager, monitor)
{
    using boost::placeholders::_1;
    using boost::placeholders::_2;
    m_connections.add(
        m_dispatcher.connectBeforeDispatch(boost::bind(&EventManager::eventAboutToBeDispatched, this, _1, _2)));
    m_connections.add(m_dispatcher.connectAfterDispatch(boost::bind(&EventManager::eventDispatched, this, _1, _2)));
}

EventManager::~EventManager() = default;

void EventManager::addOnIdleListener(OnIdleListenerInterface* listener)
{
    m_idleObservable.addOnIdleListener(listener);
}

void EventManager::removeOnIdleListener(OnIdleListenerInterface* listener)
{
    m_idleObservable.removeOnIdleListener(listener);
}

bool EventManager::isBusy() const
{
    return m_monitor.isBusy();
}

void EventManager::registerStopButton(const boost::shared_ptr<const StopButtonInterface>& button)
{
    m_monitor.registerStopButton(button);
}

void EventManager::unRegisterStopButton(const boost::shared_ptr<const StopButtonInterface>& button)
{
    m_monitor.unRegisterStopButton(button);
}

void EventManager::registerCallbacks() {}

void EventManager::eventAboutToBeDispatched(GLDrawAreaInterface&, const WorkAreaEventDispatcher::EventInfo& event)
{
    if (event.kind == WorkAreaEventDispatcher::ButtonPressed)
        m_interruptProcessor.workAreaButtonPressed(toMouseButton(event.code));
    dispatchToListeners(event);
}

void EventManager::eventDispatched(GLDrawAreaInterface&, const WorkAreaEventDispatcher::EventInfo& event)
{
    if (event.kind == WorkAreaEventDispatcher::ButtonReleased)
        m_interruptProcessor.workAreaButtonReleased(toMouseButton(event.code));
}

void EventManager::dispatchToListeners(const WorkAreaEventDispatcher::EventInfo& event)
{
    const int modifiers = modifiersOf(event);
    switch (event.kind) {
    case WorkAreaEventDispatcher::ButtonPressed:
    case WorkAreaEventDispatcher::ButtonReleased:
    case WorkAreaEventDispatcher::ButtonDoublePressed:
    case WorkAreaEventDispatcher::MouseMoved: {
        MouseEvent mouse(toMouseButton(event.code), event.x, event.y, modifiers);
        if (event.kind == WorkAreaEventDispatcher::ButtonPressed)
            m_signalButtonPressed(mouse);
        else if (event.kind == WorkAreaEventDispatcher::ButtonReleased)
            m_signalButtonReleased(mouse);
        else if (event.kind == WorkAreaEventDispatcher::ButtonDoublePressed)
            m_signalButtonDoublePressed(mouse);
        else
            m_signalMouseMoved(mouse);
        break;
    }
    case WorkAreaEventDispatcher::KeyPressed:
    case WorkAreaEventDispatcher::KeyReleased: {
        KeyEvent key(event.code, modifiers);
        if (event.kind == WorkAreaEventDispatcher::KeyPressed)
            m_signalKeyPressed(key);
        else
            m_signalKeyReleased(key);
        break;
    }
    default:
        break;
    }
}

void EventManager::serveIdleListeners()
{
    m_idleObservable.notifyListeners(*this);
    m_signalOnIdle();
}

EventManager::IdleEventNotifier::IdleEventNotifier(EventManager& owner, ApplicationEventMonitorInterface& monitor)
    : m_owner(owner), m_monitor(monitor), m_idleCallbackQueued(false)
{
    m_monitor.addOnIdleListener(this);
}

EventManager::IdleEventNotifier::~IdleEventNotifier()
{
    m_monitor.removeOnIdleListener(this);
    // A queued engine idle callback must not reach a notifier that is gone.
    if (m_idleCallbackQueued)
        VexUtilOnIdleQueueRemoveCallback(&IdleEventNotifier::idleQueueCallback, reinterpret_cast<VexArbParam_t>(this));
}

void EventManager::IdleEventNotifier::onIdle(OnIdleObservableInterface&)
{
    m_owner.m_dispatcher.dispatchPendingEvents();
    if (VexUtilInterruptIsSet() == TRUE) {
        VexEngClearInterruptedIfNotBusy();
        return;
    }
    if (!m_idleCallbackQueued) {
        m_idleCallbackQueued = true;
        VexUtilOnIdleQueueAddCallback(&IdleEventNotifier::idleQueueCallback, reinterpret_cast<VexArbParam_t>(this));
    }
    VexEngProcessTasksOnIdle();
}

void EventManager::IdleEventNotifier::idleQueueCallback(VexArbParam_t clientData)
{
    auto* notifier = reinterpret_cast<IdleEventNotifier*>(clientData);
    if (!notifier)
        return;
    notifier->m_idleCallbackQueued = false;
    try {
        notifier->m_owner.serveIdleListeners();
    } catch (...) {
        reportCurrentException("event manager's idle callback");
    }
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
