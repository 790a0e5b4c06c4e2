// Field plots as the engine draws them, checked by the colours of pixels
// where cells, faces and lines must appear.
#include "FieldTestSupport.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <vxsdkbase/ScatterSymbolManager.h>

#include <string>
#include <utility>
#include <vector>

using namespace fieldtest;

namespace {

class FieldPlot : public FieldTest {
protected:
    // The pixel at a frame point.
    std::function<Color(double, double)> pixelOfFrame()
    {
        return [this](double fx, double fy) { return framePixel(fx, fy); };
    }
};

// Line art of the tests: a purple unit square above and right of its
// point; the points asked for are kept.
std::vector<std::pair<VexEntIndex_t, LgIndex_t>> g_artAsked;

LineArtList &squareArt(LineArtList &art, VexEntIndex_t zone, LgIndex_t point)
{
    g_artAsked.emplace_back(zone, point);
    LineArtElement square;
    square.filled = TRUE;
    square.color = 6;
    square.points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    art.push_back(square);
    return art;
}

} // namespace

TEST_F(FieldPlot, ThreeLevelsFloodTheCellsOfA2DGridInBands)
{
    makeGrid2D(3, 3);
    // P runs 0 to 8; the levels cut it into four bands.
    contourLevels({1.5, 4.5, 7.5});
    draw();
    saveScreen("flood-2d-three-levels");
    const Color band[4] = {kBlue, kThird, kTwoThirds, kRed};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const double p = i + 3 * j;
            const int b = p < 1.5 ? 0 : p < 4.5 ? 1 : p < 7.5 ? 2 : 3;
            SCOPED_TRACE("cell " + std::to_string(i) + ", " + std::to_string(j));
            EXPECT_COLOR(gridPixel(i + 0.5, j + 0.5), band[b], 3);
        }
    // Outside the zone: the frame's background.
    EXPECT_COLOR(gridPixel(-0.05, 1.5), kWhite, 0);
}

TEST_F(FieldPlot, ARampShowsTheColourMapsEndsAtItsLowestAndHighestCells)
{
    // 10 x 10 x 3 nodes: in 2D the cells are seen from above.
    makeBlock(10, 10, 3, PlotType_Cartesian2D);
    draw();
    saveScreen("ramp-2d");
    EXPECT_COLOR(gridPixel(0.5, 0.5), kBlue, 2);
    EXPECT_COLOR(gridPixel(8.5, 8.5), kRed, 2);

    // The same seen from +Z in 3D.
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilReset3DAxes(), TRUE);
    ASSERT_EQ(VexUtilRotateToSpecificAngles(0, 0, 0), TRUE);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    draw();
    saveScreen("ramp-3d");
    // The block's centre (4.5, 4.5) is the frame's centre; the view width
    // is 1.2 times the box diagonal.
    const double width = 1.2 * std::sqrt(9.0 * 9.0 + 9.0 * 9.0 + 2.0 * 2.0);
    double fw = 0, fh = 0, x0 = 0, y0 = 0;
    VexUtilFrameGetPosAndSize(&x0, &y0, &fw, &fh);
    const double aspect = fw / fh;
    auto frameOf = [&](double x, double y, double &fx, double &fy) {
        fx = 50 + (x - 4.5) / width * 100;
        fy = 50 + (y - 4.5) / width * 100 * aspect;
    };
    double fx = 0, fy = 0;
    frameOf(0.5, 0.5, fx, fy);
    EXPECT_COLOR(framePixel(fx, fy), kBlue, 8);
    frameOf(8.5, 8.5, fx, fy);
    EXPECT_COLOR(framePixel(fx, fy), kRed, 8);
}

TEST_F(FieldPlot, ABrickSeenFromAboveShowsItsTopFace)
{
    makeBricks3D();
    // Flooded by Z: the top face (Z = 1) is the high end, the bottom the low.
    draw();
    saveScreen("bricks-from-above");
    EXPECT_COLOR(framePixel(40, 50), kRed, 8);
    EXPECT_COLOR(framePixel(60, 50), kRed, 8);
    // From below the bottom faces show.
    ASSERT_EQ(VexUtilRotateToSpecificAngles(180, 0, 0), TRUE);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    draw();
    saveScreen("bricks-from-below");
    EXPECT_COLOR(framePixel(40, 50), kBlue, 8);
    EXPECT_COLOR(framePixel(60, 50), kBlue, 8);
}

TEST_F(FieldPlot, CellCentredValuesColourWholeBricks)
{
    makeBricks3D();
    contourVariable(4); // W: 1 and 2
    contourLevels({});
    draw();
    EXPECT_COLOR(framePixel(40, 50), kBlue, 8);
    EXPECT_COLOR(framePixel(60, 50), kRed, 8);
}

TEST_F(FieldPlot, BlankedCellsAreNotDrawn)
{
    makeGrid2D(3, 3);
    contourLevels({1.5, 4.5, 7.5});
    // Blank the cell with P = 4, the middle one.
    style({"Blanking", "Value", "Include"}, -1, 1);
    style({"Blanking", "Value", "Constraint", "Include"}, 1, 1);
    style({"Blanking", "Value", "Constraint", "VarA"}, 1, 3);
    style({"Blanking", "Value", "Constraint", "RelOp"}, 1, 4);
    style({"Blanking", "Value", "Constraint", "ValueCutoff"}, 1, 4.0, false);
    draw();
    saveScreen("blanked-2d");
    EXPECT_COLOR(gridPixel(1.5, 1.5), kWhite, 0);
    EXPECT_COLOR(gridPixel(0.5, 1.5), kThird, 3) << "the cell beside it stays";
    // Without blanking for the field map it comes back.
    mapStyle({"Effects", "UseValueBlanking"}, 0);
    draw();
    EXPECT_COLOR(gridPixel(1.5, 1.5), kThird, 3);
}

TEST_F(FieldPlot, ABlankedBrickExposesTheFaceOfItsNeighbour)
{
    makeBricks3D();
    // Blank the brick with W = 1 (the left one).
    style({"Blanking", "Value", "Include"}, -1, 1);
    style({"Blanking", "Value", "Constraint", "Include"}, 1, 1);
    style({"Blanking", "Value", "Constraint", "VarA"}, 1, 4);
    style({"Blanking", "Value", "Constraint", "RelOp"}, 1, 4);
    style({"Blanking", "Value", "Constraint", "ValueCutoff"}, 1, 1.0, false);
    draw();
    EXPECT_COLOR(framePixel(40, 50), kWhite, 0);
    EXPECT_COLOR(framePixel(60, 50), kRed, 8);
    // Looking along +X from the -X side, the face the blanked brick hid
    // (X = 1) is in front: its corners run from Z 0 to 1, so its middle is
    // the middle of the map.
    ASSERT_EQ(VexUtilRotateToSpecificAngles(90, -90, 0), TRUE);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    draw();
    saveScreen("blanked-brick-side");
    const Color middle = framePixel(50, 50);
    EXPECT_GT(middle.g, 150) << middle << " is the middle of the small rainbow";
}

TEST_F(FieldPlot, ColourMapKindsAndReversal)
{
    struct Case {
        int kind;
        bool reverse;
        Color low, high;
    };
    const Case cases[] = {
        {0, false, kBlue, kRed},
        {0, true, kRed, kBlue},
        {3, false, {0, 0, 0}, kWhite},
        {6, false, kBlue, kRed},
        {1, false, {128, 0, 192}, {255, 0, 160}},
    };
    makeGrid2D(3, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.reverse ? " reversed" : ""));
        style({"GlobalColorMap", "ContourColorMap"}, 1, c.kind);
        style({"GlobalContour", "ColorMapFilter", "ReverseColorMap"}, 1, c.reverse ? 1 : 0);
        draw();
        EXPECT_COLOR(gridPixel(0.5, 0.5), c.low, 2);
        EXPECT_COLOR(gridPixel(2.5, 2.5), c.high, 2);
    }
    // A kind that is not built in is refused.
    EXPECT_GE(vxtest::setStyle({"GlobalColorMap", "ContourColorMap"}, 1, 2), SetValueReturnCode_InvalidValue);
}

TEST_F(FieldPlot, CutOffValuesAreNotFloodedButShaded)
{
    makeGrid2D(3, 3);
    style({"GlobalContour", "ColorCutoff", "IncludeMax"}, 1, 1);
    style({"GlobalContour", "ColorCutoff", "RangeMax"}, 1, 5.5, false);
    draw();
    EXPECT_COLOR(gridPixel(2.5, 2.5), kWhite, 0) << "P = 8 is above the cut-off";
    EXPECT_COLOR(gridPixel(0.5, 0.5), kBlue, 2);
    // With the shade layer the cut-off cells take the shade colour.
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowShade", TRUE), SetValueReturnCode_Ok);
    mapStyle({"Shade", "Color"}, 5); // yellow
    draw();
    EXPECT_COLOR(gridPixel(2.5, 2.5), (Color{255, 255, 0}), 0);
}

TEST_F(FieldPlot, ShadeMeshAndTranslucency)
{
    makeGrid2D(3, 3);
    mapStyle({"Contour", "Show"}, 0);
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowShade", TRUE), SetValueReturnCode_Ok);
    mapStyle({"Shade", "Color"}, 3); // blue
    draw();
    EXPECT_COLOR(gridPixel(1.5, 1.5), kBlue, 0);
    // The mesh: lines between the cells.
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowMesh", TRUE), SetValueReturnCode_Ok);
    mapStyle({"Mesh", "Color"}, 1); // red
    draw();
    saveScreen("shade-and-mesh");
    double sx = 0, sy = 0;
    gridToScreen(1.0, 1.5, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 1, kRed, 0)) << "a mesh line between two cells";
    EXPECT_COLOR(gridPixel(1.5, 1.5), kBlue, 0) << "cell centres keep their shade";
    // Half translucent over the white frame.
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowMesh", FALSE), SetValueReturnCode_Ok);
    mapStyle({"Effects", "UseTranslucency"}, 1);
    mapStyle({"Effects", "SurfaceTranslucency"}, 50);
    draw();
    EXPECT_COLOR(gridPixel(1.5, 1.5), (Color{127, 127, 255}), 2);
}

TEST_F(FieldPlot, LineZonesAreDrawnAsLines)
{
    ASSERT_TRUE(vxtest::createDataSet("Well", {"X", "Y"}));
    ASSERT_TRUE(vxtest::addZoneX("Path", ZoneType_FELineSeg, 3, 2, 0));
    vxtest::setValues(1, 1, {0, 1, 2});
    vxtest::setValues(1, 2, {0, 1, 1});
    NodeMap_s *map = VexUtilDataNodeGetWritableRef(1);
    ASSERT_NE(map, nullptr);
    const LgIndex_t nodes[4] = {1, 2, 2, 3};
    VexUtilDataNodeArraySetByRef(map, 1, 4, nodes);
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    mapStyle({"Mesh", "Color"}, 3); // blue
    mapStyle({"Mesh", "LineThickness"}, 0.5, false);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    draw();
    saveScreen("line-zone");
    double sx = 0, sy = 0;
    gridToScreen(1.5, 1.0, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 2, kBlue, 0));
    gridToScreen(0.5, 0.5, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 2, kBlue, 0));
    EXPECT_COLOR(gridPixel(1.5, 0.25), kWhite, 0);
}

TEST_F(FieldPlot, TheLegendShowsTheBands)
{
    makeGrid2D(3, 3);
    contourLevels({1.5, 4.5, 7.5});
    showLegend(true);
    // Away from the plot: the top left corner of the frame.
    style({"GlobalContour", "Legend", "XYPos", "X"}, 1, 2.0, false);
    style({"GlobalContour", "Legend", "XYPos", "Y"}, 1, 98.0, false);
    style({"GlobalContour", "Legend", "AnchorAlignment"}, 1, AnchorAlignment_TopLeft);
    draw();
    saveScreen("legend");
    // Every band's colour is somewhere in the legend's corner.
    double sx = 0, sy = 0, ex = 0, ey = 0;
    frameToScreen(2, 98, sx, sy);
    frameToScreen(25, 60, ex, ey);
    for (const Color &wanted : {kBlue, kThird, kTwoThirds, kRed}) {
        bool found = false;
        for (double y = sy; y < ey && !found; y += 2)
            for (double x = sx; x < ex && !found; x += 2)
                found = close(pixel(x, y), wanted, 2);
        EXPECT_TRUE(found) << wanted;
    }
    // Hidden, the corner is empty.
    showLegend(false);
    draw();
    EXPECT_COLOR(framePixel(5, 90), kWhite, 0);
}

TEST_F(FieldPlot, AContinuousDistributionSpreadsTheMapFromTheFirstLevelToTheLast)
{
    makeGrid2D(3, 3);
    contourLevels({0.0, 4.0, 8.0});
    showLegend(true);
    style({"GlobalContour", "Legend", "XYPos", "X"}, 1, 2.0, false);
    style({"GlobalContour", "Legend", "XYPos", "Y"}, 1, 98.0, false);
    style({"GlobalContour", "Legend", "AnchorAlignment"}, 1, AnchorAlignment_TopLeft);
    const Color cyan{0, 255, 255}, green{0, 255, 0}, yellow{255, 255, 0};
    auto legendHas = [&](const Color &wanted) {
        double sx = 0, sy = 0, ex = 0, ey = 0;
        frameToScreen(2, 98, sx, sy);
        frameToScreen(25, 60, ex, ey);
        for (double y = sy; y < ey; y += 1)
            for (double x = sx; x < ex; x += 1)
                if (close(pixel(x, y), wanted, 4))
                    return true;
        return false;
    };
    struct Case {
        int distribution;
        Color p0, p2, p4, p6, p8;
        bool greenInLegend;
    };
    // Banded: four bands at 0, 1/3, 2/3 and 1 of the map; continuous: the
    // value's place between the first level and the last.
    for (const Case &c : {Case{0, kThird, kThird, kTwoThirds, kTwoThirds, kRed, false},
                          Case{1, kBlue, cyan, green, yellow, kRed, true}}) {
        SCOPED_TRACE("distribution " + std::to_string(c.distribution));
        style({"GlobalContour", "ColorMapFilter", "ColorMapDistribution"}, 1, c.distribution);
        draw();
        saveScreen("distribution-" + std::to_string(c.distribution));
        // P = i + 3 j in cell (i, j).
        EXPECT_COLOR(gridPixel(0.5, 0.5), c.p0, 6);
        EXPECT_COLOR(gridPixel(2.5, 0.5), c.p2, 6);
        EXPECT_COLOR(gridPixel(1.5, 1.5), c.p4, 6);
        EXPECT_COLOR(gridPixel(0.5, 2.5), c.p6, 6);
        EXPECT_COLOR(gridPixel(2.5, 2.5), c.p8, 6);
        EXPECT_EQ(legendHas(green), c.greenInLegend) << "the middle of the map in the legend";
    }
}

TEST_F(FieldPlot, ZoneVertexBuffersAreKeptUntilWhatTheyShowChanges)
{
    makeBricks3D();
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowMesh", TRUE), SetValueReturnCode_Ok);
    draw();
    const uint64_t first = vxsdkbase::testing::fieldVertexMeshUploads();
    EXPECT_GT(first, 0u);
    EXPECT_EQ(vxsdkbase::testing::fieldDisplayListCompiles(), 0u) << "zones draw from vertex buffers";
    draw();
    EXPECT_EQ(vxsdkbase::testing::fieldVertexMeshUploads(), first) << "nothing changed";
    // A new view needs no new vertices.
    ASSERT_EQ(VexUtilRotateToSpecificAngles(60, 30, 0), TRUE);
    draw();
    EXPECT_EQ(vxsdkbase::testing::fieldVertexMeshUploads(), first) << "the view changed only";
    // New values do.
    FieldData_s *z = VexUtilDataValueGetWritableNativeRef(1, 3);
    ASSERT_NE(z, nullptr);
    VexUtilDataValueSetByRef(z, 1, 0.5);
    draw();
    const uint64_t second = vxsdkbase::testing::fieldVertexMeshUploads();
    EXPECT_GT(second, first);
    // Another mesh colour makes the mesh again, not the faces.
    mapStyle({"Mesh", "Color"}, 1); // red
    draw();
    EXPECT_EQ(vxsdkbase::testing::fieldVertexMeshUploads(), second + 1);
    // A zone no longer shown gives its buffers back.
    const size_t before = vxsdkbase::testing::fieldVertexMeshCount();
    EXPECT_GE(before, 2u);
    const testsupport::EngineSet maps{1};
    ASSERT_EQ(VexUtilFieldMapSetActive(maps.get(), AssignOp_MinusEquals), SetValueReturnCode_Ok);
    draw();
    EXPECT_LT(vxsdkbase::testing::fieldVertexMeshCount(), before);
}

TEST_F(FieldPlot, A2DPlotHasItsAxesAlongTheGridArea)
{
    makeGrid2D(3, 3);
    draw();
    // The X axis line along the bottom of the grid area (10 % of the frame
    // by default), the Y axis line along its left edge.
    double sx = 0, sy = 0;
    frameToScreen(50, 10, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 2, {0, 0, 0}, 60)) << "X axis line";
    frameToScreen(10, 50, sx, sy);
    EXPECT_TRUE(colorNear(sx, sy, 2, {0, 0, 0}, 60)) << "Y axis line";
    // Hidden, the line is gone.
    style({"TwoDAxis", "XDetail", "AxisLine", "Show"}, -1, 0);
    draw();
    frameToScreen(50, 10, sx, sy);
    EXPECT_FALSE(colorNear(sx, sy, 2, {0, 0, 0}, 60));
}

TEST_F(FieldPlot, A2DPlotShowsOnlyItsShownAxesAndItsGridAreaBorderWhenAsked)
{
    makeGrid2D(3, 3);
    const Color purple{255, 0, 255};
    // Dark pixels of an axis: its line and the labels beside it.
    auto axisNear = [&](double fx, double fy) {
        double sx = 0, sy = 0;
        frameToScreen(fx, fy, sx, sy);
        return colorNear(sx, sy, 2, {0, 0, 0}, 60);
    };
    auto borderAt = [&](double fx, double fy) {
        double sx = 0, sy = 0;
        frameToScreen(fx, fy, sx, sy);
        return colorNear(sx, sy, 2, purple, 30);
    };
    style({"TwoDAxis", "GridArea", "Color"}, -1, 6);
    style({"TwoDAxis", "GridArea", "LineThickness"}, -1, 0.5, false);
    struct Case {
        bool showX, showY, border;
    };
    for (const Case &c : {Case{true, true, false}, Case{false, true, true}, Case{true, false, true},
                          Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.showX) + std::to_string(c.showY) + std::to_string(c.border));
        style({"TwoDAxis", "XDetail", "ShowAxis"}, -1, c.showX);
        style({"TwoDAxis", "YDetail", "ShowAxis"}, -1, c.showY);
        style({"TwoDAxis", "GridArea", "DrawBorder"}, -1, c.border);
        draw();
        EXPECT_EQ(axisNear(50, 10), c.showX) << "X axis line";
        EXPECT_EQ(axisNear(10, 50), c.showY) << "Y axis line";
        EXPECT_EQ(borderAt(90, 50), c.border) << "right edge of the grid area";
        EXPECT_EQ(borderAt(50, 90), c.border) << "top edge of the grid area";
    }
}

TEST_F(FieldPlot, FiniteElementSurfacesAndBricksIn2D)
{
    // Two quadrilaterals and a triangle side by side, W cell-centred 0, 1, 2.
    ASSERT_TRUE(vxtest::createDataSet("Elements", {"X", "Y", "W"}));
    ASSERT_TRUE(vxtest::addZoneX("Quads", ZoneType_FEQuad, 7, 3, 0, {1, 1, 1}, {1, 1, 0}));
    vxtest::setValues(1, 1, {0, 1, 2, 0, 1, 2, 3});
    vxtest::setValues(1, 2, {0, 0, 0, 1, 1, 1, 0});
    vxtest::setValues(1, 3, {0, 1, 2});
    NodeMap_s *map = VexUtilDataNodeGetWritableRef(1);
    ASSERT_NE(map, nullptr);
    // The third element repeats a corner: a triangle.
    const LgIndex_t nodes[12] = {1, 2, 5, 4, 2, 3, 6, 5, 3, 7, 6, 6};
    VexUtilDataNodeArraySetByRef(map, 1, 12, nodes);
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    contourVariable(3);
    contourLevels({});
    showLegend(false);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    draw();
    saveScreen("fe-surfaces-2d");
    EXPECT_COLOR(gridPixel(0.5, 0.5), kBlue, 2);
    EXPECT_COLOR(gridPixel(1.5, 0.5), (Color{0, 255, 0}), 2);
    EXPECT_COLOR(gridPixel(2.3, 0.3), kRed, 2);
    EXPECT_COLOR(gridPixel(2.8, 0.8), kWhite, 0) << "outside the triangle";
}

TEST_F(FieldPlot, BricksIn2DShowTheirTopFaces)
{
    vxtest::makeBrickFixture();
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    contourVariable(3); // Z: the top is the high end
    contourLevels({});
    showLegend(false);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    draw();
    EXPECT_COLOR(gridPixel(0.5, 0.5), kRed, 2);
    EXPECT_COLOR(gridPixel(1.5, 0.5), kRed, 2);
}

TEST_F(FieldPlot, ScatterSymbolsAtTheNodesAndRGBFlooding)
{
    makeGrid2D(3, 3);
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowScatter", TRUE), SetValueReturnCode_Ok);
    mapStyle({"Scatter", "FrameSize"}, 4.0, false);
    mapStyle({"Scatter", "FillMode"}, FillMode_UseSpecificColor);
    mapStyle({"Scatter", "FillColor"}, 6); // purple
    mapStyle({"Scatter", "SymbolShape", "GeomShape"}, GeomShape_Circle);
    draw();
    saveScreen("scatter");
    EXPECT_COLOR(gridPixel(1.0, 2.0), (Color{255, 0, 255}), 0) << "a symbol on node (1, 2)";
    EXPECT_COLOR(gridPixel(1.5, 1.5), (Color{0, 255, 0}), 3) << "between the nodes the flood";

    // RGB: red and blue from X, green from Y, over 0 to 3; each cell takes
    // the mean of its corners.
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowScatter", FALSE), SetValueReturnCode_Ok);
    style({"GlobalRGB", "RedChannelVar"}, -1, 1);
    style({"GlobalRGB", "GreenChannelVar"}, -1, 2);
    style({"GlobalRGB", "BlueChannelVar"}, -1, 1);
    style({"GlobalRGB", "RangeMax"}, -1, 3.0, false);
    mapStyle({"Contour", "FloodColoring"}, 0);
    mapStyle({"Contour", "ContourType"}, ContourType_AverageCell);
    draw();
    // Cell (2, 0): corners X 2 and 3, Y 0 and 1.
    EXPECT_COLOR(gridPixel(2.5, 0.5), (Color{213, 43, 213}), 2);
    // A channel of another value location colours nothing.
    style({"GlobalRGB", "BlueChannelVar"}, -1, 3);
    draw();
    EXPECT_COLOR(gridPixel(2.5, 0.5), kWhite, 0);
}

TEST_F(FieldPlot, ScatterSymbolsFilledWithoutAFillModeAndSizedByAVariable)
{
    makeGrid2D(3, 3);
    const Color purple{255, 0, 255};
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowScatter", TRUE), SetValueReturnCode_Ok);
    mapStyle({"Scatter", "FrameSize"}, 4.0, false);
    mapStyle({"Scatter", "FillColor"}, 6);
    mapStyle({"Scatter", "SymbolShape", "GeomShape"}, GeomShape_Circle);
    // Fill mode none: an outline, unless the shape says filled.
    draw();
    EXPECT_FALSE(close(gridPixel(1.0, 2.0), purple, 0));
    mapStyle({"Scatter", "SymbolShape", "IsFilled"}, 1);
    draw();
    EXPECT_COLOR(gridPixel(1.0, 2.0), purple, 0);

    // Sized by X: a node's diameter 0.3 X grid units, none at X = 0.
    mapStyle({"Scatter", "SizeByVariable"}, 1);
    style({"GlobalScatter", "Var"}, -1, 1);
    style({"GlobalScatter", "RelativeSize"}, -1, 0.3, false);
    style({"GlobalScatter", "RelativeSizeInGridUnits"}, -1, 1);
    draw();
    saveScreen("scatter-by-variable");
    EXPECT_FALSE(close(gridPixel(0.0, 1.0), purple, 0)) << "X = 0: no symbol";
    EXPECT_COLOR(gridPixel(1.1, 1.0), purple, 0) << "X = 1: radius 0.15";
    EXPECT_FALSE(close(gridPixel(1.2, 1.0), purple, 0));
    EXPECT_COLOR(gridPixel(2.25, 1.0), purple, 0) << "X = 2: radius 0.3";
    EXPECT_FALSE(close(gridPixel(2.4, 1.0), purple, 0));

    // In frame units: X times 0.3 tenths of the frame height.
    style({"GlobalScatter", "RelativeSizeInGridUnits"}, -1, 0);
    draw();
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, sx = 0, sy = 0;
    frameToScreen(0, 0, x0, y0);
    frameToScreen(0, 100, x1, y1);
    const double radius = 0.5 * 0.06 * (y0 - y1); // node X = 2: 0.6 tenths of the frame height across
    gridToScreen(2.0, 1.0, sx, sy);
    EXPECT_COLOR(pixel(sx + 0.8 * radius, sy), purple, 0);
    EXPECT_FALSE(close(pixel(sx + 1.25 * radius, sy), purple, 0));

    // Without a size variable every symbol keeps the frame size.
    style({"GlobalScatter", "Var"}, -1, 0);
    draw();
    EXPECT_COLOR(gridPixel(0.0, 1.0), purple, 0);
}

TEST_F(FieldPlot, LineArtSymbolsOfAGridFrameComeFromTheFramesProvider)
{
    makeGrid2D(3, 3);
    const Color purple{255, 0, 255};
    g_artAsked.clear();
    ScatterSymbolManager_s *manager = VexUtilExtendedScatterSymbolGetManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->registerLineArtProvider("Squares", &squareArt), TRUE);
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowScatter", TRUE), SetValueReturnCode_Ok);
    mapStyle({"Scatter", "SymbolShape", "GeomShape"}, GeomShape_LineArt);
    mapStyle({"Scatter", "FrameSize"}, 10.0, false);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    frameToScreen(0, 0, x0, y0);
    frameToScreen(0, 100, x1, y1);
    const double side = 0.1 * (y0 - y1);
    auto squareAt = [&](double x, double y) {
        double sx = 0, sy = 0;
        gridToScreen(x, y, sx, sy);
        return close(pixel(sx + 0.5 * side, sy - 0.5 * side), purple, 0);
    };

    // No provider named: circles in the symbol colour.
    draw();
    EXPECT_FALSE(squareAt(1, 1));
    EXPECT_TRUE(g_artAsked.empty());

    const std::string name = "Squares";
    ASSERT_EQ(VexUtilStyleSetLowLevel(nullptr, 0.0, reinterpret_cast<VexArbParam_t>(name.c_str()), 0, AssignOp_Equals,
                                      "GlobalScatter", "LineArtProvider", nullptr, nullptr, nullptr, nullptr, FALSE),
              SetValueReturnCode_Ok);
    draw();
    saveScreen("line-art-grid");
    EXPECT_TRUE(squareAt(1, 1));
    EXPECT_TRUE(squareAt(0, 2));
    EXPECT_FALSE(close(gridPixel(0.5, 1.5), purple, 0)) << "between the symbols the flood";
    // Every node asked for once, numbered from 1 in zone 1 (and a sample).
    std::vector<LgIndex_t> points;
    for (const auto &asked : g_artAsked) {
        EXPECT_EQ(asked.first, 1);
        if (asked.second > 0)
            points.push_back(asked.second);
    }
    std::sort(points.begin(), points.end());
    std::vector<LgIndex_t> all(16);
    for (LgIndex_t k = 0; k < 16; ++k)
        all[static_cast<size_t>(k)] = k + 1;
    EXPECT_EQ(points, all);
}

TEST_F(FieldPlot, PieChartsShareTheirCircleAmongTheWedgeVariables)
{
    makeGrid2D(3, 3);
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowContour", FALSE), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowScatter", TRUE), SetValueReturnCode_Ok);
    mapStyle({"Scatter", "SymbolShape", "GeomShape"}, GeomShape_PieChart);
    mapStyle({"Scatter", "FrameSize"}, 12.0, false);
    // Wedge 1 red by X, wedge 2 blue by Y; wedge 3 has no variable and
    // wedge 4 is left out.
    style({"GlobalScatter", "PieCharts", "Wedge", "Var"}, 1, 1);
    style({"GlobalScatter", "PieCharts", "Wedge", "Color"}, 1, 1);
    style({"GlobalScatter", "PieCharts", "Wedge", "Var"}, 2, 2);
    style({"GlobalScatter", "PieCharts", "Wedge", "Color"}, 2, 3);
    style({"GlobalScatter", "PieCharts", "Wedge", "Var"}, 4, 1);
    style({"GlobalScatter", "PieCharts", "Wedge", "Color"}, 4, 2);
    style({"GlobalScatter", "PieCharts", "Wedge", "Include"}, 4, 0);
    style({"GlobalScatter", "NumCirclePoints"}, -1, 72);
    draw();
    saveScreen("pie-charts");
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    frameToScreen(0, 0, x0, y0);
    frameToScreen(0, 100, x1, y1);
    const double r = 0.06 * (y0 - y1);
    // The colour half a radius from node (x, y) at an angle clockwise from
    // the top.
    auto at = [&](double x, double y, double degrees) {
        double sx = 0, sy = 0;
        gridToScreen(x, y, sx, sy);
        const double a = degrees * M_PI / 180.0;
        return pixel(sx + 0.5 * r * std::sin(a), sy - 0.5 * r * std::cos(a));
    };
    const Color green{0, 255, 0};
    struct Case {
        double x, y, degrees;
        Color expected;
    };
    for (const Case &c : {// X = Y = 1: red on the right half, blue on the left.
                          Case{1, 1, 90, kRed}, Case{1, 1, 270, kBlue},
                          // X = 2, Y = 1: red two thirds of the turn, blue the last third.
                          Case{2, 1, 200, kRed}, Case{2, 1, 300, kBlue},
                          // X = 0: all blue; X = Y = 0: no pie.
                          Case{0, 2, 90, kBlue}, Case{0, 0, 45, kWhite}}) {
        SCOPED_TRACE("node " + std::to_string(c.x) + ", " + std::to_string(c.y) + " at " + std::to_string(c.degrees));
        EXPECT_COLOR(at(c.x, c.y, c.degrees), c.expected, 0);
        EXPECT_FALSE(close(at(c.x, c.y, c.degrees), green, 0)) << "the left-out wedge";
    }
}

TEST_F(FieldPlot, DataLabelsNameOrValueTheNodesAndCellsOnTheirSkip)
{
    makeGrid2D(3, 3);
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowContour", FALSE), SetValueReturnCode_Ok);
    style({"GlobalScatter", "DataLabels", "Color"}, -1, 1);
    style({"GlobalScatter", "DataLabels", "TextShape", "Height"}, -1, 5.0, false);
    // Red pixels within a box of half a cell around a grid point, and the
    // width they span.
    auto redAround = [&](double x, double y) {
        double sx = 0, sy = 0, ex = 0, ey = 0;
        gridToScreen(x - 0.4, y + 0.4, sx, sy);
        gridToScreen(x + 0.4, y - 0.4, ex, ey);
        int n = 0, left = 1 << 20, right = -1;
        for (int py = static_cast<int>(sy); py <= static_cast<int>(ey); ++py)
            for (int px = static_cast<int>(sx); px <= static_cast<int>(ex); ++px)
                if (close(pixel(px, py), kRed, 80)) {
                    ++n;
                    left = std::min(left, px);
                    right = std::max(right, px);
                }
        return std::make_pair(n, right - left);
    };
    draw();
    EXPECT_EQ(redAround(1.5, 1.5).first, 0) << "no labels by default";

    // Cell labels, every second cell in I and J: cells (0, 0), (2, 0),
    // (0, 2) and (2, 2).
    style({"GlobalScatter", "DataLabels", "ShowCellLabels"}, -1, 1);
    style({"GlobalScatter", "DataLabels", "IndexSkip"}, -1, 2);
    draw();
    saveScreen("cell-labels");
    for (const auto &cell : {std::make_pair(0.5, 0.5), std::make_pair(2.5, 0.5), std::make_pair(0.5, 2.5),
                             std::make_pair(2.5, 2.5)})
        EXPECT_GT(redAround(cell.first, cell.second).first, 5) << cell.first << ", " << cell.second;
    EXPECT_EQ(redAround(1.5, 1.5).first, 0) << "a cell off the skip";
    EXPECT_EQ(redAround(1.5, 0.5).first, 0);
    const int numberWidth = redAround(2.5, 2.5).second;

    // The value of P in two decimals is wider than the cell's number.
    style({"GlobalScatter", "DataLabels", "CellLabelType"}, -1, 1);
    style({"GlobalScatter", "DataLabels", "CellLabelVar"}, -1, 3);
    style({"GlobalScatter", "DataLabels", "NumFormat", "Formatting"}, -1, NumberFormat_FixedFloat);
    style({"GlobalScatter", "DataLabels", "NumFormat", "Precision"}, -1, 2);
    draw();
    EXPECT_GT(redAround(2.5, 2.5).second, 2 * numberWidth);
    // A nodal variable has no cell values: no labels.
    style({"GlobalScatter", "DataLabels", "CellLabelVar"}, -1, 1);
    draw();
    EXPECT_EQ(redAround(2.5, 2.5).first, 0);

    // Node labels every third node: the corners only.
    style({"GlobalScatter", "DataLabels", "ShowCellLabels"}, -1, 0);
    style({"GlobalScatter", "DataLabels", "ShowNodeLabels"}, -1, 1);
    style({"GlobalScatter", "DataLabels", "IndexSkip"}, -1, 3);
    draw();
    saveScreen("node-labels");
    EXPECT_GT(redAround(0.15, 0.15).first, 5);
    EXPECT_GT(redAround(2.85, 2.85).first, 5);
    EXPECT_EQ(redAround(1.0, 1.0).first, 0);
    EXPECT_EQ(redAround(2.0, 1.0).first, 0);
}

TEST_F(FieldPlot, TheRGBLegendShowsTheChannelsWithTheirLabels)
{
    makeGrid2D(3, 3);
    style({"GlobalRGB", "RedChannelVar"}, -1, 1);
    style({"GlobalRGB", "GreenChannelVar"}, -1, 2);
    style({"GlobalRGB", "BlueChannelVar"}, -1, 1);
    style({"GlobalRGB", "RangeMax"}, -1, 3.0, false);
    mapStyle({"Contour", "FloodColoring"}, 0);
    // Away from the plot, which keeps to the right half of the frame: the
    // top left corner of the frame.
    style({"TwoDAxis", "ViewportPosition", "X1"}, -1, 50.0, false);
    style({"GlobalRGB", "Legend", "XYPos", "X"}, -1, 1.0, false);
    style({"GlobalRGB", "Legend", "XYPos", "Y"}, -1, 99.0, false);
    style({"GlobalRGB", "Legend", "AnchorAlignment"}, -1, AnchorAlignment_TopLeft);
    style({"GlobalRGB", "Legend", "TextShape", "Height"}, -1, 4.0, false);
    // In the corner: whether each pure channel colour is there, and how
    // far right dark (text) pixels reach.
    struct Corner {
        bool red = false, green = false, blue = false;
        double textRight = 0.0;
    };
    auto corner = [&] {
        double sx = 0, sy = 0, ex = 0, ey = 0;
        frameToScreen(1, 99, sx, sy);
        frameToScreen(40, 70, ex, ey);
        Corner c;
        for (double y = sy; y < ey; y += 1)
            for (double x = sx; x < ex; x += 1) {
                const Color p = pixel(x, y);
                c.red = c.red || close(p, kRed, 2);
                c.green = c.green || close(p, {0, 255, 0}, 2);
                c.blue = c.blue || close(p, kBlue, 2);
                if (p.r < 100 && p.g < 100 && p.b < 100)
                    c.textRight = std::max(c.textRight, x);
            }
        return c;
    };
    draw();
    Corner c = corner();
    EXPECT_FALSE(c.red || c.green || c.blue) << "hidden by default";

    style({"GlobalRGB", "Legend", "Show"}, -1, 1);
    draw();
    saveScreen("rgb-legend");
    c = corner();
    EXPECT_TRUE(c.red && c.green && c.blue);
    const double names = c.textRight; // "X", "Y", "X"
    EXPECT_GT(names, 0.0);
    for (const char *channel : {"UseRedVarName", "UseGreenVarName", "UseBlueVarName"})
        style({"GlobalRGB", "Legend", channel}, -1, 0);
    const std::string water = "WATER AND MORE";
    ASSERT_EQ(VexUtilStyleSetLowLevel(nullptr, 0.0, reinterpret_cast<VexArbParam_t>(water.c_str()), 0, AssignOp_Equals,
                                      "GlobalRGB", "Legend", "BlueChannelLabel", nullptr, nullptr, nullptr, FALSE),
              SetValueReturnCode_Ok);
    draw();
    EXPECT_GT(corner().textRight, names + 20) << "the longer label of the blue channel";

    // Flooded by a contour group, there is no RGB legend.
    mapStyle({"Contour", "FloodColoring"}, 1);
    draw();
    c = corner();
    EXPECT_FALSE(c.green);
}

TEST_F(FieldPlot, WithoutDisplayListsAndAfterAnInterrupt)
{
    makeGrid2D(3, 3);
    style({"Interface", "UseDisplayLists"}, -1, 0);
    draw();
    EXPECT_EQ(vxsdkbase::testing::fieldDisplayListCompiles(), 0u);
    EXPECT_EQ(vxsdkbase::testing::fieldVertexMeshUploads(), 0u) << "nothing kept in the context";
    EXPECT_COLOR(gridPixel(0.5, 0.5), kBlue, 2);

    // A stop asked for cuts the picture short; the page waits for the next
    // idle time.
    style({"GlobalContour", "ColorMapFilter", "ReverseColorMap"}, 1, 1);
    VexUtilInterrupt();
    ASSERT_EQ(VexUtilRedrawAll(TRUE), TRUE);
    EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(VexUtilPageGetUniqueID()));
    EXPECT_FALSE(close(gridPixel(0.5, 0.5), kRed, 2));
    VexEngClearInterruptedIfNotBusy();
    VexEngProcessTasksOnIdle();
    EXPECT_COLOR(gridPixel(0.5, 0.5), kRed, 2);
}

TEST_F(FieldPlot, LightDarkensFacesTurnedAwayAndCanBeSwitchedOff)
{
    makeBricks3D();
    // Tilted 60 degrees from above: the top face (in the upper part of the
    // picture) turns away from the light, which comes from the viewer.
    ASSERT_EQ(VexUtilRotateToSpecificAngles(60, 0, 0), TRUE);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    draw();
    saveScreen("bricks-lit");
    const Color lit = framePixel(50, 70);
    EXPECT_LT(lit.r, 230) << lit;
    EXPECT_GT(lit.r, 60) << lit;
    EXPECT_LT(lit.g + lit.b, 10) << lit;
    // Gouraud light: node normals averaged with the side faces make the top
    // brighter towards its front edge.
    mapStyle({"Effects", "LightingEffect"}, LightingEffect_Gouraud);
    draw();
    const Color smooth = framePixel(50, 70);
    EXPECT_LT(smooth.g + smooth.b, 10) << smooth;
    EXPECT_FALSE(smooth == lit) << smooth;
    // Without light the face has the colour map's own colour.
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("UseLightingEffect", FALSE), SetValueReturnCode_Ok);
    draw();
    EXPECT_COLOR(framePixel(50, 70), kRed, 0);
}

namespace {

// A side of a block of 5 x 4 x 2 cells (6 x 5 x 3 nodes) and the view that
// shows it: the grid point in the middle of the face of cell (u, v) of that
// side, and the cell.
struct BlockSide {
    const char *name;
    double psi, theta;
    std::function<void(int u, int v, double p[3], int cell[3])> face;
    int uCount, vCount;
};

const BlockSide kBlockSides[] = {
    {"top", 0, 0,
     [](int u, int v, double p[3], int c[3]) { p[0] = u + 0.5, p[1] = v + 0.5, p[2] = 2, c[0] = u, c[1] = v, c[2] = 1; },
     5, 4},
    {"bottom", 180, 0,
     [](int u, int v, double p[3], int c[3]) { p[0] = u + 0.5, p[1] = v + 0.5, p[2] = 0, c[0] = u, c[1] = v, c[2] = 0; },
     5, 4},
    {"front (-Y)", 90, 0,
     [](int u, int v, double p[3], int c[3]) { p[0] = u + 0.5, p[1] = 0, p[2] = v + 0.5, c[0] = u, c[1] = 0, c[2] = v; },
     5, 2},
    {"right (+X)", 90, 90,
     [](int u, int v, double p[3], int c[3]) { p[0] = 5, p[1] = u + 0.5, p[2] = v + 0.5, c[0] = 4, c[1] = u, c[2] = v; },
     4, 2},
};

// Calls seen(cell, colour) with the colour in the middle of every face of a
// side of the block as drawn now.
template <class Seen>
void forEachFaceOf(const BlockSide &side, const std::function<Color(double, double)> &framePixel, Seen &&seen)
{
    for (int v = 0; v < side.vCount; ++v)
        for (int u = 0; u < side.uCount; ++u) {
            double p[3], fx = 0, fy = 0, depth = 0;
            int c[3];
            side.face(u, v, p, c);
            ASSERT_EQ(VexUtilConvertGridTo3DPosition(p[0], p[1], p[2], &fx, &fy, &depth), TRUE);
            seen(c, framePixel(fx, fy));
        }
}

} // namespace

// Faces share the vertices at their corners; the colour of each face's own
// cell still shows on that face alone, with and without light.
TEST_F(FieldPlot, FacesSharingCornersShowTheColourOfTheirOwnCell)
{
    // A checkerboard: every face differs in colour from the faces next to it.
    makeOrderedBlock("Checks", 6, 5, 3, PlotType_Cartesian3D, [](int i, int j, int k) { return (i + j + k) % 2; });
    contourLevels({0.5});
    struct Light {
        const char *name;
        bool on;
        int effect;
    };
    const Light lights[] = {{"no light", false, LightingEffect_Paneled},
                            {"paneled", true, LightingEffect_Paneled},
                            {"gouraud", true, LightingEffect_Gouraud}};
    for (const Light &light : lights) {
        ASSERT_LE(VexUtilFieldLayerSetIsActive("UseLightingEffect", light.on ? TRUE : FALSE),
                  SetValueReturnCode_DuplicateValue);
        mapStyle({"Effects", "LightingEffect"}, light.effect);
        for (const BlockSide &side : kBlockSides) {
            ASSERT_EQ(VexUtilRotateToSpecificAngles(side.psi, side.theta, 0), TRUE);
            ASSERT_EQ(VexUtilViewFit(), TRUE);
            draw();
            forEachFaceOf(side, pixelOfFrame(), [&](const int c[3], const Color &seen) {
                const bool odd = (c[0] + c[1] + c[2]) % 2 != 0;
                const std::string where = std::string(light.name) + ", " + side.name + " face of cell " +
                                          std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " +
                                          std::to_string(c[2]);
                if (!light.on)
                    EXPECT_COLOR(seen, odd ? kRed : kBlue, 2) << where;
                else if (odd)
                    EXPECT_TRUE(seen.r > 40 && seen.g < 10 && seen.b < 10) << where << ": " << seen;
                else
                    EXPECT_TRUE(seen.b > 40 && seen.g < 10 && seen.r < 10) << where << ": " << seen;
            });
        }
    }
}

// Each face is lit by its own normal: under paneled light every face of a
// side of the block has the same colour, and the sides differ.
TEST_F(FieldPlot, FacesSharingCornersAreLitByTheirOwnNormal)
{
    makeOrderedBlock("Plain", 6, 5, 3, PlotType_Cartesian3D, [](int, int, int) { return 0.0; });
    ASSERT_EQ(VexUtilRotateToSpecificAngles(45, 35, 0), TRUE);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    draw();
    std::vector<Color> sideColors;
    for (const BlockSide &side : kBlockSides) {
        if (std::string(side.name) == "bottom")
            continue; // hidden from this view
        std::vector<Color> seen;
        forEachFaceOf(side, pixelOfFrame(), [&](const int *, const Color &color) { seen.push_back(color); });
        for (const Color &s : seen)
            EXPECT_COLOR(s, seen.front(), 1) << side.name;
        sideColors.push_back(seen.front());
    }
    ASSERT_EQ(sideColors.size(), 3u);
    EXPECT_FALSE(close(sideColors[0], sideColors[1], 4)) << sideColors[0] << sideColors[1];
    EXPECT_FALSE(close(sideColors[0], sideColors[2], 4)) << sideColors[0] << sideColors[2];
    EXPECT_FALSE(close(sideColors[1], sideColors[2], 4)) << sideColors[1] << sideColors[2];
}
