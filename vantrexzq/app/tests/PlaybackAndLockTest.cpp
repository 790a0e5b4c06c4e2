// The interface hider of macro playback, the interface lock in macro batch
// mode, and the quit that waits for a running macro.

#include "TestSupport.h"

#include <zqapp/DrawAreaFactory.h>
#include <zqapp/EngineCallbacks.h>
#include <zqapp/InterfaceLock.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase/testing.h>

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace vantrexzq;
using zqapptest::FakeRunner;

TEST(MacroPlaybackUIHider, RestoresWhatItHidAndNothingWhileQuitting)
{
    QWidget parent;
    QWidget shown(&parent), hidden(&parent);
    parent.show();
    hidden.hide();
    FakeRunner runner;
    bool quitting = false;
    {
        MacroPlaybackUIHider hider({&shown, &hidden}, runner, &quitting);
        ASSERT_EQ(runner.listeners.size(), 1u);
        hider.beforeMacroRun("a.mcr");
        EXPECT_FALSE(shown.isVisible());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        hider.afterMacroRun();
        EXPECT_TRUE(shown.isVisible());
        EXPECT_FALSE(hidden.isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // Two runs started before one ends: the widgets end hidden.
        hider.beforeMacroRun("a.mcr");
        hider.beforeMacroRun("b.mcr");
        hider.afterMacroRun();
        EXPECT_FALSE(shown.isVisible());
        hider.afterMacroRun();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        shown.show();

        quitting = true;
        hider.beforeMacroRun("c.mcr");
        EXPECT_TRUE(shown.isVisible());
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        hider.afterMacroRun();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(runner.listeners.empty());
}

class InterfaceLockInBatch : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine({"-b"});
    }
};

TEST_F(InterfaceLockInBatch, CountsButSwitchesNothing)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.show();
    {
        InterfaceLock lock;
        EXPECT_EQ(InterfaceLock::depth(), 1);
        EXPECT_TRUE(window.centralWidget()->isEnabled());
    }
    EXPECT_EQ(InterfaceLock::depth(), 0);
}

class QuitWithAMacroRunning : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine();
        ApplicationOptions::getInstance().quitting = false;
    }
    void TearDown() override
    {
        ApplicationOptions::getInstance().quitting = false;
        zqcoretest::EngineTest::TearDown();
    }
};

TEST_F(QuitWithAMacroRunning, WindowsCloseOnlyWhenTheMacroHasFinished)
{
    FakeRunner runner;
    runner.running = true;
    registerEngineCallbacks(&runner, false);
    QWidget window;
    window.show();
    ASSERT_TRUE(vxsdkbase::testing::requestQuit());
    EXPECT_TRUE(ApplicationOptions::getInstance().quitting);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(runner.listeners.size(), 1u);
    runner.listeners.back()->afterMacroRun(); // the closer goes with it
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(runner.listeners.empty());
}

} // namespace
