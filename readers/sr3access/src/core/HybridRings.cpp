#include <sr3access/core/HybridRings.h>

#include <sr3access/core/Exceptions.h>

#include "Format.h"

#include <cmath>

namespace SR3Core {

namespace {

constexpr double tiny = 1e-12;
constexpr double pi = 3.141592653589793;

[[noreturn]] void alphaTooSmall(double calculated, int32_t parentBlock)
{
    throw SR3Exception(format("ALPHAI must exceed 1.0. The supplied value (%.1f) and calculated value (%.1f) are "
                              "both too small (ParentBlock=%d).",
                              0.0, calculated, parentBlock));
}

} // namespace

bool hybridRingWidths(int32_t parentBlock, uint32_t rings, double rw, double b, double c, std::vector<double>& widths)
{
    if (b <= tiny || c <= tiny || rw <= tiny || b <= rw || c <= rw || rings < 1)
        return false;
    const bool bMajor = b >= c;
    const double major = bMajor ? b : c;
    const double g = bMajor ? b / c : c / b;
    if (g <= tiny)
        return false;
    std::vector<double> alongB(rings, b / 2 - rw);
    std::vector<double> alongC(rings, c / 2 - rw);
    if (rings == 1) {
        widths.assign(1, b / 2 - rw);
        return true;
    }
    const double o = 1.0 / (g * g);
    const double u = 1.0 - o;
    const bool square = std::fabs(o - 1.0) <= tiny;
    const double n = static_cast<double>(rings);
    double ratio = 0, step = 0, e = 0, r1 = 0;
    auto elongatedRadius = [&](double at) { return rw * std::sqrt(u / o) * (std::exp(at) - std::exp(-at)) / 2; };
    if (square) {
        const double re = std::sqrt(b * c / pi);
        const double alpha = re / (rw * (n + 1));
        r1 = rw * alpha;
        ratio = std::pow(re / r1, 1.0 / n);
        if (alpha - 1.0 <= tiny || ratio - 1.0 <= tiny)
            alphaTooSmall(alpha, parentBlock);
    } else {
        const double k = std::sqrt(o);
        const double lambda1 = -4 * k * (b * c / ((n + 1) * (n + 1))) / (pi * rw * rw * u);
        const double e0 = 0.5 * std::log((std::sqrt(lambda1 * lambda1 + 4) - lambda1) / 2);
        const double lambda2 = -4 * k * b * c / (pi * rw * rw * u);
        const double eb = std::log((std::sqrt(lambda2 * lambda2 + 4) - lambda2) / 2);
        step = (eb / 2 - e0) / (n - 1);
        e = e0;
        r1 = elongatedRadius(e0);
        if (step <= tiny || r1 - rw <= tiny)
            alphaTooSmall(0.0, parentBlock);
    }
    double previous = rw;
    double r = r1;
    for (uint32_t m = 0; m + 1 < rings; ++m) {
        if (major / 2 - r <= tiny)
            return false;
        const double along = r - previous;
        const double across = square ? along : std::sqrt(o * r * r + u * rw * rw) - std::sqrt(o * previous * previous + u * rw * rw);
        (bMajor ? alongB : alongC)[m] = along;
        (bMajor ? alongC : alongB)[m] = across;
        previous = r;
        if (square) {
            r *= ratio;
        } else {
            e += step;
            r = elongatedRadius(e);
        }
    }
    double usedB = rw, usedC = rw;
    for (uint32_t m = 0; m + 1 < rings; ++m) {
        usedB += alongB[m];
        usedC += alongC[m];
    }
    alongB[rings - 1] = b / 2 - usedB;
    alongC[rings - 1] = c / 2 - usedC;
    widths = alongB;
    widths[0] += rw;
    return true;
}

RingRectangles hybridRingRectangles(double a0, double a1, double b0, double b1, double e0, double e1,
                                    const std::vector<double>& widths, const std::vector<double>& thicknesses)
{
    const size_t rings = widths.size();
    const size_t layers = thicknesses.size();
    double total = 0;
    for (double w : widths)
        total += w;
    double totalThickness = 0;
    for (double t : thicknesses)
        totalThickness += t;
    const double ca = (a0 + a1) / 2, cb = (b0 + b1) / 2;
    const double sa = total != 0 ? (a1 - a0) / (2 * total) : 0;
    const double sb = total != 0 ? (b1 - b0) / (2 * total) : 0;
    std::vector<double> aPlus(rings), aMinus(rings), bPlus(rings), bMinus(rings);
    double cumulative = 0;
    for (size_t m = 0; m < rings; ++m) {
        cumulative += widths[m];
        aPlus[m] = ca + sa * cumulative;
        aMinus[m] = ca - sa * cumulative;
        bPlus[m] = cb + sb * cumulative;
        bMinus[m] = cb - sb * cumulative;
    }
    RingRectangles out;
    const size_t count = (layers + 1) * 4 * rings;
    out.first.reserve(count);
    out.second.reserve(count);
    out.level.reserve(count);
    double level = e0;
    for (size_t k = 0; k <= layers; ++k) {
        if (k > 0 && totalThickness != 0)
            level += (e1 - e0) * thicknesses[k - 1] / totalThickness;
        const std::vector<double>* as[4] = {&aPlus, &aPlus, &aMinus, &aMinus};
        const std::vector<double>* bs[4] = {&bMinus, &bPlus, &bPlus, &bMinus};
        for (size_t run = 0; run < 4; ++run)
            for (size_t m = 0; m < rings; ++m) {
                out.first.push_back((*as[run])[m]);
                out.second.push_back((*bs[run])[m]);
                out.level.push_back(level);
            }
    }
    return out;
}

} // namespace SR3Core
