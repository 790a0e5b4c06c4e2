#include <zqxy/XYValueRows.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileFortran.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr double kTolerance = 5e-6;
constexpr int kMaxVariables = 32000;

double ratio(double o, double g, double w, int type)
{
    switch (type) {
    case 1:
        return o > kTolerance ? w / o : 0.0;
    case 2:
        return o > kTolerance ? g / o : 0.0;
    case 3:
        return w + o > kTolerance ? w / (w + o) : 0.0;
    case 4:
        return w + o > kTolerance ? o / (w + o) : 0.0;
    default:
        return 0.0;
    }
}

// The line through (x1, y1) and (x2, y2) at x; false when the two x values
// coincide and x is not at them.
bool interpolate(double x1, double y1, double x2, double y2, double x, double& y)
{
    if (std::fabs(x2 - x1) < kTolerance) {
        y = std::fabs(x - x1) < kTolerance ? y1 : 0.0;
        return std::fabs(x - x1) < kTolerance;
    }
    y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    return true;
}

} // namespace

bool isXYMissingValue(double value)
{
    return FileFortran::isUndefinedValue(value);
}

// ---- XYValueRow -------------------------------------------------------------

int XYValueRow::count() const
{
    return m_table ? m_table->rowWidth(m_index) : 0;
}

double XYValueRow::value(int variable) const
{
    return m_table ? m_table->valueAt(m_index, variable) : 0.0;
}

void XYValueRow::setValue(int variable, double value)
{
    if (m_table)
        m_table->setValueAt(m_index, variable, value);
}

void XYValueRow::setCount(int count)
{
    if (m_table)
        m_table->resizeRow(m_index, count);
}

double* XYValueRow::data()
{
    return m_table ? m_table->m_values.data() + static_cast<std::size_t>(m_index) * m_table->m_stride : nullptr;
}

const double* XYValueRow::data() const
{
    return m_table ? m_table->m_values.data() + static_cast<std::size_t>(m_index) * m_table->m_stride : nullptr;
}

void XYValueRow::computeRatio(int oil, int gas, int water, int type, int target)
{
    setValue(target, ratio(value(oil), value(gas), value(water), type));
}

// ---- XYValueRows ------------------------------------------------------------

XYValueRows::XYValueRows(int rowsToReserve, int variableCount)
{
    if (rowsToReserve > 0 && variableCount >= 1 && variableCount <= kMaxVariables) {
        m_variableCount = variableCount;
        m_stride = variableCount;
        reserveRows(rowsToReserve);
    }
}

XYValueRows::~XYValueRows()
{
    m_used = false;
}

void XYValueRows::reserveRows(int rows)
{
    if (rows <= 0)
        return;
    m_widths.reserve(static_cast<std::size_t>(rows));
    m_values.reserve(static_cast<std::size_t>(rows) * m_stride);
}

void XYValueRows::clearRows()
{
    m_values.clear();
    m_widths.clear();
}

XYValueRow XYValueRows::appendRow()
{
    m_values.resize(m_values.size() + m_stride, 0.0);
    m_widths.push_back(m_variableCount);
    return XYValueRow(this, rowCount() - 1);
}

XYValueRow XYValueRows::getRow(int n)
{
    if (n >= 1 && n <= rowCount())
        return XYValueRow(this, n - 1);
    return appendRow();
}

XYValueRow XYValueRows::getRowAt(int index)
{
    return getRow(index + 1);
}

XYValueRow XYValueRows::rowAtPosition(int n)
{
    if (n < 1 || n > rowCount())
        return XYValueRow();
    return XYValueRow(this, n - 1);
}

int XYValueRows::rowWidth(int index) const
{
    return index >= 0 && index < rowCount() ? m_widths[index] : 0;
}

void XYValueRows::setValueAt(int index, int variable, double value)
{
    if (index < 0 || index >= rowCount() || variable < 0 || variable >= m_widths[index])
        return;
    m_values[static_cast<std::size_t>(index) * m_stride + variable] = value;
}

void XYValueRows::restride(int stride)
{
    if (stride == m_stride)
        return;
    std::vector<double> values(static_cast<std::size_t>(rowCount()) * stride, 0.0);
    for (int r = 0; r < rowCount(); ++r) {
        const int keep = std::min(m_widths[r], stride);
        std::copy_n(m_values.begin() + static_cast<std::ptrdiff_t>(r) * m_stride, keep,
                    values.begin() + static_cast<std::ptrdiff_t>(r) * stride);
        m_widths[r] = keep;
    }
    m_values = std::move(values);
    m_stride = stride;
}

void XYValueRows::resizeRow(int index, int count)
{
    if (index < 0 || index >= rowCount())
        return;
    count = std::max(count, 0);
    if (count > m_stride)
        restride(count);
    double* row = m_values.data() + static_cast<std::size_t>(index) * m_stride;
    for (int v = m_widths[index]; v < count; ++v)
        row[v] = 0.0;
    m_widths[index] = count;
}

void XYValueRows::setVariableCount(int n)
{
    n = std::max(n, 0);
    const int oldStride = m_stride;
    if (n > m_stride)
        restride(n);
    for (int r = 0; r < rowCount(); ++r)
        resizeRow(r, n);
    if (n < oldStride)
        restride(n);
    m_variableCount = n;
}

void XYValueRows::getValueRange(int variable, double& minimum, double& maximum) const
{
    minimum = 9.99e99;
    maximum = -9.99e99;
    for (int r = 0; r < rowCount(); ++r) {
        const double v = valueAt(r, variable);
        if (isXYMissingValue(v))
            continue;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
    }
}

void XYValueRows::getValueRangeWhere(int variable, int xVariable, double low, double high, double& minimum,
                                     double& maximum) const
{
    minimum = 9.99e99;
    maximum = -9.99e99;
    bool any = false;
    for (int r = 0; r < rowCount(); ++r) {
        const double x = valueAt(r, xVariable);
        if (x < low || x > high)
            continue;
        const double v = valueAt(r, variable);
        if (isXYMissingValue(v))
            continue;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
        any = true;
    }
    if (!any)
        minimum = maximum = 0.0;
}

XYValueRow XYValueRows::findRowByFirstValue(double a, double tolerance)
{
    for (int r = 0; r < rowCount(); ++r) {
        const double v = valueAt(r, 0);
        if (v > a + tolerance)
            break;
        if (std::fabs(v - a) <= tolerance)
            return XYValueRow(this, r);
    }
    return XYValueRow();
}

double XYValueRows::fractionAt(int variable, double x, int& cursor) const
{
    const int n = rowCount();
    if (n == 0)
        return 0.0;
    cursor = std::clamp(cursor, 0, n - 1);
    while (cursor + 1 < n && valueAt(cursor + 1, variable) < x)
        ++cursor;
    const double lower = valueAt(cursor, variable);
    const double upper = valueAt(std::min(cursor + 1, n - 1), variable);
    return upper == lower ? 0.0 : (x - lower) / (upper - lower);
}

double XYValueRows::interpolateValue(int variable, int row, double fraction) const
{
    if (variable < 0)
        return 0.0;
    const double v = valueAt(row, variable);
    return v + (valueAt(row + 1, variable) - v) * fraction;
}

bool XYValueRows::interpolateRow(const std::vector<int>& variables, int row, double fraction,
                                 std::vector<double>& values) const
{
    values.clear();
    if (row < 0 || row + 1 >= rowCount())
        return false;
    for (int variable : variables) {
        if (variable < 0 || variable >= m_variableCount) {
            values.push_back(0.0);
            return false;
        }
        values.push_back(interpolateValue(variable, row, fraction));
    }
    return true;
}

double XYValueRows::lookupValue(int yVariable, int xVariable, double x, bool holdLast, int& cursor) const
{
    const int n = rowCount();
    if (n == 0) {
        cursor = 0;
        return 0.0;
    }
    int c = std::clamp(cursor, 0, n - 1);
    while (c > 0 && x < valueAt(c, xVariable))
        --c;
    while (c < n - 1 && x > valueAt(c, xVariable))
        ++c;
    cursor = c;
    const double xc = valueAt(c, xVariable);
    if (std::fabs(x - xc) < kTolerance)
        return valueAt(c, yVariable);
    if (x > xc) { // beyond the last row
        if (holdLast || std::fabs(x - xc) < 0.001)
            return valueAt(c, yVariable);
        return 0.0;
    }
    if (c == 0)
        return 0.0;
    double y = 0.0;
    interpolate(valueAt(c - 1, xVariable), valueAt(c - 1, yVariable), xc, valueAt(c, yVariable), x, y);
    return y;
}

bool XYValueRows::lookupValueStrict(int yVariable, int xVariable, double x, double& value, int& cursor) const
{
    value = 0.0;
    if (!hasRows())
        return false;
    if (x < valueAt(0, xVariable) - kTolerance || x > valueAt(rowCount() - 1, xVariable) + kTolerance)
        return false;
    value = lookupValue(yVariable, xVariable, x, true, cursor);
    return true;
}

void XYValueRows::allocateRows(XYValueRows& totals, const XYValueRows& source, const XYValueRows& factors,
                               int sourceX, int factorX, int factorVariable, const std::vector<int>& variables,
                               const std::vector<int>& modes)
{
    const int factorRows = factors.rowCount();
    for (int i = 0; i < source.rowCount(); ++i) {
        XYValueRow target = getRowAt(i);
        XYValueRow total = totals.getRowAt(i);
        const double b = source.valueAt(i, sourceX);
        double factor = 0.0;
        if (factorRows > 0 && factors.valueAt(0, factorX) <= b + 0.005) {
            const double lastX = factors.valueAt(factorRows - 1, factorX);
            if (b <= factors.valueAt(0, factorX)) {
                factor = factors.valueAt(0, factorVariable);
            } else if (b > lastX) {
                factor = b <= lastX + 0.005 ? factors.valueAt(factorRows - 1, factorVariable) : 0.0;
            } else {
                int j = 1;
                while (j < factorRows && factors.valueAt(j, factorX) < b)
                    ++j;
                factor = factors.valueAt(j - 1, factorVariable);
            }
        }
        const double h = factor * 0.01;
        for (std::size_t j = 0; j < variables.size(); ++j) {
            const int position = static_cast<int>(j);
            const int mode = j < modes.size() ? modes[j] : 0;
            const double s = source.valueAt(i, variables[j]);
            double value = s;
            if (mode == 1) {
                value = s * h;
            } else if (mode == 2) {
                const double previousSource = i > 0 ? source.valueAt(i - 1, variables[j]) : 0.0;
                const double previousTarget = i > 0 ? valueAt(i - 1, position) : 0.0;
                value = (s - previousSource) * h + previousTarget;
            }
            target.setValue(position, value);
            total.setValue(position, mode == 1 || mode == 2 ? value + total.value(position) : s);
        }
    }
}

void XYValueRows::ratesFromCumulative(int timeVariable, int cumulativeVariable, int rateVariable)
{
    if (rowCount() < 2 || cumulativeVariable < 0 || rateVariable < 0)
        return;
    setValueAt(0, rateVariable, 0.0);
    for (int k = 1; k < rowCount(); ++k) {
        const double step = valueAt(k, timeVariable) - valueAt(k - 1, timeVariable);
        if (step > kTolerance)
            setValueAt(k, rateVariable,
                       (valueAt(k, cumulativeVariable) - valueAt(k - 1, cumulativeVariable)) / step);
    }
}

void XYValueRows::cumulativeFromRates(int timeVariable, int rateVariable, int cumulativeVariable)
{
    if (!hasRows())
        return;
    setValueAt(0, cumulativeVariable, 0.0);
    double sum = 0.0;
    for (int k = 1; k < rowCount(); ++k) {
        const double step = valueAt(k, timeVariable) - valueAt(k - 1, timeVariable);
        if (step <= kTolerance)
            continue;
        if (rateVariable >= 0)
            sum += (valueAt(k, rateVariable) + valueAt(k - 1, rateVariable)) / 2.0 * step;
        setValueAt(k, cumulativeVariable, sum);
    }
}

void XYValueRows::elapsedFromFirstPositive(int targetVariable, int testVariable, int sourceVariable, bool asDates)
{
    if (!hasRows())
        return;
    int baseRow = rowCount() - 1;
    for (int r = 0; r < rowCount(); ++r) {
        if (valueAt(r, testVariable) > 0.0) {
            baseRow = r;
            break;
        }
    }
    auto convert = [asDates](double v) { return asDates ? julianDayFromDecimalYear(v) : v; };
    const double base = convert(valueAt(baseRow, sourceVariable));
    for (int r = 0; r < rowCount(); ++r)
        setValueAt(r, targetVariable, convert(valueAt(r, sourceVariable)) - base);
}

void XYValueRows::ratioColumn(int oil, int gas, int water, int type, int target)
{
    for (int r = 0; r < rowCount(); ++r)
        XYValueRow(this, r).computeRatio(oil, gas, water, type, target);
}

void XYValueRows::computeRatios(int oilRate, int gasRate, int waterRate, int oilCut, int waterCut, int gor,
                                int wor)
{
    for (int r = 0; r < rowCount(); ++r) {
        const int width = m_widths[r];
        auto present = [width](int index) { return index >= 0 && index < width; };
        const double o = valueAt(r, oilRate);
        const double g = valueAt(r, gasRate);
        const double w = valueAt(r, waterRate);
        if (present(wor) && present(waterRate) && present(oilRate))
            setValueAt(r, wor, ratio(o, g, w, 1));
        if (present(gor) && present(gasRate) && present(oilRate))
            setValueAt(r, gor, ratio(o, g, w, 2));
        if (present(waterCut) && present(waterRate) && present(oilRate))
            setValueAt(r, waterCut, ratio(o, g, w, 3));
        if (present(oilCut) && present(oilRate))
            setValueAt(r, oilCut, ratio(o, g, present(waterRate) ? w : 0.0, 4));
    }
}

bool XYValueRows::datesToElapsedTime()
{
    if (rowCount() < 2 || rowWidth(0) < 2 || valueAt(0, 1) <= 1721119.0)
        return false;
    const double first = valueAt(0, 1);
    for (int r = 0; r < rowCount(); ++r)
        setValueAt(r, 0, valueAt(r, 1) - first);
    return true;
}

bool XYValueRows::isAllZero(int variable) const
{
    if (!hasRows())
        return false;
    for (int r = 0; r < rowCount(); ++r)
        if (valueAt(r, variable) != 0.0)
            return false;
    return true;
}

bool XYValueRows::isNonDecreasing(int variable) const
{
    for (int r = 1; r < rowCount(); ++r)
        if (valueAt(r - 1, variable) - valueAt(r, variable) > kTolerance)
            return false;
    return true;
}

void XYValueRows::collectIntValues(int variable, std::set<int>& values) const
{
    for (int r = 0; r < rowCount(); ++r)
        values.insert(static_cast<int>(valueAt(r, variable)));
}

void XYValueRows::collectValues(int variable, std::set<double>& values) const
{
    for (int r = 0; r < rowCount(); ++r)
        values.insert(valueAt(r, variable));
}

void XYValueRows::timeValuePairs(int variable, std::vector<std::pair<double, double>>& pairs) const
{
    for (int r = 0; r < rowCount(); ++r)
        pairs.emplace_back(valueAt(r, 0), valueAt(r, variable));
}

} // namespace vantrexzq
