#include "EngineFixture.h"
#include "EngineSpy.h"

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

const std::vector<std::string> kLockCalls = {"ParentLock", "Mutex"};
const std::vector<std::string> kBusyCalls = {"PleaseWait", "StatusText", "WorkArea", "Interface"};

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
        "ParentLockStart(0)", "MutexLock", "MutexUnlock", "MutexLock", "MutexUnlock", "ParentLockFinish",
        "ParentLockStart(1)", "MutexLock", "MutexUnlock", "MutexLock", "MutexUnlock", "ParentLockFinish"};
    EXPECT_EQ(recording.callsStartingWith(kLockCalls), expected);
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
    EXPECT_EQ(recording.callsStartingWith({"Mutex"}), std::vector<std::string>{});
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
        EXPECT_EQ(recording.callsStartingWith(kBusyCalls).size(), 3u); // nothing resumed yet
    }
    EXPECT_EQ(busyLockDepth(), 0);
    const std::vector<std::string> expected = {"PleaseWait(\"Loading grid\",1)", "WorkAreaSuspend(1)",
                                               "InterfaceSuspend(1)",            "PleaseWait(null,0)",
                                               "InterfaceSuspend(0)",            "WorkAreaSuspend(0)"};
    EXPECT_EQ(recording.callsStartingWith(kBusyCalls), expected);
    EXPECT_FALSE(VexUtilIsBusy());
}

TEST_F(EngineLock, ABusyLockWithoutTextStillSuspends)
{
    spy::Recording recording;
    {
        BusyLock lock;
    }
    const std::vector<std::string> expected = {"PleaseWait(null,1)", "WorkAreaSuspend(1)", "InterfaceSuspend(1)",
                                               "PleaseWait(null,0)", "InterfaceSuspend(0)", "WorkAreaSuspend(0)"};
    EXPECT_EQ(recording.callsStartingWith(kBusyCalls), expected);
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
    const std::vector<std::string> expected = {"PleaseWait(\"Reading restart file\",1)",
                                               "StatusText(\"Reading step 2\")", "PleaseWait(\"\",0)"};
    EXPECT_EQ(recording.callsStartingWith(kBusyCalls), expected);
    // The nested please-wait takes no lock.
    EXPECT_EQ(recording.callsStartingWith(kLockCalls), std::vector<std::string>{});
}

TEST_F(EngineLock, BusyAndPleaseWaitDepthsAreIndependent)
{
    spy::Recording recording;
    {
        ScopedPleaseWait wait("Reading");
        BusyLock busy("Building");
    }
    const std::vector<std::string> expected = {
        "PleaseWait(\"Reading\",1)", "PleaseWait(\"Building\",1)", "WorkAreaSuspend(1)", "InterfaceSuspend(1)",
        "PleaseWait(null,0)",        "InterfaceSuspend(0)",        "WorkAreaSuspend(0)", "PleaseWait(\"\",0)"};
    EXPECT_EQ(recording.callsStartingWith(kBusyCalls), expected);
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
        EXPECT_EQ(recording.calls(), std::vector<std::string>{"MutexLock"});
    }
    EXPECT_EQ(recording.calls(), (std::vector<std::string>{"MutexLock", "MutexUnlock"}));
    EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().mutexes, 1u);
}
