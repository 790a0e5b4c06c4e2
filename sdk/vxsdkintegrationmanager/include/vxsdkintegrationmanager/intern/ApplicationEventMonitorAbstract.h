#pragma once
// The toolkit-independent application event monitor. A concrete monitor
// filters the application's events into the notify operations and the
// 3D-mouse operations, supplies the four toolkit operations, calls
// notifyOfIdle when the application becomes idle and the stored
// no-longer-busy callback when the engine says it is no longer busy, and
// consumes the refused-interrupt flag.

#include <vxsdkintegrationmanager/ApplicationEventMonitorInterface.h>

#include <boost/shared_ptr.hpp>
#include <boost/smart_ptr/owner_less.hpp>

#include <vxsdkbase/VexTypes.h>

#include <memory>
#include <set>

class SignalConnectionCollection;

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
class OnIdleActionPerformerSingleShot;
}
} // namespace ui
namespace integration {

class ManagerInterface;

namespace intern {

class OnIdleObservable;

class VXSDKINTEGRATIONMANAGER_EXPORT ApplicationEventMonitorAbstract : public virtual ApplicationEventMonitorInterface {
public:
    // Follows the manager's shutdown signals and registers the busy-events
    // callback with the engine (never withdrawn). From the start of an
    // engine shutdown to its end nothing gets through; a later engine life
    // of the same manager is served again.
    explicit ApplicationEventMonitorAbstract(ManagerInterface& manager);
    ~ApplicationEventMonitorAbstract() override;

    void addOnIdleListener(OnIdleListenerInterface* listener) override;
    void removeOnIdleListener(OnIdleListenerInterface* listener) override;
    // The engine's own state.
    bool isBusy() const override;
    // True from an interrupt until the end of the next busy-events pass that
    // returns normally.
    bool shouldInterrupt() override;
    // Interrupts the engine unless an active stop button is registered and
    // no Escape key press is being delivered; a refused request only sets
    // the refused-interrupt flag.
    void interrupt() override;
    // True only inside a busy-events pass.
    bool isEngineInterruptible() const override;
    void registerStopButton(const boost::shared_ptr<const StopButtonInterface>& button) override;
    void unRegisterStopButton(const boost::shared_ptr<const StopButtonInterface>& button) override;
    void registerEngineIsNoLongerBusy(NoLongerBusyCallback callback, uint64_t clientData) override;

protected:
    // Lets the application's pending events through while the engine is
    // busy.
    virtual void processEventsWhileBusy() = 0;
    // Wakes the application's event loop after an interrupt was sent.
    virtual void wakeUpEventLoop() = 0;

    // Input notifications; nothing once the engine's shutdown began.
    void notifyOfMouseMoved(MouseEventInterface& event);
    void notifyOfButtonPressed(MouseEventInterface& event);
    void notifyOfButtonDoublePressed(MouseEventInterface& event);
    void notifyOfButtonReleased(MouseEventInterface& event);
    // An Escape key (27) may interrupt while it is being delivered.
    void notifyOfKeyPressed(KeyEventInterface& event);
    // Calls the idle listeners, then fires the idle signal.
    void notifyOfIdle(OnIdleObservableInterface& source);
    bool isStopButton(const void* object) const;

    // 3D mouse: motion is dropped (and the engine interrupted) while the
    // engine is busy; a button action then waits for the next idle.
    void threedMouseMoveEvent(const MouseEventInterface::ThreeDMouseMotionData& data);
    void threedMouseStopEvent();
    void threedMouseButtonAction(MouseEventInterface::ThreeDMouseButtonActions action);

    // The stored no-longer-busy callback and its client value.
    NoLongerBusyCallback noLongerBusyCallback() const { return m_noLongerBusyCallback; }
    uint64_t noLongerBusyClientData() const { return m_noLongerBusyClientData; }

    bool m_interruptRefused;

private:
    static void staticProcessBusyEventsCallback(VexArbParam_t clientData);
    void processWhileBusyCallback();
    void setEngineIsShuttingDown();
    // Stops monitoring and ends the shutting-down state of the life that
    // just ended.
    void engineShutdownFinished();
    bool areStopButtonsActive() const;
    operator long long() const;

    NoLongerBusyCallback m_noLongerBusyCallback;
    uint64_t m_noLongerBusyClientData;
    bool m_shouldInterrupt;
    bool m_engineIsShuttingDown;
    std::unique_ptr<OnIdleObservable> m_onIdleObservable;
    std::unique_ptr<SignalConnectionCollection> m_connections;
    bool m_engineIsInterruptible;
    // Ordered by ownership, not by the pointee.
    std::set<boost::shared_ptr<const StopButtonInterface>, boost::owner_less<boost::shared_ptr<const StopButtonInterface>>>
        m_stopButtons;
    bool m_escapePressed;
    bool m_threedMouseMotionActive;
    std::unique_ptr<ui::common::OnIdleActionPerformerSingleShot> m_deferredThreedMouseAction;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
