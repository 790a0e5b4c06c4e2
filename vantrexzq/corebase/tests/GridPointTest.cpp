#include <zqcorebase/GridPoint.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrexzq;

namespace {

const double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(GridPoint, NonFiniteCoordinatesBecomeTheUndefinedValue)
{
    GridNodeCoordinates node;
    EXPECT_FALSE(node.cylindrical);
    EXPECT_EQ(0.0f, node.x);
    EXPECT_FALSE(node.isUndefined());

    EXPECT_GT(node.set(infinity, -infinity, notANumber), 0) << "the class of a NaN z is positive";
    EXPECT_EQ(undefinedCoordinate, node.x);
    EXPECT_EQ(-undefinedCoordinate, node.y);
    EXPECT_EQ(undefinedCoordinate, node.z);
    EXPECT_TRUE(node.isUndefined());
    EXPECT_EQ(9.99e10f, undefinedCoordinate);

    EXPECT_LE(node.set(1.0f, 2.0f, 3.0f), 0);
    EXPECT_FALSE(node.isUndefined());
    EXPECT_EQ(FloatZero, node.set(1.0, 2.0, 0.0));
    const float xyz[3] = {4.0f, 5.0f, -std::numeric_limits<float>::infinity()};
    EXPECT_EQ(FloatInfinite, node.set(xyz));
    EXPECT_EQ(-undefinedCoordinate, node.z);

    struct Class {
        double value;
        int expected;
    };
    const std::vector<Class> classes = {
        {1.0, FloatNormal}, {1e-310, FloatSubnormal}, {0.0, FloatZero}, {-infinity, FloatInfinite},
        {notANumber, FloatNaN},
    };
    for (const Class& c : classes)
        EXPECT_EQ(c.expected, floatClass(c.value)) << c.value;

    EXPECT_TRUE(isUndefinedValue(-9.99e10f));
    EXPECT_TRUE(isUndefinedValue(9.99e10)) << "a double narrowed to float";
    EXPECT_FALSE(isUndefinedValue(9.98e10f));
    EXPECT_EQ(3.5f, sanitize(3.5f));
    EXPECT_EQ(-undefinedCoordinate, sanitize(-infinity));
}

TEST(GridPoint, CylindricalAndCartesianForms)
{
    struct Case {
        float x;
        float y;
        double radius;
        double angle;
    };
    const std::vector<Case> cases = {
        {0.0f, -1.0f, 1.0, 90.0}, // angles run clockwise
        {0.0f, 1.0f, 1.0, 270.0},
        {1e-7f, 0.0f, 1e-7, 0.0},
        {-2.0f, 0.0f, 2.0, 180.0},
        {1.0f, -1.0f, std::sqrt(2.0), 45.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y));
        GridNodeCoordinates node;
        node.set(c.x, c.y, 5.0f);
        double radius = 0;
        double angle = 0;
        double z = 0;
        node.getCylindrical(radius, angle, z);
        EXPECT_NEAR(c.radius, radius, 1e-9);
        EXPECT_NEAR(c.angle, angle, 1e-9);
        EXPECT_EQ(5.0, z);
    }

    GridNodeCoordinates radial;
    radial.setCylindrical(2.0, 90.0, 1.0);
    EXPECT_TRUE(radial.cylindrical);
    double x = 0;
    double y = 0;
    double z = 0;
    radial.getCartesian(x, y, z);
    EXPECT_NEAR(0.0, x, 1e-12);
    EXPECT_NEAR(-2.0, y, 1e-12);
    EXPECT_EQ(1.0, z);
    double radius = 0;
    double angle = 0;
    radial.getCylindrical(radius, angle, z);
    EXPECT_EQ(2.0, radius);
    EXPECT_EQ(90.0, angle);

    EXPECT_NEAR(-2.0, radial.getComponent(2), 1e-12);
    EXPECT_EQ(1.0, radial.getComponent(3));
    EXPECT_EQ(0.0, radial.getComponent(4));
    float record[5] = {};
    radial.toRecord(record);
    EXPECT_NEAR(0.0f, record[0], 1e-6f);
    EXPECT_EQ(-2.0f, record[1]);
    EXPECT_EQ(1.0f, record[2]);
    EXPECT_EQ(2.0f, record[3]) << "the stored radius";
    EXPECT_EQ(90.0f, record[4]) << "the stored angle";

    radial.set(3.0, 4.0, 5.0);
    EXPECT_FALSE(radial.cylindrical) << "set makes a node Cartesian again";
}

TEST(GridPoint, PlanePoints)
{
    PlanePoint point;
    double x = 1;
    double y = 1;
    point.get(x, y);
    EXPECT_EQ(0.0, x);
    EXPECT_EQ(0.0, y);
    point.set(2.5, -infinity);
    point.get(x, y);
    EXPECT_EQ(2.5, x);
    EXPECT_EQ(-9.99e10f, static_cast<float>(y));
    EXPECT_TRUE(PlanePoint::isFinite(1.0f));
    EXPECT_FALSE(PlanePoint::isFinite(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(PlanePoint::isFinite(std::numeric_limits<float>::infinity()));
}
