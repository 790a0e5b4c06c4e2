// Contour lines and their labels, checked by pixels on and beside the
// lines where the levels cross the values.
#include "FieldTestSupport.h"

using namespace fieldtest;

namespace {

const Color kBlack{0, 0, 0};

class ContourLines : public FieldTest {
protected:
    // Lines of contour group 2 over X (nodal, X = i) at the levels given, in
    // red, on the 3 x 3 grid of makeGrid2D.
    void linesOverX(std::vector<double> levels)
    {
        makeGrid2D(3, 3);
        contourVariable(1, 2);
        contourLevels(std::move(levels), 2);
        mapStyle({"Contour", "ContourType"}, ContourType_Lines);
        mapStyle({"Contour", "LineContourGroup"}, 2);
        mapStyle({"Contour", "Color"}, 1); // red
        mapStyle({"Contour", "LineThickness"}, 0.4, false);
    }

    // Pixels of a colour in a band of the screen around a grid column.
    int countNear(double x, double y0, double y1, const Color &wanted, int halfWidth)
    {
        double sx = 0, sy0 = 0, sy1 = 0, unused = 0;
        gridToScreen(x, y0, sx, sy0);
        gridToScreen(x, y1, unused, sy1);
        int n = 0;
        for (double y = std::min(sy0, sy1); y <= std::max(sy0, sy1); y += 1.0)
            for (int dx = -halfWidth; dx <= halfWidth; ++dx)
                n += close(pixel(sx + dx, y), wanted, 8) ? 1 : 0;
        return n;
    }
};

TEST_F(ContourLines, LinesFallWhereTheValuesCrossTheLevels)
{
    linesOverX({0.5, 1.5, 2.5});
    draw();
    saveScreen("contour-lines-2d");
    double sx = 0, sy = 0;
    for (double x : {0.5, 1.5, 2.5}) {
        gridToScreen(x, 1.5, sx, sy);
        EXPECT_TRUE(colorNear(sx, sy, 2, kRed, 8)) << "a line at X = " << x;
    }
    // Lines only: between the lines nothing is flooded.
    EXPECT_COLOR(gridPixel(1.0, 1.5), kWhite, 0);
    EXPECT_COLOR(gridPixel(2.0, 0.7), kWhite, 0);

    // Flood and lines: the lines lie over the flooded cells.
    mapStyle({"Contour", "ContourType"}, ContourType_Overlay);
    contourLevels({1.5, 4.5, 7.5});
    draw();
    saveScreen("contour-lines-over-flood");
    gridToScreen(1.5, 1.5, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 2, kRed, 8));
    EXPECT_COLOR(gridPixel(1.2, 1.5), kThird, 3) << "P = 4 in the cell beside the line";
}

TEST_F(ContourLines, ColourByLevelAndLinesOfCellCentredValues)
{
    // A colour below 0 draws each level in its colour in the group's map:
    // three levels, four bands, the second level's band a third up the map.
    linesOverX({0.5, 1.5, 2.5});
    mapStyle({"Contour", "Color"}, -1);
    draw();
    double sx = 0, sy = 0;
    gridToScreen(0.5, 1.5, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 2, kThird, 8)) << "level 0.5 above band 0";
    gridToScreen(2.5, 1.5, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 2, kRed, 8)) << "level 2.5 opens the last band";

    // P is cell-centred (0 to 8, row by row): averaged onto the nodes it
    // crosses 4 between the second and third rows of cells.
    contourVariable(3, 2);
    contourLevels({4.0}, 2);
    mapStyle({"Contour", "Color"}, 3); // blue
    draw();
    saveScreen("contour-lines-cell-centred");
    EXPECT_GT(countNear(1.5, 0.9, 2.1, kBlue, 30), 0);
    EXPECT_EQ(countNear(1.5, 2.6, 2.95, kBlue, 30), 0) << "no line in the top row";
    // A group without levels has no lines.
    contourLevels({}, 2);
    draw();
    EXPECT_EQ(countNear(1.5, 0.1, 2.9, kBlue, 30), 0);
}

TEST_F(ContourLines, LabelsStandOnTheLinesOfTheLabelledLevels)
{
    linesOverX({1.5});
    style({"GlobalContour", "Labels", "Color"}, 2, 3); // blue
    style({"GlobalContour", "Labels", "TextShape", "Height"}, 2, 4.0, false);
    draw();
    EXPECT_EQ(countNear(1.5, 0.05, 2.95, kBlue, 40), 0) << "labels are off by default";
    style({"GlobalContour", "Labels", "Show"}, 2, 1);
    draw();
    saveScreen("contour-labels");
    EXPECT_GT(countNear(1.5, 0.05, 2.95, kBlue, 40), 0);
    EXPECT_EQ(countNear(0.5, 0.05, 2.95, kBlue, 20), 0) << "nothing away from the line";
    // A line shorter than the spacing still gets one label, halfway along.
    style({"GlobalContour", "Labels", "Spacing"}, 2, 500.0, false);
    draw();
    EXPECT_GT(countNear(1.5, 1.2, 1.8, kBlue, 40), 0);
    EXPECT_EQ(countNear(1.5, 0.05, 0.9, kBlue, 40) + countNear(1.5, 2.1, 2.95, kBlue, 40), 0);
    style({"GlobalContour", "Labels", "Spacing"}, 2, 25.0, false);
    // Every second level from the first: level 2.5 has none.
    contourLevels({1.5, 2.5}, 2);
    style({"GlobalContour", "Labels", "AutoLevelSkip"}, 2, 2);
    draw();
    EXPECT_GT(countNear(1.5, 0.05, 2.95, kBlue, 40), 0);
    EXPECT_EQ(countNear(2.5, 0.05, 2.95, kBlue, 15), 0);
}

TEST_F(ContourLines, LinesOnTheFacesOfBricksIn3D)
{
    makeBricks3D();
    // Lines of X at 0.5 and 1.5 across the top faces, seen from above.
    contourVariable(1, 2);
    contourLevels({0.5, 1.5}, 2);
    mapStyle({"Contour", "ContourType"}, ContourType_Overlay);
    mapStyle({"Contour", "LineContourGroup"}, 2);
    mapStyle({"Contour", "LineThickness"}, 0.4, false);
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("UseLightingEffect", FALSE), SetValueReturnCode_Ok);
    draw();
    saveScreen("contour-lines-3d");
    // The bricks span X 0 to 2 over the frame's middle: X = 0.5 and 1.5 lie
    // a quarter of the way in from each end.
    const Color middle = framePixel(50, 50);
    EXPECT_COLOR(middle, kRed, 8) << "the flood between the lines";
    int black = 0;
    for (double fx = 20; fx <= 80; fx += 0.25)
        black += close(framePixel(fx, 50), kBlack, 40) ? 1 : 0;
    EXPECT_GE(black, 2) << "two black lines across the top";
}

} // namespace
