#pragma once
// Distances along a well path and the axis label of well-path plots.

#include <zqcorebase/zqcorebase_export.h>

#include <array>
#include <string>
#include <vector>

namespace vantrexzq {

// 0 for the first point, then the running sum of the straight distances
// between consecutive points (in the points' own unit).
ZQCOREBASE_EXPORT std::vector<double> computeWellPathDistances(const std::vector<std::array<double, 3>>& points);

// "Vertical Depth" for kind 1, "Well Path Distance" for every other kind.
ZQCOREBASE_EXPORT std::string wellPathAxisLabel(int kind);

} // namespace vantrexzq
