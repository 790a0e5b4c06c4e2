// Installing probe callbacks (the arguments the engine gets), the handler
// dispatch, and when the probe tools make sense. The engine calls' argument
// lists are recorded by the argument recorder linked into this program.

#include <sdkqt_testsupport/ArgListRecorder.h>
#include <vxsdkbase_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <zqcore/Probe.h>

#include <vxsdkbase/VexUtil.h>

#include <dlfcn.h>

#include <string>
#include <vector>

using namespace vantrexzq;

namespace {

// What the last probe installation handed the engine.
std::vector<std::string> g_lastInstall;

void probeCallbackX(VexBoolean_t, VexBoolean_t, VexArbParam_t) {}
void simpleCallback(VexBoolean_t) {}

class ProbeTest : public testsupport::EngineTest {
protected:
    ProbeTest() : testsupport::EngineTest({"zqcore_probe_tests", true}) {}
    void SetUp() override
    {
        testsupport::EngineTest::SetUp();
        g_lastInstall.clear();
        currentProbeKind() = ProbeKind_None;
    }
};

} // namespace

extern "C" VexBoolean_t VexUtilProbeInstallCallbackX(ArgList_s* list)
{
    static const auto real = reinterpret_cast<decltype(&VexUtilProbeInstallCallbackX)>(
        dlsym(RTLD_NEXT, "VexUtilProbeInstallCallbackX"));
    g_lastInstall = arglists::namesOf(list);
    g_lastInstall.push_back("ClientData=" + std::to_string(arglists::integerOf(list, "ClientData")));
    return real(list);
}

TEST_F(ProbeTest, TheKindDecidesTheNearestPointArgumentAndTheProbeKind)
{
    initWithFrame();
    zqcoretest::FakeGuiManager gui;
    zqcoretest::Registered<GuiManagerInterface> registered(&gui);
    struct Case {
        int kind;
        std::vector<std::string> arguments;
        int probeKindAfter;
    };
    const Case cases[] = {
        {0, {"CallbackFunction", "StatusLineText", "ClientData", "ClientData=42"}, 0},
        {1, {"CallbackFunction", "StatusLineText", "ClientData", "ClientData=42"}, 2},
        {2, {"CallbackFunction", "StatusLineText", "ClientData", "ForceNearestPoint", "ClientData=42"}, 2},
    };
    for (const Case& c : cases) {
        currentProbeKind() = ProbeKind_Well;
        EXPECT_TRUE(installProbeCallback(&probeCallbackX, "Click on a cell to probe", 42, c.kind));
        EXPECT_EQ(g_lastInstall, c.arguments) << "kind " << c.kind;
        EXPECT_EQ(currentProbeKind(), c.probeKindAfter) << "kind " << c.kind;
        EXPECT_EQ(VexUtilProbeIsCallbackInstalled(), TRUE);
        EXPECT_EQ(VexUtilMouseGetCurrentMode(), MouseMode_Probe);
    }
    EXPECT_EQ(gui.modes, (std::vector<int>{1, 1, 1})) << "the select mode first, through the interface manager";
}

TEST_F(ProbeTest, TheSimpleCallbackAndTheHandlerAreInstalled)
{
    initWithFrame();
    currentProbeKind() = ProbeKind_Cell;
    EXPECT_TRUE(installSimpleProbeCallback(&simpleCallback, "Probe to add a node"));
    EXPECT_EQ(currentProbeKind(), ProbeKind_None);
    EXPECT_EQ(VexUtilProbeIsCallbackInstalled(), TRUE);

    std::function<void(bool)> handler = [](bool) {};
    EXPECT_TRUE(installProbeHandler(handler, "Click on locations to measure distance"));
    EXPECT_EQ(g_lastInstall.back(), "ClientData=" + std::to_string(reinterpret_cast<VexArbParam_t>(&handler)));
}

TEST_F(ProbeTest, TheHandlerHearsSuccessfulProbesAndAFailureIsShown)
{
    initWithFrame();
    std::vector<bool> heard;
    std::function<void(bool)> handler = [&](bool nearest) { heard.push_back(nearest); };
    const VexArbParam_t client = reinterpret_cast<VexArbParam_t>(&handler);
    dispatchProbeToHandler(FALSE, TRUE, client);
    dispatchProbeToHandler(TRUE, TRUE, client);
    dispatchProbeToHandler(TRUE, FALSE, client);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    std::function<void(bool)> empty;
    EXPECT_NO_THROW(dispatchProbeToHandler(TRUE, FALSE, reinterpret_cast<VexArbParam_t>(&empty)));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].type, MessageBoxType_Error);
    EXPECT_NE(shown()[0].text.find("function"), std::string::npos) << shown()[0].text;
}

TEST_F(ProbeTest, ProbesAreAllowedOnGridPlotsWithoutSidePlots)
{
    initWithFrame();
    zqcoretest::FakeGridData grids;
    zqcoretest::Registered<GridDataInterface> registered(&grids);
    struct Case {
        PlotType_e plotType;
        std::set<int> sidePlots;
        bool allowed;
    };
    const Case cases[] = {
        {PlotType_Cartesian2D, {}, true}, {PlotType_Cartesian3D, {5}, true}, {PlotType_Cartesian3D, {4}, false},
        {PlotType_Cartesian2D, {7}, false}, {PlotType_XYLine, {}, false},
    };
    for (const Case& c : cases) {
        {
            testsupport::EngineLock lock;
            VexUtilFrameSetPlotType(c.plotType);
        }
        grids.shownSidePlots = c.sidePlots;
        EXPECT_EQ(isProbeAllowed(), c.allowed) << c.plotType;
    }
}

TEST_F(ProbeTest, WithoutAProbedCellNothingIsRead)
{
    initWithFrame();
    double x = 1, y = 2, z = 3;
    int i = 4, j = 5, k = 6, grid = 7;
    EXPECT_FALSE(readProbedCell({ZoneTag()}, x, y, z, i, j, k, grid)) << "zone 0: no cell";
    EXPECT_EQ((std::vector<double>{x, y, z}), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ((std::vector<int>{i, j, k, grid}), (std::vector<int>{4, 5, 6, 7}));
}
