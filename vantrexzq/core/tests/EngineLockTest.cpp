#include <zqcore_testsupport/EngineFixture.h>
#include <vxsdkbase_testsupport/EngineSpy.h>

#include <zqcore/EngineLock.h>

using namespace vantrexzq;

namespace {

class EngineLock : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        addPageAndFrame();
        ASSERT_NE(allocEngineMutex(), nullptr);
    }
    void TearDown() override
    {
        freeEngineMutex();
        EngineTest::TearDown();
    }
};

const std::vector<std::string> kLockCalls = {"VexUtilParentLock", "VexUtilThreadMutex"};
const std::vector<std::string> kBusyCalls = {"VexUtilPleaseWait", "VexUtilStatusSetPercentDoneText",
                                              "VexUtilWorkAreaSuspend", "VexUtilInterfaceSuspend"};

} // namespace

TEST_F(EngineLock, NestedLocksCountTheirDepthUnderTheParentLock)
{
    EXPECT_FALSE(isAppLocked());
    {
        ZQAppLock outer;
        EXPECT_EQ(appLockDepth(), 1);
        {
            ZQAppLock inner;
            EXPECT_EQ(appLockDepth(), 2);
            EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 2);
            EXPECT_TRUE(isAppLocked());
        }
        EXPECT_EQ(appLockDepth(), 1);
        EXPECT_TRUE(isAppLocked());
    }
    EXPECT_EQ(appLockDepth(), 0);
    EXPECT_FALSE(isAppLocked());
    EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
}

TEST_F(EngineLock, TheDepthChangesInsideTheParentLockUnderTheMutex)
{
    spy::Recording recording;
    {
        ZQAppLock lock(static_cast<ImplicitMacroRecording>(0));
    }
    {
        ZQAppLock lock;
    }
    const std::vector<std::string> expected = {
        "VexUtilParentLockStart 0", "VexUtilThreadMutexLock", "VexUtilThreadMutexUnlock",
        "VexUtilThreadMutexLock", "VexUtilThreadMutexUnlock", "VexUtilParentLockFinish",
        "VexUtilParentLockStart 1", "VexUtilThreadMutexLock", "VexUtilThreadMutexUnlock",
        "VexUtilThreadMutexLock", "VexUtilThreadMutexUnlock", "VexUtilParentLockFinish"};
    EXPECT_EQ(recording.startingWithAny(kLockCalls), expected);
}

TEST_F(EngineLock, WithoutTheEngineMutexTheDepthIsStillCounted)
{
    freeEngineMutex();
    EXPECT_EQ(engineMutex(), nullptr);
    spy::Recording recording;
    {
        ZQAppLock lock;
        EXPECT_TRUE(isAppLocked());
    }
    EXPECT_FALSE(isAppLocked());
    EXPECT_EQ(recording.startingWith("VexUtilThreadMutex"), std::vector<std::string>{});
    ASSERT_NE(allocEngineMutex(), nullptr); // for TearDown
}

TEST_F(EngineLock, OnlyTheOutermostBusyLockShowsItsTextAndSuspends)
{
    spy::Recording recording;
    {
        BusyLock outer("Loading grid");
        EXPECT_EQ(busyLockDepth(), 1);
        EXPECT_TRUE(isAppLocked());
        {
            BusyLock inner("Building zones");
            EXPECT_EQ(busyLockDepth(), 2);
            EXPECT_EQ(appLockDepth(), 2);
        }
        EXPECT_EQ(recording.startingWithAny(kBusyCalls).size(), 3u); // nothing resumed yet
    }
    EXPECT_EQ(busyLockDepth(), 0);
    const std::vector<std::string> expected = {"VexUtilPleaseWait \"Loading grid\" 1", "VexUtilWorkAreaSuspend 1",
                                               "VexUtilInterfaceSuspend 1",            "VexUtilPleaseWait null 0",
                                               "VexUtilInterfaceSuspend 0",            "VexUtilWorkAreaSuspend 0"};
    EXPECT_EQ(recording.startingWithAny(kBusyCalls), expected);
    EXPECT_FALSE(VexUtilIsBusy());
}

TEST_F(EngineLock, ABusyLockWithoutTextStillSuspends)
{
    spy::Recording recording;
    {
        BusyLock lock;
    }
    const std::vector<std::string> expected = {"VexUtilPleaseWait null 1",  "VexUtilWorkAreaSuspend 1",
                                               "VexUtilInterfaceSuspend 1", "VexUtilPleaseWait null 0",
                                               "VexUtilInterfaceSuspend 0", "VexUtilWorkAreaSuspend 0"};
    EXPECT_EQ(recording.startingWithAny(kBusyCalls), expected);
}

TEST_F(EngineLock, NestedPleaseWaitShowsTheOuterTextAndOnlyUpdatesTheStatusInside)
{
    spy::Recording recording;
    {
        ScopedPleaseWait outer("Reading restart file");
        EXPECT_EQ(pleaseWaitDepth(), 1);
        {
            ScopedPleaseWait inner("Reading step 2");
            EXPECT_EQ(pleaseWaitDepth(), 2);
        }
        EXPECT_EQ(pleaseWaitDepth(), 1);
    }
    EXPECT_EQ(pleaseWaitDepth(), 0);
    const std::vector<std::string> expected = {"VexUtilPleaseWait \"Reading restart file\" 1",
                                               "VexUtilStatusSetPercentDoneText \"Reading step 2\"",
                                               "VexUtilPleaseWait \"\" 0"};
    EXPECT_EQ(recording.startingWithAny(kBusyCalls), expected);
    // The nested please-wait takes no lock.
    EXPECT_EQ(recording.startingWithAny(kLockCalls), std::vector<std::string>{});
}

TEST_F(EngineLock, BusyAndPleaseWaitDepthsAreIndependent)
{
    spy::Recording recording;
    {
        ScopedPleaseWait wait("Reading");
        BusyLock busy("Building");
    }
    const std::vector<std::string> expected = {"VexUtilPleaseWait \"Reading\" 1", "VexUtilPleaseWait \"Building\" 1",
                                               "VexUtilWorkAreaSuspend 1",        "VexUtilInterfaceSuspend 1",
                                               "VexUtilPleaseWait null 0",        "VexUtilInterfaceSuspend 0",
                                               "VexUtilWorkAreaSuspend 0",        "VexUtilPleaseWait \"\" 0"};
    EXPECT_EQ(recording.startingWithAny(kBusyCalls), expected);
}

TEST_F(EngineLock, AnUnbalancedEndOfPleaseWaitChangesNothing)
{
    spy::Recording recording;
    endPleaseWait();
    EXPECT_EQ(pleaseWaitDepth(), 0);
    EXPECT_TRUE(recording.calls().empty());
}

TEST_F(EngineLock, EngineMutexLockerHoldsTheMutexForItsScope)
{
    spy::Recording recording;
    {
        EngineMutexLocker locker(engineMutex());
        EXPECT_EQ(recording.calls(), std::vector<std::string>{"VexUtilThreadMutexLock"});
    }
    EXPECT_EQ(recording.calls(), (std::vector<std::string>{"VexUtilThreadMutexLock", "VexUtilThreadMutexUnlock"}));
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().mutexes, 1u);
}
