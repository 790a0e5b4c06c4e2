// The drawn selection region: polygon decomposition into a convex core and
// notch triangles, rectangles and circles, the regions of engine geometries
// in 2D and 3D frames, and the cells of a loaded grid selected through the
// controller's polygon reader.
#include "GridDataFixture.h"

#include <zqgriddata/PolyBoundary.h>

#include <zqgrid/GridGeometry.h>

#include <zqcore/EngineLock.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

struct Probe {
    double x, y;
    bool inside;
};

void expectProbes(const PolyBoundary& region, const std::vector<Probe>& probes)
{
    for (const Probe& p : probes)
        EXPECT_EQ(p.inside, region.contains(p.x, p.y)) << "(" << p.x << ", " << p.y << ")";
}

} // namespace

TEST(PolyBoundary, PolygonsSplitIntoCoreAndNotches)
{
    struct Case {
        std::string name;
        std::vector<double> x, y;
        bool accepted;
        int core, notches;
        std::vector<Probe> probes;
    };
    const std::vector<Probe> lProbes = {
        {1.4, 1.4, false}, // the inner corner of the L
        {1.5, 0.5, true},  {0.5, 1.5, true}, {0.5, 0.5, true}, {3.0, 3.0, false}, {1.0, 0.0, false},
    };
    const Case cases[] = {
        {"convex quadrilateral", {0, 4, 4, 0}, {0, 0, 2, 2}, true, 4, 0,
         {{2, 1, true}, {4, 1, false}, {2, 0, false}, {5, 1, false}, {-0.1, 1, false}}},
        {"L counter-clockwise", {0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}, true, 5, 1, lProbes},
        {"L clockwise", {0, 0, 1, 1, 2, 2}, {0, 2, 2, 1, 1, 0}, true, 5, 1, lProbes},
        {"collinear", {0, 1, 2}, {0, 1, 2}, false, 0, 3, {{1, 1, false}, {0.5, 1, false}, {1.5, 0.5, false}}},
        {"two points", {0, 1}, {0, 1}, false, 0, 0, {{0.5, 0.5, false}, {0, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolyBoundary region;
        EXPECT_EQ(c.accepted, region.setPolygon(c.x.data(), c.y.data(), static_cast<int>(c.x.size())));
        EXPECT_EQ(c.accepted, region.isValid());
        if (c.x.size() >= 3) {
            EXPECT_EQ(c.core, region.getCoreCount());
            EXPECT_EQ(c.notches, region.getNotchCount());
        }
        expectProbes(region, c.probes);
    }
}

TEST(PolyBoundary, OrientationAndEmptyBox)
{
    const double x[] = {0, 4, 4, 0}, y[] = {0, 0, 2, 2};
    PolyBoundary region;
    ASSERT_TRUE(region.setPolygon(x, y, 4));
    const int counterClockwise = region.getOrientation();
    EXPECT_NE(0, counterClockwise);
    const double rx[] = {0, 0, 4, 4}, ry[] = {0, 2, 2, 0};
    ASSERT_TRUE(region.setPolygon(rx, ry, 4));
    EXPECT_EQ(-counterClockwise, region.getOrientation());

    EXPECT_FALSE(region.setPolygon(x, y, 2));
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    region.getBox(xMin, xMax, yMin, yMax);
    EXPECT_GT(xMin, xMax) << "inverted box";
    EXPECT_GT(yMin, yMax);

    // A vertex that is no number is kept as the undefined value, far away.
    const double bad[] = {0, std::numeric_limits<double>::quiet_NaN(), 4};
    const double by[] = {0, 0, 4};
    EXPECT_TRUE(region.setPolygon(bad, by, 3));
    EXPECT_FALSE(region.contains(-1, 5));

    EXPECT_TRUE(region.setPolygon(x, y, 4));
    region.clear();
    EXPECT_FALSE(region.isValid());
    EXPECT_FALSE(region.contains(2, 1));
}

TEST(PolyBoundary, RectanglesAndCircles)
{
    PolyBoundary region;
    ASSERT_TRUE(region.setRectangle(3, 2, 1, 0)) << "corners in any order";
    EXPECT_TRUE(region.isRectangleRegion());
    expectProbes(region, {{2, 1, true}, {3, 2, true}, {1, 0, true}, {3.1, 1, false}, {2, -0.1, false}});

    ASSERT_TRUE(region.setCircle(0, 0, -2)) << "the radius taken as its size";
    EXPECT_TRUE(region.isCircleRegion());
    EXPECT_FALSE(region.isRectangleRegion());
    expectProbes(region, {{2, 0, true}, {0, -2, true}, {1.5, 1.5, false}, {0.5, 0.5, true}, {2.01, 0, false}});
}

TEST(PolyBoundary, TriangleHelpers)
{
    PlanePoint a, b, c;
    a.set(0, 0);
    b.set(2, 0);
    c.set(0, 2);
    EXPECT_NE(0.0, PolyBoundary::triangleSum(0, 0, 2, 0, 0, 2));
    EXPECT_EQ(0.0, PolyBoundary::triangleSum(0, 0, 1, 1, 2, 2));
    EXPECT_EQ(-PolyBoundary::triangleSum(0, 0, 2, 0, 0, 2), PolyBoundary::triangleSum(0, 0, 0, 2, 2, 0));
    EXPECT_TRUE(PolyBoundary::pointInTriangle(0.5, 0.5, a, b, c));
    EXPECT_TRUE(PolyBoundary::pointInTriangle(1, 0, a, b, c)) << "edges belong to the triangle";
    EXPECT_TRUE(PolyBoundary::pointInTriangle(0.5, 0.5, a, c, b)) << "either orientation";
    EXPECT_FALSE(PolyBoundary::pointInTriangle(1.5, 1.5, a, b, c));
}

class PolyBoundaryGeometry : public GridDataTest {
protected:
    static VexGeomID_t rectangle(double x, double y, double w, double h)
    {
        ZQAppLock lock;
        return VexUtilGeomRectangleCreate(CoordSys_Grid, x, y, w, h);
    }
};

TEST_F(PolyBoundaryGeometry, ShapesOfATwoDimensionalFrame)
{
    setPlotType(PlotType_Cartesian2D);
    VexGeomID_t square = 0, circle = 0, line = 0;
    {
        ZQAppLock lock;
        square = VexUtilGeomSquareCreate(CoordSys_Grid, 1, 1, 2);
        circle = VexUtilGeomCircleCreate(CoordSys_Grid, 5, 5, 1);
        const double x[] = {0, 1, 1}, y[] = {0, 0, 1}, z[] = {0, 0, 0};
        line = VexUtilGeom3DPolylineCreate(x, y, z, 3);
    }
    const VexGeomID_t rect = rectangle(0, -2, 3, 2);
    ASSERT_TRUE(square && circle && line && rect);

    PolyBoundary region;
    ASSERT_TRUE(region.setFromGeometry(square));
    EXPECT_TRUE(region.isRectangleRegion());
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    region.getBox(xMin, xMax, yMin, yMax);
    EXPECT_EQ(1, xMin);
    EXPECT_EQ(3, xMax);
    EXPECT_EQ(-1, yMin);
    EXPECT_EQ(1, yMax);

    ASSERT_TRUE(region.setFromGeometry(rect));
    expectProbes(region, {{1, -1, true}, {3, -2, true}, {1, 1, false}});

    ASSERT_TRUE(region.setFromGeometry(circle));
    expectProbes(region, {{6, 5, true}, {5.8, 5.8, false}, {5, 4.5, true}});

    struct Rejected {
        std::string name;
        VexGeomID_t geometry;
    };
    const Rejected rejected[] = {{"3D polyline", line}, {"no geometry", 0}, {"unknown id", square + 1000}};
    for (const Rejected& r : rejected) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(region.setFromGeometry(r.geometry));
    }
}

TEST_F(PolyBoundaryGeometry, ThreeDimensionalFramesUseViewPositions)
{
    setPlotType(PlotType_Cartesian3D);
    const VexGeomID_t rect = rectangle(10, 20, 4, 2);
    VexGeomID_t circle = 0;
    {
        ZQAppLock lock;
        circle = VexUtilGeomCircleCreate(CoordSys_Grid, 10, 20, 3);
    }
    ASSERT_TRUE(rect && circle);
    const auto view = [](double x, double y, double& vx, double& vy) {
        ZQAppLock lock;
        VexUtilSetupTransformations();
        double vz = 0;
        return VexUtilConvertGridTo3DPosition(x, y, 0, &vx, &vy, &vz) == TRUE;
    };

    PolyBoundary region;
    ASSERT_TRUE(region.setFromGeometry(rect));
    EXPECT_FALSE(region.isRectangleRegion()) << "a polygon of the four converted corners";
    EXPECT_EQ(4, region.getVertexCount());
    double cx = 0, cy = 0;
    ASSERT_TRUE(view(12, 21, cx, cy));
    EXPECT_TRUE(region.contains(cx, cy));
    double fx = 0, fy = 0;
    ASSERT_TRUE(view(30, 40, fx, fy));
    EXPECT_FALSE(region.contains(fx, fy));

    ASSERT_TRUE(region.setFromGeometry(circle));
    EXPECT_TRUE(region.isCircleRegion());
    double ax = 0, ay = 0, ex = 0, ey = 0;
    ASSERT_TRUE(view(10, 20, ax, ay));
    ASSERT_TRUE(view(13, 20, ex, ey));
    EXPECT_TRUE(region.contains(ax, ay));
    EXPECT_TRUE(region.contains(ex, ey)) << "the rim is inside";
    EXPECT_FALSE(region.contains(fx, fy));
}

// A 3 x 2 x 2 run of unit boxes: the cells of column I = 1 lie in x 0..1.
TEST_F(PolyBoundaryGeometry, ControllerRegionSelectsGridCells)
{
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 2, 2, 1));
    ASSERT_TRUE(grid);
    GridGeometry* geometry = grid->getGeometry(0);
    ASSERT_TRUE(geometry);
    setPlotType(PlotType_Cartesian2D);
    const VexGeomID_t rect = rectangle(-1, -100, 2.5, 200);
    ASSERT_TRUE(rect);

    EXPECT_FALSE(data->readPolygon(0)) << "no geometry, no test";
    const std::function<bool(double, double)> inside = data->readPolygon(static_cast<int>(rect));
    ASSERT_TRUE(inside);
    struct Case {
        int mode, flagged;
        std::vector<int> columns; // I of the flagged cells
    };
    const Case cases[] = {{1, 4, {1}}, {2, 8, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        geometry->clearCellFlags();
        EXPECT_EQ(c.flagged, geometry->flagCellsByPolygon(inside, c.mode, 1));
        for (int cell = 0; cell < 12; ++cell) {
            const int i = cell % 3 + 1;
            const bool expected = std::find(c.columns.begin(), c.columns.end(), i) != c.columns.end();
            EXPECT_EQ(expected, geometry->getCellFlags()[std::size_t(cell)]) << cell;
        }
    }
}
