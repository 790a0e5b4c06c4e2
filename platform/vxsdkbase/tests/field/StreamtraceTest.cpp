// Stream traces placed with the add-stream-trace mouse mode on a block seen
// from above, checked by the black pixels of their paths.
#include "FieldTestSupport.h"

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <functional>

using namespace fieldtest;

namespace {

const Color kBlack{0, 0, 0};

class Streamtraces : public FieldTest {
protected:
    // Data set "Flow" (X, Y, Z, U, V, W nodal): an ordered zone of 7 x 7 x 3
    // nodes (X and Y 0 to 6, Z 0 to 2), the velocity given per node, in a
    // 3D frame seen from above, flooded by Z without light or edges.
    void makeFlow(const std::function<void(double x, double y, double v[3])> &velocity)
    {
        ASSERT_TRUE(vxtest::createDataSet("Flow", {"X", "Y", "Z", "U", "V", "W"}));
        ASSERT_TRUE(vxtest::addZoneX("Flow", ZoneType_Ordered, 7, 7, 3));
        std::vector<double> col[6];
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 7; ++j)
                for (int i = 0; i < 7; ++i) {
                    double v[3];
                    velocity(i, j, v);
                    const double values[6] = {static_cast<double>(i), static_cast<double>(j), static_cast<double>(k),
                                              v[0], v[1], v[2]};
                    for (int c = 0; c < 6; ++c)
                        col[c].push_back(values[c]);
                }
        for (int c = 0; c < 6; ++c)
            vxtest::setValues(1, c + 1, col[c]);
        ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
        contourVariable(3);
        contourLevels({});
        showLegend(false);
        ASSERT_EQ(VexUtilFieldLayerSetIsActive("UseLightingEffect", FALSE), SetValueReturnCode_Ok);
        ASSERT_EQ(VexUtilFieldLayerSetIsActive("ShowEdge", FALSE), SetValueReturnCode_Ok);
        ASSERT_EQ(VexUtilReset3DAxes(), TRUE);
        ASSERT_EQ(VexUtilRotateToSpecificAngles(0, 0, 0), TRUE);
        ASSERT_EQ(VexUtilViewFit(), TRUE);
        double x0 = 0, y0 = 0, w = 0, h = 0;
        VexUtilFrameGetPosAndSize(&x0, &y0, &w, &h);
        aspect_ = w / h;
    }

    static void assignVectors()
    {
        style({"GlobalThreeDVector", "UVar"}, -1, 4);
        style({"GlobalThreeDVector", "VVar"}, -1, 5);
        style({"GlobalThreeDVector", "WVar"}, -1, 6);
    }

    // Frame percent of a point of the top of the block (X, Y 0 to 6).
    void frameOf(double x, double y, double &fx, double &fy) const
    {
        const double width = 1.2 * std::sqrt(6.0 * 6.0 + 6.0 * 6.0 + 2.0 * 2.0);
        fx = 50 + (x - 3.0) / width * 100;
        fy = 50 + (y - 3.0) / width * 100 * aspect_;
    }
    bool blackNear(double x, double y)
    {
        double fx = 0, fy = 0, sx = 0, sy = 0;
        frameOf(x, y, fx, fy);
        frameToScreen(fx, fy, sx, sy);
        return colorNear(sx, sy, 2, kBlack, 40);
    }
    bool place(double x, double y)
    {
        double fx = 0, fy = 0, sx = 0, sy = 0;
        frameOf(x, y, fx, fy);
        frameToScreen(fx, fy, sx, sy);
        const auto px = static_cast<int32_t>(std::floor(sx)), py = static_cast<int32_t>(std::floor(sy));
        const bool taken = VexUtilDispatchWorkAreaEvent(px, py, 1, WorkAreaEvent_ButtonPress, FALSE, FALSE, FALSE);
        VexUtilDispatchWorkAreaEvent(px, py, 1, WorkAreaEvent_ButtonRelease, FALSE, FALSE, FALSE);
        return taken;
    }

    double aspect_ = 1.0;
};

TEST_F(Streamtraces, VolumeTracesCanBePlottedInA3DFrameWithVectorsAndVolumes)
{
    makeFlow([](double, double, double v[3]) { v[0] = 1, v[1] = 0, v[2] = 0; });
    EXPECT_EQ(VexUtilQueryCanPlotVolumeStreamtraces(), FALSE) << "no vector variables";
    assignVectors();
    EXPECT_EQ(VexUtilQueryCanPlotVolumeStreamtraces(), TRUE);
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian2D), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilQueryCanPlotVolumeStreamtraces(), FALSE) << "a 2D frame";
    ASSERT_EQ(VexUtilFrameSetPlotType(PlotType_Cartesian3D), SetValueReturnCode_Ok);
    const testsupport::EngineSet maps{1};
    ASSERT_EQ(VexUtilFieldMapSetActive(maps.get(), AssignOp_MinusEquals), SetValueReturnCode_Ok);
    EXPECT_EQ(VexUtilQueryCanPlotVolumeStreamtraces(), FALSE) << "no volume zone shown";
}

TEST_F(Streamtraces, ATraceFollowsTheFlowFromWhereItIsPlaced)
{
    makeFlow([](double, double, double v[3]) { v[0] = 1, v[1] = 0, v[2] = 0; });
    assignVectors();
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_AddStreamtrace), SetValueReturnCode_Ok);
    draw();
    EXPECT_FALSE(blackNear(1.0, 3.2));
    // The default type for new 3D traces is a surface line: none is made.
    VexUtilLastErrorMessageClear();
    EXPECT_FALSE(place(3.0, 3.2));
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
    style({"FrameSetup", "Default3DStreamtrace", "StreamType"}, -1, Streamtrace_VolumeLine);
    EXPECT_TRUE(place(3.0, 3.2)) << vxsdkbase::testing::lastErrorMessage();
    draw();
    saveScreen("streamtrace-straight");
    // Upstream and downstream along X, across the whole block.
    for (double x : {0.3, 1.0, 3.0, 5.0, 5.7}) {
        SCOPED_TRACE("X " + std::to_string(x));
        EXPECT_TRUE(blackNear(x, 3.2));
    }
    EXPECT_FALSE(blackNear(3.0, 4.2)) << "off the path";
    EXPECT_FALSE(blackNear(6.5, 3.2)) << "it ends where the block does";
    // A click beside the block places nothing.
    EXPECT_FALSE(place(8.0, 3.0));
}

TEST_F(Streamtraces, ATraceAroundAVortexClosesOnItself)
{
    // Turning about (3, 3): the path through (4.5, 3) is the circle of
    // radius 1.5.
    makeFlow([](double x, double y, double v[3]) { v[0] = -(y - 3.0), v[1] = x - 3.0, v[2] = 0; });
    assignVectors();
    style({"FrameSetup", "Default3DStreamtrace", "StreamType"}, -1, Streamtrace_VolumeRod);
    ASSERT_EQ(VexUtilMouseSetMode(MouseMode_AddStreamtrace), SetValueReturnCode_Ok);
    draw();
    ASSERT_TRUE(place(4.5, 3.0)) << vxsdkbase::testing::lastErrorMessage();
    draw();
    saveScreen("streamtrace-vortex");
    const double r = 1.5, s = r / std::sqrt(2.0);
    for (const auto &p : {std::pair<double, double>{3.0, 3.0 + r}, {3.0 - r, 3.0}, {3.0, 3.0 - r}, {3.0 + s, 3.0 + s},
                          {3.0 - s, 3.0 - s}}) {
        SCOPED_TRACE("(" + std::to_string(p.first) + ", " + std::to_string(p.second) + ")");
        EXPECT_TRUE(blackNear(p.first, p.second));
    }
    EXPECT_FALSE(blackNear(3.0, 3.0)) << "not through the centre";
    EXPECT_FALSE(blackNear(3.0, 3.0 + 2 * r / 3)) << "inside the circle";
}

} // namespace
