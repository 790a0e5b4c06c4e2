#include "CellFixtures.h"

#include <zqgrid_testsupport/TestGrid.h>

#include <zqgrid/GridGeometry.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vantrexzq;
using gridtest::TestGrid;
using Ints = std::vector<std::int32_t>;

TEST(RefinementOrder, DepthFirstWithLevels)
{
    TestGrid grid;
    for (int g = 0; g < 4; ++g)
        grid.getOrCreateGeometry(g);
    grid.getGeometry(1)->setParent(grid.getGeometry(0));
    grid.getGeometry(2)->setParent(grid.getGeometry(0));
    grid.getGeometry(3)->setParent(grid.getGeometry(1));
    grid.rebuildRefinementOrder();
    EXPECT_EQ((Ints{0, 1, 3, 2}), grid.getGeometryOrder());
    EXPECT_EQ((Ints{0, 1, 2, 1}), grid.getGeometryDepth());
    EXPECT_EQ((Ints{1, 0, 0, 0}), grid.getGeometryDisplayPositions());

    TestGrid empty;
    empty.rebuildRefinementOrder();
    EXPECT_TRUE(empty.getGeometryOrder().empty());
}

TEST(WellLists, NamesAreKeptOnceExactly)
{
    TestGrid grid;
    EXPECT_EQ(1, grid.addSimWell("P1", 1, 2, 3, 0));
    EXPECT_EQ(1, grid.addSimWell("P1", 4, 5, 6, 0));
    EXPECT_EQ(2, grid.addSimWell("p1", 4, 5, 6, 1));
    grid.addSurveyWell("S1", 7, 8, 9, 0);
    grid.addSurveyWell("S1", 7, 8, 9, 0);
    EXPECT_EQ(1u, grid.getSurveyWellNames().size());
    grid.clearSimWells();
    EXPECT_TRUE(grid.getSimWellNames().empty());
    EXPECT_EQ(1, grid.addSimWell("P2", 1, 1, 1, 0));
}

TEST(PointTransform, ScaleTranslateThenTurnClockwise)
{
    TestGrid grid;
    grid.setTransform(2, 2, 1, 10, 0, 0, 10, 0, 90);
    struct Case {
        double x, y, z, ex, ey, ez;
    } cases[] = {
        {1, 0, 5, 10, -2, 5},  // (12, 0, 5) turned about (10, 0)
        {0, 0, 5, 10, 0, 5},   // at the rotation origin: not turned
        {0, 1, 0, 12, 0, 0},
    };
    for (const Case& c : cases) {
        double x = c.x, y = c.y, z = c.z;
        grid.transformPoint(x, y, z);
        EXPECT_NEAR(c.ex, x, 1e-9);
        EXPECT_NEAR(c.ey, y, 1e-9);
        EXPECT_NEAR(c.ez, z, 1e-9);
    }
}

TEST(PointTransform, AzimuthOfTheFirstRow)
{
    struct Case {
        double dx, dy, rotation, azimuth;
    } cases[] = {{1, 0, 0, 0}, {0, 1, 0, 90}, {0, -1, 0, 270}, {0, 1, 350, 80}, {1, 0, -30, -30}};
    for (const Case& c : cases) {
        TestGrid grid;
        GridGeometry* main = grid.getOrCreateGeometry(0);
        main->setDimensions(3, 1, 1);
        // A row of three cells along (dx, dy).
        HexCellPool& pool = main->cells();
        for (int i = 0; i < 3; ++i) {
            HexCell cell = pool.addCell(i + 1, 1, 1);
            gridtest::Corners corners = gridtest::mappedCube([&](Point3d p) {
                const double u = p.x + i;
                return Point3d{u * c.dx - p.y * c.dy, u * c.dy + p.y * c.dx, p.z};
            });
            for (int n = 0; n < 8; ++n)
                cell.setCorner(n, pool.addNode(corners[n].x, corners[n].y, corners[n].z));
        }
        grid.setTransform(1, 1, 1, 0, 0, 0, 0, 0, c.rotation);
        EXPECT_NEAR(c.azimuth, grid.getIAxisAzimuth(), 1e-4) << c.dx << " " << c.dy << " " << c.rotation;
    }
    TestGrid empty;
    EXPECT_EQ(0.0, empty.getIAxisAzimuth());
}

TEST(SaturationNames, KeptInOrder)
{
    TestGrid grid;
    grid.setSaturationNames("SO", "SW", "SG", "");
    EXPECT_EQ("SO", grid.getSaturationName1());
    EXPECT_EQ("SW", grid.getSaturationName2());
    EXPECT_EQ("SG", grid.getSaturationName3());
    EXPECT_EQ("", grid.getSaturation().getFourthName());
}
