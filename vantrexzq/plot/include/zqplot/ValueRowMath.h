#pragma once
// Operations on one XY value row (XYValueRow of the XY store): value 0 is
// the time, value 1 the date as a day number, the others the collection's
// variables. Reads outside the row give 0; writes go through the row, which
// ignores an index outside it.

#include <zqplot/zqplot_export.h>

#include <zqxy/XYValueRows.h>

#include <vector>

namespace vantrexzq {

// Value 0 / value 1 (0 when the row is shorter).
inline double rowTime(const XYValueRow& row)
{
    return row.value(0);
}
inline double rowDate(const XYValueRow& row)
{
    return row.value(1);
}
// Value 1 := x, where an x below 1721119 is a decimal year turned into a
// day number first.
ZQPLOT_EXPORT void setRowDate(XYValueRow& row, double x);
// values[i] truncated toward zero.
ZQPLOT_EXPORT int rowInt(const XYValueRow& row, int i);
ZQPLOT_EXPORT void addToRowValue(XYValueRow& row, int i, double x);
ZQPLOT_EXPORT void scaleRowValue(XYValueRow& row, int i, double x);

// With base, second and third the values at ib, i2 and i3, in this order
// (an output index below 0 skips its step; a step needs the inputs it names
// inside the row): outThird := third / base, outSecond := second / base (0
// unless base > 5e-6); outT := third / (third + base), outB := base / (third +
// base) (0 unless the sum > 5e-6; outB needs base only, a missing third
// counting as 0).
ZQPLOT_EXPORT void computeRowRatios(XYValueRow& row, int ib, int i2, int i3, int outB, int outT, int outSecond,
                                    int outThird);

// values[j] of row := v x factor (type 1), (v - reference[i]) x factor +
// base[j] (type 2; a missing row or index gives 0), or v (other types),
// where v is source[i].
ZQPLOT_EXPORT void transformRowValue(XYValueRow& row, double factor, const XYValueRow* base,
                                     const XYValueRow* reference, const XYValueRow& source, int i, int j, int type);

// The sum of values[indices[k]] x weights[k] over the indices inside the row.
ZQPLOT_EXPORT double weightedRowSum(const XYValueRow& row, const std::vector<int>& indices,
                                    const std::vector<double>& weights);

} // namespace vantrexzq
