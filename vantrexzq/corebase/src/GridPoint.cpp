#include <zqcorebase/GridPoint.h>

#include <zqcorebase/NumericUtils.h>

#include <cmath>

namespace vantrexzq {

namespace {

constexpr double degreesPerRadian = 57.29577951308232;

} // namespace

int floatClass(double value)
{
    switch (std::fpclassify(value)) {
    case FP_NAN: return FloatNaN;
    case FP_INFINITE: return FloatInfinite;
    case FP_ZERO: return FloatZero;
    case FP_SUBNORMAL: return FloatSubnormal;
    default: return FloatNormal;
    }
}

float sanitize(float value)
{
    if (std::isfinite(value))
        return value;
    return value < 0.0f ? -undefinedCoordinate : undefinedCoordinate;
}

float sanitize(double value)
{
    if (!std::isfinite(value))
        return value < 0.0 ? -undefinedCoordinate : undefinedCoordinate;
    return static_cast<float>(value);
}

bool isUndefinedValue(float value)
{
    return value == undefinedCoordinate || value == -undefinedCoordinate;
}

bool isUndefinedValue(double value)
{
    return isUndefinedValue(static_cast<float>(value));
}

namespace {

template <typename Real>
int setCartesian(GridNodeCoordinates& node, Real x, Real y, Real z)
{
    node.cylindrical = false;
    node.x = sanitize(x);
    node.y = sanitize(y);
    node.z = sanitize(z);
    return floatClass(z);
}

} // namespace

int GridNodeCoordinates::set(double newX, double newY, double newZ)
{
    return setCartesian(*this, newX, newY, newZ);
}

int GridNodeCoordinates::set(float newX, float newY, float newZ)
{
    return setCartesian(*this, newX, newY, newZ);
}

int GridNodeCoordinates::set(const float (&xyz)[3])
{
    return set(xyz[0], xyz[1], xyz[2]);
}

int GridNodeCoordinates::setCylindrical(double radius, double angle, double newZ)
{
    const int zClass = set(radius, angle, newZ);
    cylindrical = true;
    return zClass;
}

void GridNodeCoordinates::getCartesian(double& cartesianX, double& cartesianY, double& depth) const
{
    depth = z;
    if (!cylindrical) {
        cartesianX = x;
        cartesianY = y;
        return;
    }
    const double t = -static_cast<double>(y) / degreesPerRadian;
    cartesianX = x * std::cos(t);
    cartesianY = x * std::sin(t);
}

void GridNodeCoordinates::getCylindrical(double& radius, double& angle, double& depth) const
{
    depth = z;
    if (cylindrical) {
        radius = x;
        angle = y;
        return;
    }
    polarFromCartesian(x, y, radius, angle);
    while (angle < 0.0)
        angle += 360.0;
}

double GridNodeCoordinates::getComponent(int which) const
{
    double cartesianX = 0.0;
    double cartesianY = 0.0;
    double depth = 0.0;
    getCartesian(cartesianX, cartesianY, depth);
    switch (which) {
    case 1: return cartesianX;
    case 2: return cartesianY;
    case 3: return depth;
    default: return 0.0;
    }
}

void GridNodeCoordinates::toRecord(float (&record)[5]) const
{
    double cartesianX = 0.0;
    double cartesianY = 0.0;
    double depth = 0.0;
    getCartesian(cartesianX, cartesianY, depth);
    record[0] = static_cast<float>(cartesianX);
    record[1] = static_cast<float>(cartesianY);
    record[2] = z;
    record[3] = x;
    record[4] = y;
}

bool GridNodeCoordinates::isUndefined() const
{
    return isUndefinedValue(x) || isUndefinedValue(y) || isUndefinedValue(z);
}

void PlanePoint::set(double newX, double newY)
{
    x = sanitize(newX);
    y = sanitize(newY);
}

void PlanePoint::get(double& pointX, double& pointY) const
{
    pointX = x;
    pointY = y;
}

bool PlanePoint::isFinite(float value)
{
    return std::isfinite(value);
}

} // namespace vantrexzq
