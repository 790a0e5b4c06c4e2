#include <vxsdkintegrationmanager_qt/intern/ApplicationEventMonitor.h>

#include "QtInput.h"

#include <vxsdkintegrationmanager/ScopedExitAction.h>
#include <vxsdkintegrationmanager/intern/KeyEvent.h>
#include <vxsdkintegrationmanager/intern/MouseEvent.h>
#include <vxsdkintegrationmanager/intern/MouseWheelEvent.h>
#include <vxsdkintegrationmanager_qt/GLDrawArea.h>

#include <siapp/siapp.h>
#include <usagestats/GoogleAnalytics.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QShortcutEvent>
#include <QSlider>
#include <QSocketNotifier>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWindow>

#include <cstdio>
#include <map>
#include <mutex>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

EventHandlerInterface::~EventHandlerInterface() = default;

EventReceiverDestroyedListener::EventReceiverDestroyedListener(QObject* watched, std::function<void()> callable)
    : QObject(nullptr), m_callable(std::move(callable))
{
    if (watched)
        QObject::connect(watched, &QObject::destroyed, this, [this](QObject*) {
            if (m_callable)
                m_callable();
        });
}

namespace {

// Every object of the application passes the event filter, also objects of
// Qt WebEngine's core library, which is built without run-time type
// information. Members are called only on objects a qobject_cast has shown
// to be of a class that has it (the cast asks Qt, not the object).

// Qt's window object of a widget (its class is not public).
bool isWidgetWindow(QObject* object)
{
    const QWindow* window = qobject_cast<QWindow*>(object);
    return window && window->inherits("QWidgetWindow");
}

// The usage-statistics sender's network manager or one of its replies.
bool isUsageStatisticsNetwork(QObject* object)
{
    if (const auto* reply = qobject_cast<QNetworkReply*>(object))
        object = reply->parent();
    const auto* manager = qobject_cast<QNetworkAccessManager*>(object);
    return manager && GoogleAnalytics::isNetworkSource(manager->objectName());
}

const QEvent::Type kBusyWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kThreedMouseWakeEvent = QEvent::User;

MouseEventInterface::MouseButton_e buttonOf(const QMouseEvent& event)
{
    return static_cast<MouseEventInterface::MouseButton_e>(engineButtonCode(event.button()));
}

// The wheel's one delta and its orientation, as Qt reported them before
// angle deltas came in.
bool isVertical(const QWheelEvent& event)
{
    const QPoint delta = event.angleDelta();
    return qAbs(delta.x()) <= qAbs(delta.y());
}

int singleDelta(const QWheelEvent& event)
{
    return isVertical(event) ? event.angleDelta().y() : event.angleDelta().x();
}

// A heap copy of the last event routed to it.
class EventCloner : public EventHandlerInterface {
public:
    QEvent* take()
    {
        QEvent* copy = m_copy;
        m_copy = nullptr;
        return copy;
    }
    ~EventCloner() override { delete m_copy; }

    void onWidgetTimer(const QTimerEvent& event) override { keep(new QTimerEvent(event.timerId())); }
    void onWheel(const QWheelEvent& event) override
    {
        const QPoint position = event.position().toPoint();
        const QPoint global = event.globalPosition().toPoint();
        const int delta = singleDelta(event);
        const QPoint angle = isVertical(event) ? QPoint(0, delta) : QPoint(delta, 0);
        keep(new QWheelEvent(QPointF(position), QPointF(global), QPoint(), angle, event.buttons(),
                             event.modifiers(), Qt::NoScrollPhase, false));
    }
    void onMouseMove(const QMouseEvent& event) override { keepMouse(event); }
    void onMousePress(const QMouseEvent& event) override { keepMouse(event); }
    void onMouseRelease(const QMouseEvent& event) override { keepMouse(event); }
    void onMouseDoubleClick(const QMouseEvent& event) override { keepMouse(event); }
    void onKeyPress(const QKeyEvent& event) override
    {
        keep(new QKeyEvent(event.type(), event.key(), event.modifiers(), event.text(), event.isAutoRepeat(),
                           static_cast<ushort>(event.count())));
    }
    void onShortcut(const QShortcutEvent& event) override
    {
        const QKeySequence& keys = event.key();
        const int key = keys.isEmpty() ? 0 : keys[0];
        keep(new QKeyEvent(QEvent::KeyPress, key, QGuiApplication::keyboardModifiers(), QString(), false, 1));
    }
    void onClose(const QCloseEvent&) override { keep(new QCloseEvent); }

private:
    void keep(QEvent* copy)
    {
        delete m_copy;
        m_copy = copy;
    }
    void keepMouse(const QMouseEvent& event)
    {
        keep(new QMouseEvent(event.type(), QPointF(event.pos()), QPointF(event.globalPos()), event.button(),
                             event.buttons(), event.modifiers()));
    }

    QEvent* m_copy = nullptr;
};

EventCloner& eventCloner()
{
    static EventCloner cloner;
    return cloner;
}

QEvent* cloneEvent(const QEvent& event, QObject* receiver)
{
    if (!receiver)
        return nullptr;
    ApplicationEventMonitor::dispatchEvent(event, *receiver, eventCloner());
    return eventCloner().take();
}

// ---- 3D mouse: process-wide state ----------------------------------------

class ThreeDMouseReader;

struct ThreeDMouseState {
    SiHandle device = nullptr;
    bool opened = false;
    ThreeDMouseReader* reader = nullptr;
    unsigned long long motionCount = 0;
    std::function<void(const MouseEventInterface::ThreeDMouseMotionData&)> motion;
    std::function<void()> motionEnd;
    std::function<void(MouseEventInterface::ThreeDMouseButtonActions)> button;
    const void* boundMonitor = nullptr;
};

ThreeDMouseState& threedMouse()
{
    static ThreeDMouseState state;
    return state;
}

// Device command codes and the button actions they give.
const std::map<int, int>& commandActions()
{
    static const std::map<int, int> table = {{2, 0}, {31, 0}, {3, 1}, {7, 2},  {4, 3},  {5, 4},
                                             {6, 5}, {8, 6},  {9, 7}, {10, 8}, {11, 9}, {12, 10}};
    return table;
}

void wakeEventLoop()
{
    static std::once_flag once;
    static QObject* wakeObject = nullptr;
    std::call_once(once, [] { wakeObject = new QObject; });
    QCoreApplication::postEvent(wakeObject, new QEvent(kThreedMouseWakeEvent));
}

// Reads the device's events when its connection becomes readable.
class ThreeDMouseReader : public QObject {
public:
    ThreeDMouseReader(SiHandle device, int fd) : m_device(device)
    {
        if (fd >= 0) {
            m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
            QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { readPending(); });
        }
    }

    void readPending()
    {
        SiEventInput input{};
        SiGetEventWinInit(&input, 0, 0, 0);
        SiEventRecord record{};
        while (SiGetEvent(m_device, 1, &input, &record) == SI_DEVICE_EVENT)
            ApplicationEventMonitor::threedMouseDeviceEvent(record.type, record.axes, record.command);
    }

private:
    SiHandle m_device;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace

// ---- reporting input to the monitor's base ---------------------------------

class ApplicationEventMonitor::EventNotifier : public EventHandlerInterface {
public:
    explicit EventNotifier(ApplicationEventMonitor& monitor) : m_monitor(monitor) {}

    void onWidgetTimer(const QTimerEvent&) override { m_monitor.m_signalWidgetChangeDuetoTimerEvent(); }
    void onWheel(const QWheelEvent& event) override
    {
        const Qt::MouseButtons buttons = event.buttons();
        MouseWheelEvent wheel(static_cast<int>(event.position().x()), static_cast<int>(event.position().y()),
                              singleDelta(event), buttons.testFlag(Qt::LeftButton),
                              buttons.testFlag(Qt::MiddleButton), buttons.testFlag(Qt::RightButton),
                              isVertical(event) ? MouseWheelEventInterface::Orientation_Vertical
                                                : MouseWheelEventInterface::Orientation_Horizontal,
                              engineModifiers(event.modifiers()));
        m_monitor.m_signalWheelRotated(wheel);
    }
    void onMouseMove(const QMouseEvent& event) override
    {
        MouseEvent mouse = mouseEventOf(event);
        m_monitor.notifyOfMouseMoved(mouse);
    }
    void onMousePress(const QMouseEvent& event) override
    {
        MouseEvent mouse = mouseEventOf(event);
        m_monitor.notifyOfButtonPressed(mouse);
    }
    void onMouseRelease(const QMouseEvent& event) override
    {
        MouseEvent mouse = mouseEventOf(event);
        m_monitor.notifyOfButtonReleased(mouse);
    }
    void onMouseDoubleClick(const QMouseEvent& event) override
    {
        MouseEvent mouse = mouseEventOf(event);
        m_monitor.notifyOfButtonDoublePressed(mouse);
    }
    void onKeyPress(const QKeyEvent& event) override
    {
        KeyEvent key(event.key(), engineModifiers(event.modifiers()));
        m_monitor.notifyOfKeyPressed(key);
    }
    void onShortcut(const QShortcutEvent& event) override
    {
        const QKeySequence& keys = event.key();
        KeyEvent key(keys.isEmpty() ? 0 : keys[0], 0);
        m_monitor.notifyOfKeyPressed(key);
    }
    void onClose(const QCloseEvent&) override
    {
        // A close request counts as Escape.
        KeyEvent key(Qt::Key_Escape, 0);
        m_monitor.notifyOfKeyPressed(key);
    }

private:
    static MouseEvent mouseEventOf(const QMouseEvent& event)
    {
        return MouseEvent(buttonOf(event), event.pos().x(), event.pos().y(), engineModifiers(event.modifiers()));
    }

    ApplicationEventMonitor& m_monitor;
};

// ---- the application event filter ------------------------------------------

class ApplicationEventMonitor::EventFilter : public QObject {
public:
    explicit EventFilter(ApplicationEventMonitor& monitor) : QObject(nullptr), m_monitor(monitor) {}
    ~EventFilter() override
    {
        delete m_releaseEvent;
        delete m_replayedEvent;
        delete m_heldEvent;
        delete m_receiverListener;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void engineNoLongerBusy();
    void processEventsWhileBusy();
    void swallowNext() { m_swallowNext = true; }

private:
    void holdEvent(QObject* receiver, QEvent* event);
    void replayHeldEvent();
    void sendReleaseEvent();
    void startIdleTimer();
    void killIdleTimer();
    void receiverDestroyed();

    ApplicationEventMonitor& m_monitor;
    // Guarded: a receiver may go while its event is held or replayed.
    QPointer<QObject> m_heldReceiver;
    EventReceiverDestroyedListener* m_receiverListener = nullptr;
    QEvent* m_heldEvent = nullptr;
    QEvent* m_replayedEvent = nullptr;
    QPointer<QObject> m_releaseTarget;
    QEvent* m_releaseEvent = nullptr;
    QEvent* m_resentRelease = nullptr;
    bool m_holding = false;
    bool m_swallowNext = false;
    bool m_idleTimerActive = false;
    int m_idleTimer = 0;
    bool m_idleCancelledByBusy = false;
    QPointer<QObject> m_pendingReceiver;
    QEvent* m_pendingEvent = nullptr;
};

void ApplicationEventMonitor::EventFilter::startIdleTimer()
{
    m_idleTimerActive = true;
    m_idleCancelledByBusy = false;
    m_idleTimer = startTimer(0, Qt::CoarseTimer);
}

void ApplicationEventMonitor::EventFilter::killIdleTimer()
{
    if (m_idleTimer > 0)
        killTimer(m_idleTimer);
    m_idleTimer = -1;
    m_idleTimerActive = false;
}

bool ApplicationEventMonitor::EventFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();

    // 1. Mouse buttons.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        type == QEvent::MouseButtonRelease) {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        m_monitor.m_signalMouseButtonStateChanged(buttonOf(mouse), type != QEvent::MouseButtonRelease);
    }

    // 2. Replay of the held input once the engine is no longer busy.
    if (m_holding && !m_monitor.isBusy()) {
        m_pendingEvent = event;
        m_pendingReceiver = watched;
        replayHeldEvent();
        if (!m_pendingEvent)
            return true;
        m_pendingEvent = nullptr;
        m_pendingReceiver = nullptr;
    }

    // 3. Receiver information of window-system events.
    if (event->spontaneous()) {
        ApplicationEventMonitorInterface::EventReceiverInfo info;
        if (auto* widget = qobject_cast<QWidget*>(watched))
            info.receiverVisible = widget->isVisible();
        else if (auto* window = qobject_cast<QWindow*>(watched))
            info.receiverVisible = window->isVisible();
        m_monitor.m_signalProcessingNewEvent(info);
    }

    // 4. Input reported to the listeners, once per event (not again for
    //    Qt's internal window object of a widget).
    const bool widgetWindow = isWidgetWindow(watched);
    if (!m_monitor.shouldInterrupt() && !widgetWindow)
        dispatchEvent(*event, *watched, *m_monitor.m_notifier);

    // 5. The replayed event and a remembered release being delivered pass
    //    (the release is otherwise taken again while the interrupt is
    //    pending in a busy pass).
    if ((m_replayedEvent && event == m_replayedEvent) || (m_resentRelease && event == m_resentRelease))
        return false;

    // 6. Idle detection.
    if (m_monitor.isBusy()) {
        if (m_idleTimerActive) {
            killIdleTimer();
            m_idleCancelledByBusy = true;
            QCoreApplication::postEvent(this, new QEvent(kBusyWakeEvent));
        }
    } else if (m_idleTimerActive) {
        if (threedMouse().motionCount == 0 && type == QEvent::Timer &&
            static_cast<QTimerEvent*>(event)->timerId() == m_idleTimer) {
            killIdleTimer();
            m_monitor.notifyOfIdle(m_monitor);
        }
    } else {
        startIdleTimer();
    }

    // 7. An interrupt that a stop button held back.
    if (m_monitor.m_interruptRefused) {
        m_monitor.m_interruptRefused = false;
        return !(widgetWindow || m_monitor.isStopButton(watched));
    }

    // 8.
    if (!m_monitor.shouldInterrupt())
        return false;

    // 9. An interrupt is pending: the first event is held.
    if (!m_holding) {
        holdEvent(watched, event);
        if (type == QEvent::Close)
            event->ignore();
        else
            event->accept();
    }

    // 10.
    if (m_swallowNext) {
        m_swallowNext = false;
        return true;
    }

    // 11. The usage-statistics sender keeps its children.
    if (type == QEvent::ChildAdded && isUsageStatisticsNetwork(watched))
        return false;

    // 12. A mouse release is remembered for the held receiver.
    if (type == QEvent::MouseButtonRelease) {
        m_releaseTarget = m_heldReceiver;
        QEvent* copy = cloneEvent(*event, m_heldReceiver.data());
        delete m_releaseEvent;
        m_releaseEvent = copy;
    }
    return true;
}

void ApplicationEventMonitor::EventFilter::receiverDestroyed()
{
    m_holding = false;
    m_heldReceiver = nullptr;
    m_releaseTarget = nullptr;
    delete m_heldEvent;
    m_heldEvent = nullptr;
    delete m_releaseEvent;
    m_releaseEvent = nullptr;
}

void ApplicationEventMonitor::EventFilter::holdEvent(QObject* receiver, QEvent* event)
{
    m_holding = true;
    QEvent* copy = cloneEvent(*event, receiver);
    delete m_heldEvent;
    m_heldEvent = copy;
    m_heldReceiver = receiver;
    auto* listener = new EventReceiverDestroyedListener(receiver, [this] { receiverDestroyed(); });
    delete m_receiverListener;
    m_receiverListener = listener;
}

void ApplicationEventMonitor::EventFilter::sendReleaseEvent()
{
    if (!m_releaseTarget && !m_releaseEvent)
        return;
    QPointer<QObject> target = m_releaseTarget;
    QEvent* release = m_releaseEvent;
    m_releaseTarget = nullptr;
    m_releaseEvent = nullptr;
    if (target && release) {
        m_resentRelease = release;
        ScopedExitAction sent([this] { m_resentRelease = nullptr; });
        QCoreApplication::sendEvent(target.data(), release);
    }
    delete release;
}

void ApplicationEventMonitor::EventFilter::replayHeldEvent()
{
    delete m_replayedEvent;
    m_replayedEvent = m_heldEvent;
    m_heldEvent = nullptr;
    m_holding = false;
    delete m_receiverListener;
    m_receiverListener = nullptr;
    QPointer<QObject> receiver = m_heldReceiver;

    ScopedExitAction finish([this, receiver] {
        QEvent* replayed = m_replayedEvent;
        m_replayedEvent = nullptr;
        if (replayed && replayed->type() == QEvent::Close && replayed->isAccepted() && receiver &&
            qobject_cast<QMainWindow*>(receiver.data())) {
            // A close of the main window held back during an interrupt ends
            // the application once it is accepted.
            QGuiApplication::setQuitOnLastWindowClosed(false);
            QCoreApplication::exit(0);
        }
        delete replayed;
    });

    if (m_replayedEvent && receiver)
        QCoreApplication::sendEvent(receiver.data(), m_replayedEvent);
    sendReleaseEvent();
}

void ApplicationEventMonitor::EventFilter::engineNoLongerBusy()
{
    if (m_idleCancelledByBusy)
        startIdleTimer();
    if (NoLongerBusyCallback callback = m_monitor.noLongerBusyCallback())
        callback(m_monitor.noLongerBusyClientData());
}

void ApplicationEventMonitor::EventFilter::processEventsWhileBusy()
{
    GLContextSaveRestore keepContext;
    sendReleaseEvent();
    if (m_pendingEvent) {
        QEvent* pending = m_pendingEvent;
        QPointer<QObject> receiver = m_pendingReceiver;
        m_pendingEvent = nullptr;
        m_pendingReceiver = nullptr;
        if (VexUtilInterruptIsSet() != TRUE && receiver)
            QCoreApplication::sendEvent(receiver.data(), pending);
    }
    if (VexUtilInterruptIsSet() != TRUE)
        QCoreApplication::processEvents(QEventLoop::EventLoopExec);
}

// ---- the monitor -------------------------------------------------------------

ApplicationEventMonitor::ApplicationEventMonitor(ManagerInterface& manager)
    : ApplicationEventMonitorAbstract(manager), m_filter(new EventFilter(*this)), m_notifier(new EventNotifier(*this))
{
}

ApplicationEventMonitor::~ApplicationEventMonitor()
{
    ThreeDMouseState& mouse = threedMouse();
    if (mouse.reader) {
        delete mouse.reader;
        mouse.reader = nullptr;
    }
    if (mouse.boundMonitor == this) {
        mouse.motion = nullptr;
        mouse.motionEnd = nullptr;
        mouse.button = nullptr;
        mouse.boundMonitor = nullptr;
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(m_filter.get());
    VexEngEngineNotBusyRegisterCallback(nullptr, 0);
    m_filter.reset();
    m_notifier.reset();
}

bool ApplicationEventMonitor::startMonitoring()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(m_filter.get());
    VexEngEngineNotBusyRegisterCallback(&ApplicationEventMonitor::engineNotBusyCallback,
                                        reinterpret_cast<VexArbParam_t>(m_filter.get()));
    Qt::MouseButtons buttons = Qt::NoButton;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        buttons = QGuiApplication::mouseButtons();
    m_signalMouseButtonStateChanged(MouseEventInterface::MouseButton_Left, buttons.testFlag(Qt::LeftButton));
    m_signalMouseButtonStateChanged(MouseEventInterface::MouseButton_Middle, buttons.testFlag(Qt::MiddleButton));
    m_signalMouseButtonStateChanged(MouseEventInterface::MouseButton_Right, buttons.testFlag(Qt::RightButton));
    return true;
}

bool ApplicationEventMonitor::stopMonitoring()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(m_filter.get());
    VexEngEngineNotBusyRegisterCallback(nullptr, 0);
    return true;
}

void ApplicationEventMonitor::interrupt()
{
    ApplicationEventMonitorAbstract::interrupt();
    m_filter->swallowNext();
}

QObject& ApplicationEventMonitor::eventFilterObject()
{
    return *m_filter;
}

void ApplicationEventMonitor::processEventsWhileBusy()
{
    m_filter->processEventsWhileBusy();
}

void ApplicationEventMonitor::wakeUpEventLoop()
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->interrupt();
}

void ApplicationEventMonitor::engineNotBusyCallback(VexArbParam_t clientData)
{
    auto* filter = reinterpret_cast<EventFilter*>(clientData);
    if (!filter)
        return;
    try {
        filter->engineNoLongerBusy();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "engine-not-busy callback: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "engine-not-busy callback: unknown exception\n");
    }
}

void ApplicationEventMonitor::dispatchEvent(const QEvent& event, QObject& receiver, EventHandlerInterface& handler)
{
    switch (event.type()) {
    case QEvent::Timer:
        if (qobject_cast<QAbstractSpinBox*>(&receiver) || qobject_cast<QSlider*>(&receiver) ||
            qobject_cast<QAbstractButton*>(&receiver))
            handler.onWidgetTimer(static_cast<const QTimerEvent&>(event));
        break;
    case QEvent::MouseButtonPress:
        handler.onMousePress(static_cast<const QMouseEvent&>(event));
        break;
    case QEvent::MouseButtonRelease:
        handler.onMouseRelease(static_cast<const QMouseEvent&>(event));
        break;
    case QEvent::MouseButtonDblClick:
        handler.onMouseDoubleClick(static_cast<const QMouseEvent&>(event));
        break;
    case QEvent::MouseMove:
        handler.onMouseMove(static_cast<const QMouseEvent&>(event));
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        handler.onKeyPress(static_cast<const QKeyEvent&>(event));
        break;
    case QEvent::Close: {
        bool report = &receiver == QCoreApplication::instance();
        if (auto* window = qobject_cast<QWindow*>(&receiver))
            report = (static_cast<int>(window->type()) & 0xD) != 0xD;
        if (report)
            handler.onClose(static_cast<const QCloseEvent&>(event));
        break;
    }
    case QEvent::Wheel:
        handler.onWheel(static_cast<const QWheelEvent&>(event));
        break;
    case QEvent::Shortcut:
        handler.onShortcut(static_cast<const QShortcutEvent&>(event));
        break;
    default:
        break;
    }
}

// ---- 3D mouse ------------------------------------------------------------------

void ApplicationEventMonitor::start3DMouse(const std::string& applicationName, const QWidget& window)
{
    ThreeDMouseState& mouse = threedMouse();
    mouse.motion = [this](const MouseEventInterface::ThreeDMouseMotionData& data) { threedMouseMoveEvent(data); };
    mouse.motionEnd = [this] { threedMouseStopEvent(); };
    mouse.button = [this](MouseEventInterface::ThreeDMouseButtonActions action) { threedMouseButtonAction(action); };
    mouse.boundMonitor = this;

    if (mouse.opened) {
        // A monitor made after the first one reads the open device again.
        if (!mouse.reader)
            mouse.reader = new ThreeDMouseReader(mouse.device, SiGetEventSource(mouse.device));
        return;
    }
    if (SiInitialize() == SI_NO_DRIVER)
        return;
    if (SiGetNumDevices() == 0)
        return;
    SiOpenData data{};
    SiOpenWinInit(&data, static_cast<unsigned long long>(window.effectiveWinId()));
    SiSetUiMode(mouse.device, 0xFFFFFFFFu);
    SiHandle device = SiOpen(applicationName.c_str(), -1, nullptr, 1, &data);
    if (!device) {
        SiTerminate();
        return;
    }
    mouse.device = device;
    mouse.reader = new ThreeDMouseReader(device, SiGetEventSource(device));
    mouse.opened = true;
}

unsigned long long ApplicationEventMonitor::threedMouseMotionCount()
{
    return threedMouse().motionCount;
}

bool ApplicationEventMonitor::threedMouseDeviceEvent(int type, const int* axes, int command)
{
    ThreeDMouseState& mouse = threedMouse();
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) {
        mouse.motionCount = 0;
        return true;
    }
    switch (type) {
    case SI_EVENT_MOTION:
        ++mouse.motionCount;
        // The first five motion events after a rest are dropped.
        if (mouse.motionCount > 5 && axes) {
            MouseEventInterface::ThreeDMouseMotionData data;
            data.tx = axes[0];
            data.ty = axes[1];
            data.tz = axes[2];
            data.rx = axes[3];
            data.ry = axes[4];
            data.rz = axes[5];
            mouse.motion(data);
        }
        break;
    case SI_EVENT_MOTION_END:
        if (mouse.motionCount > 5)
            mouse.motionEnd();
        mouse.motionCount = 0;
        wakeEventLoop();
        break;
    case SI_EVENT_COMMAND: {
        const auto found = commandActions().find(command);
        if (found != commandActions().end())
            mouse.button(static_cast<MouseEventInterface::ThreeDMouseButtonActions>(found->second));
        wakeEventLoop();
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
