#include <zqcorebase/NumericUtils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace vantrexzq;

TEST(NumericUtils, InterpolateLinear)
{
    struct Case {
        double x1, y1, x2, y2, x;
        double y;
        int status;
    };
    const std::vector<Case> cases = {
        {0, 0, 10, 100, 15, 150, 1},
        {0, 0, 10, 100, 5, 50, 0},
        {0, 0, 10, 100, 0, 0, 0},
        {0, 0, 10, 100, -1, -10, 1},
        {10, 100, 0, 0, 5, 50, 1}, // a reversed interval counts x as outside
        {5, 1, 5, 2, 5, 1, 0},
        {5, 1, 5, 2, 5.000001, 1, 0},
        {5, 1, 5, 2, 6, 0, -1},
    };
    for (const Case& c : cases) {
        double y = -99.0;
        EXPECT_EQ(c.status, interpolateLinear(c.x1, c.y1, c.x2, c.y2, c.x, y)) << c.x;
        EXPECT_DOUBLE_EQ(c.y, y) << c.x;
    }
}

TEST(NumericUtils, SmallHelpers)
{
    EXPECT_DOUBLE_EQ(1.24, roundToDecimals(1.235, 2));
    EXPECT_DOUBLE_EQ(-1.0, roundToDecimals(-1.04, 1));
    EXPECT_DOUBLE_EQ(-1.0, roundToDecimals(-1.05, 1)); // halves round up
    EXPECT_DOUBLE_EQ(120.0, roundToDecimals(123.0, -1));

    std::vector<double> values = {3, -1, 2};
    std::sort(values.begin(), values.end(),
              [](const double& a, const double& b) { return compareDoubles(&a, &b) < 0; });
    EXPECT_EQ((std::vector<double> {-1, 2, 3}), values);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double one = 1.0;
    EXPECT_EQ(0, compareDoubles(&nan, &one));
    EXPECT_EQ(1, compareDoubles(&one, &values[0]));

    EXPECT_DOUBLE_EQ(5.0, clamp(7.0, 0.0, 5.0));
    EXPECT_DOUBLE_EQ(0.0, clamp(-7.0, 0.0, 5.0));
    EXPECT_DOUBLE_EQ(3.0, clamp(3.0, 0.0, 5.0));

    EXPECT_TRUE(nearlyEqual(1.0, 1.0 + 1e-8, 1.0));
    EXPECT_FALSE(nearlyEqual(1.0, 1.0 + 1e-6, 1.0));
    EXPECT_TRUE(nearlyEqual(0.0, 0.0, 0.0));

    EXPECT_DOUBLE_EQ(1024.0, power(2.0, 10));
    EXPECT_DOUBLE_EQ(0.25, power(2.0, -2));
}

TEST(NumericUtils, Angles)
{
    struct Case {
        double x, y, radius, angle;
    };
    const std::vector<Case> cases = {
        {1, 0, 1, 0}, {0, 1, 1, 270}, {-1, 0, 1, 180}, {0, -1, 1, 90}, {3, 4, 5, 360 - 53.13010235415598},
        {0, 0, 0, 0}, {1e-7, 1e-7, std::sqrt(2e-14), 0},
    };
    for (const Case& c : cases) {
        double radius = -1.0;
        double angle = -1.0;
        polarFromCartesian(c.x, c.y, radius, angle);
        EXPECT_NEAR(c.radius, radius, 1e-12) << c.x << "," << c.y;
        EXPECT_NEAR(c.angle, angle, 1e-9) << c.x << "," << c.y;
    }
    const PolarValue polar({0.0, 2.0});
    EXPECT_DOUBLE_EQ(2.0, polar.radius);
    EXPECT_DOUBLE_EQ(270.0, polar.angle);
    const PolarValue none;
    EXPECT_EQ(0.0, none.radius);
    EXPECT_EQ(0.0, none.angle);

    double angle = -1.0;
    EXPECT_TRUE(angleFromUnitVector(1, 0, angle));
    EXPECT_DOUBLE_EQ(90.0, angle);
    EXPECT_TRUE(angleFromUnitVector(-1, 0, angle));
    EXPECT_DOUBLE_EQ(270.0, angle);
    EXPECT_TRUE(angleFromUnitVector(0, -1, angle));
    EXPECT_DOUBLE_EQ(180.0, angle);
    EXPECT_TRUE(angleFromUnitVector(0, 1.000002, angle)); // within the tolerance: no NaN
    EXPECT_DOUBLE_EQ(0.0, angle);
    EXPECT_FALSE(angleFromUnitVector(1, 1, angle));
    EXPECT_EQ(0.0, angle);
}

TEST(NumericUtils, BitsAndPacking)
{
    EXPECT_EQ(0x5u, setBit(2, 0x1u));
    EXPECT_EQ(0x4u, testBit(2, 0x5u));
    EXPECT_EQ(0u, testBit(1, 0x5u));
    EXPECT_EQ(0x80000000u, setBit(31, 0u));
    EXPECT_EQ(0x1u, setBit(32, 0x1u)); // outside the flags: nothing changes
    EXPECT_EQ(0u, testBit(-1, 0xFFFFFFFFu));

    EXPECT_EQ(0x0001000200030LL >> 4, packShorts(1, 2, 3));
    const std::vector<std::vector<std::int16_t>> triples = {
        {1, 2, 3}, {-1, 2, 3}, {1, -2, 3}, {1, 2, -3}, {-32768, 32767, -1}, {0, 0, 0},
    };
    for (const auto& t : triples) {
        std::int16_t a = 0, b = 0, c = 0;
        unpackShorts(packShorts(t[0], t[1], t[2]), a, b, c);
        EXPECT_EQ(t[0], a);
        EXPECT_EQ(t[1], b);
        EXPECT_EQ(t[2], c);
    }
}
