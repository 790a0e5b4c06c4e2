#include <zqdatacore/ActiveFrameKeeper.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <stdexcept>

using namespace vantrexzq;

namespace {

class ActiveFrameKeeperTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        addPageAndFrame();
        first = VexUtilFrameGetUniqueID();
        ZQAppLock lock;
        ASSERT_EQ(TRUE, VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0));
        second = VexUtilFrameGetUniqueID();
        ASSERT_NE(first, second);
    }
    static void activateNewFrame()
    {
        ZQAppLock lock;
        VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0);
    }
    VexUniqueID_t first = 0;
    VexUniqueID_t second = 0;
};

} // namespace

TEST_F(ActiveFrameKeeperTest, ActivatesTheRememberedFrameAgain)
{
    {
        ZQAppLock lock;
        VexUtilFrameMoveToTopByUniqueID(first);
        VexUtilFrameActivateTop();
        ASSERT_EQ(first, VexUtilFrameGetUniqueID());
        ActiveFrameKeeper keeper;
        activateNewFrame();
        EXPECT_NE(first, VexUtilFrameGetUniqueID());
    }
    EXPECT_EQ(first, VexUtilFrameGetUniqueID());
    EXPECT_EQ(3, VexUtilFrameGetCount());
}

TEST_F(ActiveFrameKeeperTest, LeavingByExceptionStillRestores)
{
    try {
        ZQAppLock lock;
        ActiveFrameKeeper keeper;
        activateNewFrame();
        throw std::runtime_error("plot failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(second, VexUtilFrameGetUniqueID());
    EXPECT_FALSE(isAppLocked());
}
