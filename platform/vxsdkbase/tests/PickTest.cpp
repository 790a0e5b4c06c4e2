// Mouse modes, the pick list, the annotation clipboard and the work-area
// input machine.
#include "EnumCallers.h"
#include "TestSupport.h"

#include <cmath>

using vxtest::EngineText;
using vxtest::EngineTest;
using vxtest::EventLog;

namespace {

void areaSize(VexPageHandle_t, VexArbParam_t, int32_t *width, int32_t *height)
{
    *width = 1000;
    *height = 800;
}

struct Region {
    int calls = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool add = false;
};
Region g_region;

void selectRegion(double x1, double y1, double x2, double y2, VexBoolean_t add, VexArbParam_t)
{
    ++g_region.calls;
    g_region = {g_region.calls, x1, y1, x2, y2, add == TRUE};
}

// Pixel of a frame position.
struct Pixel {
    int32_t x, y;
};
Pixel pixel(double fx, double fy)
{
    return {static_cast<int32_t>(std::lround(VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Screen, fx))),
            static_cast<int32_t>(std::lround(VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Screen, fy)))};
}

double paperX(double fx)
{
    return VexUtilConvertXPosition(CoordSys_Frame, CoordSys_Paper, fx);
}
double paperY(double fy)
{
    return VexUtilConvertYPosition(CoordSys_Frame, CoordSys_Paper, fy);
}

void send(WorkAreaEvent_e kind, Pixel p, int32_t button = 1, bool shift = false)
{
    VexUtilDispatchWorkAreaEvent(p.x, p.y, button, kind, shift ? TRUE : FALSE, FALSE, FALSE);
}

void click(Pixel p, bool shift = false)
{
    send(WorkAreaEvent_ButtonPress, p, 1, shift);
    send(WorkAreaEvent_ButtonRelease, p, 1, shift);
}

void dragFromTo(Pixel a, Pixel b)
{
    send(WorkAreaEvent_ButtonPress, a);
    send(WorkAreaEvent_Drag, {(a.x + b.x) / 2, (a.y + b.y) / 2});
    send(WorkAreaEvent_Drag, b);
    send(WorkAreaEvent_ButtonRelease, b);
}

std::vector<std::pair<int, LgIndex_t>> picks()
{
    std::vector<std::pair<int, LgIndex_t>> out;
    for (int32_t k = 1; k <= VexUtilPickListGetCount(); ++k) {
        const PickObject_e type = VexUtilPickListGetType(k);
        out.emplace_back(type, type == PickObject_Text   ? VexUtilPickListGetText(k)
                               : type == PickObject_Geom ? VexUtilPickListGetGeom(k)
                                                         : 0);
    }
    return out;
}

class InputTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_region = Region();
        initWithFrame();
        VexEngRenderDestSizeRegisterCallback(&areaSize, 0);
        ASSERT_EQ(VexUtilWorkViewFitPaper(), TRUE);
    }
};

} // namespace

TEST_F(InputTest, MouseModesAnnounceTheirChange)
{
    EventLog log;
    EXPECT_EQ(VexUtilMouseGetCurrentMode(), MouseMode_Select);
    struct Case {
        int mode;
        SetValueReturnCode_e code;
        bool announced;
    };
    const Case cases[] = {
        {MouseMode_Zoom, SetValueReturnCode_Ok, true},
        {MouseMode_Zoom, SetValueReturnCode_DuplicateValue, false},
        {12, SetValueReturnCode_InvalidValue, false},
        {MouseMode_GeomEllipse, SetValueReturnCode_Ok, true},
        {MouseMode_LightSource, SetValueReturnCode_Ok, true},
        {MouseMode_Select, SetValueReturnCode_Ok, true},
    };
    for (const Case &c : cases) {
        log.clear();
        EXPECT_EQ(VexUtilMouseSetMode(static_cast<MouseMode_e>(c.mode)), c.code) << c.mode;
        ASSERT_EQ(log.events.size(), c.announced ? 1u : 0u) << c.mode;
        if (c.announced) {
            EXPECT_EQ(log.events[0].kind, StateChange_MouseMode);
            EXPECT_EQ(log.events[0].integer, c.mode);
            EXPECT_EQ(VexUtilMouseGetCurrentMode(), c.mode);
        }
    }
    // Rotation needs a 3D frame.
    EXPECT_EQ(VexUtilMouseIsValidMode(MouseMode_RotateRollerBall), FALSE);
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilMouseIsValidMode(MouseMode_RotateRollerBall), TRUE);
    EXPECT_EQ(VexUtilMouseIsValidMode(static_cast<MouseMode_e>(12)), FALSE);
}

TEST_F(InputTest, PickListEntriesAndTheirStateChanges)
{
    const VexTextID_t a = VexUtilTextCreate(CoordSys_Frame, 10, 10, Units_Point, 12, "a");
    const VexTextID_t b = VexUtilTextCreate(CoordSys_Frame, 60, 60, Units_Point, 12, "b");
    EventLog log;
    ASSERT_EQ(VexUtilPickText(a, FALSE), TRUE);
    ASSERT_EQ(VexUtilPickText(b, TRUE), TRUE);
    EXPECT_EQ(log.kinds(), (std::vector<int>{StateChange_PickListGrew, StateChange_PickListGrew}));
    EXPECT_EQ(picks(), (std::vector<std::pair<int, LgIndex_t>>{{PickObject_Text, a}, {PickObject_Text, b}}));
    EXPECT_EQ(VexUtilPickListGetZoneNumber(1), 0);
    EXPECT_EQ(VexUtilPickListGetAxisKind(1), 0);
    EXPECT_EQ(VexUtilPickListGetGeom(1), 0) << "the entry is a text";

    log.clear();
    ASSERT_EQ(VexUtilPickText(b, FALSE), TRUE) << "not collecting: the pick starts again";
    EXPECT_EQ(log.kinds(), (std::vector<int>{StateChange_PickListCleared, StateChange_PickListGrew}));
    EXPECT_EQ(VexUtilPickListGetCount(), 1);

    // Deleting a picked text takes it out of the pick.
    log.clear();
    VexUtilTextDelete(b);
    EXPECT_EQ(VexUtilPickListGetCount(), 0);
    EXPECT_EQ(log.kinds(), (std::vector<int>{StateChange_PickListCleared}));

    log.clear();
    VexUtilPickDeselectAll();
    EXPECT_TRUE(log.events.empty()) << "an empty pick announces nothing";
    EXPECT_EQ(VexUtilPickText(b, FALSE), FALSE);
    VexUtilLastErrorMessageClear();
    EXPECT_EQ(VexUtilPickListGetType(1), PickObject_None);
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("no pick-list entry 1"), std::string::npos);
}

TEST_F(InputTest, RectangleAndPositionPicking)
{
    const VexTextID_t left = VexUtilTextCreate(CoordSys_Frame, 10, 80, Units_Point, 12, "left");
    const VexTextID_t right = VexUtilTextCreate(CoordSys_Frame, 70, 80, Units_Point, 12, "right");
    const VexGeomID_t box = VexUtilGeomRectangleCreate(CoordSys_Frame, 10, 10, 10, 10);

    // Texts only: the geometry inside the rectangle stays unpicked.
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendDouble(args, "X1", paperX(5));
    VexUtilArgListAppendDouble(args, "X2", paperX(50));
    VexUtilArgListAppendDouble(args, "Y1", paperY(95));
    VexUtilArgListAppendDouble(args, "Y2", paperY(5));
    VexUtilArgListAppendInt(args, "SelectText", 1);
    ASSERT_EQ(VexUtilPickAddAllInRectX(args), TRUE);
    EXPECT_EQ(picks(), (std::vector<std::pair<int, LgIndex_t>>{{PickObject_Text, left}}));
    VexUtilArgListAppendInt(args, "SelectGeoms", 1);
    ASSERT_EQ(VexUtilPickAddAllInRectX(args), TRUE);
    EXPECT_EQ(picks(), (std::vector<std::pair<int, LgIndex_t>>{{PickObject_Text, left}, {PickObject_Geom, box}}));
    VexUtilArgListDealloc(&args);

    ArgList_s *incomplete = VexUtilArgListAlloc();
    VexUtilArgListAppendDouble(incomplete, "X1", 0);
    EXPECT_EQ(VexUtilPickAddAllInRectX(incomplete), FALSE);
    VexUtilArgListDealloc(&incomplete);

    // A position replaces the pick (mode 3); nothing there empties it.
    auto atPosition = [](double fx, double fy, int mode, int digging) {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendDouble(a, "X", paperX(fx));
        VexUtilArgListAppendDouble(a, "Y", paperY(fy));
        VexUtilArgListAppendInt(a, "CollectingObjectsMode", mode);
        VexUtilArgListAppendInt(a, "DiggingForObjects", digging);
        const VexBoolean_t ok = VexUtilPickAddAtPositionX(a);
        VexUtilArgListDealloc(&a);
        return ok;
    };
    ASSERT_EQ(atPosition(71, 81, 3, 0), TRUE);
    EXPECT_EQ(picks(), (std::vector<std::pair<int, LgIndex_t>>{{PickObject_Text, right}}));
    ASSERT_EQ(atPosition(15, 15, 1, 0), TRUE);
    EXPECT_EQ(VexUtilPickListGetCount(), 2) << "mode 1 adds";
    ASSERT_EQ(atPosition(15, 15, 2, 0), TRUE);
    EXPECT_EQ(VexUtilPickListGetCount(), 1) << "mode 2 toggles";
    ASSERT_EQ(atPosition(40, 40, 3, 0), TRUE);
    EXPECT_EQ(VexUtilPickListGetCount(), 0);

    // A text over a geometry: digging reaches the geometry below it.
    const VexTextID_t over = VexUtilTextCreate(CoordSys_Frame, 12, 12, Units_Point, 12, "over");
    ASSERT_EQ(atPosition(13, 12.5, 3, 0), TRUE);
    EXPECT_EQ(picks(), (std::vector<std::pair<int, LgIndex_t>>{{PickObject_Text, over}}));
    ASSERT_EQ(atPosition(13, 12.5, 1, 1), TRUE);
    EXPECT_EQ(picks(), (std::vector<std::pair<int, LgIndex_t>>{{PickObject_Text, over}, {PickObject_Geom, box}}));
}

TEST_F(InputTest, XYAxesArePickedAtTheGridAreaEdges)
{
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_XYLine), SetValueReturnCode_Ok);
    ArgList_s *a = VexUtilArgListAlloc();
    // The default grid area runs from 13 % to 95 % across and 11 % to 88 % up.
    VexUtilArgListAppendDouble(a, "X", paperX(50));
    VexUtilArgListAppendDouble(a, "Y", paperY(11));
    VexUtilArgListAppendInt(a, "CollectingObjectsMode", 3);
    ASSERT_EQ(VexUtilPickAddAtPositionX(a), TRUE);
    VexUtilArgListDealloc(&a);
    ASSERT_EQ(VexUtilPickListGetCount(), 1);
    EXPECT_EQ(VexUtilPickListGetType(1), PickObject_Axis);
    EXPECT_EQ(VexUtilPickListGetAxisKind(1), 'X');
    EXPECT_EQ(VexUtilPickListGetAxisNumber(1), 1);
}

TEST_F(InputTest, CutCopyPasteAndClearOfPickedAnnotations)
{
    const VexTextID_t t = VexUtilTextCreate(CoordSys_Frame, 10, 10, Units_Point, 12, "copy me");
    const VexGeomID_t g = VexUtilGeomCircleCreate(CoordSys_Frame, 50, 50, 5);
    ASSERT_EQ(VexUtilPickText(t, FALSE), TRUE);
    VexUtilPickCopy();
    VexUtilPickPaste();
    ASSERT_EQ(VexUtilPickListGetCount(), 1) << "the pasted copy is picked";
    const VexTextID_t copy = VexUtilPickListGetText(1);
    EXPECT_NE(copy, t);
    EngineText s;
    ASSERT_EQ(VexUtilTextGetString(copy, s.out()), TRUE);
    EXPECT_EQ(s.str(), "copy me");

    VexUtilPickCut();
    EXPECT_EQ(VexUtilTextIsValid(copy), FALSE);
    EXPECT_EQ(VexUtilPickListGetCount(), 0);
    EXPECT_EQ(VexUtilTextIsValid(t), TRUE);
    EXPECT_EQ(VexUtilGeomIsValid(g), TRUE);

    // Pasting into another frame.
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    VexUtilPickPaste();
    EXPECT_NE(VexUtilTextGetBase(), 0);
    EXPECT_EQ(VexUtilTextGetNext(VexUtilTextGetBase()), 0);
    VexUtilPickClear();
    EXPECT_EQ(VexUtilTextGetBase(), 0) << "clear deletes the picked texts";
}

TEST_F(InputTest, SelectModeClicksDragsAndRubberBands)
{
    const VexTextID_t t = VexUtilTextCreate(CoordSys_Frame, 20, 20, Units_Point, 24, "drag me");
    click(pixel(21, 21));
    EXPECT_EQ(picks(), (std::vector<std::pair<int, LgIndex_t>>{{PickObject_Text, t}}));
    click(pixel(50, 50));
    EXPECT_EQ(VexUtilPickListGetCount(), 0) << "a click on nothing deselects";

    // Dragging a picked text moves it with the mouse.
    click(pixel(21, 21));
    dragFromTo(pixel(21, 21), pixel(41, 31));
    double x = 0, y = 0;
    VexUtilTextGetXYPos(t, &x, &y);
    EXPECT_NEAR(x, 40, 0.3);
    EXPECT_NEAR(y, 30, 0.3);

    // A rubber band without a host callback picks what it encloses.
    VexUtilPickDeselectAll();
    dragFromTo(pixel(30, 60), pixel(70, 20));
    EXPECT_EQ(picks(), (std::vector<std::pair<int, LgIndex_t>>{{PickObject_Text, t}}));

    // With the host's callback the rectangle goes to the host instead.
    VexEngSelectRegionRegisterCallback(&selectRegion, 0);
    VexUtilPickDeselectAll();
    send(WorkAreaEvent_ButtonPress, pixel(30, 60), 1, true);
    send(WorkAreaEvent_Drag, pixel(70, 20));
    send(WorkAreaEvent_ButtonRelease, pixel(70, 20), 1, true);
    EXPECT_EQ(g_region.calls, 1);
    EXPECT_NEAR(g_region.x1, paperX(30), 0.02);
    EXPECT_NEAR(g_region.y2, paperY(20), 0.02);
    EXPECT_TRUE(g_region.add);
    EXPECT_EQ(VexUtilPickListGetCount(), 0);

    // Delete removes the picked text.
    click(pixel(41, 31));
    ASSERT_EQ(VexUtilPickListGetCount(), 1);
    VexUtilDispatchWorkAreaEvent(-1, -1, 127, WorkAreaEvent_KeyPress, FALSE, FALSE, FALSE);
    EXPECT_EQ(VexUtilTextIsValid(t), FALSE);
}

TEST_F(InputTest, GeometryModesDrawAndAnnounce36)
{
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    EventLog log;
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_GeomRectangle), SetValueReturnCode_Ok);
    log.clear();
    // Grid 0..1 over the grid area 10 % .. 90 %.
    dragFromTo(pixel(30, 30), pixel(70, 50));
    const VexGeomID_t rect = VexUtilGeomGetBase();
    ASSERT_NE(rect, 0);
    EXPECT_EQ(log.kinds(), (std::vector<int>{StateChange_Geometry}));
    double x = 0, y = 0, z = 0, w = 0, h = 0;
    VexUtilGeomGetAnchorPos(rect, &x, &y, &z);
    VexUtilGeomRectangleGetSize(rect, &w, &h);
    EXPECT_NEAR(x, 0.25, 0.01);
    EXPECT_NEAR(y, 0.25, 0.01);
    EXPECT_NEAR(w, 0.5, 0.01);
    EXPECT_NEAR(h, 0.25, 0.01);

    // A polyline: a click per point, a double press to finish.
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_GeomPolyline), SetValueReturnCode_Ok);
    log.clear();
    click(pixel(10, 10));
    click(pixel(50, 10));
    click(pixel(50, 50));
    send(WorkAreaEvent_ButtonDoublePress, pixel(50, 50));
    const VexGeomID_t poly = VexUtilGeomGetNext(rect);
    ASSERT_NE(poly, 0);
    EXPECT_EQ(VexUtilGeomGetType(poly), GeomType_LineSegs);
    EXPECT_EQ(VexUtilGeomPolyGetPointCount(poly), 3);
    VexUtilGeom2DPolylineGetPoint(poly, 2, &x, &y);
    EXPECT_NEAR(x, 0.5, 0.01);
    EXPECT_NEAR(y, 0.0, 0.01);
    EXPECT_EQ(log.kinds(), (std::vector<int>{StateChange_Geometry}));

    // Escape drops a polyline being drawn.
    click(pixel(20, 20));
    VexUtilDispatchWorkAreaEvent(-1, -1, 27, WorkAreaEvent_KeyPress, FALSE, FALSE, FALSE);
    EXPECT_EQ(VexUtilGeomGetNext(poly), 0);

    // A circle from its centre to a point of its rim.
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_GeomCircle), SetValueReturnCode_Ok);
    dragFromTo(pixel(50, 50), pixel(60, 50));
    const VexGeomID_t circle = VexUtilGeomGetNext(poly);
    ASSERT_NE(circle, 0);
    EXPECT_NEAR(VexUtilGeomCircleGetRadius(circle), 0.125, 0.01);
}

TEST_F(InputTest, CreateFrameZoomTranslateAndRotateModes)
{
    EventLog log;
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_CreateFrame), SetValueReturnCode_Ok);
    dragFromTo(pixel(10, 90), pixel(40, 60));
    EXPECT_EQ(VexUtilFrameGetCount(), 2);
    EXPECT_EQ(VexUtilMouseGetCurrentMode(), MouseMode_Select) << "back to selecting";
    double fx = 0, fy = 0, fw = 0, fh = 0;
    VexUtilFrameGetPosAndSize(&fx, &fy, &fw, &fh);
    EXPECT_NEAR(fw, 2.7, 0.02);
    EXPECT_NEAR(fh, 2.4, 0.02);
    ASSERT_EQ(VexUtilFrameDeleteTop(), TRUE);

    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_Zoom), SetValueReturnCode_Ok);
    dragFromTo(pixel(10, 10), pixel(50, 50));
    double lo = 0, hi = 0;
    VexUtilAxisGetRange('X', 1, &lo, &hi);
    EXPECT_NEAR(lo, 0, 0.01);
    EXPECT_NEAR(hi, 0.5, 0.01);

    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_Translate), SetValueReturnCode_Ok);
    log.clear();
    dragFromTo(pixel(50, 50), pixel(60, 50));
    VexUtilAxisGetRange('X', 1, &lo, &hi);
    EXPECT_LT(lo, 0) << "the picture moved right";
    int views = 0;
    for (int k : log.kinds())
        views += k == StateChange_View;
    EXPECT_EQ(views, 1) << "one drag is one view change";

    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_RotateAboutZ), SetValueReturnCode_Ok);
    const Pixel a = pixel(50, 50);
    dragFromTo(a, {a.x + 20, a.y});
    double psi = 0, theta = 0, alpha = 0;
    VexUtilThreeDViewGetViewerAngle(&psi, &theta, &alpha);
    double dp = 0, dt = 0, da = 0;
    VexUtilThreedViewGetDefaultAngles(&dp, &dt, &da);
    EXPECT_NEAR(theta * 180 / 3.14159265358979323846, dt + 10, 1e-6);
}

TEST_F(InputTest, ProbeCallbacksSwitchToProbeMode)
{
    auto callback = [](VexBoolean_t) {};
    EXPECT_EQ(VexUtilProbeIsCallbackInstalled(), FALSE);
    ASSERT_EQ(VexUtilProbeInstallCallback(callback, "Click to probe"), TRUE);
    EXPECT_EQ(VexUtilProbeIsCallbackInstalled(), TRUE);
    EXPECT_EQ(VexUtilMouseGetCurrentMode(), MouseMode_Probe);
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_Select), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilProbeIsCallbackInstalled(), FALSE) << "leaving probe mode ends the probe";

    ArgList_s *args = VexUtilArgListAlloc();
    auto callbackX = [](VexBoolean_t, VexBoolean_t, VexArbParam_t) {};
    VexUtilArgListAppendInt(args, "CallbackFunction",
                            reinterpret_cast<LgIndex_t>(static_cast<VexProbeCallbackX_pf>(callbackX)));
    VexUtilArgListAppendString(args, "StatusLineText", "Click on a cell to probe");
    VexUtilArgListAppendInt(args, "ClientData", 77);
    ASSERT_EQ(VexUtilProbeInstallCallbackX(args), TRUE);
    VexUtilArgListDealloc(&args);
    EXPECT_EQ(VexUtilProbeIsCallbackInstalled(), TRUE);
    VexUtilUninstallProbeCallback();
    EXPECT_EQ(VexUtilProbeIsCallbackInstalled(), FALSE);
    EXPECT_EQ(VexUtilProbeInstallCallback(nullptr, "x"), FALSE);
}

TEST_F(InputTest, OddEventsAreHarmless)
{
    // The dispatcher may send a release of button -1, keys and releases
    // without a press.
    EXPECT_EQ(VexUtilDispatchWorkAreaEvent(10, 10, -1, WorkAreaEvent_ButtonRelease, FALSE, FALSE, FALSE), FALSE);
    EXPECT_EQ(VexUtilDispatchWorkAreaEvent(10, 10, 1, WorkAreaEvent_ButtonRelease, FALSE, FALSE, FALSE), FALSE);
    EXPECT_EQ(VexUtilDispatchWorkAreaEvent(10, 10, 1, WorkAreaEvent_Drag, FALSE, FALSE, FALSE), FALSE);
    EXPECT_EQ(VexUtilDispatchWorkAreaEvent(-1, -1, 65, WorkAreaEvent_KeyRelease, FALSE, FALSE, FALSE), FALSE);
    EXPECT_EQ(VexUtilDispatchWorkAreaEvent(10, 10, 3, WorkAreaEvent_ButtonPress, FALSE, FALSE, FALSE), FALSE);
    EXPECT_EQ(enumCallDispatchWorkAreaEvent(9), FALSE);
    VexAppSkipDefaultButtonActionOnNextEvent();
    EXPECT_EQ(VexUtilDispatchWorkAreaEvent(10, 10, 0, WorkAreaEvent_Motion, FALSE, FALSE, FALSE), TRUE);
}

TEST_F(InputTest, PicksOfADeletedFrameGoWithIt)
{
    const VexTextID_t t = VexUtilTextCreate(CoordSys_Frame, 10, 10, Units_Point, 12, "here");
    ASSERT_EQ(VexUtilPickText(t, FALSE), TRUE);
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    EXPECT_EQ(VexUtilPickListGetCount(), 1) << "a new frame leaves the pick alone";
    ASSERT_EQ(VexUtilFramePushByUniqueID(VexUtilFrameGetUniqueID()), TRUE);
    ASSERT_EQ(VexUtilFrameDeleteTop(), TRUE); // the frame with the text
    EXPECT_EQ(VexUtilPickListGetCount(), 0);
    EXPECT_EQ(VexUtilPickListGetText(1), 0);
}

TEST_F(InputTest, TextsArePickedWhereTheirShownTextStands)
{
    // The marker is long, the text shown is the frame's item: empty, then a
    // title reaching past the position.
    const VexTextID_t t = VexUtilTextCreate(CoordSys_Frame, 10, 50, Units_Frame, 5, "&(AUXFRAME:ZQ_T)");
    ASSERT_NE(t, 0);
    auto pickAt = [](double fx, double fy) {
        ArgList_s *a = VexUtilArgListAlloc();
        VexUtilArgListAppendDouble(a, "X", paperX(fx));
        VexUtilArgListAppendDouble(a, "Y", paperY(fy));
        VexUtilArgListAppendInt(a, "CollectingObjectsMode", 3);
        const VexBoolean_t ok = VexUtilPickAddAtPositionX(a);
        VexUtilArgListDealloc(&a);
        return ok;
    };
    ASSERT_EQ(pickAt(30, 51), TRUE);
    EXPECT_EQ(VexUtilPickListGetCount(), 0);
    const char *const title = "A long title of the frame";
    ASSERT_EQ(VexUtilAuxDataSetItem(VexUtilAuxDataFrameGetRef(), "ZQ_T", reinterpret_cast<VexArbParam_t>(title),
                                    AuxDataType_String, TRUE),
              TRUE);
    ASSERT_EQ(pickAt(30, 51), TRUE);
    EXPECT_EQ(picks(), (std::vector<std::pair<int, LgIndex_t>>{{PickObject_Text, t}}));
}
