// The on-idle performers over the engine's idle queue: one queue entry for
// all armed performers, runs in construction order, re-arming during a run,
// failures, the engine's quit, and the state-change variant with blockers.
#include "EngineEnvironment.h"

#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>
#include <vxsdkuicommon/OnIdleAfterStateChangeActionPerformer.h>
#include <vxsdkuicommon/StateChangePredicates.h>

#include <vxsdkbase_testsupport/FreshProcess.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrex::sdk::ui::common;
using uicommontest::announce;
using uicommontest::idle;
using uicommontest::idleEntries;
using Log = std::vector<std::string>;
using SingleShot = OnIdleActionPerformerSingleShot;
using AfterChange = OnIdleAfterStateChangeActionPerformer;

namespace {

class OnIdleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(idleEntries(), 0u); }
    void TearDown() override
    {
        idle(); // nothing of a test stays queued
        EXPECT_EQ(idleEntries(), 0u);
    }

    boost::function<void()> note(const std::string& name)
    {
        return [this, name] { log.push_back(name); };
    }

    Log log;
};

} // namespace

TEST_F(OnIdleTest, ArmingThreeTimesGivesOneEntryAndOneRun)
{
    SingleShot performer(note("a"));
    performer.enableNotification();
    performer.enableNotification();
    performer.enableNotification();
    EXPECT_EQ(idleEntries(), 1u);
    EXPECT_TRUE(log.empty());
    idle();
    EXPECT_EQ(log, (Log{"a"}));
    EXPECT_EQ(idleEntries(), 0u);
    idle();
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(OnIdleTest, DisarmingBeforeTheIdleRemovesTheEntry)
{
    SingleShot performer(note("a"));
    performer.enableNotification();
    EXPECT_EQ(idleEntries(), 1u);
    performer.disableNotification();
    EXPECT_EQ(idleEntries(), 0u);
    performer.disableNotification();
    idle();
    EXPECT_TRUE(log.empty());
}

TEST_F(OnIdleTest, ArmedPerformersShareOneEntryAndRunInConstructionOrder)
{
    SingleShot first(note("first"));
    SingleShot second(note("second"));
    SingleShot third(note("third"));
    third.enableNotification();
    first.enableNotification();
    EXPECT_EQ(idleEntries(), 1u);
    first.disableNotification();
    EXPECT_EQ(idleEntries(), 1u); // third is still armed
    second.enableNotification();
    first.enableNotification();
    idle();
    EXPECT_EQ(log, (Log{"first", "second", "third"}));
}

TEST_F(OnIdleTest, ArmingDuringARunWaitsForTheNextIdle)
{
    SingleShot other(note("other"));
    int selfRuns = 0;
    SingleShot self;
    self.resetAction([&] {
        log.push_back("self");
        if (++selfRuns < 2)
            self.enableNotification();
        other.enableNotification();
    });
    self.enableNotification();
    idle();
    EXPECT_EQ(log, (Log{"self"}));
    EXPECT_EQ(idleEntries(), 1u);
    idle();
    EXPECT_EQ(log, (Log{"self", "other", "self"}));
    idle();
    EXPECT_EQ(log, (Log{"self", "other", "self", "other"}));
}

TEST_F(OnIdleTest, AnActionMayDisarmOrDestroyLaterPendingPerformers)
{
    std::unique_ptr<SingleShot> destroyed;
    std::unique_ptr<SingleShot> disarmed;
    SingleShot canceller([&] {
        log.push_back("canceller");
        disarmed->disableNotification();
        destroyed.reset();
    });
    disarmed = std::make_unique<SingleShot>(note("disarmed"));
    destroyed = std::make_unique<SingleShot>(note("destroyed"));
    SingleShot last(note("last"));
    last.enableNotification();
    destroyed->enableNotification();
    disarmed->enableNotification();
    canceller.enableNotification();
    idle();
    EXPECT_EQ(log, (Log{"canceller", "last"}));
    EXPECT_EQ(idleEntries(), 0u);
    idle();
    EXPECT_EQ(log, (Log{"canceller", "last"}));
}

TEST_F(OnIdleTest, AnActionMayDestroyTheLastPerformer)
{
    auto only = std::make_unique<SingleShot>();
    only->resetAction([&] {
        log.push_back("only");
        only.reset();
    });
    only->enableNotification();
    idle();
    EXPECT_EQ(log, (Log{"only"}));
    EXPECT_FALSE(only);
}

TEST_F(OnIdleTest, ResetActionOnAnArmedPerformerRunsTheNewAction)
{
    SingleShot performer(note("old"));
    performer.enableNotification();
    performer.resetAction(note("new"));
    EXPECT_EQ(idleEntries(), 1u);
    idle();
    EXPECT_EQ(log, (Log{"new"}));
}

TEST_F(OnIdleTest, EmptyActionIsReportedAndLaterIdlesWork)
{
    SingleShot empty;
    SingleShot after(note("after"));
    empty.enableNotification();
    after.enableNotification();
    ::testing::internal::CaptureStderr();
    idle();
    const std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reported, "Uncaught exception thrown by an on-idle callback.\nReason: call to empty "
                        "boost::function\nPlease contact Vantrex support: support@vantrex.com\n");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(idleEntries(), 1u); // "after" is still pending
    idle();
    EXPECT_EQ(log, (Log{"after"}));
    empty.resetAction(note("empty again"));
    empty.enableNotification();
    idle();
    EXPECT_EQ(log, (Log{"after", "empty again"}));
}

TEST_F(OnIdleTest, ThrowingActionsAreReportedAndTheRestRunAtTheNextIdle)
{
    SingleShot throwsStd([&] {
        log.push_back("std");
        throw std::runtime_error("broken action");
    });
    SingleShot throwsOther([&] {
        log.push_back("other");
        throw 7;
    });
    SingleShot fine(note("fine"));
    throwsStd.enableNotification();
    throwsOther.enableNotification();
    fine.enableNotification();

    ::testing::internal::CaptureStderr();
    idle();
    std::string reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reported, "Uncaught exception thrown by an on-idle callback.\nReason: broken action\nPlease contact "
                        "Vantrex support: support@vantrex.com\n");
    EXPECT_EQ(log, (Log{"std"}));

    ::testing::internal::CaptureStderr();
    idle();
    reported = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(reported, "Uncaught exception thrown by an on-idle callback. Please contact Vantrex support: "
                        "support@vantrex.com\n");
    EXPECT_EQ(log, (Log{"std", "other"}));

    idle();
    EXPECT_EQ(log, (Log{"std", "other", "fine"}));
}

TEST_F(OnIdleTest, AfterTheEngineQuitsNothingIsArmedAndNoEngineCallIsMade)
{
    {
        SingleShot armedBefore(note("before"));
        SingleShot later(note("later"));
        armedBefore.enableNotification(); // creates the quit watcher
        EXPECT_EQ(idleEntries(), 1u);
        announce(StateChange_QuitEngine);
        later.enableNotification();
        armedBefore.disableNotification(); // no remove call any more
        EXPECT_EQ(idleEntries(), 1u);
        armedBefore.enableNotification();
        EXPECT_EQ(idleEntries(), 1u);
    }
    // The dispatcher is gone; its left-over entry is ignored at the idle.
    EXPECT_EQ(idleEntries(), 1u);
    idle();
    EXPECT_TRUE(log.empty());

    // A new performer gets a fresh dispatcher that has not seen the quit.
    SingleShot fresh(note("fresh"));
    fresh.enableNotification();
    EXPECT_EQ(idleEntries(), 1u);
    idle();
    EXPECT_EQ(log, (Log{"fresh"}));
}

TEST_F(OnIdleTest, DestroyingAnArmedPerformerAfterTheQuitLeavesTheEntry)
{
    auto armed = std::make_unique<SingleShot>(note("armed"));
    armed->enableNotification();
    announce(StateChange_QuitEngine);
    armed.reset();
    EXPECT_EQ(idleEntries(), 1u);
    idle();
    EXPECT_TRUE(log.empty());
}

// Performers that live for the whole process (those of other libraries'
// singletons) outlast an engine that quits and is started again.
TEST_F(OnIdleTest, ASecondEngineLifeRunsWhatIsArmedInIt)
{
    if (!testsupport::inFreshProcess())
        return;
    SingleShot armedAtTheQuit(note("old"));
    SingleShot lives(note("new"));
    armedAtTheQuit.enableNotification();
    ASSERT_EQ(VexEngInitiateShutdown(TRUE), TRUE);
    lives.enableNotification();
    EXPECT_EQ(idleEntries(), 1u) << "nothing more is queued once the engine quit";
    VexEngFinalizeShutdown();

    char pattern[] = "/tmp/vxsdkuicommon-life-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const char* args[] = {"vxsdkuicommon_tests", "-h", pattern};
    ASSERT_EQ(VexEngInit(3, args, StateModernizationLevel_Latest), VexEngInitReturnCode_Ok);
    lives.enableNotification();
    armedAtTheQuit.enableNotification();
    EXPECT_EQ(idleEntries(), 1u);
    idle();
    EXPECT_EQ(log, (Log{"old", "new"})) << "runs in construction order, the old life's run is not kept";
    lives.enableNotification();
    lives.disableNotification();
    EXPECT_EQ(idleEntries(), 0u);
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}

TEST_F(OnIdleTest, StateChangeVariantRunsOnceAfterMatchingChanges)
{
    AfterChange performer(note("run"), &isZoneStateChange);
    announce(StateChange_VarsAdded);
    EXPECT_EQ(idleEntries(), 0u);
    idle();
    EXPECT_TRUE(log.empty());

    announce(StateChange_ZonesAdded);
    announce(StateChange_ZonesDeleted);
    EXPECT_EQ(idleEntries(), 1u);
    EXPECT_TRUE(log.empty());
    idle();
    EXPECT_EQ(log, (Log{"run"}));
    idle();
    EXPECT_EQ(log, (Log{"run"}));
}

TEST_F(OnIdleTest, BlockerSuspendsArmingOnly)
{
    AfterChange performer(note("run"), &isZoneStateChange);
    {
        AfterChange::StateChangeListenerBlocker blocker(performer);
        announce(StateChange_ZonesAdded);
    }
    idle();
    EXPECT_TRUE(log.empty()); // changes during the block are not remembered

    announce(StateChange_ZonesAdded); // armed before the blocker
    {
        AfterChange::StateChangeListenerBlocker blocker(performer);
        idle();
    }
    EXPECT_EQ(log, (Log{"run"}));
}

TEST_F(OnIdleTest, EndOfAnyBlockerResumesListening)
{
    AfterChange performer(note("run"), &isZoneStateChange);
    auto outer = std::make_unique<AfterChange::StateChangeListenerBlocker>(performer);
    {
        AfterChange::StateChangeListenerBlocker inner(performer);
    }
    announce(StateChange_ZonesAdded); // the outer blocker still lives
    outer.reset();
    idle();
    EXPECT_EQ(log, (Log{"run"}));

    announce(StateChange_ZonesAdded); // exactly one listener after both ends
    idle();
    EXPECT_EQ(log, (Log{"run", "run"}));
}

TEST_F(OnIdleTest, DestroyingAStateChangePerformerDropsItsPendingRun)
{
    {
        AfterChange performer(note("run"), &defaultStateChangePredicate);
        announce(StateChange_ZonesAdded);
        EXPECT_EQ(idleEntries(), 1u);
    }
    EXPECT_EQ(idleEntries(), 0u);
    idle();
    EXPECT_TRUE(log.empty());
    announce(StateChange_ZonesAdded);
    EXPECT_EQ(idleEntries(), 0u);
}
