// Export, sequences, bitmaps and the clipboard: through the host's
// off-screen images and through the engine's own.
#include "DrawHost.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>

#include <fstream>

using namespace drawtest;
namespace fs = std::filesystem;

namespace {

class ExportTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(setStyle({"FrameLayout", "BackgroundColor"}, 0, 2), SetValueReturnCode_Ok);
    }

    void setup(ExportFormat_e format, ExportRegion_e region, int width, const std::string &file)
    {
        exportSetup(format, region, width, file);
    }
    void superSample(int factor)
    {
        ASSERT_LE(VexUtilExportSetup("UseSuperSampleAntiAliasing", nullptr, 0, factor > 1),
                  SetValueReturnCode_DuplicateValue);
        if (factor > 1) {
            ASSERT_LE(VexUtilExportSetup("SuperSampleFactor", nullptr, 0, factor), SetValueReturnCode_DuplicateValue);
        }
    }
    std::string file(const std::string &name) const { return (dir / name).string(); }
};

bool hasPrefix(const std::string &file, const std::string &prefix)
{
    std::ifstream in(file, std::ios::binary);
    std::string head(prefix.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return in && head == prefix;
}

} // namespace

TEST_F(ExportTest, OwnImageWritesAPngOfTheWidthAskedWithSuperSampling)
{
    const std::string png = file("frame.png");
    setup(ExportFormat_PNG, ExportRegion_CurrentFrame, 180, png);
    superSample(3);
    ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
    EXPECT_TRUE(host->log.empty()) << "no host images: the engine's own";
    const QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 180);
    EXPECT_EQ(image.height(), 160) << "the frame is 9 by 8 inches";
    EXPECT_LT(distance(image.pixelColor(90, 80), basic(2)), 10) << "background";
    EXPECT_LT(qGray(image.pixel(0, 80)), 100) << "border";
    // Nothing left beside the file.
    int files = 0;
    for (const auto &e : fs::directory_iterator(dir))
        files += e.path().extension() == ".png";
    EXPECT_EQ(files, 1);
}

TEST_F(ExportTest, HostImageSequenceIsCreateDrawRowsDestroy)
{
    host->registerImages();
    const std::string png = file("host.png");
    setup(ExportFormat_PNG, ExportRegion_CurrentFrame, 90, png);
    superSample(2);
    host->log.clear();
    ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
    EXPECT_EQ(host->log, (std::vector<std::string>{"create 180x160", "dest 3", "dest 0", "row", "destroy"}));
    const QImage image(QString::fromStdString(png));
    ASSERT_EQ(image.width(), 90);
    EXPECT_EQ(image.height(), 80);
    EXPECT_LT(distance(image.pixelColor(45, 40), basic(2)), 10);
}

TEST_F(ExportTest, FailedReadBackWritesNothingAndSaysWhy)
{
    host->registerImages();
    const std::string png = file("broken.png");
    setup(ExportFormat_PNG, ExportRegion_CurrentFrame, 90, png);
    host->failRowAt = 10;
    EXPECT_EQ(VexUtilExport(FALSE), FALSE);
    EXPECT_FALSE(fs::exists(png));
    EXPECT_NE(lastError().find("row 10"), std::string::npos) << lastError();
    EXPECT_EQ(host->log.back(), "destroy") << "the image is given back";

    // An image the host never had drawn is no picture either.
    host->failRowAt = -1;
    host->skipRender = true;
    EXPECT_EQ(VexUtilExport(FALSE), FALSE);
    EXPECT_FALSE(fs::exists(png));
    EXPECT_NE(lastError().find("did not have it drawn"), std::string::npos) << lastError();

    // An existing file stays as it was.
    { std::ofstream(png) << "old"; }
    host->skipRender = false;
    host->failRowAt = 0;
    EXPECT_EQ(VexUtilExport(FALSE), FALSE);
    std::ifstream in(png);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "old");
}

TEST_F(ExportTest, RasterFormatsAreWrittenAndReadBack)
{
    const struct {
        ExportFormat_e format;
        const char *name;
        const char *qt;
    } cases[] = {
        {ExportFormat_PNG, "a.png", "png"},
        {ExportFormat_BMP, "a.bmp", "bmp"},
        {ExportFormat_JPEG, "a.jpg", "jpeg"},
        {ExportFormat_TIFF, "a.tif", "tiff"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!QImageWriter::supportedImageFormats().contains(c.qt)) {
            // Without Qt's plug-in for the format the export says so.
            setup(c.format, ExportRegion_CurrentFrame, 64, file(c.name));
            EXPECT_EQ(VexUtilExport(FALSE), FALSE);
            EXPECT_NE(lastError().find("plug-in"), std::string::npos) << lastError();
            continue;
        }
        setup(c.format, ExportRegion_CurrentFrame, 64, file(c.name));
        ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
        QImageReader reader(QString::fromStdString(file(c.name)));
        EXPECT_EQ(reader.format(), QByteArray(c.qt));
        const QImage image = reader.read();
        EXPECT_EQ(image.width(), 64);
        EXPECT_LT(distance(image.pixelColor(32, 28), basic(2)), 30);
    }
}

TEST_F(ExportTest, RegionsAndSizes)
{
    // Frame 9 x 8 inches; a second frame widens the page's frames to 10 x 8.
    int w = 900, h = 0;
    VexUtilGetExportImageWidthAndHeight(ExportRegion_CurrentFrame, ExportFormat_PNG, &w, &h);
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 800);
    const double screen = VexUtilConvertXDimension(CoordSys_Paper, CoordSys_Screen, 9.0);
    EXPECT_EQ(VexUtilGetDefaultExportImageWidth(ExportFormat_PNG, ExportRegion_CurrentFrame), std::lround(screen));
    EXPECT_EQ(VexUtilGetDefaultExportImageWidth(ExportFormat_PNG, ExportRegion_WorkArea), kWidth);
    w = 0;
    VexUtilGetExportImageWidthAndHeight(ExportRegion_WorkArea, ExportFormat_PNG, &w, &h);
    EXPECT_EQ(w, kWidth) << "0 asks for the width on screen";
    EXPECT_EQ(h, kHeight);

    ASSERT_EQ(VexUtilFrameCreateNew(TRUE, 0.0, 0.25, 2.0, 2.0), TRUE);
    w = 500;
    VexUtilGetExportImageWidthAndHeight(ExportRegion_AllFrames, ExportFormat_PNG, &w, &h);
    EXPECT_EQ(h, 400);
    const std::string png = file("all.png");
    setup(ExportFormat_PNG, ExportRegion_AllFrames, 500, png);
    ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
    const QImage image(QString::fromStdString(png));
    EXPECT_EQ(image.size(), QSize(500, 400));
    EXPECT_LT(distance(image.pixelColor(5, 380), Qt::white), 10) << "paper beside the frames";

    const std::string work = file("work.png");
    setup(ExportFormat_PNG, ExportRegion_WorkArea, 200, work);
    ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
    EXPECT_EQ(QImage(QString::fromStdString(work)).size(), QSize(200, 150));
}

TEST_F(ExportTest, FormatsThisEngineCannotWriteFailWithTheirReason)
{
    for (ExportFormat_e f : {ExportFormat_WMF, ExportFormat_HPGL, ExportFormat_X3D, ExportFormat_RasterMetafile}) {
        SCOPED_TRACE(static_cast<int>(f));
        setup(f, ExportRegion_CurrentFrame, 64, file("x.out"));
        EXPECT_EQ(VexUtilExport(FALSE), FALSE);
        EXPECT_NE(lastError().find("format not supported by this engine"), std::string::npos) << lastError();
        EXPECT_FALSE(fs::exists(file("x.out")));
    }
    // Movies are recorded frame by frame, never exported as one picture.
    for (ExportFormat_e f : {ExportFormat_AVI, ExportFormat_MPEG4}) {
        SCOPED_TRACE(static_cast<int>(f));
        setup(f, ExportRegion_CurrentFrame, 64, file("x.out"));
        EXPECT_EQ(VexUtilExport(FALSE), FALSE);
        EXPECT_NE(lastError().find("recorded frame by frame"), std::string::npos) << lastError();
        EXPECT_FALSE(fs::exists(file("x.out")));
    }
    // EPS as an image: a PostScript picture (as vectors: VectorExportTest).
    setup(ExportFormat_EPS, ExportRegion_CurrentFrame, 64, file("a.eps"));
    ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
    EXPECT_TRUE(hasPrefix(file("a.eps"), "%!PS-Adobe-3.0 EPSF-3.0"));
    EXPECT_NE(testsupport::readFile(file("a.eps")).find("colorimage"), std::string::npos);
    // Without a file name nothing is written.
    setup(ExportFormat_PNG, ExportRegion_CurrentFrame, 64, "");
    EXPECT_EQ(VexUtilExport(FALSE), FALSE);
    EXPECT_NE(lastError().find("ExportFName"), std::string::npos) << lastError();
}

TEST_F(ExportTest, SequencesWriteNumberedFiles)
{
    EXPECT_EQ(VexUtilAnimationIsSequencedExportFormat(ExportFormat_PNG), TRUE);
    EXPECT_EQ(VexUtilAnimationIsSequencedExportFormat(ExportFormat_JPEG), TRUE);
    EXPECT_EQ(VexUtilAnimationIsSequencedExportFormat(ExportFormat_AVI), FALSE);
    EXPECT_EQ(VexUtilAnimationIsSequencedExportFormat(ExportFormat_EPS), FALSE);

    setup(ExportFormat_PNG, ExportRegion_CurrentFrame, 50, file("Movie.PNG"));
    EXPECT_EQ(VexUtilExportIsRecording(), FALSE);
    ASSERT_EQ(VexUtilExportStart(), TRUE) << lastError();
    EXPECT_EQ(VexUtilExportIsRecording(), TRUE);
    EXPECT_EQ(VexUtilExportStart(), FALSE) << "one recording at a time";
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(VexUtilExportNextFrame(), TRUE) << lastError();
    ASSERT_EQ(VexUtilExportFinish(), TRUE);
    EXPECT_EQ(VexUtilExportIsRecording(), FALSE);
    for (const char *name : {"Movie_000001.PNG", "Movie_000002.PNG", "Movie_000003.PNG"})
        EXPECT_EQ(QImage(QString::fromStdString(file(name))).width(), 50) << name;
    EXPECT_FALSE(fs::exists(file("Movie_000004.PNG")));
    EXPECT_EQ(VexUtilExportNextFrame(), FALSE) << "finished";

    // A name of another extension keeps it; cancelling keeps what was written.
    setup(ExportFormat_JPEG, ExportRegion_CurrentFrame, 50, file("movie.dat"));
    ASSERT_EQ(VexUtilExportStart(), TRUE);
    ASSERT_EQ(VexUtilExportNextFrame(), TRUE) << lastError();
    VexUtilExportCancel();
    EXPECT_EQ(VexUtilExportIsRecording(), FALSE);
    EXPECT_TRUE(fs::exists(file("movie.dat_000001.jpg")));

    // Movie formats without an encoder on Linux are not recorded.
    setup(ExportFormat_WMV, ExportRegion_CurrentFrame, 50, file("movie.wmv"));
    EXPECT_EQ(VexUtilExportStart(), FALSE);
    EXPECT_NE(lastError().find("cannot be written on Linux"), std::string::npos) << lastError();
    EXPECT_EQ(VexUtilExportIsRecording(), FALSE);
}

TEST_F(ExportTest, FormatExtensions)
{
    const struct {
        ExportFormat_e format;
        const char *extensions;
    } cases[] = {
        {ExportFormat_PNG, ".png"}, {ExportFormat_JPEG, ".jpg\n.jpeg"}, {ExportFormat_TIFF, ".tif\n.tiff"},
        {ExportFormat_BMP, ".bmp"}, {ExportFormat_AVI, ".avi"},         {ExportFormat_EPS, ".eps"},
    };
    for (const auto &c : cases) {
        char *text = nullptr;
        ASSERT_EQ(VexUtilGetExportFormatExtensions(c.format, &text), TRUE);
        EXPECT_STREQ(text, c.extensions);
        VexUtilStringDealloc(&text);
    }
    char *text = nullptr;
    EXPECT_EQ(VexUtilGetExportFormatExtensions(static_cast<ExportFormat_e>(5), &text), FALSE);
    EXPECT_EQ(text, nullptr);
}

TEST_F(ExportTest, BitmapOfTheFrameWithAPalette)
{
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(args, "ConvertTo256Colors", 1);
    VexUtilArgListAppendInt(args, "ImageWidth", 90);
    VexUtilArgListAppendInt(args, "ExportRegion", ExportRegion_CurrentFrame);
    ASSERT_EQ(VexUtilImageBitmapCreateX(args), TRUE) << lastError();
    VexUtilArgListDealloc(&args);
    int32_t w = 0, h = 0;
    ASSERT_EQ(VexUtilImageGetDimensions(&w, &h), TRUE);
    EXPECT_EQ(w, 90);
    EXPECT_EQ(h, 80);
    unsigned char r[256], g[256], b[256];
    ASSERT_EQ(VexUtilImageGetColorTable(r, g, b), TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w));
    VexUtilImageIndexedGetScanLine(h / 2, row.data());
    const int index = row[static_cast<size_t>(w / 2)];
    EXPECT_LT(distance(QColor(r[index], g[index], b[index]), basic(2)), 10);
    VexUtilImageIndexedGetScanLine(h + 1, row.data());
    EXPECT_NE(lastError().find("not a row"), std::string::npos) << lastError();
    VexUtilImageBitmapDestroy();
    EXPECT_EQ(VexUtilImageGetDimensions(&w, &h), FALSE);
}

TEST_F(ExportTest, ClipboardGetsThePicture)
{
    ASSERT_EQ(VexUtilWinCopyToClipboard(), TRUE) << lastError();
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_LT(distance(image.pixelColor(image.width() / 2, image.height() / 2), basic(2)), 10);
}

TEST_F(ExportTest, HostStartedRenderingDrawsTheRegionAtTheExportWidth)
{
    host->registerImages();
    ASSERT_EQ(VexUtilExportSetup("ImageWidth", nullptr, 0, 90), SetValueReturnCode_Ok);
    host->log.clear();
    auto owned = std::make_unique<GlTarget>(90, 80);
    ASSERT_TRUE(owned->valid());
    GlTarget &image = *owned;
    const auto handle = reinterpret_cast<VexImageHandle_t>(owned.get());
    host->images[handle] = std::move(owned);
    ASSERT_EQ(VexEngRenderOffscreenImage(ExportRegion_CurrentFrame, handle), TRUE) << lastError();
    EXPECT_EQ(host->log, (std::vector<std::string>{"dest 3", "dest 0"}));
    EXPECT_LT(distance(image.image().pixelColor(45, 40), basic(2)), 10);
    EXPECT_EQ(VexEngRenderOffscreenImage(ExportRegion_CurrentFrame, 0), FALSE);
}
