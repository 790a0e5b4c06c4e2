#include <zqcore_testsupport/EngineFixture.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Progress.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>

#include <functional>

using namespace vantrexzq;

namespace {

struct FakeStatusLine : StatusLineInterface {
    std::vector<std::string> calls;
    void beginProgress(bool showProgress, bool showCancel, bool raisesFlag) override
    {
        calls.push_back("begin " + std::to_string(showProgress) + std::to_string(showCancel) + std::to_string(raisesFlag));
    }
    void endProgress() override { calls.push_back("end"); }
    void setProgressPercent(int percent) override { calls.push_back(std::to_string(percent) + "%"); }
    void setProgressText(const std::string& text) override { calls.push_back("text " + text); }
};

// Posts a call that the next event processing runs.
void post(std::function<void()> call)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

bool waitForTick()
{
    QElapsedTimer clock;
    clock.start();
    while (!eventPumpTickRaised() && clock.elapsed() < 30000)
        QThread::msleep(1);
    return eventPumpTickRaised();
}

class Progress : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        QCoreApplication::processEvents(); // nothing left over from other tests
        setStatusLineForProgress(&statusLine);
        clearEventPumpTick();
    }
    void TearDown() override
    {
        stopEventPumpThread();
        setStatusLineForProgress(nullptr);
        QCoreApplication::processEvents();
        EngineTest::TearDown();
    }
    FakeStatusLine statusLine;
    // What posted calls change. A call that a test leaves waiting runs in
    // TearDown, after the test's own locals are gone.
    int processed = 0;
    bool lockedWhilePumping = false;
};

} // namespace

TEST_F(Progress, AMonitorShowsItsPercentageInTheStatusLine)
{
    {
        auto monitor = makeProgressMonitor("Reading EGRID", 1000, true);
        EXPECT_EQ(statusLine.calls, (std::vector<std::string>{"begin 111", "text Reading EGRID"}));
        statusLine.calls.clear();
        EXPECT_FALSE(monitor->update(0));   // 0 % is not shown
        EXPECT_FALSE(monitor->update(500));
        EXPECT_FALSE(monitor->update(1500));
        EXPECT_FALSE(monitor->update(-10)); // -1 % shows as 0
        monitor->advance(20);              // -10 + 20: 1 %
        EXPECT_EQ(monitor->current(), 10);
        EXPECT_EQ(statusLine.calls, (std::vector<std::string>{"50%", "100%", "0%", "1%"}));
        statusLine.calls.clear();
        monitor->setText("Building cells");
    }
    EXPECT_EQ(statusLine.calls, (std::vector<std::string>{"text Building cells", "end"}));

    auto quiet = makeProgressMonitor("Writing", 10, false);
    EXPECT_EQ(statusLine.calls.back(), "text Writing");
    EXPECT_EQ(statusLine.calls[statusLine.calls.size() - 2], "begin 101");
}

TEST_F(Progress, EventsAreProcessedOncePerTick)
{
    auto monitor = makeProgressMonitor("Loading", 100, true);
    // No tick: updates never process events.
    post([&] { ++processed; });
    for (int i = 1; i <= 10; ++i)
        monitor->update(i);
    EXPECT_EQ(processed, 0);

    startEventPumpThread();
    ASSERT_TRUE(waitForTick());
    QElapsedTimer clock;
    clock.start();
    for (int i = 11; i <= 60; ++i) {
        post([&] { ++processed; });
        monitor->update(i);
    }
    if (clock.elapsed() >= 200)
        GTEST_SKIP() << "the loop took longer than a pump period on this machine";
    EXPECT_EQ(processed, 2); // the pending one and the first of the fifty, in one pass
}

TEST_F(Progress, TheStopButtonReachesALoopThroughThePump)
{
    auto monitor = makeProgressMonitor("Loading", 1000, true);
    post([&] {
        lockedWhilePumping = isAppLocked() && isPumpingEvents();
        requestCancel(); // the stop button
    });
    startEventPumpThread();
    bool cancelled = false;
    QElapsedTimer clock;
    clock.start();
    for (std::int64_t position = 1; !cancelled && clock.elapsed() < 30000; ++position)
        cancelled = monitor->setProgressChecked(position % 999 + 1);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(lockedWhilePumping);
    EXPECT_FALSE(isPumpingEvents());
}

TEST_F(Progress, ACancelStopsTheGuardedMembersUntilTheMonitorGoes)
{
    {
        auto monitor = makeProgressMonitor("Loading", 1000, true);
        monitor->update(100);
        requestCancel();
        statusLine.calls.clear();
        monitor->setProgress(400);
        monitor->advance(50);
        EXPECT_EQ(monitor->current(), 100);
        EXPECT_TRUE(monitor->setProgressChecked(600));
        EXPECT_TRUE(monitor->isCancelled());
        EXPECT_TRUE(statusLine.calls.empty());
        EXPECT_TRUE(monitor->update(700)); // still shown
        EXPECT_EQ(statusLine.calls, std::vector<std::string>{"70%"});
    }
    EXPECT_FALSE(isCancelRequested());
    auto next = makeProgressMonitor("Again", 10, true);
    EXPECT_FALSE(next->isCancelled());
    requestCancel();
    auto another = makeProgressMonitor("Fresh", 10, true); // making one clears it too
    EXPECT_FALSE(another->isCancelled());
}

TEST_F(Progress, WithoutAStatusLineMonitorsOnlyCount)
{
    setStatusLineForProgress(nullptr);
    post([&] { ++processed; });
    auto monitor = makeProgressMonitor("Batch", 100, true);
    EXPECT_EQ(processed, 1); // once, at creation
    post([&] { ++processed; });
    for (int i = 1; i <= 100; ++i)
        EXPECT_FALSE(monitor->setProgressChecked(i));
    monitor->setText("quiet");
    EXPECT_EQ(processed, 1);
    EXPECT_EQ(monitor->current(), 100);
    EXPECT_TRUE(statusLine.calls.empty());
}

TEST_F(Progress, KeyFrameAdapter)
{
    ZQKeyFrameProgressBar bar;
    bar.start(200, true);
    EXPECT_EQ(statusLine.calls, (std::vector<std::string>{"begin 111", "text Key Frame Progress"}));
    bar.setValue(100);
    EXPECT_EQ(statusLine.calls.back(), "50%");
    EXPECT_FALSE(bar.isCancelled());
    requestCancel();
    statusLine.calls.clear();
    bar.setValue(7);
    EXPECT_TRUE(statusLine.calls.empty());
    EXPECT_EQ(bar.value(), 7);
    EXPECT_TRUE(bar.isCancelled());

    bar.start(10, false); // the old monitor ends first
    EXPECT_EQ(statusLine.calls, (std::vector<std::string>{"end", "begin 101", "text Key Frame Progress"}));
    EXPECT_FALSE(bar.isCancelled());
    bar.finish();
    EXPECT_EQ(statusLine.calls.back(), "end");
    bar.setValue(3); // idle: only stored
    EXPECT_EQ(bar.value(), 3);
    EXPECT_FALSE(bar.isCancelled());
}

TEST_F(Progress, StoppingThePumpIsQuickAndLeavesNoTick)
{
    startEventPumpThread();
    ASSERT_TRUE(waitForTick());
    QThread::msleep(20); // the thread sleeps now
    QElapsedTimer clock;
    clock.start();
    stopEventPumpThread();
    // At most one pump period (250 ms), with room for a loaded machine.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(eventPumpTickRaised());
}

TEST_F(Progress, EventProcessingIsNotEnteredAgainFromInside)
{
    int inner = 0;
    int outer = 0;
    post([&] {
        ++outer;
        post([&] { ++inner; });
        processEventsUnderLock(); // from inside: does nothing
    });
    processEventsUnderLock();
    EXPECT_EQ(outer, 1);
    // The inner call was posted during the pass; Qt may deliver it in the
    // same pass, but never through a nested one.
    EXPECT_LE(inner, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(inner, 1);
}

TEST(ModalProgress, ShowsNothingAndIsNeverCancelled)
{
    auto dialog = std::make_shared<ZqModalProgressDialog>();
    dialog->start("Exporting");
    dialog->setValue(50, 100);
    dialog->setText("x");
    EXPECT_FALSE(dialog->isCancelled());
    dialog->end();
}
