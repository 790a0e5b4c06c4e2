#include "render/CurveFit.h"

#include <vxsdkbase/VexTypes.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vx {
namespace {

constexpr int kMaxOrder = 10;
constexpr int kMaxSamples = 100000;

int sampleCount(int points)
{
    return std::max(2, std::min(kMaxSamples, points));
}

double weightAt(const std::vector<double> &weights, size_t i)
{
    if (weights.empty())
        return 1.0;
    const double w = i < weights.size() ? weights[i] : 0.0;
    return std::isfinite(w) && w > 0.0 ? w : 0.0;
}

// Evenly spaced samples of f over [a, b].
template <typename F>
std::vector<CurvePoint> sample(double a, double b, int points, F f)
{
    const int n = sampleCount(points);
    std::vector<CurvePoint> out;
    out.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double x = k == n - 1 ? b : a + (b - a) * k / (n - 1);
        out.emplace_back(x, f(x));
    }
    return out;
}

// A cubic spline through (x[i], y[i]), x strictly increasing, natural or
// with the end slopes given: the second derivatives at the knots.
struct Spline {
    std::vector<double> x, y, m;

    Spline(std::vector<double> xs, std::vector<double> ys, bool clamped, double slopeStart, double slopeEnd)
        : x(std::move(xs)), y(std::move(ys)), m(x.size(), 0.0)
    {
        const size_t n = x.size();
        if (n < 3 && !clamped)
            return;
        // Tridiagonal system for the second derivatives (Thomas algorithm).
        std::vector<double> sub(n, 0.0), diag(n, 1.0), sup(n, 0.0), rhs(n, 0.0);
        for (size_t i = 1; i + 1 < n; ++i) {
            const double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
            sub[i] = h0 / 6.0;
            diag[i] = (h0 + h1) / 3.0;
            sup[i] = h1 / 6.0;
            rhs[i] = (y[i + 1] - y[i]) / h1 - (y[i] - y[i - 1]) / h0;
        }
        if (clamped) {
            const double h0 = x[1] - x[0], hn = x[n - 1] - x[n - 2];
            diag[0] = h0 / 3.0;
            sup[0] = h0 / 6.0;
            rhs[0] = (y[1] - y[0]) / h0 - slopeStart;
            sub[n - 1] = hn / 6.0;
            diag[n - 1] = hn / 3.0;
            rhs[n - 1] = slopeEnd - (y[n - 1] - y[n - 2]) / hn;
        }
        for (size_t i = 1; i < n; ++i) {
            const double f = sub[i] / diag[i - 1];
            diag[i] -= f * sup[i - 1];
            rhs[i] -= f * rhs[i - 1];
        }
        m[n - 1] = rhs[n - 1] / diag[n - 1];
        for (size_t i = n - 1; i-- > 0;)
            m[i] = (rhs[i] - sup[i] * m[i + 1]) / diag[i];
    }

    double operator()(double t) const
    {
        const size_t n = x.size();
        size_t i = static_cast<size_t>(std::upper_bound(x.begin(), x.end(), t) - x.begin());
        i = std::min(std::max<size_t>(i, 1), n - 1);
        const double h = x[i] - x[i - 1];
        const double a = (x[i] - t) / h, b = (t - x[i - 1]) / h;
        return a * y[i - 1] + b * y[i] + ((a * a * a - a) * m[i - 1] + (b * b * b - b) * m[i]) * h * h / 6.0;
    }
};

std::vector<CurvePoint> splineCurve(const CurveFitSettings &s, const std::vector<double> &ind,
                                    const std::vector<double> &dep)
{
    std::vector<CurvePoint> points;
    for (size_t i = 0; i < ind.size() && i < dep.size(); ++i)
        if (std::isfinite(ind[i]) && std::isfinite(dep[i]))
            points.emplace_back(ind[i], dep[i]);
    std::sort(points.begin(), points.end());
    std::vector<double> xs, ys;
    for (size_t i = 0; i < points.size();) {
        size_t j = i;
        double sum = 0.0;
        for (; j < points.size() && points[j].first == points[i].first; ++j)
            sum += points[j].second;
        xs.push_back(points[i].first);
        ys.push_back(sum / static_cast<double>(j - i));
        i = j;
    }
    if (xs.size() < 2)
        return {};
    const Spline spline(xs, ys, s.clampSpline, s.derivativeAtStart, s.derivativeAtEnd);
    return sample(xs.front(), xs.back(), s.points, [&spline](double t) { return spline(t); });
}

} // namespace

bool isCurveFit(int type)
{
    return type >= CurveType_PolynomialFit && type <= CurveType_ParaSpline;
}

double Polynomial::operator()(double x) const
{
    const double t = (x - center) / scale;
    double value = 0.0;
    for (size_t k = coefficients.size(); k-- > 0;)
        value = value * t + coefficients[k];
    return value;
}

Polynomial polynomialFit(const std::vector<double> &x, const std::vector<double> &y,
                         const std::vector<double> &weights, int order)
{
    Polynomial p;
    const size_t columns = static_cast<size_t>(std::max(0, order)) + 1;
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    size_t usable = 0;
    auto usableAt = [&](size_t i) { return std::isfinite(x[i]) && std::isfinite(y[i]) && weightAt(weights, i) > 0.0; };
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i)
        if (usableAt(i)) {
            ++usable;
            lo = std::min(lo, x[i]);
            hi = std::max(hi, x[i]);
        }
    if (usable < columns)
        return p;
    p.center = 0.5 * (lo + hi);
    p.scale = hi > lo ? 0.5 * (hi - lo) : 1.0;

    // The weighted Vandermonde rows in x scaled to [-1, 1], folded one by
    // one into a triangular factor by Givens rotations: memory stays
    // columns x columns however many points there are.
    std::vector<double> r(columns * columns, 0.0), qb(columns, 0.0), row(columns);
    for (size_t i = 0; i < n; ++i) {
        if (!usableAt(i))
            continue;
        const double sw = std::sqrt(weightAt(weights, i));
        const double t = (x[i] - p.center) / p.scale;
        double power = sw;
        for (size_t c = 0; c < columns; ++c, power *= t)
            row[c] = power;
        double rhs = sw * y[i];
        for (size_t k = 0; k < columns; ++k) {
            if (row[k] == 0.0)
                continue;
            double &diagonal = r[k * columns + k];
            if (diagonal == 0.0) {
                for (size_t c = k; c < columns; ++c)
                    r[k * columns + c] = row[c];
                qb[k] = rhs;
                break;
            }
            const double h = std::hypot(diagonal, row[k]);
            const double cs = diagonal / h, sn = row[k] / h;
            for (size_t c = k; c < columns; ++c) {
                const double top = r[k * columns + c], bottom = row[c];
                r[k * columns + c] = cs * top + sn * bottom;
                row[c] = -sn * top + cs * bottom;
            }
            const double top = qb[k];
            qb[k] = cs * top + sn * rhs;
            rhs = -sn * top + cs * rhs;
        }
    }
    double largest = 0.0;
    for (size_t k = 0; k < columns; ++k)
        largest = std::max(largest, std::abs(r[k * columns + k]));
    for (size_t k = 0; k < columns; ++k)
        if (!(std::abs(r[k * columns + k]) > 1e-10 * largest))
            return p; // dependent columns: too few distinct x
    std::vector<double> c(columns);
    for (size_t k = columns; k-- > 0;) {
        double sum = qb[k];
        for (size_t j = k + 1; j < columns; ++j)
            sum -= r[k * columns + j] * c[j];
        c[k] = sum / r[k * columns + k];
    }
    p.coefficients = std::move(c);
    return p;
}

std::vector<CurvePoint> fitCurve(const CurveFitSettings &s, const std::vector<double> &ind,
                                 const std::vector<double> &dep, const std::vector<double> &weights)
{
    if (s.type == CurveType_Spline)
        return splineCurve(s, ind, dep);
    if (s.type != CurveType_PolynomialFit && s.type != CurveType_EToRFit && s.type != CurveType_PowerFit)
        return {};

    // The points the fit uses, in the space it is fitted in.
    std::vector<double> fx, fy, fw;
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    std::set<double> distinct;
    for (size_t i = 0; i < ind.size() && i < dep.size(); ++i) {
        double x = ind[i], y = dep[i];
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        if (s.useIndVarRange && !(x >= s.indVarMin && x <= s.indVarMax))
            continue;
        const double w = weightAt(weights, i);
        if (!(w > 0.0))
            continue;
        if (s.type == CurveType_EToRFit || s.type == CurveType_PowerFit) {
            if (!(y > 0.0) || (s.type == CurveType_PowerFit && !(x > 0.0)))
                continue;
            y = std::log(y);
        }
        lo = std::min(lo, x);
        hi = std::max(hi, x);
        distinct.insert(x);
        fx.push_back(s.type == CurveType_PowerFit ? std::log(x) : x);
        fy.push_back(y);
        fw.push_back(w);
    }
    if (distinct.size() < 2)
        return {};
    const int order = s.type == CurveType_PolynomialFit
                          ? std::min({std::max(1, std::min(kMaxOrder, s.polyOrder)),
                                      static_cast<int>(distinct.size()) - 1})
                          : 1;
    const Polynomial p = polynomialFit(fx, fy, fw, order);
    if (p.coefficients.empty())
        return {};
    switch (s.type) {
    case CurveType_EToRFit:
        return sample(lo, hi, s.points, [&p](double x) { return std::exp(p(x)); });
    case CurveType_PowerFit:
        return sample(lo, hi, s.points, [&p](double x) { return std::exp(p(std::log(x))); });
    default:
        return sample(lo, hi, s.points, [&p](double x) { return p(x); });
    }
}

std::vector<CurvePoint> parametricSpline(const std::vector<CurvePoint> &points, int samples)
{
    std::vector<double> t, xs, ys;
    for (const CurvePoint &p : points) {
        if (!std::isfinite(p.first) || !std::isfinite(p.second))
            continue;
        if (!xs.empty()) {
            const double d = std::hypot(p.first - xs.back(), p.second - ys.back());
            if (!(d > 0.0))
                continue;
            t.push_back(t.back() + d);
        } else {
            t.push_back(0.0);
        }
        xs.push_back(p.first);
        ys.push_back(p.second);
    }
    if (xs.size() < 2)
        return {};
    const Spline sx(t, xs, false, 0.0, 0.0), sy(t, ys, false, 0.0, 0.0);
    std::vector<CurvePoint> out;
    for (const CurvePoint &s : sample(0.0, t.back(), samples, [](double) { return 0.0; }))
        out.emplace_back(sx(s.first), sy(s.first));
    return out;
}

} // namespace vx
