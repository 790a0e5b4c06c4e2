// Cross plots of grid cells (2D, coloured, 3D), and the CSV columns of the
// statistics plots against a golden file.
#include "PlotFixture.h"

#include <zqplot/ColumnExport.h>
#include <zqplot/CrossPlot.h>
#include <zqplot/DistributionPlots.h>

#include <zqcore/StyleSetters.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

using namespace vantrexzq;
using namespace plottest;

namespace {

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CrossPlots : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        registered = std::make_unique<Registered<PlotLayoutStyleInterface>>(&style);
        testsupport::EngineLock lock;
        // P, S and T of four cells, and a flat F.
        buildDataSet({"X", "Y", "P", "S", "T", "F"}, {}, PlotType_Cartesian2D);
        ASSERT_EQ(addCellZone("MATRX:GLOBAL", 4, 2,
                              {{3, {100, 200, 300, 400}}, {4, {0.1, 0.2, 0.3, 0.4}}, {5, {1, 2, 3, 4}}, {6, {7, 7, 7, 7}}}),
                  1);
    }
    void TearDown() override
    {
        registered.reset();
        EngineTest::TearDown();
    }
    static vantrex::toolbox::Set zones() { return vantrex::toolbox::Set(std::set<int>{1}); }

    TestStyle style;
    std::unique_ptr<Registered<PlotLayoutStyleInterface>> registered;
    CrossPlot plot;
};

} // namespace

TEST_F(CrossPlots, TwoDimensionsColouredByAVariable)
{
    plot.setup(4, false, true, {3, 4, 6, 5}, {100, 0.1, 7, 1}, {400, 0.4, 7, 4});
    EXPECT_FALSE(plot.is3D());
    EXPECT_TRUE(plot.usesSlot(3));
    EXPECT_FALSE(plot.usesSlot(2));
    double low = 0, high = 0;
    plot.getVariableRange(0, low, high);
    EXPECT_EQ(high, 400.0);
    ASSERT_EQ(plot.gatherFromZones(zones()), 4);
    ASSERT_EQ(plot.createDataSet({"P", "S", "F", "T"}), 4);
    testsupport::EngineText title;
    VexEntIndex_t zoneCount = 0, variables = 0;
    VexUtilDataSetGetInfo(title.out(), &zoneCount, &variables);
    EXPECT_EQ(title.str(), "CrossPlot");
    ASSERT_EQ(variables, 3);
    EXPECT_EQ(variableNameOf(3), "T");
    EXPECT_EQ(zoneValues(1, 1), (std::vector<double>{100, 200, 300, 400}));
    EXPECT_EQ(zoneValues(1, 3), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(VexUtilFrameGetPlotType(), PlotType_Cartesian2D);
    double right = 0;
    getStyleValue({"TwoDAxis", "ViewportPosition", "X2"}, right);
    EXPECT_EQ(right, 88.0);

    // Values add up over gathers until the next set-up.
    {
        testsupport::EngineLock lock;
        buildDataSet({"X", "Y", "P", "S", "T", "F"}, {}, PlotType_Cartesian2D);
        addCellZone("MATRX:GLOBAL", 2, 2, {{3, {1, 2}}, {4, {3, 4}}, {5, {5, 6}}});
    }
    EXPECT_EQ(plot.gatherFromZones(zones()), 2);
    EXPECT_EQ(plot.values[0].size(), 6U);
}

TEST_F(CrossPlots, ThreeDimensionsScaleYToX)
{
    {
        testsupport::EngineLock lock;
        VexUtilFrameSetPlotType(PlotType_Cartesian3D);
    }
    plot.setup(4, true, false, {3, 4, 5, 0}, {}, {});
    ASSERT_EQ(plot.gatherFromZones(zones()), 4);
    ASSERT_EQ(plot.createDataSet({"P", "S", "T", ""}), 4);
    EXPECT_EQ(VexUtilDataSetGetNumVars(), 3);
    EXPECT_EQ(VexUtilFrameGetPlotType(), PlotType_Cartesian3D);
    double factor = 0;
    getStyleValue({"GlobalThreeD", "AxisScaleFact", "Y"}, factor);
    EXPECT_NEAR(factor, 300.0 / 0.3, 1e-3) << "the span of P over the span of S";
    EXPECT_NE(std::find(style.calls.begin(), style.calls.end(), "axisStyle 3D"), style.calls.end());

    // A flat variable leaves the scale factor as it was.
    CrossPlot flat;
    {
        testsupport::EngineLock lock;
        buildDataSet({"X", "Y", "P", "S", "T", "F"}, {}, PlotType_Cartesian3D);
        addCellZone("MATRX:GLOBAL", 4, 2, {{3, {1, 2, 3, 4}}, {4, {5, 6, 7, 9}}, {6, {7, 7, 7, 7}}});
        set3DAxisScaleFactor('Y', 2.5);
    }
    flat.setup(4, true, false, {3, 4, 6, 0}, {}, {});
    flat.gatherFromZones(zones());
    flat.createDataSet({"P", "S", "F", ""});
    getStyleValue({"GlobalThreeD", "AxisScaleFact", "Y"}, factor);
    EXPECT_EQ(factor, 2.5);
}

TEST_F(CrossPlots, NothingIsGatheredWithoutItsVariablesOrAGridFrame)
{
    plot.setup(4, false, true, {3, 4, 0, 9}, {}, {});
    EXPECT_EQ(plot.gatherFromZones(zones()), 0) << "colour variable 9 does not exist";
    EXPECT_EQ(plot.createDataSet({"P", "S", "", "Q"}), 0);
    plot.setup(4, false, false, {3, 4, 0, 9}, {}, {});
    {
        testsupport::EngineLock lock;
        VexUtilFrameSetPlotType(PlotType_XYLine);
    }
    EXPECT_EQ(plot.gatherFromZones(zones()), 0) << "an XY frame";
    {
        testsupport::EngineLock lock;
        VexUtilFrameSetPlotType(PlotType_Cartesian2D);
        setStyleValue({"Blanking", "Value", "Include"}, true);
        setValueBlankingConstraint(1, 1, 3, 0, 250.0, 3, 1, nullptr); // P > 250 is blanked
    }
    plot.cellFilter = 2;
    EXPECT_EQ(plot.gatherFromZones(zones()), 2) << "the cells shown";
}

TEST(ColumnExportTest, TheColumnsMatchTheGoldenFile)
{
    testsupport::TempDir dir("columns");
    const std::string path = dir.file("columns.csv");
    std::string error;
    ASSERT_TRUE(exportColumnsCsv(path, 0, {"PRESSURE", "SOIL", "Depth, (KSum)"},
                                 {{250.5F, 251.0F, -3.25F}, {0.25F, 0.5F, 1.0F},
                                  {1e-7F, 1234567.0F, std::numeric_limits<float>::max()}},
                                 error))
        << error;
    EXPECT_EQ(readText(path), readText(ZQ_TEST_SOURCE_DIR "/tests/golden/columns.csv"));

    // No rows: the header alone.
    ASSERT_TRUE(exportColumnsCsv(path, 0, {"A", "B"}, {{}, {}}, error));
    EXPECT_EQ(readText(path), "A,B\n");
}

TEST(ColumnExportTest, FailuresLeaveTheOldFile)
{
    testsupport::TempDir dir("columns");
    const std::string path = dir.file("columns.csv");
    std::string error;
    ASSERT_TRUE(exportColumnsCsv(path, 0, {"A"}, {{1.0F}}, error));
    EXPECT_FALSE(exportColumnsCsv(path, 0, {"A", "B"}, {{1.0F, 2.0F}, {3.0F}}, error));
    EXPECT_EQ(error, "Column 2 is shorter than the first.");
    EXPECT_EQ(readText(path), "A\n1\n") << "the old file stays";
    EXPECT_FALSE(exportColumnsCsv(dir.file("no/such/folder/x.csv"), 0, {"A"}, {{1.0F}}, error));
    EXPECT_NE(error.find("for writing"), std::string::npos) << error;

    std::ostringstream stream;
    EXPECT_TRUE(writeColumnsCsv({"Q\"uote"}, {{2.5F}}, stream));
    EXPECT_EQ(stream.str(), "\"Q\"\"uote\"\n2.5\n");
}
