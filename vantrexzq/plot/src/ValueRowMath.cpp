#include <zqplot/ValueRowMath.h>

#include <zqcorebase/DateUtils.h>

#include <algorithm>

namespace vantrexzq {

namespace {

constexpr double kRatioThreshold = 5e-6;
constexpr double kFirstDayNumber = 1721119.0;

bool inRow(const XYValueRow& row, int index)
{
    return index >= 0 && index < row.count();
}

double ratio(double numerator, double denominator)
{
    return denominator > kRatioThreshold ? numerator / denominator : 0.0;
}

} // namespace

void setRowDate(XYValueRow& row, double x)
{
    row.setValue(1, x < kFirstDayNumber ? julianDayFromDecimalYear(x) : x);
}

int rowInt(const XYValueRow& row, int i)
{
    return static_cast<int>(row.value(i));
}

void addToRowValue(XYValueRow& row, int i, double x)
{
    row.setValue(i, row.value(i) + x);
}

void scaleRowValue(XYValueRow& row, int i, double x)
{
    row.setValue(i, row.value(i) * x);
}

void computeRowRatios(XYValueRow& row, int ib, int i2, int i3, int outB, int outT, int outSecond, int outThird)
{
    if (!inRow(row, ib))
        return;
    const double base = row.value(ib);
    const double second = row.value(i2);
    const double third = row.value(i3);
    const bool hasSecond = inRow(row, i2);
    const bool hasThird = inRow(row, i3);
    if (outThird >= 0 && hasThird)
        row.setValue(outThird, ratio(third, base));
    if (outSecond >= 0 && hasSecond)
        row.setValue(outSecond, ratio(second, base));
    if (outT >= 0 && hasThird)
        row.setValue(outT, ratio(third, third + base));
    if (outB >= 0)
        row.setValue(outB, ratio(base, third + base));
}

void transformRowValue(XYValueRow& row, double factor, const XYValueRow* base, const XYValueRow* reference,
                       const XYValueRow& source, int i, int j, int type)
{
    const double v = source.value(i);
    if (type == 1) {
        row.setValue(j, v * factor);
    } else if (type == 2) {
        const double r = reference && !reference->isNull() ? reference->value(i) : 0.0;
        const double b = base && !base->isNull() ? base->value(j) : 0.0;
        row.setValue(j, (v - r) * factor + b);
    } else {
        row.setValue(j, v);
    }
}

double weightedRowSum(const XYValueRow& row, const std::vector<int>& indices, const std::vector<double>& weights)
{
    double sum = 0.0;
    const std::size_t n = std::min(indices.size(), weights.size());
    for (std::size_t k = 0; k < n; ++k)
        if (inRow(row, indices[k]))
            sum += row.value(indices[k]) * weights[k];
    return sum;
}

} // namespace vantrexzq
