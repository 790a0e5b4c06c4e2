// Off-screen images under Xvfb with Mesa: rows read back through the
// render callbacks, the bitmap's rows and padding, the image service's cache
// and row reads, the OpenGL probes, and a rendered picture printed to PDF.
#include "../GLSupport.h"
#include "../PrintSupport.h"

#include <vxsdkintegrationmanager_qt/GLDrawArea.h>
#include <vxsdkintegrationmanager_qt/Printing.h>
#include <vxsdkintegrationmanager_qt/intern/OffscreenImageFBO.h>
#include <vxsdkintegrationmanager_qt/intern/OpenGLSupport.h>
#include <vxsdkintegrationmanager_qt/services/ManagerMiscService.h>
#include <vxsdkintegrationmanager_qt/services/OffscreenImageService.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPrinter>

#include <vxtoolbox/StyleValue.h>

#include <cmath>
#include <memory>

using namespace qtest;
namespace gl = vantrex::sdk::integration::intern;
namespace services = vantrex::sdk::integration::services;

namespace {

const QColor kOrange(250, 140, 20);
const QColor kTeal(20, 160, 150);

} // namespace

class OffscreenImageTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        initBatchWithFrame();
        engineCalls().clear();
    }
};

TEST_F(OffscreenImageTest, AClearColourReadsBackRowByRow)
{
    gl::OffscreenImageFBO image(5, 3);
    EXPECT_FALSE(image.isMultisamplingSupported()) << "never with Mesa";
    RenderCallbacks render;
    // The top row (OpenGL's row 2 from the bottom) in a second colour.
    ASSERT_TRUE(render.drawImage(image, kOrange, QRect(0, 2, 5, 1), kTeal));
    const QImage rows = image.toImage();
    ASSERT_EQ(rows.size(), QSize(5, 3));
    for (int x = 0; x < 5; ++x) {
        EXPECT_TRUE(sameColour(rows.pixel(x, 0), kTeal)) << x << " " << rgbText(rows.pixel(x, 0));
        EXPECT_TRUE(sameColour(rows.pixel(x, 1), kOrange)) << x;
        EXPECT_TRUE(sameColour(rows.pixel(x, 2), kOrange)) << x;
    }

    unsigned char* bits = image.getDIBBits();
    ASSERT_NE(bits, nullptr);
    const int rowBytes = 16; // 15 bytes of pixels and one of padding
    // Bottom row first, blue-green-red.
    for (int row = 0; row < 3; ++row) {
        const QColor expected = row == 2 ? kTeal : kOrange;
        const unsigned char* pixel = bits + row * rowBytes;
        for (int x = 0; x < 5; ++x, pixel += 3) {
            EXPECT_NEAR(pixel[0], expected.blue(), 2) << row << "," << x;
            EXPECT_NEAR(pixel[1], expected.green(), 2) << row << "," << x;
            EXPECT_NEAR(pixel[2], expected.red(), 2) << row << "," << x;
        }
        EXPECT_EQ(bits[row * rowBytes + 15], 0) << "padding of row " << row;
    }
    image.freeDIBBits(bits);
}

TEST_F(OffscreenImageTest, BitmapPaddingOfNarrowImages)
{
    RenderCallbacks render;
    for (int width = 1; width <= 4; ++width) {
        SCOPED_TRACE(width);
        gl::OffscreenImageFBO image(width, 2);
        ASSERT_TRUE(render.drawImage(image, kTeal));
        unsigned char* bits = image.getDIBBits();
        ASSERT_NE(bits, nullptr);
        const int padding = (4 - (3 * width) % 4) % 4;
        EXPECT_EQ(gl::OffscreenImageFBO::dibRowBytes(width), 3 * width + padding);
        for (int row = 0; row < 2; ++row) {
            const unsigned char* rowStart = bits + row * (3 * width + padding);
            EXPECT_NEAR(rowStart[0], kTeal.blue(), 2);
            for (int p = 0; p < padding; ++p)
                EXPECT_EQ(rowStart[3 * width + p], 0);
        }
        image.freeDIBBits(bits);
    }
}

TEST_F(OffscreenImageTest, AnImageNeverDrawnHasNoPixels)
{
    gl::OffscreenImageFBO image(4, 4);
    EXPECT_TRUE(image.toImage().isNull());
    EXPECT_EQ(image.getDIBBits(), nullptr);
}

TEST_F(OffscreenImageTest, TheServiceKeepsOneImagePerSize)
{
    services::OffscreenImageService service;
    services::OffscreenImageServiceInterface& images = service;
    vsi::OffscreenImageInterface* first = images.imageCreate(8, 6, ImageRenderingStrategy_OpenGL);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(images.imageCreate(8, 6, ImageRenderingStrategy_Auto), first) << "same size, any strategy";
    RenderCallbacks render;
    ASSERT_TRUE(render.drawImage(*first, kOrange));

    std::vector<unsigned char> red(10, 7), green(10, 7), blue(10, 7);
    ASSERT_TRUE(images.imageGetRGBRow(first, 5, red.data(), green.data(), blue.data()));
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(red[i], kOrange.red(), 2);
        EXPECT_NEAR(green[i], kOrange.green(), 2);
        EXPECT_NEAR(blue[i], kOrange.blue(), 2);
    }
    EXPECT_EQ(red[8], 7) << "exactly the image's width is written";
    EXPECT_EQ(blue[9], 7);
    EXPECT_FALSE(images.imageGetRGBRow(first, 6, red.data(), green.data(), blue.data())) << "below the image";
    EXPECT_FALSE(images.imageGetRGBRow(first, -1, red.data(), green.data(), blue.data()));

    // Rows are copied once: a new drawing shows after the image is given back.
    ASSERT_TRUE(render.drawImage(*first, kTeal));
    images.imageGetRGBRow(first, 0, red.data(), green.data(), blue.data());
    EXPECT_NEAR(red[0], kOrange.red(), 2);
    images.imageDestroy(first);
    images.imageGetRGBRow(first, 0, red.data(), green.data(), blue.data());
    EXPECT_NEAR(red[0], kTeal.red(), 2);

    vsi::OffscreenImageInterface* second = images.imageCreate(9, 6, ImageRenderingStrategy_OpenGL);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getWidth(), 9);
    EXPECT_FALSE(images.imageGetRGBRow(first, 0, red.data(), green.data(), blue.data()))
        << "the image of the old size is gone";
}

TEST_F(OffscreenImageTest, AFailedReadBackIsReportedOnceAndGivesNoRows)
{
    services::OffscreenImageService service;
    services::OffscreenImageServiceInterface& images = service;
    vsi::OffscreenImageInterface* image = images.imageCreate(8, 6, ImageRenderingStrategy_OpenGL);
    std::vector<unsigned char> red(8), green(8), blue(8);
    EXPECT_FALSE(images.imageGetRGBRow(image, 0, red.data(), green.data(), blue.data()));
    EXPECT_FALSE(images.imageGetRGBRow(image, 1, red.data(), green.data(), blue.data()));
    EXPECT_EQ(engineCalls().count("VexUtilDialogErrMsg"), 1u);
}

TEST_F(OffscreenImageTest, InBatchModeTheImageOutlivesTheIdleTime)
{
    services::OffscreenImageService service;
    services::OffscreenImageServiceInterface& images = service;
    vsi::OffscreenImageInterface* image = images.imageCreate(8, 6, ImageRenderingStrategy_OpenGL);
    VexEngProcessTasksOnIdle();
    RenderCallbacks render;
    ASSERT_TRUE(render.drawImage(*image, kOrange));
    std::vector<unsigned char> red(8), green(8), blue(8);
    EXPECT_TRUE(images.imageGetRGBRow(image, 0, red.data(), green.data(), blue.data()));
}

TEST_F(OffscreenImageTest, ProbesAndSettingsOfTheDriver)
{
    EXPECT_TRUE(gl::isFramebufferRenderingSupported());
    EXPECT_TRUE(gl::isMesaOpenGL());
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr) << "the probes leave no context current";

    QOffscreenSurface* surface = nullptr;
    QOpenGLContext* context = nullptr;
    bool multisampling = true;
    gl::createRenderingContext(nullptr, surface, context, multisampling);
    std::unique_ptr<QOffscreenSurface> surfaceOwner(surface);
    std::unique_ptr<QOpenGLContext> contextOwner(context);
    EXPECT_FALSE(multisampling);
    EXPECT_EQ(QOpenGLContext::currentContext(), context);

    // Without multisampling a frame buffer of the right size is kept.
    QOpenGLFramebufferObject* framebuffer = nullptr;
    unsigned char samples = 4;
    ASSERT_TRUE(gl::ensureFramebuffer(framebuffer, QSize(16, 8), false, samples));
    EXPECT_EQ(samples, 0);
    QOpenGLFramebufferObject* kept = framebuffer;
    samples = 8;
    ASSERT_TRUE(gl::ensureFramebuffer(framebuffer, QSize(16, 8), false, samples));
    EXPECT_EQ(framebuffer, kept);
    ASSERT_TRUE(gl::ensureFramebuffer(framebuffer, QSize(20, 8), false, samples));
    EXPECT_EQ(framebuffer->size(), QSize(20, 8));
    QOpenGLFramebufferObject* resolved = nullptr;
    EXPECT_TRUE(gl::resolveFramebuffer(framebuffer, resolved, false));
    EXPECT_EQ(resolved, nullptr) << "nothing to resolve";
    delete framebuffer;
    context->doneCurrent();
}

TEST_F(OffscreenImageTest, OpenGLStringsComeFromTheEngineWithAContextCurrent)
{
    services::ManagerMiscService service;
    const char* vendor = service.openGLGetString(0x1F00);
    ASSERT_NE(vendor, nullptr);
    EXPECT_FALSE(std::string(vendor).empty());
}

TEST_F(OffscreenImageTest, ARenderedPictureIsPrintedIntoAPdf)
{
    TempFolder out;
    gl::OffscreenImageFBO image(80, 60);
    RenderCallbacks render;
    ASSERT_TRUE(render.drawImage(image, kOrange, QRect(0, 30, 80, 30), kTeal));
    QPrinter chosen(QPrinter::HighResolution);
    chosen.setOutputFormat(QPrinter::PdfFormat);
    chosen.setOutputFileName(out.file("rendered.pdf"));
    auto context = vsi::intern::WindowsPrintingManager::createPrinterContext(chosen);
    ASSERT_NE(context, nullptr);
    const auto handle = reinterpret_cast<VexImageHandle_t>(static_cast<vsi::OffscreenImageInterface*>(&image));
    ASSERT_EQ(vsi::WindowsPrintingManagerAbstract::printImageCallback(context.get(), handle, TRUE, 0), TRUE);

    const QImage page = rasterisedPdf(out.file("rendered.pdf"), 30);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) rasterises the printed page";
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    VexUtilGetBoundingBoxOfAllFrames(&x1, &y1, &x2, &y2);
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    const double width = std::fabs(x2 - x1), height = std::fabs(y1 - y2);
    const QPoint upper(static_cast<int>(30 * (left + width / 2)), static_cast<int>(30 * (top + height / 4)));
    const QPoint lower(static_cast<int>(30 * (left + width / 2)), static_cast<int>(30 * (top + 3 * height / 4)));
    EXPECT_TRUE(sameColour(page.pixel(upper), kTeal, 12)) << rgbText(page.pixel(upper));
    EXPECT_TRUE(sameColour(page.pixel(lower), kOrange, 12)) << rgbText(page.pixel(lower));
}

class InteractiveImageTest : public ManagerTest {};

TEST_F(InteractiveImageTest, TheImageIsDroppedAtTheNextIdleTime)
{
    // The manager keeps batch mode, once seen, for the life of the process.
    if (!testsupport::inFreshProcess())
        return;
    ASSERT_EQ(init(), Code::ManagerStartReturnCode_Ok);
    services::OffscreenImageService service;
    services::OffscreenImageServiceInterface& images = service;
    vsi::OffscreenImageInterface* image = images.imageCreate(8, 6, ImageRenderingStrategy_OpenGL);
    RenderCallbacks render;
    ASSERT_TRUE(render.drawImage(*image, kOrange));
    std::vector<unsigned char> red(8), green(8), blue(8);
    ASSERT_TRUE(images.imageGetRGBRow(image, 0, red.data(), green.data(), blue.data()));
    VexEngProcessTasksOnIdle();
    EXPECT_FALSE(images.imageGetRGBRow(image, 0, red.data(), green.data(), blue.data()));
}

TEST_F(InteractiveImageTest, TheContextGuardLeavesMesaImageRenderingAlone)
{
    ASSERT_EQ(init({"-b"}), Code::ManagerStartReturnCode_Ok);
    gl::OffscreenImageFBO image(4, 4);
    RenderCallbacks render;
    for (LgIndex_t strategy : {1, 2}) {
        SCOPED_TRACE(strategy);
        ASSERT_LE(vantrex::toolbox::StyleValue("Interface", "OpenGLConfig", "ImageRenderingStrategy")
                      .setValue(strategy),
                  1);
        ASSERT_TRUE(render.makeCurrent(3, RenderCallbacks::handleOf(image)));
        {
            vsi::GLContextSaveRestore guard;
            EXPECT_EQ(guard.hasSavedContext(), strategy != 2);
        }
        ASSERT_TRUE(render.release(RenderCallbacks::handleOf(image)));
    }
}
