#include <zqdatacore/ValueDifference.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

bool belowTolerance(float value)
{
    return std::fabs(static_cast<double>(value)) < kDifferenceTolerance;
}

} // namespace

double differenceValue(double value, double reference, int sign, bool relative, bool absolute)
{
    double d = sign == 1 ? reference - value : value - reference;
    if (relative) {
        if (std::fabs(d) < kDifferenceTolerance)
            d = 0.0;
        else if (std::fabs(reference) < kDifferenceTolerance)
            d = kDifferenceErrorValue;
        else
            d /= reference;
    }
    return absolute ? std::fabs(d) : d;
}

float signedDifference(float a, float b, bool absolute)
{
    const float d = a - b;
    return absolute ? std::fabs(d) : d;
}

float relativeDifference(float other, float reference, float errorValue, bool absolute)
{
    float d = reference - other;
    if (belowTolerance(d))
        d = 0.0F;
    else if (belowTolerance(reference))
        d = errorValue;
    else
        d /= reference;
    return absolute ? std::fabs(d) : d;
}

float differenceByMode(int mode, float a, float b, bool absolute)
{
    switch (mode) {
    case 1:
        return signedDifference(a, b, absolute);
    case 2:
        return signedDifference(b, a, absolute);
    case 3:
        return relativeDifference(a, b, static_cast<float>(kDifferenceErrorValue), absolute);
    case 4:
        return relativeDifference(b, a, static_cast<float>(kDifferenceErrorValue), absolute);
    case 5: {
        const float d = a - b;
        return belowTolerance(d) || belowTolerance(a) ? 0.0F : d / a;
    }
    default:
        return a;
    }
}

void subtractInPlace(std::vector<float>& values, const std::vector<float>& other, int mode, bool absolute)
{
    if (mode < 1 || mode > 5)
        return;
    const std::size_t n = std::min(values.size(), other.size());
    for (std::size_t i = 0; i < n; ++i)
        values[i] = differenceByMode(mode, values[i], other[i], absolute);
}

} // namespace vantrexzq
