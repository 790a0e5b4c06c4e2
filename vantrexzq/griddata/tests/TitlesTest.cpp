// The texts of the grid frames: plane labels of every view, legend titles
// with their value-mode suffixes, value titles with their time, frame and
// variable titles, the K-mode marker, and the frame variables a new plot
// replaces.
#include "GridDataFixture.h"

#include <zqdatacore/DataSetCompareManager.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

class GridTitles : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 2, 2, 3), "run");
        ASSERT_TRUE(grid);
    }
    OpGrid* grid = nullptr;
};

TEST_F(GridTitles, PlaneLabelOfEveryView)
{
    data->create2DPlot();
    data->setPlane(0, 2);
    const std::string prefix = grid->getGeometryAlias(0).empty() ? grid->getGeometryName(0) : grid->getGeometryAlias(0);
    const std::pair<int, std::string> cases[] = {{3, "K=2"},
                                                 {1, "I=1"},
                                                 {2, "J=1"},
                                                 {6, prefix + " K=2"},
                                                 {4, prefix + " I=1"},
                                                 {5, prefix + " J=1"},
                                                 {9, " "}};
    for (const auto& [view, label] : cases) {
        data->setViewPlaneValue(view);
        EXPECT_EQ(label, data->getPlaneLabel()) << view;
    }
    data->setViewPlaneValue(7);
    const std::string radius = data->getPlaneLabel();
    EXPECT_EQ(0u, radius.find("R="));
    EXPECT_EQ(2u, radius.size() - radius.find('.') - 1) << radius;
    data->setViewPlaneValue(8);
    EXPECT_EQ(0u, data->getPlaneLabel().find("Theta="));
}

TEST_F(GridTitles, LegendTitleFollowsTheValueMode)
{
    data->setFrameVariable(0, "PRESSURE");
    setCurrentPlotKind(GridData::kPlotKind3D);
    struct Case {
        int kind;
        int averageType;
        const char* title;
    };
    const Case cases[] = {{6, 1, "PRESSURE"},
                          {3, 1, "PRESSURE (Summed Values)"},
                          {4, 1, "PRESSURE (Average Values)"},
                          {4, 2, "PRESSURE (Geometric Average)"},
                          {4, 3, "PRESSURE (Harmonic Average)"},
                          {5, 1, "PRESSURE Recovery Map"},
                          {1, 1, "SATURATIONS"}};
    for (const Case& c : cases) {
        data->setPlotKindFlag(c.kind, true);
        data->kAvgType = c.averageType;
        EXPECT_EQ(c.title, data->getLegendTitle()) << c.kind;
    }
    data->setPlotKindFlag(3, true);
    data->create2DPlot();
    EXPECT_EQ("PRESSURE, K=1", data->getLegendTitle()) << "the 2D plot names its plane instead";

    loadRun(writeGenericRun(dir.path(), "OTHER", 3, 2, 2, 3), "other");
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->compareDelta = true;
    EXPECT_EQ("<greek>D</greek> PRESSURE, K=1", data->getLegendTitle());
}

TEST_F(GridTitles, ValueTitleNamesTheValuesAndTheirTime)
{
    data->create3DPlot();
    data->setTimeStep(3);
    grid->setDeltaFromStep(0);
    const std::string first = grid->formatDate(1);
    const std::string third = grid->formatDate(3);
    EXPECT_EQ("<greek>D</greek> Values from " + first + " to " + third,
              data->composeValueTitle(*grid, true, false, false, false));
    EXPECT_EQ("Recovery " + first + " to " + third, data->composeValueTitle(*grid, false, false, false, true));
    EXPECT_EQ(third, data->getValueTitle());
    options->setOption(11, 1);
    EXPECT_EQ("Summed Values on Day 2", data->composeValueTitle(*grid, false, true, false, false));
    data->kAvgWeighted = true;
    data->kAvgType = 2;
    EXPECT_EQ("Weighted Geometric Average Values on Day 2", data->composeValueTitle(*grid, false, false, true, false));

    OpGrid* fractional =
        loadRun(writeGenericRun(dir.path(), "FRACTION", 1, 1, 1, 3, 0, 0.0f, {"PRESSURE"}, {0.5, 1.25, 2.0}));
    ASSERT_TRUE(fractional);
    fractional->setTimeStep(2);
    EXPECT_EQ("Time = 1.25", data->composeValueTitle(*fractional, false, false, false, false))
        << "times with decimals";

    const std::string deck = writeGrdecl(file("STATIC.GRDECL"), 2, 1, 1);
    OpGrid* constant = load(deck);
    ASSERT_TRUE(constant);
    data->kAvgType = 3;
    EXPECT_EQ("Weighted Harmonic Average Values", data->composeValueTitle(*constant, false, false, true, false));
    data->kAvgWeighted = false;
    EXPECT_EQ("Summed Values", data->composeValueTitle(*constant, true, true, false, false));
    EXPECT_EQ("Constant Values ", data->composeValueTitle(*constant, true, false, false, false));
}

TEST_F(GridTitles, FrameAndVariableTitles)
{
    options->setOption(123, 0); // names without their file extension
    options->setOption(114, 0); // variables by their short names
    loadRun(writeGenericRun(dir.path(), "SECOND", 3, 2, 2, 3), "second.grid");
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->compareDelta = true;
    data->create3DPlot();
    EXPECT_EQ("second - run\n" + grid->formatDate(1), data->getFrameTitle(2));
    EXPECT_EQ("run\n" + grid->formatDate(1), data->getFrameTitle(1));
    data->showRMap = true;
    grid->setDeltaFromStep(0);
    EXPECT_EQ("run\n" + grid->formatDate(1) + " - " + grid->formatDate(1), data->getFrameTitle(1));

    data->setFrameVariable(1, "TEMP");
    EXPECT_EQ("TEMP", data->getFrameVariableTitle(1));
    EXPECT_EQ("", data->getFrameVariableTitle(-2));
    data->showOWG = true;
    EXPECT_EQ("SATURATIONS", data->getFrameVariableTitle(1));
    EXPECT_EQ("SATURATIONS (Matrix Grid)", data->getPorosityVariableTitle(1));
    EXPECT_EQ("SATURATIONS (Fracture Grid)", data->getPorosityVariableTitle(2));
    data->showOWG = false;

    data->setFrameVariable(1, "  APR\t");
    EXPECT_EQ("APR", data->getFrameVariableTitle(1));
    options->setOption(114, 1);
    EXPECT_EQ("Average Pressure", data->getFrameVariableTitle(1)) << "the long name of the variable table";
}

TEST_F(GridTitles, KModeMarkerAndUnknownFrameVariables)
{
    struct Case {
        bool kSum, kAvg;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {{true, false, "PORO (KSum/KAvg) extra", "PORO (KSum)"},
                          {false, true, "PORO (KSum/KAvg)", "PORO (KAvg)"},
                          {false, false, "PORO (KSum/KAvg) extra", "PORO "},
                          {true, false, "PORO", "PORO"}};
    for (const Case& c : cases) {
        data->showKSum = c.kSum;
        data->showKAvg = c.kAvg;
        std::string text = c.text;
        data->applyKModeMarker(text);
        EXPECT_EQ(c.expected, text) << c.text;
    }
    data->setFrameVariable(1, "NOSUCH");
    data->setFrameVariable(2, " TEMP ");
    data->resetUnknownFrameVariables();
    EXPECT_EQ("PRESSURE", data->getFrameVariable(1));
    EXPECT_EQ(" TEMP ", data->getFrameVariable(2));
}
