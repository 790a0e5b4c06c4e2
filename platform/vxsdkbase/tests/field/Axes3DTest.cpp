// The axis box of 3D plots and their orientation axis, checked by pixels
// around and inside a block seen from above.
#include "FieldTestSupport.h"

using namespace fieldtest;

namespace {

const Color kPurple{255, 0, 255};

class Axes3D : public FieldTest {
protected:
    // The block of 3 x 3 x 3 cells (X, Y, Z 0 to 3) seen from above; where
    // its edges lie in frame percent.
    void makeCube()
    {
        makeBlock(4, 4, 4, PlotType_Cartesian3D);
        double x0 = 0, y0 = 0, w = 0, h = 0;
        VexUtilFrameGetPosAndSize(&x0, &y0, &w, &h);
        // The view is 1.2 times the box diagonal wide.
        const double half = 1.5 / (1.2 * std::sqrt(27.0)) * 100.0;
        left_ = 50 - half;
        right_ = 50 + half;
        bottom_ = 50 - half * w / h;
        top_ = 50 + half * w / h;
    }

    // Pixels of a colour in a rectangle of frame percent.
    int count(double fx0, double fy0, double fx1, double fy1, const Color &wanted, int tolerance)
    {
        double sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
        frameToScreen(fx0, fy0, sx0, sy0);
        frameToScreen(fx1, fy1, sx1, sy1);
        int n = 0;
        for (double y = std::min(sy0, sy1); y <= std::max(sy0, sy1); y += 1.0)
            for (double x = std::min(sx0, sx1); x <= std::max(sx0, sx1); x += 1.0)
                n += close(pixel(x, y), wanted, tolerance) ? 1 : 0;
        return n;
    }
    int darkBelow()
    {
        return count(left_ + 1, bottom_ - 12, right_ + 5, bottom_ - 1, {0, 0, 0}, 110);
    }

    double left_ = 0, right_ = 0, bottom_ = 0, top_ = 0;
};

TEST_F(Axes3D, AnAxisShowsItsTicksLabelsAndTitleOnTheBoxOutline)
{
    makeCube();
    draw();
    EXPECT_EQ(darkBelow(), 0) << "no axes by default";
    style({"ThreeDAxis", "XDetail", "ShowAxis"}, -1, 1);
    draw();
    saveScreen("axis-box-x");
    const int labelled = darkBelow();
    EXPECT_GT(labelled, 50) << "ticks, tick labels and the title under the box";
    EXPECT_EQ(count(right_ + 1, bottom_, right_ + 15, top_, {0, 0, 0}, 110), 0) << "nothing on the right";
    // Without tick labels and title there is less.
    style({"ThreeDAxis", "XDetail", "TickLabel", "Show"}, -1, 0);
    style({"ThreeDAxis", "XDetail", "Title", "TitleMode"}, -1, 0);
    draw();
    EXPECT_LT(darkBelow(), labelled / 2);
    EXPECT_GT(darkBelow(), 0) << "the ticks stay";
    // The Y axis is labelled on the left.
    style({"ThreeDAxis", "XDetail", "ShowAxis"}, -1, 0);
    style({"ThreeDAxis", "YDetail", "ShowAxis"}, -1, 1);
    draw();
    EXPECT_EQ(darkBelow(), 0);
    EXPECT_GT(count(left_ - 12, bottom_, left_ - 1, top_, {0, 0, 0}, 110), 50);
}

TEST_F(Axes3D, GridLinesLieOnTheFacesTurnedAwayBehindTheData)
{
    makeCube();
    style({"ThreeDAxis", "XDetail", "ShowAxis"}, -1, 1);
    style({"ThreeDAxis", "XDetail", "Gridlines", "Show"}, -1, 1);
    style({"ThreeDAxis", "XDetail", "Gridlines", "Color"}, -1, 6); // purple
    style({"ThreeDAxis", "XDetail", "Gridlines", "LineThickness"}, -1, 0.4, false);
    draw();
    EXPECT_EQ(count(left_ + 1, bottom_ + 1, right_ - 1, top_ - 1, kPurple, 10), 0) << "the top face hides them";
    mapStyle({"Surfaces", "SurfacesToPlot"}, SurfacesToPlot_None);
    draw();
    saveScreen("axis-box-grid-lines");
    EXPECT_GT(count(left_ + 1, bottom_ + 1, right_ - 1, top_ - 1, kPurple, 10), 20) << "on the bottom face";
    // At X = 1: a third of the way across.
    double sx = 0, sy = 0;
    frameToScreen(left_ + (right_ - left_) / 3.0, 50, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 2, kPurple, 10));
}

TEST_F(Axes3D, TheOrientationAxisStandsWhereItIsPlaced)
{
    makeCube();
    style({"ThreeDAxis", "FrameAxis", "Color"}, -1, 6); // purple
    draw();
    EXPECT_EQ(count(2, 2, 20, 20, kPurple, 10), 0);
    style({"ThreeDAxis", "FrameAxis", "Show"}, -1, 1);
    style({"ThreeDAxis", "FrameAxis", "XYPos", "X"}, -1, 10.0, false);
    style({"ThreeDAxis", "FrameAxis", "XYPos", "Y"}, -1, 10.0, false);
    draw();
    saveScreen("orientation-axis");
    EXPECT_GT(count(2, 2, 20, 20, kPurple, 10), 10);
    // Seen from above, X runs to the right and Y up from the origin.
    double sx = 0, sy = 0;
    frameToScreen(14, 10, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 2, kPurple, 10)) << "the X line";
    frameToScreen(10, 14, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 2, kPurple, 10)) << "the Y line";
    frameToScreen(6, 10, sx, sy);
    EXPECT_FALSE(colorNear(sx, sy, 1, kPurple, 10)) << "nothing to the left";
}

} // namespace
