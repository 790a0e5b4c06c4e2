// The engine lock and the engine-state scopes: which engine calls they make,
// in which order, and what the engine's lock looks like meanwhile.
#include "EngineFixture.h"
#include <vxsdkbase_testsupport/EngineSpy.h>

#include <vxsdkcommon/AppLock.h>

#include <vxsdkbase/testing.h>

#include <stdexcept>

using vantrex::sdk::AppLock;
using vantrex::sdk::UndoState;
using vantrex::sdk::VexUtilActionReporter;
using vantrex::sdk::WaitState;
using Calls = std::vector<std::string>;
namespace testing_ = vxsdkbase::testing;

namespace {

class AppLockTest : public sdkcommontest::EngineTest {};

struct LockCase {
    int recording;
    const char* start;
    bool suppressed;
};

} // namespace

TEST_F(AppLockTest, LockFlagFollowsTheRecordingValue)
{
    const LockCase cases[] = {{0, "VexUtilParentLockStart 0", false},
                              {1, "VexUtilParentLockStart 1", true},
                              {7, "VexUtilParentLockStart 0", false},
                              {-1, "VexUtilParentLockStart 0", false}};
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.recording);
        spy::Recording rec;
        {
            AppLock lock(static_cast<AppLock::ImplicitMacroRecording>(c.recording));
            EXPECT_EQ(testing_::parentLockDepth(), 1);
            EXPECT_EQ(testing_::implicitRecordingSuppressed(), c.suppressed);
        }
        EXPECT_EQ(testing_::parentLockDepth(), 0);
        EXPECT_EQ(rec.calls(), (Calls{c.start, "VexUtilParentLockFinish"}));
    }
}

TEST_F(AppLockTest, LocksNestAndEachFinishesItsOwnStart)
{
    spy::Recording rec;
    {
        AppLock outer(AppLock::ImplicitMacroRecording::Allow);
        {
            AppLock inner(AppLock::ImplicitMacroRecording::Suppress);
            EXPECT_EQ(testing_::parentLockDepth(), 2);
            EXPECT_TRUE(testing_::implicitRecordingSuppressed());
        }
        EXPECT_EQ(testing_::parentLockDepth(), 1);
        EXPECT_FALSE(testing_::implicitRecordingSuppressed());
    }
    EXPECT_EQ(testing_::parentLockDepth(), 0);
    EXPECT_EQ(rec.calls(), (Calls{"VexUtilParentLockStart 0", "VexUtilParentLockStart 1", "VexUtilParentLockFinish",
                                  "VexUtilParentLockFinish"}));
}

TEST_F(AppLockTest, UndoStateEndsTheBlockBeforeTheLockWithFlagsInOrder)
{
    spy::Recording rec;
    {
        UndoState undo(UndoStateCategory_LineMapDelete, false, true, AppLock::ImplicitMacroRecording::Allow);
        EXPECT_EQ(testing_::parentLockDepth(), 1);
    }
    {
        UndoState undo(UndoStateCategory_MultiValueWrite, true, false, AppLock::ImplicitMacroRecording::Suppress);
    }
    EXPECT_EQ(testing_::parentLockDepth(), 0);
    EXPECT_EQ(rec.calls(), (Calls{"VexUtilParentLockStart 0", "VexUtilUndoStateBegin 6", "VexUtilUndoStateEnd 0 1",
                                  "VexUtilParentLockFinish", "VexUtilParentLockStart 1", "VexUtilUndoStateBegin 11",
                                  "VexUtilUndoStateEnd 1 0", "VexUtilParentLockFinish"}));
    EXPECT_EQ(testing_::lastErrorMessage(), "");
}

TEST_F(AppLockTest, ScopesReleaseTheLockWhenAnExceptionPasses)
{
    try {
        UndoState undo(UndoStateCategory_MultiValueWrite, false, true, AppLock::ImplicitMacroRecording::Allow);
        AppLock inner(AppLock::ImplicitMacroRecording::Suppress);
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(testing_::parentLockDepth(), 0);
}

TEST_F(AppLockTest, WaitStateBeforeInitialisationAsksOnlyOnce)
{
    spy::Recording rec;
    {
        WaitState wait;
    }
    EXPECT_EQ(rec.calls(), (Calls{"VexEngIsInitialized"}));
}

TEST_F(AppLockTest, WaitStateInBatchModeMakesNoPleaseWaitCall)
{
    initEngine({"-b"});
    spy::Recording rec;
    {
        WaitState wait;
    }
    EXPECT_EQ(rec.calls(), (Calls{"VexEngIsInitialized", "VexUtilMacroIsBatchModeActive"}));
}

TEST_F(AppLockTest, WaitStateShowsPleaseWaitUnderTheLockForItsLifetime)
{
    initEngine();
    spy::Recording rec;
    {
        WaitState wait;
    }
    EXPECT_EQ(rec.calls(), (Calls{"VexEngIsInitialized", "VexUtilMacroIsBatchModeActive", "VexUtilParentLockStart 0",
                                  "VexUtilPleaseWait null 1", "VexUtilParentLockFinish", "VexUtilParentLockStart 0",
                                  "VexUtilPleaseWait null 0", "VexUtilParentLockFinish"}));
}

TEST_F(AppLockTest, StartAndStopWaitingChangeOnlyOnAChange)
{
    initEngine();
    spy::Recording rec;
    {
        WaitState wait;
        wait.stopWaiting();
        wait.stopWaiting();
        rec.clear();
        wait.startWaiting();
        wait.startWaiting();
        EXPECT_EQ(rec.startingWith("VexUtilPleaseWait"), (Calls{"VexUtilPleaseWait null 1"}));
        rec.clear();
        wait.stopWaiting();
    }
    EXPECT_EQ(rec.startingWith("VexUtilPleaseWait"), (Calls{"VexUtilPleaseWait null 0"}));
}

TEST_F(AppLockTest, ReporterClearsTheLastErrorUnderASuppressingLock)
{
    initEngine();
    VexUtilOnIdleQueueAddCallback(nullptr, 0); // leaves an error message behind
    ASSERT_NE(testing_::lastErrorMessage(), "");
    spy::Recording rec;
    VexUtilActionReporter reporter;
    EXPECT_EQ(rec.calls(),
              (Calls{"VexUtilParentLockStart 1", "VexUtilLastErrorMessageClear", "VexUtilParentLockFinish"}));
    EXPECT_EQ(testing_::lastErrorMessage(), "");
}

TEST_F(AppLockTest, ReportResultShowsWhatTheOutcomeCalls)
{
    using sdkcommontest::ShownMessage;
    struct Case {
        VexBoolean_t outcome;
        const char* error;
        const char* info;
        bool result;
        std::vector<ShownMessage> shown;
    };
    const Case cases[] = {
        {TRUE, "failed", "", true, {}},
        {TRUE, "failed", "done", true, {{"done", MessageBoxType_Information}}},
        {FALSE, "failed", "done", false, {{"failed", MessageBoxType_Error}}},
        // An empty error text still opens the error box.
        {FALSE, "", "done", false, {{"", MessageBoxType_Error}}},
        // Any other non-zero outcome counts as success for the display only.
        {2, "failed", "done", false, {{"done", MessageBoxType_Information}}},
    };
    initEngine();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.outcome) + " " + c.error + " " + c.info);
        shown().clear();
        VexUtilActionReporter reporter;
        EXPECT_EQ(reporter.reportResult(c.outcome, c.error, c.info), c.result);
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(AppLockTest, ReportResultLetsTheEngineShowItsOwnMessage)
{
    initEngine();
    for (VexBoolean_t outcome : {TRUE, FALSE}) {
        shown().clear();
        VexUtilActionReporter reporter;
        VexUtilOnIdleQueueAddCallback(nullptr, 0); // the action fails inside the engine
        const std::string engineMessage = testing_::lastErrorMessage();
        ASSERT_NE(engineMessage, "");
        spy::Recording rec;
        EXPECT_EQ(reporter.reportResult(outcome, "ours", "info"), outcome == TRUE);
        EXPECT_EQ(rec.calls(), (Calls{"VexUtilDialogLastMessageBox", "VexUtilParentLockStart 1",
                                      "VexUtilLastErrorMessageClear", "VexUtilParentLockFinish"}));
        EXPECT_EQ(shown(), (std::vector<sdkcommontest::ShownMessage>{{engineMessage, MessageBoxType_Error}}));
        EXPECT_EQ(testing_::lastErrorMessage(), "");
    }
}
