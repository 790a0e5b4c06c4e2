#pragma once
// Turns input that arrives while the engine is interruptible into interrupt
// requests, sparing the release of the button whose press started the
// engine's current work. Owned by the event manager.

#include <vxsdkintegrationmanager/ApplicationEventMonitorInterface.h>

#include <signals/SignalConnectionCollection.h>

#include <cstdint>

namespace vantrex {
namespace sdk {
namespace integration {
namespace services {
class ManagerMiscServiceInterface;
}
namespace intern {

class VXSDKINTEGRATIONMANAGER_EXPORT InterruptProcessor {
public:
    // miscService answers the mouse-button state; it may be null, in which
    // case no button counts as held.
    InterruptProcessor(ApplicationEventMonitorInterface& monitor, services::ManagerMiscServiceInterface* miscService);
    InterruptProcessor(const InterruptProcessor&) = delete;
    InterruptProcessor& operator=(const InterruptProcessor&) = delete;
    virtual ~InterruptProcessor();

    // Just before a press goes to the engine's work area.
    void workAreaButtonPressed(int32_t button);
    // Just after a release went to the engine's work area.
    void workAreaButtonReleased(int32_t button);

private:
    class IdleListener : public OnIdleListenerInterface {
    public:
        explicit IdleListener(InterruptProcessor& processor) : m_processor(processor) {}
        void onIdle(OnIdleObservableInterface& source) override;

    private:
        InterruptProcessor& m_processor;
    };

    void requestInterrupt();
    bool isAnyButtonDown() const;
    void onMouseMoved(MouseEventInterface& event);
    void onButtonPressed(MouseEventInterface& event);
    void onButtonDoublePressed(MouseEventInterface& event);
    void onButtonReleased(MouseEventInterface& event);
    void onWheelRotated(MouseWheelEventInterface& event);
    void onKeyPressed(KeyEventInterface& event);
    void onWidgetChangeDuetoTimerEvent();
    void onProcessingNewEvent(const ApplicationEventMonitorInterface::EventReceiverInfo& info);
    void onEngineNoLongerBusy();
    void onIdle();
    static void staticEngineNoLongerBusy(uint64_t clientData);

    SignalConnectionCollection m_connections;
    ApplicationEventMonitorInterface& m_monitor;
    services::ManagerMiscServiceInterface* m_miscService;
    int32_t m_pressedButton;
    bool m_pressStartedBusyWork;
    bool m_workAreaButtonDown;
    bool m_pressedWhileIdle;
    IdleListener m_idleListener;
    bool m_receiverVisible;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
