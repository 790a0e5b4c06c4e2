// The program's plot services on a real summary: loaded as the start-up
// loads the files named on its command line, it is drawn as an XY plot of
// the first well's variables in a frame of the plot style options.

#include "TestSupport.h"

#include <zqapp/AppServices.h>
#include <zqapp/ApplicationData.h>
#include <zqapp/PlotStyleServices.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqxyreaders/XYReaders.h>

#include <zqxy/Field.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYData.h>

#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase/VexUtil.h>
#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace vantrexzq;

std::string engineText(char* text)
{
    std::string value = text ? text : "";
    if (text)
        VexUtilStringDealloc(&text);
    return value;
}

class SummaryPlot : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine();
        createFirstPageAndFrame();
        // No variables file of the user's is read.
        if (const char* user = std::getenv("ZQ_USER"))
            m_previousUser = user;
        m_hadUser = std::getenv("ZQ_USER") != nullptr;
        setenv("ZQ_USER", m_dir.path().c_str(), 1);
    }
    void TearDown() override
    {
        data.releaseAll();
        if (m_hadUser)
            setenv("ZQ_USER", m_previousUser.c_str(), 1);
        else
            unsetenv("ZQ_USER");
        setCurrentPlotKind(0);
        zqcoretest::EngineTest::TearDown();
    }

    testsupport::TempDir m_dir{"zqsummaryplot"};
    XYData data;
    PlotOptionsXY options;
    ScopedXYReaders readers;

private:
    std::string m_previousUser;
    bool m_hadUser = false;
};

} // namespace

TEST_F(SummaryPlot, TheProgramDrawsASummaryItLoads)
{
    const std::string source = std::string(ZQ_SHARED_DATA_DIR) + "/eclipse/spe1";
    if (!std::filesystem::is_directory(source))
        GTEST_SKIP() << "no shared data";
    for (const char* name : {"SPE1CASE1.SMSPEC", "SPE1CASE1.UNSMRY"})
        std::filesystem::copy_file(source + "/" + name, m_dir.file(name));

    PlotStyleServices services(data, options);
    // The start-up initialises the options through the program's service.
    plotStyleOptions().initialize();
    EXPECT_GT(options.getVariableCount(), 0);
    EXPECT_EQ(Service<XYPlotStyleInterface>::find(), xyPlotStyle());
    ASSERT_NE(nullptr, xyPlotStyle());
    EXPECT_EQ(&options, Service<PlotOptionsInterface>::find());

    // The first plot of the program: the variables of an entity.
    setCurrentPlotKind(PlotKindXYVariables);
    ASSERT_EQ(1, data.loadFileList({m_dir.file("SPE1CASE1.UNSMRY")}, "", false));
    {
        ZQAppLock lock;
        data.redrawCurrentPlot();
    }

    ASSERT_EQ(1, options.getFrameCount());
    ASSERT_TRUE(options.activateFrame(1));
    EXPECT_EQ("Plot1", engineText([] {
                  char* name = nullptr;
                  VexUtilFrameGetName(&name);
                  return name;
              }()));
    EXPECT_EQ(PlotType_XYLine, VexUtilFrameGetPlotType());
    ASSERT_GE(VexUtilDataSetGetNumZones(), 1);
    const LgIndex_t maps = VexUtilLineMapGetCount();
    ASSERT_GE(maps, 1) << vxsdkbase::testing::lastErrorMessage();

    // Each curve is styled by the options: named and tagged with its style.
    for (LgIndex_t map = 1; map <= maps; ++map) {
        char* set = nullptr;
        ASSERT_TRUE(VexUtilAuxDataGetStrItemByName(VexUtilAuxDataLineMapGetRef(map), "ZQStyleSet", &set));
        EXPECT_FALSE(engineText(set).empty());
    }
    // The curve of the first map runs over the summary's report steps.
    VexEntIndex_t zone = 0, xVar = 0, yVar = 0;
    int32_t xAxis = 0, yAxis = 0;
    FunctionDependency_e dependency{};
    VexUtilLineMapGetAssignment(1, &zone, &xVar, &yVar, &xAxis, &yAxis, &dependency);
    ASSERT_GE(zone, 1);
    LgIndex_t points = 0, j = 0, k = 0;
    VexUtilZoneGetIJK(zone, &points, &j, &k);
    EXPECT_GT(points, 10);
    double minimum = 0.0, maximum = 0.0;
    VexUtilAxisGetRange('X', 1, &minimum, &maximum);
    EXPECT_LT(minimum, maximum);
}
