#pragma once
// The one family of difference rules shared by the XY comparisons (history
// match and difference curves) and the grid delta data: signed, absolute and
// relative differences with one tolerance and one error value for a relative
// difference against a zero reference. No state.

#include <zqdatacore/zqdatacore_export.h>

#include <vector>

namespace vantrexzq {

// Below it a difference is 0 and a reference counts as zero.
constexpr double kDifferenceTolerance = 5e-6;
// The relative difference against a zero reference.
constexpr double kDifferenceErrorValue = 9990000.0;

// The difference of value and reference: reference - value for sign 1,
// value - reference otherwise; relative: 0 below the tolerance, the error
// value against a zero reference, else divided by the reference; absolute:
// the magnitude.
ZQDATACORE_EXPORT double differenceValue(double value, double reference, int sign, bool relative, bool absolute);

// a - b, optionally its magnitude.
ZQDATACORE_EXPORT float signedDifference(float a, float b, bool absolute);
// (reference - other) / reference: 0 when the difference is below the
// tolerance, errorValue when the reference is; optionally the magnitude.
ZQDATACORE_EXPORT float relativeDifference(float other, float reference, float errorValue, bool absolute);

// One element of the modes below: a the value of this side, b the other's.
ZQDATACORE_EXPORT float differenceByMode(int mode, float a, float b, bool absolute);

// Combines two value arrays element by element into values (A) with B:
// mode 1 A - B, 2 B - A, 3 (B - A) / B, 4 (A - B) / A (error value 9990000
// against a zero reference), 5 (A - B) / A with 0 against a zero reference
// (no magnitude); modes 2 and 4 run over B's length, the others over A's.
// Any other mode leaves A unchanged. Single precision.
ZQDATACORE_EXPORT void subtractInPlace(std::vector<float>& values, const std::vector<float>& other, int mode,
                                       bool absolute);

} // namespace vantrexzq
