// Value blanking: the setters of the eight constraints and their keywords,
// the constraints written into each grid frame's value-blanking style (the
// user's six only where the inside view reaches, the LGR constraint only on
// grids with refinements), and the state reported to the GUI.
#include "GridDataFixture.h"

#include <zqcore/StyleSetters.h>
#include <zqdatacore/DataSetCompareManager.h>
#include <zqgrid/CompanionVariableRegistry.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr int kPressure = 14;

struct Written {
    int include = -1;
    int varA = -1;
    int varB = -1;
    double cutoff = -1.0;
    int relOp = -1;
    int mode = -1;
};

} // namespace

class GridValueBlanking : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "A", 2, 1, 2, 3), "a");
        ASSERT_TRUE(grid);
        data->create3DPlot();
    }
    // Constraint c (1..8) as frame n holds it.
    Written written(int n, int c)
    {
        ZQAppLock lock;
        Written w;
        EXPECT_TRUE(frames->activateFrame(n));
        getValueBlankingConstraint(c, &w.include, &w.varA, &w.varB, &w.cutoff, &w.relOp, &w.mode);
        return w;
    }
    // Constraint 0: PRESSURE greater than 5.
    void pressureAboveFive()
    {
        data->setConstraintVariable('A', 0, kPressure);
        data->setConstraintRelativeOperator(0, 3);
        data->setConstraintCompareValue(0, 5.0);
        data->setConstraintActive(0, true);
    }
    OpGrid* grid = nullptr;
};

TEST_F(GridValueBlanking, SettersKeepTheConstraintAndAnswerTheirKeywords)
{
    const char* const operators[] = {"LESSTHANOREQUAL", "GREATERTHANOREQUAL", "LESSTHAN",
                                     "GREATERTHAN",     "EQUALTO",            "NOTEQUALTO"};
    for (int op = 0; op < 6; ++op) {
        EXPECT_EQ(operators[op], data->setConstraintRelativeOperator(2, op));
        EXPECT_EQ(op, data->constraintRelativeOperator(2));
    }
    EXPECT_EQ("", data->setConstraintRelativeOperator(2, 6)) << "no such operator";
    EXPECT_EQ(5, data->constraintRelativeOperator(2));
    EXPECT_EQ("USEVAR", data->setConstraintMode(2, 0));
    EXPECT_EQ("USECONSTANT", data->setConstraintMode(2, 1));
    EXPECT_EQ(1, data->constraintMode(2));

    data->setConstraintVariable('A', 2, kPressure);
    EXPECT_EQ(grid->getVariableName(kPressure - grid->getFixedVariableCount()), data->blankingConditions[2].variable1);
    EXPECT_EQ(kPressure, data->constraintVariableNumber('A', 2));
    data->setConstraintVariable('B', 2, 1);
    EXPECT_EQ("X", data->blankingConditions[2].variable2) << "a fixed variable by its own name";
    data->setConstraintVariableByName('B', 2, "ANY", 40);
    EXPECT_EQ("ANY", data->blankingConditions[2].variable2);
    EXPECT_EQ(40, data->constraintVariableNumber('B', 2));
    data->setConstraintCompareValue(2, 2.5);
    EXPECT_EQ(2.5, data->constraintCompareValue(2));

    for (const int outside : {-1, 8}) {
        data->setConstraintActive(outside, true);
        EXPECT_FALSE(data->isConstraintActive(outside));
        EXPECT_EQ("", data->setConstraintMode(outside, 0));
    }
}

TEST_F(GridValueBlanking, OneFrameGetsTheConstraintsItsSwitchesAllow)
{
    pressureAboveFive();
    data->setConstraintActive(1, true); // variable A left without a name
    data->blankingConditions[1].variable1.clear();
    data->setConstraintActive(6, true); // LGR parents on a grid without LGRs

    struct Case {
        const char* what;
        bool blankingOn;
        int constraint;
        int include;
    };
    const Case cases[] = {
        {"user constraints off", false, 1, 0},
        {"user constraint in force", true, 1, 1},
        {"empty variable A", true, 2, 0},
        {"one geometry: no LGR blanking", true, 7, 0},
        {"blank variable absent", true, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->setValueBlankingActive(c.blankingOn);
        EXPECT_EQ(c.include, written(1, c.constraint).include);
    }
    const Written w = written(1, 1);
    EXPECT_EQ(kPressure, w.varA);
    EXPECT_EQ(3, w.relOp);
    EXPECT_EQ(1, w.mode);
    EXPECT_EQ(5.0, w.cutoff);
    {
        ZQAppLock lock;
        int include = 0, entireCell = 0, cellMode = 0;
        getValueBlanking(&include, &entireCell, &cellMode);
        EXPECT_EQ(1, include);
        EXPECT_EQ(2, entireCell);
        EXPECT_EQ(2, cellMode);
    }
}

TEST_F(GridValueBlanking, AutoApplyWritesEachChange)
{
    pressureAboveFive();
    data->valueBlankingActive = true;
    data->autoApplyBlanking = true;
    data->setConstraintCompareValue(0, 7.5);
    EXPECT_EQ(7.5, written(1, 1).cutoff);
    data->setConstraintMode(0, 0);
    data->setConstraintVariable('B', 0, kPressure + 1);
    const Written w = written(1, 1);
    EXPECT_EQ(0, w.mode);
    EXPECT_EQ(kPressure + 1, w.varB) << "compared with variable B";
}

TEST_F(GridValueBlanking, UserConstraintsReachOtherFramesOnlyThroughTheInsideView)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "B", 2, 1, 2, 3, 1), "b"));
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->updateComparisonCompatibility();
    data->create3DPlot();
    ASSERT_EQ(2, data->frameCount);
    pressureAboveFive();
    data->setValueBlankingActive(true);
    EXPECT_EQ(1, written(1, 1).include);
    EXPECT_EQ(1, written(2, 1).include) << "a comparison shows the blanking in every frame";

    // The frames stay, the comparison goes.
    data->setCompareMode(false);
    ASSERT_FALSE(data->isCompareActive());
    data->frameCount = 2;
    options->setOption(148, 0);
    data->applyValueBlanking();
    EXPECT_EQ(1, written(1, 1).include);
    EXPECT_EQ(0, written(2, 1).include) << "frame 2 is written without the user's constraints";

    options->setOption(148, 1);
    data->setValueBlankingActive(false);
    EXPECT_EQ(0, written(1, 1).include);
    EXPECT_EQ(0, written(2, 1).include);
    data->valueBlankingActive = true;
    options->setOption(148, 1);
    data->applyValueBlanking();
    EXPECT_EQ(1, written(1, 1).include);
    EXPECT_EQ(0, written(2, 1).include) << "with LinkInsideView only frame 1 is written";
}

TEST_F(GridValueBlanking, RefinedGridsBlankTheirLgrParents)
{
    EXPECT_FALSE(data->isConstraintActive(6)) << "a grid without LGRs";
    const std::string deck = file("L.grdecl");
    writeGrdecl(deck, 2, 1, 1);
    {
        std::ofstream out(deck, std::ios::app);
        out << "CARFIN\n'L' 1 1 1 1 1 1 2 2 2 /\nENDFIN\n";
    }
    OpGrid* refined = load(deck);
    ASSERT_TRUE(refined);
    ASSERT_EQ(2, refined->getGeometryCount());
    data->setActiveGrid(1);
    ASSERT_EQ(refined, data->getActiveGrid());
    EXPECT_TRUE(data->isConstraintActive(6));
    data->create3DPlot();
    data->applyValueBlanking();
    const Written w = written(1, 7);
    EXPECT_EQ(1, w.include);
    EXPECT_EQ(4, w.relOp);
    EXPECT_EQ(1.0, w.cutoff);
    data->setActiveGrid(0);
    EXPECT_FALSE(data->isConstraintActive(6)) << "back on the grid without LGRs";
}

TEST_F(GridValueBlanking, DeltaPlotsBlankOnTheVariablesOwnValuesInMode0)
{
    data->create2DPlot();
    setCurrentPlotKind(GridData::kPlotKind2D);
    ASSERT_TRUE(grid->createCompanionVariables());
    const int companion = grid->getCompanionVariables()->getCompanion(kPressure);
    ASSERT_GT(companion, kPressure);
    pressureAboveFive();
    data->valueBlankingActive = true;
    data->showDelta = true;

    struct Case {
        int mode;
        int varA;
    };
    const Case cases[] = {{0, companion}, {1, kPressure}};
    for (const Case& c : cases) {
        SCOPED_TRACE("blanking mode " + std::to_string(c.mode));
        data->deltaBlankingMode = c.mode;
        data->applyValueBlanking();
        EXPECT_EQ(c.varA, written(1, 1).varA);
        data->applyValueBlankingToCurrentFrame();
        EXPECT_EQ(c.varA, written(1, 1).varA);
    }
    data->showDelta = false;
    data->deltaBlankingMode = 0;
    data->applyValueBlanking();
    EXPECT_EQ(kPressure, written(1, 1).varA) << "no delta plot";
}

TEST_F(GridValueBlanking, ReportedStateFollowsPickAndUserBlanking)
{
    std::vector<bool> reported;
    data->valueBlankingChanged.connect([&reported](bool on) { reported.push_back(on); });
    data->setConstraintActive(0, true);
    data->emitBlankingState();
    data->valueBlankingActive = true;
    data->emitBlankingState();
    data->setConstraintActive(0, false);
    data->emitBlankingState();
    data->pickBlanking = true;
    data->emitBlankingState();
    EXPECT_EQ((std::vector<bool>{false, true, false, true}), reported);
    EXPECT_FALSE(data->anyUserConstraintActive());
    data->setConstraintActive(7, true);
    EXPECT_FALSE(data->anyUserConstraintActive()) << "constraint 8 is not the user's";
}
