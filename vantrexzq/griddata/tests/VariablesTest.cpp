// The variable each grid frame contours: a new choice, a variable the grid
// does not have, the engine variable of each value mode, the inactive-cells
// variable of contour group 5, the K-average weight variable, and the
// queries of the variables shown.
#include "GridDataFixture.h"

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr VexEntIndex_t kFixed = 13;
constexpr VexEntIndex_t kGridVariables = 4; // PRESSURE, TEMP, PERMX, PORO

} // namespace

class GridVariables : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2));
        ASSERT_TRUE(grid);
        data->create3DPlot();
    }
    OpGrid* grid = nullptr;
};

TEST_F(GridVariables, NothingHappensWithoutANameOrAGrid)
{
    data->setVariable("");
    EXPECT_EQ("PRESSURE", data->getFrameVariable(1));
    data->unloadAllDataSets();
    data->setVariable("TEMP");
    EXPECT_EQ("PRESSURE", data->getFrameVariable(1));
    EXPECT_EQ(0, data->getVariableIndex("TEMP")) << "0 without a grid, not -1";
    EXPECT_EQ(-1, data->resolveKAvgWeightVariable());
    EXPECT_EQ("PORV", data->kAvgWeightVariable);
}

TEST_F(GridVariables, AVariableTheGridDoesNotHaveIsShownAsNotAvailable)
{
    data->setVariable("NOSUCH");
    EXPECT_EQ("NOSUCH", data->getFrameVariable(1)) << "the name is kept for a grid that has it";
    EXPECT_EQ(0, data->frameVariableShown[1]);
    EXPECT_FALSE(contourLayerShown());
    EXPECT_EQ("Selected variable not available", frameErrorText());

    data->setVariable("TEMP");
    EXPECT_EQ(2, data->frameVariableShown[1]);
    EXPECT_TRUE(contourLayerShown());
    EXPECT_EQ("", frameErrorText());
    EXPECT_EQ(kFixed + 2, contourVariable());
    EXPECT_EQ(2, data->getContourVariableNumber());
    EXPECT_EQ("TEMP", data->getCurrentFrameVariable());
}

TEST_F(GridVariables, TheValueModeChoosesTheEngineBlock)
{
    struct Case {
        bool kSum, kAvg, rMap;
        VexEntIndex_t block;
    };
    const Case cases[] = {{false, false, false, 0}, {true, false, false, 1}, {false, true, false, 1},
                          {false, false, true, 2},  {false, true, true, 1}};
    for (const Case& c : cases) {
        data->showKSum = c.kSum;
        data->showKAvg = c.kAvg;
        data->showRMap = c.rMap;
        data->setVariable("PORO");
        EXPECT_EQ(kFixed + c.block * kGridVariables + 4, contourVariable()) << c.kSum << c.kAvg << c.rMap;
        EXPECT_EQ(4, data->getContourVariableNumber());
        data->setVariable("PRESSURE");
        data->setFrameVariable(1, "PORO");
        data->applyFrameVariables();
        EXPECT_EQ(kFixed + c.block * kGridVariables + 4, contourVariable()) << "the stored name shown again";
    }
    {
        ZQAppLock lock;
        setContourVariable(1, 3);
    }
    EXPECT_EQ(1, data->getContourVariableNumber()) << "a fixed leading variable counts as variable 1";

    data->showKSum = true;
    data->showKAvg = data->showRMap = false;
    std::vector<std::string> shown;
    data->listShownVariables(shown);
    EXPECT_EQ((std::vector<std::string>{"PORO (KSum/KAvg)"}), shown);
}

TEST_F(GridVariables, InactiveCellsVariableOfContourGroupFive)
{
    EXPECT_EQ(0, data->getInactiveGridVariableNumber());
    data->setInactiveGridVariable("PORO");
    EXPECT_EQ(4, data->getInactiveGridVariableNumber());
    data->applyInactiveGridVariable();
    EXPECT_EQ(kFixed + 4, contourVariable(5));
    data->showKAvg = true;
    data->showRMap = true;
    data->applyInactiveGridVariable();
    EXPECT_EQ(kFixed + kGridVariables + 4, contourVariable(5)) << "never the recovery-map block";
    data->setInactiveGridVariable("NOSUCH");
    EXPECT_EQ(0, data->getInactiveGridVariableNumber());
}

TEST_F(GridVariables, WeightVariableOfKAverages)
{
    EXPECT_EQ(0, data->resolveKAvgWeightVariable()) << "no PORV: the grid's first variable";
    EXPECT_EQ("PRESSURE", data->kAvgWeightVariable);
    EXPECT_EQ(3, data->setKAvgWeightVariable("PORO"));
    EXPECT_EQ(0, data->setKAvgWeightVariable(""));
    EXPECT_EQ("PRESSURE", data->kAvgWeightVariable);
}
