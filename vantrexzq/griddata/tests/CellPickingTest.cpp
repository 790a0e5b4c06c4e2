// Cells picked with the probe and with a drawn polygon, on a 3 x 2 x 2 run
// of unit boxes (cell c at I = c % 3 + 1, J = c / 3 % 2 + 1, K = c / 6 + 1,
// x from I - 1 to I), and the picks cleared again.
#include "GridDataFixture.h"

#include <zqgrid/GridGeometry.h>

#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr VexEntIndex_t kBlank = 8;

} // namespace

class GridCellPicking : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 2, 2, 1));
        ASSERT_TRUE(grid);
        geometry = grid->getGeometry(0);
        ASSERT_TRUE(geometry);
    }
    void TearDown() override
    {
        setCurrentPlotKind(0);
        GridDataTest::TearDown();
    }
    void build3D()
    {
        data->create3DPlot();
        setCurrentPlotKind(GridData::kPlotKind3D);
        ASSERT_TRUE(data->hasGridZones3D(1));
        ASSERT_EQ(12u, values(1, kBlank).size());
    }
    static void probe(LgIndex_t cell)
    {
        ZQAppLock lock;
        ASSERT_TRUE(vxsdkbase::testing::setProbe(1, cell));
    }
    static void setZoneValue(VexEntIndex_t variable, LgIndex_t cell, double value)
    {
        ZQAppLock lock;
        VexUtilDataValueSetByRef(VexUtilDataValueGetWritableNativeRef(1, variable), cell, value);
    }
    // The cell list positions of the picked cells of the main geometry.
    std::vector<int> picked() const
    {
        std::vector<int> out;
        for (int cell = 0; cell < 12; ++cell)
            if (geometry->isCellFlagged(static_cast<std::uint32_t>(cell)))
                out.push_back(cell);
        return out;
    }
    // 1 at the listed positions of zone 1, 0 elsewhere.
    static std::vector<double> hidden(const std::vector<int>& cells, std::size_t count = 12)
    {
        std::vector<double> out(count, 0.0);
        for (int cell : cells)
            out[static_cast<std::size_t>(cell)] = 1.0;
        return out;
    }
    OpGrid* grid = nullptr;
    GridGeometry* geometry = nullptr;
};

TEST_F(GridCellPicking, TheProbedCellIsPickedAndHidden)
{
    build3D();
    data->pickBlankProbedCell();
    EXPECT_FALSE(geometry->hasCellFlags()) << "no probe yet";
    EXPECT_EQ(hidden({}), values(1, kBlank));

    // The zone's own I, J, K name the cell.
    EXPECT_EQ(2.0, values(1, 5)[4]);
    EXPECT_EQ(2.0, values(1, 6)[4]);
    EXPECT_EQ(1.0, values(1, 7)[4]);
    probe(5);
    data->pickBlankProbedCell();
    EXPECT_EQ(std::vector<int>{4}, picked());
    EXPECT_EQ(hidden({4}), values(1, kBlank));
    probe(12);
    data->pickBlankProbedCell();
    EXPECT_EQ((std::vector<int>{4, 11}), picked());
    EXPECT_EQ(hidden({4, 11}), values(1, kBlank));

    // A K above the geometry's layers: hidden, not picked.
    setZoneValue(7, 1, 3.0);
    probe(1);
    data->pickBlankProbedCell();
    EXPECT_EQ((std::vector<int>{4, 11}), picked());
    EXPECT_EQ(hidden({0, 4, 11}), values(1, kBlank));

    // Only in grid plot frames.
    setPlotType(PlotType_XYLine);
    probe(2);
    data->pickBlankProbedCell();
    EXPECT_EQ((std::vector<int>{4, 11}), picked());
    EXPECT_EQ(hidden({0, 4, 11}), values(1, kBlank));
}

TEST_F(GridCellPicking, ClearingShowsThePickedCellsAgain)
{
    build3D();
    // Nothing picked: nothing written, not even a stray "BLANK".
    setZoneValue(kBlank, 3, 1.0);
    data->clearPickedCells();
    EXPECT_EQ(hidden({2}), values(1, kBlank));

    for (LgIndex_t cell : {1, 8}) {
        probe(cell);
        data->pickBlankProbedCell();
    }
    EXPECT_EQ((std::vector<int>{0, 7}), picked());
    data->clearPickedCells();
    EXPECT_TRUE(picked().empty());
    EXPECT_EQ(hidden({}), values(1, kBlank));
    // The cleared bits stay allocated; clearing them again writes nothing.
    ASSERT_TRUE(geometry->hasCellFlags());
    setZoneValue(kBlank, 3, 1.0);
    data->clearPickedCells();
    EXPECT_EQ(hidden({2}), values(1, kBlank));
}

TEST_F(GridCellPicking, ClearingUnderAnIjkSliceOrBlankingViewKeepsTheView)
{
    build3D();
    data->pickBlanking = true;
    // Both views keep column I = 1: the slice at I = 1, the window I 1..1.
    grid->selectCellIndices(0, 1, {1});
    geometry->setDisplayBox(1, 1, 1, 2, 1, 2);
    // Columns I = 2 and 3 are off the view.
    const std::vector<int> offView{1, 2, 4, 5, 7, 8, 10, 11};
    std::vector<int> withPick = offView;
    withPick.insert(withPick.begin(), 0);
    for (const int mode : {int(GridData::InsideIjkSlices), int(GridData::InsideIjkBlanking)}) {
        SCOPED_TRACE("inside view " + std::to_string(mode));
        data->insideViewMode = mode;
        probe(1);
        data->pickBlankProbedCell();
        ASSERT_EQ(std::vector<int>{0}, picked());
        data->applyInsideViewToGrid(*grid);
        ASSERT_EQ(hidden(withPick), values(1, kBlank));

        data->clearPickedCells();
        EXPECT_TRUE(picked().empty());
        EXPECT_EQ(hidden(offView), values(1, kBlank));
    }
}

TEST_F(GridCellPicking, PolygonPicksByCornersAndSide)
{
    data->set2DView(3, false);
    data->create2DPlot();
    setCurrentPlotKind(GridData::kPlotKind2D);
    const std::size_t planeCells = values(1, kBlank).size();
    ASSERT_EQ(6u, planeCells) << "one K plane";

    // x from -1 to 1.5: column I = 1 wholly inside, I = 2 by one side.
    struct Case {
        int layers, side;
        std::string layersKeyword, sideKeyword;
        std::vector<int> columns; // I of the picked cells
    };
    const Case cases[] = {{1, 1, "ALL", "INSIDE", {1}},
                          {2, 1, "SINGLE", "INSIDE", {1, 2}},
                          {1, 2, "ALL", "OUTSIDE", {2, 3}},
                          {2, 2, "SINGLE", "OUTSIDE", {3}},
                          {0, 0, "SINGLE", "OUTSIDE", {3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layers) + " " + std::to_string(c.side));
        data->clearPickedCells();
        EXPECT_EQ(c.layersKeyword, data->setPolygonSelectLayers(c.layers));
        EXPECT_EQ(c.sideKeyword, data->setPolygonSelectSide(c.side));
        EXPECT_EQ(c.layers, data->polygonSelectLayers);
        EXPECT_EQ(c.side, data->polygonSelectSide);
        VexGeomID_t polygon = 0;
        {
            ZQAppLock lock;
            polygon = VexUtilGeomRectangleCreate(CoordSys_Grid, -1, -100, 2.5, 200);
        }
        ASSERT_NE(0, polygon);
        const VexGeomID_t drawn = polygon;
        data->applyPolygonSelection(polygon);
        EXPECT_EQ(0, polygon);
        {
            ZQAppLock lock;
            EXPECT_FALSE(VexUtilGeomIsValid(drawn)) << "the shape is taken off the frame";
        }
        std::vector<int> expected;
        for (int cell = 0; cell < 12; ++cell)
            if (std::find(c.columns.begin(), c.columns.end(), cell % 3 + 1) != c.columns.end())
                expected.push_back(cell);
        EXPECT_EQ(expected, picked()) << "every layer";
        std::vector<int> onPlane;
        for (int cell : expected)
            if (cell < 6)
                onPlane.push_back(cell);
        EXPECT_EQ(hidden(onPlane, planeCells), values(1, kBlank));
    }
}

TEST_F(GridCellPicking, PolygonWithoutAGridStaysDrawn)
{
    ASSERT_TRUE(data->unloadDataSet(0));
    ASSERT_EQ(nullptr, data->activeGrid);
    grid = nullptr;
    geometry = nullptr;
    VexGeomID_t polygon = 0;
    {
        ZQAppLock lock;
        polygon = VexUtilGeomRectangleCreate(CoordSys_Grid, 0, 0, 1, 1);
    }
    const VexGeomID_t drawn = polygon;
    data->applyPolygonSelection(polygon);
    EXPECT_EQ(drawn, polygon);
    ZQAppLock lock;
    EXPECT_TRUE(VexUtilGeomIsValid(drawn));
    data->clearPickedCells();
    data->pickBlankProbedCell();
}
