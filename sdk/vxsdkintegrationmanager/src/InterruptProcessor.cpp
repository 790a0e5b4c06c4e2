#include <vxsdkintegrationmanager/intern/InterruptProcessor.h>

#include "ReportException.h"

#include <vxsdkintegrationmanager/services/ManagerMiscService.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

InterruptProcessor::InterruptProcessor(ApplicationEventMonitorInterface& monitor,
                                       services::ManagerMiscServiceInterface* miscService)
    : m_monitor(monitor), m_miscService(miscService), m_pressedButton(0), m_pressStartedBusyWork(false),
      m_workAreaButtonDown(false), m_pressedWhileIdle(false), m_idleListener(*this), m_receiverVisible(false)
{
    using boost::placeholders::_1;
    m_connections.add(monitor.connectMouseMoved(boost::bind(&InterruptProcessor::onMouseMoved, this, _1)));
    m_connections.add(monitor.connectButtonPressed(boost::bind(&InterruptProcessor::onButtonPressed, this, _1)));
    m_connections.add(
        monitor.connectButtonDoublePressed(boost::bind(&InterruptProcessor::onButtonDoublePressed, this, _1)));
    m_connections.add(monitor.connectButtonReleased(boost::bind(&InterruptProcessor::onButtonReleased, this, _1)));
    m_connections.add(monitor.connectWheelRotated(boost::bind(&InterruptProcessor::onWheelRotated, this, _1)));
    m_connections.add(monitor.connectKeyPressed(boost::bind(&InterruptProcessor::onKeyPressed, this, _1)));
    monitor.addOnIdleListener(&m_idleListener);
    m_connections.add(monitor.connectWidgetChangeDuetoTimerEvent(
        boost::bind(&InterruptProcessor::onWidgetChangeDuetoTimerEvent, this)));
    m_connections.add(
        monitor.connectProcessingNewEvent(boost::bind(&InterruptProcessor::onProcessingNewEvent, this, _1)));
    monitor.registerEngineIsNoLongerBusy(&InterruptProcessor::staticEngineNoLongerBusy,
                                         reinterpret_cast<uint64_t>(this));
}

InterruptProcessor::~InterruptProcessor()
{
    m_monitor.removeOnIdleListener(&m_idleListener);
    // The monitor must not call a processor that is gone.
    m_monitor.registerEngineIsNoLongerBusy(nullptr, 0);
}

void InterruptProcessor::requestInterrupt()
{
    m_monitor.interrupt();
    m_pressStartedBusyWork = false;
}

bool InterruptProcessor::isAnyButtonDown() const
{
    if (!m_miscService)
        return false;
    return m_miscService->mouseButtonState(MouseEventInterface::MouseButton_Left) ||
           m_miscService->mouseButtonState(MouseEventInterface::MouseButton_Middle) ||
           m_miscService->mouseButtonState(MouseEventInterface::MouseButton_Right);
}

void InterruptProcessor::onMouseMoved(MouseEventInterface&)
{
    const bool buttonDown = isAnyButtonDown();
    if (m_monitor.isEngineInterruptible() && !m_workAreaButtonDown && buttonDown)
        requestInterrupt();
}

void InterruptProcessor::onButtonPressed(MouseEventInterface& event)
{
    if (m_monitor.isEngineInterruptible()) {
        requestInterrupt();
        return;
    }
    if (!m_monitor.isBusy() && !m_workAreaButtonDown) {
        m_pressedButton = event.button();
        m_pressedWhileIdle = true;
    }
}

void InterruptProcessor::onButtonDoublePressed(MouseEventInterface& event)
{
    if (m_workAreaButtonDown)
        return;
    onButtonPressed(event);
}

void InterruptProcessor::onButtonReleased(MouseEventInterface& event)
{
    const int32_t button = event.button();
    if (m_monitor.isEngineInterruptible() && m_receiverVisible &&
        (button != m_pressedButton || (!m_pressStartedBusyWork && !m_workAreaButtonDown)))
        requestInterrupt();
    if (button == m_pressedButton && !m_workAreaButtonDown) {
        m_pressedButton = 0;
        m_pressStartedBusyWork = false;
    }
}

void InterruptProcessor::onWheelRotated(MouseWheelEventInterface&)
{
    if (m_monitor.isEngineInterruptible() && !m_workAreaButtonDown)
        requestInterrupt();
}

void InterruptProcessor::onKeyPressed(KeyEventInterface&)
{
    if (m_monitor.isEngineInterruptible())
        requestInterrupt();
}

void InterruptProcessor::onWidgetChangeDuetoTimerEvent()
{
    if (m_monitor.isEngineInterruptible())
        requestInterrupt();
}

void InterruptProcessor::onProcessingNewEvent(const ApplicationEventMonitorInterface::EventReceiverInfo& info)
{
    if (m_monitor.isBusy() && m_pressedWhileIdle)
        m_pressStartedBusyWork = true;
    m_pressedWhileIdle = false;
    m_receiverVisible = info.receiverVisible;
}

void InterruptProcessor::onEngineNoLongerBusy()
{
    if (m_pressedWhileIdle)
        m_pressStartedBusyWork = true;
    m_pressedWhileIdle = false;
}

void InterruptProcessor::onIdle()
{
    m_pressedWhileIdle = false;
}

void InterruptProcessor::staticEngineNoLongerBusy(uint64_t clientData)
{
    auto* processor = reinterpret_cast<InterruptProcessor*>(clientData);
    if (!processor)
        return;
    try {
        processor->onEngineNoLongerBusy();
    } catch (...) {
        reportCurrentException("engine-no-longer-busy callback");
    }
}

void InterruptProcessor::IdleListener::onIdle(OnIdleObservableInterface&)
{
    m_processor.onIdle();
}

void InterruptProcessor::workAreaButtonPressed(int32_t button)
{
    if (m_workAreaButtonDown)
        return;
    m_workAreaButtonDown = true;
    m_pressedButton = button;
}

void InterruptProcessor::workAreaButtonReleased(int32_t button)
{
    if (m_workAreaButtonDown && button == m_pressedButton) {
        m_workAreaButtonDown = false;
        m_pressedButton = 0;
    }
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
