// The drawing areas under Xvfb with Mesa: frames drawn through the engine's
// render callbacks and shown, frame pacing, the native-window area, the
// facade's size cache and signals, the context guard, and input reaching
// the engine.
#include "../GLSupport.h"

#include <vxsdkintegrationmanager/EventInterface.h>
#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager/RenderDeciders.h>
#include <vxsdkintegrationmanager_qt/GLDrawArea.h>
#include <vxsdkintegrationmanager_qt/GLDrawAreaUsingFBO.h>
#include <vxsdkintegrationmanager_qt/GLDrawAreaUsingNativeControl.h>
#include <vxsdkintegrationmanager_qt/services/CursorShapeService.h>

#include <vxtoolbox/StyleValue.h>

#include <QGLWidget>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <boost/make_shared.hpp>

#include <memory>

using namespace qtest;
using vantrex::toolbox::StyleValue;

namespace {

const QColor kBlue(51, 102, 204);
const QColor kGreen(40, 200, 90);
const QColor kRed(220, 30, 30);
const QColor kGrey(153, 153, 153);

// How long a test waits for what a loaded machine shows late.
constexpr int kPatience = 30000;

class RefuseSwap : public vsi::PageRenderDeciderInterface {
public:
    bool shouldOpenGLBuffersBeSwapped(vsi::PageInterface&) const override { return false; }
};

} // namespace

class DrawAreaTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        ASSERT_EQ(init({"-b"}), Code::ManagerStartReturnCode_Ok);
        ASSERT_EQ(manager().start(), Code::ManagerStartReturnCode_Ok);
    }
    void TearDown() override
    {
        area_ = nullptr;
        host_.reset();
        ManagerTest::TearDown();
    }

    // A window with one drawing area of the given size, shown.
    vsi::GLDrawArea& makeArea(QSize size = QSize(120, 90))
    {
        host_.reset(new QWidget);
        auto* layout = new QVBoxLayout(host_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        area_ = new vsi::GLDrawArea(host_.get());
        area_->getWidget()->setFixedSize(size);
        layout->addWidget(area_->getWidget());
        host_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
        return *area_;
    }

    vsi::GLDrawAreaUsingFBO& fbo() { return *dynamic_cast<vsi::GLDrawAreaUsingFBO*>(area_->getWidget()); }
    QRgb shown() { return fbo().grabFramebuffer().pixel(10, 10); }

    std::unique_ptr<QWidget> host_;
    vsi::GLDrawArea* area_ = nullptr;
};

TEST_F(DrawAreaTest, AFrameDrawnThroughTheRenderCallbacksIsShown)
{
    vsi::GLDrawArea& area = makeArea();
    ASSERT_NE(dynamic_cast<vsi::GLDrawAreaUsingFBO*>(area.getWidget()), nullptr);
    EXPECT_TRUE(sameColour(shown(), kGrey)) << "grey before the first frame: " << rgbText(shown());
    EXPECT_EQ(fbo().displayedTexture(), 0u);

    vsi::PageInterface& page = manager().getPageManager().addPage(&area);
    RenderCallbacks render;
    EXPECT_TRUE(render.query(page));
    EXPECT_EQ(render.size(page), QSize(120, 90));
    ASSERT_TRUE(render.drawPage(page, kBlue));
    EXPECT_NE(fbo().displayedTexture(), 0u);
    EXPECT_TRUE(sameColour(shown(), kBlue)) << rgbText(shown());
    EXPECT_EQ(manager().getPageManager().getRenderDestination(), 255);
}

TEST_F(DrawAreaTest, AlternateDestinationFramesAreShownWithoutASwap)
{
    vsi::GLDrawArea& area = makeArea();
    vsi::PageInterface& page = manager().getPageManager().addPage(&area);
    RenderCallbacks render;
    ASSERT_TRUE(render.drawPage(page, kGreen, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sameColour(shown(), kGreen); }, kPatience)) << rgbText(shown());
}

TEST_F(DrawAreaTest, ARefusedSwapStillShowsTheFrontFrame)
{
    vsi::GLDrawArea& area = makeArea();
    vsi::PageInterface& page = manager().getPageManager().addPage(&area);
    RenderCallbacks render;
    ASSERT_TRUE(render.drawPage(page, kBlue));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sameColour(shown(), kBlue); }, kPatience)) << rgbText(shown());

    manager().getPageManager().pushPageRenderDecider(boost::make_shared<RefuseSwap>());
    ASSERT_TRUE(render.makeCurrent(1, RenderCallbacks::handleOf(page)));
    clearTo(kRed);
    area.getGLContext().swapBuffers(); // asked directly: the decider refuses
    ASSERT_TRUE(render.release(RenderCallbacks::handleOf(page)));
    QTest::qWait(30);
    EXPECT_TRUE(sameColour(shown(), kBlue)) << rgbText(shown());
    manager().getPageManager().popPageRenderDecider();
}

TEST_F(DrawAreaTest, FramesFasterThanSixtyPerSecondAreShownByTheTimer)
{
    vsi::GLDrawArea& area = makeArea();
    vsi::PageInterface& page = manager().getPageManager().addPage(&area);
    RenderCallbacks render;
    ASSERT_TRUE(render.drawPage(page, kBlue));
    EXPECT_FALSE(fbo().isDisplayTimerActive()) << "the first frame is shown at once";
    ASSERT_TRUE(render.drawPage(page, kGreen));
    EXPECT_TRUE(fbo().isDisplayTimerActive());
    ASSERT_TRUE(render.drawPage(page, kRed));
    EXPECT_TRUE(fbo().isDisplayTimerActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fbo().isDisplayTimerActive(); }, kPatience));
    EXPECT_TRUE(sameColour(shown(), kRed)) << "the newest frame: " << rgbText(shown());
}

TEST_F(DrawAreaTest, FrameBuffersFollowTheSize)
{
    vsi::GLDrawArea& area = makeArea(QSize(120, 90));
    vsi::PageInterface& page = manager().getPageManager().addPage(&area);
    RenderCallbacks render;
    ASSERT_TRUE(render.drawPage(page, kBlue));
    area.getWidget()->setFixedSize(64, 48);
    EXPECT_TRUE(QTest::qWaitFor([&] { return render.size(page) == QSize(64, 48); }, kPatience));
    EXPECT_EQ(render.size(page), QSize(64, 48));
    ASSERT_TRUE(render.makeCurrent(1, RenderCallbacks::handleOf(page)));
    GLint bound = 0;
    QOpenGLContext::currentContext()->functions()->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_NE(bound, 0) << "a frame buffer is bound for the engine";
    clearTo(kGreen);
    render.swap(page);
    ASSERT_TRUE(render.release(RenderCallbacks::handleOf(page)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage grabbed = fbo().grabFramebuffer();
            return grabbed.size() == QSize(64, 48) && sameColour(grabbed.pixel(60, 44), kGreen);
        },
        kPatience));
    const QImage image = fbo().grabFramebuffer();
    EXPECT_EQ(image.size(), QSize(64, 48));
    EXPECT_TRUE(sameColour(image.pixel(60, 44), kGreen)) << rgbText(image.pixel(60, 44));
}

TEST_F(DrawAreaTest, TheNativeWindowAreaIsChosenWithoutFrameBufferObjects)
{
    ASSERT_LE(StyleValue("Interface", "OpenGLConfig", "UsingFBOs").setValue(false), 1);
    vsi::GLDrawArea& area = makeArea();
    auto* native = dynamic_cast<vsi::GLDrawAreaUsingNativeControl*>(area.getWidget());
    ASSERT_NE(native, nullptr);
    EXPECT_TRUE(area.isVisible());
    EXPECT_FALSE(native->format().sampleBuffers()) << "Mesa: Qt's default format";

    vsi::PageInterface& page = manager().getPageManager().addPage(&area);
    RenderCallbacks render;
    ASSERT_TRUE(render.makeCurrent(1, RenderCallbacks::handleOf(page)));
    EXPECT_EQ(QOpenGLContext::currentContext(), native->context()->contextHandle());
    clearTo(kBlue);
    const QImage drawn = native->grabFrameBuffer();
    EXPECT_TRUE(sameColour(drawn.pixel(5, 5), kBlue)) << rgbText(drawn.pixel(5, 5));
    render.swap(page);
    EXPECT_TRUE(render.release(RenderCallbacks::handleOf(page)));
    EXPECT_EQ(QOpenGLContext::currentContext(), native->context()->contextHandle())
        << "releasing leaves the window's context current";
}

TEST_F(DrawAreaTest, TheFacadeKeepsTheDevicePixelSizeAndReportsChanges)
{
    vsi::GLDrawArea& area = makeArea(QSize(100, 50));
    int width = 0, height = 0;
    area.getSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(100, 50));
    EXPECT_DOUBLE_EQ(area.getDevicePixelRatio(), 1.0);
    std::vector<bool> exposed;
    area.connectDrawAreaExposed([&](bool full) { exposed.push_back(full); });
    area.getWidget()->setFixedSize(100, 50);
    QTest::qWait(10);
    EXPECT_TRUE(exposed.empty());
    area.getWidget()->setFixedSize(110, 50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !exposed.empty(); }, kPatience));
    EXPECT_EQ(exposed, std::vector<bool>{true});
    area.getSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(110, 50));
}

// Qt holds a hidden widget's resize event back until it shows: a page laid
// out meanwhile gets the size the area will be shown at.
TEST_F(DrawAreaTest, AHiddenAreaAnswersItsCurrentSizeAndAnnouncesItWhenShown)
{
    vsi::GLDrawArea& area = makeArea(QSize(100, 50));
    std::vector<bool> exposed;
    area.connectDrawAreaExposed([&](bool full) { exposed.push_back(full); });
    area.getWidget()->hide();
    area.getWidget()->setFixedSize(300, 200);
    int width = 0, height = 0;
    area.getSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(300, 200));
    EXPECT_FALSE(area.isVisible());
    EXPECT_TRUE(exposed.empty());

    area.getWidget()->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !exposed.empty(); }, kPatience)) << "drawn again at the new size";
    EXPECT_EQ(exposed, std::vector<bool>{true});
    area.getSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(300, 200));
}

TEST_F(DrawAreaTest, TheFacadeRepublishesInputAndLivesWithTheWidget)
{
    vsi::GLDrawArea& area = makeArea();
    QPointer<QWidget> widget = area.getWidget();
    QPointer<vsi::GLDrawArea> facade = &area;
    std::vector<std::string> seen;
    area.connectButtonPressed([&](vsi::MouseEventInterface& e) {
        seen.push_back("press " + std::to_string(e.button()) + " " + std::to_string(e.x()) + "," +
                       std::to_string(e.y()) + " m" + std::to_string(e.keyboardModifiers()));
    });
    area.connectButtonReleased([&](vsi::MouseEventInterface& e) { seen.push_back("release " + std::to_string(e.button())); });
    area.connectButtonDoublePressed([&](vsi::MouseEventInterface& e) { seen.push_back("double " + std::to_string(e.button())); });
    area.connectMouseMoved([&](vsi::MouseEventInterface& e) {
        seen.push_back("move " + std::to_string(e.x()) + "," + std::to_string(e.y()));
    });
    area.connectKeyPressed([&](vsi::KeyEventInterface& e) {
        seen.push_back("key " + std::to_string(e.key()) + " m" + std::to_string(e.keyboardModifiers()));
    });
    area.connectKeyReleased([&](vsi::KeyEventInterface& e) { seen.push_back("keyup " + std::to_string(e.key())); });
    area.connectDrawAreaFocusGained([&] { seen.push_back("focus"); });

    QTest::mousePress(widget, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(10, 20));
    QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
    QTest::mouseDClick(widget, Qt::MiddleButton, Qt::AltModifier, QPoint(3, 4));
    QTest::mouseMove(widget, QPoint(30, 40));
    QTest::keyPress(widget, Qt::Key_A, Qt::AltModifier);
    QTest::keyRelease(widget, Qt::Key_A, Qt::NoModifier);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "press 3 10,20 m3"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "release 3"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "double 2"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "key 65 m4"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "keyup 65"), seen.end());

    int destroyedSignals = 0;
    area.connectDrawAreaDestroyed([&] { ++destroyedSignals; });
    delete host_.release();
    EXPECT_TRUE(widget.isNull());
    EXPECT_TRUE(facade.isNull()) << "the facade goes with its widget";
    EXPECT_EQ(destroyedSignals, 1);
    area_ = nullptr;
}

TEST_F(DrawAreaTest, DeletingTheFacadeLeavesTheWidget)
{
    vsi::GLDrawArea& area = makeArea();
    QPointer<QWidget> widget = area.getWidget();
    int keys = 0;
    area.connectKeyPressed([&](vsi::KeyEventInterface&) { ++keys; });
    delete &area;
    area_ = nullptr;
    ASSERT_FALSE(widget.isNull());
    QTest::keyClick(widget, Qt::Key_B);
    EXPECT_EQ(keys, 0);
}

// A window that owns its drawing area (as the main window does) deletes the
// facade before Qt deletes the area's widget: the page must let go of it.
TEST_F(DrawAreaTest, APageDropsItsAreaWhenTheOwnerDeletesTheFacade)
{
    auto owned = std::unique_ptr<vsi::GLDrawArea>(&makeArea());
    area_ = nullptr;
    vsi::PageInterface& page = manager().getPageManager().addPage(owned.get());
    ASSERT_EQ(page.getGLDrawArea(), owned.get());
    std::vector<vsi::GLDrawAreaInterface*> previous;
    page.connectDrawAreaChanged([&](vsi::GLDrawAreaInterface* p) { previous.push_back(p); });
    vsi::GLDrawAreaInterface* const gone = owned.get();
    owned.reset();
    EXPECT_EQ(page.getGLDrawArea(), nullptr);
    EXPECT_EQ(previous, std::vector<vsi::GLDrawAreaInterface*>{gone});

    // The next draw of the page finds no area instead of a deleted one.
    RenderCallbacks render;
    EXPECT_FALSE(render.makeCurrent(1, RenderCallbacks::handleOf(page)));
    int width = 0, height = 0;
    page.getSize(width, height);
    EXPECT_EQ(QSize(width, height), QSize(800, 600));
}

TEST_F(DrawAreaTest, TheCursorServiceSetsTheAreasCursor)
{
    vsi::GLDrawArea& area = makeArea();
    vsi::PageInterface& page = manager().getPageManager().addPage(&area);
    vsi::services::CursorShapeService service;
    service.setBaseCursorStyle(&page, static_cast<CursorStyle_e>(19));
    EXPECT_EQ(area.getWidget()->cursor().shape(), Qt::OpenHandCursor);
    service.setBaseCursorStyle(&page, static_cast<CursorStyle_e>(4));
    EXPECT_EQ(area.getWidget()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(area.getWidget()->cursor().hotSpot(), QPoint(10, 10));
}

TEST_F(DrawAreaTest, TheContextGuardRestoresTheEnginesContext)
{
    vsi::GLDrawArea& area = makeArea();
    vsi::PageInterface& page = manager().getPageManager().addPage(&area);
    RenderCallbacks render;
    ASSERT_TRUE(render.makeCurrent(1, RenderCallbacks::handleOf(page)));
    QOpenGLContext* engines = QOpenGLContext::currentContext();
    ASSERT_NE(engines, nullptr);
    {
        vsi::GLContextSaveRestore guard;
        EXPECT_TRUE(guard.hasSavedContext());
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext other;
        ASSERT_TRUE(other.create());
        ASSERT_TRUE(other.makeCurrent(&surface));
        other.doneCurrent();
    }
    EXPECT_EQ(QOpenGLContext::currentContext(), engines);
    render.swap(page);
    ASSERT_TRUE(render.release(RenderCallbacks::handleOf(page)));
    vsi::GLContextSaveRestore nothing;
    EXPECT_FALSE(nothing.hasSavedContext()) << "no destination in force";
}

// ---- input reaching the engine ---------------------------------------------------

class InputToEngineTest : public ManagerTest {};

TEST_F(InputToEngineTest, MouseAndKeysReachTheEnginesDispatcherWithItsCodes)
{
    // The manager keeps batch mode, once seen, for the life of the process.
    if (!testsupport::inFreshProcess())
        return;
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    ASSERT_EQ(manager().start(), Code::ManagerStartReturnCode_Ok);
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* area = new vsi::GLDrawArea(&host);
    area->getWidget()->setFixedSize(160, 120);
    layout->addWidget(area->getWidget());
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    manager().getPageManager().addPage(area);
    QTest::qWait(20);
    engineCalls().clear();

    QWidget* widget = area->getWidget();
    QTest::mousePress(widget, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::qWait(30);
    QTest::mouseRelease(widget, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::qWait(30);
    QTest::mousePress(widget, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, QPoint(40, 50));
    QTest::qWait(30);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    QTest::qWait(30);
    QTest::keyPress(widget, Qt::Key_Escape);

    // x y button-or-key kind shift alt control
    const std::vector<std::string> expected = {
        "VexUtilDispatchWorkAreaEvent 10 20 3 0 1 0 0", "VexUtilDispatchWorkAreaEvent 10 20 3 1 1 0 0",
        "VexUtilDispatchWorkAreaEvent 40 50 1 0 0 1 1", "VexUtilDispatchWorkAreaEvent 40 50 1 1 0 0 0",
        "VexUtilDispatchWorkAreaEvent -1 -1 27 5 0 0 0"};
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto calls = engineCalls().startingWith("VexUtilDispatchWorkAreaEvent");
            return std::find(calls.begin(), calls.end(), expected.back()) != calls.end();
        },
        kPatience));
    const auto dispatched = engineCalls().startingWith("VexUtilDispatchWorkAreaEvent");
    for (const std::string& call : expected)
        EXPECT_NE(std::find(dispatched.begin(), dispatched.end(), call), dispatched.end()) << call;
}
