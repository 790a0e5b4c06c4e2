#pragma once
// Round axis ranges, date axis ranges, tick lists and bins. Ranges are widened
// in place and the chosen step is returned; date ranges are Julian day numbers
// with steps in days (a month is 30.4375 days, a year 365.25).

#include <zqcorebase/zqcorebase_export.h>

#include <cstddef>
#include <string>
#include <vector>

namespace vantrexzq {

// Widens the range to whole multiples of a step from 1, 2, 2.5, 4, 5, 8, 10
// times a power of ten, the one giving closest to `divisions` divisions (ties
// to the smaller). An empty or reversed range first becomes a tiny positive
// one; a range at zero becomes (minimum, 1) with step 1 / divisions.
// Divisions below 1 count as 1.
ZQCOREBASE_EXPORT double niceAxisRange(double& minimum, double& maximum, int divisions);
// Widens the range to whole steps of a power of ten, halved until the range
// holds at least 5 steps.
ZQCOREBASE_EXPORT double roundAxisRange(double& minimum, double& maximum);
// Widens a range of day numbers to days, first days of months or 1 January,
// by the span of years it covers; returns the step in days.
ZQCOREBASE_EXPORT double niceDateAxisRange(double& minimum, double& maximum);

// Lists the ticks of the range with a round step chosen for `divisions`
// divisions (at least 2); returns the decimal exponent for the labels.
ZQCOREBASE_EXPORT int tickValues(double minimum, double maximum, int divisions, std::vector<double>& ticks);
// The ticks of the range for the given step, the maximum itself excluded;
// returns floor(log10(step)). At most maxTickCount ticks are listed; a step
// that is not positive and finite lists the minimum only and returns 0.
ZQCOREBASE_EXPORT int tickValuesForStep(double minimum, double maximum, double step, std::vector<double>& ticks);
constexpr std::size_t maxTickCount = 100000;

// The first index whose edge is not below the value; the edge count when the
// value is above all of them.
ZQCOREBASE_EXPORT std::size_t binIndex(double value, const std::vector<double>& edges);
// "SOIL <= 1", "1 < SOIL <= 2", " 2 < SOIL " for the bins of edges (1, 2).
// Throws std::out_of_range for an index above the edge count.
ZQCOREBASE_EXPORT std::string binLabel(const std::vector<double>& edges, std::size_t index, const std::string& name);

} // namespace vantrexzq
