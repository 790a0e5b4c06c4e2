#pragma once
// The Qt application event monitor: one application-wide event filter that
// reports user input, tracks mouse buttons, detects idle time, holds input
// back while an engine interrupt is pending (replaying the first event and a
// mouse release once the engine is no longer busy), lets Qt process events
// while the engine is busy, and takes 3D-mouse input from the 3D-mouse kit.

#include <vxsdkintegrationmanager_qt/vxsdkintegrationmanager_qt_export.h>

#include <vxsdkintegrationmanager/intern/ApplicationEventMonitorAbstract.h>

#include <QObject>

#include <functional>

#include <memory>
#include <string>

class QCloseEvent;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QShortcutEvent;
class QTimerEvent;
class QWheelEvent;
class QWidget;

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

// The operations one Qt input event is routed to.
class VXSDKINTEGRATIONMANAGER_QT_EXPORT EventHandlerInterface {
public:
    EventHandlerInterface() = default;
    EventHandlerInterface(const EventHandlerInterface&) = delete;
    EventHandlerInterface& operator=(const EventHandlerInterface&) = delete;

    virtual void onWidgetTimer(const QTimerEvent& event) = 0;
    virtual void onWheel(const QWheelEvent& event) = 0;
    virtual void onMouseMove(const QMouseEvent& event) = 0;
    virtual void onMousePress(const QMouseEvent& event) = 0;
    virtual void onMouseRelease(const QMouseEvent& event) = 0;
    virtual void onMouseDoubleClick(const QMouseEvent& event) = 0;
    virtual void onKeyPress(const QKeyEvent& event) = 0;
    virtual void onShortcut(const QShortcutEvent& event) = 0;
    virtual void onClose(const QCloseEvent& event) = 0;
    virtual ~EventHandlerInterface();
};

// Runs a callable when the watched object is destroyed.
class VXSDKINTEGRATIONMANAGER_QT_EXPORT EventReceiverDestroyedListener : public QObject {
public:
    EventReceiverDestroyedListener(QObject* watched, std::function<void()> callable);

private:
    std::function<void()> m_callable;
};

class VXSDKINTEGRATIONMANAGER_QT_EXPORT ApplicationEventMonitor : public ApplicationEventMonitorAbstract {
public:
    explicit ApplicationEventMonitor(ManagerInterface& manager);
    ~ApplicationEventMonitor() override;

    // Installs the event filter, registers the engine-not-busy callback and
    // reports the mouse buttons held now. Always true.
    bool startMonitoring() override;
    bool stopMonitoring() override;
    void interrupt() override;

    // Opens the 3D mouse once per process (nothing without a driver or a
    // device) and binds this monitor's 3D-mouse handlers on every call.
    void start3DMouse(const std::string& applicationName, const QWidget& window);

    // Routes a Qt event to the handler operation of its kind.
    static void dispatchEvent(const QEvent& event, QObject& receiver, EventHandlerInterface& handler);

    // One device event of the 3D mouse, as the device's reader hands it on:
    // type 2 motion (six axis values), 4 end of motion, 12 command (code).
    // True when the event was taken (always, for a device event).
    static bool threedMouseDeviceEvent(int type, const int* axes, int command);
    // Motion events since the last end of motion.
    static unsigned long long threedMouseMotionCount();

    // The object idle detection and wake-ups run on (the event filter).
    QObject& eventFilterObject();

protected:
    void processEventsWhileBusy() override;
    // Interrupts the Qt event dispatcher of the current thread.
    void wakeUpEventLoop() override;

private:
    class EventFilter;
    class EventNotifier;

    static void engineNotBusyCallback(VexArbParam_t clientData);

    std::unique_ptr<EventFilter> m_filter;
    std::unique_ptr<EventNotifier> m_notifier;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
