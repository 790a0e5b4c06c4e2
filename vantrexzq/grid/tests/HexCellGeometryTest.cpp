#include "CellFixtures.h"

#include <zqgrid/NodeCoordinates.h>

#include <simgridcalc/simgridcalc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace vantrexzq;
using gridtest::Corners;

namespace {

constexpr double kEps = 1e-9;

struct PointCase {
    const char* what;
    Point3d p;
    bool inside;
};

// The unit cube sheared along x by half of z: x = i + z / 2.
Corners shearedCell()
{
    return gridtest::mappedCube([](Point3d p) { return Point3d{p.x + 0.5 * p.z, p.y, p.z}; });
}

// A unit cube whose corner 6 is raised to z = 1.5: a warped K-high face.
Corners warpedCell()
{
    Corners c = gridtest::unitCube();
    c[6].z = 1.5;
    return c;
}

// The signed volume that the numeric routines give for the corners.
double grcornv(const Corners& c)
{
    // Their corner order is i + 2j + 4k; cell corners 2 and 3 (and 6, 7)
    // swap places.
    static const int order[8] = {0, 1, 3, 2, 4, 5, 7, 6};
    double xyz[24];
    for (int n = 0; n < 8; ++n) {
        xyz[n] = c[order[n]].x;
        xyz[n + 8] = c[order[n]].y;
        xyz[n + 16] = c[order[n]].z;
    }
    double volume = 0.0;
    GRCORNV(xyz, &volume);
    return volume;
}

Point3d midpoint(const Point3d& a, const Point3d& b)
{
    return Point3d{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

} // namespace

TEST(HexCellGeometry, PointsOfTheUnitCube)
{
    HexCellPool pool;
    const HexCell cell = gridtest::addCell(pool, gridtest::unitCube());
    const std::vector<PointCase> cases = {
        {"centre", {0.5, 0.5, 0.5}, true},
        {"on I-low", {0.0, 0.3, 0.6}, true},
        {"on I-high", {1.0, 0.3, 0.6}, true},
        {"on J-low", {0.3, 0.0, 0.6}, true},
        {"on J-high", {0.3, 1.0, 0.6}, true},
        {"on K-low", {0.3, 0.6, 0.0}, true},
        {"on K-high", {0.3, 0.6, 1.0}, true},
        {"corner 0", {0.0, 0.0, 0.0}, true},
        {"corner 6", {1.0, 1.0, 1.0}, true},
        {"on an edge", {0.5, 0.0, 1.0}, true},
        {"beyond I-low", {-kEps, 0.3, 0.6}, false},
        {"beyond I-high", {1.0 + kEps, 0.3, 0.6}, false},
        {"beyond J-low", {0.3, -kEps, 0.6}, false},
        {"beyond J-high", {0.3, 1.0 + kEps, 0.6}, false},
        {"beyond K-low", {0.3, 0.6, -kEps}, false},
        {"beyond K-high", {0.3, 0.6, 1.0 + kEps}, false},
        {"far away", {5.0, -3.0, 2.0}, false},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.inside, cell.isPointInside(c.p.x, c.p.y, c.p.z));
        int di = 9, dj = 9, dk = 9;
        EXPECT_EQ(c.inside, cell.locateStep(c.p.x, c.p.y, c.p.z, di, dj, dk));
    }
}

TEST(HexCellGeometry, PointsOfSkewedCells)
{
    struct CellCase {
        const char* what;
        Corners corners;
        std::vector<PointCase> points;
    };
    const std::vector<CellCase> cells = {
        {"sheared",
         shearedCell(),
         {
             {"centre", {0.75, 0.5, 0.5}, true},
             {"on I-low", {0.25, 0.5, 0.5}, true},
             {"beyond I-low", {0.25 - kEps, 0.5, 0.5}, false},
             {"on I-high", {1.25, 0.5, 0.5}, true},
             {"beyond I-high", {1.25 + kEps, 0.5, 0.5}, false},
             {"on K-high", {1.0, 0.5, 1.0}, true},
             {"beyond K-high", {1.0, 0.5, 1.0 + kEps}, false},
             {"in the box, outside the cell", {0.1, 0.5, 0.9}, false},
         }},
        {"warped",
         warpedCell(),
         {
             {"centre", {0.5, 0.5, 0.6}, true},
             {"under the raised corner", {0.9, 0.9, 1.3}, true},
             {"on K-low", {0.5, 0.5, 0.0}, true},
             {"beyond K-low", {0.5, 0.5, -kEps}, false},
             {"on J-low", {0.5, 0.0, 0.5}, true},
             {"beyond J-low", {0.5, -kEps, 0.5}, false},
             {"above the raised corner", {0.9, 0.9, 1.49}, false},
         }},
    };
    for (const CellCase& c : cells) {
        HexCellPool pool;
        const HexCell cell = gridtest::addCell(pool, c.corners);
        for (const PointCase& p : c.points) {
            SCOPED_TRACE(std::string(c.what) + ": " + p.what);
            EXPECT_EQ(p.inside, cell.isPointInside(p.p.x, p.p.y, p.p.z));
        }
    }
}

TEST(HexCellGeometry, FlatCellHoldsNoPoint)
{
    HexCellPool pool;
    Corners flat = gridtest::unitCube();
    for (auto& p : flat)
        p.z = 2.0;
    const HexCell cell = gridtest::addCell(pool, flat);
    EXPECT_FALSE(cell.isPointInside(0.5, 0.5, 2.0));
    EXPECT_FALSE(cell.isPointInside(0.0, 0.0, 2.0));
    int di = 0, dj = 0, dk = 0;
    EXPECT_FALSE(cell.locateStep(0.5, 0.5, 2.0, di, dj, dk));
    EXPECT_EQ(+1, di);
    EXPECT_EQ(-1, dj);
    EXPECT_EQ(-1, dk);
    EXPECT_EQ(0.0, cell.getVolume());
    EXPECT_EQ(0.0, cell.getThickness());
}

TEST(HexCellGeometry, LocateStepPointsTowardsThePoint)
{
    HexCellPool pool;
    const HexCell cell = gridtest::addCell(pool, gridtest::unitCube());
    struct Case {
        Point3d p;
        int di, dj, dk;
    };
    const Case cases[] = {
        {{1.5, 0.5, 0.5}, +1, 0, 0}, {{-0.5, 0.5, 0.5}, -1, 0, 0}, {{0.5, 1.5, 0.5}, 0, +1, 0},
        {{0.5, -0.5, 0.5}, 0, -1, 0}, {{0.5, 0.5, 1.5}, 0, 0, +1}, {{0.5, 0.5, -0.5}, 0, 0, -1},
        {{1.5, 1.5, 1.5}, +1, +1, +1}, {{-0.5, -0.5, -0.5}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << " " << c.p.y << " " << c.p.z);
        int di = 9, dj = 9, dk = 9;
        EXPECT_FALSE(cell.locateStep(c.p.x, c.p.y, c.p.z, di, dj, dk));
        EXPECT_EQ(c.di, di);
        EXPECT_EQ(c.dj, dj);
        EXPECT_EQ(c.dk, dk);
    }
}

TEST(HexCellGeometry, VolumesAgreeWithTheNumericRoutines)
{
    std::mt19937 random(20240611);
    for (int trial = 0; trial < 200; ++trial) {
        SCOPED_TRACE(trial);
        const Corners corners = gridtest::randomCell(random, trial < 100 ? 0.1 : 0.3);
        HexCellPool pool;
        const HexCell cell = gridtest::addCell(pool, corners);
        const double expected = std::fabs(grcornv(corners));
        EXPECT_NEAR(expected, cell.getVolume(), expected * 1e-11);
    }
    HexCellPool pool;
    EXPECT_DOUBLE_EQ(1.0, gridtest::addCell(pool, gridtest::unitCube()).getVolume());
    EXPECT_DOUBLE_EQ(1.0, gridtest::addCell(pool, shearedCell()).getVolume());
}

TEST(HexCellGeometry, CentroidIsTheCellsParametricCentre)
{
    // The segment between the K-low and K-high face centres crosses the
    // bilinear surface halfway between the K faces at its own middle; the
    // numeric routines find that crossing independently.
    std::mt19937 random(7);
    for (int trial = 0; trial < 100; ++trial) {
        SCOPED_TRACE(trial);
        const Corners c = gridtest::randomCell(random, 0.2);
        HexCellPool pool;
        const HexCell cell = gridtest::addCell(pool, c);
        Point3d low;
        cell.getFaceCentre(3, low.x, low.y, low.z);
        double x = 0, y = 0, zMin = 0;
        cell.getKMinusFaceCentre(x, y, zMin);
        EXPECT_DOUBLE_EQ(low.x, x);
        EXPECT_DOUBLE_EQ(low.y, y);
        EXPECT_EQ(std::min(std::min(c[0].z, c[1].z), std::min(c[2].z, c[3].z)), zMin);
        Point3d high;
        for (int n = 4; n < 8; ++n) {
            high.x += c[n].x / 4;
            high.y += c[n].y / 4;
            high.z += c[n].z / 4;
        }

        const Point3d m0 = midpoint(c[0], c[4]), m1 = midpoint(c[1], c[5]);
        const Point3d m2 = midpoint(c[2], c[6]), m3 = midpoint(c[3], c[7]);
        int crossings = 0, error = 0;
        const double tolZ = 1e-12, tolP = 1e-9;
        double uvt[3];
        GRCNC81(&crossings, &tolZ, &tolP, &error, &high.x, &low.x, &m0.x, &m1.x, &m3.x, &m2.x, uvt);
        ASSERT_EQ(0, error);
        ASSERT_EQ(1, crossings);
        EXPECT_NEAR(0.5, uvt[0], 1e-9);
        EXPECT_NEAR(0.5, uvt[1], 1e-9);
        EXPECT_NEAR(0.5, uvt[2], 1e-9);

        const Point3d centre = cell.centroid();
        const double scale = 1e-9 * (1.0 + std::fabs(centre.x) + std::fabs(centre.y) + std::fabs(centre.z));
        EXPECT_NEAR(low.x + uvt[2] * (high.x - low.x), centre.x, scale);
        EXPECT_NEAR(low.y + uvt[2] * (high.y - low.y), centre.y, scale);
        EXPECT_NEAR(low.z + uvt[2] * (high.z - low.z), centre.z, scale);
        double z = 0;
        cell.getCentroid(x, y, z);
        EXPECT_EQ(centre.x, x);
        EXPECT_EQ(centre.y, y);
        EXPECT_EQ(centre.z, z);
    }
}

TEST(HexCellGeometry, RadialCellUsesItsCartesianView)
{
    // Radius 1..2, angles 0..90 degrees (clockwise), depth 0..1.
    HexCellPool pool;
    HexCell cell = pool.addCell(1, 1, 1);
    const double radius[8] = {1, 2, 2, 1, 1, 2, 2, 1};
    const double angle[8] = {0, 0, 90, 90, 0, 0, 90, 90};
    Corners cartesian;
    for (int n = 0; n < 8; ++n) {
        HexNode node = pool.addNode();
        node.setCylindrical(radius[n], angle[n], n < 4 ? 0.0 : 1.0);
        cell.setCorner(n, node);
        float z;
        node.getCartesian(cartesian[n].x, cartesian[n].y, z);
        cartesian[n].z = z;
    }
    EXPECT_NEAR(std::fabs(grcornv(cartesian)), cell.getVolume(), 1e-12);
    EXPECT_TRUE(cell.isPointInside(1.2, -0.8, 0.5));
    EXPECT_FALSE(cell.isPointInside(1.2, 0.8, 0.5)); // counter-clockwise of the axis
    const Point3d centre = cell.centroid();
    EXPECT_NEAR(0.75, centre.x, 1e-12);
    EXPECT_NEAR(-0.75, centre.y, 1e-12);
}

TEST(HexCellGeometry, FaceCentresAndThickness)
{
    HexCellPool pool;
    const HexCell cell = gridtest::addCell(pool, shearedCell());
    struct Case {
        int axis;
        Point3d expected;
    };
    const Case cases[] = {
        {1, {0.25, 0.5, 0.5}}, {2, {0.75, 0.0, 0.5}}, {3, {0.5, 0.5, 0.0}}, {0, {0, 0, 0}}, {4, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        double x = 9, y = 9, z = 9;
        cell.getFaceCentre(c.axis, x, y, z);
        EXPECT_DOUBLE_EQ(c.expected.x, x);
        EXPECT_DOUBLE_EQ(c.expected.y, y);
        EXPECT_DOUBLE_EQ(c.expected.z, z);
    }

    Corners tilted = gridtest::unitCube();
    tilted[0].z = -0.5;
    tilted[2].z = 0.25;
    HexCell top = gridtest::addCell(pool, tilted);
    double x, y, zMin;
    top.getKMinusFaceCentre(x, y, zMin);
    EXPECT_DOUBLE_EQ(0.5, x);
    EXPECT_DOUBLE_EQ(0.5, y);
    EXPECT_DOUBLE_EQ(-0.5, zMin);
    EXPECT_DOUBLE_EQ(1.0 + 0.25 / 4, top.getThickness());

    // The same whichever K face is higher.
    Corners upsideDown = gridtest::mappedCube([](Point3d p) { return Point3d{p.x, p.y, -3.0 * p.z}; });
    EXPECT_DOUBLE_EQ(3.0, gridtest::addCell(pool, upsideDown).getThickness());
    EXPECT_DOUBLE_EQ(3.0, gridtest::addCell(pool, gridtest::mappedCube([](Point3d p) {
                              return Point3d{p.x, p.y, 3.0 * p.z};
                          })).getThickness());
}

TEST(HexCellGeometry, CornerSettersClampValues)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    HexCellPool pool;
    HexCell cell = gridtest::addCell(pool, gridtest::unitCube());
    float values[24] = {};
    values[0] = inf;
    values[1] = -inf;
    values[2] = nan;
    values[3] = 1.5f;
    cell.setCorners(values);
    EXPECT_EQ(9.99e10f, cell.getCorner(0).x());
    EXPECT_EQ(-9.99e10f, cell.getCorner(0).y());
    EXPECT_EQ(9.99e10f, cell.getCorner(0).z());
    EXPECT_EQ(1.5f, cell.getCorner(1).x());
    EXPECT_TRUE(isUnsetCoordinate(cell.getCorner(0).x()));
    EXPECT_FALSE(isUnsetCoordinate(cell.getCorner(1).x()));

    cell.setBox(Point3f{3e38f, 0.0f, 10.0f}, Point3f{1e38f, 2.0f, 4.0f});
    for (int n : {1, 2, 5, 6})
        EXPECT_EQ(9.99e10f, cell.getCorner(n).x()) << n;
    for (int n : {0, 3, 4, 7})
        EXPECT_FLOAT_EQ(2.5e38f, cell.getCorner(n).x()) << n;
    EXPECT_EQ(-1.0f, cell.getCorner(0).y());
    EXPECT_EQ(1.0f, cell.getCorner(2).y());
    EXPECT_EQ(8.0f, cell.getCorner(3).z());
    EXPECT_EQ(12.0f, cell.getCorner(7).z());

    HexCell other = gridtest::addCell(pool, shearedCell());
    cell.copyCorners(other);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(other.getCorner(n).x(), cell.getCorner(n).x());
        EXPECT_EQ(other.getCorner(n).z(), cell.getCorner(n).z());
    }
}

TEST(HexCellGeometry, RefineInto)
{
    HexCellPool pool;
    const Corners parentCorners = shearedCell();
    const HexCell parent = gridtest::addCell(pool, parentCorners);
    HexCell child = gridtest::addCell(pool, gridtest::unitCube());

    parent.refineInto(1, 1, 1, 1, 1, 1, child);
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(parent.getCorner(n).x(), child.getCorner(n).x());
        EXPECT_EQ(parent.getCorner(n).z(), child.getCorner(n).z());
    }

    parent.refineInto(1, 1, 3, 1, 1, 2, child);
    for (int n = 0; n < 4; ++n) {
        EXPECT_FLOAT_EQ(1.0f / 3, child.getCorner(n).z());
        EXPECT_FLOAT_EQ(2.0f / 3, child.getCorner(n + 4).z());
        EXPECT_FLOAT_EQ(float(parentCorners[n].x) + 0.5f / 3, child.getCorner(n).x());
    }

    // The children of a 2 x 3 x 2 split fill the parent.
    double total = 0.0;
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= 3; ++j)
            for (int i = 1; i <= 2; ++i) {
                parent.refineInto(2, 3, 2, i, j, k, child);
                total += child.getVolume();
                const Point3d c = child.centroid();
                EXPECT_TRUE(parent.isPointInside(c.x, c.y, c.z));
            }
    EXPECT_NEAR(parent.getVolume(), total, 1e-6);
}

TEST(HexCellGeometry, TetrahedronHelpers)
{
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    EXPECT_EQ(-1.0, tetraVolume6(o, x, y, z));
    EXPECT_EQ(1.0, tetraVolume6(o, x, z, y));
    const double inside[3] = {0.1, 0.1, 0.1}, onFace[3] = {0.2, 0.3, 0.0}, beyond[3] = {1, 1, 1};
    EXPECT_EQ(0, tetraOutsideMask(inside, o, x, y, z));
    EXPECT_EQ(0, tetraOutsideMask(onFace, o, x, y, z));
    EXPECT_EQ(1, tetraOutsideMask(beyond, o, x, y, z));
    const double below[3] = {0.1, 0.1, -0.1};
    EXPECT_EQ(8, tetraOutsideMask(below, o, x, y, z));
    EXPECT_EQ(-1, tetraOutsideMask(inside, o, x, y, x));
}
