// The measure-distance tool on the engine: probed points copied from the
// engine's probe, the pairs handed to the display across failed probes,
// restarts and state changes, and what start and stop do to the engine.
#include "GridDataFixture.h"

#include <zqgriddata/MeasureDistanceInteractor.h>
#include <zqgriddata/ProbedPoint.h>

#include <zqcore/Probe.h>

#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

// Records what the tool shows, naming points by their probed index.
struct RecordingDisplay : DistanceDisplayInterface {
    void showDistance(const ProbedPointInterface& first, const ProbedPointInterface& second) override
    {
        shown.push_back("distance " + std::to_string(first.pointIndex()) + "-" + std::to_string(second.pointIndex()));
        if (failOnDistance)
            throw std::runtime_error("display failed");
    }
    void showFirstPoint(const ProbedPointInterface& first) override
    {
        shown.push_back("first " + std::to_string(first.pointIndex()));
        positions.push_back(first.position());
    }
    std::vector<std::string> shown;
    std::vector<std::array<double, 3>> positions;
    bool failOnDistance = false;
};

class MeasureDistance : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        ASSERT_NE(nullptr, loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1)));
        data->requestCreate3DPlot();
        processIdle();
        ASSERT_TRUE(data->hasGridZones3D(1));
    }
    void TearDown() override
    {
        currentProbeKind() = ProbeKind_None;
        GridDataTest::TearDown();
    }
    // A click probing node n of zone 1 as its nearest point; a failed probe
    // for n = 0.
    static void click(MeasureDistanceInteractor& tool, LgIndex_t node)
    {
        {
            ZQAppLock lock;
            ASSERT_TRUE(vxsdkbase::testing::setProbe(1, 1, node > 0 ? node : 1));
        }
        MeasureDistanceInteractor::probeCallback(node > 0 ? TRUE : FALSE, TRUE, reinterpret_cast<VexArbParam_t>(&tool));
    }
    static void stateChanged(int code)
    {
        ZQAppLock lock;
        VexUtilStateChanged(static_cast<StateChange_e>(code), 0);
    }
    static double nodal(VexEntIndex_t variable, LgIndex_t node)
    {
        ZQAppLock lock;
        return VexUtilDataValueGetByRef(VexUtilDataValueGetReadableNativeRef(1, variable), node);
    }
};

} // namespace

TEST_F(MeasureDistance, ProbedPointCopiesTheProbe)
{
    {
        ZQAppLock lock;
        ASSERT_TRUE(vxsdkbase::testing::setProbe(1, 2, 3));
    }
    ProbedPoint point(true);
    point.capture();
    EXPECT_TRUE(point.isNearestPoint());
    EXPECT_EQ(3, point.pointIndex());
    EXPECT_EQ(0, point.cellIndex());
    const std::array<double, 3> expected{nodal(1, 3), nodal(2, 3), nodal(3, 3)};
    EXPECT_EQ(expected, point.position());

    ProbedPoint cell(false);
    cell.capture();
    EXPECT_FALSE(cell.isNearestPoint());
    EXPECT_EQ(0, cell.pointIndex());
    EXPECT_EQ(2, cell.cellIndex());

    VexEntIndex_t count = 0;
    {
        ZQAppLock lock;
        count = VexUtilDataSetGetNumVars();
    }
    ASSERT_GT(count, 3);
    // Out of range variables answer 0 and null.
    for (int variable : {0, -1, static_cast<int>(count) + 1}) {
        EXPECT_EQ(0.0, point.value(variable)) << variable;
        EXPECT_EQ(nullptr, point.nativeRef(variable)) << variable;
    }
    EXPECT_NE(nullptr, point.nativeRef(1));
    EXPECT_EQ(0.0, ProbedPoint(true).value(1)) << "nothing captured";
}

TEST_F(MeasureDistance, ClicksMakePairs)
{
    // Steps: a node above 0 clicks it, 0 is a failed probe, a negative
    // number is the state change of that code, 'S' (as 1000) starts again.
    constexpr int Restart = 1000;
    struct Case {
        const char* name;
        std::vector<int> steps;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"three clicks", {1, 2, 3}, {"first 1", "distance 1-2", "first 3"}},
        {"two pairs", {1, 2, 3, 4}, {"first 1", "distance 1-2", "first 3", "distance 3-4"}},
        {"a failed probe changes nothing", {1, 0, 2}, {"first 1", "distance 1-2"}},
        {"new data restarts the pair", {1, -5, 2, 3}, {"first 1", "first 2", "distance 2-3"}},
        {"a new frame restarts the pair", {1, -8, 2}, {"first 1", "first 2"}},
        {"a complete reset restarts the pair", {1, -10, 2}, {"first 1", "first 2"}},
        {"another change keeps the pair", {1, -25, 2}, {"first 1", "distance 1-2"}},
        {"start discards a half pair", {1, Restart, 2, 3}, {"first 1", "first 2", "distance 2-3"}},
    };
    for (const Case& c : cases) {
        RecordingDisplay display;
        MeasureDistanceInteractor tool(display);
        tool.start();
        for (int step : c.steps) {
            if (step == Restart)
                tool.start();
            else if (step < 0)
                stateChanged(-step);
            else
                click(tool, step);
        }
        EXPECT_EQ(c.shown, display.shown) << c.name;
    }
}

TEST_F(MeasureDistance, FirstPointCarriesThePosition)
{
    RecordingDisplay display;
    MeasureDistanceInteractor tool(display);
    tool.start();
    click(tool, 4);
    ASSERT_EQ(1u, display.positions.size());
    const std::array<double, 3> expected{nodal(1, 4), nodal(2, 4), nodal(3, 4)};
    EXPECT_EQ(expected, display.positions[0]);
}

TEST_F(MeasureDistance, ADisplayFailureStopsAtTheFailedStep)
{
    RecordingDisplay display;
    display.failOnDistance = true;
    MeasureDistanceInteractor tool(display);
    tool.start();
    click(tool, 1);
    EXPECT_NO_THROW(click(tool, 2));
    // The click count did not move on: the next click is a second point
    // again.
    display.failOnDistance = false;
    click(tool, 3);
    EXPECT_EQ((std::vector<std::string>{"first 1", "distance 1-2", "distance 1-3"}), display.shown);
}

TEST_F(MeasureDistance, StartInstallsTheProbeAndStopLeavesTheProbeMode)
{
    RecordingDisplay display;
    MeasureDistanceInteractor tool(display);
    EXPECT_FALSE(tool.isActive());
    tool.start();
    EXPECT_TRUE(tool.isActive());
    {
        ZQAppLock lock;
        EXPECT_EQ(TRUE, VexUtilProbeIsCallbackInstalled());
        ASSERT_EQ(MouseMode_Probe, VexUtilMouseGetCurrentMode()) << "installing the probe enters the probe mode";
    }
    tool.stop();
    EXPECT_FALSE(tool.isActive());
    {
        ZQAppLock lock;
        EXPECT_EQ(MouseMode_Select, VexUtilMouseGetCurrentMode());
    }

    // Another mouse mode stays.
    tool.start();
    {
        ZQAppLock lock;
        ASSERT_EQ(SetValueReturnCode_Ok, VexUtilMouseSetMode(MouseMode_Zoom));
    }
    tool.stop();
    {
        ZQAppLock lock;
        EXPECT_EQ(MouseMode_Zoom, VexUtilMouseGetCurrentMode());
    }
    tool.stop();
    EXPECT_FALSE(tool.isActive());

    {
        MeasureDistanceInteractor gone(display);
        gone.start();
    }
    ZQAppLock lock;
    EXPECT_EQ(MouseMode_Select, VexUtilMouseGetCurrentMode())
        << "a tool that goes while measuring leaves the probe mode: no click reaches it";
}

TEST_F(MeasureDistance, ListensOnlyWhileMeasuring)
{
    RecordingDisplay display;
    MeasureDistanceInteractor tool(display);
    tool.start();
    click(tool, 1);
    tool.stop();
    // Stopped: a state change no longer restarts the pair.
    stateChanged(5);
    click(tool, 2);
    EXPECT_EQ((std::vector<std::string>{"first 1", "distance 1-2"}), display.shown);

    // The quit notice ends listening; later changes keep the pair.
    tool.start();
    stateChanged(StateChange_QuitEngine);
    click(tool, 3);
    stateChanged(5);
    click(tool, 4);
    EXPECT_EQ((std::vector<std::string>{"first 1", "distance 1-2", "first 3", "distance 3-4"}), display.shown);
}
