#include <zqcore_testsupport/EngineFixture.h>
#include <vxsdkbase_testsupport/EngineSpy.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/VexUtilSDK.h>
#include <zqcore/Timers.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>

#include <stdexcept>

using namespace vantrexzq;

namespace {

struct CountingListener : ZQTimerListenerInterface {
    int timeouts = 0;
    ZQTimerInterface* last = nullptr;
    void onTimeout(ZQTimerInterface& timer) override
    {
        ++timeouts;
        last = &timer;
    }
};

void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Processes events until the condition holds (at most 30 seconds: a loaded
// machine may be slow).
template <typename Condition>
bool runUntil(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 30000)
        runEventLoopFor(5);
    return condition();
}

class Redraw : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine(testsupport::batchOptions(batch()));
        addPageAndFrame();
    }
    virtual bool batch() const { return false; }
};

class RedrawInBatch : public Redraw {
protected:
    bool batch() const override { return true; }
};

const std::vector<std::string> kDrawing = {"VexUtilDrawGraphics", "VexUtilPleaseWait"};

} // namespace

TEST(Timers, TheListenerHearsEachTimeoutUntilStopped)
{
    CountingListener listener;
    ZQTimerQt timer(&listener);
    QElapsedTimer clock;
    clock.start();
    timer.start(20);
    ASSERT_TRUE(runUntil([&] { return listener.timeouts >= 3; }));
    EXPECT_GE(clock.elapsed(), 55); // about one call per interval, never more
    EXPECT_EQ(listener.last, &timer);
    timer.stop();
    const int stopped = listener.timeouts;
    runEventLoopFor(60);
    EXPECT_EQ(listener.timeouts, stopped);
}

TEST(Timers, EachStartAddsAConnection)
{
    CountingListener listener;
    ZQTimerQt timer(&listener);
    timer.start(30);
    timer.start(30);
    ASSERT_TRUE(runUntil([&] { return listener.timeouts >= 2; }));
    EXPECT_EQ(listener.timeouts % 2, 0); // both connections hear each timeout
    timer.stop();
    const int stopped = listener.timeouts;
    runEventLoopFor(70);
    EXPECT_EQ(listener.timeouts, stopped);
}

TEST_F(Redraw, DrawingIsSwitchedOffForTheScope)
{
    spy::Recording recording;
    {
        RedrawSuspender suspender(false);
        EXPECT_TRUE(suspender.isEnabled());
        EXPECT_TRUE(suspender.isSuspended());
    }
    EXPECT_EQ(recording.startingWithAny(kDrawing),
              (std::vector<std::string>{"VexUtilDrawGraphics 0", "VexUtilDrawGraphics 1"}));
}

TEST_F(Redraw, AnEarlyResumeIsNotRepeated)
{
    spy::Recording recording;
    {
        RedrawSuspender suspender(false);
        suspender.resume();
        suspender.resume();
        suspender.toggle(); // off again
        suspender.toggle();
    }
    EXPECT_EQ(recording.startingWithAny(kDrawing),
              (std::vector<std::string>{"VexUtilDrawGraphics 0", "VexUtilDrawGraphics 1", "VexUtilDrawGraphics 0",
                                        "VexUtilDrawGraphics 1"}));
}

TEST_F(Redraw, WithTheBusyStateAndThroughAnException)
{
    spy::Recording recording;
    try {
        RedrawSuspender suspender(true);
        throw std::runtime_error("conversion failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(recording.startingWithAny(kDrawing),
              (std::vector<std::string>{"VexUtilPleaseWait null 1", "VexUtilDrawGraphics 0", "VexUtilDrawGraphics 1",
                                        "VexUtilPleaseWait null 0"}));
}

TEST_F(RedrawInBatch, NothingIsSwitchedInBatchMode)
{
    spy::Recording recording;
    {
        RedrawSuspender suspender(true);
        EXPECT_FALSE(suspender.isEnabled());
        EXPECT_FALSE(suspender.isSuspended());
    }
    EXPECT_TRUE(recording.startingWithAny(kDrawing).empty());
}

TEST(LoadGridSettings, FixedKeysWithDefaults)
{
    EXPECT_EQ(LoadGridDialogSettings::entry(LoadGridDialogSettings::AutoAppendRft).first,
              QStringLiteral("LoadGridDialog/AutoAppendRft"));
    {
        LoadGridDialogSettings settings;
        EXPECT_TRUE(settings.value(LoadGridDialogSettings::AutoAppendRft).toBool());
        settings.setValue(LoadGridDialogSettings::AutoAppendRft, false);
    }
    LoadGridDialogSettings settings;
    EXPECT_FALSE(settings.value(LoadGridDialogSettings::AutoAppendRft).toBool());
    QSettings().remove(QStringLiteral("LoadGridDialog"));
}

TEST(ProcessValues, KindsAndTheEngineAdapter)
{
    setCurrentPlotKind(10);
    setActivePanelKind(4);
    EXPECT_EQ(currentPlotKind(), 10);
    EXPECT_EQ(activePanelKind(), 4);
    setCurrentPlotKind(0);
    setActivePanelKind(0);

    EXPECT_EQ(&vexUtilSDK(), &vexUtilSDK());

    const std::vector<std::pair<int, int>> kinds = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 0}, {6, 5}, {7, 0},
                                                    {8, 4}, {9, 0}, {10, 6}, {11, 6}, {12, 0}, {0, 0}, {-1, 0}};
    for (const auto& [plotKind, animationKind] : kinds)
        EXPECT_EQ(animationKindForPlotKind(plotKind), animationKind) << plotKind;
}
