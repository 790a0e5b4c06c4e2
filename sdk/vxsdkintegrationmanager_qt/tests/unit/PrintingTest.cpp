// Printing: paper settings between the engine and a QPrinter, printer
// contexts, pictures printed into PDF files, and what happens when the
// printer or the picture cannot be had.
#include "../PrintSupport.h"
#include "../TestSupport.h"

#include <vxsdkintegrationmanager_qt/Printing.h>

#include <vxtoolbox/StyleValue.h>

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cmath>

using namespace qtest;
using vsi::PrinterContext;
using vsi::WindowsPrintingManagerAbstract;
using vsi::intern::WindowsPrintingManager;
using vantrex::toolbox::StyleValue;

namespace {

void setPaper(int paper, bool portrait)
{
    ASSERT_LE(StyleValue("Paper", "PaperSize").setValue(static_cast<LgIndex_t>(paper)), 1);
    ASSERT_LE(StyleValue("Paper", "OrientPortrait").setValue(portrait), 1);
}

void setPaperSize(const char* name, double widthInches, double heightInches)
{
    ASSERT_LE(StyleValue("GlobalPaper", "PaperSizeInfo", name, "Width").setValue(widthInches), 1);
    ASSERT_LE(StyleValue("GlobalPaper", "PaperSizeInfo", name, "Height").setValue(heightInches), 1);
}

double inches(double millimetres)
{
    return millimetres / 25.4;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& file)
{
    std::unique_ptr<QPrinter> printer(new QPrinter(QPrinter::HighResolution));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

QImage twoColourPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    QPainter painter(&picture);
    painter.fillRect(0, height / 2, width, height - height / 2, QColor(0, 0, 255));
    return picture;
}

bool near(QRgb pixel, QColor expected, int tolerance = 12)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

std::string rgb(QRgb pixel)
{
    return std::to_string(qRed(pixel)) + "," + std::to_string(qGreen(pixel)) + "," + std::to_string(qBlue(pixel));
}

// The box the printed picture goes to, in inches from the paper's top left.
QRectF frameBox()
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    VexUtilGetBoundingBoxOfAllFrames(&x1, &y1, &x2, &y2);
    return QRectF(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y1 - y2));
}

} // namespace

class PrintingTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        initBatchWithFrame();
        engineCalls().clear();
    }

    TempFolder out_;
};

TEST_F(PrintingTest, EnginePaperBecomesTheQtPageSize)
{
    setPaperSize("Custom1", inches(100), inches(100));
    setPaperSize("Custom2", inches(148), inches(210));
    struct Case {
        int paper;
        bool portrait;
        int qtId;       // -1: a custom size
        QSizeF custom;  // millimetres
    };
    const std::vector<Case> table = {
        {0, true, QPageSize::Letter, {}},   {1, true, QPageSize::Tabloid, {}}, {2, false, QPageSize::A4, {}},
        {3, true, QPageSize::A3, {}},       {4, true, -1, QSizeF(100, 100)},   {5, false, QPageSize::A5, {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.paper);
        setPaper(c.paper, c.portrait);
        QPrinter printer;
        vsi::UpdatePrinterFromKernel(printer);
        const QPageLayout layout = printer.pageLayout();
        EXPECT_EQ(layout.orientation(), c.portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
        EXPECT_TRUE(printer.fullPage());
        if (c.qtId >= 0) {
            EXPECT_EQ(static_cast<int>(layout.pageSize().id()), c.qtId);
        } else {
            EXPECT_EQ(layout.pageSize().id(), QPageSize::Custom);
            EXPECT_EQ(layout.pageSize().size(QPageSize::Millimeter), c.custom);
        }
    }
}

TEST_F(PrintingTest, AnEngineA4WithinAMillimetreIsQtsA4)
{
    setPaperSize("A4", 8.27, 11.69);
    setPaper(2, true);
    QPrinter printer;
    vsi::UpdatePrinterFromKernel(printer);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
}

TEST_F(PrintingTest, PrinterPaperBecomesTheEnginePaper)
{
    struct Case {
        QPageSize size;
        QPageLayout::Orientation orientation;
        int paper;
        bool portrait;
    };
    const std::vector<Case> table = {
        {QPageSize(QPageSize::A4), QPageLayout::Portrait, 2, true},
        {QPageSize(QPageSize::Letter), QPageLayout::Landscape, 0, false},
        {QPageSize(QPageSize::Tabloid), QPageLayout::Portrait, 1, true},
        {QPageSize(QPageSize::A3), QPageLayout::Landscape, 3, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.paper);
        setPaper(5, !c.portrait);
        QPrinter printer;
        printer.setPageSize(c.size);
        printer.setPageOrientation(c.orientation);
        engineCalls().clear();
        vsi::UpdateKernelFromPrinter(printer);
        LgIndex_t paper = -1;
        bool portrait = !c.portrait;
        StyleValue("Paper", "PaperSize").getValue(paper);
        StyleValue("Paper", "OrientPortrait").getValue(portrait);
        EXPECT_EQ(paper, c.paper);
        EXPECT_EQ(portrait, c.portrait);
        EXPECT_EQ(engineCalls().count("VexUtilFrameFitAllToPaper"), 1u);
        EXPECT_EQ(engineCalls().count("VexUtilWorkViewFitPaper"), 1u);
        EXPECT_EQ(vxsdkbase::testing::parentLockDepth(), 0);
    }
}

TEST_F(PrintingTest, AnUnknownPrinterPaperIsWrittenAsCustom2)
{
    setPaper(0, true);
    for (const QPageSize& size : {QPageSize(QSizeF(123, 77), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                  QPageSize(QPageSize::A10)}) {
        SCOPED_TRACE(size.name().toStdString());
        QPrinter printer;
        printer.setPageSize(size);
        printer.setPageOrientation(QPageLayout::Portrait);
        engineCalls().clear();
        vsi::UpdateKernelFromPrinter(printer);
        const QSizeF millimetres = size.size(QPageSize::Millimeter);
        double width = 0, height = 0;
        LgIndex_t paper = -1;
        StyleValue("Paper", "PaperSizeInfo", "Custom2", "Width").getValue(width);
        StyleValue("Paper", "PaperSizeInfo", "Custom2", "Height").getValue(height);
        StyleValue("Paper", "PaperSize").getValue(paper);
        EXPECT_NEAR(width, std::round(millimetres.width()) / 25.4, 1e-9);
        EXPECT_NEAR(height, std::round(millimetres.height()) / 25.4, 1e-9);
        EXPECT_EQ(paper, 5);
        EXPECT_EQ(engineCalls().count("VexUtilFrameFitAllToPaper"), 1u);

        // The same printer again now matches the custom paper itself: it is
        // chosen as it is, without writing a new size.
        engineCalls().clear();
        vsi::UpdateKernelFromPrinter(printer);
        double widthAgain = 0;
        StyleValue("Paper", "PaperSizeInfo", "Custom2", "Width").getValue(widthAgain);
        EXPECT_EQ(widthAgain, width);
        StyleValue("Paper", "PaperSize").getValue(paper);
        EXPECT_EQ(paper, 5);
    }
}

TEST_F(PrintingTest, ThePrinterContextCarriesTheEnginePaper)
{
    setPaperSize("Custom1", inches(100), inches(100));
    setPaperSize("Custom2", 8.5, 14.0);
    struct Case {
        int paper;
        bool portrait;
        int code;
        int width;
        int length;
        int qtId; // -1: custom
    };
    const std::vector<Case> table = {
        {0, true, 1, 0, 0, QPageSize::Letter},  {1, false, 17, 0, 0, QPageSize::Tabloid},
        {2, true, 9, 0, 0, QPageSize::A4},      {3, false, 8, 0, 0, QPageSize::A3},
        {4, true, 256, 1000, 1000, -1},         {5, true, 5, 0, 0, QPageSize::Legal},
    };
    const auto chosen = pdfPrinter(out_.file("context.pdf"));
    for (const Case& c : table) {
        SCOPED_TRACE(c.paper);
        setPaper(c.paper, c.portrait);
        bool failed = true;
        auto context = WindowsPrintingManager::createPrinterContext(*chosen, &failed);
        ASSERT_NE(context, nullptr);
        EXPECT_FALSE(failed);
        EXPECT_EQ(context->paperCode(), c.code);
        EXPECT_EQ(context->paperWidth(), c.width);
        EXPECT_EQ(context->paperLength(), c.length);
        EXPECT_EQ(context->isPortrait(), c.portrait);
        const QPageLayout layout = context->printer().pageLayout();
        EXPECT_EQ(layout.orientation(), c.portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
        if (c.qtId >= 0)
            EXPECT_EQ(static_cast<int>(layout.pageSize().id()), c.qtId);
        else
            EXPECT_EQ(layout.pageSize().size(QPageSize::Millimeter), QSizeF(100, 100));
        EXPECT_EQ(context->printer().outputFileName(), chosen->outputFileName());
    }
    EXPECT_EQ(PrinterContext::paperCodeOf(2159, 2794), 1);
    EXPECT_EQ(PrinterContext::paperCodeOf(2794, 2159), 256);
}

TEST_F(PrintingTest, PrintingToAFileGivesNoContextAndNoMessage)
{
    ASSERT_LE(StyleValue("PrintSetup", "SendPrintToFile").setValue(true), 1);
    const auto chosen = pdfPrinter(out_.file("file.pdf"));
    bool failed = true;
    EXPECT_EQ(WindowsPrintingManager::createPrinterContext(*chosen, &failed), nullptr);
    EXPECT_FALSE(failed);
    EXPECT_EQ(engineCalls().count("VexUtilDialogErrMsg"), 0u);
}

TEST_F(PrintingTest, AChosenPrinterThatCannotBeOpenedPrintsNothingAnywhere)
{
    const QString missing = QString::fromStdString(out_.path()) + "/no/such/folder/out.pdf";
    const auto chosen = pdfPrinter(missing);
    EXPECT_FALSE(manager().getPrintingManager().print(*chosen));
    EXPECT_EQ(engineCalls().count("VexUtilPrint"), 0u) << "the engine's print command never runs";
    const auto messages = engineCalls().startingWith("VexUtilDialogErrMsg");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(),
              spy::call("VexUtilDialogErrMsg", "Error opening printer '" + missing.toStdString() + "'"));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(PrintingTest, APictureIsPrintedWhereTheFramesLie)
{
    const QString file = out_.file("picture.pdf");
    const auto chosen = pdfPrinter(file);
    auto context = WindowsPrintingManager::createPrinterContext(*chosen);
    ASSERT_NE(context, nullptr);
    PictureImage image(twoColourPicture(90, 60));
    const auto handle = reinterpret_cast<VexImageHandle_t>(static_cast<vsi::OffscreenImageInterface*>(&image));
    EXPECT_EQ(WindowsPrintingManagerAbstract::printImageCallback(context.get(), handle, TRUE, 0), TRUE);
    EXPECT_EQ(image.calls, (std::vector<std::string>{"getDIBBits", "freeDIBBits"}));
    EXPECT_EQ(image.liveBuffers, 0);

    const int dpi = 40;
    const QImage page = rasterisedPdf(file, dpi);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) rasterises the printed page";
    // Letter, landscape: the engine's default paper.
    EXPECT_NEAR(page.width(), 11 * dpi, 1);
    EXPECT_NEAR(page.height(), 8.5 * dpi, 1);
    const QRectF box = frameBox();
    const QPointF upper(dpi * (box.left() + box.width() / 2), dpi * (box.top() + box.height() / 4));
    const QPointF lower(dpi * (box.left() + box.width() / 2), dpi * (box.top() + 3 * box.height() / 4));
    EXPECT_TRUE(near(page.pixel(upper.toPoint()), Qt::red)) << rgb(page.pixel(upper.toPoint()));
    EXPECT_TRUE(near(page.pixel(lower.toPoint()), Qt::blue)) << rgb(page.pixel(lower.toPoint()));
    const QPoint outside(static_cast<int>(dpi * box.left()) - 8, static_cast<int>(dpi * box.top()) - 8);
    ASSERT_TRUE(page.rect().contains(outside));
    EXPECT_TRUE(near(page.pixel(outside), Qt::white)) << rgb(page.pixel(outside));
}

TEST_F(PrintingTest, WithoutColourThePictureIsGrey)
{
    const QString file = out_.file("grey.pdf");
    auto context = WindowsPrintingManager::createPrinterContext(*pdfPrinter(file));
    PictureImage image(twoColourPicture(90, 60));
    const auto handle = reinterpret_cast<VexImageHandle_t>(static_cast<vsi::OffscreenImageInterface*>(&image));
    ASSERT_EQ(WindowsPrintingManagerAbstract::printImageCallback(context.get(), handle, FALSE, 0), TRUE);
    const QImage page = rasterisedPdf(file, 40);
    ASSERT_FALSE(page.isNull());
    const QRectF box = frameBox();
    const QPoint upper(static_cast<int>(40 * (box.left() + box.width() / 2)),
                       static_cast<int>(40 * (box.top() + box.height() / 4)));
    const QPoint lower(static_cast<int>(40 * (box.left() + box.width() / 2)),
                       static_cast<int>(40 * (box.top() + 3 * box.height() / 4)));
    // Red and blue by the weights 30 and 11 per hundred.
    EXPECT_TRUE(near(page.pixel(upper), QColor(76, 76, 76))) << rgb(page.pixel(upper));
    EXPECT_TRUE(near(page.pixel(lower), QColor(28, 28, 28))) << rgb(page.pixel(lower));
}

TEST_F(PrintingTest, ThePaperIsFilledUnlessItIsTransparent)
{
    ASSERT_LE(StyleValue("Paper", "BackgroundColor").setValue(static_cast<LgIndex_t>(3)), 1);
    unsigned char r = 0, g = 0, b = 0;
    VexUtilColorMapGetBasicColorRGB(3, &r, &g, &b);
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        ASSERT_LE(StyleValue("Paper", "IsTransparent").setValue(transparent), 1);
        const QString file = out_.file(transparent ? "clear.pdf" : "filled.pdf");
        auto context = WindowsPrintingManager::createPrinterContext(*pdfPrinter(file));
        PictureImage image(twoColourPicture(20, 20));
        const auto handle = reinterpret_cast<VexImageHandle_t>(static_cast<vsi::OffscreenImageInterface*>(&image));
        ASSERT_EQ(WindowsPrintingManagerAbstract::printImageCallback(context.get(), handle, TRUE, 0), TRUE);
        const QImage page = rasterisedPdf(file, 20);
        ASSERT_FALSE(page.isNull());
        const QColor expected = transparent ? QColor(Qt::white) : QColor(r, g, b);
        EXPECT_TRUE(near(page.pixel(3, 3), expected)) << rgb(page.pixel(3, 3));
    }
}

TEST_F(PrintingTest, APictureThatCannotBeReadBackPrintsNothing)
{
    const QString file = out_.file("nothing.pdf");
    auto context = WindowsPrintingManager::createPrinterContext(*pdfPrinter(file));
    PictureImage image(twoColourPicture(90, 60));
    image.failing = true;
    const auto handle = reinterpret_cast<VexImageHandle_t>(static_cast<vsi::OffscreenImageInterface*>(&image));
    EXPECT_EQ(WindowsPrintingManagerAbstract::printImageCallback(context.get(), handle, TRUE, 0), FALSE);
    EXPECT_EQ(image.calls, (std::vector<std::string>{"getDIBBits"}));
    EXPECT_FALSE(QFile::exists(file)) << "no document is started";
    EXPECT_EQ(engineCalls().count("VexUtilDialogErrMsg"), 1u);
}

TEST_F(PrintingTest, ADocumentThatCannotStartIsAFailure)
{
    const QString missing = QString::fromStdString(out_.path()) + "/gone/out.pdf";
    PrinterContext context(*pdfPrinter(missing));
    PictureImage image(twoColourPicture(10, 10));
    const auto handle = reinterpret_cast<VexImageHandle_t>(static_cast<vsi::OffscreenImageInterface*>(&image));
    EXPECT_EQ(WindowsPrintingManagerAbstract::printImageCallback(&context, handle, TRUE, 0), FALSE);
    EXPECT_EQ(image.liveBuffers, 0);
    EXPECT_EQ(WindowsPrintingManagerAbstract::printImageCallback(nullptr, handle, TRUE, 0), FALSE);
}

TEST_F(PrintingTest, TheDefaultPrinterContextIsNoneWhenPrintingToAFile)
{
    ASSERT_LE(StyleValue("PrintSetup", "SendPrintToFile").setValue(true), 1);
    auto& printing = dynamic_cast<WindowsPrintingManagerAbstract&>(manager().getPrintingManager());
    EXPECT_EQ(WindowsPrintingManagerAbstract::staticWinPrinterGetContextCallback(
                  reinterpret_cast<VexArbParam_t>(&printing)),
              nullptr);
    EXPECT_EQ(engineCalls().count("VexUtilDialogErrMsg"), 0u);
}
