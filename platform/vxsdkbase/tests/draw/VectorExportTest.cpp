// Vector PostScript and EPS: the pages drawn as PostScript, rendered again
// with Ghostscript and compared pixel by pixel with the PNG export of the
// same picture.
#include "DrawHost.h"

#include <QProcess>
#include <QStringList>

#include <fstream>
#include <regex>

using namespace drawtest;
namespace fs = std::filesystem;

namespace {

bool hasPrefix(const std::string &file, const std::string &prefix)
{
    std::ifstream in(file, std::ios::binary);
    std::string head(prefix.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return in && head == prefix;
}

class VectorExportTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_LE(VexUtilExportSetup("PrintRenderType", nullptr, 0, PrintRenderType_Vector),
                  SetValueReturnCode_DuplicateValue);
    }

    void setup(ExportFormat_e format, int width, const std::string &name)
    {
        exportSetup(format, ExportRegion_CurrentFrame, width, name);
    }
    std::string file(const std::string &name) const { return (dir / name).string(); }

    // The frame's cells flooded by the variable, without a legend.
    void floodBy(VexEntIndex_t var)
    {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(a, "ContourGroup", 1);
        VexUtilArgListAppendInt(a, "Var", var);
        VexUtilArgListAppendInt(a, "LevelInitMode", ContourLevelsInitializationMode_ResetToNice);
        EXPECT_LE(VexUtilContourSetVariableX(a), SetValueReturnCode_DuplicateValue);
        VexUtilArgListDealloc(&a);
        ASSERT_LE(setStyle({"GlobalContour", "Legend", "Show"}, 0, 0, 1), SetValueReturnCode_DuplicateValue);
    }

    // The EPS of the current frame, rendered by Ghostscript at one pixel a
    // point, and the PNG export of the frame at that width.
    void exportBoth(QImage &eps, QImage &png)
    {
        ASSERT_NO_FATAL_FAILURE(setup(ExportFormat_EPS, 1, file("frame.eps")));
        ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
        int width = 0, height = 0;
        ASSERT_TRUE(boundingBox(file("frame.eps"), width, height));
        eps = ghostscript(file("frame.eps"), "frame-eps.png");
        ASSERT_FALSE(eps.isNull());
        ASSERT_NO_FATAL_FAILURE(setup(ExportFormat_PNG, width, file("frame.png")));
        ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
        png = QImage(QString::fromStdString(file("frame.png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(eps.size(), png.size());
    }

    static bool boundingBox(const std::string &path, int &width, int &height)
    {
        std::ifstream in(path);
        std::string line;
        const std::regex box(R"(%%BoundingBox: (-?\d+) (-?\d+) (-?\d+) (-?\d+))");
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, box)) {
                width = std::stoi(m[3]) - std::stoi(m[1]);
                height = std::stoi(m[4]) - std::stoi(m[2]);
                return width > 0 && height > 0;
            }
        return false;
    }

    // The PostScript rendered by Ghostscript at 72 dots an inch.
    QImage ghostscript(const std::string &postScript, const std::string &output, bool eps = true)
    {
        const std::string png = file(output);
        QStringList args{"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m", "-r72", "-dTextAlphaBits=4",
                         "-dGraphicsAlphaBits=4", QString::fromStdString("-sOutputFile=" + png)};
        if (eps)
            args << "-dEPSCrop";
        args << QString::fromStdString(postScript);
        QProcess gs;
        gs.start("gs", args);
        EXPECT_TRUE(gs.waitForFinished(60000));
        EXPECT_EQ(gs.exitCode(), 0) << gs.readAllStandardError().toStdString();
        return QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    }

    // The share of pixels whose colours differ by more than tolerance.
    static double differing(const QImage &a, const QImage &b, int tolerance)
    {
        long n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += distance(a.pixelColor(x, y), b.pixelColor(x, y)) > tolerance;
        return static_cast<double>(n) / (a.width() * a.height());
    }

    // The colour of both pictures at the grid point (x, y); they differ by
    // less than tolerance.
    static QColor sameColourAt(const QImage &eps, const QImage &png, double x, double y, int tolerance = 12)
    {
        const double fx = VexUtilConvertXPosition(CoordSys_Grid, CoordSys_Frame, x);
        const double fy = VexUtilConvertYPosition(CoordSys_Grid, CoordSys_Frame, y);
        const QPoint at(static_cast<int>(fx / 100.0 * png.width()), static_cast<int>((1.0 - fy / 100.0) * png.height()));
        const QColor inEps = eps.pixelColor(at), inPng = png.pixelColor(at);
        EXPECT_LT(distance(inEps, inPng), tolerance) << "at " << x << ", " << y << ": " << inEps.name().toStdString()
                                              << " / " << inPng.name().toStdString();
        return inPng;
    }

    static int count(const QImage &image, const QColor &color)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += distance(image.pixelColor(x, y), color) < 60;
        return n;
    }
};

} // namespace

TEST_F(VectorExportTest, AnXYPlotAsEPSLooksLikeItsPNG)
{
    makeXYFrame({0, 1, 2, 3}, {0, 2, 1, 3});
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE); // unused: only the active map draws
    const testsupport::EngineSet maps{1};
    ASSERT_EQ(VexUtilStyleSetLowLevel(nullptr, 0, 3, reinterpret_cast<VexArbParam_t>(maps.get()), AssignOp_Equals,
                                      "LineMap", "Lines", "Color", nullptr, nullptr, nullptr, FALSE),
              SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilStyleSetLowLevel(nullptr, 0.6, 0, reinterpret_cast<VexArbParam_t>(maps.get()), AssignOp_Equals,
                                      "LineMap", "Lines", "LineThickness", nullptr, nullptr, nullptr, FALSE),
              SetValueReturnCode_Ok);
    ASSERT_NE(VexUtilTextCreate(CoordSys_Frame, 20, 90, Units_Frame, 6.0, "Rate of well A"), 0);
    // A picture: its pixels go into the EPS as an image.
    QImage logo(16, 16, QImage::Format_RGB32);
    logo.fill(QColor(200, 0, 200));
    ASSERT_TRUE(logo.save(QString::fromStdString(file("logo.png"))));
    ASSERT_NE(VexUtilGeomImageCreate(file("logo.png").c_str(), 70, 20, 15), 0);
    QImage eps, png;
    ASSERT_NO_FATAL_FAILURE(exportBoth(eps, png));
    const int magentaEps = count(eps, QColor(200, 0, 200)), magentaPng = count(png, QColor(200, 0, 200));
    EXPECT_GT(magentaPng, 500);
    EXPECT_NEAR(magentaEps, magentaPng, magentaPng * 0.1);
    EXPECT_TRUE(hasPrefix(file("frame.eps"), "%!PS-Adobe-3.0 EPSF-3.0"));
    EXPECT_LT(differing(eps, png, 120), 0.03) << "at most a few pixels apart (texts set in other fonts)";
    const int blueEps = count(eps, basic(3)), bluePng = count(png, basic(3));
    EXPECT_GT(bluePng, 100);
    EXPECT_NEAR(blueEps, bluePng, bluePng * 0.35) << "the line, as thick";
    int dark = 0; // the text
    for (int y = 0; y < eps.height() * 15 / 100; ++y)
        for (int x = eps.width() / 5; x < eps.width() * 3 / 4; ++x)
            dark += qGray(eps.pixel(x, y)) < 100;
    EXPECT_GT(dark, 30);
}

TEST_F(VectorExportTest, ExportsShowTheFrameAuxItemOfAMarkerText)
{
    ASSERT_NE(VexUtilTextCreate(CoordSys_Frame, 20, 90, Units_Frame, 6.0, "&(AUXFRAME:ZQ_T)"), 0);
    auto darkAtTheTop = [](const QImage &image) {
        int dark = 0; // below the frame border
        for (int y = image.height() * 3 / 100; y < image.height() * 15 / 100; ++y)
            for (int x = image.width() / 5; x < image.width() * 3 / 4; ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    };
    QImage eps, png;
    ASSERT_NO_FATAL_FAILURE(exportBoth(eps, png));
    EXPECT_EQ(darkAtTheTop(eps), 0) << "no item yet";
    EXPECT_EQ(darkAtTheTop(png), 0);
    const char *const title = "Rate of well A";
    ASSERT_EQ(VexUtilAuxDataSetItem(VexUtilAuxDataFrameGetRef(), "ZQ_T", reinterpret_cast<VexArbParam_t>(title),
                                    AuxDataType_String, TRUE),
              TRUE);
    ASSERT_NO_FATAL_FAILURE(exportBoth(eps, png));
    EXPECT_GT(darkAtTheTop(eps), 30);
    EXPECT_GT(darkAtTheTop(png), 30);
}

TEST_F(VectorExportTest, FloodedCellsKeepTheirColours)
{
    ASSERT_NO_FATAL_FAILURE(makeOrderedDataSet("Grid", "Cells", {"X", "Y", "P"}, 4, 2, 1,
                                               {ValueLocation_Nodal, ValueLocation_Nodal, ValueLocation_CellCentered},
                                               {{0, 1, 2, 3, 0, 1, 2, 3}, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 1, 2, 0, 0, 0, 0, 0}}));
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    ASSERT_NO_FATAL_FAILURE(floodBy(3));
    ASSERT_EQ(VexUtilViewFit(), TRUE);

    QImage eps, png;
    ASSERT_NO_FATAL_FAILURE(exportBoth(eps, png));
    // A point in each of the three cells (off the diagonal where the cell's
    // two triangles meet): three different colours, the same in both
    // pictures.
    std::vector<QColor> seen;
    for (double cx : {0.3, 1.3, 2.3})
        seen.push_back(sameColourAt(eps, png, cx, 0.3));
    EXPECT_GT(distance(seen[0], seen[1]), 60);
    EXPECT_GT(distance(seen[1], seen[2]), 60);
    EXPECT_LT(differing(eps, png, 120), 0.03);
}

// Nodal values flood through the colour map: the cells whose corners share
// a value show its colour in the EPS as on screen (the cell between them
// blends where the screen shows bands).
TEST_F(VectorExportTest, NodalFloodsTakeTheirColoursFromTheMap)
{
    ASSERT_NO_FATAL_FAILURE(makeOrderedDataSet("Grid", "Cells", {"X", "Y", "P"}, 4, 2, 1, {},
                                               {{0, 1, 2, 3, 0, 1, 2, 3}, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 2, 2, 0, 0, 2, 2}}));
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    ASSERT_NO_FATAL_FAILURE(floodBy(3));
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    QImage eps, png;
    ASSERT_NO_FATAL_FAILURE(exportBoth(eps, png));
    const QColor low = sameColourAt(eps, png, 0.3, 0.3), high = sameColourAt(eps, png, 2.7, 0.7);
    EXPECT_GT(distance(low, high), 60);
    EXPECT_GT(distance(low, Qt::white), 60);
    EXPECT_GT(distance(high, Qt::white), 60);
}

// So many cells that the first recording overflows gl2ps's buffer and the
// picture is recorded again with a larger one: the nodal flood keeps the
// colour map's colours in the second recording too.
TEST_F(VectorExportTest, NodalFloodsKeepTheirColoursWhenTheRecordingStartsAgain)
{
    // About 130 000 cells, 260 000 triangles: more feedback than the first
    // buffer holds.
    constexpr int n = 360;
    std::vector<double> x, y, p;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            x.push_back(i);
            y.push_back(j);
            p.push_back(i < n / 2 ? 0.0 : 2.0);
        }
    ASSERT_NO_FATAL_FAILURE(makeOrderedDataSet("Grid", "Cells", {"X", "Y", "P"}, n, n, 1, {}, {x, y, p}));
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    ASSERT_NO_FATAL_FAILURE(floodBy(3));
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    QImage eps, png;
    ASSERT_NO_FATAL_FAILURE(exportBoth(eps, png));
    // The cells are under two pixels wide: Ghostscript's smoothing lets a
    // little white through the seams between them.
    const int seams = 48;
    const QColor low = sameColourAt(eps, png, n * 0.25, n * 0.5, seams);
    const QColor high = sameColourAt(eps, png, n * 0.75, n * 0.5, seams);
    EXPECT_GT(distance(low, high), 60);
    EXPECT_GT(distance(low, Qt::white), 60);
    EXPECT_GT(distance(high, Qt::white), 60);
    EXPECT_LT(differing(eps, png, 120), 0.03);
}

// A block of 2 x 2 x 1 cells flooded cell by cell, turned so that three of
// its sides show: the faces in front cover those behind in the EPS too.
TEST_F(VectorExportTest, A3DPlotKeepsItsFacesInDepthOrder)
{
    std::vector<double> x, y, z, r(18, 0.0);
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                x.push_back(i);
                y.push_back(j);
                z.push_back(k);
                if (i < 2 && j < 2 && k < 1)
                    r[static_cast<size_t>(i + 3 * j)] = i + 2 * j;
            }
    ASSERT_NO_FATAL_FAILURE(makeOrderedDataSet("Block", "Block", {"X", "Y", "Z", "R"}, 3, 3, 2,
                                               {ValueLocation_Nodal, ValueLocation_Nodal, ValueLocation_Nodal,
                                                ValueLocation_CellCentered},
                                               {x, y, z, r}));
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
    ASSERT_NO_FATAL_FAILURE(floodBy(4));
    ASSERT_EQ(VexUtilReset3DAxes(), TRUE);
    ASSERT_EQ(VexUtilRotateToSpecificAngles(200, 60, 0), TRUE);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    QImage eps, png;
    ASSERT_NO_FATAL_FAILURE(exportBoth(eps, png));
    EXPECT_LT(differing(eps, png, 120), 0.04);
}

TEST_F(VectorExportTest, PostScriptPagesAndLinesClippedToTheGridArea)
{
    // The second point lies far above the axis range: the line leaves the
    // grid area, and is cut at its edge as on screen.
    makeXYFrame({0, 1, 2}, {0, 10, 0});
    for (const char *axis : {"XDetail", "YDetail"}) {
        ASSERT_LE(setStyle({"XYLineAxis", axis, "RangeMin"}, 0.0, 0, 1), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"XYLineAxis", axis, "RangeMax"}, 2.0, 0, 1), SetValueReturnCode_DuplicateValue);
    }
    const testsupport::EngineSet maps{1};
    ASSERT_EQ(VexUtilStyleSetLowLevel(nullptr, 0, 3, reinterpret_cast<VexArbParam_t>(maps.get()), AssignOp_Equals,
                                      "LineMap", "Lines", "Color", nullptr, nullptr, nullptr, FALSE),
              SetValueReturnCode_Ok);
    ASSERT_NO_FATAL_FAILURE(setup(ExportFormat_PostScript, 1, file("page.ps")));
    ASSERT_EQ(VexUtilExport(FALSE), TRUE) << lastError();
    EXPECT_TRUE(hasPrefix(file("page.ps"), "%!PS-Adobe-3.0"));
    const QImage page = ghostscript(file("page.ps"), "page.png", false);
    ASSERT_FALSE(page.isNull());
    QImage eps, png;
    ASSERT_NO_FATAL_FAILURE(exportBoth(eps, png));
    const double top = VexUtilConvertYPosition(CoordSys_Grid, CoordSys_Frame, 2.0);
    int above = 0;
    for (int y = 0; y < static_cast<int>((1.0 - top / 100.0) * eps.height()) - 3; ++y)
        for (int x = 0; x < eps.width(); ++x)
            above += distance(eps.pixelColor(x, y), basic(3)) < 120;
    EXPECT_EQ(above, 0) << "nothing of the line above the grid area";
    EXPECT_GT(count(eps, basic(3)), 100) << "the line below it";
    EXPECT_GT(count(page, basic(3)), 100) << "the PostScript page shows the line too";
    EXPECT_LT(differing(eps, png, 120), 0.03);
}

TEST_F(VectorExportTest, AFailedVectorExportWritesNothing)
{
    makeXYFrame({0, 1}, {0, 1});
    ASSERT_NO_FATAL_FAILURE(setup(ExportFormat_EPS, 1, file("missing/frame.eps")));
    EXPECT_EQ(VexUtilExport(FALSE), FALSE);
    EXPECT_NE(lastError().find("does not exist"), std::string::npos) << lastError();
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    EXPECT_TRUE(names.empty());
}
