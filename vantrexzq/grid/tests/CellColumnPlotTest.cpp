#include "WellGridFixtures.h"

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>
#include <zqcore_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::TestGrid;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

namespace {

// A main grid of 4 x 1 x 2 cells whose column I = 3 .. 4 is refined into 4
// x 2 x 2 cells.
void buildRefinedGrid(TestGrid& grid)
{
    gridtest::buildGrid(grid, 4, 1, 2, 10.0, 10.0, 10.0);
    GridGeometry* lgr = grid.getOrCreateGeometry(1);
    gridtest::buildGeometryLattice(*lgr, 4, 2, 2, 20.0, 0.0, 0.0, 5.0, 5.0, 10.0);
    lgr->setParent(grid.getGeometry(0));
    lgr->setParentBox(3, 4, 1, 1, 1, 2);
}

} // namespace

TEST(ColumnCells, ChildAndParentColumnsHoldTheCentre)
{
    TestGrid grid;
    buildRefinedGrid(grid);
    ASSERT_TRUE(grid.collectColumnCells(0, 4, 1, 1));
    // Main column (4, 1), then child column 4 = floor(3 / 4 * 4) + 1, J 2.
    const GridGeometry& lgr = *grid.getGeometry(1);
    EXPECT_EQ((Pairs{{0, 4}, {0, 8}, {1, lgr.getLayerCellNumber(4, 2, 1)}, {1, lgr.getLayerCellNumber(4, 2, 2)}}),
              grid.getQuickColumnCells());
    EXPECT_EQ(1, grid.getQuickPorosity());

    // Child column 1 back to parent column 3 + floor(1 / 8 * 2) = 3.
    ASSERT_TRUE(grid.collectColumnCells(1, 1, 1, 1));
    EXPECT_EQ((Pairs{{1, 1}, {1, 9}, {0, 3}, {0, 7}}), grid.getQuickColumnCells());

    EXPECT_FALSE(grid.collectColumnCells(0, 5, 1, 1));
    EXPECT_TRUE(grid.getQuickColumnCells().empty());
    EXPECT_FALSE(grid.collectColumnCells(2, 1, 1, 1));
    EXPECT_EQ(1, grid.getGeometryIndex(grid.getGeometry(1)));
    EXPECT_EQ(-1, grid.getGeometryIndex(nullptr));
}

namespace {

class ColumnPlotTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        PlotOptionsXY::getInstance().initialise();
        setCurrentPlotKind(11);
    }
    void TearDown() override
    {
        PlotOptionsXY::getInstance().initialise();
        setCurrentPlotKind(0);
        zqcoretest::EngineTest::TearDown();
    }
    static std::vector<double> values(int zone, int variable)
    {
        std::vector<double> out;
        const FieldData_s* field = VexUtilDataValueGetReadableRef(zone, variable);
        LgIndex_t i = 0, j = 0, k = 0;
        VexUtilZoneGetIJK(zone, &i, &j, &k);
        for (LgIndex_t n = 1; field && n <= i; ++n)
            out.push_back(VexUtilDataValueGetByRef(field, n));
        return out;
    }
};

} // namespace

TEST_F(ColumnPlotTest, ContourValuesAgainstDepth)
{
    PlotOptionsXY& options = PlotOptionsXY::getInstance();
    TestGrid grid;
    buildRefinedGrid(grid);
    options.addFrame();
    {
        testsupport::EngineLock lock;
        const std::vector<std::string> names{"X", "Y", "Z (Depth)", "WELL/CELL", "I", "J", "K",
                                             "BLANK", "CHILD", "R", "THETA", "PIEWEDGE", "PIESIZE", "SOIL"};
        StringList_s* list = VexUtilStringListAlloc();
        for (const std::string& name : names)
            VexUtilStringListAppendString(list, name.c_str());
        ASSERT_TRUE(VexUtilDataSetCreate("Grid", list, TRUE));
        VexUtilStringListDealloc(&list);
        // Main cells 3, 4, 7, 8 have refinements.
        ASSERT_EQ(1, gridtest::addBrickZone(*grid.getGeometry(0), "MATRX:GLOBAL", 14,
                                            {{9, {0, 0, 1, 1, 0, 0, 1, 1}}, {14, {.1, .2, .3, .4, .5, .6, .7, .8}}}));
        std::vector<double> soil(16);
        for (int c = 0; c < 16; ++c)
            soil[static_cast<std::size_t>(c)] = 1.0 + c;
        ASSERT_EQ(2, gridtest::addBrickZone(*grid.getGeometry(1), "MATRX:LGR1", 14, {{14, soil}}));
        VexUtilFrameSetPlotType(PlotType_Cartesian3D);
        setStyleValue({"GlobalContour", "Var"}, 14, 1);
    }
    ASSERT_TRUE(options.ensureSpecialFrame(4));
    ASSERT_TRUE(grid.collectColumnCells(0, 4, 1, 1));
    grid.setQuickRange(5.0, 0.3);
    std::vector<double> depths, contour;
    EXPECT_EQ(14, grid.collectColumnValues(depths, contour));
    EXPECT_EQ((std::vector<double>{5.0, 15.0}), depths);
    EXPECT_EQ((std::vector<double>{8.0, 16.0}), contour);

    grid.showCellColumnPlot();
    ASSERT_TRUE(options.activateFrameOfKind(4));
    testsupport::EngineText title;
    VexEntIndex_t zones = 0, variables = 0;
    ASSERT_TRUE(VexUtilDataSetGetInfo(title.out(), &zones, &variables));
    EXPECT_EQ("QuickCellColumn", title.str());
    EXPECT_EQ(1, zones);
    EXPECT_EQ(2, variables);
    testsupport::EngineText zoneName;
    VexUtilZoneGetName(1, zoneName.out());
    EXPECT_EQ("Cells at I,J = 0, 0", zoneName.str()); // the probed cell is not selected here
    EXPECT_EQ(depths, values(1, 1));
    EXPECT_EQ(contour, values(1, 2));
    EXPECT_EQ(1, VexUtilLineMapGetCount());
    EXPECT_TRUE(isXYAxisReversed('Y', 1));
    EXPECT_EQ(PlotType_XYLine, VexUtilFrameGetPlotType());

    // Outside the 3D grid plot nothing is collected.
    setCurrentPlotKind(10);
    EXPECT_EQ(0, grid.collectColumnValues(depths, contour));
    EXPECT_TRUE(depths.empty());
}
