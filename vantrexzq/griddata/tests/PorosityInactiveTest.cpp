// The porosity display of dual-porosity grids, the inactive cells of the
// active grid (loading, showing, the refusals and the load question), and
// what the dialogs read of the grid's geometries and saturations.
#include "GridDataFixture.h"

#include <zqgrid/GridGeometry.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

// A GRDECL deck of ni x nj x nk cells whose first `inactive` cells are
// inactive; with dual the deck declares dual porosity (the lower half of
// the layers the fracture cells).
std::string writeDeck(const std::string& path, int ni, int nj, int nk, int inactive, bool dual = false)
{
    writeGrdecl(path, ni, nj, nk);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string all = std::to_string(ni * nj * nk) + "*1";
    std::string actnum = inactive > 0 ? std::to_string(inactive) + "*0 " : std::string();
    if (ni * nj * nk > inactive)
        actnum += std::to_string(ni * nj * nk - inactive) + "*1";
    text.replace(text.find(all), all.size(), actnum);
    std::ofstream out(path);
    if (dual)
        out << "DUALPORO\n\n";
    out << text;
    return path;
}

// A generic run whose grid file declares dual porosity.
GenericRun writeDualPorosityRun(const std::string& folder, const std::string& base)
{
    GenericRun run = writeGenericRun(folder, base, 2, 1, 1, 2);
    std::fstream file(run.grid, std::ios::in | std::ios::out | std::ios::binary);
    const std::int32_t one = 1;
    file.seekp(4 * sizeof(std::int32_t));
    file.write(reinterpret_cast<const char*>(&one), sizeof one);
    return run;
}

} // namespace

class GridPorosityInactive : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        Service<GridInterfaceManagerInterface>::setInstance(&manager);
        Service<MacroEngineInterface>::setInstance(&macro);
    }
    void TearDown() override
    {
        data.reset();
        Service<MacroEngineInterface>::setInstance(nullptr);
        Service<GridInterfaceManagerInterface>::setInstance(nullptr);
        GridDataTest::TearDown();
    }
    FakeInterfaceManager manager;
    zqcoretest::FakeMacroEngine macro;
};

TEST_F(GridPorosityInactive, PorosityDisplayOfADualPorosityGrid)
{
    OpGrid* grid = loadRun(writeDualPorosityRun(dir.path(), "DUAL"));
    ASSERT_TRUE(grid);
    ASSERT_TRUE(data->isDualPorosity());
    struct Case {
        int value;
        int display;
        int choice;
        bool combined;
    };
    const Case cases[] = {{2, 2, 2, false}, {4, 4, 3, true}, {3, 3, 3, false}, {1, 1, 1, false}, {0, 1, 1, false},
                          {5, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        data->setPorosityDisplay(c.value);
        EXPECT_EQ(c.display, data->getPorosityDisplay());
        EXPECT_EQ(c.choice, data->porosityChoice());
        EXPECT_EQ(c.combined, grid->isPorosityCombined());
    }
    EXPECT_FALSE(data->isRadial());
}

TEST_F(GridPorosityInactive, SinglePorosityGridsAndNoGridShowMatrixCells)
{
    EXPECT_EQ(1, data->getPorosityDisplay()) << "no grid";
    EXPECT_EQ(1, data->porosityChoice());
    EXPECT_FALSE(data->isDualPorosity());
    data->setPorosityDisplay(4);
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1)));
    data->setPorosityDisplay(4);
    EXPECT_EQ(1, data->getPorosityDisplay());
    EXPECT_EQ(1, data->porosityChoice());
    EXPECT_FALSE(data->isDualPorosity());
}

TEST_F(GridPorosityInactive, BothPorositiesCountAsMatrixWhileComparing)
{
    OpGrid* dual = loadRun(writeDualPorosityRun(dir.path(), "DUAL"), "dual");
    ASSERT_TRUE(dual);
    ASSERT_TRUE(loadRun(writeDualPorosityRun(dir.path(), "OTHER"), "other"));
    ASSERT_EQ(dual, data->getActiveGrid());
    data->setPorosityDisplay(3);
    EXPECT_EQ(3, data->effectivePorosityChoice());
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    ASSERT_TRUE(data->isCompareActive());
    EXPECT_EQ(1, data->effectivePorosityChoice());
    EXPECT_EQ(3, data->porosityChoice()) << "the grid keeps its choice";
    data->setPorosityDisplay(2);
    EXPECT_EQ(2, data->effectivePorosityChoice()) << "only both is changed";
}

TEST_F(GridPorosityInactive, InactiveCellsLoadAfterTheQuestionAndStayLoadedWhenHidden)
{
    OpGrid* grid = load(writeDeck(file("PART.GRDECL"), 2, 2, 2, 3));
    ASSERT_TRUE(grid);
    setCurrentPlotKind(GridData::kPlotKind3D);
    shown().clear();

    reply() = MessageBoxReply_No;
    EXPECT_FALSE(data->setShowInactiveCells(true));
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("The inactive cells are not currently loaded.\nIt may take a moment to load the file.\n\nWould you "
              "like to load it now ?",
              shown()[0].text);
    EXPECT_FALSE(data->isInactiveCellsLoaded()) << "no: nothing changes";
    EXPECT_TRUE(manager.plotTypeChanges.empty());
    EXPECT_TRUE(macro.recorded.empty());

    reply() = MessageBoxReply_Yes;
    EXPECT_TRUE(data->setShowInactiveCells(true));
    EXPECT_TRUE(data->isInactiveCellsLoaded());
    EXPECT_TRUE(data->isInactiveCellsShown());
    ASSERT_EQ(1u, manager.plotTypeChanges.size()) << "the plot is rebuilt with the inactive cells";
    EXPECT_EQ(std::make_pair(GridData::kPlotKind3D, true), manager.plotTypeChanges[0]);
    ASSERT_EQ(1u, macro.recorded.size());
    EXPECT_EQ("GRIDOPTIONS LOADINACTIVE = TRUE", macro.recorded[0]);
    ASSERT_TRUE(grid->getGeometry(0, true));
    EXPECT_EQ(3, grid->getGeometry(0, true)->getCellCount()) << "the three inactive cells of the companion file";

    EXPECT_FALSE(data->setShowInactiveCells(false));
    EXPECT_FALSE(data->isInactiveCellsShown());
    EXPECT_TRUE(data->isInactiveCellsLoaded()) << "hiding keeps them loaded";
    EXPECT_TRUE(data->setShowInactiveCells(true)) << "loaded: shown without a question";
    EXPECT_EQ(2u, shown().size());

    EXPECT_TRUE(data->setInactiveCellsLoaded(true)) << "already loaded";
    EXPECT_FALSE(data->setInactiveCellsLoaded(false));
    EXPECT_FALSE(data->isInactiveCellsLoaded());
    EXPECT_FALSE(data->isInactiveCellsShown());
    EXPECT_EQ(2u, manager.plotTypeChanges.size()) << "releasing rebuilds the plot too";
    EXPECT_FALSE(data->setInactiveCellsLoaded(false)) << "not loaded: nothing to release";
    EXPECT_EQ(2u, manager.plotTypeChanges.size());

    EXPECT_TRUE(data->setInactiveCellsLoaded(true)) << "loaded without a question";
    EXPECT_TRUE(data->isInactiveCellsLoaded());
    EXPECT_FALSE(data->isInactiveCellsShown());
    EXPECT_EQ(2u, shown().size());
}

TEST_F(GridPorosityInactive, RefusalsAreToldInAMessageBox)
{
    EXPECT_FALSE(data->setShowInactiveCells(true)) << "no grid";
    EXPECT_FALSE(data->setInactiveCellsLoaded(true));
    EXPECT_TRUE(shown().empty());

    ASSERT_TRUE(load(writeDeck(file("FULL.GRDECL"), 2, 2, 1, 0)));
    OpGrid* partial = load(writeDeck(file("PART.GRDECL"), 2, 2, 1, 1));
    ASSERT_TRUE(partial);
    shown().clear();
    EXPECT_FALSE(data->setShowInactiveCells(true));
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("There are no inactive cells available for display", shown()[0].text);
    EXPECT_EQ(MessageBoxType_Information, shown()[0].type);

    data->setActiveGrid(1);
    ASSERT_EQ(partial, data->getActiveGrid());
    ASSERT_EQ(0, std::remove(file("PART.zqgridi").c_str()));
    shown().clear();
    EXPECT_FALSE(data->setShowInactiveCells(true));
    EXPECT_FALSE(data->setInactiveCellsLoaded(true));
    ASSERT_EQ(2u, shown().size());
    EXPECT_EQ("The inactive grid file (.zqgridi) has not yet been processed.\nTo create it, reload the data, and "
              "choose the option to 'Create a new ZQGRID file'.",
              shown()[0].text);
    EXPECT_EQ("Inactive grid file has not yet been solved", shown()[1].text);
    EXPECT_FALSE(data->isInactiveCellsLoaded());

    partial->setGridKind(3);
    shown().clear();
    EXPECT_FALSE(data->setShowInactiveCells(true));
    EXPECT_FALSE(data->setInactiveCellsLoaded(true));
    ASSERT_EQ(2u, shown().size());
    EXPECT_EQ("There are no inactive cells available for display", shown()[0].text) << "extracted grid";
    EXPECT_EQ("This option is not available for Extract grids", shown()[1].text);
}

TEST_F(GridPorosityInactive, AFailedLoadAfterTheQuestionIsReported)
{
    ASSERT_TRUE(load(writeDeck(file("PART.GRDECL"), 2, 2, 1, 1)));
    std::ofstream(file("PART.zqgridi"), std::ios::trunc) << "damaged";
    reply() = MessageBoxReply_Yes;
    shown().clear();
    EXPECT_FALSE(data->setShowInactiveCells(true));
    ASSERT_EQ(2u, shown().size());
    EXPECT_EQ("There was an error loading the inactive cells.\nYou may be able to correct it by re-solving\nthe "
              "zqgrid file.",
              shown()[1].text);
    EXPECT_EQ(MessageBoxType_Error, shown()[1].type);
    EXPECT_FALSE(data->isInactiveCellsLoaded());
    EXPECT_TRUE(macro.recorded.empty());
    shown().clear();
    EXPECT_FALSE(data->setInactiveCellsLoaded(true)) << "a failed load through the macro path is silent";
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridPorosityInactive, GeometryListsForTheDialogs)
{
    EXPECT_EQ(0, data->geometryCount());
    EXPECT_EQ("", data->geometryName(0));
    EXPECT_EQ("empty", data->geometryListLine(1));
    EXPECT_EQ(" ", data->markedRefinementLine(1));
    EXPECT_EQ(nullptr, data->dataSetAt(0));
    EXPECT_EQ(0, data->loadedVariableCount());

    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 1));
    ASSERT_TRUE(grid);
    EXPECT_EQ(1, data->geometryCount());
    EXPECT_EQ(grid->getGeometryName(0), data->geometryName(0));
    EXPECT_EQ("", data->geometryName(1));
    EXPECT_EQ(" " + grid->getGeometryName(0), data->geometryListLine(1));
    EXPECT_EQ("empty", data->geometryListLine(0));
    EXPECT_EQ("empty", data->geometryListLine(2));
    EXPECT_EQ(0, data->countMarkedRefinements()) << "one geometry: no refinements";
    EXPECT_EQ(grid, data->dataSetAt(0));
    EXPECT_EQ(nullptr, data->dataSetAt(1));
    EXPECT_EQ(nullptr, data->dataSetAt(-1));
    EXPECT_EQ(grid->getVariableCount(), data->loadedVariableCount());
}

TEST_F(GridPorosityInactive, SaturationsAreLookedUpInEveryComparedFrame)
{
    EXPECT_FALSE(data->hasSaturationVariables()) << "no grid";
    const std::vector<std::string> saturations{"SOIL", "SWAT", "SGAS"};
    OpGrid* a = loadRun(writeGenericRun(dir.path(), "A", 2, 1, 1, 1, 0, 0.0f, saturations), "a");
    OpGrid* b = loadRun(writeGenericRun(dir.path(), "B", 2, 1, 1, 1, 0, 0.0f, saturations), "b");
    OpGrid* c = loadRun(writeGenericRun(dir.path(), "C", 2, 1, 1, 1, 0, 0.0f, {"SOIL", "SWAT"}), "c");
    ASSERT_TRUE(a && b && c);
    for (OpGrid* grid : {a, b, c})
        grid->getSaturation().setNames("SOIL", "SWAT", "SGAS", "");
    ASSERT_EQ(a, data->getActiveGrid());
    data->create3DPlot();
    EXPECT_TRUE(data->hasSaturationVariables());
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->updateComparisonCompatibility();
    data->create3DPlot();
    ASSERT_EQ(2, data->frameCount);
    EXPECT_TRUE(data->hasSaturationVariables()) << "frames of a and b";
    data->getCompareManager()->setIncluded(2, true);
    data->updateComparisonCompatibility();
    data->create3DPlot();
    ASSERT_EQ(3, data->frameCount);
    EXPECT_FALSE(data->hasSaturationVariables()) << "frame 3's grid has no gas saturation";
}
