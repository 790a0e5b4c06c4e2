// Out-of-line members of the integration interfaces: destructors, empty
// hooks and the slot-exception reports.
#include <vxsdkintegrationmanager/ApplicationEventMonitorInterface.h>
#include <vxsdkintegrationmanager/DialogManagerInterface.h>
#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager/GLDrawAreaInterface.h>
#include <vxsdkintegrationmanager/ManagerInterface.h>
#include <vxsdkintegrationmanager/ScopedExitAction.h>

#include "ReportException.h"

#include <cstdio>
#include <exception>

namespace vantrex {
namespace sdk {
namespace integration {

namespace detail {

void reportSlotException() noexcept
{
    intern::reportCurrentException("a signal slot");
}

void reportThreeDMouseSlotException() noexcept
{
    std::fprintf(stderr, "Uncaught exception thrown by a 3D mouse handler. Please contact Vantrex support: %s\n",
                 "support@vantrex.com");
    std::fflush(stderr);
}

} // namespace detail

EventInterface::~EventInterface() = default;

OnIdleListenerInterface::~OnIdleListenerInterface() = default;
OnIdleObservableInterface::OnIdleObservableInterface() = default;
OnIdleObservableInterface::~OnIdleObservableInterface() = default;
void OnIdleObservableInterface::signalOnIdleConnected() const {}
StopButtonInterface::~StopButtonInterface() = default;

GLContextInterface::~GLContextInterface() = default;
GLDrawAreaInterface::GLDrawAreaInterface() = default;
GLDrawAreaInterface::~GLDrawAreaInterface() = default;
void GLDrawAreaInterface::signalDrawAreaExposedConnected() const {}
void GLDrawAreaInterface::signalDrawAreaDestroyedConnected() const {}
void GLDrawAreaInterface::signalDrawAreaFocusGainedConnected() const {}
void GLDrawAreaInterface::signalMouseMovedConnected() const {}
void GLDrawAreaInterface::signalButtonPressedConnected() const {}
void GLDrawAreaInterface::signalButtonDoublePressedConnected() const {}
void GLDrawAreaInterface::signalButtonReleasedConnected() const {}
void GLDrawAreaInterface::signalKeyPressedConnected() const {}
void GLDrawAreaInterface::signalKeyReleasedConnected() const {}

EventManagerInterface::EventManagerInterface() = default;
EventManagerInterface::~EventManagerInterface() = default;
void EventManagerInterface::signalMouseMovedConnected() const {}
void EventManagerInterface::signalButtonPressedConnected() const {}
void EventManagerInterface::signalButtonDoublePressedConnected() const {}
void EventManagerInterface::signalButtonReleasedConnected() const {}
void EventManagerInterface::signalKeyPressedConnected() const {}
void EventManagerInterface::signalKeyReleasedConnected() const {}

ManagerInterface::ManagerInterface() = default;
ManagerInterface::~ManagerInterface() = default;
void ManagerInterface::signalEngineStartedConnected() const {}
void ManagerInterface::signalEngineShutdownInitiatedConnected() const {}
void ManagerInterface::signalEngineShutdownFinishedConnected() const {}

namespace intern {
SubManagerInterface::~SubManagerInterface() = default;
}

DialogLauncherInterface::~DialogLauncherInterface() = default;
DialogManagerInterface::~DialogManagerInterface() = default;

ApplicationEventMonitorInterface::ApplicationEventMonitorInterface() = default;
ApplicationEventMonitorInterface::~ApplicationEventMonitorInterface() = default;
void ApplicationEventMonitorInterface::signalMouseButtonStateChangedConnected() const {}
void ApplicationEventMonitorInterface::signalWidgetChangeDuetoTimerEventConnected() const {}
void ApplicationEventMonitorInterface::signalProcessingNewEventConnected() const {}
void ApplicationEventMonitorInterface::signalMouseMovedConnected() const {}
void ApplicationEventMonitorInterface::signalButtonPressedConnected() const {}
void ApplicationEventMonitorInterface::signalButtonDoublePressedConnected() const {}
void ApplicationEventMonitorInterface::signalButtonReleasedConnected() const {}
void ApplicationEventMonitorInterface::signalWheelRotatedConnected() const {}
void ApplicationEventMonitorInterface::signalThreedMouseMotionEventConnected() const {}
void ApplicationEventMonitorInterface::signalThreedMouseMotionEventEndConnected() const {}
void ApplicationEventMonitorInterface::signalThreedMouseButtonActionEventConnected() const {}
void ApplicationEventMonitorInterface::signalKeyPressedConnected() const {}

} // namespace integration
} // namespace sdk
} // namespace vantrex

ScopedExitAction::ScopedExitAction(const std::function<void()>& action) : m_action(action) {}

ScopedExitAction::~ScopedExitAction()
{
    if (!m_action)
        return;
    try {
        m_action();
    } catch (...) {
        vantrex::sdk::integration::intern::reportCurrentException("scope exit action");
    }
}
