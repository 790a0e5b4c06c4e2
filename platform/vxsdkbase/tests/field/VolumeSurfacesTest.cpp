// What 3D plots show inside volume zones: I, J and K planes, slices and
// iso-surfaces, checked by the colours seen from above and below a block of
// three layers of cells.
#include "FieldTestSupport.h"

using namespace fieldtest;

namespace {

const Color kGreen{0, 255, 0};

class VolumeSurfaces : public FieldTest {
protected:
    // Data set "Layers": an ordered zone of 4 x 4 x 4 nodes (X, Y, Z 0 to
    // 3) whose variable 4 is the layer of each cell, seen from +Z without
    // light, flooded by it in three bands: layer 0 blue, 1 green, 2 red.
    void makeLayers()
    {
        makeOrderedBlock("Layers", 4, 4, 4, PlotType_Cartesian3D, [](int, int, int k) { return k; });
        contourLevels({0.5, 1.5});
        ASSERT_EQ(VexUtilFieldLayerSetIsActive("UseLightingEffect", FALSE), SetValueReturnCode_Ok);
        fromAbove();
    }

    static void fromAbove()
    {
        ASSERT_EQ(VexUtilRotateToSpecificAngles(0, 0, 0), TRUE);
        ASSERT_EQ(VexUtilViewFit(), TRUE);
    }
    static void fromBelow()
    {
        ASSERT_EQ(VexUtilRotateToSpecificAngles(180, 0, 0), TRUE);
        ASSERT_EQ(VexUtilViewFit(), TRUE);
    }

    // The colour seen in the middle of the block.
    Color middle()
    {
        draw();
        return framePixel(50, 50);
    }

    // Value blanking of the cells of layer 1.
    static void blankLayerOne()
    {
        style({"Blanking", "Value", "Include"}, -1, 1);
        style({"Blanking", "Value", "Constraint", "Include"}, 1, 1);
        style({"Blanking", "Value", "Constraint", "VarA"}, 1, 4);
        style({"Blanking", "Value", "Constraint", "RelOp"}, 1, 4);
        style({"Blanking", "Value", "Constraint", "ValueCutoff"}, 1, 1.0, false);
    }

    static void range(const char *direction, double min, double max, double skip)
    {
        mapStyle({"Surfaces", direction, "Min"}, min);
        mapStyle({"Surfaces", direction, "Max"}, max);
        mapStyle({"Surfaces", direction, "Skip"}, skip);
    }
};

TEST_F(VolumeSurfaces, PlanesOfOrderedZonesByTheirRanges)
{
    makeLayers();
    struct Case {
        const char *what;
        int surfaces;
        double kMin, kMax;
        Color seen;
    };
    const Case cases[] = {
        {"boundary: the top of layer 2", SurfacesToPlot_BoundaryFaces, 1, 0, kRed},
        {"K plane 1: the bottom, in layer 0", SurfacesToPlot_KPlanes, 1, 1, kBlue},
        {"K plane 2: between layers 0 and 1, in the layer after it", SurfacesToPlot_KPlanes, 2, 2, kGreen},
        {"K plane two before the last, counted back", SurfacesToPlot_KPlanes, -2, -2, kGreen},
        {"the last K plane, in the layer before it", SurfacesToPlot_KPlanes, 0, 0, kRed},
        {"J planes only: seen edge-on", SurfacesToPlot_JPlanes, 1, 0, kWhite},
        {"I, J and K planes: K plane 1 in front", SurfacesToPlot_IJKPlanes, 1, 1, kBlue},
        {"no surfaces", SurfacesToPlot_None, 1, 0, kWhite},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mapStyle({"Surfaces", "SurfacesToPlot"}, c.surfaces);
        range("KRange", c.kMin, c.kMax, 1);
        EXPECT_COLOR(middle(), c.seen, 3);
    }
    saveScreen("planes-none");

    // Every second K plane from the first: planes 1 and 3, the top one in
    // layer 2.
    mapStyle({"Surfaces", "SurfacesToPlot"}, SurfacesToPlot_KPlanes);
    range("KRange", 1, 0, 2);
    EXPECT_COLOR(middle(), kRed, 3);
    fromBelow();
    EXPECT_COLOR(middle(), kBlue, 3);
    fromAbove();

    // A plane next to a blanked cell takes the cell on its other side.
    blankLayerOne();
    range("KRange", 2, 2, 1);
    EXPECT_COLOR(middle(), kBlue, 3);
}

TEST_F(VolumeSurfaces, EverySurfaceShowsTheFacesBetweenTheCellsToo)
{
    makeLayers();
    mapStyle({"Effects", "UseTranslucency"}, 1);
    mapStyle({"Effects", "SurfaceTranslucency"}, 50);
    const Color outer = middle();
    mapStyle({"Surfaces", "SurfacesToPlot"}, SurfacesToPlot_All);
    const Color all = middle();
    saveScreen("all-surfaces-translucent");
    EXPECT_FALSE(close(outer, all, 3)) << outer << " and " << all << ": more faces lie over one another";
}

TEST_F(VolumeSurfaces, SlicesAtThePositionsOfTheGlobalSlice)
{
    makeLayers();
    mapStyle({"Surfaces", "SurfacesToPlot"}, SurfacesToPlot_None);
    EXPECT_COLOR(middle(), kWhite, 0);
    style({"SliceLayers", "Show"}, -1, 1);
    style({"GlobalSlice", "SliceSurface"}, -1, 2); // normal to Z
    struct Case {
        const char *what;
        double first, last;
        bool primary, startEnd, intermediate;
        Color above, below;
    };
    const Case cases[] = {
        {"the primary slice in layer 1", 1.5, 2.5, true, false, false, kGreen, kGreen},
        {"the primary slice in layer 2", 2.5, 0.5, true, false, false, kRed, kRed},
        {"start and end slices", 0.5, 2.5, false, true, false, kRed, kBlue},
        {"one slice between them", 0.5, 2.5, false, false, true, kGreen, kGreen},
        {"none", 0.5, 2.5, false, false, false, kWhite, kWhite},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        style({"GlobalSlice", "Position1", "Z"}, -1, c.first, false);
        style({"GlobalSlice", "Position2", "Z"}, -1, c.last, false);
        style({"GlobalSlice", "ShowPrimarySlice"}, -1, c.primary ? 1 : 0);
        style({"GlobalSlice", "ShowStartEndSlice"}, -1, c.startEnd ? 1 : 0);
        style({"GlobalSlice", "ShowIntermediateSlices"}, -1, c.intermediate ? 1 : 0);
        fromAbove();
        EXPECT_COLOR(middle(), c.above, 3) << "from above";
        fromBelow();
        EXPECT_COLOR(middle(), c.below, 3) << "from below";
    }
    fromAbove();
    style({"GlobalSlice", "ShowPrimarySlice"}, -1, 1);
    style({"GlobalSlice", "Position1", "Z"}, -1, 1.5, false);
    EXPECT_COLOR(middle(), kGreen, 3);
    saveScreen("slice-layer-1");

    // Slices obey the value blanking of their zones unless told not to.
    blankLayerOne();
    EXPECT_COLOR(middle(), kWhite, 0);
    style({"SliceAttributes", "ObeySourceZoneBlanking"}, 1, 0);
    EXPECT_COLOR(middle(), kGreen, 3);

    // Translucent: half the slice's colour over the white frame.
    style({"SliceAttributes", "Effects", "UseTranslucency"}, 1, 1);
    style({"SliceAttributes", "Effects", "SurfaceTranslucency"}, 1, 50);
    EXPECT_COLOR(middle(), (Color{127, 255, 127}), 3);

    // A slice normal to X is seen edge-on from above; without the layer
    // there is none.
    style({"GlobalSlice", "SliceSurface"}, -1, 0);
    style({"GlobalSlice", "Position1", "X"}, -1, 1.5, false);
    EXPECT_COLOR(middle(), kWhite, 0);
    style({"GlobalSlice", "SliceSurface"}, -1, 2);
    style({"SliceLayers", "Show"}, -1, 0);
    EXPECT_COLOR(middle(), kWhite, 0);
}

TEST_F(VolumeSurfaces, SlicesOfBricksInterpolateTheirNodalValues)
{
    makeBricks3D(); // flooded by Z, nodal, continuously from 0 to 1
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("UseLightingEffect", FALSE), SetValueReturnCode_Ok);
    mapStyle({"Surfaces", "SurfacesToPlot"}, SurfacesToPlot_None);
    style({"SliceLayers", "Show"}, -1, 1);
    style({"GlobalSlice", "SliceSurface"}, -1, 2);
    style({"GlobalSlice", "Position1", "Z"}, -1, 0.5, false);
    draw();
    saveScreen("slice-of-bricks");
    EXPECT_COLOR(framePixel(40, 50), kGreen, 8) << "Z = 0.5, the middle of the map";
    EXPECT_COLOR(framePixel(60, 50), kGreen, 8);
    // The slice's edge layer outlines it.
    style({"SliceAttributes", "EdgeLayer", "Show"}, 1, 1);
    style({"SliceAttributes", "EdgeLayer", "LineThickness"}, 1, 0.5, false);
    draw();
    int dark = 0;
    for (double fx = 5; fx <= 95; fx += 0.25)
        dark += close(framePixel(fx, 50), {0, 0, 0}, 40) ? 1 : 0;
    EXPECT_GE(dark, 2) << "the outline crosses the middle row twice";
}

TEST_F(VolumeSurfaces, IsoSurfacesWhereTheDefiningVariableTakesTheirValues)
{
    makeLayers();
    mapStyle({"Surfaces", "SurfacesToPlot"}, SurfacesToPlot_None);
    // Defined by Z (contour group 2), flooded by X (group 3, continuous).
    contourVariable(3, 2);
    contourLevels({}, 2);
    contourVariable(1, 3);
    contourLevels({}, 3);
    style({"IsoSurfaceLayers", "Show"}, -1, 1);
    style({"IsoSurfaceAttributes", "ShowGroup"}, 1, 1);
    style({"IsoSurfaceAttributes", "DefinitionContourGroup"}, 1, 2);
    style({"IsoSurfaceAttributes", "Contour", "FloodColoring"}, 1, 3);
    style({"IsoSurfaceAttributes", "IsoSurfaceSelection"}, 1, 1);
    style({"IsoSurfaceAttributes", "Isovalue1"}, 1, 1.2, false);
    draw();
    saveScreen("iso-surface");
    // The block spans X 0 to 3 over the middle 48 % of the frame's width.
    EXPECT_COLOR(framePixel(27, 50), kBlue, 30) << "X near 0";
    EXPECT_COLOR(framePixel(50, 50), kGreen, 8) << "X = 1.5";
    EXPECT_COLOR(framePixel(73, 50), kRed, 30) << "X near 3";

    // Two values, flooded by Z itself over 0 to 3: 0.6 seen from below,
    // 2.4 from above.
    style({"IsoSurfaceAttributes", "Contour", "FloodColoring"}, 1, 2);
    style({"IsoSurfaceAttributes", "IsoSurfaceSelection"}, 1, 2);
    style({"IsoSurfaceAttributes", "Isovalue1"}, 1, 0.6, false);
    style({"IsoSurfaceAttributes", "Isovalue2"}, 1, 2.4, false);
    EXPECT_COLOR(middle(), (Color{255, 204, 0}), 4) << "0.8 of the way up the map";
    fromBelow();
    EXPECT_COLOR(middle(), (Color{0, 204, 255}), 4) << "0.2 of the way up the map";
    fromAbove();

    // A value outside the data, a group not shown, the layer off: nothing.
    style({"IsoSurfaceAttributes", "IsoSurfaceSelection"}, 1, 1);
    style({"IsoSurfaceAttributes", "Isovalue1"}, 1, 10.0, false);
    EXPECT_COLOR(middle(), kWhite, 0);
    style({"IsoSurfaceAttributes", "Isovalue1"}, 1, 1.2, false);
    EXPECT_FALSE(close(middle(), kWhite, 0));
    style({"IsoSurfaceAttributes", "ShowGroup"}, 1, 0);
    EXPECT_COLOR(middle(), kWhite, 0);
    style({"IsoSurfaceAttributes", "ShowGroup"}, 1, 1);
    style({"IsoSurfaceLayers", "Show"}, -1, 0);
    EXPECT_COLOR(middle(), kWhite, 0);

    // Every level of the defining group: levels 0.6 and 2.4 as above.
    style({"IsoSurfaceLayers", "Show"}, -1, 1);
    style({"IsoSurfaceAttributes", "IsoSurfaceSelection"}, 1, 0);
    contourLevels({0.6, 2.4}, 2);
    style({"IsoSurfaceAttributes", "Contour", "FloodColoring"}, 1, 3); // X
    EXPECT_COLOR(middle(), kGreen, 8);
    // Cells value blanking hides leave holes: blank every layer.
    style({"Blanking", "Value", "Include"}, -1, 1);
    style({"Blanking", "Value", "Constraint", "Include"}, 1, 1);
    style({"Blanking", "Value", "Constraint", "VarA"}, 1, 4);
    style({"Blanking", "Value", "Constraint", "RelOp"}, 1, 1); // L >= 0
    style({"Blanking", "Value", "Constraint", "ValueCutoff"}, 1, 0.0, false);
    EXPECT_COLOR(middle(), kWhite, 0);
}

TEST_F(VolumeSurfaces, IsoSurfacesThroughBricks)
{
    makeBricks3D(); // nodal Z from 0 to 1
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("UseLightingEffect", FALSE), SetValueReturnCode_Ok);
    mapStyle({"Surfaces", "SurfacesToPlot"}, SurfacesToPlot_None);
    style({"IsoSurfaceLayers", "Show"}, -1, 1);
    style({"IsoSurfaceAttributes", "ShowGroup"}, 1, 1);
    style({"IsoSurfaceAttributes", "Isovalue1"}, 1, 0.75, false);
    draw();
    saveScreen("iso-surface-bricks");
    EXPECT_COLOR(framePixel(40, 50), (Color{255, 255, 0}), 8) << "Z = 0.75 on the map";
    EXPECT_COLOR(framePixel(60, 50), (Color{255, 255, 0}), 8);
}

} // namespace
