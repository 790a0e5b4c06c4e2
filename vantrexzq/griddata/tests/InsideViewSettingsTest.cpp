// The settings of the inside views: IJK windows by geometry and name, the
// well sets and their copies to compared grids, the slice list, XYZ slice
// positions, the iso-surface variable and its widened range, the LGR and
// fault selections and the streamline overlay; without a grid nothing
// changes.
#include "GridDataFixture.h"

#include <zqgrid/FaultConstraints.h>
#include <zqgrid/FaultData.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace vantrexzq;
using namespace griddatatest;

class GridInsideViewSettings : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 2, 2, 1), "run");
        ASSERT_TRUE(grid);
        data->create3DPlot();
    }
    void TearDown() override
    {
        FaultConstraints::getInstance().clear();
        GridDataTest::TearDown();
    }
    // Survey wells, each a vertical path through the centre of a column.
    void addWells(OpGrid& target, const std::vector<std::string>& names)
    {
        const std::string path = file("wells-" + std::to_string(reinterpret_cast<std::uintptr_t>(&target)) + ".txt");
        std::ofstream out(path);
        double x = 0.5;
        for (const std::string& name : names) {
            out << name << " " << x << " 0.5 0.5\n" << name << " " << x << " 0.5 1.5\n";
            x = x < 2.0 ? x + 1.0 : 0.5;
        }
        out.close();
        ASSERT_EQ(0, target.importSurveyWells(path));
        ASSERT_EQ(int(names.size()), target.getWellCount());
    }
    void compare()
    {
        other = loadRun(writeGenericRun(dir.path(), "B", 3, 2, 2, 1), "b");
        ASSERT_TRUE(other);
        data->setActiveGrid(0);
        data->getCompareManager()->setIncluded(1, true);
        data->setCompareMode(true);
    }
    static std::vector<int> window(const OpGrid& target)
    {
        std::vector<int> box(6);
        target.getIJKWindow(0, &box[0], &box[1], &box[2], &box[3], &box[4], &box[5]);
        return box;
    }

    OpGrid* grid = nullptr;
    OpGrid* other = nullptr;
};

TEST_F(GridInsideViewSettings, IjkWindowByGeometryAndTrimmedName)
{
    const std::string name = grid->getGeometryName(0);
    EXPECT_TRUE(data->setIjkRangeByGridName("  " + name + "\t", 2, 3, 1, 2, 2, 2));
    EXPECT_EQ((std::vector<int>{2, 3, 1, 2, 2, 2}), window(*grid));
    EXPECT_FALSE(data->setIjkRangeByGridName("NOSUCH", 1, 1, 1, 1, 1, 1));
    data->setIjkRange(3, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ((std::vector<int>{2, 3, 1, 2, 2, 2}), window(*grid)) << "no such geometry";
    std::vector<int> out{-7, -7, -7, -7, -7, -7};
    data->getIjkRange(5, out[0], out[1], out[2], out[3], out[4], out[5]);
    EXPECT_EQ(std::vector<int>(6, -7), out) << "untouched outside the geometries";
}

TEST_F(GridInsideViewSettings, IjkWindowsCopiedToComparedGrids)
{
    compare();
    other->setIJKWindow(0, 2, 2, 2, 2, 2, 2);
    grid->setIJKWindow(0, 1, 2, 1, 1, 1, 2);
    data->copyIjkRangesToComparisonGrids();
    EXPECT_EQ((std::vector<int>{1, 2, 1, 1, 1, 2}), window(*other));
}

TEST_F(GridInsideViewSettings, WellSetsAndTheirMacros)
{
    addWells(*grid, {"W1", "W2", "W3"});
    zqcoretest::FakeMacroEngine macro;
    zqcoretest::Registered<MacroEngineInterface> registered(&macro);
    data->selectWells({3, 1, 9, 0}, 1);
    std::vector<int> selected;
    EXPECT_EQ(2, data->selectedWells(selected, 1));
    EXPECT_EQ((std::vector<int>{1, 3}), selected);
    data->selectWellsByName({"W2"}, 0);
    EXPECT_EQ(1, data->selectedWells(selected, 0));
    EXPECT_EQ(std::vector<int>{2}, selected);
    data->recordWellSelection(1);
    data->selectAllWells(0);
    data->recordWellSelection(0);
    ASSERT_EQ(2u, macro.recorded.size());
    EXPECT_EQ(0u, macro.recorded[0].find("WELLBLANKING")) << macro.recorded[0];
    EXPECT_NE(std::string::npos, macro.recorded[0].find("SELECTED")) << macro.recorded[0];
    EXPECT_EQ(0u, macro.recorded[1].find("WELLOPTIONS")) << macro.recorded[1];
    EXPECT_NE(std::string::npos, macro.recorded[1].find("ALL")) << macro.recorded[1];
}

TEST_F(GridInsideViewSettings, ShownWellsFromThePickedLabels)
{
    addWells(*grid, {"W1", "W2", "W3"});
    struct Case {
        int mode;
        std::vector<int> before;
        std::vector<int> after;
    };
    // W1 and W3 picked (their labels end with a marker character).
    const Case cases[] = {{1, {2}, {1, 2, 3}}, {2, {1, 2, 3}, {2}}, {3, {2}, {1, 3}}};
    for (const Case& c : cases) {
        data->selectWells(c.before, 0);
        {
            ZQAppLock lock;
            VexUtilPickDeselectAll();
            for (const char* label : {"W1*", "W3*"}) {
                const VexTextID_t text = VexUtilTextCreate(CoordSys_Frame, 10.0, 10.0, Units_Frame, 3.0, label);
                ASSERT_EQ(TRUE, VexUtilPickText(text, TRUE));
            }
        }
        EXPECT_EQ(2, data->selectWellsFromPickList(c.mode)) << c.mode;
        std::vector<int> shown;
        data->selectedWells(shown, 0);
        EXPECT_EQ(c.after, shown) << c.mode;
    }
    {
        ZQAppLock lock;
        VexUtilPickDeselectAll();
    }
    EXPECT_EQ(0, data->selectWellsFromPickList(3));
    EXPECT_EQ((std::vector<std::string>{"W1", "W3"}), data->selectedWellList()) << "nothing picked: nothing cleared";

    data->selectWellsFromList({"W2", "NOSUCH"}, 3);
    EXPECT_EQ(std::vector<std::string>{"W2"}, data->selectedWellList());
    data->selectWellsFromList({"W1"}, 1);
    EXPECT_EQ((std::vector<std::string>{"W1", "W2"}), data->selectedWellList());
}

TEST_F(GridInsideViewSettings, WellSelectionCopiedByNameOrAsAll)
{
    compare();
    addWells(*grid, {"W1", "W2"});
    addWells(*other, {"W2", "W3", "W1"});
    std::vector<int> selected;

    data->selectWellsByName({"W1"}, 1);
    data->copyWellSelectionToComparisonGrids(1);
    other->getSelectedWellNumbers(selected);
    EXPECT_EQ(std::vector<int>{3}, selected) << "W1 by name";

    data->selectAllWells(1);
    data->copyWellSelectionToComparisonGrids(1);
    other->getSelectedWellNumbers(selected);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), selected) << "all, W3 too";

    data->selectWellsByName({"W2"}, 0);
    data->copyWellSelectionToComparisonGrids(0);
    other->getShownWellNumbers(selected);
    EXPECT_EQ(std::vector<int>{1}, selected) << "the shown set";
}

TEST_F(GridInsideViewSettings, WellBlankingHidesTheCellsOffTheSelectedWellsInEveryFrame)
{
    compare();
    addWells(*grid, {"W1", "W2"});
    addWells(*other, {"W2", "W1"});
    data->create3DPlot();
    data->selectWellsByName({"W2"}, 1);
    data->setWellBlankingShown(true);
    EXPECT_EQ(GridData::InsideWellBlanking, data->insideViewMode);
    std::vector<int> selected;
    other->getSelectedWellNumbers(selected);
    EXPECT_EQ(std::vector<int>{1}, selected) << "W2 of the compared grid";
    for (int frame = 1; frame <= 2; ++frame) {
        {
            ZQAppLock lock;
            ASSERT_TRUE(frames->activateFrame(frame));
        }
        const std::vector<double> hidden = values(1, 8);
        ASSERT_EQ(12u, hidden.size());
        // W2 passes through the column of I 2, J 1 in frame 1, of I 1, J 1
        // in frame 2 (cells c and c + 6 of the two layers).
        const int column = frame == 1 ? 1 : 0;
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(c % 6 == column ? 0.0 : 1.0, hidden[std::size_t(c)]) << frame << " " << c;
    }
}

TEST_F(GridInsideViewSettings, ArbitrarySliceList)
{
    data->addArbitrarySlice("P1 - P2", 0.0, 0.0, 3.0, 2.0);
    data->addArbitrarySlice("P3 - P4", 0.0, 2.0, 3.0, 0.0);
    EXPECT_EQ(2, data->arbitrarySliceCount());
    data->selectArbitrarySlices({1, 7, -1});
    EXPECT_FALSE(data->isArbitrarySliceSelected(0));
    EXPECT_TRUE(data->isArbitrarySliceSelected(1));
    EXPECT_FALSE(data->isArbitrarySliceSelected(7));
    data->selectArbitrarySlicesByName({"P1 - P2"});
    EXPECT_TRUE(data->isArbitrarySliceSelected(0));
    EXPECT_FALSE(data->isArbitrarySliceSelected(1));
    data->hideSelectedArbitrarySlices();
    EXPECT_EQ(0, grid->getArbSlices().getSlices()[0]->shown);
    data->showSelectedArbitrarySlices();
    EXPECT_EQ(1, grid->getArbSlices().getSlices()[0]->shown);
    data->deleteSelectedArbitrarySlices();
    ASSERT_EQ(1, data->arbitrarySliceCount());
    EXPECT_EQ("P3 - P4", grid->getArbSlices().getSlices()[0]->name);
}

TEST_F(GridInsideViewSettings, XyzSlicePositionsInPercentOfTheExtent)
{
    struct Case {
        int direction, first, last;
        double position1, position2;
    };
    // X 0..3, Y 0..2, Z 0..2.
    const Case cases[] = {{1, 0, 100, 0.0, 3.0}, {2, 25, 75, 0.5, 1.5}, {3, 50, 50, 1.0, 1.0}};
    for (const Case& c : cases) {
        data->setXyzSliceDirection(c.direction);
        data->setXyzSliceMin(c.first);
        data->setXyzSliceMax(c.last);
        double first = -1.0, last = -1.0;
        data->getXyzSlicePositions(first, last);
        EXPECT_DOUBLE_EQ(c.position1, first) << c.direction;
        EXPECT_DOUBLE_EQ(c.position2, last) << c.direction;
    }
}

TEST_F(GridInsideViewSettings, IsoSurfaceVariableAndRange)
{
    const int permx = grid->getVariableIndex("PERMX") + 1;
    ASSERT_GT(permx, 0);
    data->setIsoSurfaceVariable(permx);
    EXPECT_EQ("PERMX", data->isosurfaceVariable);
    EXPECT_EQ(permx, data->isoSurfaceVariableNumber());
    data->setIsoSurfaceVariableByName("NOSUCH");
    EXPECT_EQ("PERMX", data->isosurfaceVariable) << "an unknown name is not kept";

    // PERMX 100 .. 111: the start values lie outside and move one step in.
    GridData::IsoRange range = data->isoValueRange(permx);
    EXPECT_DOUBLE_EQ(100.0, range.minimum);
    EXPECT_DOUBLE_EQ(111.0, range.maximum);
    EXPECT_LE(range.low, 100.0);
    EXPECT_GE(range.high, 111.0);
    EXPECT_GT(range.step, 0.0);
    EXPECT_DOUBLE_EQ(range.low + range.step, data->isosurfaceMin);
    EXPECT_DOUBLE_EQ(range.high - range.step, data->isosurfaceMax);

    data->setIsoValue(1, 104.0);
    data->setIsoValue(2, 107.5);
    range = data->isoValueRange(permx);
    EXPECT_DOUBLE_EQ(104.0, data->getIsoValue(1)) << "inside: kept";
    EXPECT_DOUBLE_EQ(107.5, data->getIsoValue(2));
}

TEST_F(GridInsideViewSettings, LgrSelectionOfASingleGeometryGrid)
{
    EXPECT_EQ(0, data->lgrGeometryIndex(1));
    EXPECT_EQ(-1, data->lgrGeometryIndex(2));
    EXPECT_EQ(-1, data->lgrGeometryIndex(0));
    data->setSelectedLgrs({1, 4, -2});
    std::vector<int> selected{9};
    EXPECT_EQ(1, data->selectedLgrs(selected));
    EXPECT_EQ(std::vector<int>{1}, selected);
    EXPECT_EQ(0, data->nthLgrWithCells(1)) << "no refinement";

    zqcoretest::FakeMacroEngine macro;
    zqcoretest::Registered<MacroEngineInterface> registered(&macro);
    data->recordLgrSelection();
    EXPECT_EQ(std::vector<std::string>{"INSIDELGRS LGR = '" + grid->getGeometryName(0) + "'"}, macro.recorded);
    data->selectLgrsByName({});
    EXPECT_EQ(0, data->selectedLgrs(selected));
}

TEST_F(GridInsideViewSettings, FaultListAndSelection)
{
    FaultData* faults = grid->getFaultData();
    faults->addFault("F1");
    faults->addFault("F2");
    ASSERT_EQ(0, FaultConstraints::getInstance().addConstraint("PERMX > 105"));
    const std::string constraint = "CONSTRAINT:" + FaultConstraints::getInstance().getConstraintText(0);

    data->selectFaultsByName({"F2", constraint, "NNCs: Downstream"});
    EXPECT_FALSE(data->nncOption1);
    EXPECT_TRUE(data->nncOption2);
    std::vector<std::string> names;
    std::vector<int> selected;
    ASSERT_EQ(3, data->faultList(names, selected)) << "no connections: no NNC entries";
    EXPECT_EQ((std::vector<std::string>{"F1", "F2", constraint}), names);
    EXPECT_EQ((std::vector<int>{2, 3}), selected);

    data->selectFaultsByName({"F1"});
    data->faultList(names, selected);
    EXPECT_EQ(std::vector<int>{1}, selected);
}

TEST_F(GridInsideViewSettings, StreamlineOverlayFollowsTheSwitch)
{
    data->showStreamlines(true);
    EXPECT_EQ(GridData::InsideStreamlines, data->insideViewMode);
    EXPECT_EQ(GridData::InsideStreamlines, data->persistentOverlays);
    data->showStreamlines(false);
    EXPECT_EQ(0, data->insideViewMode);
    EXPECT_EQ(0, data->persistentOverlays);
}

TEST_F(GridInsideViewSettings, WithoutAGridNothingChanges)
{
    data->unloadAllDataSets();
    EXPECT_FALSE(data->setIjkRangeByGridName("MAIN", 1, 1, 1, 1, 1, 1));
    std::vector<int> out{5};
    EXPECT_EQ(0, data->selectedWells(out, 1));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(0, data->selectWellsFromPickList(1));
    EXPECT_TRUE(data->selectedWellList().empty());
    EXPECT_EQ(0, data->arbitrarySliceCount());
    EXPECT_FALSE(data->isArbitrarySliceSelected(0));
    double first = 1.0, last = 1.0;
    data->getXyzSlicePositions(first, last);
    EXPECT_EQ(0.0, first + last);
    EXPECT_EQ(0, data->isoSurfaceVariableNumber());
    const GridData::IsoRange range = data->isoValueRange(1);
    EXPECT_DOUBLE_EQ(0.0, range.minimum);
    EXPECT_DOUBLE_EQ(1.0, range.maximum);
    EXPECT_EQ(-1, data->lgrGeometryIndex(1));
    EXPECT_EQ(0, data->nthLgrWithCells(1));
    std::vector<std::string> names{"x"};
    EXPECT_EQ(0, data->faultList(names, out));
    EXPECT_TRUE(names.empty());
    data->selectFaultsByName({"NNCs: Upstream"});
    EXPECT_FALSE(data->nncOption1);
    data->applyFaultSelection();
    data->applyWellBlanking();
    data->applyIjkBlanking();
}
