// Moving, scaling, turning and stretching the active grid through the
// controller (thresholds of the grid model, outputs, no grid), and the I,
// J, K planes of the IJK-slices view: selected by geometry or name in
// every frame's grid, cleared, copied to compared grids, and applied to
// the frames' blanking.
#include "GridDataFixture.h"

#include <zqgrid/GridGeometry.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

class GridTransformSlices : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 2, 3, 1), "run");
        ASSERT_TRUE(grid);
        data->create3DPlot();
    }
    std::vector<int> planes(int geometry = 0)
    {
        std::vector<int> out;
        data->getSlicePlanes(geometry, out);
        std::sort(out.begin(), out.end());
        return out;
    }
    OpGrid* grid = nullptr;
};

TEST_F(GridTransformSlices, TransformsFollowTheGridsThresholds)
{
    double dx = 0.004, dy = 0.0, dz = 0.0;
    EXPECT_FALSE(data->translateGrid(false, dx, dy, dz)) << "below 0.005";
    dx = 0.006;
    EXPECT_TRUE(data->translateGrid(false, dx, dy, dz));
    EXPECT_DOUBLE_EQ(0.006, dx) << "the new offsets come back";
    double x, y, z;
    data->getTranslation(x, y, z);
    EXPECT_DOUBLE_EQ(0.006, x);

    EXPECT_FALSE(data->scaleGrid(1.0004, 1.0, 1.0)) << "below 5e-4";
    EXPECT_TRUE(data->scaleGrid(2.0, 1.0, 1.0));
    data->getConversionFactors(x, y, z);
    EXPECT_DOUBLE_EQ(2.0, x);
    EXPECT_DOUBLE_EQ(1.0, z);

    double angle = 30.0, cx = 0.0, cy = 0.0;
    EXPECT_TRUE(data->rotateGrid(1, angle, cx, cy));
    EXPECT_DOUBLE_EQ(30.0, data->getRotationAngle());

    EXPECT_TRUE(data->setZMultiplier(150.0));
    EXPECT_DOUBLE_EQ(100.0, grid->getUserZScale()) << "limited to 100";
    EXPECT_TRUE(data->setZMultiplier(150.0)) << "the unlimited factor is compared";
    EXPECT_FALSE(data->setZMultiplier(100.0));
}

TEST_F(GridTransformSlices, WithoutAGridNothingMoves)
{
    data->unloadAllDataSets();
    double dx = 1.0, dy = 1.0, dz = 1.0, angle = 10.0;
    EXPECT_FALSE(data->translateGrid(false, dx, dy, dz));
    EXPECT_FALSE(data->scaleGrid(2.0, 2.0, 2.0));
    EXPECT_FALSE(data->rotateGrid(1, angle, dx, dy));
    EXPECT_FALSE(data->setZMultiplier(3.0));
    EXPECT_FALSE(data->setGridThickening(2.0));
    double x, y, z;
    data->getTranslation(x, y, z);
    EXPECT_EQ(0.0, x + y + z);
    data->getConversionFactors(x, y, z);
    EXPECT_EQ(3.0, x + y + z);
    EXPECT_EQ(0.0, data->getRotationAngle());
    std::vector<int> out{7};
    data->getSlicePlanes(0, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(GridTransformSlices, PlanesByGeometryAndName)
{
    data->planeAxis = 3;
    data->clearAllSlices();
    EXPECT_TRUE(planes().empty());
    data->setSlicePlanes(0, {1, 3});
    EXPECT_EQ((std::vector<int>{1, 3}), planes());
    data->setSlicePlanes(5, {2});
    EXPECT_EQ((std::vector<int>{1, 3}), planes()) << "no such geometry";
    data->setSlicePlanesByName("  " + grid->getGeometryName(0) + " ", {2});
    EXPECT_EQ(std::vector<int>{2}, planes());
    data->setSlicePlanesByName("NOSUCH", {1});
    EXPECT_EQ(std::vector<int>{2}, planes());
    data->planeAxis = 1;
    EXPECT_TRUE(planes().empty()) << "planes of the plane axis";
    data->clearAllSlices();
    data->planeAxis = 3;
    EXPECT_TRUE(planes().empty());
}

TEST_F(GridTransformSlices, TheSlicesViewHidesCellsOffThePlanes)
{
    data->planeAxis = 3;
    data->clearAllSlices();
    data->insideViewMode = GridData::InsideIjkSlices;
    data->setSlicePlanesByName(grid->getGeometryName(0), {2});
    // 2 x 2 x 3 cells; K = 2 are cells 4..7.
    const std::vector<double> blank = values(1, 8);
    ASSERT_EQ(12u, blank.size());
    for (std::size_t c = 0; c < 12; ++c)
        EXPECT_EQ(c / 4 == 1 ? 0.0 : 1.0, blank[c]) << c;
}

TEST_F(GridTransformSlices, SlicesCopiedToComparedGrids)
{
    OpGrid* other = loadRun(writeGenericRun(dir.path(), "B", 2, 2, 3, 1), "b");
    ASSERT_TRUE(other);
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    GridGeometry& target = *other->getGeometry(0);
    target.clearPlaneSelection();
    target.selectPlane(1, 2);
    GridGeometry& source = *grid->getGeometry(0);
    source.clearPlaneSelection();
    source.setPlaneSelection(3, {1, 3});
    data->copySlicesToComparisonGrids();
    std::vector<std::int32_t> indices;
    EXPECT_EQ(2, target.collectCellIndices(3, indices));
    EXPECT_EQ(0, target.collectCellIndices(1, indices)) << "an axis without planes in the source is cleared";
    EXPECT_EQ(0, target.collectCellIndices(2, indices));
}
