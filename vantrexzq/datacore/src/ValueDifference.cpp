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

void subtractInPlace(std::vector<float>& values, const std::vector<float>& other, int mode, bool absolute)
{
    const float error = static_cast<float>(kDifferenceErrorValue);
    switch (mode) {
    case 1:
        for (std::size_t i = 0; i < values.size() && i < other.size(); ++i)
            values[i] = signedDifference(values[i], other[i], absolute);
        break;
    case 2:
        for (std::size_t i = 0; i < other.size() && i < values.size(); ++i)
            values[i] = signedDifference(other[i], values[i], absolute);
        break;
    case 3:
        for (std::size_t i = 0; i < values.size() && i < other.size(); ++i)
            values[i] = relativeDifference(values[i], other[i], error, absolute);
        break;
    case 4:
        for (std::size_t i = 0; i < other.size() && i < values.size(); ++i)
            values[i] = relativeDifference(other[i], values[i], error, absolute);
        break;
    case 5:
        for (std::size_t i = 0; i < values.size() && i < other.size(); ++i) {
            const float a = values[i];
            const float d = a - other[i];
            values[i] = belowTolerance(d) || belowTolerance(a) ? 0.0F : d / a;
        }
        break;
    default:
        break;
    }
}

} // namespace vantrexzq
