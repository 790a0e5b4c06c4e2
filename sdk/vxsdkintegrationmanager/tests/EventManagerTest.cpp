// The event manager: queued input published on its six signals before the
// engine gets it, the interrupt processor told of work-area buttons, idle
// handling through the engine's idle queue, and forwarding to the monitor.
#include "TestSupport.h"

#include <vxsdkintegrationmanager/EventManagerInterface.h>

#include <boost/make_shared.hpp>

#include <stdexcept>

using namespace itest;
using Code = vsi::ManagerInterface::ManagerStartReturnCode_e;
using vsi::MouseEventInterface;

namespace {

class BlockingStopButton : public vsi::StopButtonInterface {
public:
    bool isActive() const override { return true; }
    bool isEqual(const void* object) const override { return object == this; }
};

struct CountingListener : vsi::OnIdleListenerInterface {
    void onIdle(vsi::OnIdleObservableInterface& source) override
    {
        ++calls;
        lastSource = &source;
    }
    int calls = 0;
    vsi::OnIdleObservableInterface* lastSource = nullptr;
};

} // namespace

class EventManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
        page = &manager().getPageManager().addPage(&area);
        auto mouse = [this](const char* name) {
            return [this, name](MouseEventInterface& e) {
                log.push_back(std::string(name) + " " + std::to_string(e.button()) + " " + std::to_string(e.x()) +
                              " " + std::to_string(e.y()) + " " + std::to_string(e.keyboardModifiers()));
            };
        };
        auto key = [this](const char* name) {
            return [this, name](vsi::KeyEventInterface& e) {
                log.push_back(std::string(name) + " " + std::to_string(e.key()) + " " +
                              std::to_string(e.keyboardModifiers()));
            };
        };
        events().connectMouseMoved(mouse("moved"));
        events().connectButtonPressed(mouse("pressed"));
        events().connectButtonDoublePressed(mouse("double"));
        events().connectButtonReleased(mouse("released"));
        events().connectKeyPressed(key("key pressed"));
        events().connectKeyReleased(key("key released"));
    }
    void TearDown() override
    {
        while (VexUtilIsBusy() == TRUE)
            vxsdkbase::testing::endBusy();
        page->setGLDrawArea(nullptr);
        manager().stop();
        ManagerTest::TearDown();
    }

    vsi::EventManagerInterface& events() { return manager().getEventManager(); }
    FakeMonitor& monitor() { return manager().monitor(); }
    void buttonState(int button, bool down)
    {
        monitor().mouseButtonState(static_cast<MouseEventInterface::MouseButton_e>(button), down);
    }
    // A wheel turn inside a busy pass: whether it interrupted the engine
    // shows whether the interrupt processor follows a work-area button.
    bool wheelInterrupts()
    {
        spy::Recording calls;
        monitor().duringPass = [this] { monitor().wheel(); };
        monitor().runBusyPass();
        monitor().duringPass = nullptr;
        const bool interrupted = calls.count("VexUtilInterrupt") > 0;
        VexEngClearInterruptedIfNotBusy();
        return interrupted;
    }

    FakeDrawArea area;
    vsi::PageInterface* page = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventManagerTest, InputIsPublishedAtTheIdleBeforeTheEngineGetsIt)
{
    spy::Recording calls;
    area.press(1, 10, 20, 1);
    EXPECT_TRUE(log.empty());
    monitor().idle();
    EXPECT_EQ(log, (std::vector<std::string>{"pressed 1 10 20 1"}));
    const auto& all = calls.calls();
    ASSERT_FALSE(calls.startingWith("VexUtilDispatchWorkAreaEvent").empty());
    EXPECT_EQ(all.front().rfind("VexUtilDispatchWorkAreaEvent 10 20 1 0", 0), 0u);
    buttonState(1, false);
}

TEST_F(EventManagerTest, InterruptProcessorFollowsTheFirstWorkAreaButton)
{
    buttonState(3, true);
    area.press(3, 1, 1);
    area.press(1, 2, 2);
    area.release(1, 3, 3);
    monitor().idle();
    EXPECT_FALSE(wheelInterrupts()) << "button 3 is followed";
    buttonState(3, false);
    area.release(3, 4, 4);
    monitor().idle();
    EXPECT_TRUE(wheelInterrupts()) << "the right release ended it";
    EXPECT_EQ(log, (std::vector<std::string>{"pressed 3 1 1 0", "pressed 1 2 2 0", "released 1 3 3 0",
                                             "released 3 4 4 0"}));
}

TEST_F(EventManagerTest, DoublePressIsPublishedButNotFollowed)
{
    area.doublePress(1, 5, 6);
    monitor().idle();
    EXPECT_EQ(log, (std::vector<std::string>{"double 1 5 6 0"}));
    EXPECT_TRUE(wheelInterrupts());
}

TEST_F(EventManagerTest, ButtonOutsideTheKnownOnesIsPublishedAs255)
{
    area.press(7, 1, 1);
    monitor().idle();
    EXPECT_EQ(log, (std::vector<std::string>{"pressed 255 1 1 0"}));
    EXPECT_FALSE(wheelInterrupts()) << "255 is followed as the work-area button";
}

TEST_F(EventManagerTest, DragReachesTheListenersAsAMove)
{
    buttonState(1, true);
    area.press(1, 1, 1);
    area.move(2, 2, 1);
    monitor().idle();
    EXPECT_EQ(log, (std::vector<std::string>{"pressed 1 1 1 0", "moved 1 2 2 0"}));
    buttonState(1, false);
}

TEST_F(EventManagerTest, KeysArePublishedWithTheirModifiersAndTranslation)
{
    area.keyPress(65, 3);
    area.keyRelease(65, 3);
    area.keyPress(kToolkitEscape);
    monitor().idle();
    // The area's own key event turned the toolkit's Escape into 27; the
    // record of 27 is published with the service's translation of 27.
    EXPECT_EQ(log, (std::vector<std::string>{"key pressed 65 3", "key released 65 3",
                                             "key pressed " + std::to_string(0x1B1B) + " 0"}));
}

TEST_F(EventManagerTest, ListenersAreServedFromTheEnginesIdleQueue)
{
    spy::Recording calls;
    CountingListener listener;
    std::string lastEngineCall;
    struct Probe : vsi::OnIdleListenerInterface {
        spy::Recording* calls;
        std::string* last;
        void onIdle(vsi::OnIdleObservableInterface&) override { *last = calls->calls().back(); }
    } probe;
    probe.calls = &calls;
    probe.last = &lastEngineCall;
    events().addOnIdleListener(&listener);
    events().addOnIdleListener(&listener);
    events().addOnIdleListener(&probe);
    int signals = 0;
    events().connectOnIdle([&] { ++signals; });
    monitor().idle();
    EXPECT_EQ(lastEngineCall, "VexEngProcessTasksOnIdle") << "called while the engine runs its idle queue";
    EXPECT_EQ(listener.calls, 1) << "added twice, called once";
    EXPECT_EQ(listener.lastSource, static_cast<vsi::OnIdleObservableInterface*>(&events()));
    EXPECT_EQ(signals, 1);
    events().removeOnIdleListener(&listener);
    events().removeOnIdleListener(&probe);
}

namespace {

void idleAgain(VexArbParam_t monitor)
{
    reinterpret_cast<FakeMonitor*>(monitor)->idle();
}

void removeListener(VexArbParam_t client)
{
    auto* pair = reinterpret_cast<std::pair<vsi::EventManagerInterface*, CountingListener*>*>(client);
    pair->first->removeOnIdleListener(pair->second);
}

} // namespace

TEST_F(EventManagerTest, OneEngineIdleCallbackAtATime)
{
    CountingListener listener;
    events().addOnIdleListener(&listener);
    // An idle task of the engine lets the application idle again while the
    // event manager's callback is still queued.
    VexUtilOnIdleQueueAddCallback(&idleAgain, reinterpret_cast<VexArbParam_t>(&monitor()));
    spy::Recording calls;
    monitor().idle();
    EXPECT_EQ(calls.count("VexUtilOnIdleQueueAddCallback"), 1u) << "the second idle found its callback queued";
    EXPECT_EQ(calls.count("VexEngProcessTasksOnIdle"), 2u);
    EXPECT_EQ(listener.calls, 1);
    calls.clear();
    monitor().idle();
    EXPECT_EQ(calls.count("VexUtilOnIdleQueueAddCallback"), 1u) << "the callback ran: a new one is queued";
    EXPECT_EQ(listener.calls, 2);
    events().removeOnIdleListener(&listener);
}

TEST_F(EventManagerTest, ListenerRemovedBeforeTheCallbackRunsIsNotCalled)
{
    CountingListener listener;
    events().addOnIdleListener(&listener);
    std::pair<vsi::EventManagerInterface*, CountingListener*> target(&events(), &listener);
    VexUtilOnIdleQueueAddCallback(&removeListener, reinterpret_cast<VexArbParam_t>(&target));
    monitor().idle();
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(EventManagerTest, InterruptedEngineGetsNoIdleWork)
{
    area.keyPress(65);
    VexUtilInterrupt();
    spy::Recording calls;
    monitor().idle();
    EXPECT_EQ(calls.count("VexEngClearInterruptedIfNotBusy"), 1u);
    EXPECT_EQ(calls.count("VexUtilOnIdleQueueAddCallback"), 0u);
    EXPECT_EQ(calls.count("VexEngProcessTasksOnIdle"), 0u);
    EXPECT_EQ(calls.count("VexUtilDispatchWorkAreaEvent"), 0u) << "the queue was dropped";
    EXPECT_EQ(VexUtilInterruptIsSet(), FALSE);
}

TEST_F(EventManagerTest, AThrowingListenerDoesNotStopTheOthers)
{
    events().connectKeyPressed([](vsi::KeyEventInterface&) { throw std::runtime_error("listener failure"); });
    int after = 0;
    events().connectKeyPressed([&](vsi::KeyEventInterface&) { ++after; });
    area.keyPress(65);
    area.keyPress(66);
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(monitor().idle());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(after, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"key pressed 65 0", "key pressed 66 0"}));
    EXPECT_NE(err.find("listener failure"), std::string::npos);
}

TEST_F(EventManagerTest, BusyAndStopButtonsGoToTheMonitor)
{
    EXPECT_FALSE(events().isBusy());
    vxsdkbase::testing::beginBusy();
    EXPECT_TRUE(events().isBusy());
    vxsdkbase::testing::endBusy();

    auto button = boost::make_shared<BlockingStopButton>();
    events().registerStopButton(button);
    spy::Recording calls;
    monitor().interrupt();
    EXPECT_EQ(calls.count("VexUtilInterrupt"), 0u);
    events().unRegisterStopButton(button);
    monitor().interrupt();
    EXPECT_EQ(calls.count("VexUtilInterrupt"), 1u);
}
