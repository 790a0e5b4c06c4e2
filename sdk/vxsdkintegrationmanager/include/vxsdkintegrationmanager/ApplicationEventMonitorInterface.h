#pragma once
// The application event monitor: whether the engine is busy, input let
// through while it is, interrupts, stop buttons, idle listeners, and the
// application's mouse, wheel, key and 3D-mouse input as signals.

#include <vxsdkintegrationmanager/EventInterface.h>
#include <vxsdkintegrationmanager/OnIdleObservableInterface.h>
#include <vxsdkintegrationmanager/detail/Combiners.h>
#include <vxsdkintegrationmanager/detail/Connect.h>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

#include <cstdint>

namespace vantrex {
namespace sdk {
namespace integration {

class VXSDKINTEGRATIONMANAGER_EXPORT ApplicationEventMonitorInterface : public OnIdleObservableInterface {
public:
    struct EventReceiverInfo {
        // The object receiving the event (a widget or a window) is visible.
        bool receiverVisible = false;
    };

    using NoLongerBusyCallback = void (*)(uint64_t clientData);

    // Every slot runs; an exception of one is reported on standard error.
    template <typename Signature>
    using Signal = boost::signals2::signal<Signature, detail::CallEachSlotReporting, int>;
    // The 3D-mouse signals report with the 3D-mouse message; the result tells
    // whether every slot returned normally.
    template <typename Signature>
    using ThreeDMouseSignal = boost::signals2::signal<Signature, detail::CallEachThreeDMouseSlot, int>;

    ApplicationEventMonitorInterface();

#define VXSDK_MONITOR_CONNECT(Name)                                                 \
    template <typename Slot>                                                        \
    boost::signals2::connection connect##Name(const Slot& slot)                     \
    {                                                                               \
        auto c = detail::connectOnceInGroupOne(m_signal##Name, slot);               \
        signal##Name##Connected();                                                  \
        return c;                                                                   \
    }
    // Each connect operation disconnects every slot equal to the new one,
    // connects it in group 1 behind the slots there, calls the signal's hook
    // and returns the connection.
    VXSDK_MONITOR_CONNECT(MouseButtonStateChanged)
    VXSDK_MONITOR_CONNECT(WidgetChangeDuetoTimerEvent)
    VXSDK_MONITOR_CONNECT(ProcessingNewEvent)
    VXSDK_MONITOR_CONNECT(MouseMoved)
    VXSDK_MONITOR_CONNECT(ButtonPressed)
    VXSDK_MONITOR_CONNECT(ButtonDoublePressed)
    VXSDK_MONITOR_CONNECT(ButtonReleased)
    VXSDK_MONITOR_CONNECT(WheelRotated)
    VXSDK_MONITOR_CONNECT(ThreedMouseMotionEvent)
    VXSDK_MONITOR_CONNECT(ThreedMouseMotionEventEnd)
    VXSDK_MONITOR_CONNECT(ThreedMouseButtonActionEvent)
    VXSDK_MONITOR_CONNECT(KeyPressed)
#undef VXSDK_MONITOR_CONNECT

    ~ApplicationEventMonitorInterface() override;
    virtual bool isBusy() const = 0;
    virtual bool shouldInterrupt() = 0;
    // Starts watching the application's events; false when that fails.
    virtual bool startMonitoring() = 0;
    virtual bool stopMonitoring() = 0;
    virtual void interrupt() = 0;
    virtual bool isEngineInterruptible() const = 0;
    virtual void registerStopButton(const boost::shared_ptr<const StopButtonInterface>& button) = 0;
    virtual void unRegisterStopButton(const boost::shared_ptr<const StopButtonInterface>& button) = 0;

private:
    virtual void signalMouseButtonStateChangedConnected() const;
    virtual void signalWidgetChangeDuetoTimerEventConnected() const;
    virtual void signalProcessingNewEventConnected() const;
    virtual void signalMouseMovedConnected() const;
    virtual void signalButtonPressedConnected() const;
    virtual void signalButtonDoublePressedConnected() const;
    virtual void signalButtonReleasedConnected() const;
    virtual void signalWheelRotatedConnected() const;
    virtual void signalThreedMouseMotionEventConnected() const;
    virtual void signalThreedMouseMotionEventEndConnected() const;
    virtual void signalThreedMouseButtonActionEventConnected() const;
    virtual void signalKeyPressedConnected() const;

public:
    virtual void registerEngineIsNoLongerBusy(NoLongerBusyCallback callback, uint64_t clientData) = 0;

protected:
    Signal<void(MouseEventInterface::MouseButton_e, bool)> m_signalMouseButtonStateChanged;
    Signal<void()> m_signalWidgetChangeDuetoTimerEvent;
    Signal<void(const EventReceiverInfo&)> m_signalProcessingNewEvent;
    Signal<void(MouseEventInterface&)> m_signalMouseMoved;
    Signal<void(MouseEventInterface&)> m_signalButtonPressed;
    Signal<void(MouseEventInterface&)> m_signalButtonDoublePressed;
    Signal<void(MouseEventInterface&)> m_signalButtonReleased;
    Signal<void(MouseWheelEventInterface&)> m_signalWheelRotated;
    ThreeDMouseSignal<void(const MouseEventInterface::ThreeDMouseMotionData&)> m_signalThreedMouseMotionEvent;
    ThreeDMouseSignal<void()> m_signalThreedMouseMotionEventEnd;
    ThreeDMouseSignal<void(MouseEventInterface::ThreeDMouseButtonActions)> m_signalThreedMouseButtonActionEvent;
    Signal<void(KeyEventInterface&)> m_signalKeyPressed;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
