// The controller object: start values and start-up defaults, the change of
// the active data set with its signals, the reset to a fresh data set, the
// small queries, and the switch of the active grid.
#include "GridDataFixture.h"

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

class GridController : public GridDataTest {};

TEST_F(GridController, StartValuesAndStartUpDefaults)
{
    GridData fresh;
    EXPECT_EQ(1, fresh.frameCount);
    EXPECT_EQ(3, fresh.viewPlane);
    EXPECT_EQ(3, fresh.planeAxis);
    EXPECT_EQ(1, fresh.currentTimeStep);
    EXPECT_EQ(0, fresh.referenceTimeStep);
    EXPECT_EQ(1, fresh.timeStepIncrement);
    EXPECT_EQ("PORV", fresh.kAvgWeightVariable);
    EXPECT_EQ((std::array<int, 3>{25, 75, 1}),
              (std::array<int, 3>{fresh.xyzSliceMin, fresh.xyzSliceMax, fresh.xyzSliceCount}));
    EXPECT_EQ(1, fresh.insideViewKind);
    EXPECT_TRUE(fresh.clipArbitrarySlices);
    EXPECT_EQ(2, fresh.plotContext->plotDimension);
    EXPECT_EQ(1, fresh.plotContext->legendMode);

    data->transform.rotation = 30.0;
    data->transform.scaleZ = 2.0;
    data->initialize();
    EXPECT_EQ(0.0, data->transform.rotation);
    EXPECT_EQ(1.0, data->transform.scaleZ);
    EXPECT_EQ(3, data->transform.orientation);
    EXPECT_EQ(2, data->transform.source);
    EXPECT_EQ("KID", data->preprocess.inactiveVariable);
    EXPECT_EQ(1, data->preprocess.mode);
    EXPECT_EQ(1, data->polygonSelectLayers);
    EXPECT_EQ(2, data->polygonSelectSide);
    const OpBlank& blank = data->blankingConditions[7];
    EXPECT_EQ("BLANK", blank.variable1);
    EXPECT_EQ(3, blank.relativeOperator);
    EXPECT_EQ(0.0, blank.compare);
    EXPECT_FALSE(blank.isActive);
    const OpBlank& child = data->blankingConditions[6];
    EXPECT_EQ("CHILD", child.variable1);
    EXPECT_EQ(4, child.relativeOperator);
    EXPECT_EQ(1.0, child.compare);
}

TEST_F(GridController, ActiveDataSetChangesAndTheirSignals)
{
    const GenericRun first = writeGenericRun(dir.path(), "FIRST", 2, 1, 1, 2);
    const GenericRun second = writeGenericRun(dir.path(), "SECOND", 2, 1, 1, 3);
    std::vector<std::string> events;
    data->activeGridChanged.connect([&](OpGrid& grid) { events.push_back("grid " + grid.getFileName()); });
    data->keyFramesChanged.connect([&](const std::shared_ptr<KeyFrameCollection>&) { events.push_back("keys"); });
    OpGrid* a = loadRun(first);
    OpGrid* b = loadRun(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ((std::vector<std::string>{"grid FIRST.vexgrid", "keys"}), events);
    EXPECT_EQ(a, data->activeGrid) << "a second load appends without changing the active data set";

    events.clear();
    data->currentTimeStep = 2;
    data->setActiveGrid(1);
    EXPECT_EQ(b, data->activeGrid);
    EXPECT_EQ(1, data->currentTimeStep);
    EXPECT_EQ(3, data->timeStepCount);
    EXPECT_EQ((std::vector<std::string>{"grid SECOND.vexgrid", "keys"}), events);

    events.clear();
    data->setActiveGrid(1);
    EXPECT_TRUE(events.empty()) << "re-selecting the same data set resets but signals nothing";

    data->unloadAllDataSets();
    events.clear();
    data->setActiveGrid(-1);
    EXPECT_EQ(nullptr, data->activeGrid);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(0, data->getTimeStepCount());
    EXPECT_FALSE(data->hasSeveralTimeSteps());
    EXPECT_EQ("No data set loaded", data->getDataSetSummaryText());
}

TEST_F(GridController, ResetFillsOnlyTheEmptyFrameVariables)
{
    const GenericRun run = writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1);
    data->setFrameVariable(2, "KEPT");
    ASSERT_TRUE(loadRun(run));
    // Grid variables by number: PRESSURE, TEMP (dynamic), PERMX, PORO
    // (static); none of number 5 or above.
    EXPECT_EQ("PRESSURE", data->getFrameVariable(0));
    EXPECT_EQ("PRESSURE", data->getFrameVariable(1));
    EXPECT_EQ("KEPT", data->getFrameVariable(2));
    EXPECT_EQ("PERMX", data->getFrameVariable(3));
    EXPECT_EQ("PRESSURE", data->getFrameVariable(5)) << "no variable 5: variable 1's name";
    EXPECT_EQ(1, data->getTimeStepCount());
    EXPECT_FALSE(data->hasSeveralTimeSteps());
    EXPECT_TRUE(data->hasStaticVariables());
    EXPECT_NE(std::string::npos, data->getDataSetSummaryText().find("TIME STEPS : 1"));
}

TEST_F(GridController, SidePlotFlagsMakeTheMask)
{
    struct Case {
        void (GridData::*set)(bool);
        int bit;
        int kind;
    };
    const Case cases[] = {{&GridData::setShowQuickXY, 1, 3}, {&GridData::setShowQuickRFT, 2, 4},
                          {&GridData::setShowHistogram, 4, 5}, {&GridData::setShowCrossPlot, 8, 6},
                          {&GridData::setShowQuickWellPath, 16, 7}};
    for (const Case& c : cases) {
        (data.get()->*c.set)(true);
        EXPECT_EQ(c.bit, data->sidePlotMask);
        EXPECT_TRUE(data->isSidePlotShown(c.kind));
        (data.get()->*c.set)(false);
        EXPECT_EQ(0, data->sidePlotMask);
    }
    data->setShowQuickXY(true);
    data->setShowQuickWellPath(true);
    EXPECT_EQ(17, data->sidePlotMask);
    EXPECT_TRUE(data->anyQuickSidePlotShown());
}

TEST_F(GridController, ActiveGridByNameAndLoadSettings)
{
    const GenericRun first = writeGenericRun(dir.path(), "A", 2, 1, 1, 1);
    const GenericRun second = writeGenericRun(dir.path(), "B", 2, 1, 1, 1);
    // The first data set is shown under the second one's path.
    ASSERT_TRUE(loadRun(first, second.grid));
    OpGrid* b = loadRun(second);
    ASSERT_TRUE(b);
    data->setActiveGridByName(second.grid);
    EXPECT_EQ(b, data->activeGrid) << "the path matches before the display name";
    data->setActiveGridByName("no such data set");
    EXPECT_EQ(b, data->activeGrid);

    data->setSolveTolerances(0.0, -0.01);
    double xy = 0.0, z = 0.0;
    data->getSolveTolerances(xy, z);
    EXPECT_EQ(5e-4, xy);
    EXPECT_EQ(0.01, z);

    zqcoretest::FakeMacroEngine macro;
    zqcoretest::Registered<MacroEngineInterface> registered(&macro);
    data->setSolveGridRule(3);
    data->setGridLoadRule(2);
    EXPECT_EQ(2, ApplicationOptions::getInstance().m_mru_loadgrid_optimize_corners);
    data->recordGridLoadSettings(*b);
    data->recordSetActiveGrid();
    ASSERT_EQ(3u, macro.recorded.size());
    EXPECT_EQ("LOADGRIDSMOOTHING SOLVEGRIDRULE = 'ALWAYS' CORNERPOINT = 'SHIFT' XYTOLERANCE = '0.0005' "
              "ZTOLERANCE = '0.01'",
              macro.recorded[0]);
    EXPECT_EQ(0u, macro.recorded[1].find("LOADGRIDTRANSFORM GRIDORIENTATION = 'RIGHT' CONVERTX = '1'"))
        << macro.recorded[1];
    EXPECT_EQ("SETACTIVEGRID FILEID = " + b->getSourceKey(), macro.recorded[2]);

    data->unloadAllDataSets();
    macro.recorded.clear();
    data->recordSetActiveGrid();
    EXPECT_TRUE(macro.recorded.empty()) << "nothing is active";
}

TEST_F(GridController, TheGridModelReadsTheControllersState)
{
    const GenericRun run = writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2);
    OpGrid* grid = loadRun(run);
    ASSERT_TRUE(grid);
    GridControllerInterface& controller = grid->getController();
    EXPECT_EQ(static_cast<GridControllerInterface*>(data.get()), &controller);
    data->showKSum = true;
    data->viewPlane = 5;
    EXPECT_EQ((std::array<bool, 3>{true, false, false}), controller.getDisplaySettings().layerDisplay);
    EXPECT_EQ(5, controller.getDisplaySettings().view);
    data->showDelta = true;
    data->deltaType = 3;
    EXPECT_TRUE(controller.getDeltaSettings().timeDelta);
    EXPECT_EQ(3, controller.getDeltaSettings().deltaKind);
    EXPECT_EQ(grid, controller.getActiveGrid());
    EXPECT_EQ(nullptr, controller.getFrameGrid(1)) << "no comparison";
    EXPECT_EQ(1, controller.getPorosityDisplay());
}

TEST_F(GridController, KeyFramePartOfADataSet)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1)));
    data->getDataSet(0)->getKeyFrameAnimation()->name = "Sweep";
    EXPECT_EQ("<KeyFrameAnimations>\n <Version>1</Version>\n <KeyFrameAnimation>\n  <Title>Sweep</Title>\n"
              " </KeyFrameAnimation>\n</KeyFrameAnimations>\n",
              data->writeKeyFrameAnimations(0));
}
