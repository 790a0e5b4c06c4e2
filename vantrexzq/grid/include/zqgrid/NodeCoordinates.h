#pragma once
// Storing and reading grid node coordinates. Nodes keep single-precision
// values; a value that is not finite once in single precision is stored as
// the unset coordinate with its sign (+ for NaN). A cylindrical node keeps
// radius and angle in degrees, the angle turning clockwise seen from +z.
// Geometry is computed in double precision. No state; any thread.
//
// The point value types of the file layer carry the same rules; once they
// exist these functions should forward to them.

#include <cmath>
#include <limits>

namespace vantrexzq {

constexpr float kUnsetCoordinate = 9.99e10f;
constexpr double kDegreesPerRadian = 57.29577951308232;
// Start values of an empty extent.
constexpr double kEmptyMinimum = 9.99e99;
constexpr double kEmptyMaximum = -9.99e99;

inline float clampCoordinate(float value)
{
    if (std::isnan(value))
        return kUnsetCoordinate;
    if (std::isinf(value))
        return value < 0.0f ? -kUnsetCoordinate : kUnsetCoordinate;
    return value;
}

// The double in single precision as the conversion rounds it (infinity from
// the rounding boundary above the largest float on), then clamped.
inline float clampCoordinate(double value)
{
    constexpr double overflow = 0x1.ffffffp127; // largest float + half an ulp
    if (std::isnan(value))
        return kUnsetCoordinate;
    if (value >= overflow)
        return kUnsetCoordinate;
    if (value <= -overflow)
        return -kUnsetCoordinate;
    return clampCoordinate(static_cast<float>(value));
}

inline bool isUnsetCoordinate(float value)
{
    return value == kUnsetCoordinate || value == -kUnsetCoordinate;
}

inline bool isUnsetCoordinate(double value)
{
    return std::fabs(value) < 0x1.ffffffp127 && isUnsetCoordinate(static_cast<float>(value));
}

// Cartesian x, y of radius and angle (degrees, clockwise).
inline void cylindricalToCartesian(double radius, double angle, double& x, double& y)
{
    const double t = -angle / kDegreesPerRadian;
    x = radius * std::cos(t);
    y = radius * std::sin(t);
}

// Radius and angle (degrees in [0, 360), clockwise) of Cartesian x, y; the
// angle is 0 within 5e-6 of the axis.
inline void cartesianToPolar(double x, double y, double& radius, double& angle)
{
    radius = std::sqrt(x * x + y * y);
    angle = 0.0;
    if (std::fabs(radius) > 5e-6) {
        const double c = x / radius;
        angle = std::acos(c > 1.0 ? 1.0 : (c < -1.0 ? -1.0 : c)) * kDegreesPerRadian;
        if (y > 0.0)
            angle = 360.0 - angle;
    }
}

} // namespace vantrexzq
