#include <zqcorebase/NumericUtils.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr double equalTolerance = 5e-6;
constexpr double degreesPerRadian = 57.29577951308232;

} // namespace

int interpolateLinear(double x1, double y1, double x2, double y2, double x, double& y)
{
    y = 0.0;
    if (std::fabs(x1 - x2) < equalTolerance) {
        if (std::fabs(x - x1) < equalTolerance) {
            y = y1;
            return 0;
        }
        return -1;
    }
    y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    return (x < x1 || x > x2) ? 1 : 0;
}

double roundToDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

int compareDoubles(const double* a, const double* b)
{
    if (*a > *b)
        return 1;
    if (*a < *b)
        return -1;
    return 0;
}

double clamp(double value, double low, double high)
{
    if (value > high)
        return high;
    if (value < low)
        return low;
    return value;
}

bool nearlyEqual(double a, double b, double scale)
{
    return std::fabs(a - b) < scale * std::ldexp(1.0, -23) + 1e-150;
}

void polarFromCartesian(double x, double y, double& radius, double& angle)
{
    radius = std::sqrt(x * x + y * y);
    if (radius > equalTolerance) {
        angle = std::acos(std::clamp(x / radius, -1.0, 1.0)) * degreesPerRadian;
        if (y > 0.0)
            angle = 360.0 - angle;
    } else {
        angle = 0.0;
    }
}

PolarValue::PolarValue(const std::pair<double, double>& xy)
{
    polarFromCartesian(xy.first, xy.second, radius, angle);
}

bool angleFromUnitVector(double sine, double cosine, double& angle)
{
    angle = 0.0;
    if (!(std::fabs(sine * sine + cosine * cosine - 1.0) <= equalTolerance))
        return false;
    angle = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / M_PI;
    if (sine < 0.0)
        angle = 360.0 - angle;
    return true;
}

std::uint32_t setBit(int bit, std::uint32_t flags)
{
    if (bit < 0 || bit > 31)
        return flags;
    return flags | (std::uint32_t {1} << bit);
}

std::uint32_t testBit(int bit, std::uint32_t flags)
{
    if (bit < 0 || bit > 31)
        return 0;
    return flags & (std::uint32_t {1} << bit);
}

std::int64_t packShorts(std::int16_t a, std::int16_t b, std::int16_t c)
{
    const std::uint64_t high = static_cast<std::uint64_t>(static_cast<std::int64_t>(a)) << 32;
    const std::uint64_t middle = static_cast<std::uint64_t>(static_cast<std::uint16_t>(b)) << 16;
    const std::uint64_t low = static_cast<std::uint16_t>(c);
    return static_cast<std::int64_t>(high | middle | low);
}

void unpackShorts(std::int64_t packed, std::int16_t& a, std::int16_t& b, std::int16_t& c)
{
    const std::uint64_t bits = static_cast<std::uint64_t>(packed);
    a = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits >> 32));
    b = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits >> 16));
    c = static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
}

double power(double base, int exponent)
{
    return std::pow(base, exponent);
}

} // namespace vantrexzq
