// Probing and point picking through the pick buffer.
#include "FieldTestSupport.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

using namespace fieldtest;
using testsupport::EngineSet;
using testsupport::pickZonesInGridRect;

namespace {

struct ProbeCall {
    int calls = 0;
    bool success = false;
    bool nearest = false;
    VexArbParam_t client = 0;
    // What the queries answered inside the callback.
    VexEntIndex_t zone = 0;
    LgIndex_t cell = 0;
    LgIndex_t point = 0;
};

ProbeCall g_probe;

void probeCallbackX(VexBoolean_t success, VexBoolean_t nearest, VexArbParam_t client)
{
    ++g_probe.calls;
    g_probe.success = success == TRUE;
    g_probe.nearest = nearest == TRUE;
    g_probe.client = client;
    g_probe.zone = VexUtilProbeFieldGetZone();
    g_probe.cell = VexUtilProbeFieldGetCell();
    g_probe.point = VexUtilProbeGetPointIndex();
}

void simpleCallback(VexBoolean_t nearest)
{
    ++g_probe.calls;
    g_probe.success = true;
    g_probe.nearest = nearest == TRUE;
}

class Probe : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        g_probe = ProbeCall();
    }

    static void install(bool forceNearest = false)
    {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendInt(a, "CallbackFunction", reinterpret_cast<LgIndex_t>(&probeCallbackX));
        VexUtilArgListAppendString(a, "StatusLineText", "Click to probe");
        VexUtilArgListAppendInt(a, "ClientData", 77);
        if (forceNearest)
            VexUtilArgListAppendInt(a, "ForceNearestPoint", 1);
        ASSERT_EQ(VexUtilProbeInstallCallbackX(a), TRUE);
        VexUtilArgListDealloc(&a);
        ASSERT_EQ(VexUtilMouseGetCurrentMode(), MouseMode_Probe);
    }
};

} // namespace

TEST_F(Probe, AClickInCellTwoThreeAnswersThatCellAndItsValues)
{
    makeGrid2D(3, 3);
    draw();
    install();
    // Cell (2, 3), counted from 1: its centre is (1.5, 2.5).
    clickGrid(1.5, 2.5);
    ASSERT_EQ(g_probe.calls, 1);
    EXPECT_TRUE(g_probe.success);
    EXPECT_FALSE(g_probe.nearest);
    EXPECT_EQ(g_probe.client, 77);
    EXPECT_EQ(g_probe.zone, 1);
    // Cell-centred values of an ordered zone sit at the index of the cell's
    // lowest corner: 2 + (3 - 1) * 4.
    EXPECT_EQ(g_probe.cell, 10);
    EXPECT_EQ(g_probe.point, 0);
    EXPECT_EQ(VexUtilProbeFieldGetValue(3), 7.0) << "P of the cell";
    // Nodal values at the point clicked (within a pixel of the centre).
    const double pixel = 3.0 / 400; // grid units of a pixel, about
    EXPECT_NEAR(VexUtilProbeFieldGetValue(1), 1.5, 2 * pixel);
    EXPECT_NEAR(VexUtilProbeFieldGetValue(2), 2.5, 2 * pixel);
    EXPECT_EQ(VexUtilProbeFieldIsVarValid(3), TRUE);
    EXPECT_EQ(VexUtilProbeFieldIsVarValid(4), FALSE) << "no such variable";
    EXPECT_EQ(VexUtilProbeFieldGetValue(4), 0.0);
    EXPECT_EQ(VexUtilProbeFieldGetNativeRef(3), VexUtilDataValueGetReadableNativeRef(1, 3));
    EXPECT_EQ(VexUtilProbeFieldGetNativeRef(0), nullptr);
    EXPECT_EQ(VexUtilMouseGetCurrentMode(), MouseMode_Probe) << "probing goes on";
}

TEST_F(Probe, CtrlAnswersTheNearestNode)
{
    makeGrid2D(3, 3);
    draw();
    install();
    // In cell (2, 3), nearest to its corner (1, 2).
    clickGrid(1.2, 2.15, true);
    ASSERT_EQ(g_probe.calls, 1);
    EXPECT_TRUE(g_probe.success);
    EXPECT_TRUE(g_probe.nearest);
    EXPECT_EQ(g_probe.point, 1 + 1 + 2 * 4) << "node (1, 2), counted from 1";
    EXPECT_EQ(g_probe.cell, 10) << "the cell clicked";
    EXPECT_EQ(VexUtilProbeFieldGetValue(1), 1.0);
    EXPECT_EQ(VexUtilProbeFieldGetValue(2), 2.0);

    // A forced nearest-point probe without Ctrl.
    install(true);
    g_probe = ProbeCall();
    clickGrid(2.9, 0.9);
    EXPECT_TRUE(g_probe.nearest);
    EXPECT_EQ(g_probe.point, 1 + 3 + 1 * 4) << "node (3, 1)";
}

TEST_F(Probe, AMissReportsFailureAndTheStateIsEmpty)
{
    makeGrid2D(3, 3);
    draw();
    install();
    clickGrid(1.5, 1.5);
    ASSERT_TRUE(g_probe.success);
    clickGrid(-0.1, 1.5); // beside the zone, inside the frame
    EXPECT_EQ(g_probe.calls, 2);
    EXPECT_FALSE(g_probe.success);
    EXPECT_EQ(VexUtilProbeFieldGetZone(), 0);
    EXPECT_EQ(VexUtilProbeFieldGetCell(), 0);
    EXPECT_EQ(VexUtilProbeFieldIsVarValid(1), FALSE);
    EXPECT_EQ(VexUtilProbeRepeatLastEvent(), FALSE);
    // Ctrl beside the zone still finds the nearest node.
    clickGrid(-0.1, 1.1, true);
    EXPECT_TRUE(g_probe.success);
    EXPECT_EQ(g_probe.point, 1 + 0 + 1 * 4);
}

TEST_F(Probe, ABrickIsProbedThroughThePickBufferIn3D)
{
    makeBricks3D();
    draw();
    install();
    // Right of the centre: the top face of the second brick.
    clickFrame(60, 50);
    ASSERT_EQ(g_probe.calls, 1);
    EXPECT_TRUE(g_probe.success);
    EXPECT_EQ(g_probe.zone, 1);
    EXPECT_EQ(g_probe.cell, 2);
    EXPECT_EQ(VexUtilProbeFieldGetValue(4), 2.0) << "W of the brick";
    EXPECT_NEAR(VexUtilProbeFieldGetValue(3), 1.0, 1e-6) << "on the top face";
    EXPECT_GT(VexUtilProbeFieldGetValue(1), 1.0);
    clickFrame(40, 50);
    EXPECT_EQ(g_probe.cell, 1);
    EXPECT_EQ(VexUtilProbeFieldGetValue(4), 1.0);
    // Seen from below (upside down: +Y points down the screen), the bottom
    // face.
    ASSERT_EQ(VexUtilRotateToSpecificAngles(180, 0, 0), TRUE);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    clickFrame(40, 50);
    EXPECT_EQ(g_probe.cell, 1);
    EXPECT_NEAR(VexUtilProbeFieldGetValue(3), 0.0, 1e-6);
}

TEST_F(Probe, NearestNodeIn3DAndInPerspective)
{
    makeBricks3D();
    install();
    // Seen from above, a top corner hides the bottom one under it: the
    // nearer one is taken.
    double fx = 0, fy = 0, depth = 0;
    ASSERT_EQ(VexUtilConvertGridTo3DPosition(2, 1, 1, &fx, &fy, &depth), TRUE);
    clickFrame(fx - 2, fy - 2, true);
    ASSERT_TRUE(g_probe.success);
    EXPECT_EQ(g_probe.point, vxtest::latticeNode(2, 1, 1));
    ASSERT_EQ(VexUtilRotateToSpecificAngles(50, 20, 0), TRUE);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    style({"ThreeDView", "DrawInPerspective"}, -1, 1);
    ASSERT_EQ(VexUtilViewFit(), TRUE);
    draw();
    saveScreen("bricks-perspective");
    // Wherever a node lands on the screen, a Ctrl click there finds it.
    ASSERT_EQ(VexUtilConvertGridTo3DPosition(1, 0, 1, &fx, &fy, &depth), TRUE);
    clickFrame(fx, fy, true);
    EXPECT_EQ(g_probe.point, vxtest::latticeNode(1, 0, 1));
}

TEST_F(Probe, RepeatCallsTheCallbackAgainAndTheSimpleCallbackGetsNearest)
{
    makeGrid2D(3, 3);
    install();
    clickGrid(0.5, 0.5);
    ASSERT_EQ(g_probe.calls, 1);
    EXPECT_EQ(VexUtilProbeRepeatLastEvent(), TRUE);
    EXPECT_EQ(g_probe.calls, 2);
    EXPECT_EQ(g_probe.cell, 1);

    ASSERT_EQ(VexUtilProbeInstallCallback(&simpleCallback, "Click"), TRUE);
    g_probe = ProbeCall();
    clickGrid(0.5, 0.5, true);
    EXPECT_EQ(g_probe.calls, 1);
    EXPECT_TRUE(g_probe.nearest);
    clickGrid(-0.2, 0.5);
    EXPECT_EQ(g_probe.calls, 1) << "the simple callback hears of successful probes only";
}

TEST_F(Probe, ValuesFollowTheZoneAndDeletedZonesAnswerNothing)
{
    makeGrid2D(3, 3);
    install();
    clickGrid(2.5, 0.5);
    ASSERT_EQ(VexUtilProbeFieldGetValue(3), 2.0);
    // New values are read at the same place.
    FieldData_s *p = VexUtilDataValueGetWritableNativeRef(1, 3);
    VexUtilDataValueSetByRef(p, 3, 42.0);
    EXPECT_EQ(VexUtilProbeFieldGetValue(3), 42.0);
    const testsupport::EngineSet zones{1};
    ASSERT_EQ(VexUtilDataSetDeleteZone(zones.get()), TRUE);
    EXPECT_EQ(VexUtilProbeFieldGetZone(), 0);
    EXPECT_EQ(VexUtilProbeFieldGetNativeRef(3), nullptr);
}

TEST_F(Probe, ClicksPickZonesSymbolsAndLegendsThroughTheBuffer)
{
    makeGrid2D(3, 3);
    draw();
    // A click in select mode picks the zone under it.
    clickGrid(1.5, 1.5);
    ASSERT_EQ(VexUtilPickListGetCount(), 1);
    EXPECT_EQ(VexUtilPickListGetType(1), PickObject_Zone);
    EXPECT_EQ(VexUtilPickListGetZoneNumber(1), 1);
    // Beside it nothing.
    clickGrid(-0.2, 1.5);
    EXPECT_EQ(VexUtilPickListGetCount(), 0);

    // Picking at a paper position.
    auto pickAt = [](double x, double y) {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendDouble(a, "X", VexUtilConvertXPosition(CoordSys_Grid, CoordSys_Paper, x));
        VexUtilArgListAppendDouble(a, "Y", VexUtilConvertYPosition(CoordSys_Grid, CoordSys_Paper, y));
        VexUtilArgListAppendInt(a, "CollectingObjectsMode", 3);
        EXPECT_EQ(VexUtilPickAddAtPositionX(a), TRUE);
        VexUtilArgListDealloc(&a);
        return VexUtilPickListGetCount() > 0 ? VexUtilPickListGetType(1) : PickObject_None;
    };
    EXPECT_EQ(pickAt(2.5, 2.5), PickObject_Zone);

    // Scatter symbols sit over the zone at its nodes.
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowScatter", TRUE), SetValueReturnCode_Ok);
    mapStyle({"Scatter", "FrameSize"}, 4.0, false);
    EXPECT_EQ(pickAt(1.0, 1.0), PickObject_ScatterSymbol);
    EXPECT_EQ(VexUtilPickListGetZoneNumber(1), 0) << "a symbol is not a zone";
    ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowScatter", FALSE), SetValueReturnCode_Ok);

    // The legend.
    showLegend(true);
    style({"GlobalContour", "Legend", "XYPos", "X"}, 1, 2.0, false);
    style({"GlobalContour", "Legend", "XYPos", "Y"}, 1, 98.0, false);
    style({"GlobalContour", "Legend", "AnchorAlignment"}, 1, AnchorAlignment_TopLeft);
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendDouble(a, "X", VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Paper, 4));
    VexUtilArgListAppendDouble(a, "Y", VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Paper, 94));
    EXPECT_EQ(VexUtilPickAddAtPositionX(a), TRUE);
    VexUtilArgListDealloc(&a);
    ASSERT_EQ(VexUtilPickListGetCount(), 1);
    EXPECT_EQ(VexUtilPickListGetType(1), PickObject_ContourLegend);
}

TEST_F(Probe, ARectangleTakesTheZonesWhollyInside)
{
    makeGrid2D(3, 3);
    EXPECT_EQ(pickZonesInGridRect(-0.1, -0.1, 3.1, 3.1), 1);
    EXPECT_EQ(pickZonesInGridRect(0.5, -0.1, 3.1, 3.1), 0);
    // Blanked away, the left column no longer counts.
    style({"Blanking", "Value", "Include"}, -1, 1);
    style({"Blanking", "Value", "Constraint", "Include"}, 1, 1);
    style({"Blanking", "Value", "Constraint", "VarA"}, 1, 1);
    style({"Blanking", "Value", "Constraint", "RelOp"}, 1, 0);
    style({"Blanking", "Value", "Constraint", "ValueCutoff"}, 1, 0.0, false);
    EXPECT_EQ(pickZonesInGridRect(0.9, -0.1, 3.1, 3.1), 1);
}

TEST_F(Probe, TheHostsOffscreenImagesCarryThePickBuffer)
{
    // A host that answers the image requests as the integration manager
    // does: it makes a frame buffer object and has the engine draw at once.
    struct Host {
        std::unique_ptr<gltest::GlContext> image;
        int made = 0;
    };
    static Host host;
    host = Host();
    VexEngOffscreenImageCreateRegisterCallback(
        [](int32_t w, int32_t h, ExportRegion_e region, ImageRenderingStrategy_e, VexArbParam_t,
           VexImageHandle_t *handle) -> VexBoolean_t {
            host.image = std::make_unique<gltest::GlContext>(w, h);
            ++host.made;
            *handle = reinterpret_cast<VexImageHandle_t>(host.image.get());
            return VexEngRenderOffscreenImage(region, *handle);
        },
        0);
    VexEngOffscreenImageDestroyRegisterCallback([](VexImageHandle_t, VexArbParam_t) {}, 0);
    VexEngOffscreenImageGetRGBRowRegisterCallback(
        [](VexImageHandle_t, int32_t row, VexArbParam_t, unsigned char *r, unsigned char *g,
           unsigned char *b) -> VexBoolean_t {
            host.image->makeCurrent();
            for (int x = 0; x < host.image->width(); ++x) {
                const auto p = host.image->pixel(x, host.image->height() - 1 - row);
                r[x] = p[0];
                g[x] = p[1];
                b[x] = p[2];
            }
            return TRUE;
        },
        0);
    // The destination callback makes an image current as well.
    VexEngRenderDestRegisterCallback(
        [](int32_t destination, VexArbParam_t handle, VexArbParam_t) -> VexBoolean_t {
            if (destination == RenderDest_OffscreenImage)
                reinterpret_cast<gltest::GlContext *>(handle)->makeCurrent();
            return TRUE;
        },
        0);
    makeGrid2D(3, 3);
    install();
    clickGrid(1.5, 2.5);
    EXPECT_EQ(host.made, 1);
    EXPECT_TRUE(g_probe.success);
    EXPECT_EQ(g_probe.cell, 10);
    // The buffer is kept while the picture stays the same.
    clickGrid(0.5, 0.5);
    EXPECT_EQ(host.made, 1);
    EXPECT_EQ(g_probe.cell, 1);
    style({"GlobalContour", "ColorMapFilter", "ReverseColorMap"}, 1, 1);
    clickGrid(0.5, 0.5);
    EXPECT_EQ(host.made, 2) << "a style change draws the buffer anew";
    host.image.reset();
}

TEST_F(Probe, LineMapsOfXYPlotsArePickedThroughTheBuffer)
{
    ASSERT_TRUE(vxtest::createDataSet("Curves", {"T", "A", "B"}));
    ASSERT_TRUE(vxtest::addZoneX("Wells", ZoneType_Ordered, 3, 1, 1));
    vxtest::setValues(1, 1, {0, 1, 2});
    vxtest::setValues(1, 2, {0, 1, 0});
    vxtest::setValues(1, 3, {1, 1, 1});
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_XYLine), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    ASSERT_EQ(VexUtilLineMapCreate(), TRUE);
    const testsupport::EngineSet maps{1, 2};
    ASSERT_EQ(VexUtilLineMapSetActive(maps.get(), AssignOp_PlusEquals), SetValueReturnCode_Ok);
    style({"LineMap", "Assign", "YAxisVar"}, 2, 3); // map 2: B, a flat line at 1
    for (const char *axis : {"XDetail", "YDetail"}) {
        style({"XYLineAxis", axis, "RangeMin"}, 1, 0.0, false);
        style({"XYLineAxis", axis, "RangeMax"}, 1, 2.0, false);
    }
    draw();
    saveScreen("line-maps");
    clickGrid(0.5, 0.5);
    ASSERT_EQ(VexUtilPickListGetCount(), 1);
    EXPECT_EQ(VexUtilPickListGetType(1), PickObject_LineMap);
    EXPECT_EQ(VexUtilPickListGetLineMapNumber(1), 1);
    clickGrid(0.5, 1.0);
    ASSERT_EQ(VexUtilPickListGetCount(), 1);
    EXPECT_EQ(VexUtilPickListGetLineMapNumber(1), 2);
    clickGrid(1.5, 0.2);
    EXPECT_EQ(VexUtilPickListGetCount(), 0) << "away from the lines";
    // A rectangle around the flat line only.
    VexUtilPickDeselectAll();
    ArgList_s *a = VexUtilArgListAlloc();
    VexUtilArgListAppendDouble(a, "X1", VexUtilConvertXPosition(CoordSys_Grid, CoordSys_Paper, -0.1));
    VexUtilArgListAppendDouble(a, "Y1", VexUtilConvertYPosition(CoordSys_Grid, CoordSys_Paper, 0.8));
    VexUtilArgListAppendDouble(a, "X2", VexUtilConvertXPosition(CoordSys_Grid, CoordSys_Paper, 2.1));
    VexUtilArgListAppendDouble(a, "Y2", VexUtilConvertYPosition(CoordSys_Grid, CoordSys_Paper, 1.2));
    VexUtilArgListAppendInt(a, "SelectZones", 1);
    EXPECT_EQ(VexUtilPickAddAllInRectX(a), TRUE);
    VexUtilArgListDealloc(&a);
    ASSERT_EQ(VexUtilPickListGetCount(), 1);
    EXPECT_EQ(VexUtilPickListGetLineMapNumber(1), 2);
    // Probing an XY plot finds no cell.
    install();
    clickGrid(0.5, 0.5);
    EXPECT_FALSE(g_probe.success);
}
