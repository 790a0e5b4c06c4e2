// The display transform of a grid, its extents and display box, depth and
// elevation, the views and the thickening of layers.
#include "GridFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using gridtest::TestController;
using gridtest::ValueGrid;

namespace {

Point3d nodeAt(GridGeometry& geometry, std::uint32_t n)
{
    double x = 0, y = 0;
    float z = 0;
    geometry.cells().node(n).getCartesian(x, y, z);
    return Point3d{x, y, double(z)};
}

std::array<double, 6> extentsOf(const OpGrid& grid)
{
    std::array<double, 6> e{};
    grid.getExtents(e[0], e[1], e[2], e[3], e[4], e[5]);
    return e;
}

} // namespace

TEST(GridTransforms, TranslationMovesEveryNodeByTheChange)
{
    ValueGrid grid;
    GridGeometry& main = grid.lattice(0, 1, 1, 1);
    GridGeometry& inactive = grid.inactiveLattice(0, 1, 1, 1, 5);
    grid.computeExtents();
    double ox = 0, oy = 0;
    grid.getRotationOrigin(ox, oy);
    EXPECT_EQ(0.5, ox);
    ASSERT_TRUE(grid.translate(10, 0, 0));
    EXPECT_EQ(10.0, nodeAt(main, 0).x);
    EXPECT_EQ(15.0, nodeAt(inactive, 0).x);
    ASSERT_TRUE(grid.translate(15, 0, 0));
    EXPECT_EQ(15.0, nodeAt(main, 0).x);
    EXPECT_EQ(20.0, nodeAt(inactive, 0).x);
    grid.getRotationOrigin(ox, oy);
    EXPECT_EQ(15.5, ox);
    EXPECT_FALSE(grid.translate(15.004, 0, 0.003));
    double tx = 0, ty = 0, tz = 0;
    grid.getTranslation(tx, ty, tz);
    EXPECT_EQ(15.0, tx);
}

TEST(GridTransforms, RotationAndScale)
{
    ValueGrid grid;
    GridGeometry& main = grid.lattice(0, 2, 2, 1);
    grid.computeExtents(); // origin (1, 1)
    EXPECT_FALSE(grid.rotate(0.004));
    ASSERT_TRUE(grid.rotate(365));
    EXPECT_DOUBLE_EQ(5.0, grid.getRotationAngle());
    // Node (2, 1) turned by 5 degrees (clockwise) about (1, 1).
    const Point3d turned = nodeAt(main, 5);
    EXPECT_NEAR(1.0 + std::cos(5.0 / 57.29577951308232), turned.x, 1e-6);
    EXPECT_NEAR(1.0 - std::sin(5.0 / 57.29577951308232), turned.y, 1e-6);
    ASSERT_TRUE(grid.rotate(0));
    EXPECT_NEAR(2.0, nodeAt(main, 5).x, 1e-6);

    ASSERT_TRUE(grid.scale(2, 2, 1));
    EXPECT_FALSE(grid.scale(2, 2, 1)); // relative to the current scale: factors of 1
    EXPECT_NEAR(4.0, nodeAt(main, 5).x, 1e-6);
    double ox = 0, oy = 0;
    grid.getRotationOrigin(ox, oy);
    EXPECT_DOUBLE_EQ(2.0, ox);
    double sx = 0, sy = 0, sz = 0;
    grid.getScale(sx, sy, sz);
    EXPECT_EQ(2.0, sx);
}

TEST(GridTransforms, ExtentsComeFromGeometriesWithActiveCells)
{
    ValueGrid grid;
    grid.lattice(0, 2, 2, 1);
    grid.lattice(1, 1, 1, 1, 10, 10, 10);
    grid.getGeometry(1)->cells().cell(0).setActivity(0);
    grid.getGeometry(1)->countCells();
    grid.computeExtents();
    EXPECT_EQ((std::array<double, 6>{0, 2, 0, 2, 0, 1}), extentsOf(grid));

    ValueGrid empty;
    empty.getOrCreateGeometry(0);
    empty.computeExtents();
    EXPECT_EQ(9.99e99, extentsOf(empty)[0]);
    double ox = 1, oy = 1;
    empty.getRotationOrigin(ox, oy);
    EXPECT_EQ(0.0, ox);
    EXPECT_EQ(0.0, oy);

    EXPECT_TRUE(grid.setUserZScale(150));
    EXPECT_EQ(100.0, grid.getUserZScale());
    EXPECT_FALSE(grid.setUserZScale(100.000001));
    EXPECT_EQ(100.0, grid.getEffectiveZScale());
    int cells = 0, nodes = 0;
    grid.getPlaneSize(1, &cells, &nodes);
    EXPECT_EQ(2, cells);
    EXPECT_EQ(18, nodes);
    EXPECT_EQ(4, grid.getMaxCellCount());
    EXPECT_EQ(1, grid.getLayerCount());
}

TEST(GridDepth, DisplayBoxAndProposedScale)
{
    struct Case {
        double x0, x1, y0, y1, z0, z1;
        std::array<double, 6> box;
        double zScale;
    };
    const Case cases[] = {
        // A single X value: one unit wide, and one unit for the proportions.
        {5, 5, 0, 1, 0, 1, {4.5, 5.5, 0, 1, 0, 1}, 1.0},
        // Y a tenth of X: Y widened by a quarter of X each side.
        {0, 1000, 0, 100, 0, 1000, {0, 1000, -250, 350, 0, 1000}, 1.0},
        {0, 1000, 0, 300, 0, 1000, {0, 1000, 0, 300, 0, 1000}, 1.0},
        {0, 100, 0, 100, 0, 100, {0, 100, 0, 100, 0, 100}, 1.0},
        // Thin: 0.6 / 0.01.
        {0, 1000, 0, 1000, 0, 10, {0, 1000, 0, 1000, 0, 10}, 60.0},
        {0, 1000, 0, 1000, 0, 500, {0, 1000, 0, 1000, 0, 500}, 1.0},
    };
    for (const Case& c : cases) {
        ValueGrid grid;
        grid.lattice(0, 1, 1, 1, c.x0, c.y0, c.z0, c.x1 - c.x0, c.y1 - c.y0, c.z1 - c.z0);
        grid.computeExtents();
        const std::array<double, 6>& box = grid.getDisplayBox();
        for (int n = 0; n < 6; ++n)
            EXPECT_NEAR(c.box[std::size_t(n)], box[std::size_t(n)], 1e-9) << c.x1 << " " << n;
        EXPECT_DOUBLE_EQ(c.zScale, grid.getProposedZScale()) << c.x1;
    }
}

TEST(GridDepth, DepthModeAndAxisReversal)
{
    ValueGrid grid;
    for (int mode : {0, 1, 3}) {
        grid.setDepthMode(mode);
        EXPECT_TRUE(grid.isZDepth());
        for (int view = 1; view <= 8; ++view) {
            bool x = true, y = false;
            grid.axisReversal(view, x, y);
            EXPECT_FALSE(x);
            EXPECT_TRUE(y);
        }
    }
    grid.setDepthMode(2);
    EXPECT_EQ(2, grid.getZDirectionCode());
    const bool xs[6] = {true, false, false, false, false, false};
    const bool ys[6] = {false, false, false, true, true, true};
    for (int view = 1; view <= 6; ++view) {
        bool x = false, y = false;
        grid.axisReversal(view, x, y);
        EXPECT_EQ(xs[view - 1], x) << view;
        EXPECT_EQ(ys[view - 1], y) << view;
    }
    bool x = false, y = true;
    grid.axisReversal(7, x, y);
    EXPECT_TRUE(x);
    EXPECT_FALSE(y);
    grid.setYAxisReversed(8, true);
    grid.axisReversal(2, x, y);
    EXPECT_TRUE(y);
    grid.setXAxisReversed(9, true); // no such view: nothing
    grid.axisReversal(9, x, y);
}

class GridDepthEngine : public gridtest::GridEngineTest {};

TEST_F(GridDepthEngine, TogglingTwiceRestoresEveryDepth)
{
    ValueGrid grid;
    TestController controller;
    grid.setController(&controller);
    controller.plotKind = 11;
    GridGeometry& main = grid.lattice(0, 1, 1, 2, 0, 0, 1000, 1, 1, 10);
    grid.setDepthMode(1);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    grid.toggleDepthMode(3);
    EXPECT_FALSE(grid.isZDepth());
    EXPECT_EQ(-1000.0, nodeAt(main, 0).z);
    EXPECT_EQ(-1020.0, extentsOf(grid)[4]);
    // The zone's Z follows.
    EXPECT_EQ(-1000.0, values(1, 3)[0]);
    EXPECT_NEAR(0.02, grid.zOffsetStep(), 1e-12);
    grid.toggleDepthMode(3);
    EXPECT_TRUE(grid.isZDepth());
    EXPECT_EQ(1000.0, nodeAt(main, 0).z);
    EXPECT_EQ(1000.0, values(1, 3)[0]);

    // A grid that ends its load in elevation mode is negated once.
    grid.setDepthMode(2);
    grid.applyElevationToGeometry(false);
    EXPECT_EQ(-1000.0, nodeAt(main, 0).z);
    grid.setController(nullptr);
}

TEST(GridDepth, ExtentsWithinABox)
{
    ValueGrid grid;
    grid.lattice(0, 1, 1, 1, 0, 0, 0, 100, 100, 10);
    grid.computeExtents();
    GridNodeCoordinates a;
    GridNodeCoordinates b;
    a.set(5.0, 5.0, 0.0);
    b.set(95.0, 95.0, 10.0);
    EXPECT_TRUE(grid.extentsWithinBox(a, b)); // 9 more on every side
    b.set(80.0, 95.0, 10.0);
    EXPECT_FALSE(grid.extentsWithinBox(a, b));
    // A polar corner: radius 200 at 315 degrees is (141.4, 141.4).
    GridNodeCoordinates polar;
    polar.setCylindrical(200.0, 315.0, 10.0);
    EXPECT_TRUE(grid.extentsWithinBox(a, polar));
    const auto corners = grid.displayBoxCorners();
    EXPECT_EQ(100.0f, corners.second.x);
    EXPECT_FALSE(corners.second.cylindrical);
}

TEST(GridViews, ExtentOfAView)
{
    ValueGrid none;
    EXPECT_EQ(0.0, none.getViewExtent(5));
    ValueGrid grid;
    grid.lattice(0, 10, 20, 5, 0, 0, 0, 2, 1, 3);
    grid.lattice(1, 30, 2, 2);
    grid.computeExtents();
    EXPECT_EQ(25.0, grid.getViewExtent(3)); // (30 + 20) / 2
    EXPECT_EQ(15.0, grid.getViewExtent(1));
    EXPECT_EQ(15.0, grid.getViewExtent(8));
    EXPECT_EQ(30.0, grid.getViewExtent(6));
    EXPECT_EQ(30.0, grid.getViewExtent(5));
    EXPECT_EQ(20.0, grid.getViewExtent(4));
    double size = 10;
    EXPECT_EQ(0, grid.convertPercentSize(2, false, 1, size));
    EXPECT_EQ(2.5, size);
    EXPECT_EQ(0, grid.convertPercentSize(2, true, 1, size));
    EXPECT_EQ(0.375, size);
    EXPECT_EQ(2, grid.convertPercentSize(3, false, 1, size));
    EXPECT_EQ(1, grid.convertPercentSize(1, false, 1, size));
    EXPECT_EQ(0.375, size);
}

TEST(GridViews, RadialNodesBecomeCylindrical)
{
    ValueGrid grid;
    GridGeometry& main = grid.lattice(0, 1, 1, 1);
    HexNode node = main.cells().node(0);
    node.setStored(2.0f, 90.0f, 7.0f);
    grid.convertRadialNodes(false); // not radial: nothing
    EXPECT_FALSE(node.isCylindrical());
    grid.setRadial(true);
    grid.convertRadialNodes(false);
    EXPECT_TRUE(node.isCylindrical());
    EXPECT_EQ(2.0f, node.x());
    EXPECT_EQ(90.0f, node.y());
    double x = 0, y = 0;
    float z = 0;
    node.getCartesian(x, y, z);
    EXPECT_NEAR(0.0, x, 1e-6);
    EXPECT_NEAR(-2.0, y, 1e-6);
}

class GridViewsEngine : public gridtest::GridEngineTest {};

TEST_F(GridViewsEngine, AxesFitTheGridInTheirPlotTypeOnly)
{
    ValueGrid grid;
    grid.lattice(0, 10, 20, 5);
    GridGeometry& child = grid.lattice(1, 4, 6, 2);
    child.setParent(grid.getGeometry(0));
    child.setParentBox(1, 1, 1, 1, 1, 1);
    grid.computeExtents();
    grid.initPlaneStates();
    gridtest::FakePlotOptions options;
    {
        ZQAppLock lock;
        grid.fit2DAxesToView(6, false); // a 3D frame: nothing
        EXPECT_TRUE(options.centred.empty());
        grid.fit3DAxesToExtents(false);
    }
    std::vector<std::string> entries;
    for (const std::string& entry : vxsdkbase::testing::styleStoreEntries())
        if (entry.find("ThreeDAxis/") != std::string::npos && entry.find("RangeMax") != std::string::npos)
            entries.push_back(entry.substr(entry.find(' ') + 1));
    EXPECT_EQ((std::vector<std::string>{"ThreeDAxis/XDetail/RangeMax = double 10",
                                        "ThreeDAxis/YDetail/RangeMax = double 20",
                                        "ThreeDAxis/ZDetail/RangeMax = double 5"}),
              entries);

    setPlotType(PlotType_Cartesian2D);
    {
        ZQAppLock lock;
        grid.fit2DAxesToView(6, false);
    }
    ASSERT_EQ(1u, options.centred.size());
    EXPECT_TRUE(options.centred[0] == "X -1.000000 11.000000" || options.centred[0] == "Y -1.000000 21.000000")
        << options.centred[0];
    // The refinement alone in the K plane state gives its own counts.
    grid.showOnlyGeometry(3, 1);
    {
        ZQAppLock lock;
        grid.fit2DAxesToView(6, false);
    }
    EXPECT_TRUE(options.centred[1] == "X -1.000000 5.000000" || options.centred[1] == "Y -1.000000 7.000000")
        << options.centred[1];
}

TEST(GridThickening, LayersSpreadApartFromTheirSavedDepths)
{
    // Two layers, 40 and 60 thick: positions 0, 0.4, 1.
    ValueGrid grid;
    GridGeometry& main = grid.lattice(0, 1, 1, 2, 0, 0, 1000, 1, 1, 50);
    main.cells().node(4).setStored(0.0f, 0.0f, 1040.0f);
    main.cells().node(5).setStored(1.0f, 0.0f, 1040.0f);
    main.cells().node(6).setStored(0.0f, 1.0f, 1040.0f);
    main.cells().node(7).setStored(1.0f, 1.0f, 1040.0f);
    grid.setDepthMode(1);
    grid.prepareGeometry();
    EXPECT_DOUBLE_EQ(100.0, main.getTotalThickness());
    EXPECT_EQ((std::vector<float>{0.0f, 0.4f, 1.0f}), main.getLayerTable());
    ASSERT_TRUE(grid.setZScale(2.0));
    EXPECT_FALSE(grid.setZScale(2.000001));
    EXPECT_EQ(1000.0, nodeAt(main, 0).z);
    EXPECT_EQ(1080.0, nodeAt(main, 4).z);
    EXPECT_EQ(1200.0, nodeAt(main, 8).z);
    EXPECT_EQ(1200.0, extentsOf(grid)[5]);
    ASSERT_TRUE(grid.setZScale(1.0));
    EXPECT_EQ(1040.0, nodeAt(main, 4).z);
    EXPECT_EQ(1100.0, nodeAt(main, 8).z);

    // In elevation mode the layers move up.
    grid.setDepthMode(2);
    ASSERT_TRUE(grid.setZScale(2.0));
    EXPECT_EQ(1000.0, nodeAt(main, 4).z);
    EXPECT_EQ(1000.0, nodeAt(main, 8).z);
}

TEST(GridThickening, RefinementsTakeTheirParentsShareOfTheLayers)
{
    ValueGrid grid;
    grid.lattice(0, 1, 1, 5, 0, 0, 0, 1, 1, 10);
    GridGeometry& child = grid.lattice(1, 1, 1, 2, 0, 0, 20, 1, 1, 15);
    child.setParent(grid.getGeometry(0));
    child.setParentBox(1, 1, 1, 1, 3, 5);
    grid.prepareGeometry();
    // Parent layers 3 to 5 span positions 0.4 to 1.
    EXPECT_EQ((std::vector<float>{0.4f, 0.7f, 1.0f}), child.getLayerTable());

    // A flat main grid thickens by its first refinement's thickness.
    ValueGrid flat;
    flat.lattice(0, 1, 1, 1, 0, 0, 0, 1, 1, 0);
    GridGeometry& thick = flat.lattice(1, 1, 1, 1, 0, 0, 0, 1, 1, 7);
    thick.setParent(flat.getGeometry(0));
    flat.prepareGeometry();
    EXPECT_DOUBLE_EQ(7.0, flat.getGeometry(0)->getTotalThickness());
    ValueGrid alone;
    alone.lattice(0, 1, 1, 1, 0, 0, 0, 1, 1, 0);
    alone.prepareGeometry();
    EXPECT_DOUBLE_EQ(1.0, alone.getGeometry(0)->getTotalThickness());
}

TEST(GridThickening, AverageCellSize)
{
    ValueGrid none;
    EXPECT_EQ(0.0, none.getAverageCellSize());
    ValueGrid large;
    large.lattice(0, 2, 2, 2, 0, 0, 0, 200, 200, 200);
    EXPECT_EQ(50.0, large.getAverageCellSize());
    ValueGrid small;
    small.lattice(0, 2, 2, 2, 0, 0, 0, 3, 6, 9);
    EXPECT_EQ(6.0, small.getAverageCellSize());
    ValueGrid flat;
    flat.lattice(0, 1, 1, 1, 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(50.0, flat.getAverageCellSize());
}

TEST_F(GridDepthEngine, ThickeningRefreshesTheZonesDepths)
{
    ValueGrid grid;
    TestController controller;
    grid.setController(&controller);
    controller.plotKind = 11;
    GridGeometry& main = grid.lattice(0, 1, 1, 2, 0, 0, 1000, 1, 1, 50);
    grid.setDepthMode(1);
    grid.prepareGeometry();
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    ASSERT_TRUE(grid.setZScaleAndRefresh(3.0, 3));
    EXPECT_EQ(1150.0, values(1, 3)[4]);
    EXPECT_EQ(1300.0, values(1, 3)[8]);
    // The box points follow the nodes.
    EXPECT_EQ(1300.0, values(1, 3)[13]);
    double angle = 30, ox = 0, oy = 0;
    ASSERT_TRUE(grid.setOrientation(1, angle, ox, oy, 3));
    EXPECT_EQ(30.0, angle);
    EXPECT_NEAR(nodeAt(main, 1).x, values(1, 1)[1], 1e-5);
    // Mode 2: the azimuth of the I axis, which runs along X in the source.
    ASSERT_TRUE(grid.setOrientation(2, angle, ox, oy, 3));
    EXPECT_NEAR(0.0, angle, 1e-4);
    EXPECT_FALSE(grid.setOrientation(2, angle, ox, oy, 3));
    // Mode 3 along the reference axes: from the second point to the third.
    grid.setReferenceAxes(10, 10, 10, 20);
    ASSERT_TRUE(grid.setOrientation(3, angle, ox, oy, 3));
    EXPECT_DOUBLE_EQ(90.0, angle);
    EXPECT_EQ(10.0, ox);
    EXPECT_FALSE(grid.setOrientation(3, angle, ox, oy, 3));
    ASSERT_TRUE(grid.setOrientation(4, angle, ox, oy, 3));
    EXPECT_EQ(0.0, angle);
    double dx = 0, dy = 0, dz = 0;
    ASSERT_TRUE(grid.translateAndRefresh(true, dx, dy, dz, 3));
    grid.setController(nullptr);
}
