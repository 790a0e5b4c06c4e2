// Printing: through the host's printer and off-screen images, or to PDF;
// the paper and the frames on it.
#include "DrawHost.h"

#include <vxsdkbase/testing_draw.h>
#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <fstream>
#include <sstream>

using namespace drawtest;
namespace fs = std::filesystem;

namespace {

class PrintTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(setStyle({"FrameLayout", "BackgroundColor"}, 0, 2), SetValueReturnCode_Ok);
        ASSERT_EQ(VexUtilPrintSetup("ImageResolution", nullptr, 0, 20), SetValueReturnCode_Ok);
    }
};

} // namespace

TEST_F(PrintTest, WithoutAPrinterTheHostGaveThePageGoesToAPdf)
{
    ASSERT_EQ(VexUtilPrint(), TRUE) << lastError();
    const std::string pdf = vxsdkbase::testing::lastPrintFile();
    EXPECT_EQ(fs::path(pdf).parent_path(), dir) << "in the temporary folder";
    const std::string text = testsupport::readFile(pdf);
    EXPECT_EQ(text.compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(text.find("/MediaBox [0 0 792.000000 612.000000]"), std::string::npos) << "landscape Letter";
    EXPECT_TRUE(host->log.empty());

    // "SendPrintToFile" writes to the file named.
    const std::string named = (dir / "page.pdf").string();
    ASSERT_EQ(VexUtilPrintSetup("SendPrintToFile", nullptr, 0, 1), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilPrintSetup("PrintFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(named.c_str())),
              SetValueReturnCode_Ok);
    host->registerImages();
    host->registerPrinting();
    ASSERT_EQ(VexUtilPrint(), TRUE) << lastError();
    EXPECT_EQ(vxsdkbase::testing::lastPrintFile(), named);
    EXPECT_EQ(testsupport::readFile(named).compare(0, 5, "%PDF-"), 0);
    EXPECT_TRUE(std::find(host->log.begin(), host->log.end(), "print") == host->log.end()) << "not the printer";
}

TEST_F(PrintTest, HostPrintsTheImageOnItsPrinter)
{
    host->registerImages();
    host->registerPrinting();
    ASSERT_EQ(VexUtilPrint(), TRUE) << lastError();
    // The frame is 9 x 8 inches, at 20 dots per inch.
    EXPECT_EQ(host->log,
              (std::vector<std::string>{"printer", "create 180x160", "dest 3", "dest 0", "print", "destroy"}));
    EXPECT_TRUE(host->printedInColor);
    ASSERT_EQ(host->printed.size(), QSize(180, 160));
    EXPECT_LT(distance(host->printed.pixelColor(90, 80), basic(2)), 10);

    ASSERT_EQ(VexUtilPrintSetup("Palette", nullptr, 0, Palette_Monochrome), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilPrint(), TRUE) << lastError();
    EXPECT_FALSE(host->printedInColor);
}

TEST_F(PrintTest, NoPrinterContextPrintsNothing)
{
    host->registerImages();
    host->registerPrinting();
    host->printer = nullptr;
    EXPECT_EQ(VexUtilPrint(), FALSE);
    EXPECT_NE(lastError().find("No printer"), std::string::npos) << lastError();
    EXPECT_EQ(host->log, (std::vector<std::string>{"printer"}));
    EXPECT_TRUE(vxsdkbase::testing::lastPrintFile().empty()) << "nor to a file instead";
}

TEST_F(PrintTest, AFailedImageIsNotPrinted)
{
    host->registerImages();
    host->registerPrinting();
    host->skipRender = true;
    EXPECT_EQ(VexUtilPrint(), FALSE);
    EXPECT_TRUE(std::find(host->log.begin(), host->log.end(), "print") == host->log.end());
    EXPECT_EQ(host->log.back(), "destroy");
}

TEST_F(PrintTest, PaperAndFramesOnIt)
{
    double w = 0, h = 0;
    VexUtilPaperGetDimensions(&w, &h);
    EXPECT_DOUBLE_EQ(w, 11.0);
    EXPECT_DOUBLE_EQ(h, 8.5);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(VexUtilGetBoundingBoxOfAllFrames(&x1, &y1, &x2, &y2), TRUE);
    EXPECT_DOUBLE_EQ(x1, 1.0);
    EXPECT_DOUBLE_EQ(x2, 10.0);
    EXPECT_DOUBLE_EQ(y2, 0.25) << "top";
    EXPECT_DOUBLE_EQ(y1, 8.25) << "bottom";

    // Portrait A4: the frames are fitted inside the paper, proportions kept.
    ASSERT_EQ(setStyle({"Paper", "PaperSize"}, 0, 2), SetValueReturnCode_Ok);
    ASSERT_EQ(setStyle({"Paper", "OrientPortrait"}, 0, 1), SetValueReturnCode_Ok);
    VexUtilPaperGetDimensions(&w, &h);
    EXPECT_NEAR(w, 210.0 / 25.4, 1e-9);
    ASSERT_EQ(VexUtilFrameFitAllToPaper(), TRUE);
    ASSERT_EQ(VexUtilGetBoundingBoxOfAllFrames(&x1, &y1, &x2, &y2), TRUE);
    EXPECT_GE(x1, 0.0);
    EXPECT_LE(x2, w);
    EXPECT_GE(y2, 0.0);
    EXPECT_LE(y1, h);
    EXPECT_NEAR((x2 - x1) / (y1 - y2), 9.0 / 8.0, 1e-9);
    EXPECT_NEAR(x1 + x2, w, 1e-9) << "centred";
}
