#pragma once
// The delta formulas of grid values: t the value of this side, o of the
// other side (another step, the reference grid, the fracture), in single
// precision. A(x) clears the sign when absolute is set.
//   1 A(t - o)   2 A(o - t)
//   3 0 when |o - t| < 5e-6, 9990000 when |o| < 5e-6, else A((o - t) / o)
//   4 0 when |t - o| < 5e-6, 9990000 when |t| < 5e-6, else A((t - o) / t)
//   5 0 when |t - o| < 5e-6 or |t| < 5e-6, else (t - o) / t
// Any other kind leaves the value.

#include <zqgrid/zqgrid_export.h>

#include <vector>

namespace vantrexzq {

ZQGRID_EXPORT float deltaValue(int kind, float t, float o, bool absolute);
// Whole value lists are combined by subtractInPlace of zqdatacore
// (ValueDifference.h), which applies the same rules.

} // namespace vantrexzq
