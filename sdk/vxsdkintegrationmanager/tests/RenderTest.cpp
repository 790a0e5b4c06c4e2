// The engine's render callbacks: render query, destinations and their GL
// contexts, sizes, buffer swaps and the stack of page render deciders.
#include "TestSupport.h"

#include <vxsdkintegrationmanager/OffscreenImageInterface.h>
#include <vxsdkintegrationmanager/RenderDeciders.h>
#include <vxsdkintegrationmanager/intern/PageManager.h>
#include <vxsdkintegrationmanager/intern/RenderDestinationManager.h>

#include <vxtoolbox/StringList.h>

#include <boost/make_shared.hpp>

using namespace itest;
using Code = vsi::ManagerInterface::ManagerStartReturnCode_e;
using RDM = vsi::intern::RenderDestinationManager;

namespace {

class NeverSwap : public vsi::PageRenderDeciderInterface {
public:
    bool shouldOpenGLBuffersBeSwapped(vsi::PageInterface&) const override { return false; }
};

class FakeImage : public vsi::OffscreenImageInterface {
public:
    bool render(ExportRegion_e) override { return true; }
    vsi::GLContextInterface& getGLContext() override { return context; }
    int getWidth() override { return 1; }
    int getHeight() override { return 1; }
    unsigned char* getDIBBits() override { return nullptr; }
    void freeDIBBits(unsigned char*) override {}
    FakeContext context;
};

VexArbParam_t handleOf(vsi::PageInterface& page)
{
    return static_cast<long long>(page);
}

} // namespace

class RenderTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
        rdm = &dynamic_cast<vsi::intern::PageManager&>(manager().getPageManager()).renderDestinationManager();
        client = reinterpret_cast<VexArbParam_t>(rdm);
    }
    void TearDown() override
    {
        manager().stop();
        ManagerTest::TearDown();
    }

    VexBoolean_t destination(int d, VexArbParam_t handle) { return RDM::renderDestCallback(d, handle, client); }
    vsi::PageManagerInterface& pages() { return manager().getPageManager(); }

    RDM* rdm = nullptr;
    VexArbParam_t client = 0;
};

TEST_F(RenderTest, FactoryOfTheManagerMakesNoDrawingArea)
{
    vsi::intern::RenderlessGLDrawAreaFactory factory;
    EXPECT_EQ(factory.createGLDrawArea(vantrex::toolbox::StringList()), nullptr);
}

TEST_F(RenderTest, RenderQueryNeedsAVisibleDrawingArea)
{
    FakeDrawArea area;
    vsi::PageInterface& withArea = pages().addPage(&area);
    vsi::PageInterface& without = pages().addPage(nullptr);
    EXPECT_EQ(RDM::renderQueryCallback(0, client), FALSE);
    EXPECT_EQ(RDM::renderQueryCallback(handleOf(without), client), FALSE);
    EXPECT_EQ(RDM::renderQueryCallback(handleOf(withArea), client), TRUE);
    area.visible = false;
    EXPECT_EQ(RDM::renderQueryCallback(handleOf(withArea), client), FALSE);
    withArea.setGLDrawArea(nullptr);
}

TEST_F(RenderTest, DestinationSizeIsNeverBelowOne)
{
    FakeDrawArea area;
    vsi::PageInterface& withArea = pages().addPage(&area);
    vsi::PageInterface& without = pages().addPage(nullptr);
    int32_t w = 0, h = 0;
    RDM::renderDestSizeCallback(handleOf(without), client, &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    area.width = 0;
    area.height = 0;
    RDM::renderDestSizeCallback(handleOf(withArea), client, &w, &h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    area.width = 321;
    area.height = 123;
    RDM::renderDestSizeCallback(handleOf(withArea), client, &w, &h);
    EXPECT_EQ(w, 321);
    EXPECT_EQ(h, 123);
    withArea.setGLDrawArea(nullptr);
}

TEST_F(RenderTest, TheEngineSizesTheWorkAreaThroughTheCallback)
{
    // The engine fits the paper into the page's destination size on first
    // use: twice the pixels, half the inches per pixel.
    pages().addPage(nullptr); // 800 by 600
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    const double small = VexUtilConvertXDimension(CoordSys_Screen, CoordSys_Paper, 400.0);
    FakeDrawArea area;
    area.width = 1600;
    area.height = 1200;
    vsi::PageInterface& large = pages().addPage(&area);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    const double big = VexUtilConvertXDimension(CoordSys_Screen, CoordSys_Paper, 400.0);
    EXPECT_GT(small, 0.0);
    EXPECT_NEAR(small, 2.0 * big, 1e-9);
    large.setGLDrawArea(nullptr);
}

TEST_F(RenderTest, DestinationWithoutGLContextAndItsRelease)
{
    spy::Recording calls;
    EXPECT_EQ(rdm->activeDestination(), 255);
    EXPECT_EQ(destination(RenderDest_Release, 0), FALSE) << "nothing to release yet";
    EXPECT_EQ(rdm->activeDestination(), 255);
    EXPECT_EQ(destination(RenderDest_NoGLContext, 0), TRUE);
    EXPECT_EQ(pages().getRenderDestination(), 4);
    EXPECT_EQ(rdm->lastDestination(), 4);
    EXPECT_EQ(destination(RenderDest_Release, 0), TRUE);
    EXPECT_EQ(pages().getRenderDestination(), 255);
    EXPECT_EQ(rdm->lastDestination(), 0);
    EXPECT_EQ(destination(RenderDest_Release, 0), FALSE) << "released already";
    EXPECT_EQ(destination(7, 0), FALSE);
    EXPECT_EQ(pages().getRenderDestination(), 255);
}

TEST_F(RenderTest, PageDestinationGoesThroughItsContext)
{
    FakeDrawArea area;
    vsi::PageInterface& page = pages().addPage(&area);
    EXPECT_EQ(destination(RenderDest_Page, handleOf(page)), TRUE);
    EXPECT_EQ(area.context.makes, 1);
    EXPECT_EQ(pages().getRenderDestination(), 1);
    EXPECT_EQ(destination(RenderDest_Release, handleOf(page)), TRUE);
    EXPECT_EQ(area.context.dones, 1);
    EXPECT_EQ(pages().getRenderDestination(), 255);
    EXPECT_EQ(rdm->lastDestination(), 0);

    EXPECT_EQ(destination(RenderDest_PageAlternate, handleOf(page)), TRUE);
    EXPECT_EQ(pages().getRenderDestination(), 2);
    area.context.makeResult = false;
    EXPECT_EQ(destination(RenderDest_Page, handleOf(page)), FALSE);
    EXPECT_EQ(pages().getRenderDestination(), 2) << "the destination active before stays";
    area.context.doneResult = false;
    EXPECT_EQ(destination(RenderDest_Release, handleOf(page)), FALSE);
    EXPECT_EQ(pages().getRenderDestination(), 2);
    page.setGLDrawArea(nullptr);
}

TEST_F(RenderTest, PageWithoutAreaCannotBeADestination)
{
    vsi::PageInterface& page = pages().addPage(nullptr);
    EXPECT_EQ(destination(RenderDest_Page, handleOf(page)), FALSE);
    EXPECT_EQ(pages().getRenderDestination(), 255);
    EXPECT_EQ(rdm->lastDestination(), 255);
}

TEST_F(RenderTest, OffscreenImageDestination)
{
    FakeImage image;
    const auto handle = reinterpret_cast<VexArbParam_t>(static_cast<vsi::OffscreenImageInterface*>(&image));
    EXPECT_EQ(destination(RenderDest_OffscreenImage, handle), TRUE);
    EXPECT_EQ(image.context.makes, 1);
    EXPECT_EQ(pages().getRenderDestination(), 3);
    EXPECT_EQ(destination(RenderDest_Release, handle), TRUE);
    EXPECT_EQ(image.context.dones, 1);
}

TEST_F(RenderTest, DecidersDecideWhetherBuffersAreSwapped)
{
    FakeDrawArea area;
    vsi::PageInterface& page = pages().addPage(&area);
    RDM::swapBuffersCallback(handleOf(page), client);
    EXPECT_EQ(area.context.swaps, 1) << "the default decider always swaps";

    auto never = boost::make_shared<NeverSwap>();
    pages().pushPageRenderDecider(never);
    EXPECT_EQ(pages().getPageRenderDecider(), never);
    RDM::swapBuffersCallback(handleOf(page), client);
    EXPECT_EQ(area.context.swaps, 1);

    pages().popPageRenderDecider();
    RDM::swapBuffersCallback(handleOf(page), client);
    EXPECT_EQ(area.context.swaps, 2);

    pages().popPageRenderDecider(); // unmatched: the default decider stays
    ASSERT_NE(pages().getPageRenderDecider(), nullptr);
    RDM::swapBuffersCallback(handleOf(page), client);
    EXPECT_EQ(area.context.swaps, 3);
    vsi::PageInterface& bare = pages().addPage(nullptr);
    EXPECT_NO_THROW(RDM::swapBuffersCallback(handleOf(bare), client));
    page.setGLDrawArea(nullptr);
}

TEST_F(RenderTest, InterruptedDrawingIsRepairedAtTheNextIdle)
{
    FakeDrawArea area;
    vsi::PageInterface& page = pages().addPage(&area);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    pages().pushPageRenderDecider(boost::make_shared<vsi::InterruptedPlotRepairer>());

    // A drawing that the engine cut short.
    vxsdkbase::testing::beginBusy();
    VexUtilInterrupt();
    ASSERT_TRUE(vxsdkbase::testing::pollInterrupt());
    vxsdkbase::testing::endBusy();
    ASSERT_EQ(VexUtilInterruptCheck(), TRUE);

    spy::Recording calls;
    RDM::swapBuffersCallback(handleOf(page), client);
    EXPECT_EQ(area.context.swaps, 0) << "the interrupted picture is not shown";
    EXPECT_EQ(calls.count("VexUtilRedraw"), 0u);
    VexEngClearInterruptedIfNotBusy();
    runIdle();
    EXPECT_EQ(calls.count("VexUtilRedraw 1"), 1u) << "drawn again once the engine is idle";
    runIdle();
    EXPECT_EQ(calls.count("VexUtilRedraw 1"), 1u);

    // Interrupted, then drawn completely before the idle: the repair is dropped.
    vxsdkbase::testing::beginBusy();
    VexUtilInterrupt();
    vxsdkbase::testing::pollInterrupt();
    vxsdkbase::testing::endBusy();
    RDM::swapBuffersCallback(handleOf(page), client);
    VexEngClearInterruptedIfNotBusy();
    RDM::swapBuffersCallback(handleOf(page), client);
    EXPECT_EQ(area.context.swaps, 2) << "the repair drawing and this one";
    runIdle();
    EXPECT_EQ(calls.count("VexUtilRedraw 1"), 1u);
    pages().popPageRenderDecider();
    page.setGLDrawArea(nullptr);
}

TEST_F(RenderTest, RepairOfAPageDeletedBeforeTheIdleIsDropped)
{
    FakeDrawArea area;
    pages().addPage(nullptr); // stays, so the engine keeps a page
    vsi::PageInterface& page = pages().addPage(&area);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    pages().pushPageRenderDecider(boost::make_shared<vsi::InterruptedPlotRepairer>());

    vxsdkbase::testing::beginBusy();
    VexUtilInterrupt();
    ASSERT_TRUE(vxsdkbase::testing::pollInterrupt());
    vxsdkbase::testing::endBusy();
    RDM::swapBuffersCallback(handleOf(page), client);
    VexEngClearInterruptedIfNotBusy();
    page.setGLDrawArea(nullptr);
    pages().deletePage(page);

    spy::Recording calls;
    runIdle(); // would redraw through the deleted page
    EXPECT_EQ(calls.count("VexUtilRedraw 1"), 0u);
    pages().popPageRenderDecider();
}
