// Time steps of the grid plots: the step shown by number and by percent
// position, clamping, stepping with and without wrap-around, the values the
// frame then holds, labels, animation over a range, and the frame refresh
// that follows every change.
#include "GridDataFixture.h"

#include <zqcore/ActionPerformer.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr VexEntIndex_t kPressure = 14;

} // namespace

class GridTimeSteps : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        run = writeGenericRun(dir.path(), "RUN", 2, 1, 1, 11);
        grid = loadRun(run);
        ASSERT_TRUE(grid);
        data->create3DPlot();
    }
    // The step whose PRESSURE values zone 1 holds (-1 when they match none).
    int shownStep()
    {
        const std::vector<double> pressure = values(1, kPressure);
        for (int s = 0; s < 11 && !pressure.empty(); ++s)
            if (pressure[0] == dynamicValue(s, 0, 0))
                return s + 1;
        return -1;
    }
    GenericRun run;
    OpGrid* grid = nullptr;
};

TEST_F(GridTimeSteps, PercentPositionsOfElevenSteps)
{
    ASSERT_EQ(11, data->timeStepCount);
    const std::pair<int, int> cases[] = {{0, 1}, {50, 5}, {90, 9}, {95, 9}, {100, 11}, {10, 1}, {15, 1}, {25, 2}};
    for (const auto& [percent, step] : cases) {
        EXPECT_EQ(step, data->setTimeStepByPercent(percent)) << percent;
        EXPECT_EQ(step, data->currentTimeStep);
        EXPECT_EQ(step, shownStep()) << "the frame shows the step's values";
        EXPECT_EQ(step - 1, grid->getCurrentStep());
    }
    data->setTimeStep(6);
    std::string label;
    EXPECT_EQ(50, data->getCurrentStepPercent(label));
    std::string expected;
    EXPECT_EQ(1, data->getTimeStepLabel(grid, 6, expected));
    EXPECT_EQ(expected, label);
    EXPECT_EQ(grid->formatDate(6), label) << "dates while option 11 is off";
    options->setOption(11, 1);
    EXPECT_EQ(5, data->getStepLabelAtPercent(50, label));
    EXPECT_EQ("4", label) << "times while option 11 is on (day 4 after the first step)";
    EXPECT_EQ(0, data->getTimeStepLabel(grid, 12, label));
    EXPECT_EQ("", label);
    EXPECT_EQ(0, data->getTimeStepLabel(nullptr, 1, label));
}

TEST_F(GridTimeSteps, RequestsAreClampedAndAnnouncedAsAsked)
{
    std::vector<int> announced;
    data->timeStepChanged.connect([&](int step) { announced.push_back(step); });
    data->setTimeStep(0);
    EXPECT_EQ(1, data->currentTimeStep);
    data->setTimeStep(99);
    EXPECT_EQ(11, data->currentTimeStep);
    EXPECT_EQ(11, shownStep());
    EXPECT_EQ((std::vector<int>{0, 99}), announced);
    announced.clear();
    data->setTimeStepIfChanged(11);
    EXPECT_TRUE(announced.empty());
}

TEST_F(GridTimeSteps, SteppingWithTheIncrementAndWrapping)
{
    struct Case {
        const char* name;
        int start;
        int increment;
        std::function<int(GridData&)> step;
        int expected;
    };
    const Case cases[] = {
        {"back at 1", 1, 1, [](GridData& d) { return d.stepBack(); }, 1},
        {"forward at the end", 11, 1, [](GridData& d) { return d.stepForward(); }, 11},
        {"forward by 3", 4, 3, [](GridData& d) { return d.stepForward(); }, 7},
        {"forward by 3 near the end", 10, 3, [](GridData& d) { return d.stepForward(); }, 11},
        {"back by 3 from 3", 3, 3, [](GridData& d) { return d.stepTimeStep(-1); }, 1},
        {"wrap forward at the end", 11, 1, [](GridData& d) { return d.stepWrap(1); }, 1},
        {"wrap forward elsewhere", 5, 1, [](GridData& d) { return d.stepWrap(1); }, 5},
        {"wrap back at 1", 1, 1, [](GridData& d) { return d.stepWrap(-1); }, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->setTimeStep(c.start);
        data->timeStepIncrement = c.increment;
        EXPECT_EQ(c.expected, c.step(*data));
        EXPECT_EQ(c.expected, data->currentTimeStep);
        EXPECT_EQ(c.expected, shownStep());
    }
}

TEST_F(GridTimeSteps, PercentConversionsAndRangeMapping)
{
    EXPECT_EQ(5, data->timeStepOfPercent(50));
    EXPECT_EQ(50, data->percentOfTimeStep(6));
    EXPECT_EQ(0, data->percentOfTimeStep(1));
    EXPECT_EQ(100, data->percentOfTimeStep(11));
    data->timeStepCount = 2;
    EXPECT_EQ(1, data->timeStepOfPercent(50));
    struct Case {
        int a, b, c, d, e, expected;
    };
    const Case cases[] = {{5, 0, 10, 0, 100, 50}, {5, 3, 3, 1, 9, 1}, {0, 0, 10, 4, 4, 4}, {0, 0, 10, 1, 9, 1},
                          {10, 0, 10, 1, 9, 9},    {3, 0, 10, 0, 1, 0},  {20, 0, 10, 0, 100, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, GridData::mapRange(c.a, c.b, c.c, c.d, c.e)) << c.a << " " << c.b << " " << c.c;
}

TEST_F(GridTimeSteps, AnimationForwardFromEightyToTwentyPercentMovesOnce)
{
    std::vector<int> announced;
    data->timeStepChanged.connect([&](int step) { announced.push_back(step); });
    data->animateTimeSteps(1, 80, 20, false);
    EXPECT_EQ(9, data->currentTimeStep);
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(9, announced.back());

    announced.clear();
    data->timeStepIncrement = 4;
    data->animateTimeSteps(1, 0, 100, false);
    EXPECT_EQ((std::vector<int>{1, 5, 9, 11}), announced) << "the first step shown again, then by the increment";
}

TEST_F(GridTimeSteps, EveryChangeRunsTheFrameRefreshUnlessItIsEmpty)
{
    int refreshes = 0;
    data->setFrameRefreshAction([&refreshes] { ++refreshes; });
    data->setTimeStep(3);
    EXPECT_EQ(1, refreshes);
    data->setVariableAndRefresh("TEMP");
    EXPECT_EQ(2, refreshes);
    data->createPlot(3, true, false);
    EXPECT_EQ(3, refreshes);

    data->setFrameRefreshAction(boost::function<void()>());
    EXPECT_NO_THROW(data->setTimeStep(4));
    EXPECT_NO_THROW(data->setVariableAndRefresh("PRESSURE"));
    EXPECT_NO_THROW(data->createPlot(3, false, false));
    EXPECT_NO_THROW(data->setDeltaReferenceStep(2));
    EXPECT_EQ(4, data->currentTimeStep);
}

TEST_F(GridTimeSteps, TheRecoveryReferenceStepFollowsOnlyIn3D)
{
    data->showRMap = true;
    data->setReferenceTimeStep(20, false);
    EXPECT_EQ(10, data->referenceTimeStep) << "kept within the steps";
    data->setReferenceTimeStep(3, true);
    EXPECT_EQ(3, grid->getDeltaFromStep());
    data->create2DPlot();
    data->showRMap = true;
    data->setReferenceTimeStep(5, true);
    EXPECT_EQ(3, grid->getDeltaFromStep()) << "nothing in a 2D plot";
    EXPECT_EQ(5, data->referenceTimeStep);
}
