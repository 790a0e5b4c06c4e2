// Views of frames: the 3D view (angles, rotations, magnification, eye
// distance), 2D and XY ranges, saved and earlier views, coordinates and the
// work-area view.
#include "EnumCallers.h"
#include "TestSupport.h"

#include <cmath>

using vxtest::EngineTest;
using vxtest::EventLog;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

void setPlotType(PlotType_e type)
{
    ASSERT_EQ(VexUtilFrameSetPlotType(type), SetValueReturnCode_Ok);
}

void anglesDegrees(double &psi, double &theta, double &alpha)
{
    VexUtilThreeDViewGetViewerAngle(&psi, &theta, &alpha);
    psi /= kDeg;
    theta /= kDeg;
    alpha /= kDeg;
}

void setDouble(const char *p1, const char *p2, const char *p3, double value, LgIndex_t offset = -1)
{
    ASSERT_LT(VexUtilStyleSetLowLevel(nullptr, value, static_cast<VexArbParam_t>(value), offset, AssignOp_SetAll, p1,
                                      p2, p3, nullptr, nullptr, nullptr, FALSE),
              2)
        << p1 << "/" << p2 << "/" << (p3 ? p3 : "");
}

double viewerDistance()
{
    double x = 0, y = 0, z = 0;
    VexUtilThreeDViewGetViewerPos(&x, &y, &z);
    // The default axis box is the unit cube: its centre is the rotate origin.
    return std::sqrt((x - 0.5) * (x - 0.5) + (y - 0.5) * (y - 0.5) + (z - 0.5) * (z - 0.5));
}

int countKind(const EventLog &log, int kind)
{
    int n = 0;
    for (int k : log.kinds())
        n += k == kind;
    return n;
}

// A host drawing area of 1000 x 800 pixels.
void areaSize(VexPageHandle_t, VexArbParam_t, int32_t *width, int32_t *height)
{
    *width = 1000;
    *height = 800;
}

} // namespace

TEST_F(EngineTest, ThreeDAnglesRotateAndComeBack)
{
    initWithFrame();
    setPlotType(PlotType_Cartesian3D);
    double dpsi = 0, dtheta = 0, dalpha = 0;
    VexUtilThreedViewGetDefaultAngles(&dpsi, &dtheta, &dalpha);
    double psi = 0, theta = 0, alpha = 0;
    anglesDegrees(psi, theta, alpha);
    EXPECT_NEAR(psi, dpsi, 1e-9) << "a new frame shows the default angles";
    EXPECT_NEAR(theta, dtheta, 1e-9);
    EXPECT_NEAR(alpha, dalpha, 1e-9);

    struct Case {
        double psi, theta, alpha;
    };
    for (const Case &c : {Case{0, 0, 0}, Case{180, 0, 0}, Case{90, 0, 0}, Case{90, 180, 0}, Case{90, -90, 0},
                          Case{90, 90, 0}, Case{35, -120, 25}}) {
        ASSERT_EQ(VexUtilRotateToSpecificAngles(c.psi, c.theta, c.alpha), TRUE);
        anglesDegrees(psi, theta, alpha);
        EXPECT_NEAR(psi, c.psi, 1e-9);
        EXPECT_NEAR(std::remainder(theta - c.theta, 360.0), 0.0, 1e-9);
        EXPECT_NEAR(alpha, c.alpha, 1e-9);
        EXPECT_NEAR(viewerDistance(), 5.0, 1e-9) << "the viewer turns about the rotate origin";
    }

    // Axes 3, 4 and 5 add to psi, theta and alpha.
    ASSERT_EQ(VexUtilRotateToSpecificAngles(60, 30, 0), TRUE);
    ASSERT_EQ(VexUtilViewRotate3D(RotateAxis_Psi, 10, 0, 0, 0, 0), TRUE);
    ASSERT_EQ(VexUtilViewRotate3D(RotateAxis_Alpha, -5, 0, 0, 0, 0), TRUE);
    ASSERT_EQ(VexUtilViewRotate3D(RotateAxis_Theta, 20, 0, 0, 0, 0), TRUE);
    anglesDegrees(psi, theta, alpha);
    EXPECT_NEAR(psi, 70, 1e-9);
    EXPECT_NEAR(theta, 50, 1e-9);
    EXPECT_NEAR(alpha, -5, 1e-9);

    // Turning about the screen axes and back again restores the view.
    for (RotateAxis_e axis : {RotateAxis_ScreenHorizontal, RotateAxis_ScreenVertical, RotateAxis_Z}) {
        ASSERT_EQ(VexUtilViewRotate3D(axis, 33, 0, 0, 0, 0), TRUE);
        ASSERT_EQ(VexUtilViewRotate3D(axis, -33, 0, 0, 0, 0), TRUE);
        double p = 0, t = 0, a = 0;
        anglesDegrees(p, t, a);
        EXPECT_NEAR(p, 70, 1e-6);
        EXPECT_NEAR(t, 50, 1e-6);
        EXPECT_NEAR(a, -5, 1e-6);
    }
    // Turning about Z changes theta only.
    ASSERT_EQ(VexUtilViewRotate3D(RotateAxis_Z, 15, 0, 0, 0, 0), TRUE);
    anglesDegrees(psi, theta, alpha);
    EXPECT_NEAR(psi, 70, 1e-6);
    EXPECT_NEAR(theta, 65, 1e-6);

    EXPECT_EQ(enumCallViewRotate3D(42), FALSE);
    EXPECT_EQ(VexUtilViewRotate3D(RotateAxis_Vector, 10, 0, 0, 0, 0), FALSE);
}

TEST_F(EngineTest, RotatingToTheCurrentAnglesByDifferencesChangesNothing)
{
    // The program turns the view to given angles by rotating about axes 3,
    // 5 and 4 by the differences, read back from the engine.
    initWithFrame();
    setPlotType(PlotType_Cartesian3D);
    ASSERT_EQ(VexUtilRotateToSpecificAngles(200, -170, 10), TRUE);
    double psi = 0, theta = 0, alpha = 0;
    anglesDegrees(psi, theta, alpha);
    const double wanted[3] = {200, -170, 10};
    const RotateAxis_e axes[3] = {RotateAxis_Psi, RotateAxis_Alpha, RotateAxis_Theta};
    const double current[3] = {psi, alpha, theta};
    const double requested[3] = {wanted[0], wanted[2], wanted[1]};
    for (int k = 0; k < 3; ++k) {
        const double difference = std::fmod(requested[k] - current[k], 360.0);
        EXPECT_NEAR(std::remainder(difference, 360.0), 0.0, 1e-9);
        ASSERT_EQ(VexUtilViewRotate3D(axes[k], difference, 0, 0, 0, 0), TRUE);
    }
    double p2 = 0, t2 = 0, a2 = 0;
    anglesDegrees(p2, t2, a2);
    EXPECT_NEAR(p2, psi, 1e-9);
    EXPECT_NEAR(t2, theta, 1e-9);
    EXPECT_NEAR(a2, alpha, 1e-9);
}

TEST_F(EngineTest, MagnificationAndEyeDistanceRoundTrip)
{
    initWithFrame();
    setPlotType(PlotType_Cartesian3D);
    double m = 0;
    ASSERT_EQ(VexUtilViewGetMagnification(&m), TRUE);
    EXPECT_NEAR(m, 1.0, 1e-2) << "a new frame shows the axis box whole";
    for (double wanted : {2.0, 0.5, 1.25}) {
        ASSERT_EQ(VexUtilViewSetMagnification(wanted), TRUE);
        ASSERT_EQ(VexUtilViewGetMagnification(&m), TRUE);
        EXPECT_NEAR(m, wanted, 1e-9);
    }
    EXPECT_EQ(VexUtilViewSetMagnification(0), FALSE);
    EXPECT_EQ(VexUtilViewSetMagnification(-2), FALSE);
    ASSERT_EQ(VexUtilViewGetMagnification(&m), TRUE);
    EXPECT_NEAR(m, 1.25, 1e-9) << "a refused magnification changes nothing";

    EXPECT_NEAR(VexUtilThreeDViewGetDistanceToRotateOriginPlane(), 5.0, 1e-9);
    EXPECT_EQ(VexUtilSet3DEyeDistance(8.0), SetValueReturnCode_Ok);
    EXPECT_NEAR(VexUtilThreeDViewGetDistanceToRotateOriginPlane(), 8.0, 1e-9);
    EXPECT_EQ(VexUtilSet3DEyeDistance(8.0), SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(VexUtilSet3DEyeDistance(0.0), SetValueReturnCode_ValueRangeError);
    char *error = VexUtilStyleGetLastErrorString();
    ASSERT_NE(error, nullptr);
    VexUtilStringDealloc(&error);

    // In perspective the field of view carries the magnification.
    setDouble("ThreeDView", "DrawInPerspective", nullptr, 1);
    ASSERT_EQ(VexUtilViewSetMagnification(2.0), TRUE);
    ASSERT_EQ(VexUtilViewGetMagnification(&m), TRUE);
    EXPECT_NEAR(m, 2.0, 1e-9);
    double fov = 0, width = 0;
    VexBoolean_t perspective = FALSE;
    VexUtilThreeDViewGetProjection(&fov, &width, &perspective);
    EXPECT_EQ(perspective, TRUE);
    EXPECT_GT(fov, 0);

    // The median of the scaled axis ranges.
    setDouble("ThreeDAxis", "XDetail", "RangeMax", 10);
    setDouble("ThreeDAxis", "YDetail", "RangeMax", 2);
    setDouble("ThreeDAxis", "ZDetail", "RangeMax", 5);
    EXPECT_NEAR(VexUtilThreeDViewGetMedianAxisRange(), 5, 1e-12);
    setDouble("GlobalThreeD", "AxisScaleFact", "Y", 4);
    EXPECT_NEAR(VexUtilThreeDViewGetMedianAxisRange(), 8, 1e-12);

    setPlotType(PlotType_Cartesian2D);
    EXPECT_EQ(VexUtilSet3DEyeDistance(3.0), SetValueReturnCode_NotAllowedInContextError);
}

TEST_F(EngineTest, SavedViewsLastViewAndTheViewClipboard)
{
    initWithFrame();
    setPlotType(PlotType_Cartesian3D);
    ASSERT_EQ(VexUtilRotateToSpecificAngles(10, 20, 30), TRUE);
    ViewState_s *saved = VexUtilViewGet();
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(VexUtilViewCopy(), TRUE);

    ASSERT_EQ(VexUtilRotateToSpecificAngles(80, 90, 0), TRUE);
    ASSERT_EQ(VexUtilViewSetMagnification(3), TRUE);
    ASSERT_EQ(VexUtilViewLast(), TRUE) << "back to before the magnification";
    double psi = 0, theta = 0, alpha = 0, m = 0;
    anglesDegrees(psi, theta, alpha);
    EXPECT_NEAR(psi, 80, 1e-9);
    ASSERT_EQ(VexUtilViewGetMagnification(&m), TRUE);
    EXPECT_NEAR(m, 1, 1e-2);

    ASSERT_EQ(VexUtilViewSet(saved), TRUE);
    anglesDegrees(psi, theta, alpha);
    EXPECT_NEAR(psi, 10, 1e-9);
    EXPECT_NEAR(theta, 20, 1e-9);
    EXPECT_NEAR(alpha, 30, 1e-9);

    ASSERT_EQ(VexUtilRotateToSpecificAngles(45, 45, 45), TRUE);
    ASSERT_EQ(VexUtilViewPaste(), TRUE);
    anglesDegrees(psi, theta, alpha);
    EXPECT_NEAR(psi, 10, 1e-9);

    VexUtilViewDealloc(&saved);
    EXPECT_EQ(saved, nullptr);
    ViewState_s *stale = reinterpret_cast<ViewState_s *>(0x10);
    EXPECT_EQ(VexUtilViewSet(stale), FALSE) << "an unknown handle is refused";

    // The stack empties.
    while (VexUtilViewLast() == TRUE) {
    }
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("earlier view"), std::string::npos);
}

TEST_F(EngineTest, ViewChangesAnnounceStateChange20AndGesturesOnce)
{
    initWithFrame();
    setPlotType(PlotType_Cartesian3D);
    EventLog log;
    ASSERT_EQ(VexUtilViewRotate3D(RotateAxis_Theta, 5, 0, 0, 0, 0), TRUE);
    EXPECT_EQ(countKind(log, StateChange_View), 1);

    log.clear();
    VexUtilStartInteractiveViewChange();
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(VexUtilViewRotate3D(RotateAxis_ScreenHorizontal, 2, 0, 0, 0, 0), TRUE);
        ASSERT_EQ(VexUtilViewTranslate(1, 1), TRUE);
    }
    EXPECT_EQ(countKind(log, StateChange_View), 0) << "nothing is announced during a gesture";
    VexUtilFinishInteractiveViewChange();
    EXPECT_EQ(countKind(log, StateChange_View), 1);

    // One step back undoes the whole gesture.
    ASSERT_EQ(VexUtilViewLast(), TRUE);
    double psi = 0, theta = 0, alpha = 0;
    anglesDegrees(psi, theta, alpha);
    EXPECT_NEAR(theta, 35, 1e-6);
    EXPECT_NEAR(psi, 60, 1e-6);
}

TEST_F(EngineTest, ThreeDMouseViewOperations)
{
    initWithFrame();
    setPlotType(PlotType_Cartesian3D);
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(args, "ViewOP", 17);
    VexUtilArgListAppendInt(args, "ConsiderBlanking", 1);
    ASSERT_EQ(VexUtilViewSetMagnification(4), TRUE);
    ASSERT_EQ(VexUtilViewTranslate(20, -10), TRUE);
    EXPECT_EQ(VexUtilViewX(args), TRUE);
    VexUtilArgListDealloc(&args);
    double m = 0;
    ASSERT_EQ(VexUtilViewGetMagnification(&m), TRUE);
    EXPECT_NEAR(m, 1, 1e-9) << "a fit shows the whole axis box";
    // The box centre projects to the frame centre.
    double sx = 0, sy = 0, depth = 0;
    ASSERT_EQ(VexUtilConvertGridTo3DPosition(0.5, 0.5, 0.5, &sx, &sy, &depth), TRUE);
    EXPECT_NEAR(sx, 50, 1e-9);
    EXPECT_NEAR(sy, 50, 1e-9);
    EXPECT_GT(depth, 0);

    ArgList_s *unknown = VexUtilArgListAlloc();
    VexUtilArgListAppendInt(unknown, "ViewOP", 99);
    EXPECT_EQ(VexUtilViewX(unknown), FALSE);
    VexUtilArgListDealloc(&unknown);

    // Rotations, the eye distance and 3D projections belong to 3D frames.
    setPlotType(PlotType_Sketch);
    EXPECT_EQ(VexUtilViewRotate3D(RotateAxis_Psi, 5, 0, 0, 0, 0), FALSE);
    EXPECT_EQ(VexUtilRotateToSpecificAngles(1, 2, 3), FALSE);
    EXPECT_EQ(VexUtilConvertGridTo3DPosition(0, 0, 0, &sx, &sy, &depth), FALSE);
    EXPECT_EQ(VexUtilViewFit(), FALSE);
    EXPECT_EQ(VexUtilViewGetMagnification(&m), FALSE);
}

TEST_F(EngineTest, TwoDAndXYRangesFollowTranslationAndMagnification)
{
    initWithFrame();
    setPlotType(PlotType_Cartesian2D);
    setDouble("TwoDAxis", "XDetail", "RangeMax", 10);
    setDouble("TwoDAxis", "YDetail", "RangeMax", 20);
    double lo = 0, hi = 0;
    VexUtilAxisGetRange('X', 1, &lo, &hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 10);
    double m = 0;
    ASSERT_EQ(VexUtilViewGetMagnification(&m), TRUE);
    EXPECT_EQ(m, 1);
    ASSERT_EQ(VexUtilViewSetMagnification(2), TRUE);
    VexUtilAxisGetRange('X', 1, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, 2.5);
    EXPECT_DOUBLE_EQ(hi, 7.5);
    VexUtilAxisGetRange('Y', 1, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, 5);
    EXPECT_DOUBLE_EQ(hi, 15);
    // Moving the picture right by 10 % of the grid area shows less on the right.
    ASSERT_EQ(VexUtilViewTranslate(10, 0), TRUE);
    VexUtilAxisGetRange('X', 1, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, 2.0);
    EXPECT_DOUBLE_EQ(hi, 7.0);
    VexEntIndex_t x = -1, y = -1, z = -1;
    VexUtilAxisGetVarAssignments(&x, &y, &z);
    EXPECT_EQ(x, 0) << "no data, no variables on the axes";
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, 0);

    setPlotType(PlotType_XYLine);
    setDouble("XYLineAxis", "YDetail", "RangeMax", 50, 2);
    VexUtilAxisGetRange('Y', 2, &lo, &hi);
    EXPECT_EQ(hi, 50);
    VexUtilAxisGetRange('Y', 1, &lo, &hi);
    EXPECT_EQ(hi, 1) << "each Y axis has its own range";
    lo = hi = -7;
    VexUtilAxisGetRange('Y', 6, &lo, &hi);
    EXPECT_EQ(lo, -7) << "axis 6 does not exist";
    ASSERT_EQ(VexUtilViewSetMagnification(2), TRUE);
    VexUtilAxisGetRange('Y', 2, &lo, &hi);
    EXPECT_DOUBLE_EQ(lo, 12.5);
    EXPECT_DOUBLE_EQ(hi, 37.5);
}

TEST_F(EngineTest, CoordinateSystemsConvertBothWays)
{
    initWithFrame();
    VexEngRenderDestSizeRegisterCallback(&areaSize, 0);
    ASSERT_EQ(VexUtilWorkViewFitPaper(), TRUE);
    // Landscape letter paper (11 x 8.5 inches); the default frame spans
    // x 1 to 10 and y 0.25 to 8.25 inches.
    EXPECT_DOUBLE_EQ(VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Paper, 0), 1.0);
    EXPECT_DOUBLE_EQ(VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Paper, 100), 10.0);
    EXPECT_DOUBLE_EQ(VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Paper, 100), 0.25);
    EXPECT_DOUBLE_EQ(VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Paper, 0), 8.25);
    EXPECT_DOUBLE_EQ(VexUtilConvertXDimension(CoordSys_Frame, CoordSys_Paper, 50), 4.5);
    // The paper fills 90 % of the work area's tighter side, centred.
    const double scale = 0.9 * std::min(1000 / 11.0, 800 / 8.5);
    EXPECT_NEAR(VexUtilConvertXPosition(CoordSys_Paper, CoordSys_Screen, 5.5), 500, 1e-9);
    EXPECT_NEAR(VexUtilConvertXDimension(CoordSys_Paper, CoordSys_Screen, 1), scale, 1e-9);
    for (double v : {0.0, 33.0, 100.0}) {
        const double px = VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Screen, v);
        EXPECT_NEAR(VexUtilConvertXPosition(CoordSys_Screen, CoordSys_Frame, px), v, 1e-9);
        const double py = VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Screen, v);
        EXPECT_NEAR(VexUtilConvertYPosition(CoordSys_Screen, CoordSys_Frame, py), v, 1e-9);
    }
    // Grid coordinates of a 2D frame run over the grid area (10 % to 90 %).
    setPlotType(PlotType_Cartesian2D);
    setDouble("TwoDAxis", "XDetail", "RangeMax", 4);
    EXPECT_DOUBLE_EQ(VexUtilConvertXPosition(CoordSys_Grid, CoordSys_Frame, 2), 50);
    EXPECT_DOUBLE_EQ(VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Grid, 90), 4);

    // The work-area view keeps earlier views.
    ASSERT_EQ(VexUtilWorkViewFitAllFrames(), TRUE);
    const double framed = VexUtilConvertXDimension(CoordSys_Paper, CoordSys_Screen, 1);
    EXPECT_GT(framed, scale) << "the frame is smaller than the paper";
    ASSERT_EQ(VexUtilWorkViewLastView(), TRUE);
    EXPECT_NEAR(VexUtilConvertXDimension(CoordSys_Paper, CoordSys_Screen, 1), scale, 1e-9);
    ASSERT_EQ(VexUtilWorkViewFitSelectFrames(), TRUE) << "nothing picked: the current frame";
    EXPECT_NEAR(VexUtilConvertXDimension(CoordSys_Paper, CoordSys_Screen, 1), framed, 1e-9);
}

TEST_F(EngineTest, RedrawMarksThePageAndAnswersOne)
{
    initEngine();
    EXPECT_EQ(VexUtilRedraw(TRUE), FALSE) << "nothing to draw without a frame";
    ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    vxsdkbase::testing::clearDamage();
    EXPECT_EQ(VexUtilRedraw(FALSE), TRUE);
    EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(VexUtilPageGetUniqueID()));
    EXPECT_EQ(VexUtilAutoRedrawIsActive(), TRUE);
    VexUtilDrawGraphics(FALSE);
    EXPECT_EQ(VexUtilAutoRedrawIsActive(), FALSE);
    VexUtilDrawGraphics(TRUE);
    EXPECT_EQ(VexUtilAutoRedrawIsActive(), TRUE);
}
