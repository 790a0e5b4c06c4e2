// The application event monitor over a fake toolkit monitor: busy passes,
// interrupts and stop buttons, idle listeners, input signals, the 3D mouse,
// and the interrupt processor's rules as a table.
#include "TestSupport.h"

#include <vxsdkintegrationmanager/intern/InterruptProcessor.h>
#include <vxsdkintegrationmanager/intern/OnIdleObservable.h>

#include <boost/make_shared.hpp>

#include <chrono>
#include <stdexcept>
#include <thread>

using namespace itest;
using vsi::MouseEventInterface;

namespace {

class FakeStopButton : public vsi::StopButtonInterface {
public:
    explicit FakeStopButton(bool a) : active(a) {}
    bool isActive() const override { return active; }
    bool isEqual(const void* object) const override { return object == this; }
    bool active;
};

struct IdleLog : vsi::OnIdleListenerInterface {
    IdleLog(std::vector<std::string>& l, std::string n) : log(l), name(std::move(n)) {}
    void onIdle(vsi::OnIdleObservableInterface&) override
    {
        log.push_back(name);
        if (action)
            action();
    }
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> action;
};

} // namespace

class MonitorTest : public ManagerTest {
protected:
    FakeMonitor& monitor() { return manager().monitor(); }
};

// ---- interrupts and busy passes ----

TEST_F(MonitorTest, InterruptWithoutStopButtonsReachesTheEngine)
{
    spy::Recording calls;
    EXPECT_FALSE(monitor().shouldInterrupt());
    monitor().interrupt();
    EXPECT_TRUE(monitor().shouldInterrupt());
    EXPECT_EQ(calls.count("VexUtilInterrupt"), 1u);
    EXPECT_EQ(calls.count("VexUtilParentLockStart 1"), 1u);
    EXPECT_EQ(monitor().wakeUps, 1);
    EXPECT_EQ(VexUtilInterruptIsSet(), TRUE);
    monitor().runBusyPass();
    EXPECT_FALSE(monitor().shouldInterrupt()) << "the next pass that returns ends it";
}

TEST_F(MonitorTest, InterruptInsideAPassEndsWithThatPass)
{
    bool seenInside = false;
    monitor().duringPass = [&] {
        monitor().interrupt();
        seenInside = monitor().shouldInterrupt();
    };
    monitor().runBusyPass();
    EXPECT_TRUE(seenInside);
    EXPECT_FALSE(monitor().shouldInterrupt());
}

TEST_F(MonitorTest, InterruptibleOnlyInsideAPass)
{
    bool inside = false;
    bool insideHandler = false;
    monitor().connectKeyPressed([&](vsi::KeyEventInterface&) { insideHandler = monitor().isEngineInterruptible(); });
    monitor().duringPass = [&] {
        inside = monitor().isEngineInterruptible();
        vsi::intern::KeyEvent key(65, 0);
        monitor().notifyOfKeyPressed(key);
    };
    EXPECT_FALSE(monitor().isEngineInterruptible());
    monitor().runBusyPass();
    EXPECT_TRUE(inside);
    EXPECT_TRUE(insideHandler);
    EXPECT_FALSE(monitor().isEngineInterruptible());

    monitor().interrupt();
    monitor().duringPass = [] { throw std::runtime_error("toolkit failure"); };
    ::testing::internal::CaptureStderr();
    monitor().runBusyPass();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("toolkit failure"), std::string::npos) << "reported at the engine callback";
    EXPECT_FALSE(monitor().isEngineInterruptible());
    EXPECT_TRUE(monitor().shouldInterrupt()) << "a pass that threw leaves the request in force";
}

TEST_F(MonitorTest, EngineCallsTheBusyPassWhileBusy)
{
    initEngine();
    using namespace std::chrono;
    bool interruptibleInside = false;
    monitor().duringPass = [&] { interruptibleInside = monitor().isEngineInterruptible(); };
    vxsdkbase::testing::beginBusy();
    EXPECT_TRUE(monitor().isBusy());
    const auto start = steady_clock::now();
    while (monitor().passes == 0 && steady_clock::now() - start < seconds(30)) {
        std::this_thread::sleep_for(milliseconds(10));
        vxsdkbase::testing::busyTick();
    }
    vxsdkbase::testing::endBusy();
    EXPECT_EQ(monitor().passes, 1);
    EXPECT_TRUE(interruptibleInside);
    EXPECT_FALSE(monitor().isBusy());
}

TEST_F(MonitorTest, ActiveStopButtonRefusesInterruptsButEscapePasses)
{
    auto button = boost::make_shared<FakeStopButton>(true);
    monitor().registerStopButton(button);
    spy::Recording calls;
    monitor().interrupt();
    EXPECT_EQ(calls.count("VexUtilInterrupt"), 0u);
    EXPECT_FALSE(monitor().shouldInterrupt());
    EXPECT_TRUE(monitor().interruptRefused());
    monitor().clearInterruptRefused();

    monitor().connectKeyPressed([&](vsi::KeyEventInterface& key) {
        if (key.key() == 27)
            monitor().interrupt();
    });
    vsi::intern::KeyEvent escape(27, 0);
    monitor().notifyOfKeyPressed(escape);
    EXPECT_EQ(calls.count("VexUtilInterrupt"), 1u);
    EXPECT_FALSE(monitor().interruptRefused());

    monitor().interrupt(); // the Escape key is no longer being delivered
    EXPECT_EQ(calls.count("VexUtilInterrupt"), 1u);
    EXPECT_TRUE(monitor().interruptRefused());
}

TEST_F(MonitorTest, InactiveStopButtonDoesNotBlock)
{
    monitor().registerStopButton(boost::make_shared<FakeStopButton>(false));
    spy::Recording calls;
    monitor().interrupt();
    EXPECT_EQ(calls.count("VexUtilInterrupt"), 1u);
}

TEST_F(MonitorTest, StopButtonsAreKeptOncePerOwner)
{
    auto button = boost::make_shared<FakeStopButton>(true);
    auto other = boost::make_shared<FakeStopButton>(true);
    monitor().registerStopButton(button);
    monitor().registerStopButton(button);
    EXPECT_TRUE(monitor().isStopButton(button.get()));
    EXPECT_FALSE(monitor().isStopButton(other.get()));
    monitor().unRegisterStopButton(other); // never registered: nothing changes
    EXPECT_TRUE(monitor().isStopButton(button.get()));
    monitor().unRegisterStopButton(button);
    EXPECT_FALSE(monitor().isStopButton(button.get()));
    spy::Recording calls;
    monitor().interrupt();
    EXPECT_EQ(calls.count("VexUtilInterrupt"), 1u) << "one unregister removed the button registered twice";
}

TEST_F(MonitorTest, NothingGetsThroughOnceTheShutdownBegan)
{
    ASSERT_EQ(init(), vsi::ManagerInterface::ManagerStartReturnCode_Ok);
    int moves = 0;
    std::vector<std::string> idles;
    IdleLog listener(idles, "listener");
    monitor().addOnIdleListener(&listener);
    monitor().connectMouseMoved([&](MouseEventInterface&) { ++moves; });
    ASSERT_TRUE(vxsdkbase::testing::requestQuit());
    const int passesBefore = monitor().passes;
    monitor().runBusyPass();
    EXPECT_EQ(monitor().passes, passesBefore);
    vsi::intern::MouseEvent move(MouseEventInterface::MouseButton_None, 1, 1, 0);
    monitor().notifyOfMouseMoved(move);
    monitor().idle();
    EXPECT_EQ(moves, 0);
    EXPECT_TRUE(idles.empty());
    monitor().removeOnIdleListener(&listener);
    manager().stop();
}

TEST_F(MonitorTest, ANewEngineLifeAfterStopGetsIdleInputAndBusyPassesAgain)
{
    ASSERT_EQ(init(), vsi::ManagerInterface::ManagerStartReturnCode_Ok);
    manager().stop();
    ASSERT_EQ(init(), vsi::ManagerInterface::ManagerStartReturnCode_Ok);
    int moves = 0;
    std::vector<std::string> idles;
    IdleLog listener(idles, "listener");
    monitor().addOnIdleListener(&listener);
    monitor().connectMouseMoved([&](MouseEventInterface&) { ++moves; });
    monitor().idle();
    vsi::intern::MouseEvent move(MouseEventInterface::MouseButton_None, 1, 1, 0);
    monitor().notifyOfMouseMoved(move);
    const int passesBefore = monitor().passes;
    monitor().runBusyPass();
    EXPECT_EQ(idles, std::vector<std::string>{"listener"});
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(monitor().passes, passesBefore + 1);
    monitor().removeOnIdleListener(&listener);
    manager().stop();
}

// ---- idle listeners and the input signals ----

TEST_F(MonitorTest, IdleListenersInOrderThenTheIdleSignal)
{
    std::vector<std::string> log;
    IdleLog a(log, "a"), b(log, "b"), c(log, "c"), late(log, "late");
    monitor().connectOnIdle([&] { log.push_back("signal"); });
    monitor().addOnIdleListener(&a);
    monitor().addOnIdleListener(&b);
    monitor().addOnIdleListener(&c);
    monitor().addOnIdleListener(&a);
    a.action = [&] {
        monitor().removeOnIdleListener(&b);
        monitor().addOnIdleListener(&late);
    };
    monitor().idle();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "signal"}));
    log.clear();
    a.action = nullptr;
    monitor().idle();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "late", "signal"}));
    monitor().removeOnIdleListener(&a);
    monitor().removeOnIdleListener(&c);
    monitor().removeOnIdleListener(&late);
    monitor().removeOnIdleListener(&late);
}

TEST_F(MonitorTest, AThrowingListenerOrSlotDoesNotStopTheOthers)
{
    std::vector<std::string> log;
    IdleLog first(log, "first"), second(log, "second");
    first.action = [] { throw std::runtime_error("listener failure"); };
    monitor().addOnIdleListener(&first);
    monitor().addOnIdleListener(&second);
    monitor().connectOnIdle([] { throw std::runtime_error("slot failure"); });
    monitor().connectOnIdle([&] { log.push_back("slot"); });
    int moves = 0;
    monitor().connectMouseMoved([](MouseEventInterface&) { throw std::logic_error("move failure"); });
    monitor().connectMouseMoved([&](MouseEventInterface&) { ++moves; });

    ::testing::internal::CaptureStderr();
    monitor().idle();
    vsi::intern::MouseEvent move(MouseEventInterface::MouseButton_None, 1, 1, 0);
    EXPECT_NO_THROW(monitor().notifyOfMouseMoved(move));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "slot"}));
    EXPECT_EQ(moves, 1);
    EXPECT_NE(err.find("listener failure"), std::string::npos);
    EXPECT_NE(err.find("slot failure"), std::string::npos);
    EXPECT_NE(err.find("move failure"), std::string::npos);
    monitor().removeOnIdleListener(&first);
    monitor().removeOnIdleListener(&second);
}

TEST_F(MonitorTest, NotificationsFireTheirSignals)
{
    std::vector<std::string> log;
    auto mouse = [&](const char* name) {
        return [&log, name](MouseEventInterface& e) { log.push_back(name + std::to_string(e.button())); };
    };
    monitor().connectMouseMoved(mouse("move"));
    monitor().connectButtonPressed(mouse("press"));
    monitor().connectButtonDoublePressed(mouse("double"));
    monitor().connectButtonReleased(mouse("release"));
    monitor().connectKeyPressed([&](vsi::KeyEventInterface& k) { log.push_back("key" + std::to_string(k.key())); });
    vsi::intern::MouseEvent left(MouseEventInterface::MouseButton_Left, 1, 1, 0);
    monitor().notifyOfMouseMoved(left);
    monitor().notifyOfButtonPressed(left);
    monitor().notifyOfButtonDoublePressed(left);
    monitor().notifyOfButtonReleased(left);
    vsi::intern::KeyEvent key(65, 0);
    monitor().notifyOfKeyPressed(key);
    EXPECT_EQ(log, (std::vector<std::string>{"move1", "press1", "double1", "release1", "key65"}));
}

// ---- 3D mouse ----

TEST_F(MonitorTest, ThreeDMouseMotionAndItsEnd)
{
    initEngine();
    int motions = 0;
    int ends = 0;
    MouseEventInterface::ThreeDMouseMotionData data;
    monitor().threedMouseStopEvent(); // no motion yet: nothing
    monitor().connectThreedMouseMotionEventEnd([&] { ++ends; });
    monitor().threedMouseMoveEvent(data); // no motion slot: nothing
    monitor().threedMouseStopEvent();
    EXPECT_EQ(ends, 0);

    monitor().connectThreedMouseMotionEvent([&](const MouseEventInterface::ThreeDMouseMotionData&) { ++motions; });
    monitor().threedMouseMoveEvent(data);
    monitor().threedMouseStopEvent();
    monitor().threedMouseStopEvent();
    EXPECT_EQ(motions, 1);
    EXPECT_EQ(ends, 1);

    spy::Recording calls;
    vxsdkbase::testing::beginBusy();
    monitor().threedMouseMoveEvent(data);
    vxsdkbase::testing::endBusy();
    EXPECT_EQ(motions, 1) << "dropped while the engine is busy";
    EXPECT_EQ(calls.count("VexUtilInterrupt"), 1u);
}

TEST_F(MonitorTest, ThreeDMouseHandlerExceptionsAreReported)
{
    initEngine();
    int ends = 0;
    monitor().connectThreedMouseMotionEvent([](const MouseEventInterface::ThreeDMouseMotionData&) {
        throw std::runtime_error("handler failure");
    });
    monitor().connectThreedMouseMotionEventEnd([&] { ++ends; });
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(monitor().threedMouseMoveEvent(MouseEventInterface::ThreeDMouseMotionData()));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Uncaught exception thrown by a 3D mouse handler. Please contact Vantrex support: "),
              std::string::npos);
    monitor().threedMouseStopEvent();
    EXPECT_EQ(ends, 0) << "a motion whose handler threw did not start a gesture";
}

TEST_F(MonitorTest, ThreeDMouseButtonActionsWaitForIdleWhileBusy)
{
    initEngine();
    std::vector<int> actions;
    monitor().connectThreedMouseButtonActionEvent(
        [&](MouseEventInterface::ThreeDMouseButtonActions a) { actions.push_back(a); });
    monitor().threedMouseButtonAction(MouseEventInterface::ThreeDMouseButtonAction_Top);
    EXPECT_TRUE(actions.empty()) << "without a motion listener button actions are dropped";

    monitor().connectThreedMouseMotionEvent([](const MouseEventInterface::ThreeDMouseMotionData&) {});
    monitor().threedMouseButtonAction(MouseEventInterface::ThreeDMouseButtonAction_Top);
    EXPECT_EQ(actions, (std::vector<int>{1}));

    vxsdkbase::testing::beginBusy();
    monitor().threedMouseButtonAction(MouseEventInterface::ThreeDMouseButtonAction_Front);
    monitor().threedMouseButtonAction(MouseEventInterface::ThreeDMouseButtonAction_Back);
    vxsdkbase::testing::endBusy();
    EXPECT_EQ(actions.size(), 1u);
    runIdle();
    EXPECT_EQ(actions, (std::vector<int>{1, 4})) << "only the last busy-time action, at the next idle";
}

// ---- the interrupt processor ----

namespace {

enum class Act {
    Busy,             // the engine becomes busy
    NotBusy,          // ... and stops being busy
    NoLongerBusy,     // the monitor reports the engine no longer busy
    WorkAreaPress,    // a press went to the work area (argument: button)
    WorkAreaRelease,  // a release went to the work area (argument: button)
    HoldButton,       // the system reports the button held (argument: button)
    NewEvent,         // a window-system event, receiver visible (argument 1) or not (0)
    Idle,             // the monitor's idle notification
    Press,
    DoublePress,
    Release,
    Move,
    Wheel,
    Key,
    WidgetTimer,
    PassBegin,        // the following steps run inside one busy-events pass
    PassEnd
};

struct Step {
    Act act;
    int argument;
};

struct InterruptCase {
    const char* name;
    std::vector<Step> steps;
    size_t interrupts;
};

void PrintTo(const InterruptCase& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

class InterruptRules : public MonitorTest, public ::testing::WithParamInterface<InterruptCase> {
protected:
    void run(vsi::intern::InterruptProcessor& processor, FakeMiscService& misc, const Step& step)
    {
        FakeMonitor& m = monitor();
        vsi::intern::MouseEvent event(static_cast<MouseEventInterface::MouseButton_e>(step.argument), 5, 5, 0);
        switch (step.act) {
        case Act::Busy:
            vxsdkbase::testing::beginBusy();
            break;
        case Act::NotBusy:
            vxsdkbase::testing::endBusy();
            break;
        case Act::NoLongerBusy:
            m.engineNoLongerBusy();
            break;
        case Act::WorkAreaPress:
            processor.workAreaButtonPressed(step.argument);
            break;
        case Act::WorkAreaRelease:
            processor.workAreaButtonReleased(step.argument);
            break;
        case Act::HoldButton:
            misc.buttonsDown.insert(step.argument);
            break;
        case Act::NewEvent:
            m.newEvent(step.argument != 0);
            break;
        case Act::Idle:
            m.idle();
            break;
        case Act::Press:
            m.notifyOfButtonPressed(event);
            break;
        case Act::DoublePress:
            m.notifyOfButtonDoublePressed(event);
            break;
        case Act::Release:
            m.notifyOfButtonReleased(event);
            break;
        case Act::Move:
            m.notifyOfMouseMoved(event);
            break;
        case Act::Wheel:
            m.wheel();
            break;
        case Act::Key: {
            vsi::intern::KeyEvent key(65, 0);
            m.notifyOfKeyPressed(key);
            break;
        }
        case Act::WidgetTimer:
            m.widgetTimer();
            break;
        default:
            break;
        }
    }
};

TEST_P(InterruptRules, InterruptsRequested)
{
    initEngine();
    FakeMiscService misc;
    vsi::intern::InterruptProcessor processor(monitor(), &misc);
    spy::Recording calls;
    std::vector<Step> pass;
    bool inPass = false;
    for (const Step& step : GetParam().steps) {
        if (step.act == Act::PassBegin) {
            inPass = true;
            pass.clear();
        } else if (step.act == Act::PassEnd) {
            inPass = false;
            monitor().duringPass = [&] {
                for (const Step& s : pass)
                    run(processor, misc, s);
            };
            monitor().runBusyPass();
        } else if (inPass) {
            pass.push_back(step);
        } else {
            run(processor, misc, step);
        }
    }
    while (VexUtilIsBusy() == TRUE)
        vxsdkbase::testing::endBusy();
    EXPECT_EQ(calls.count("VexUtilInterrupt"), GetParam().interrupts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InterruptRules,
    ::testing::Values(
        InterruptCase{"KeyDuringAPass", {{Act::PassBegin, 0}, {Act::Key, 0}, {Act::PassEnd, 0}}, 1},
        InterruptCase{"KeyOutsideAPass", {{Act::Key, 0}}, 0},
        InterruptCase{"WheelDuringAPass", {{Act::PassBegin, 0}, {Act::Wheel, 0}, {Act::PassEnd, 0}}, 1},
        InterruptCase{"WheelWhileAWorkAreaButtonIsDown",
                      {{Act::WorkAreaPress, 1}, {Act::PassBegin, 0}, {Act::Wheel, 0}, {Act::PassEnd, 0}},
                      0},
        InterruptCase{"WidgetTimerDuringAPass", {{Act::PassBegin, 0}, {Act::WidgetTimer, 0}, {Act::PassEnd, 0}}, 1},
        InterruptCase{"PressDuringAPass", {{Act::PassBegin, 0}, {Act::Press, 1}, {Act::PassEnd, 0}}, 1},
        InterruptCase{"DoublePressDuringAPass", {{Act::PassBegin, 0}, {Act::DoublePress, 1}, {Act::PassEnd, 0}}, 1},
        InterruptCase{"DoublePressWhileAWorkAreaButtonIsDown",
                      {{Act::WorkAreaPress, 1}, {Act::PassBegin, 0}, {Act::DoublePress, 1}, {Act::PassEnd, 0}},
                      0},
        InterruptCase{"MoveWithAButtonHeld",
                      {{Act::HoldButton, 3}, {Act::PassBegin, 0}, {Act::Move, 0}, {Act::PassEnd, 0}},
                      1},
        InterruptCase{"MoveWithoutAButton", {{Act::PassBegin, 0}, {Act::Move, 0}, {Act::PassEnd, 0}}, 0},
        InterruptCase{"MoveWhileAWorkAreaPressIsFollowed",
                      {{Act::WorkAreaPress, 1},
                       {Act::HoldButton, 1},
                       {Act::PassBegin, 0},
                       {Act::Move, 0},
                       {Act::PassEnd, 0}},
                      0},
        InterruptCase{"ReleaseOfTheButtonWhosePressStartedTheWork",
                      {{Act::Press, 1},
                       {Act::Busy, 0},
                       {Act::NewEvent, 1},
                       {Act::PassBegin, 0},
                       {Act::Release, 1},
                       {Act::PassEnd, 0}},
                      0},
        InterruptCase{"ReleaseOfAnotherButton",
                      {{Act::Press, 1},
                       {Act::Busy, 0},
                       {Act::NewEvent, 1},
                       {Act::PassBegin, 0},
                       {Act::Release, 3},
                       {Act::PassEnd, 0}},
                      1},
        InterruptCase{"ReleaseOverAnInvisibleReceiver",
                      {{Act::Press, 1},
                       {Act::Busy, 0},
                       {Act::NewEvent, 0},
                       {Act::PassBegin, 0},
                       {Act::Release, 3},
                       {Act::PassEnd, 0}},
                      0},
        InterruptCase{"ReleaseAfterThePressWorkEndedBeforeIdle",
                      {{Act::Press, 2},
                       {Act::NoLongerBusy, 0},
                       {Act::Busy, 0},
                       {Act::NewEvent, 1},
                       {Act::PassBegin, 0},
                       {Act::Release, 2},
                       {Act::PassEnd, 0}},
                      0},
        InterruptCase{"ReleaseOfAPressThatStartedNoWork",
                      {{Act::Press, 1},
                       {Act::Idle, 0},
                       {Act::Busy, 0},
                       {Act::NewEvent, 1},
                       {Act::PassBegin, 0},
                       {Act::Release, 1},
                       {Act::PassEnd, 0}},
                      1},
        InterruptCase{"ReleaseOfTheWorkAreaButton",
                      {{Act::WorkAreaPress, 1},
                       {Act::NewEvent, 1},
                       {Act::PassBegin, 0},
                       {Act::Release, 1},
                       {Act::PassEnd, 0}},
                      0}),
    [](const ::testing::TestParamInfo<InterruptCase>& info) { return std::string(info.param.name); });

TEST_F(MonitorTest, InterruptProcessorLeavesTheMonitorWhenDestroyed)
{
    initEngine();
    std::vector<std::string> log;
    {
        FakeMiscService misc;
        vsi::intern::InterruptProcessor processor(monitor(), &misc);
    }
    spy::Recording calls;
    EXPECT_NO_THROW(monitor().engineNoLongerBusy()) << "no callback to a processor that is gone";
    monitor().duringPass = [&] {
        vsi::intern::KeyEvent key(65, 0);
        monitor().notifyOfKeyPressed(key);
    };
    monitor().runBusyPass();
    EXPECT_EQ(calls.count("VexUtilInterrupt"), 0u);
}
