#include <zqgrid/DeltaValues.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr float kNearZero = 5e-6f;
constexpr float kAgainstZero = 9990000.0f;

float signOf(float value, bool absolute)
{
    return absolute ? std::fabs(value) : value;
}

} // namespace

float deltaValue(int kind, float t, float o, bool absolute)
{
    switch (kind) {
    case 1:
        return signOf(t - o, absolute);
    case 2:
        return signOf(o - t, absolute);
    case 3:
        if (std::fabs(o - t) < kNearZero)
            return 0.0f;
        if (std::fabs(o) < kNearZero)
            return kAgainstZero;
        return signOf((o - t) / o, absolute);
    case 4:
        if (std::fabs(t - o) < kNearZero)
            return 0.0f;
        if (std::fabs(t) < kNearZero)
            return kAgainstZero;
        return signOf((t - o) / t, absolute);
    case 5:
        if (std::fabs(t - o) < kNearZero || std::fabs(t) < kNearZero)
            return 0.0f;
        return (t - o) / t;
    default:
        return t;
    }
}

} // namespace vantrexzq
