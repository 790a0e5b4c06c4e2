// Field plot tests: an engine with one page and frame that draws into a
// frame buffer object of its own (the host's drawing area), with helpers to
// read pixels where grid or frame points land, to click, and to build the
// data sets the tests draw.
#pragma once

#include "../DataFixtures.h"
#include "../TestSupport.h"

#include "GlTestKit.h"

#include <vxsdkbase/testing_gl.h>

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace fieldtest {

struct Color {
    int r = 0, g = 0, b = 0;
    bool operator==(const Color &o) const { return r == o.r && g == o.g && b == o.b; }
};

inline std::ostream &operator<<(std::ostream &out, const Color &c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline bool close(const Color &a, const Color &b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

#define EXPECT_COLOR(actual, expected, tolerance)                                                                   \
    EXPECT_TRUE(fieldtest::close((actual), (expected), (tolerance)))                                                 \
        << "colour " << (actual) << ", expected " << (expected)

const Color kWhite{255, 255, 255};
const Color kBlue{0, 0, 255};
const Color kRed{255, 0, 0};
// The small rainbow at a third and at two thirds.
const Color kThird{0, 255, 170};
const Color kTwoThirds{170, 255, 0};

class FieldTest : public vxtest::EngineTest {
protected:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    void SetUp() override
    {
        EngineTest::SetUp();
        screen_ = std::make_unique<gltest::GlContext>(kWidth, kHeight);
        initEngine();
        const auto client = reinterpret_cast<VexArbParam_t>(this);
        VexEngRenderQueryRegisterCallback(&FieldTest::query, client);
        VexEngRenderDestSizeRegisterCallback(&FieldTest::size, client);
        VexEngRenderDestRegisterCallback(&FieldTest::destination, client);
        VexEngSwapBuffersRegisterCallback(&FieldTest::swap, client);
        ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
        ASSERT_EQ(VexUtilWorkViewFitPaper(), TRUE);
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        screen_.reset();
    }

    // Draws the page into the screen.
    void draw()
    {
        ASSERT_EQ(VexUtilRedrawAll(TRUE), TRUE) << vxsdkbase::testing::lastErrorMessage();
        screen_->makeCurrent();
    }

    // The pixel at a work-area point (y downwards).
    Color pixel(double sx, double sy)
    {
        screen_->makeCurrent();
        const auto p = screen_->pixel(static_cast<int>(std::floor(sx)), kHeight - 1 - static_cast<int>(std::floor(sy)));
        return {p[0], p[1], p[2]};
    }
    Color gridPixel(double x, double y)
    {
        double sx = 0, sy = 0;
        gridToScreen(x, y, sx, sy);
        return pixel(sx, sy);
    }
    Color framePixel(double fx, double fy)
    {
        double sx = 0, sy = 0;
        frameToScreen(fx, fy, sx, sy);
        return pixel(sx, sy);
    }
    // Whether a colour is found within radius pixels of a work-area point.
    bool colorNear(double sx, double sy, int radius, const Color &wanted, int tolerance)
    {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (close(pixel(sx + dx, sy + dy), wanted, tolerance))
                    return true;
        return false;
    }

    static void gridToScreen(double x, double y, double &sx, double &sy)
    {
        sx = VexUtilConvertXPosition(CoordSys_Grid, CoordSys_Screen, x);
        sy = VexUtilConvertYPosition(CoordSys_Grid, CoordSys_Screen, y);
    }
    static void frameToScreen(double fx, double fy, double &sx, double &sy)
    {
        sx = VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Screen, fx);
        sy = VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Screen, fy);
    }

    void click(double sx, double sy, bool control = false)
    {
        const auto x = static_cast<int32_t>(std::floor(sx)), y = static_cast<int32_t>(std::floor(sy));
        const VexBoolean_t ctrl = control ? TRUE : FALSE;
        VexUtilDispatchWorkAreaEvent(x, y, 1, WorkAreaEvent_ButtonPress, FALSE, FALSE, ctrl);
        VexUtilDispatchWorkAreaEvent(x, y, 1, WorkAreaEvent_ButtonRelease, FALSE, FALSE, ctrl);
    }
    void clickGrid(double x, double y, bool control = false)
    {
        double sx = 0, sy = 0;
        gridToScreen(x, y, sx, sy);
        click(sx, sy, control);
    }
    void clickFrame(double fx, double fy, bool control = false)
    {
        double sx = 0, sy = 0;
        frameToScreen(fx, fy, sx, sy);
        click(sx, sy, control);
    }

    // A frame style value; offset names the object (contour group, ...).
    static void style(const std::vector<const char *> &path, LgIndex_t offset, double value, bool integer = true)
    {
        EXPECT_LE(vxtest::setStyle(path, offset, value, integer), SetValueReturnCode_DuplicateValue)
            << vxsdkbase::testing::lastErrorMessage();
    }
    // A style value of field map 1.
    static void mapStyle(const std::vector<const char *> &path, double value, bool integer = true)
    {
        std::vector<const char *> full = {"FieldMap"};
        full.insert(full.end(), path.begin(), path.end());
        style(full, 1, value, integer);
    }

    static void contourVariable(VexEntIndex_t var, int group = 1)
    {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(a, "ContourGroup", group);
        VexUtilArgListAppendInt(a, "Var", var);
        VexUtilArgListAppendInt(a, "LevelInitMode", ContourLevelsInitializationMode_ResetToNice);
        EXPECT_LE(VexUtilContourSetVariableX(a), SetValueReturnCode_DuplicateValue);
        VexUtilArgListDealloc(&a);
    }
    static void contourLevels(std::vector<double> levels, int group = 1)
    {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(a, "ContourLevelAction", ContourLevelAction_New);
        VexUtilArgListAppendInt(a, "ContourGroup", group);
        VexUtilArgListAppendInt(a, "NumValues", static_cast<LgIndex_t>(levels.size()));
        VexUtilArgListAppendArray(a, "RawData", levels.data());
        EXPECT_EQ(VexUtilContourLevelX(a), TRUE);
        VexUtilArgListDealloc(&a);
    }
    static void showLegend(bool show)
    {
        style({"GlobalContour", "Legend", "Show"}, 1, show ? 1 : 0);
    }

    // Data set "Grid" (X, Y nodal; P cell-centred): an ordered zone of nx by
    // ny cells with X = i, Y = j at the nodes and P = i + nx * j in cell
    // (i, j) (0-based), in a 2D frame fitted to it, flooded by P without a
    // legend.
    void makeGrid2D(int nx, int ny)
    {
        ASSERT_TRUE(vxtest::createDataSet("Grid", {"X", "Y", "P"}));
        ASSERT_TRUE(vxtest::addZoneX("Cells", ZoneType_Ordered, nx + 1, ny + 1, 1, {1, 1, 2}, {1, 1, 0}));
        std::vector<double> x, y, p((nx + 1) * (ny + 1), 0.0);
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                x.push_back(i);
                y.push_back(j);
                if (i < nx && j < ny)
                    p[static_cast<size_t>(i + j * (nx + 1))] = i + nx * j;
            }
        vxtest::setValues(1, 1, x);
        vxtest::setValues(1, 2, y);
        vxtest::setValues(1, 3, p);
        ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
        contourVariable(3);
        contourLevels({});
        showLegend(false);
        ASSERT_EQ(VexUtilViewFit(), TRUE);
    }

    // Data set title (X, Y, Z nodal, R cell-centred): an ordered zone of
    // ni x nj x nk nodes with X = i, Y = j, Z = k and R = cell(i, j, k) in
    // each cell, in a frame of the plot type flooded by R without a legend
    // (3D: seen from +Z).
    void makeOrderedBlock(const char *title, int ni, int nj, int nk, PlotType_e plotType,
                          const std::function<double(int i, int j, int k)> &cell)
    {
        ASSERT_TRUE(vxtest::createDataSet(title, {"X", "Y", "Z", "R"}));
        ASSERT_TRUE(vxtest::addZoneX(title, ZoneType_Ordered, ni, nj, nk, {1, 1, 1, 2}, {1, 1, 1, 0}));
        std::vector<double> x, y, z, r(static_cast<size_t>(ni * nj * nk), 0.0);
        for (int k = 0; k < nk; ++k)
            for (int j = 0; j < nj; ++j)
                for (int i = 0; i < ni; ++i) {
                    x.push_back(i);
                    y.push_back(j);
                    z.push_back(k);
                    if (i < ni - 1 && j < nj - 1 && k < nk - 1)
                        r[static_cast<size_t>(i + j * ni + k * ni * nj)] = cell(i, j, k);
                }
        vxtest::setValues(1, 1, x);
        vxtest::setValues(1, 2, y);
        vxtest::setValues(1, 3, z);
        vxtest::setValues(1, 4, r);
        ASSERT_EQ(VexUtilFrameSetPlotType(plotType), SetValueReturnCode_Ok);
        contourVariable(4);
        contourLevels({});
        showLegend(false);
        if (plotType == PlotType_Cartesian3D) {
            ASSERT_EQ(VexUtilReset3DAxes(), TRUE);
            ASSERT_EQ(VexUtilRotateToSpecificAngles(0, 0, 0), TRUE);
        }
        ASSERT_EQ(VexUtilViewFit(), TRUE);
    }

    // Data set "Block": makeOrderedBlock with the ramp R = i + (ni - 1) * j.
    void makeBlock(int ni, int nj, int nk, PlotType_e plotType)
    {
        makeOrderedBlock("Block", ni, nj, nk, plotType, [ni](int i, int j, int) { return i + (ni - 1) * j; });
    }

    // The two-brick fixture (X, Y, Z nodal, W cell-centred 1 and 2) in a 3D
    // frame seen from +Z, flooded by Z without a legend.
    void makeBricks3D()
    {
        vxtest::makeBrickFixture();
        ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
        contourVariable(3);
        contourLevels({});
        showLegend(false);
        ASSERT_EQ(VexUtilReset3DAxes(), TRUE);
        ASSERT_EQ(VexUtilRotateToSpecificAngles(0, 0, 0), TRUE);
        ASSERT_EQ(VexUtilViewFit(), TRUE);
    }

    // Keeps a picture of the screen in the tests' output folder.
    void saveScreen(const std::string &name)
    {
        screen_->makeCurrent();
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const auto p = screen_->pixel(x, kHeight - 1 - y);
                image.setPixel(x, y, qRgb(p[0], p[1], p[2]));
            }
        QDir().mkpath(FIELD_TEST_OUTPUT_DIR);
        image.save(QString(FIELD_TEST_OUTPUT_DIR) + "/" + QString::fromStdString(name) + ".png");
    }

    std::unique_ptr<gltest::GlContext> screen_;

private:
    static VexBoolean_t query(VexPageHandle_t, VexArbParam_t)
    {
        return TRUE;
    }
    static void size(VexPageHandle_t, VexArbParam_t, int32_t *width, int32_t *height)
    {
        *width = kWidth;
        *height = kHeight;
    }
    static VexBoolean_t destination(int32_t destination, VexArbParam_t, VexArbParam_t client)
    {
        if (destination == RenderDest_Page)
            reinterpret_cast<FieldTest *>(client)->screen_->makeCurrent();
        return TRUE;
    }
    static void swap(VexPageHandle_t, VexArbParam_t) {}
};

} // namespace fieldtest
