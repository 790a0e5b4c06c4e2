#include <zqcorebase/AxisRange.h>

#include <zqcorebase/DateUtils.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vantrexzq {

namespace {

constexpr double equalTolerance = 5e-6;
constexpr double noRangeWidth = 1.1754943508222875e-38; // smallest normal float
constexpr double daysPerMonth = 30.4375;
constexpr double daysPerYear = 365.25;

// A tick counts as reaching a bound when within this share of a step, so that
// a bound on a step is not lost to rounding.
constexpr double stepSlack = 1e-9;

// printf's "%g" in the "C" locale.
std::string formatG(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, 6);
    return std::string(text, result.ptr);
}

// Whole steps below / above a value. A quotient that misses a whole number
// only by rounding (0.07 / 0.01 gives 7.000000000000001) counts as whole, so
// a bound that lies on a step is not widened by a further step.
double quotientSlack(double quotient)
{
    return 1e-9 + std::fabs(quotient) * 1e-12;
}

double floorSteps(double value, double step)
{
    const double quotient = value / step;
    return std::floor(quotient + quotientSlack(quotient));
}

double ceilSteps(double value, double step)
{
    const double quotient = value / step;
    return std::ceil(quotient - quotientSlack(quotient));
}

int floorToInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::floor(value), -1e9, 1e9));
}

// The first multiple of step not below the minimum.
double firstTick(double minimum, double step)
{
    double first = floorSteps(minimum, step) * step;
    while (first < minimum - step * stepSlack)
        first += step;
    return first;
}

} // namespace

double niceAxisRange(double& minimum, double& maximum, int divisions)
{
    const double n = std::max(divisions, 1);
    if (std::fabs(minimum) < equalTolerance && std::fabs(maximum) < equalTolerance) {
        maximum = 1.0;
        return 1.0 / n;
    }
    const double tiny = minimum + std::max(std::fabs(minimum), std::fabs(maximum)) / 1e8;
    if (!(maximum > tiny))
        maximum = tiny;

    const double base = std::pow(10.0, std::floor(std::log10((maximum - minimum) / n)));
    static constexpr double multipliers[] = {1.0, 2.0, 2.5, 4.0, 5.0, 8.0, 10.0};
    double step = base;
    double bestMiss = HUGE_VAL;
    for (double multiplier : multipliers) {
        const double candidate = base * multiplier;
        const double count = (ceilSteps(maximum, candidate) * candidate - floorSteps(minimum, candidate) * candidate)
            / candidate;
        const double miss = std::fabs(count - n);
        if (miss < bestMiss) {
            bestMiss = miss;
            step = candidate;
        }
    }
    minimum = floorSteps(minimum, step) * step;
    maximum = ceilSteps(maximum, step) * step;
    return step;
}

double roundAxisRange(double& minimum, double& maximum)
{
    if (!(maximum > minimum + equalTolerance)) {
        minimum = std::floor(minimum);
        maximum = std::ceil(maximum);
        if (minimum == maximum)
            maximum += 1.0;
    }
    const double range = std::max(maximum - minimum, equalTolerance);
    const double tenth = range / 10.0;
    double step = 1.0;
    if (tenth < 1.0) {
        while (step > tenth)
            step /= 10.0;
    }
    while (tenth > step)
        step *= 10.0;
    while (range / step < 5.0)
        step /= 2.0;
    maximum = ceilSteps(maximum, step) * step;
    minimum = floorSteps(minimum, step) * step;
    return step;
}

double niceDateAxisRange(double& minimum, double& maximum)
{
    int day1 = 0, month1 = 0, year1 = 0;
    int day2 = 0, month2 = 0, year2 = 0;
    julianDayToDate(minimum, day1, month1, year1);
    julianDayToDate(maximum, day2, month2, year2);
    const int years = year2 - year1;

    if (years < 1) {
        if (month1 != month2)
            minimum = julianDayFromDate(1, month1, year1);
        return niceAxisRange(minimum, maximum, 5);
    }
    if (years <= 4) {
        if (day2 > 1) {
            if (++month2 > 12) {
                month2 = 1;
                ++year2;
            }
        }
        double low = 0.0;
        double high = (year2 - year1) * 12.0 + month2 - month1;
        const double monthStep = niceAxisRange(low, high, 5);
        minimum = julianDayFromDate(1, month1, year1);
        maximum = julianDayFromDate(1, month2, year2);
        return monthStep * daysPerMonth;
    }
    double low = year1;
    double high = month2 >= 2 ? year2 + 1.0 : year2;
    const double yearStep = niceAxisRange(low, high, 5);
    minimum = julianDayFromDate(1, 1, static_cast<int>(std::clamp(low, -1e9, 1e9)));
    maximum = julianDayFromDate(1, 1, static_cast<int>(std::clamp(high, -1e9, 1e9)));
    return yearStep * daysPerYear;
}

int tickValues(double minimum, double maximum, int divisions, std::vector<double>& ticks)
{
    ticks.clear();
    const double range = maximum - minimum;
    if (!(range > noRangeWidth) || !std::isfinite(range)) {
        ticks.push_back(minimum);
        return 0;
    }
    const int n = std::max(divisions, 2);
    int exponent = floorToInt(std::log10(range / (n - 1)));
    const double base = std::pow(10.0, exponent);
    static constexpr double multipliers[] = {1.0, 2.0, 2.5, 4.0, 5.0, 7.5};
    double step = 10.0 * base;
    bool found = false;
    for (double multiplier : multipliers) {
        if (base * multiplier * n >= range) {
            step = base * multiplier;
            if (multiplier == 2.5 || multiplier == 7.5)
                --exponent;
            found = true;
            break;
        }
    }
    if (!found)
        ++exponent;

    const double first = firstTick(minimum, step);
    const double last = maximum + step * stepSlack;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n) + 3; ++i) {
        const double tick = first + static_cast<double>(i) * step;
        if (tick > last)
            break;
        ticks.push_back(tick);
    }
    return exponent;
}

int tickValuesForStep(double minimum, double maximum, double step, std::vector<double>& ticks)
{
    ticks.clear();
    const double range = maximum - minimum;
    if (!(range > noRangeWidth) || !std::isfinite(range) || !(step > 0.0) || !std::isfinite(step)) {
        ticks.push_back(minimum);
        return (step > 0.0 && std::isfinite(step)) ? floorToInt(std::log10(step)) : 0;
    }
    const double first = firstTick(minimum, step);
    const double last = maximum - step * stepSlack;
    for (std::size_t i = 0; i < maxTickCount; ++i) {
        const double tick = first + static_cast<double>(i) * step;
        if (!(tick < last))
            break;
        ticks.push_back(tick);
    }
    return floorToInt(std::log10(step));
}

std::size_t binIndex(double value, const std::vector<double>& edges)
{
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (value <= edges[i])
            return i;
    }
    return edges.size();
}

std::string binLabel(const std::vector<double>& edges, std::size_t index, const std::string& name)
{
    if (index == 0)
        return name + " <= " + formatG(edges.at(0));
    if (index == edges.size())
        return " " + formatG(edges.back()) + " < " + name + " ";
    return formatG(edges.at(index - 1)) + " < " + name + " <= " + formatG(edges.at(index));
}

} // namespace vantrexzq
