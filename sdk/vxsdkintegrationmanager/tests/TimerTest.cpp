// The toolkit-independent timer over a fake underlying timer.
#include <vxsdkintegrationmanager/Timer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vantrex::sdk::util::TimerAbstract;
using vantrex::sdk::util::TimerInterface;
using vantrex::sdk::util::TimerListenerInterface;

class FakeTimer : public TimerAbstract {
public:
    void expire() { internalTimeout(); }
    void timeout() override { log.push_back("timeout"); }

    bool acceptStart = true;
    std::vector<std::string> log;

private:
    bool internalStart(int intervalMs) override
    {
        log.push_back("start " + std::to_string(intervalMs));
        return acceptStart;
    }
    void internalStop() override { log.push_back("stop"); }
};

struct Listener : TimerListenerInterface {
    void onTimeout(TimerInterface&) override
    {
        ++calls;
        if (action)
            action();
    }
    int calls = 0;
    std::function<void()> action;
};

} // namespace

TEST(Timer, NewTimerDoesNotRun)
{
    FakeTimer timer;
    EXPECT_EQ(timer.getInterval(), -1);
    EXPECT_FALSE(timer.isRunning());
}

TEST(Timer, StartStopAndRestart)
{
    FakeTimer timer;
    EXPECT_TRUE(timer.start(250));
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(timer.getInterval(), 250);
    EXPECT_TRUE(timer.start(100));
    EXPECT_EQ(timer.log, (std::vector<std::string>{"start 250", "stop", "start 100"}));
    timer.stop();
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.getInterval(), -1);
    timer.stop();
    EXPECT_EQ(timer.log.back(), "stop") << "stopping a stopped timer still stops the underlying one";
}

TEST(Timer, FailedStartLeavesItStopped)
{
    FakeTimer timer;
    timer.acceptStart = false;
    EXPECT_FALSE(timer.start(50));
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.getInterval(), -1);
}

TEST(Timer, ListenersOncePerExpiryInAddressOrder)
{
    FakeTimer timer;
    Listener listeners[3];
    std::vector<Listener*> order;
    for (Listener& l : listeners)
        l.action = [&order, &l] { order.push_back(&l); };
    timer.addListener(&listeners[2]);
    timer.addListener(&listeners[0]);
    timer.addListener(&listeners[1]);
    timer.addListener(&listeners[0]);
    timer.removeListener(nullptr);
    timer.expire();
    EXPECT_EQ(timer.log, (std::vector<std::string>{"timeout"}));
    EXPECT_EQ(order, (std::vector<Listener*>{&listeners[0], &listeners[1], &listeners[2]}));
}

TEST(Timer, ListenerRemovedOrAddedDuringAnExpiry)
{
    FakeTimer timer;
    Listener first, second, late;
    Listener* low = &first < &second ? &first : &second;
    Listener* high = low == &first ? &second : &first;
    low->action = [&] {
        timer.removeListener(high);
        timer.addListener(&late);
    };
    timer.addListener(low);
    timer.addListener(high);
    timer.expire();
    EXPECT_EQ(low->calls, 1);
    EXPECT_EQ(high->calls, 0);
    EXPECT_EQ(late.calls, 0) << "added during the expiry: first called at the next";
    timer.expire();
    EXPECT_EQ(late.calls, 1);
}
