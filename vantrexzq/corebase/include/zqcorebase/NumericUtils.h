#pragma once
// Small numeric helpers: interpolation, rounding, comparison, angles, bit
// flags and packing.

#include <zqcorebase/zqcorebase_export.h>

#include <cstdint>
#include <utility>

namespace vantrexzq {

// y on the line through (x1, y1) and (x2, y2). Returns 0 inside x1..x2, 1
// outside (extrapolated); for x1 and x2 within 5e-6: y1 with 0 when x is
// within 5e-6 of x1, else y = 0 with -1.
ZQCOREBASE_EXPORT int interpolateLinear(double x1, double y1, double x2, double y2, double x, double& y);
ZQCOREBASE_EXPORT double roundToDecimals(double value, int decimals);
// 1, -1 or 0 (also for NaN): a sort comparator.
ZQCOREBASE_EXPORT int compareDoubles(const double* a, const double* b);
ZQCOREBASE_EXPORT double clamp(double value, double low, double high);
// |a - b| < scale * 2^-23 + 1e-150.
ZQCOREBASE_EXPORT bool nearlyEqual(double a, double b, double scale);
// Radius and angle in degrees growing clockwise from the x axis (y > 0 gives
// 360 - angle); angle 0 for a radius up to 5e-6.
ZQCOREBASE_EXPORT void polarFromCartesian(double x, double y, double& radius, double& angle);

struct ZQCOREBASE_EXPORT PolarValue {
    double radius = 0.0;
    double angle = 0.0;

    PolarValue() = default;
    // From an (x, y) pair through polarFromCartesian.
    explicit PolarValue(const std::pair<double, double>& xy);
};

// Angle in degrees growing counter-clockwise; false (angle 0) when
// sine^2 + cosine^2 differs from 1 by more than 5e-6.
ZQCOREBASE_EXPORT bool angleFromUnitVector(double sine, double cosine, double& angle);
// flags | 2^bit / flags & 2^bit; a bit outside 0..31 changes / finds nothing.
ZQCOREBASE_EXPORT std::uint32_t setBit(int bit, std::uint32_t flags);
ZQCOREBASE_EXPORT std::uint32_t testBit(int bit, std::uint32_t flags);
// a in bits 32-47, b in 16-31, c in 0-15; unpacking restores the signs.
ZQCOREBASE_EXPORT std::int64_t packShorts(std::int16_t a, std::int16_t b, std::int16_t c);
ZQCOREBASE_EXPORT void unpackShorts(std::int64_t packed, std::int16_t& a, std::int16_t& b, std::int16_t& c);
ZQCOREBASE_EXPORT double power(double base, int exponent);

} // namespace vantrexzq
