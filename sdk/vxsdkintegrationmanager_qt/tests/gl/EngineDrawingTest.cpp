// The engine drawing into this library: a page drawn into a
// frame-buffer-object area, an export written through the off-screen image
// service, and a print through the manager's printing manager into a PDF.
// The pictures are kept in the test output folder for a person to look at.
#include "../GLSupport.h"
#include "../PrintSupport.h"

#include <vxsdkintegrationmanager/PageManagerInterface.h>
#include <vxsdkintegrationmanager_qt/GLDrawArea.h>
#include <vxsdkintegrationmanager_qt/GLDrawAreaUsingFBO.h>
#include <vxsdkintegrationmanager_qt/Printing.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace qtest;
using vantrex::toolbox::StyleValue;

namespace {

QColor basicColour(int index)
{
    unsigned char r = 0, g = 0, b = 0;
    VexUtilColorMapGetBasicColorRGB(index, &r, &g, &b);
    return QColor(r, g, b);
}

QString outputFile(const char* name)
{
    QDir().mkpath(QStringLiteral(ZQ_TEST_OUTPUT_DIR));
    return QStringLiteral(ZQ_TEST_OUTPUT_DIR "/") + QString::fromLatin1(name);
}

QPoint screenPointOfGrid(double x, double y)
{
    return QPoint(static_cast<int>(std::lround(VexUtilConvertXPosition(CoordSys_Grid, CoordSys_Screen, x))),
                  static_cast<int>(std::lround(VexUtilConvertYPosition(CoordSys_Grid, CoordSys_Screen, y))));
}

// A 2D grid plot of a 10 x 10 node zone flooded by the ramp P = i + 10 j.
class RampGrid : public testsupport::DataSetBuilder {
public:
    static void build()
    {
        buildDataSet({"X", "Y", "P"}, {{"ramp", 10, 10, 1, ZoneType_Ordered}}, PlotType_Cartesian2D);
        std::vector<double> x, y, p;
        for (int j = 0; j < 10; ++j)
            for (int i = 0; i < 10; ++i) {
                x.push_back(i);
                y.push_back(j);
                p.push_back(i + 10 * j);
            }
        setValues(1, 1, x);
        setValues(1, 2, y);
        setValues(1, 3, p);
        ArgList_s* args = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(args, "ContourGroup", 1);
        VexUtilArgListAppendInt(args, "Var", 3);
        VexUtilArgListAppendInt(args, "LevelInitMode", ContourLevelsInitializationMode_ResetToNice);
        EXPECT_LE(VexUtilContourSetVariableX(args), SetValueReturnCode_DuplicateValue);
        VexUtilArgListDealloc(&args);
        EXPECT_LE(StyleValue("GlobalContour", "Legend", "Show").setValue(false, 1), 1);
        EXPECT_EQ(VexUtilViewFit(), TRUE);
    }
};

QPoint frameCentre()
{
    return QPoint(static_cast<int>(VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Screen, 50.0)),
                  static_cast<int>(VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Screen, 50.0)));
}

} // namespace

class EngineDrawingTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        ASSERT_EQ(init({"-b"}), Code::ManagerStartReturnCode_Ok);
        ASSERT_EQ(manager().start(), Code::ManagerStartReturnCode_Ok);
        host_.reset(new QWidget);
        auto* layout = new QVBoxLayout(host_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        area_ = new vsi::GLDrawArea(host_.get());
        area_->getWidget()->setFixedSize(440, 340);
        layout->addWidget(area_->getWidget());
        host_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
        manager().getPageManager().addPage(area_);
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
        ASSERT_LE(StyleValue("FrameLayout", "BackgroundColor").setValue(static_cast<LgIndex_t>(3)), 1);
        engineCalls().clear();
    }
    void TearDown() override
    {
        host_.reset();
        ManagerTest::TearDown();
    }

    // What the area shows now.
    QImage grabbed() const { return dynamic_cast<vsi::GLDrawAreaUsingFBO*>(area_->getWidget())->grabFramebuffer(); }

    std::unique_ptr<QWidget> host_;
    vsi::GLDrawArea* area_ = nullptr;
};

TEST_F(EngineDrawingTest, ThePageIsDrawnIntoTheFrameBufferObjectArea)
{
    VexUtilWorkViewFitPaper();
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE) << vxsdkbase::testing::lastErrorMessage();
    const QPoint centre = frameCentre();
    // The frame reaches the screen when the area shows it: wait for it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage image = grabbed();
            return image.rect().contains(centre) && sameColour(image.pixel(centre), basicColour(3), 8);
        },
        30000));
    const QImage shown = grabbed();
    shown.save(outputFile("engine-page.png"));
    ASSERT_TRUE(shown.rect().contains(centre));
    EXPECT_TRUE(sameColour(shown.pixel(centre), basicColour(3), 8)) << rgbText(shown.pixel(centre));
}

TEST_F(EngineDrawingTest, AnExportIsRenderedOffScreenThroughTheService)
{
    const QString png = outputFile("engine-export.png");
    QFile::remove(png);
    const std::string name = png.toStdString();
    ASSERT_LE(VexUtilExportSetup("ExportFormat", nullptr, 0, ExportFormat_PNG), 1);
    ASSERT_LE(VexUtilExportSetup("ExportRegion", nullptr, 0, ExportRegion_CurrentFrame), 1);
    ASSERT_LE(VexUtilExportSetup("ImageWidth", nullptr, 0, 300), 1);
    ASSERT_LE(VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(name.c_str())), 1);
    ASSERT_EQ(VexUtilExport(FALSE), TRUE) << vxsdkbase::testing::lastErrorMessage();
    EXPECT_GE(engineCalls().count("VexEngRenderOffscreenImage"), 1u)
        << "the service's image was rendered by the engine";
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 300);
    const QPoint centre(image.width() / 2, image.height() / 2);
    EXPECT_TRUE(sameColour(image.pixel(centre), basicColour(3), 8)) << rgbText(image.pixel(centre));
}

TEST_F(EngineDrawingTest, APrintGoesThroughTheChosenPrinter)
{
    const QString pdf = outputFile("engine-print.pdf");
    QFile::remove(pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(manager().getPrintingManager().print(printer)) << vxsdkbase::testing::lastErrorMessage();
    EXPECT_EQ(engineCalls().count("VexUtilPrint"), 1u);
    const QImage page = rasterisedPdf(pdf, 30);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) rasterises the printed page";
    page.save(outputFile("engine-print.png"));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(VexUtilGetBoundingBoxOfAllFrames(&x1, &y1, &x2, &y2), TRUE);
    const QPoint centre(static_cast<int>(30 * (x1 + x2) / 2), static_cast<int>(30 * (y1 + y2) / 2));
    EXPECT_TRUE(sameColour(page.pixel(centre), basicColour(3), 12)) << rgbText(page.pixel(centre));
}

TEST_F(EngineDrawingTest, AGridPlotLooksTheSameOnScreenAndOffScreen)
{
    RampGrid::build();
    VexUtilWorkViewFitPaper();
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE) << vxsdkbase::testing::lastErrorMessage();
    const QPoint low = screenPointOfGrid(0.3, 0.3);
    const QPoint high = screenPointOfGrid(8.7, 8.7);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage image = grabbed();
            return image.rect().contains(low) && image.rect().contains(high) &&
                   !sameColour(image.pixel(low), QColor(image.pixel(high)), 60);
        },
        30000));
    const QImage shown = grabbed();
    shown.save(outputFile("engine-grid.png"));

    // The whole work area at the area's size: one pixel on screen is one
    // pixel of the picture.
    const QString png = outputFile("engine-grid-export.png");
    QFile::remove(png);
    const std::string name = png.toStdString();
    ASSERT_LE(VexUtilExportSetup("ExportFormat", nullptr, 0, ExportFormat_PNG), 1);
    ASSERT_LE(VexUtilExportSetup("ExportRegion", nullptr, 0, ExportRegion_WorkArea), 1);
    ASSERT_LE(VexUtilExportSetup("ImageWidth", nullptr, 0, shown.width()), 1);
    ASSERT_LE(VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(name.c_str())), 1);
    ASSERT_EQ(VexUtilExport(FALSE), TRUE) << vxsdkbase::testing::lastErrorMessage();
    const QImage exported(png);
    ASSERT_EQ(exported.size(), shown.size());

    ASSERT_TRUE(shown.rect().contains(low) && shown.rect().contains(high));
    EXPECT_FALSE(sameColour(shown.pixel(low), QColor(shown.pixel(high)), 60))
        << "the ramp's ends differ: " << rgbText(shown.pixel(low)) << " " << rgbText(shown.pixel(high));
    for (const QPoint& at : {low, high})
        EXPECT_TRUE(sameColour(exported.pixel(at), QColor(shown.pixel(at)), 8))
            << rgbText(exported.pixel(at)) << " off screen, " << rgbText(shown.pixel(at)) << " on screen";
}
