// 3D-mouse input turned into view changes of a 3D frame of the engine.
#include "TestSupport.h"

#include <vxsdkintegrationmanager/intern/ThreedMouseInteractor.h>

#include <vxtoolbox/StyleValue.h>

#include <cmath>
#include <sstream>

using namespace itest;
using vsi::MouseEventInterface;
using Motion = MouseEventInterface::ThreeDMouseMotionData;

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

Motion motion(int tx, int ty, int tz, int rx, int ry, int rz)
{
    Motion m;
    m.tx = tx;
    m.ty = ty;
    m.tz = tz;
    m.rx = rx;
    m.ry = ry;
    m.rz = rz;
    return m;
}

// The text the engine spy records for a double.
std::string num(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

class ThreedMouseTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        initWithFrame();
        ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
        misc.makeCurrent();
        interactor.reset(new vsi::intern::ThreedMouseInteractor(monitor()));
    }
    void TearDown() override
    {
        interactor.reset();
        ManagerTest::TearDown();
    }

    FakeMonitor& monitor() { return manager().monitor(); }
    void setPerspective(bool on)
    {
        ASSERT_TRUE(vantrex::toolbox::StyleValue::returnCodeOk(
            vantrex::toolbox::StyleValue("ThreeDView", "DrawInPerspective").setValue(on)));
    }
    double magnification()
    {
        double m = 0.0;
        EXPECT_EQ(VexUtilViewGetMagnification(&m), TRUE);
        return m;
    }

    FakeMiscService misc;
    std::unique_ptr<vsi::intern::ThreedMouseInteractor> interactor;
};

TEST_F(ThreedMouseTest, ActiveOnlyForThreeDFrames)
{
    EXPECT_TRUE(interactor->isActive());
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    EXPECT_FALSE(interactor->isActive());
    spy::Recording calls;
    monitor().threedMouseMoveEvent(motion(32767, 0, 0, 0, 0, 0));
    EXPECT_TRUE(calls.calls().empty()) << "nobody listens any more";
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
    EXPECT_TRUE(interactor->isActive());
    monitor().threedMouseMoveEvent(motion(32767, 0, 0, 0, 0, 0));
    EXPECT_EQ(calls.count("VexUtilViewTranslate"), 1u);
}

TEST_F(ThreedMouseTest, StillMotionOnlyBracketsTheDrawing)
{
    spy::Recording calls;
    monitor().threedMouseMoveEvent(motion(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(calls.calls(),
              (std::vector<std::string>{"VexUtilParentLockStart 1", "VexUtilStartInteractiveViewChange",
                                        "VexUtilWorkAreaSuspend 1", "VexUtilWorkAreaSuspend 0", "VexUtilRedraw 0",
                                        "VexUtilParentLockFinish"}));
    calls.clear();
    monitor().threedMouseMoveEvent(motion(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(calls.count("VexUtilStartInteractiveViewChange"), 0u) << "one gesture, one start";
    monitor().threedMouseStopEvent();
    EXPECT_EQ(calls.count("VexUtilFinishInteractiveViewChange"), 1u);
}

TEST_F(ThreedMouseTest, FullScaleTranslationAndRotation)
{
    double x0 = 0, y0 = 0, z0 = 0;
    VexUtilThreeDViewGetViewerPos(&x0, &y0, &z0);
    spy::Recording calls;
    monitor().threedMouseMoveEvent(motion(32767, 0, 0, 0, 0, 0));
    EXPECT_EQ(calls.startingWith("VexUtilViewTranslate"), (std::vector<std::string>{"VexUtilViewTranslate 100 0"}));
    double x1 = 0, y1 = 0, z1 = 0;
    VexUtilThreeDViewGetViewerPos(&x1, &y1, &z1);
    EXPECT_GT(std::fabs(x1 - x0) + std::fabs(y1 - y0) + std::fabs(z1 - z0), 0.0) << "the viewer moved";

    double psi0 = 0, theta0 = 0, alpha0 = 0;
    VexUtilThreeDViewGetViewerAngle(&psi0, &theta0, &alpha0);
    calls.clear();
    monitor().threedMouseMoveEvent(motion(0, 0, 0, 32767, 0, 0));
    EXPECT_EQ(calls.startingWith("VexUtilViewRotate3D"), (std::vector<std::string>{"VexUtilViewRotate3D 7 -90"}));
    double psi1 = 0, theta1 = 0, alpha1 = 0;
    VexUtilThreeDViewGetViewerAngle(&psi1, &theta1, &alpha1);
    EXPECT_GT(std::fabs(psi1 - psi0) + std::fabs(theta1 - theta0) + std::fabs(alpha1 - alpha0), 0.01);

    calls.clear();
    monitor().threedMouseMoveEvent(motion(0, -32767, 0, 0, 32767, -32767));
    EXPECT_EQ(calls.startingWith("VexUtilView"),
              (std::vector<std::string>{"VexUtilViewTranslate 0 -100", "VexUtilViewRotate3D 8 90",
                                        "VexUtilViewRotate3D 5 90"}));
}

TEST_F(ThreedMouseTest, ZoomInPerspectiveMovesTheEye)
{
    setPerspective(true);
    const double d = VexUtilThreeDViewGetDistanceToRotateOriginPlane();
    const double r = VexUtilThreeDViewGetMedianAxisRange();
    const double m = std::fabs(d) > std::fabs(r) ? std::fabs(d) : r;
    spy::Recording calls;
    monitor().threedMouseMoveEvent(motion(0, 0, 32767, 0, 0, 0));
    EXPECT_EQ(calls.startingWith("VexUtilSet3DEyeDistance"),
              (std::vector<std::string>{"VexUtilSet3DEyeDistance " + num(m + d)}));
    EXPECT_EQ(calls.count("VexUtilViewSetMagnification"), 0u);

    misc.modifiers = 4; // Alt turns the zoom into a magnification
    calls.clear();
    ASSERT_EQ(vantrex::toolbox::StyleValue("Interface", "Scale", "ZoomScalePerFrameUnit").setValue(2.0),
              SetValueReturnCode_Ok);
    monitor().threedMouseMoveEvent(motion(0, 0, 32767, 0, 0, 0));
    EXPECT_EQ(calls.count("VexUtilSet3DEyeDistance"), 0u);
    EXPECT_EQ(calls.count("VexUtilViewSetMagnification"), 1u);
}

TEST_F(ThreedMouseTest, ZoomWithoutPerspectiveHalvesTheMagnification)
{
    ASSERT_EQ(vantrex::toolbox::StyleValue("Interface", "Scale", "ZoomScalePerFrameUnit").setValue(2.0),
              SetValueReturnCode_Ok);
    ASSERT_EQ(VexUtilViewSetMagnification(1.0), TRUE);
    monitor().threedMouseMoveEvent(motion(0, 0, 32767, 0, 0, 0));
    EXPECT_NEAR(magnification(), 0.5, 1e-9);
    monitor().threedMouseMoveEvent(motion(0, 0, -32767, 0, 0, 0));
    EXPECT_NEAR(magnification(), 1.0, 1e-9) << "c = k - 1 when zooming back";

    misc.modifiers = 4; // Alt without perspective moves the eye instead
    spy::Recording calls;
    monitor().threedMouseMoveEvent(motion(0, 0, 32767, 0, 0, 0));
    EXPECT_EQ(calls.count("VexUtilSet3DEyeDistance"), 1u);
    EXPECT_EQ(calls.count("VexUtilViewSetMagnification"), 0u);
}

TEST_F(ThreedMouseTest, ZoomToNothingLeavesTheMagnification)
{
    ASSERT_EQ(vantrex::toolbox::StyleValue("Interface", "Scale", "ZoomScalePerFrameUnit").setValue(0.00001),
              SetValueReturnCode_Ok);
    const double before = magnification();
    spy::Recording calls;
    monitor().threedMouseMoveEvent(motion(0, 0, -32768, 0, 0, 0));
    EXPECT_EQ(calls.count("VexUtilViewSetMagnification"), 0u);
    EXPECT_EQ(magnification(), before);
}

TEST_F(ThreedMouseTest, ButtonActions)
{
    double psi = 0, theta = 0, alpha = 0;
    VexUtilThreeDViewGetViewerAngle(&psi, &theta, &alpha);
    double dPsi = 0, dTheta = 0, dAlpha = 0;
    VexUtilThreedViewGetDefaultAngles(&dPsi, &dTheta, &dAlpha);
    const std::string rotate = "VexUtilRotateToSpecificAngles ";
    struct Case {
        int action;
        std::string call;
    };
    const Case cases[] = {
        {0, "VexUtilViewX"},
        {1, rotate + "0 0 0"},
        {2, rotate + "180 0 0"},
        {3, rotate + "90 0 0"},
        {4, rotate + "90 180 0"},
        {5, rotate + "90 -90 0"},
        {6, rotate + "90 90 0"},
        {9, rotate + num(dPsi) + " " + num(dTheta) + " " + num(dAlpha)},
        {10, rotate + num(dPsi) + " " + num(dTheta + 180) + " " + num(dAlpha)},
        {11, ""},
    };
    for (const Case& c : cases) {
        spy::Recording calls;
        monitor().threedMouseButtonAction(static_cast<MouseEventInterface::ThreeDMouseButtonActions>(c.action));
        const auto made = calls.startingWith("VexUtil");
        std::vector<std::string> viewCalls;
        for (const std::string& call : made)
            if (call.rfind("VexUtilParentLock", 0) != 0)
                viewCalls.push_back(call);
        if (c.call.empty())
            EXPECT_TRUE(viewCalls.empty()) << "action " << c.action;
        else
            EXPECT_EQ(viewCalls, (std::vector<std::string>{c.call})) << "action " << c.action;
        EXPECT_EQ(calls.count("VexUtilParentLockStart 0"), 1u) << "actions record implicitly";
    }
}

TEST_F(ThreedMouseTest, RollTurnsTheThirdAngleByAQuarter)
{
    ASSERT_EQ(VexUtilRotateToSpecificAngles(60, 30, 10), TRUE);
    double psi = 0, theta = 0, alpha = 0;
    VexUtilThreeDViewGetViewerAngle(&psi, &theta, &alpha);
    spy::Recording calls;
    monitor().threedMouseButtonAction(MouseEventInterface::ThreeDMouseButtonAction_RollClockwise);
    monitor().threedMouseButtonAction(MouseEventInterface::ThreeDMouseButtonAction_RollCounterClockwise);
    const auto rotations = calls.startingWith("VexUtilRotateToSpecificAngles");
    ASSERT_EQ(rotations.size(), 2u);
    EXPECT_EQ(rotations[0], "VexUtilRotateToSpecificAngles " + num(psi * kDegreesPerRadian) + " " +
                                num(theta * kDegreesPerRadian) + " " + num(alpha * kDegreesPerRadian - 90));
    double psi2 = 0, theta2 = 0, alpha2 = 0;
    VexUtilThreeDViewGetViewerAngle(&psi2, &theta2, &alpha2);
    EXPECT_NEAR(alpha2 * kDegreesPerRadian, alpha * kDegreesPerRadian, 1e-6) << "a quarter back and forth";
}
