// The quick-probe tool on the engine: each successful click handed to the
// display as a copy of the probe, failed probes and display failures, and
// what start, stop and the tool's end do to the engine.
#include "GridDataFixture.h"

#include <zqgriddata/QuickProbeInteractor.h>

#include <zqcore/Probe.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

// Records each shown point as "point n" or "cell n" with its position.
struct RecordingDisplay : PointDisplayInterface {
    void showPoint(const ProbedPointInterface& point) override
    {
        shown.push_back(point.isNearestPoint() ? "point " + std::to_string(point.pointIndex()) + " cell "
                                                     + std::to_string(point.cellIndex())
                                               : "cell " + std::to_string(point.cellIndex()) + " point "
                                                     + std::to_string(point.pointIndex()));
        positions.push_back(point.position());
        if (fail)
            throw std::runtime_error("display failed");
    }
    std::vector<std::string> shown;
    std::vector<std::array<double, 3>> positions;
    bool fail = false;
};

void recordStatusLine(const char* text, VexArbParam_t client)
{
    reinterpret_cast<std::vector<std::string>*>(client)->push_back(text ? text : "");
}

class QuickProbe : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        ASSERT_NE(nullptr, loadRun(writeGenericRun(dir.path(), "RUN", 2, 2, 1, 1)));
        data->requestCreate3DPlot();
        processIdle();
        ASSERT_TRUE(data->hasGridZones3D(1));
    }
    void TearDown() override
    {
        currentProbeKind() = ProbeKind_None;
        GridDataTest::TearDown();
    }
    // A probe of cell `cell` and node `node` of zone 1 followed by the
    // engine's callback with the given flags.
    static void click(QuickProbeInteractor& tool, VexBoolean_t success, VexBoolean_t nearestPoint, LgIndex_t cell,
                      LgIndex_t node)
    {
        {
            ZQAppLock lock;
            ASSERT_TRUE(vxsdkbase::testing::setProbe(1, cell, node));
        }
        QuickProbeInteractor::probeCallback(success, nearestPoint, reinterpret_cast<VexArbParam_t>(&tool));
    }
    static double nodal(VexEntIndex_t variable, LgIndex_t node)
    {
        ZQAppLock lock;
        return VexUtilDataValueGetByRef(VexUtilDataValueGetReadableNativeRef(1, variable), node);
    }
    static VexEntIndex_t mouseMode()
    {
        ZQAppLock lock;
        return VexUtilMouseGetCurrentMode();
    }
};

} // namespace

TEST_F(QuickProbe, EachSuccessfulClickShowsOnePoint)
{
    struct Click {
        VexBoolean_t success;
        VexBoolean_t nearestPoint;
        LgIndex_t cell;
        LgIndex_t node;
    };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"a click probes the cell", {{TRUE, FALSE, 3, 5}}, {"cell 3 point 0"}},
        {"a CTRL+click probes the nearest point", {{TRUE, TRUE, 3, 5}}, {"point 5 cell 0"}},
        {"a failed probe shows nothing", {{FALSE, FALSE, 2, 1}, {FALSE, TRUE, 2, 1}}, {}},
        {"every click is shown on its own",
         {{TRUE, FALSE, 1, 1}, {FALSE, FALSE, 2, 2}, {TRUE, TRUE, 4, 7}, {TRUE, FALSE, 2, 3}},
         {"cell 1 point 0", "point 7 cell 0", "cell 2 point 0"}},
        // The engine's flags are true only when they are 1.
        {"a flag other than 1 is false", {{2, TRUE, 1, 1}, {TRUE, 2, 4, 2}}, {"cell 4 point 0"}},
    };
    for (const Case& c : cases) {
        RecordingDisplay display;
        QuickProbeInteractor tool(display);
        tool.start();
        for (const Click& k : c.clicks)
            click(tool, k.success, k.nearestPoint, k.cell, k.node);
        EXPECT_EQ(c.shown, display.shown) << c.name;
    }
}

TEST_F(QuickProbe, ThePointCarriesThePositionAndSurvivesADisplayFailure)
{
    RecordingDisplay display;
    QuickProbeInteractor tool(display);
    tool.start();
    display.fail = true;
    EXPECT_NO_THROW(click(tool, TRUE, TRUE, 1, 6));
    display.fail = false;
    click(tool, TRUE, TRUE, 1, 2);
    EXPECT_EQ((std::vector<std::string>{"point 6 cell 0", "point 2 cell 0"}), display.shown)
        << "a failing display does not stop the tool";
    const std::vector<std::array<double, 3>> expected{{nodal(1, 6), nodal(2, 6), nodal(3, 6)},
                                                      {nodal(1, 2), nodal(2, 2), nodal(3, 2)}};
    EXPECT_EQ(expected, display.positions);
}

TEST_F(QuickProbe, StartInstallsTheProbeAndStopLeavesTheProbeMode)
{
    std::vector<std::string> statusLines;
    {
        ZQAppLock lock;
        VexEngStatusLineRegisterCallback(&recordStatusLine, reinterpret_cast<VexArbParam_t>(&statusLines));
    }
    RecordingDisplay display;
    QuickProbeInteractor tool(display);
    EXPECT_FALSE(tool.isActive());
    tool.stop();
    EXPECT_FALSE(tool.isActive()) << "stopping a tool never started does nothing";
    EXPECT_NE(MouseMode_Probe, mouseMode());

    tool.start();
    EXPECT_TRUE(tool.isActive());
    {
        ZQAppLock lock;
        EXPECT_EQ(TRUE, VexUtilProbeIsCallbackInstalled());
    }
    EXPECT_EQ(MouseMode_Probe, mouseMode()) << "installing the probe enters the probe mode";
    ASSERT_FALSE(statusLines.empty());
    EXPECT_EQ("Click to probe a cell or CTRL+click to probe nearest point", statusLines.back());
    tool.stop();
    EXPECT_FALSE(tool.isActive());
    EXPECT_EQ(MouseMode_Select, mouseMode());

    // Another mouse mode stays, and the tool still stops.
    tool.start();
    {
        ZQAppLock lock;
        ASSERT_EQ(SetValueReturnCode_Ok, VexUtilMouseSetMode(MouseMode_Zoom));
    }
    tool.stop();
    EXPECT_FALSE(tool.isActive());
    EXPECT_EQ(MouseMode_Zoom, mouseMode());

    {
        QuickProbeInteractor gone(display);
        gone.start();
    }
    EXPECT_EQ(MouseMode_Select, mouseMode())
        << "a tool that goes while probing leaves the probe mode: no click reaches it";
    {
        ZQAppLock lock;
        VexEngStatusLineRegisterCallback(nullptr, 0);
    }
}
