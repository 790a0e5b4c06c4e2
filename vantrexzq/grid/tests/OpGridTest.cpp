#include <zqgrid_testsupport/TestGrid.h>

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/DetachedGridController.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/LgrDefinition.h>
#include <zqgrid/ReadOnlyGridAbstract.h>

#include <zqcorebase/FileSystem.h>
#include <zqcorebase/PathUtils.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrexzq;
using gridtest::TestGrid;
using Names = std::vector<std::string>;

TEST(OpGrid, NewGridDefaults)
{
    TestGrid grid;
    EXPECT_EQ(-1, grid.getGridKind());
    EXPECT_EQ(0, grid.getGeometryCount());
    EXPECT_EQ(9, grid.getGeometryVariableCount());
    EXPECT_EQ(13, grid.getFixedVariableCount());
    EXPECT_FALSE(grid.isVdbSource());
    EXPECT_EQ(SourceKindGrid, grid.getSourceKind());
    EXPECT_EQ(1, grid.getPorosityMask());
    double xy = 0, z = 0;
    grid.getNodeTolerances(xy, z);
    EXPECT_EQ(0.1, xy);
    EXPECT_EQ(0.1, z);
    double lo[3], hi[3];
    grid.getGridExtents(lo, hi);
    EXPECT_EQ(9.99e99, lo[0]);
    EXPECT_EQ(-9.99e99, hi[2]);
    EXPECT_EQ(7, grid.createPreprocessedGrid("delta", 0, false));
    EXPECT_EQ("", grid.getFilterText());
    EXPECT_FALSE(grid.flag14());
    EXPECT_TRUE(grid.flag15());
    EXPECT_TRUE(grid.isPreprocessedGridValid(GridLoadOptions("a.grdecl", {}), 1));
    EXPECT_EQ(nullptr, grid.getPlaneState(0));
    EXPECT_EQ(nullptr, grid.getGeometry(0));
    grid.setRadial(true);
    EXPECT_EQ(11, grid.getGeometryVariableCount());
}

TEST(OpGrid, VdbKinds)
{
    TestGrid grid;
    for (int kind : {-1, 0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13}) {
        grid.setGridKind(kind);
        EXPECT_EQ(kind == 4 || kind == 10 || kind == 11, grid.isVdbSource()) << kind;
        EXPECT_EQ(kind == 2, grid.isGridKind2()) << kind;
    }
}

TEST(OpGrid, GridsHaveTheirOwnDataRecords)
{
    TestGrid a, b;
    EXPECT_LT(a.getDataRecord().getSerial(), b.getDataRecord().getSerial());
    EXPECT_EQ(&a, &a.getDataRecord().getGrid());
    EXPECT_EQ(1, a.getDataRecord().geometryReleased);
    EXPECT_TRUE(a.getDataRecord().largeGridFeatures);
}

TEST(OpGrid, FixedVariableNames)
{
    TestGrid grid;
    const Names names = {"X", "Y", "Z (Depth)", "WELL/CELL", "I", "J", "K",
                         "BLANK", "CHILD", "R", "THETA", "PIEWEDGE", "PIESIZE"};
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(names[n - 1], grid.getFixedVariableName(n));
    for (int n : {0, 14, -1})
        EXPECT_EQ("ERROR", grid.getFixedVariableName(n)) << n;
}

TEST(OpGrid, GeometriesAreMadeAndNamed)
{
    TestGrid grid;
    GridGeometry* main = grid.getOrCreateGeometry(0);
    ASSERT_NE(nullptr, main);
    EXPECT_EQ("GLOBAL", main->getName());
    EXPECT_EQ(&grid, main->getOwner());
    EXPECT_EQ(main, grid.getOrCreateGeometry(0));
    ASSERT_NE(nullptr, grid.getOrCreateGeometry(1));
    GridGeometry* second = grid.getOrCreateGeometry(2);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("LGR2", second->getName());
    EXPECT_EQ(nullptr, grid.getOrCreateGeometry(5));
    EXPECT_EQ(nullptr, grid.getOrCreateGeometry(-1));
    EXPECT_EQ(3, grid.getGeometryCount());
    EXPECT_EQ(3, grid.getGeometryCapacity());
    EXPECT_EQ((Names{"GLOBAL", "LGR1", "LGR2"}), grid.getGeometryNames());
    EXPECT_EQ(grid.getGeometryNames(), grid.getGeometryAliases());
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(grid.isGeometryEnabled(index));
        EXPECT_FALSE(grid.isGeometrySelected(index));
    }
    EXPECT_EQ(second, grid.getGeometry(2));
    EXPECT_EQ(nullptr, grid.getGeometry(3));

    auto built = std::make_unique<GridGeometry>();
    built->setName("CARFIN1");
    EXPECT_EQ(4, grid.addGeometry(std::move(built)));
    EXPECT_EQ("CARFIN1", grid.getGeometryNames()[3]);
    EXPECT_EQ(grid.getGeometry(3), grid.findGeometryByName(" CARFIN1\t"));
    EXPECT_EQ(nullptr, grid.findGeometryByName("carfin1"));
}

TEST(OpGrid, GeometryFromARefinementDescription)
{
    TestGrid grid;
    LgrDefinition refinement;
    refinement.name = "'CARFIN1'";
    refinement.parentName = "GLOBAL";
    refinement.i1 = 2;
    refinement.i2 = 3;
    refinement.j1 = refinement.j2 = 1;
    refinement.k1 = 1;
    refinement.k2 = 2;
    refinement.nx = 4;
    refinement.ny = 3;
    refinement.nz = 2;
    EXPECT_EQ(nullptr, grid.getOrCreateGeometry(1, refinement)) << "indices beyond the count make nothing";
    GridGeometry* main = grid.getOrCreateGeometry(0);
    main->setDimensions(5, 1, 2);
    EXPECT_EQ(main, grid.getOrCreateGeometry(0, refinement)) << "an existing index keeps its geometry";

    GridGeometry* refined = grid.getOrCreateGeometry(1, refinement);
    ASSERT_NE(nullptr, refined);
    EXPECT_EQ((Names{"GLOBAL", "LGR1"}), grid.getGeometryNames());
    EXPECT_EQ("LGR1", refined->getName());
    EXPECT_EQ("GLOBAL", refined->getParentName());
    EXPECT_EQ(main, refined->getParent());
    EXPECT_EQ(&grid, refined->getOwner());
    EXPECT_TRUE(grid.isGeometryEnabled(1));
    std::int32_t first = 0, last = 0;
    refined->getParentRange(1, first, last);
    EXPECT_EQ(2, first);
    EXPECT_EQ(3, last);
    refined->getParentRange(3, first, last);
    EXPECT_EQ(2, last);
    EXPECT_EQ(4, refined->getDimension(1));
    EXPECT_EQ(24, refined->getCellSlotCount());
    EXPECT_EQ(0, refined->getCellCount());

    // A parent the grid does not have leaves the refinement without one.
    refinement.parentName = "LGR7";
    GridGeometry* orphan = grid.getOrCreateGeometry(2, refinement);
    ASSERT_NE(nullptr, orphan);
    EXPECT_EQ(nullptr, orphan->getParent());
}

TEST(OpGrid, DistributionPlotSettingLimits)
{
    TestGrid grid;
    struct Case {
        int bins;
        int stored;
    };
    for (const Case& c : {Case{100, 50}, Case{2, 5}, Case{20, 20}, Case{-3, 5}})
        EXPECT_EQ(c.stored, grid.setHistogramBinCount(c.bins)) << c.bins;
    grid.setCrossPlotSymbolSize(12.0);
    EXPECT_EQ(10.0, grid.getDistributionSettings().crossPlotSymbolSize);
    grid.setCrossPlotSymbolSize(0.0);
    EXPECT_EQ(0.1, grid.getDistributionSettings().crossPlotSymbolSize);
    grid.setHistogramType(2);
    EXPECT_EQ(2, grid.getDistributionSettings().histogramType);
    grid.setHistogramType(7);
    EXPECT_EQ(1, grid.getDistributionSettings().histogramType);
    // Deleting plots that were never made is harmless.
    grid.deleteDistributionPlot(1);
    grid.deleteDistributionPlot(2);
    EXPECT_EQ(nullptr, grid.getHistogram());
    EXPECT_EQ(nullptr, grid.getCrossPlot());
}

TEST(OpGrid, InactiveGeometryOnlyWhileLoaded)
{
    TestGrid grid;
    grid.getOrCreateGeometry(0);
    EXPECT_NE(nullptr, grid.getGeometry(0, false));
    EXPECT_EQ(nullptr, grid.getGeometry(0, true));
    grid.setInactiveLoaded(true);
    EXPECT_EQ(nullptr, grid.getGeometry(0, true)); // none read yet
    EXPECT_EQ(nullptr, grid.getGeometry(1, true));
}

TEST(OpGrid, SetGeometryName)
{
    TestGrid grid;
    grid.getOrCreateGeometry(0);
    grid.getOrCreateGeometry(1);
    grid.setGeometryName(1, "  NORTH\t");
    EXPECT_EQ((Names{"GLOBAL", "NORTH"}), grid.getGeometryNames());
    EXPECT_EQ((Names{"GLOBAL", "NORTH"}), grid.getGeometryAliases());
    EXPECT_EQ("NORTH", grid.getGeometry(1)->getName());

    grid.setGeometryName(1, " \t\r\n ");
    EXPECT_EQ((Names{"GLOBAL", ""}), grid.getGeometryNames());
    EXPECT_EQ((Names{"GLOBAL", ""}), grid.getGeometryAliases());
    EXPECT_EQ("NORTH", grid.getGeometry(1)->getName());

    EXPECT_THROW(grid.setGeometryName(2, "X"), std::out_of_range);
    EXPECT_THROW(grid.setGeometryName(-1, "X"), std::out_of_range);
    EXPECT_EQ((Names{"GLOBAL", ""}), grid.getGeometryNames());
}

TEST(OpGrid, GeometryBits)
{
    TestGrid grid;
    for (int index = 0; index < 3; ++index)
        grid.getOrCreateGeometry(index);
    grid.setGeometryEnabled(1, false);
    grid.setGeometrySelected(0, true);
    grid.setGeometrySelected(2, true);
    EXPECT_FALSE(grid.isGeometryEnabled(1));
    EXPECT_TRUE(grid.isGeometrySelected(2));
    grid.clearGeometrySelection();
    EXPECT_FALSE(grid.isGeometrySelected(0));
    EXPECT_FALSE(grid.isGeometrySelected(2));
    grid.setGeometryEnabled(7, true); // outside: ignored
    for (int index : {-1, 3, 7}) {
        EXPECT_THROW(grid.isGeometryEnabled(index), std::out_of_range) << index;
        EXPECT_THROW(grid.isGeometrySelected(index), std::out_of_range) << index;
    }
}

TEST(OpGrid, FindChildGrid)
{
    TestGrid grid;
    GridGeometry* main = grid.getOrCreateGeometry(0);
    GridGeometry* first = grid.getOrCreateGeometry(1);
    GridGeometry* nested = grid.getOrCreateGeometry(2);
    GridGeometry* second = grid.getOrCreateGeometry(3);
    first->setParent(main);
    nested->setParent(first);
    second->setParent(main);
    EXPECT_EQ(0, grid.findChildGrid(1)); // the main grid is not marked
    EXPECT_FALSE(grid.isMainGridParent());
    main->setParentGrid(true);
    EXPECT_TRUE(grid.isMainGridParent());
    EXPECT_EQ(1, grid.findChildGrid(1));
    EXPECT_EQ(3, grid.findChildGrid(2));
    EXPECT_EQ(0, grid.findChildGrid(3));
    EXPECT_EQ(0, grid.findChildGrid(0));
}

TEST(OpGrid, PorosityMask)
{
    TestGrid single;
    single.setPorosityMask(3);
    EXPECT_EQ(1, single.getPorosityMask());

    TestGrid dual;
    dual.setDualPorosity(true);
    dual.setPorosityMask(3);
    EXPECT_EQ(3, dual.getPorosityMask());
    EXPECT_TRUE(dual.isDualPorosity());
}

TEST(OpGrid, TimeStepsCountFromOne)
{
    TestGrid grid;
    grid.setTimeStep(1);
    EXPECT_EQ(0, grid.getCurrentStep());
    grid.setTimeStep(4);
    EXPECT_EQ(3, grid.getCurrentStep());
    grid.setTimeStepIndex(2);
    EXPECT_EQ((std::vector<int>{0, 3, 2}), grid.loadedSteps);
}

TEST(OpGrid, FileNamesAndDerivedNames)
{
    TestGrid grid;
    grid.setFileName(1, "RUN.UNRST");
    grid.setFileName(2, "RUN.X0001");
    grid.setFileName(6, "RUN.SMSPEC");
    EXPECT_EQ("RUN.UNRST", grid.getFileName1());
    EXPECT_EQ("RUN.X0001", grid.getFileName2());
    EXPECT_EQ("RUN.SMSPEC", grid.getFileName6());
    EXPECT_EQ("/d/RUN.zqgrid", grid.getPreprocessedGridFileName("/d/RUN.EGRID"));
    EXPECT_EQ("/d/RUN.zqwell", grid.getPreprocessedWellFileName("/d/RUN.EGRID"));
    EXPECT_EQ("/d/RUN.zqgrid", grid.getPreprocessedGridFileName("/d/RUN"));
}

TEST(OpGrid, GridsReadFromSimulatorFilesRelocateTheirDerivedFiles)
{
    gridtest::ReadsNothing<ReadOnlyGridAbstract> simulator;
    TestGrid plain;
    EXPECT_EQ("/d/RUN.zqwell", simulator.getPreprocessedWellFileName("/d/RUN.EGRID")) << "relocation off";
    setDerivedFilesInTemp(true);
    const std::string well = simulator.getPreprocessedWellFileName("/d/RUN.EGRID");
    const std::string cache = simulator.getPreprocessedGridFileName("/d/RUN.EGRID");
    const std::string plainWell = plain.getPreprocessedWellFileName("/d/RUN.EGRID");
    setDerivedFilesInTemp(false);
    EXPECT_EQ(0u, well.rfind(privateTemporaryFolder() + "/", 0)) << well;
    EXPECT_EQ("RUN.zqwell", fileNameOf(well));
    EXPECT_EQ(directoryOf(well), directoryOf(cache));
    EXPECT_EQ("/d/RUN.zqwell", plainWell);
    removeDerivedFilesInTemp();
}

TEST(OpGrid, WellSelection)
{
    TestGrid grid;
    grid.setWellSelection({true, false, true});
    EXPECT_EQ(3, grid.getWellCount());
    EXPECT_TRUE(grid.isWellSelected(1));
    EXPECT_FALSE(grid.isWellSelected(2));
    EXPECT_TRUE(grid.isWellSelected(3));
    // A number outside the wells reads as selected.
    EXPECT_TRUE(grid.isWellSelected(0));
    EXPECT_TRUE(grid.isWellSelected(4));
}

TEST(OpGrid, LgrMap)
{
    OpGrid::LgrMap empty;
    EXPECT_EQ(0, empty.getEntryCount());
    OpGrid::LgrMap map(3);
    ASSERT_EQ(3, map.getEntryCount());
    for (const auto& entry : map.entries) {
        EXPECT_EQ(1, entry.position);
        EXPECT_EQ(0, entry.size);
        EXPECT_FALSE(entry.active);
    }
    EXPECT_EQ(0, map.selected);
    map.entries[0].active = map.entries[2].active = true;
    map.entries[2].position = 4;
    map.clearActive();
    EXPECT_FALSE(map.entries[0].active);
    EXPECT_FALSE(map.entries[2].active);
    EXPECT_EQ(4, map.entries[2].position);
}

TEST(OpGrid, ControllerOrDetachedDefaults)
{
    TestGrid grid;
    GridControllerInterface& detached = grid.getController();
    EXPECT_EQ(&detached, &grid.getController());
    EXPECT_EQ(nullptr, detached.getActiveGrid());
    EXPECT_EQ(1, detached.getPreprocessSettings().mode);
    EXPECT_EQ("KID", detached.getPreprocessSettings().inactiveVariable);
    EXPECT_EQ(2, detached.getPreprocessSettings().inactiveComparison);
    EXPECT_EQ(3, detached.getPendingTransform().orientation);
    EXPECT_EQ(1.0, detached.getPendingTransform().thickening);
    EXPECT_EQ(1, detached.getPorosityDisplay());
    EXPECT_FALSE(detached.evaluateEquation("X = 1", vantrex::toolbox::Set(), 0));

    DetachedGridController controller;
    controller.preprocess.mode = 3;
    grid.setController(&controller);
    EXPECT_EQ(3, grid.getController().getPreprocessSettings().mode);
    grid.getController().setInvertIjkBlanking(true);
    EXPECT_TRUE(controller.display.invertIjkBlanking);
    grid.setController(nullptr);
    EXPECT_EQ(&detached, &grid.getController());

    const GridLoadOptions options("CASE.GRDECL", {"CASE.INIT"});
    EXPECT_EQ(1, options.cornerPointMode);
    EXPECT_EQ(0.05, options.xyTolerance);
    EXPECT_EQ(0.05, options.zTolerance);
    EXPECT_EQ(2, options.inactiveCellCondition);
    EXPECT_EQ("KID", options.inactiveCellVariable);
    EXPECT_FALSE(options.reload);
}

TEST(GridGeometry, NamesDimensionsAndCells)
{
    GridGeometry geometry;
    geometry.setName("GLOBAL");
    geometry.setName("");
    EXPECT_EQ("GLOBAL", geometry.getName());
    geometry.setParentName("");
    EXPECT_EQ("", geometry.getParentName());
    geometry.setDimensions(40000, 2, 3);
    EXPECT_EQ(40000, geometry.getDimension(1));
    EXPECT_EQ(3, geometry.getDimension(3));
    EXPECT_EQ(0, geometry.getDimension(4));
    geometry.cells().addCell(40000, 2, 3);
    EXPECT_EQ(1u, geometry.cells().cellCount());
    geometry.releaseContents();
    EXPECT_EQ(0u, geometry.cells().cellCount());
}
