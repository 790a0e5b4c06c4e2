// The work-area event dispatcher: per-area queues, the held-button rules,
// made-up releases, interrupts, busy motion and the page manager's changes.
#include "TestSupport.h"

#include <vxsdkintegrationmanager/intern/WorkAreaEventDispatcher.h>

#include <boost/bind/bind.hpp>

#include <memory>
#include <stdexcept>

using namespace itest;
using Code = vsi::ManagerInterface::ManagerStartReturnCode_e;
using Dispatcher = vsi::intern::WorkAreaEventDispatcher;
using vsi::MouseEventInterface;

namespace {

std::string describe(const Dispatcher::EventInfo& e)
{
    return std::to_string(e.x) + " " + std::to_string(e.y) + " " + std::to_string(e.code) + " " +
           std::to_string(e.kind) + " " + std::to_string(e.shiftDown) + std::to_string(e.altDown) +
           std::to_string(e.controlDown);
}

// "VexUtilDispatchWorkAreaEvent x y code kind s a c" for one event.
std::string sent(int x, int y, int code, int kind, int s = 0, int a = 0, int c = 0)
{
    return "VexUtilDispatchWorkAreaEvent " + std::to_string(x) + " " + std::to_string(y) + " " +
           std::to_string(code) + " " + std::to_string(kind) + " " + std::to_string(s) + " " + std::to_string(a) +
           " " + std::to_string(c);
}

} // namespace

class DispatcherTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        ASSERT_EQ(init({"-b"}), Code::ManagerStartReturnCode_Ok);
        dispatcher.reset(new Dispatcher(manager().getPageManager(), manager().monitor()));
        using boost::placeholders::_1;
        using boost::placeholders::_2;
        dispatcher->connectBeforeDispatch(boost::bind(&DispatcherTest::received, this, _1, _2));
        dispatcher->connectAfterDispatch(boost::bind(&DispatcherTest::processed, this, _1, _2));
        page = &manager().getPageManager().addPage(&area);
    }
    void TearDown() override
    {
        while (VexUtilIsBusy() == TRUE)
            vxsdkbase::testing::endBusy();
        dispatcher.reset();
        manager().stop();
        ManagerTest::TearDown();
    }

    void received(vsi::GLDrawAreaInterface&, const Dispatcher::EventInfo& e) { log.push_back("received " + describe(e)); }
    void processed(vsi::GLDrawAreaInterface&, const Dispatcher::EventInfo& e)
    {
        log.push_back("processed " + describe(e));
    }
    std::vector<std::string> dispatched(const spy::Recording& calls) const
    {
        return calls.startingWith("VexUtilDispatchWorkAreaEvent");
    }
    void buttonState(int button, bool down)
    {
        manager().monitor().mouseButtonState(static_cast<MouseEventInterface::MouseButton_e>(button), down);
    }

    FakeDrawArea area;
    vsi::PageInterface* page = nullptr;
    std::unique_ptr<Dispatcher> dispatcher;
    std::vector<std::string> log;
};

TEST_F(DispatcherTest, InputIsQueuedUntilTheIdlePass)
{
    spy::Recording calls;
    area.press(1, 10, 20, 1);
    EXPECT_TRUE(dispatched(calls).empty());
    ASSERT_EQ(dispatcher->pendingEvents(&area).size(), 1u);
    EXPECT_EQ(describe(dispatcher->pendingEvents(&area).front()), "10 20 1 0 100");
}

TEST_F(DispatcherTest, PressAndReleaseAreSentAsAPair)
{
    spy::Recording calls;
    buttonState(1, true);
    area.press(1, 10, 20);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatcher->heldButton(), 1);
    buttonState(1, false);
    area.release(1, 11, 21);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatcher->heldButton(), 0);
    EXPECT_EQ(dispatched(calls), (std::vector<std::string>{sent(10, 20, 1, 0), sent(11, 21, 1, 1)}));
}

TEST_F(DispatcherTest, MotionWithAButtonHeldIsADrag)
{
    spy::Recording calls;
    buttonState(1, true);
    area.press(1, 10, 20);
    area.move(12, 22, 1, 4);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatched(calls), (std::vector<std::string>{sent(10, 20, 1, 0), sent(12, 22, 1, 4, 0, 1, 0)}));
    EXPECT_EQ(log[2], "received 12 22 1 3 010");
    EXPECT_EQ(log[3], "processed 12 22 1 4 010") << "the processed signal carries the drag";
    buttonState(1, false);
}

TEST_F(DispatcherTest, SecondButtonWhileOneIsHeldIsWithheld)
{
    spy::Recording calls;
    buttonState(1, true);
    area.press(1, 1, 1);
    area.press(3, 2, 2);
    area.release(3, 3, 3);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatched(calls), (std::vector<std::string>{sent(1, 1, 1, 0)}));
    EXPECT_EQ(log.size(), 6u) << "both signals fire for every event";
    EXPECT_EQ(dispatcher->heldButton(), 1);
    buttonState(1, false);
}

TEST_F(DispatcherTest, DoublePressNeverHoldsAButton)
{
    spy::Recording calls;
    area.press(1, 1, 1);
    area.release(1, 1, 1);
    area.doublePress(1, 1, 1);
    area.release(1, 1, 1);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatched(calls), (std::vector<std::string>{sent(1, 1, 1, 0), sent(1, 1, 1, 1), sent(1, 1, 1, 2)}));
    EXPECT_EQ(dispatcher->heldButton(), 0);
}

TEST_F(DispatcherTest, KeysAreSentWithoutAPositionAndReleasesNever)
{
    spy::Recording calls;
    area.keyPress(65, 3);
    area.keyRelease(65, 3);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatched(calls), (std::vector<std::string>{sent(-1, -1, 65, 5, 1, 0, 1)}));
    EXPECT_EQ(log.back(), "processed -1 -1 65 6 101");
}

TEST_F(DispatcherTest, UnknownButtonIsReleasedAtTheNextPass)
{
    spy::Recording calls;
    area.press(5, 7, 8);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatcher->heldButton(), -1);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatched(calls), (std::vector<std::string>{sent(7, 8, -1, 0), sent(7, 8, -1, 1)}));
    EXPECT_EQ(dispatcher->heldButton(), 0);
}

TEST_F(DispatcherTest, ReleaseTheAreaNeverSawIsMadeUp)
{
    spy::Recording calls;
    buttonState(1, true);
    area.press(1, 10, 20, 2);
    dispatcher->dispatchPendingEvents();
    buttonState(1, false); // released outside the window
    area.move(30, 40);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatched(calls),
              (std::vector<std::string>{sent(10, 20, 1, 0, 0, 0, 1), sent(10, 20, 1, 1, 0, 0, 1), sent(30, 40, 0, 3)}))
        << "the release comes first, at the last position with the last modifiers";
    EXPECT_EQ(log.size(), 4u) << "no signal for the made-up release";
}

TEST_F(DispatcherTest, QueuedReleaseIsNotMadeUpAgain)
{
    spy::Recording calls;
    buttonState(1, true);
    area.press(1, 1, 1);
    dispatcher->dispatchPendingEvents();
    buttonState(1, false);
    area.move(2, 2);
    area.release(1, 3, 3);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatched(calls), (std::vector<std::string>{sent(1, 1, 1, 0), sent(2, 2, 1, 4), sent(3, 3, 1, 1)}));
}

TEST_F(DispatcherTest, InterruptAtTheStartDropsTheQueue)
{
    spy::Recording calls;
    buttonState(1, true);
    area.press(1, 1, 1);
    dispatcher->dispatchPendingEvents();
    area.move(2, 2);
    area.keyPress(65);
    log.clear();
    VexUtilInterrupt();
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatched(calls), (std::vector<std::string>{sent(1, 1, 1, 0), sent(1, 1, 1, 1)}))
        << "the held button is released, no queued event is sent";
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(dispatcher->pendingEvents(&area).empty());
    EXPECT_EQ(dispatcher->heldButton(), 0);
    EXPECT_EQ(VexUtilInterruptIsSet(), TRUE) << "the interrupt stays pending";
    buttonState(1, false);
}

TEST_F(DispatcherTest, InterruptRaisedWhileAnEventIsHandledEndsThePass)
{
    spy::Recording calls;
    area.keyPress(65);
    area.keyPress(66);
    area.keyPress(67);
    dispatcher->connectBeforeDispatch([](vsi::GLDrawAreaInterface&, const Dispatcher::EventInfo& e) {
        if (e.code == 66)
            VexUtilInterrupt();
    });
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatched(calls), (std::vector<std::string>{sent(-1, -1, 65, 5), sent(-1, -1, 66, 5)}));
    EXPECT_EQ(log.back(), "processed -1 -1 66 5 000") << "the event under way is still processed";
    EXPECT_TRUE(dispatcher->pendingEvents(&area).empty());
}

TEST_F(DispatcherTest, MotionIsDroppedWhileTheEngineIsBusy)
{
    vxsdkbase::testing::beginBusy();
    area.move(1, 1);
    area.press(1, 1, 1);
    vxsdkbase::testing::endBusy();
    const auto queue = dispatcher->pendingEvents(&area);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front().kind, Dispatcher::ButtonPressed);
}

TEST_F(DispatcherTest, CurrentPageChangeEmptiesTheOtherQueues)
{
    FakeDrawArea other;
    vsi::PageInterface& second = manager().getPageManager().addPage(&other);
    buttonState(3, true);
    other.press(3, 1, 1);
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatcher->heldButton(), 3);
    other.move(2, 2);
    area.keyPress(65);
    spy::Recording calls;
    manager().getPageManager().setCurrentPage(*page);
    EXPECT_TRUE(dispatcher->pendingEvents(&other).empty());
    EXPECT_EQ(dispatcher->pendingEvents(&area).size(), 1u) << "the new current area's queue stays";
    EXPECT_EQ(dispatcher->heldButton(), 0) << "forgotten without a release";
    EXPECT_TRUE(dispatched(calls).empty());
    second.setGLDrawArea(nullptr);
    buttonState(3, false);
}

TEST_F(DispatcherTest, AreaHandedToAnotherPageKeepsItsQueue)
{
    vsi::PageInterface& second = manager().getPageManager().addPage(nullptr);
    manager().getPageManager().setCurrentPage(*page);
    area.keyPress(65);
    second.setGLDrawArea(&area); // the first page's change reports the area while the second shows it
    EXPECT_EQ(dispatcher->pendingEvents(&area).size(), 1u) << "one entry per area, kept while a page shows it";
    manager().getPageManager().deletePage(second);
    EXPECT_TRUE(dispatcher->pendingEvents(&area).empty()) << "no page shows the area: its entry is gone";
    spy::Recording calls;
    area.keyPress(66);
    EXPECT_TRUE(dispatcher->pendingEvents(&area).empty()) << "input of an area no page shows is not queued";
}

TEST_F(DispatcherTest, NestedPassDoesNothing)
{
    spy::Recording calls;
    area.keyPress(65);
    area.keyPress(66);
    size_t queuedInside = 0;
    dispatcher->connectAfterDispatch([&](vsi::GLDrawAreaInterface&, const Dispatcher::EventInfo& e) {
        if (e.code == 65) {
            dispatcher->dispatchPendingEvents();
            queuedInside = dispatcher->pendingEvents(&area).size();
        }
    });
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(queuedInside, 1u);
    EXPECT_EQ(dispatched(calls).size(), 2u);
}

TEST_F(DispatcherTest, ThrowingSlotDoesNotLeaveThePassRunning)
{
    area.keyPress(65);
    area.keyPress(66);
    auto thrower = dispatcher->connectBeforeDispatch(
        [](vsi::GLDrawAreaInterface&, const Dispatcher::EventInfo&) { throw std::runtime_error("slot failure"); });
    EXPECT_THROW(dispatcher->dispatchPendingEvents(), std::runtime_error);
    thrower.disconnect();
    spy::Recording calls;
    dispatcher->dispatchPendingEvents();
    EXPECT_EQ(dispatched(calls), (std::vector<std::string>{sent(-1, -1, 66, 5)}));
}

TEST_F(DispatcherTest, NoCurrentPageNoPass)
{
    manager().getPageManager().deletePage(*page);
    spy::Recording calls;
    dispatcher->dispatchPendingEvents();
    EXPECT_TRUE(dispatched(calls).empty());
}
