// The Qt application event monitor: reporting of input, mouse buttons,
// idle detection, input held back during an engine interrupt and replayed
// afterwards, and 3D-mouse device events.
#include "../TestSupport.h"

#include <vxsdkintegrationmanager_qt/intern/ApplicationEventMonitor.h>

#include <siapp/siapp.h>
#include <zqsys/DynamicLibrary.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QSlider>
#include <QTest>
#include <QTimerEvent>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

using namespace qtest;
using Monitor = vsi::intern::ApplicationEventMonitor;
using Mouse = vsi::MouseEventInterface;

namespace {

const QEvent::Type kTrigger = static_cast<QEvent::Type>(QEvent::User + 77);

class IdleCounter : public vsi::OnIdleListenerInterface {
public:
    void onIdle(vsi::OnIdleObservableInterface&) override { ++count; }
    int count = 0;
};

// Counts its child-added events.
template <typename Base>
class ChildWatcherOf : public Base {
public:
    int added = 0;

protected:
    void childEvent(QChildEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded)
            ++added;
    }
};
using ChildWatcher = ChildWatcherOf<QObject>;

} // namespace

class MonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxsdkbase::testing::resetEngine();
        ASSERT_NO_FATAL_FAILURE(testsupport::initEngine("vantrexzq", {}, home_.path()));
        monitor_.reset(new Monitor(manager()));
    }
    void TearDown() override
    {
        while (VexUtilIsBusy() == TRUE)
            vxsdkbase::testing::endBusy();
        monitor_->stopMonitoring();
        monitor_.reset();
        vxsdkbase::testing::resetEngine();
    }

    Monitor& monitor() { return *monitor_; }

    // One busy-events pass of the engine.
    void busyPass()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(110));
        vxsdkbase::testing::busyTick();
    }
    void notBusy()
    {
        while (VexUtilIsBusy() == TRUE)
            vxsdkbase::testing::endBusy();
        VexEngClearInterruptedIfNotBusy();
    }
    static void process() { QCoreApplication::processEvents(); }

    TempFolder home_;
    std::unique_ptr<Monitor> monitor_;
};

TEST_F(MonitorTest, StartReportsTheMouseButtonsHeldNow)
{
    QWidget widget;
    widget.resize(50, 50);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(&widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));

    std::vector<std::pair<int, bool>> states;
    monitor().connectMouseButtonStateChanged(
        [&](Mouse::MouseButton_e button, bool down) { states.emplace_back(button, down); });
    EXPECT_TRUE(monitor().startMonitoring());
    EXPECT_EQ(states, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}}));

    // From then on the filter reports button changes itself.
    states.clear();
    QTest::mouseRelease(&widget, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), std::make_pair(3, false));
}

TEST_F(MonitorTest, MouseMoveOnAWidgetIsReportedOnceInWidgetCoordinates)
{
    monitor().startMonitoring();
    QWidget widget;
    widget.resize(80, 60);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    std::vector<std::pair<int, int>> moves;
    monitor().connectMouseMoved([&](Mouse& event) { moves.emplace_back(event.x(), event.y()); });
    // Through the widget's window, as the window system delivers it.
    QMouseEvent move(QEvent::MouseMove, QPointF(17, 23), QPointF(17, 23), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget.windowHandle(), &move);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.front(), std::make_pair(17, 23));
}

TEST_F(MonitorTest, CloseRequestsCountAsEscapeExceptForToolTipsAndSplashScreens)
{
    monitor().startMonitoring();
    std::vector<int> keys;
    monitor().connectKeyPressed([&](vsi::KeyEventInterface& event) { keys.push_back(event.key()); });

    QCloseEvent toApplication;
    QCoreApplication::sendEvent(qApp, &toApplication);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.front(), static_cast<int>(Qt::Key_Escape));

    for (Qt::WindowType type : {Qt::ToolTip, Qt::SplashScreen}) {
        QWindow window;
        window.setFlags(type);
        QCloseEvent toWindow;
        QCoreApplication::sendEvent(&window, &toWindow);
    }
    QWindow plain;
    QCloseEvent toPlain;
    QCoreApplication::sendEvent(&plain, &toPlain);
    EXPECT_EQ(keys.size(), 2u);
}

TEST_F(MonitorTest, TimerEventsOfSlidersReportAWidgetChange)
{
    monitor().startMonitoring();
    int changes = 0;
    monitor().connectWidgetChangeDuetoTimerEvent([&] { ++changes; });
    QSlider slider;
    QTimerEvent sliderTimer(4711);
    QCoreApplication::sendEvent(&slider, &sliderTimer);
    EXPECT_EQ(changes, 1);
    QObject plain;
    QTimerEvent plainTimer(4712);
    QCoreApplication::sendEvent(&plain, &plainTimer);
    EXPECT_EQ(changes, 1);
}

TEST_F(MonitorTest, IdleIsReportedOnceTheQueueIsEmptyButNotDuring3DMouseMotion)
{
    ::setenv("ZQ_SPNAV_LIBRARY", "/nonexistent/libspnav.so", 1);
    monitor().startMonitoring();
    QWidget window;
    monitor().start3DMouse("Vantrex ZQ", window);
    IdleCounter idle;
    monitor().addOnIdleListener(&idle);
    EXPECT_TRUE(QTest::qWaitFor([&] { return idle.count >= 1; }, 30000));

    const int axes[6] = {1, 2, 3, 4, 5, 6};
    Monitor::threedMouseDeviceEvent(SI_EVENT_MOTION, axes, 0);
    ASSERT_EQ(Monitor::threedMouseMotionCount(), 1u);
    idle.count = 0;
    QCoreApplication::postEvent(&window, new QEvent(kTrigger));
    QTest::qWait(30);
    EXPECT_EQ(idle.count, 0);

    Monitor::threedMouseDeviceEvent(SI_EVENT_MOTION_END, nullptr, 0);
    EXPECT_EQ(Monitor::threedMouseMotionCount(), 0u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return idle.count >= 1; }, 30000));
    monitor().removeOnIdleListener(&idle);
}

TEST_F(MonitorTest, ThreeDMouseDropsFiveMotionsAndMapsDeviceCommands)
{
    ::setenv("ZQ_SPNAV_LIBRARY", "/nonexistent/libspnav.so", 1);
    QWidget window;
    monitor().start3DMouse("Vantrex ZQ", window);
    std::vector<int> tx;
    int ends = 0;
    std::vector<int> actions;
    monitor().connectThreedMouseMotionEvent([&](const Mouse::ThreeDMouseMotionData& d) { tx.push_back(d.tx); });
    monitor().connectThreedMouseMotionEventEnd([&] { ++ends; });
    monitor().connectThreedMouseButtonActionEvent(
        [&](Mouse::ThreeDMouseButtonActions action) { actions.push_back(static_cast<int>(action)); });

    for (int i = 1; i <= 7; ++i) {
        const int axes[6] = {i, 0, 0, 0, 0, 0};
        EXPECT_TRUE(Monitor::threedMouseDeviceEvent(SI_EVENT_MOTION, axes, 0));
    }
    EXPECT_EQ(tx, (std::vector<int>{6, 7}));
    Monitor::threedMouseDeviceEvent(SI_EVENT_MOTION_END, nullptr, 0);
    EXPECT_EQ(ends, 1);

    // An end after fewer than six motions reports nothing.
    const int axes[6] = {9, 0, 0, 0, 0, 0};
    for (int i = 0; i < 3; ++i)
        Monitor::threedMouseDeviceEvent(SI_EVENT_MOTION, axes, 0);
    Monitor::threedMouseDeviceEvent(SI_EVENT_MOTION_END, nullptr, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Monitor::threedMouseMotionCount(), 0u);

    const std::vector<std::pair<int, int>> commands = {{2, 0},  {31, 0}, {3, 1},  {7, 2},   {4, 3},  {5, 4},
                                                       {6, 5},  {8, 6},  {9, 7},  {10, 8},  {11, 9}, {12, 10}};
    for (const auto& command : commands)
        Monitor::threedMouseDeviceEvent(SI_EVENT_COMMAND, nullptr, command.first);
    Monitor::threedMouseDeviceEvent(SI_EVENT_COMMAND, nullptr, 1);
    std::vector<int> expected;
    for (const auto& command : commands)
        expected.push_back(command.second);
    EXPECT_EQ(actions, expected);
}

TEST_F(MonitorTest, ThreeDMouseEventsDoNothingWhileAModalDialogIsOpen)
{
    ::setenv("ZQ_SPNAV_LIBRARY", "/nonexistent/libspnav.so", 1);
    QWidget window;
    monitor().start3DMouse("Vantrex ZQ", window);
    int actions = 0;
    monitor().connectThreedMouseMotionEvent([](const Mouse::ThreeDMouseMotionData&) {});
    monitor().connectThreedMouseButtonActionEvent([&](Mouse::ThreeDMouseButtonActions) { ++actions; });
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    EXPECT_TRUE(Monitor::threedMouseDeviceEvent(SI_EVENT_COMMAND, nullptr, 3));
    EXPECT_EQ(actions, 0);
    modal.hide();
    Monitor::threedMouseDeviceEvent(SI_EVENT_COMMAND, nullptr, 3);
    EXPECT_EQ(actions, 1);
}

TEST_F(MonitorTest, TheDeviceIsOpenedOncePerProcess)
{
    zqsys::DynamicLibrary fake(SIAPP_FAKE_SPNAV);
    auto setDaemon = reinterpret_cast<void (*)(int)>(fake.symbol("fake_spnav_set_daemon"));
    auto opens = reinterpret_cast<int (*)()>(fake.symbol("fake_spnav_opens"));
    ::setenv("ZQ_SPNAV_LIBRARY", SIAPP_FAKE_SPNAV, 1);
    setDaemon(1);
    QWidget window;
    monitor().start3DMouse("Vantrex ZQ", window);
    EXPECT_EQ(opens(), 1);
    int actions = 0;
    monitor().connectThreedMouseMotionEvent([](const Mouse::ThreeDMouseMotionData&) {});
    monitor().connectThreedMouseButtonActionEvent([&](Mouse::ThreeDMouseButtonActions) { ++actions; });
    monitor().start3DMouse("Vantrex ZQ", window);
    EXPECT_EQ(opens(), 1);
    // The handlers are bound again: device commands still arrive.
    Monitor::threedMouseDeviceEvent(SI_EVENT_COMMAND, nullptr, 2);
    EXPECT_EQ(actions, 1);
}

// ---- input held back during an interrupt -------------------------------------

namespace {

enum class Step {
    Busy,         // the engine starts long work
    Interrupt,    // the monitor is asked to interrupt
    Escape,       // an Escape key press for the receiver (interrupts during a pass)
    KeyA,         // a key press "A" for the receiver
    Release,      // a left button release for the receiver
    PressNow,     // a left button press sent to the receiver at once
    ReleaseNow,   // a left button release sent to the receiver at once
    Process,      // the application processes its events
    Pass,         // one busy-events pass of the engine
    NotBusy,      // the engine's work ends
    Trigger,      // any event for another object, then processing
    DeleteTarget  // the receiver is destroyed
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> received; // by the receiver, in order
};

std::string key(int k)
{
    return "KeyPress:" + std::to_string(k);
}

const std::string kRelease = "MouseButtonRelease:1";
const std::string kPress = "MouseButtonPress:1";

} // namespace

TEST_F(MonitorTest, InputDuringAnInterruptIsHeldAndReplayed)
{
    using S = Step;
    const std::vector<Sequence> table = {
        {"nothing pending: input passes",
         {S::KeyA, S::Release, S::Process},
         {"ShortcutOverride:" + std::to_string(Qt::Key_A), key(Qt::Key_A), kRelease}},
        // A key press reaches the filter first as its shortcut override,
        // which is the event held.
        {"Escape in a pass is held, later input is swallowed, the release comes after the replay",
         {S::Busy, S::Escape, S::KeyA, S::Release, S::Pass, S::NotBusy, S::Trigger},
         {"ShortcutOverride:" + std::to_string(Qt::Key_Escape), kRelease}},
        {"the release is delivered by the next pass, the held press once the work ends",
         {S::Busy, S::Interrupt, S::PressNow, S::ReleaseNow, S::Pass, S::Pass, S::NotBusy, S::Trigger},
         {kRelease, kPress}},
        {"held press and release are replayed in order after the work",
         {S::Busy, S::Interrupt, S::PressNow, S::ReleaseNow, S::NotBusy, S::Trigger},
         {kPress, kRelease}},
        {"nothing is replayed while the engine is still busy",
         {S::Busy, S::Interrupt, S::PressNow, S::Pass, S::Trigger},
         {}},
        {"a receiver destroyed while its input is held gets nothing",
         {S::Busy, S::Interrupt, S::PressNow, S::ReleaseNow, S::DeleteTarget, S::Pass, S::NotBusy, S::Trigger},
         {}},
        {"a receiver destroyed after the pass gets nothing replayed",
         {S::Busy, S::Interrupt, S::PressNow, S::Pass, S::NotBusy, S::DeleteTarget, S::Trigger},
         {}},
    };
    monitor().startMonitoring();
    monitor().connectKeyPressed([this](vsi::KeyEventInterface& event) {
        if (event.key() == Qt::Key_Escape && monitor().isEngineInterruptible())
            monitor().interrupt();
    });

    for (const Sequence& sequence : table) {
        SCOPED_TRACE(sequence.name);
        auto* target = new RecordingWidget;
        QPointer<RecordingWidget> guard(target);
        RecordingWidget other;
        std::vector<std::string> received;
        auto post = [&](QEvent* event) {
            if (guard)
                QCoreApplication::postEvent(guard.data(), event);
            else
                delete event;
        };
        for (Step step : sequence.steps) {
            switch (step) {
            case S::Busy:
                vxsdkbase::testing::beginBusy();
                break;
            case S::Interrupt:
                monitor().interrupt();
                break;
            case S::Escape:
                post(new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                break;
            case S::KeyA:
                post(new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
                break;
            case S::Release:
                post(new QMouseEvent(QEvent::MouseButtonRelease, QPointF(3, 4), Qt::LeftButton, Qt::NoButton,
                                     Qt::NoModifier));
                break;
            case S::PressNow:
            case S::ReleaseNow:
                if (guard) {
                    QMouseEvent mouse(step == S::PressNow ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                                      QPointF(3, 4), Qt::LeftButton,
                                      step == S::PressNow ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(guard.data(), &mouse);
                }
                break;
            case S::Process:
                process();
                break;
            case S::Pass:
                busyPass();
                break;
            case S::NotBusy:
                notBusy();
                break;
            case S::Trigger:
                QCoreApplication::postEvent(&other, new QEvent(kTrigger));
                process();
                break;
            case S::DeleteTarget:
                received = target->seen;
                delete target;
                break;
            }
        }
        if (guard) {
            received = guard->seen;
            delete guard.data();
        }
        EXPECT_EQ(received, sequence.received);
        notBusy();
        process();
    }
}

TEST_F(MonitorTest, AHeldCloseOfTheMainWindowTakesEffectAtTheReplay)
{
    monitor().startMonitoring();
    QMainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    vxsdkbase::testing::beginBusy();
    monitor().interrupt();
    // As the window system sends it: to the window's own window object.
    QCloseEvent close;
    close.accept();
    QCoreApplication::sendEvent(window.windowHandle(), &close);
    EXPECT_FALSE(close.isAccepted()) << "the close waits while the interrupt is pending";
    EXPECT_TRUE(window.isVisible());
    busyPass();
    EXPECT_TRUE(window.isVisible());
    notBusy();
    RecordingWidget other;
    QCoreApplication::postEvent(&other, new QEvent(kTrigger));
    process();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MonitorTest, TheUsageStatisticsSenderKeepsItsChildrenDuringAnInterrupt)
{
    monitor().startMonitoring();
    // The sender's network manager, as the sender names it.
    ChildWatcherOf<QNetworkAccessManager> sender;
    sender.setObjectName(QStringLiteral("VantrexGoogleAnalytics"));
    ChildWatcher plain;
    vxsdkbase::testing::beginBusy();
    monitor().interrupt();
    RecordingWidget first;
    QCoreApplication::postEvent(&first, new QEvent(kTrigger));
    process(); // the first event is held
    new QObject(&sender);
    new QObject(&plain);
    EXPECT_EQ(sender.added, 1);
    EXPECT_EQ(plain.added, 0);
    busyPass();
    notBusy();
}

TEST_F(MonitorTest, DispatchRoutesEventsToTheirHandlerOperation)
{
    struct Handler : vsi::intern::EventHandlerInterface {
        void onWidgetTimer(const QTimerEvent&) override { seen.push_back("timer"); }
        void onWheel(const QWheelEvent&) override { seen.push_back("wheel"); }
        void onMouseMove(const QMouseEvent&) override { seen.push_back("move"); }
        void onMousePress(const QMouseEvent&) override { seen.push_back("press"); }
        void onMouseRelease(const QMouseEvent&) override { seen.push_back("release"); }
        void onMouseDoubleClick(const QMouseEvent&) override { seen.push_back("double"); }
        void onKeyPress(const QKeyEvent&) override { seen.push_back("key"); }
        void onShortcut(const QShortcutEvent&) override { seen.push_back("shortcut"); }
        void onClose(const QCloseEvent&) override { seen.push_back("close"); }
        std::vector<std::string> seen;
    } handler;
    QSlider slider;
    const QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier);
    const QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
    const QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    const QKeyEvent keyPress(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
    const QKeyEvent shortcutOverride(QEvent::ShortcutOverride, Qt::Key_B, Qt::NoModifier);
    const QKeyEvent keyRelease(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier);
    const QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
    const QShortcutEvent shortcut(QKeySequence(Qt::CTRL + Qt::Key_S), 1);
    const QTimerEvent timer(1);
    const QCloseEvent close;
    for (const QEvent* event : std::initializer_list<const QEvent*>{&press, &release, &dbl, &move, &keyPress,
                                                                     &shortcutOverride, &keyRelease, &wheel,
                                                                     &shortcut, &timer, &close})
        Monitor::dispatchEvent(*event, slider, handler);
    EXPECT_EQ(handler.seen, (std::vector<std::string>{"press", "release", "double", "move", "key", "key", "wheel",
                                                       "shortcut", "timer"}));
}
