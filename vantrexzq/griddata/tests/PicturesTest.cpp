// The grid plots of the SPE10 model 1 grid (shared/data), drawn by the
// engine and exported as pictures kept in the tests' picture folder: the 3D
// plot, the J plane of the 2D plot, a K slice and an IJK-blanking window
// of the 3D plot, their cells flooded through the colour map by a porosity
// that grows with depth.
#include "GridDataFixture.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

const std::string kModel = std::string(ZQ_SHARED_DATA_DIR) + "/grdecl/SPE10MODEL1.GRDECL";

// Pixels of a saturated colour: cells flooded through the colour map (the
// paper, axes and texts are grey, black or white).
bool isFlooded(const QColor& colour)
{
    const int high = std::max({colour.red(), colour.green(), colour.blue()});
    const int low = std::min({colour.red(), colour.green(), colour.blue()});
    return high - low > 80;
}

int colourKey(const QColor& colour)
{
    return (colour.red() / 32) * 64 + (colour.green() / 32) * 8 + colour.blue() / 32;
}

struct Coverage {
    int flooded = 0;
    int total = 0;
    // Distinct flooded colours (8 levels per channel).
    std::set<int> colours;
    // The leftmost column with a flooded pixel.
    int left = -1;
};

// The first row below the contour legend drawn across the top of the
// frame (its colour bar is the first band of rows holding flooded pixels);
// 0 when the top shows no legend.
int belowLegend(const QImage& image)
{
    auto rowFlooded = [&image](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (isFlooded(image.pixelColor(x, y)))
                return true;
        return false;
    };
    int y = 0;
    while (y < image.height() / 8 && !rowFlooded(y))
        ++y;
    if (y == image.height() / 8)
        return 0;
    while (y < image.height() && rowFlooded(y))
        ++y;
    return y;
}

// Flooded pixels below the legend.
Coverage coverageOf(const QImage& image)
{
    Coverage coverage;
    for (int y = belowLegend(image); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            ++coverage.total;
            const QColor colour = image.pixelColor(x, y);
            if (!isFlooded(colour))
                continue;
            ++coverage.flooded;
            coverage.colours.insert(colourKey(colour));
            if (coverage.left < 0 || x < coverage.left)
                coverage.left = x;
        }
    return coverage;
}

// The first flooded pixel of row y from the left; -1 when none.
int firstFloodedInRow(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (isFlooded(image.pixelColor(x, y)))
            return x;
    return -1;
}

// The unbroken run of flooded pixels of column x through row y, from the
// top down (a legend elsewhere in the column is left out).
std::vector<QColor> floodedColumn(const QImage& image, int x, int y)
{
    std::vector<QColor> column;
    if (!isFlooded(image.pixelColor(x, y)))
        return column;
    int top = y;
    while (top > 0 && isFlooded(image.pixelColor(x, top - 1)))
        --top;
    for (int row = top; row < image.height() && isFlooded(image.pixelColor(x, row)); ++row)
        column.push_back(image.pixelColor(x, row));
    return column;
}

} // namespace

class GridPictures : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        if (const char* display = std::getenv("DISPLAY"); !display || !*display)
            GTEST_SKIP() << "the engine draws its pictures with OpenGL: run under a display (xvfb-run)";
        if (!std::filesystem::exists(kModel))
            GTEST_SKIP() << "shared/data is not there";
        model = file("SPE10MODEL1.GRDECL");
        std::filesystem::copy_file(kModel, model);
        // A porosity of each layer: 0.05 at the top to 0.24 at the bottom.
        properties = file("SPE10_PORO.GRDECL");
        std::ofstream out(properties);
        out << "PORO\n";
        for (int k = 0; k < 20; ++k)
            out << "100*" << 0.05 + 0.01 * k << "\n";
        out << "/\n";
    }

    std::string exportPicture(const std::string& name)
    {
        QDir().mkpath(ZQGRIDDATA_PICTURE_DIR);
        const std::string path = std::string(ZQGRIDDATA_PICTURE_DIR) + "/" + name;
        std::filesystem::remove(path);
        ZQAppLock lock;
        VexUtilExportSetup("ExportFormat", nullptr, 0, ExportFormat_PNG);
        VexUtilExportSetup("ExportRegion", nullptr, 0, ExportRegion_CurrentFrame);
        VexUtilExportSetup("ImageWidth", nullptr, 0, 800);
        VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(path.c_str()));
        EXPECT_EQ(TRUE, VexUtilExport(FALSE)) << vxsdkbase::testing::lastErrorMessage();
        return path;
    }

    std::string model;
    std::string properties;
};

TEST_F(GridPictures, Spe10ModelOneIn3DAndOnItsJPlane)
{
    VXTEST_SKIP_UNLESS_REAL("VexUtilExport");
    OpGrid* grid = load(model, {model, properties});
    ASSERT_NE(nullptr, grid);
    ASSERT_EQ(2000, grid->getTotalActiveCellCount());
    ASSERT_EQ("PORO", data->getFrameVariable(1));

    data->create3DPlot();
    EXPECT_EQ("", frameErrorText());
    EXPECT_TRUE(contourLayerShown());
    const QImage picture3D(QString::fromStdString(exportPicture("spe10-model1-3d.png")));
    ASSERT_FALSE(picture3D.isNull());
    const Coverage cells3D = coverageOf(picture3D);
    EXPECT_GT(cells3D.flooded, cells3D.total / 50) << "the cells are flooded";
    EXPECT_GE(cells3D.colours.size(), 5u) << "through several colours of the map";

    data->set2DView(2, false);
    data->create2DPlot();
    EXPECT_EQ(2000u, values(1, 14).size()) << "the J plane holds every cell of the model";
    const QImage picture2D(QString::fromStdString(exportPicture("spe10-model1-j-plane.png")));
    ASSERT_FALSE(picture2D.isNull());
    const Coverage cells2D = coverageOf(picture2D);
    EXPECT_GT(cells2D.flooded, cells2D.total / 10) << "the plane fills the frame";
    // Down a column near the left edge of the plane (found on the middle
    // row, away from the legend): one band per porosity step, the top layer
    // (0.05) blue, the bottom one (0.24) red.
    const int middle = picture2D.height() / 2;
    const int planeLeft = firstFloodedInRow(picture2D, middle);
    ASSERT_GE(planeLeft, cells2D.left);
    const std::vector<QColor> column = floodedColumn(picture2D, planeLeft + 20, middle);
    ASSERT_GT(column.size(), 100u);
    std::set<int> bands;
    for (const QColor& colour : column)
        bands.insert(colourKey(colour));
    EXPECT_GE(bands.size(), 8u);
    EXPECT_GT(column.front().blue(), column.front().red()) << "the top layer";
    EXPECT_GT(column.back().red(), column.back().blue()) << "the bottom layer";
}

namespace {

// The share of flooded pixels below the legend whose red exceeds their blue.
double redShare(const QImage& image)
{
    int flooded = 0;
    int red = 0;
    for (int y = belowLegend(image); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (!isFlooded(colour))
                continue;
            ++flooded;
            red += colour.red() > colour.blue() ? 1 : 0;
        }
    return flooded > 0 ? double(red) / flooded : -1.0;
}

} // namespace

TEST_F(GridPictures, Spe10ModelOneIjkSliceAndBlankingWindow)
{
    VXTEST_SKIP_UNLESS_REAL("VexUtilExport");
    OpGrid* grid = load(model, {model, properties});
    ASSERT_NE(nullptr, grid);
    data->create3DPlot();
    const Coverage whole = coverageOf(QImage(QString::fromStdString(exportPicture("spe10-model1-3d-whole.png"))));
    ASSERT_GT(whole.flooded, 0);

    // The IJK-slices view on the bottom layer K = 20 (porosity 0.24): only
    // that layer is left, flooded in the red end of the map.
    data->planeAxis = 3;
    data->clearAllSlices();
    data->setSlicePlanes(0, {20});
    data->insideViewMode = GridData::InsideIjkSlices;
    data->insideViewKind = 1;
    data->create3DPlot();
    const QImage slice(QString::fromStdString(exportPicture("spe10-model1-k20-slice.png")));
    ASSERT_FALSE(slice.isNull());
    const Coverage sliceCells = coverageOf(slice);
    EXPECT_GT(sliceCells.flooded, 0) << "the slice is drawn";
    EXPECT_LT(sliceCells.flooded, whole.flooded / 4) << "one layer of twenty";
    EXPECT_GT(redShare(slice), 0.9) << "the bottom layer's colour";

    // The IJK-blanking inside view: the window K 1..10 keeps the upper
    // half (porosity 0.05 .. 0.14, the blue end of the map).
    data->insideViewMode = 0;
    data->setIjkRange(0, 1, 100, 1, 1, 1, 10);
    data->setIjkBlankingShown(true);
    processIdle();
    ASSERT_EQ(GridData::InsideIjkBlanking, data->insideViewMode);
    const QImage window(QString::fromStdString(exportPicture("spe10-model1-ijk-blanking.png")));
    ASSERT_FALSE(window.isNull());
    const Coverage windowCells = coverageOf(window);
    EXPECT_GT(windowCells.flooded, whole.flooded / 4) << "half of the layers";
    EXPECT_LT(windowCells.flooded, whole.flooded * 3 / 4);
    EXPECT_LT(redShare(window), 0.1) << "no cell of the lower half";
    EXPECT_GE(windowCells.colours.size(), 3u) << "through several colours of the map";
}
