// What a page shows: work area, paper, frame background, border, header,
// XY plots and texts, probed pixel by pixel.
#include "DrawHost.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

using namespace drawtest;

namespace {

const QColor kWorkArea(161, 166, 176);

} // namespace

TEST_F(DrawTest, EmptyFrameShowsBackgroundBorderPaperAndWorkArea)
{
    ASSERT_EQ(setStyle({"FrameLayout", "BackgroundColor"}, 0, 2), SetValueReturnCode_Ok);
    ASSERT_EQ(setStyle({"FrameLayout", "BorderThickness"}, 1.0, 0), SetValueReturnCode_Ok); // about 2.5 pixels
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE) << lastError();
    const QImage image = host->pageImage();
    const QPoint left = framePixel(0, 50);
    EXPECT_LT(distance(pixel(image, framePixel(50, 50)), basic(2)), 10) << "background";
    EXPECT_LT(distance(pixel(image, left + QPoint(1, 0)), Qt::black), 30) << "border";
    EXPECT_LT(distance(pixel(image, left + QPoint(5, 0)), basic(2)), 10) << "inside the border";
    EXPECT_LT(distance(pixel(image, left - QPoint(6, 0)), Qt::white), 10) << "paper";
    EXPECT_LT(distance(pixel(image, {2, 2}), kWorkArea), 30) << "work area";

    // Without a border the background reaches the edge (on screen a faint
    // outline marks it); with a header the top of the frame takes its
    // colour.
    ASSERT_EQ(setStyle({"FrameLayout", "ShowBorder"}, 0, 0), SetValueReturnCode_Ok);
    ASSERT_EQ(setStyle({"FrameLayout", "ShowHeader"}, 0, 1), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
    const QImage second = host->pageImage();
    EXPECT_LT(distance(pixel(second, left + QPoint(2, 0)), basic(2)), 10);
    EXPECT_LT(distance(pixel(second, framePixel(30, 99)), basic(1)), 10) << "header";
    EXPECT_LT(distance(pixel(second, framePixel(30, 90)), basic(2)), 10) << "below the header";
}

TEST_F(DrawTest, TransparentFrameShowsThePaper)
{
    ASSERT_EQ(setStyle({"FrameLayout", "BackgroundColor"}, 0, 2), SetValueReturnCode_Ok);
    ASSERT_EQ(setStyle({"FrameLayout", "IsTransparent"}, 0, 1), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
    EXPECT_LT(distance(pixel(host->pageImage(), framePixel(50, 50)), Qt::white), 10);
}

TEST_F(DrawTest, FramesAreDrawnBottomToTop)
{
    // A second frame over the first, in blue; the first shows around it.
    ASSERT_EQ(setStyle({"FrameLayout", "BackgroundColor"}, 0, 2), SetValueReturnCode_Ok);
    const QPoint inFirst = framePixel(10, 50);
    ASSERT_EQ(VexUtilFrameCreateNew(TRUE, 3.0, 2.0, 3.0, 3.0), TRUE);
    ASSERT_EQ(setStyle({"FrameLayout", "BackgroundColor"}, 0, 3), SetValueReturnCode_Ok);
    const QPoint inSecond = framePixel(50, 50);
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
    const QImage image = host->pageImage();
    EXPECT_LT(distance(pixel(image, inFirst), basic(2)), 10);
    EXPECT_LT(distance(pixel(image, inSecond), basic(3)), 10);
}


TEST_F(DrawTest, XYLineOfThreePointsWithAxes)
{
    makeXYFrame({0, 1, 2}, {0, 1, 0});
    for (const auto &axis : {std::make_pair("XDetail", 2.0), std::make_pair("YDetail", 1.0)}) {
        ASSERT_LE(setStyle({"XYLineAxis", axis.first, "RangeMin"}, 0.0, 0, 1), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"XYLineAxis", axis.first, "RangeMax"}, axis.second, 0, 1),
                  SetValueReturnCode_DuplicateValue);
    }
    const testsupport::EngineSet maps{1};
    ASSERT_EQ(VexUtilLineMapSetLine("LineThickness", maps.get(), 1.0, 0), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilLineMapSetLine("Color", maps.get(), 0, 3), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE) << lastError();
    const QImage image = host->pageImage();

    // On the line: the middle of each segment.
    for (const auto &p : {std::make_pair(0.5, 0.5), std::make_pair(1.5, 0.5)})
        EXPECT_LT(distance(pixel(image, gridPixel(p.first, p.second)), basic(3)), 60)
            << "(" << p.first << ", " << p.second << ")";
    // Off the line: frame background.
    for (const auto &p : {std::make_pair(0.5, 0.9), std::make_pair(1.0, 0.2), std::make_pair(1.5, 0.9)})
        EXPECT_LT(distance(pixel(image, gridPixel(p.first, p.second)), Qt::white), 10)
            << "(" << p.first << ", " << p.second << ")";

    // The grid area has its border, and below and left of it lie the axes:
    // ticks and labels darken pixels there.
    EXPECT_LT(qGray(pixel(image, gridPixel(0, 0.5)).rgb()), 100) << "grid area border";
    auto darkIn = [&](QRect r) {
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ++dark;
        return dark;
    };
    const QPoint origin = gridPixel(0, 0), end = gridPixel(2, 0), top = gridPixel(0, 1);
    EXPECT_GT(darkIn(QRect(QPoint(origin.x(), origin.y() + 2), QPoint(end.x(), origin.y() + 25))), 20)
        << "X axis ticks and labels";
    EXPECT_GT(darkIn(QRect(QPoint(origin.x() - 30, top.y()), QPoint(origin.x() - 2, origin.y()))), 20)
        << "Y axis ticks and labels";
}

TEST_F(DrawTest, LogarithmicAxisPlacesDecadesEvenly)
{
    makeXYFrame({1, 10, 100}, {1, 1, 1});
    ASSERT_EQ(setStyle({"XYLineAxis", "XDetail", "CoordScale"}, 0, 1, 1), SetValueReturnCode_Ok);
    ASSERT_EQ(setStyle({"XYLineAxis", "XDetail", "RangeMin"}, 1.0, 0, 1), SetValueReturnCode_Ok);
    ASSERT_EQ(setStyle({"XYLineAxis", "XDetail", "RangeMax"}, 100.0, 0, 1), SetValueReturnCode_Ok);
    ASSERT_LE(setStyle({"XYLineAxis", "YDetail", "RangeMin"}, 0.0, 0, 1), SetValueReturnCode_DuplicateValue);
    ASSERT_EQ(setStyle({"XYLineAxis", "YDetail", "RangeMax"}, 2.0, 0, 1), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
    const int x1 = gridPixel(1, 1).x(), x10 = gridPixel(10, 1).x(), x100 = gridPixel(100, 1).x();
    EXPECT_NEAR(x10 - x1, x100 - x10, 1);
    const QImage image = host->pageImage();
    EXPECT_LT(qGray(pixel(image, gridPixel(3, 1)).rgb()), 200) << "the line across the decades";
}

TEST_F(DrawTest, TextChangesPixelsInsideItsBoxOnly)
{
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
    const QImage before = host->pageImage();
    const VexTextID_t text = VexUtilTextCreate(CoordSys_Frame, 50, 50, Units_Point, 24, "HELLO");
    ASSERT_NE(text, 0);
    VexUtilTextSetColor(text, 3);
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
    const QImage after = host->pageImage();

    // Anchored at its left baseline: the text lies right of and above (50, 50).
    const QPoint anchor = framePixel(50, 50);
    const double points = VexUtilConvertXDimension(CoordSys_Paper, CoordSys_Screen, 24.0 / 72.0);
    const QRect box(QPoint(anchor.x() - 1, anchor.y() - static_cast<int>(points)),
                    QPoint(anchor.x() + static_cast<int>(4 * points), anchor.y() + 1));
    int changed = 0, blue = 0, outside = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y))
                continue;
            if (!box.contains(x, y)) {
                ++outside;
                continue;
            }
            ++changed;
            const QColor c = after.pixelColor(x, y);
            if (c.blue() > c.red() + 60 && c.blue() > c.green() + 60)
                ++blue;
        }
    EXPECT_GT(changed, 30);
    EXPECT_GT(blue, 10);
    EXPECT_EQ(outside, 0);

    // A filled box behind it takes its fill colour around the letters.
    VexUtilTextBoxSetType(text, TextBox_Filled);
    VexUtilTextBoxSetFillColor(text, 5);
    VexUtilTextBoxSetMargin(text, 50);
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
    EXPECT_LT(distance(pixel(host->pageImage(), anchor + QPoint(-3, -2)), basic(5)), 10);
}

TEST_F(DrawTest, GeometriesAreDrawnWhereTheyStand)
{
    const VexGeomID_t rect = VexUtilGeomRectangleCreate(CoordSys_Frame, 10, 10, 20, 20);
    ASSERT_NE(rect, 0);
    VexUtilGeomSetIsFilled(rect, TRUE);
    VexUtilGeomSetFillColor(rect, 1);
    const VexGeomID_t circle = VexUtilGeomCircleCreate(CoordSys_Frame, 70, 70, 10);
    ASSERT_NE(circle, 0);
    VexUtilGeomSetColor(circle, 3);
    VexUtilGeomSetLineThickness(circle, 1.0);
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
    const QImage image = host->pageImage();
    EXPECT_LT(distance(pixel(image, framePixel(20, 20)), basic(1)), 10) << "inside the rectangle";
    EXPECT_LT(distance(pixel(image, framePixel(35, 20)), Qt::white), 10) << "beside it";
    EXPECT_LT(distance(pixel(image, framePixel(70, 70)), Qt::white), 10) << "a circle is not filled";
    EXPECT_LT(distance(pixel(image, framePixel(80, 70)), basic(3)), 80) << "on the circle";
}

TEST_F(DrawTest, EveryFontDrawsItsText)
{
    ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
    const QImage blank = host->pageImage();
    for (int font = Font_Helvetica; font <= Font_CourierBold; ++font) {
        SCOPED_TRACE(font);
        const VexTextID_t text = VexUtilTextCreate(CoordSys_Frame, 20, 50, Units_Frame, 10, "Ab");
        ASSERT_NE(text, 0);
        VexUtilTextSetFont(text, static_cast<Font_e>(font));
        ASSERT_EQ(VexUtilRedraw(TRUE), TRUE);
        EXPECT_NE(host->pageImage(), blank);
        VexUtilTextDelete(text);
    }
}

TEST_F(DrawTest, GridTextsStayInsideTheGridAreaUnlessClippedToTheFrame)
{
    makeXYFrame({0, 1}, {0, 1});
    ASSERT_LE(setStyle({"XYLineAxis", "XDetail", "RangeMin"}, 0.0, 0, 1), SetValueReturnCode_DuplicateValue);
    ASSERT_LE(setStyle({"XYLineAxis", "XDetail", "RangeMax"}, 1.0, 0, 1), SetValueReturnCode_DuplicateValue);
    ASSERT_EQ(setStyle({"GlobalLinePlot", "Legend", "Show"}, 0, 0), SetValueReturnCode_Ok);
    // A text at grid x = 1.02, just right of the grid area, in yellow.
    const VexTextID_t text = VexUtilTextCreate(CoordSys_Grid, 1.02, 0.5, Units_Frame, 6, "XX");
    ASSERT_NE(text, 0);
    VexUtilTextSetColor(text, 5);
    auto yellowPixels = [&] {
        EXPECT_EQ(VexUtilRedraw(TRUE), TRUE);
        const QImage image = host->pageImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += distance(image.pixelColor(x, y), basic(5)) < 100;
        return n;
    };
    EXPECT_EQ(yellowPixels(), 0) << "clipped to the grid area";
    VexUtilTextSetClipping(text, 1);
    EXPECT_GT(yellowPixels(), 10) << "clipped to the frame only";
}

TEST_F(DrawTest, GeometriesBeforeTheDataLieUnderItAndClipToTheGridAreaOrTheFrame)
{
    makeXYFrame({0, 1, 2}, {0, 1, 0});
    for (const auto &axis : {std::make_pair("XDetail", 2.0), std::make_pair("YDetail", 1.0)}) {
        ASSERT_LE(setStyle({"XYLineAxis", axis.first, "RangeMin"}, 0.0, 0, 1), SetValueReturnCode_DuplicateValue);
        ASSERT_LE(setStyle({"XYLineAxis", axis.first, "RangeMax"}, axis.second, 0, 1),
                  SetValueReturnCode_DuplicateValue);
    }
    ASSERT_EQ(setStyle({"GlobalLinePlot", "Legend", "Show"}, 0, 0), SetValueReturnCode_Ok);
    const testsupport::EngineSet maps{1};
    ASSERT_EQ(VexUtilLineMapSetLine("LineThickness", maps.get(), 1.0, 0), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilLineMapSetLine("Color", maps.get(), 0, 3), SetValueReturnCode_Ok);
    // A yellow band across the grid area, reaching past its right edge.
    const VexGeomID_t band = VexUtilGeomRectangleCreate(CoordSys_Grid, -0.5, 0.25, 3.0, 0.5);
    ASSERT_NE(band, 0);
    VexUtilGeomSetIsFilled(band, TRUE);
    VexUtilGeomSetFillColor(band, 5);
    VexUtilGeomSetColor(band, 5);

    struct Case {
        int32_t order, clipping;
        QColor onCurve, pastTheGridArea;
    };
    for (const Case &c : {Case{0, 0, basic(5), Qt::white}, Case{1, 0, basic(3), Qt::white},
                          Case{1, 1, basic(3), basic(5)}, Case{0, 1, basic(5), basic(5)}}) {
        SCOPED_TRACE("order " + std::to_string(c.order) + ", clipping " + std::to_string(c.clipping));
        VexUtilGeomSetDrawOrder(band, c.order);
        VexUtilGeomSetClipping(band, c.clipping);
        ASSERT_EQ(VexUtilRedraw(TRUE), TRUE) << lastError();
        const QImage image = host->pageImage();
        EXPECT_LT(distance(pixel(image, gridPixel(0.5, 0.5)), c.onCurve), 60) << "on the curve";
        EXPECT_LT(distance(pixel(image, gridPixel(1.0, 0.3)), basic(5)), 10) << "off the curve, inside the band";
        EXPECT_LT(distance(pixel(image, gridPixel(2.06, 0.5)), c.pastTheGridArea), 10) << "right of the grid area";
    }
}
