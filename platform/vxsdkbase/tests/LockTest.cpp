// Parent lock nesting with the implicit-recording flags, the engine lock
// counter and the undo brackets.
#include "TestSupport.h"

#include <atomic>
#include <chrono>
#include <thread>

using vxsdkbase::testing::implicitRecordingSuppressed;
using vxsdkbase::testing::parentLockDepth;
using vxtest::EngineTest;

namespace {

// 'S' start suppressing, 'a' start allowing, 'f' finish.
struct LockCase {
    const char *steps;
    std::vector<int> depths;            // after each step
    std::vector<bool> suppressed;       // after each step
};

} // namespace

TEST(ParentLock, NestingDepthAndSuppressionFlags)
{
    const std::vector<LockCase> cases = {
        {"af", {1, 0}, {false, false}},
        {"Sf", {1, 0}, {true, false}},
        {"aSff", {1, 2, 1, 0}, {false, true, false, false}},
        {"Saff", {1, 2, 1, 0}, {true, true, true, false}},
        {"aaSfafff", {1, 2, 3, 2, 3, 2, 1, 0}, {false, false, true, false, false, false, false, false}},
        {"SSff", {1, 2, 1, 0}, {true, true, true, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.steps);
        for (size_t k = 0; c.steps[k]; ++k) {
            switch (c.steps[k]) {
            case 'S':
                VexUtilParentLockStart(TRUE);
                break;
            case 'a':
                VexUtilParentLockStart(FALSE);
                break;
            default:
                VexUtilParentLockFinish();
            }
            EXPECT_EQ(parentLockDepth(), c.depths[k]) << "step " << k;
            EXPECT_EQ(implicitRecordingSuppressed(), c.suppressed[k]) << "step " << k;
        }
    }
}

TEST(ParentLock, FinishWithoutStartIsReported)
{
    VexUtilLastErrorMessageClear();
    testing::internal::CaptureStderr();
    VexUtilParentLockFinish();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("VexUtilParentLockFinish without a matching VexUtilParentLockStart"), std::string::npos);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
    EXPECT_EQ(parentLockDepth(), 0);
}

TEST(ParentLock, OtherThreadsWaitForTheOutermostFinish)
{
    VexUtilParentLockStart(FALSE);
    VexUtilParentLockStart(TRUE);
    std::atomic<bool> acquired{false};
    std::thread other([&] {
        VexUtilParentLockStart(FALSE);
        acquired = true;
        EXPECT_EQ(parentLockDepth(), 1);
        EXPECT_FALSE(implicitRecordingSuppressed());
        VexUtilParentLockFinish();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(acquired.load());
    VexUtilParentLockFinish();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(acquired.load()) << "one start is still open";
    VexUtilParentLockFinish();
    other.join();
    EXPECT_TRUE(acquired.load());
    // A finish from a thread that holds nothing does not release ours.
    VexUtilParentLockStart(FALSE);
    std::thread stray([] { VexUtilParentLockFinish(); });
    stray.join();
    EXPECT_EQ(parentLockDepth(), 1);
    VexUtilParentLockFinish();
}

TEST(EngineLock, OnOffCounterAndUndoBrackets)
{
    vxsdkbase::testing::resetEngine();
    EXPECT_EQ(VexUtilLockIsOn(), FALSE);
    VexUtilLockOn();
    VexUtilLockOn();
    VexUtilLockOff();
    EXPECT_EQ(VexUtilLockIsOn(), TRUE);
    VexUtilLockOff();
    EXPECT_EQ(VexUtilLockIsOn(), FALSE);
    VexUtilLastErrorMessageClear();
    testing::internal::CaptureStderr();
    VexUtilLockOff(); // unbalanced: reported, counter stays at 0
    VexUtilUndoStateEnd(FALSE, TRUE); // no open undo state: reported
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(VexUtilLockIsOn(), FALSE);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());

    VexUtilLastErrorMessageClear();
    VexUtilUndoStateBegin(UndoStateCategory_LineMapDelete);
    VexUtilUndoStateBegin(UndoStateCategory_MultiValueWrite);
    VexUtilUndoStateEnd(FALSE, TRUE);
    VexUtilUndoStateEnd(FALSE, FALSE);
    EXPECT_TRUE(vxsdkbase::testing::lastErrorMessage().empty());
}

TEST_F(EngineTest, DiagnosticModeReportsChangesWithoutTheLockOncePerFunction)
{
    initWithFrame();
    setenv("VXSDKBASE_CHECK_LOCK", "1", 1);
    testing::internal::CaptureStderr();
    VexUtilFrameSetBackgroundColor(2);
    VexUtilFrameSetBackgroundColor(3);
    VexUtilParentLockStart(FALSE);
    VexUtilFrameSetPosAndSize(1, 1, 2, 2); // under the lock: fine
    VexUtilParentLockFinish();
    VexUtilFrameGetBackgroundColor(); // queries are not checked
    const std::string err = testing::internal::GetCapturedStderr();
    unsetenv("VXSDKBASE_CHECK_LOCK");
    size_t count = 0;
    for (size_t at = err.find("without the parent lock"); at != std::string::npos;
         at = err.find("without the parent lock", at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << err;
    EXPECT_NE(err.find("VexUtilFrameSetBackgroundColor"), std::string::npos);
}
