#include <vxsdkintegrationmanager/intern/ApplicationEventMonitorAbstract.h>

#include "ReportException.h"

#include <vxsdkintegrationmanager/ManagerInterface.h>
#include <vxsdkintegrationmanager/ScopedExitAction.h>
#include <vxsdkintegrationmanager/intern/OnIdleObservable.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkcommon/AppLock.h>
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

ApplicationEventMonitorAbstract::ApplicationEventMonitorAbstract(ManagerInterface& manager)
    : m_interruptRefused(false), m_noLongerBusyCallback(nullptr), m_noLongerBusyClientData(0),
      m_shouldInterrupt(false), m_engineIsShuttingDown(false), m_onIdleObservable(new OnIdleObservable),
      m_connections(new SignalConnectionCollection), m_engineIsInterruptible(false), m_escapePressed(false),
      m_threedMouseMotionActive(false), m_deferredThreedMouseAction(new ui::common::OnIdleActionPerformerSingleShot)
{
    m_connections->add(manager.connectEngineShutdownInitiated(
        boost::bind(&ApplicationEventMonitorAbstract::setEngineIsShuttingDown, this)));
    m_connections->add(
        manager.connectEngineShutdownFinished(boost::bind(&ApplicationEventMonitorAbstract::engineShutdownFinished, this)));
    VexEngProcessBusyEventsRegisterCallback(&ApplicationEventMonitorAbstract::staticProcessBusyEventsCallback,
                                            static_cast<VexArbParam_t>(*this));
}

ApplicationEventMonitorAbstract::~ApplicationEventMonitorAbstract()
{
    // The engine must not call a monitor that is gone.
    VexEngProcessBusyEventsRegisterCallback(nullptr, 0);
    m_deferredThreedMouseAction.reset();
    m_stopButtons.clear();
    m_connections.reset();
    m_onIdleObservable.reset();
}

ApplicationEventMonitorAbstract::operator long long() const
{
    return reinterpret_cast<long long>(this);
}

void ApplicationEventMonitorAbstract::addOnIdleListener(OnIdleListenerInterface* listener)
{
    m_onIdleObservable->addOnIdleListener(listener);
}

void ApplicationEventMonitorAbstract::removeOnIdleListener(OnIdleListenerInterface* listener)
{
    m_onIdleObservable->removeOnIdleListener(listener);
}

bool ApplicationEventMonitorAbstract::isBusy() const
{
    return VexUtilIsBusy() == TRUE;
}

bool ApplicationEventMonitorAbstract::shouldInterrupt()
{
    return m_shouldInterrupt;
}

bool ApplicationEventMonitorAbstract::isEngineInterruptible() const
{
    return m_engineIsInterruptible;
}

void ApplicationEventMonitorAbstract::interrupt()
{
    if (!areStopButtonsActive() || m_escapePressed) {
        m_shouldInterrupt = true;
        AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
        VexUtilInterrupt();
        wakeUpEventLoop();
        return;
    }
    m_interruptRefused = true;
}

void ApplicationEventMonitorAbstract::registerStopButton(const boost::shared_ptr<const StopButtonInterface>& button)
{
    if (button)
        m_stopButtons.insert(button);
}

void ApplicationEventMonitorAbstract::unRegisterStopButton(const boost::shared_ptr<const StopButtonInterface>& button)
{
    m_stopButtons.erase(button);
}

bool ApplicationEventMonitorAbstract::areStopButtonsActive() const
{
    for (const auto& button : m_stopButtons)
        if (button->isActive())
            return true;
    return false;
}

bool ApplicationEventMonitorAbstract::isStopButton(const void* object) const
{
    for (const auto& button : m_stopButtons)
        if (button->isEqual(object))
            return true;
    return false;
}

void ApplicationEventMonitorAbstract::registerEngineIsNoLongerBusy(NoLongerBusyCallback callback, uint64_t clientData)
{
    m_noLongerBusyCallback = callback;
    m_noLongerBusyClientData = clientData;
}

void ApplicationEventMonitorAbstract::staticProcessBusyEventsCallback(VexArbParam_t clientData)
{
    auto* monitor = reinterpret_cast<ApplicationEventMonitorAbstract*>(clientData);
    if (!monitor)
        return;
    try {
        monitor->processWhileBusyCallback();
    } catch (...) {
        reportCurrentException("busy-events callback");
    }
}

void ApplicationEventMonitorAbstract::processWhileBusyCallback()
{
    if (m_engineIsShuttingDown)
        return;
    m_engineIsInterruptible = true;
    ScopedExitAction endOfPass([this] { m_engineIsInterruptible = false; });
    processEventsWhileBusy();
    m_shouldInterrupt = false;
}

void ApplicationEventMonitorAbstract::setEngineIsShuttingDown()
{
    m_engineIsShuttingDown = true;
}

void ApplicationEventMonitorAbstract::engineShutdownFinished()
{
    stopMonitoring();
    // The shutdown is over: a later engine life starts with events let
    // through again (nothing arrives in between, monitoring has stopped).
    m_engineIsShuttingDown = false;
}

void ApplicationEventMonitorAbstract::notifyOfMouseMoved(MouseEventInterface& event)
{
    if (!m_engineIsShuttingDown)
        m_signalMouseMoved(event);
}

void ApplicationEventMonitorAbstract::notifyOfButtonPressed(MouseEventInterface& event)
{
    if (!m_engineIsShuttingDown)
        m_signalButtonPressed(event);
}

void ApplicationEventMonitorAbstract::notifyOfButtonDoublePressed(MouseEventInterface& event)
{
    if (!m_engineIsShuttingDown)
        m_signalButtonDoublePressed(event);
}

void ApplicationEventMonitorAbstract::notifyOfButtonReleased(MouseEventInterface& event)
{
    if (!m_engineIsShuttingDown)
        m_signalButtonReleased(event);
}

void ApplicationEventMonitorAbstract::notifyOfKeyPressed(KeyEventInterface& event)
{
    if (m_engineIsShuttingDown)
        return;
    if (event.key() == 27)
        m_escapePressed = true;
    ScopedExitAction endOfDelivery([this] { m_escapePressed = false; });
    m_signalKeyPressed(event);
}

void ApplicationEventMonitorAbstract::notifyOfIdle(OnIdleObservableInterface& source)
{
    if (m_engineIsShuttingDown)
        return;
    m_onIdleObservable->notifyListeners(source);
    m_signalOnIdle();
}

void ApplicationEventMonitorAbstract::threedMouseMoveEvent(const MouseEventInterface::ThreeDMouseMotionData& data)
{
    if (m_signalThreedMouseMotionEvent.empty())
        return;
    if (VexUtilIsBusy() == TRUE) {
        interrupt();
        return;
    }
    if (m_signalThreedMouseMotionEvent(data))
        m_threedMouseMotionActive = true;
}

void ApplicationEventMonitorAbstract::threedMouseStopEvent()
{
    if (!m_threedMouseMotionActive || m_signalThreedMouseMotionEventEnd.empty())
        return;
    if (m_signalThreedMouseMotionEventEnd())
        m_threedMouseMotionActive = false;
}

void ApplicationEventMonitorAbstract::threedMouseButtonAction(MouseEventInterface::ThreeDMouseButtonActions action)
{
    // Button actions serve the motion handlers' owner: without a motion
    // listener they are dropped.
    if (m_signalThreedMouseMotionEvent.empty() || m_signalThreedMouseButtonActionEvent.empty())
        return;
    if (VexUtilIsBusy() != TRUE) {
        m_signalThreedMouseButtonActionEvent(action);
        return;
    }
    m_deferredThreedMouseAction->resetAction([this, action] { m_signalThreedMouseButtonActionEvent(action); });
    m_deferredThreedMouseAction->enableNotification();
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
