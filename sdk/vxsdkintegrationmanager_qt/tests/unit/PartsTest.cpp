// Smaller parts: the Qt timer, the stop button, the shared resources, the
// bitmap rows of off-screen images and the OpenGL settings and probes
// without a display.
#include "../TestSupport.h"

#include <vxsdkintegrationmanager_qt/Printing.h>
#include <vxsdkintegrationmanager_qt/StopButton.h>
#include <vxsdkintegrationmanager_qt/Timer.h>
#include <vxsdkintegrationmanager_qt/intern/OffscreenImageFBO.h>
#include <vxsdkintegrationmanager_qt/intern/OpenGLSupport.h>

#include <vxtoolbox/StyleValue.h>

#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace qtest;
using vantrex::toolbox::StyleValue;
namespace util = vantrex::sdk::util;
namespace gl = vantrex::sdk::integration::intern;

// ---- timer -----------------------------------------------------------------

namespace {

class CountingListener : public util::TimerListenerInterface {
public:
    void onTimeout(util::TimerInterface&) override { ++count; }
    int count = 0;
};

} // namespace

TEST(QtTimerTest, RepeatsUntilStoppedAndNeverAfterDestruction)
{
    CountingListener listener;
    auto timer = std::make_unique<util::Timer>();
    timer->addListener(&listener);
    ASSERT_TRUE(timer->start(5));
    EXPECT_TRUE(timer->isRunning());
    EXPECT_EQ(timer->getInterval(), 5);
    // On a loaded machine the timeouts come late: wait for them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener.count >= 3; }, 30000)) << listener.count;

    // A new interval replaces the running one (one far beyond the wait).
    ASSERT_TRUE(timer->start(600000));
    const int before = listener.count;
    QTest::qWait(40);
    EXPECT_EQ(listener.count, before);

    ASSERT_TRUE(timer->start(5));
    timer.reset();
    const int atDestruction = listener.count;
    QTest::qWait(40);
    EXPECT_EQ(listener.count, atDestruction);
}

TEST(QtTimerTest, ATimerQtCannotStartDoesNotRun)
{
    util::Timer timer;
    EXPECT_FALSE(timer.start(-5));
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.getInterval(), -1);
}

TEST(QtTimerTest, StopEndsTheTimeouts)
{
    CountingListener listener;
    util::Timer timer;
    timer.addListener(&listener);
    ASSERT_TRUE(timer.start(5));
    QTest::qWait(30);
    timer.stop();
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.getInterval(), -1);
    const int stopped = listener.count;
    QTest::qWait(30);
    EXPECT_EQ(listener.count, stopped);
}

// ---- stop button -----------------------------------------------------------

TEST(StopButtonTest, ActiveWhileVisibleAndEnabled)
{
    auto* button = new QPushButton("Stop");
    vsi::StopButton stop(button);
    EXPECT_FALSE(stop.isActive()) << "hidden";
    button->show();
    EXPECT_TRUE(stop.isActive());
    button->setEnabled(false);
    EXPECT_FALSE(stop.isActive());
    EXPECT_TRUE(stop.isEqual(static_cast<QObject*>(button)));
    EXPECT_FALSE(stop.isEqual(nullptr));
    delete button;
    EXPECT_FALSE(stop.isActive());
    EXPECT_TRUE(stop.isEqual(nullptr));
    EXPECT_FALSE(stop.isEqual(&stop));
}

TEST(StopButtonTest, TheArrowShowsOverTheButtonDuringABusyCursor)
{
    QPushButton button("Stop");
    auto stop = std::make_unique<vsi::StopButton>(&button);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    // No busy cursor: nothing is pushed.
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QCoreApplication::sendEvent(&button, &leave);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    QCoreApplication::sendEvent(&button, &enter); // a second enter pushes nothing more
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // Destroyed while hovering: the arrow goes with it.
    QCoreApplication::sendEvent(&button, &enter);
    stop.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(StopButtonTest, ButtonEventsPass)
{
    int clicks = 0;
    QPushButton button("Stop");
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    vsi::StopButton stop(&button);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// ---- resources --------------------------------------------------------------

TEST(ResourcesTest, IconsAndCursorsOpenByTheirPaths)
{
    const char* icons[] = {"combine.svg", "vcr-first.svg", "vcr-export.svg", "icon-control-point-add-18x18.svg",
                           "icon-distribution.svg", "vcr-next.svg", "addcontour.svg", "addNewContours.svg",
                           "plus.svg", "multi_color.svg", "ThreePoints.svg", "icon-gradient-plain-01.svg",
                           "minus.svg", "vcr-pause.svg", "remove.svg", "down.svg", "vcr-last.svg",
                           "orientation-xyz.svg", "add.svg", "up.svg", "add-all.svg", "icon-gradient-arrow-02.svg",
                           "icon-gradient-arrow-01.svg", "filter.svg", "latex.svg", "diamond-grey-23x23.svg",
                           "icon-control-point-remove-18x18.svg", "clear.svg", "left.svg", "settings.svg",
                           "orientation-xz.svg", "orientation-xy.svg", "delete.svg", "vcr-play.svg",
                           "diamond-blue-23x23.svg", "latex_regenerate.svg", "orientation-yz.svg", "DeltaProbe.svg",
                           "right.svg", "vcr-previous.svg", "delcontour.svg"};
    for (const char* icon : icons) {
        QFile file(QStringLiteral(":/icons/") + QString::fromLatin1(icon));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << icon;
        EXPECT_TRUE(file.readAll().contains("<svg")) << icon;
    }
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/icons//filter.svg")));
    for (const char* cursor : {"cross", "zoom-in", "zoom-out", "rotate", "translate", "adjustor", "lightsource"}) {
        const QImage image(QStringLiteral(":/cursors/") + QString::fromLatin1(cursor));
        ASSERT_FALSE(image.isNull()) << cursor;
        EXPECT_EQ(image.size(), QSize(24, 24)) << cursor;
        EXPECT_TRUE(image.hasAlphaChannel()) << cursor;
    }
}

// ---- bitmaps ------------------------------------------------------------------

TEST(BitmapTest, RowsArePaddedToFourBytes)
{
    const std::vector<std::pair<int, int>> table = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}};
    for (const auto& c : table)
        EXPECT_EQ(gl::OffscreenImageFBO::dibRowBytes(c.first), c.second) << c.first;
}

TEST(BitmapTest, RowsRunBottomUpInBlueGreenRed)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(2, 0, qRgb(7, 8, 9));
    image.setPixel(0, 1, qRgb(10, 11, 12));
    image.setPixel(1, 1, qRgb(13, 14, 15));
    image.setPixel(2, 1, qRgb(16, 17, 18));
    std::unique_ptr<unsigned char[]> bits(gl::OffscreenImageFBO::dibBitsOf(image));
    ASSERT_NE(bits, nullptr);
    const std::vector<unsigned char> expected = {12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0,
                                                 3,  2,  1,  6,  5,  4,  9,  8,  7,  0, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(bits.get(), bits.get() + 24), expected);
    EXPECT_EQ(vsi::WindowsPrintingManagerAbstract::imageOfDIBBits(bits.get(), 3, 2), image.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(gl::OffscreenImageFBO::dibBitsOf(QImage()), nullptr);
}

TEST(BitmapTest, GreyUsesTheWeightsElevenFiftyNineThirty)
{
    unsigned char bits[8] = {100, 50, 200, 255, 255, 255, 7, 7};
    vsi::WindowsPrintingManagerAbstract::makeGrey(bits, 2, 1);
    const int grey = (11 * 100 + 59 * 50 + 30 * 200) / 100;
    EXPECT_EQ(std::vector<int>(bits, bits + 8), (std::vector<int>{grey, grey, grey, 255, 255, 255, 7, 7}));
}

// ---- OpenGL settings ------------------------------------------------------------

class OpenGLSettingsTest : public ManagerTest {};

TEST_F(OpenGLSettingsTest, SampleCountsFollowTheSettings)
{
    initBatchWithFrame();
    EXPECT_EQ(gl::multiSamplesSettingPath(1),
              (std::vector<std::string>{"Interface", "OpenGLConfig", "ScreenRendering", "MaxMultiSamples"}));
    EXPECT_EQ(gl::multiSamplesSettingPath(0),
              (std::vector<std::string>{"Interface", "OpenGLConfig", "ImageRendering", "MaxMultiSamples"}));
    EXPECT_TRUE(gl::multiSamplesSettingPath(2).empty());

    ASSERT_LE(StyleValue("Interface", "OpenGLConfig", "ScreenRendering", "MaxMultiSamples")
                  .setValue(static_cast<LgIndex_t>(8)),
              1);
    ASSERT_LE(StyleValue("Interface", "OpenGLConfig", "ImageRendering", "MaxMultiSamples")
                  .setValue(static_cast<LgIndex_t>(16)),
              1);
    EXPECT_EQ(gl::maxMultiSamples(1), 8);
    EXPECT_EQ(gl::maxMultiSamples(0), 16);
    EXPECT_EQ(gl::maxMultiSamples(7), 0);

    // Super-sampling turns multisampling off for images only.
    ASSERT_LE(StyleValue("ExportSetup", "UseSuperSampleAntiAliasing").setValue(true), 1);
    EXPECT_EQ(gl::maxMultiSamples(0), 0);
    EXPECT_EQ(gl::maxMultiSamples(1), 8);
}

TEST(OpenGLProbeTest, NoFramebufferRenderingWithoutADisplay)
{
    EXPECT_FALSE(gl::isFramebufferRenderingSupported());
    EXPECT_FALSE(gl::isMesaOpenGL());
    EXPECT_FALSE(gl::probeTemporaryContext([](QOpenGLContext&) { return true; }));
}
