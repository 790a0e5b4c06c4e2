// The render protocol with the host: when pages are drawn, in which order
// the engine calls the host, and what holds drawing back.
#include "DrawHost.h"

#include <vxsdkbase/testing_gl.h>

using namespace drawtest;

namespace {

const std::vector<std::string> kDrawn = {"query", "size", "dest 1", "swap", "dest 0"};

} // namespace

TEST_F(DrawTest, RedrawAsksDrawsSwapsAndReleases)
{
    for (auto redraw : {&VexUtilRedraw, &VexUtilRedrawAll}) {
        host->log.clear();
        ASSERT_EQ(redraw(TRUE), TRUE) << lastError();
        EXPECT_EQ(host->log, kDrawn);
        EXPECT_FALSE(vxsdkbase::testing::pageIsDamaged(VexUtilPageGetUniqueID()));
    }
    // Something was drawn: the paper is white in the middle of the frame.
    const QImage image = host->pageImage();
    EXPECT_LT(distance(pixel(image, framePixel(50, 50)), Qt::white), 10);
}

TEST_F(DrawTest, HiddenPagesAreNotDrawnAndStayDamaged)
{
    host->shown = false;
    EXPECT_EQ(VexUtilRedraw(TRUE), TRUE) << "a hidden area is no failure";
    EXPECT_EQ(host->log, (std::vector<std::string>{"query"}));
    EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(VexUtilPageGetUniqueID()));

    // Shown again: the next idle pass draws it.
    host->shown = true;
    host->log.clear();
    VexEngProcessTasksOnIdle();
    EXPECT_EQ(host->log, kDrawn);
    host->log.clear();
    VexEngProcessTasksOnIdle();
    EXPECT_TRUE(host->log.empty()) << "nothing damaged, nothing drawn";
}

TEST_F(DrawTest, SuspensionsHoldDrawingBackUntilTheyEnd)
{
    const struct {
        const char *what;
        void (*hold)();
        void (*release)();
    } cases[] = {
        {"drawing off", [] { VexUtilDrawGraphics(FALSE); }, [] { VexUtilDrawGraphics(TRUE); }},
        {"work area", [] { VexUtilWorkAreaSuspend(TRUE); }, [] { VexUtilWorkAreaSuspend(FALSE); }},
        {"interface", [] { VexUtilInterfaceSuspend(TRUE); }, [] { VexUtilInterfaceSuspend(FALSE); }},
        {"engine lock", [] { VexUtilLockOn(); }, [] { VexUtilLockOff(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        host->log.clear();
        c.hold();
        EXPECT_EQ(VexUtilRedraw(TRUE), TRUE);
        VexEngProcessTasksOnIdle();
        EXPECT_TRUE(host->log.empty());
        EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(VexUtilPageGetUniqueID()));
        c.release();
        VexEngProcessTasksOnIdle();
        EXPECT_EQ(host->log, kDrawn);
    }
}

TEST_F(DrawTest, IdleDrawsPagesThatChanged)
{
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
    host->log.clear();
    ASSERT_EQ(setStyle({"FrameLayout", "BackgroundColor"}, 0, 3), SetValueReturnCode_Ok);
    EXPECT_TRUE(host->log.empty()) << "a change only marks the page";
    VexEngProcessTasksOnIdle();
    EXPECT_EQ(host->log, kDrawn);
    EXPECT_LT(distance(pixel(host->pageImage(), framePixel(50, 50)), basic(3)), 10);
}

TEST_F(DrawTest, ARefusedDestinationFailsTheRedrawWithoutSwapping)
{
    host->refuseDestination = true;
    EXPECT_EQ(VexUtilRedraw(TRUE), FALSE);
    EXPECT_EQ(host->log, (std::vector<std::string>{"query", "size", "dest 1"}));
    EXPECT_NE(lastError().find("render destination"), std::string::npos) << lastError();
    EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(VexUtilPageGetUniqueID()));
}

TEST_F(DrawTest, AnInterruptedDrawingIsReportedAndTheNextIdleDrawsAgain)
{
    VexUtilInterrupt();
    EXPECT_EQ(VexUtilRedraw(TRUE), TRUE);
    EXPECT_EQ(host->log, kDrawn) << "the host still swaps (or not) and releases";
    EXPECT_EQ(VexUtilInterruptCheck(), TRUE);
    EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(VexUtilPageGetUniqueID()));
    VexEngClearInterruptedIfNotBusy();
    host->log.clear();
    VexEngProcessTasksOnIdle();
    EXPECT_EQ(host->log, kDrawn);
    EXPECT_EQ(VexUtilInterruptCheck(), FALSE);
    EXPECT_FALSE(vxsdkbase::testing::pageIsDamaged(VexUtilPageGetUniqueID()));
}

TEST_F(DrawTest, TheEngineDrawsThroughThePlugin)
{
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE) << lastError();
    EXPECT_TRUE(vxsdkbase::testing::engineGlFromPlugin());
}
