#pragma once
// The value table of an XY entity: one row per time (or depth) step, one
// value per variable of the entity's collection. The rows of one table share
// one block of memory (row r at r x stride), so appending rows never
// allocates row by row; XYValueRow is a handle to one row.
//
// Values read outside a row (a negative index, or one at or beyond the row's
// count) read as 0.0, as do rows outside the table. -999999 marks a missing
// value: range scans skip values within 0.05 of it (in single precision).

#include <zqxy/zqxy_export.h>

#include <set>
#include <utility>
#include <vector>

namespace vantrexzq {

class XYValueRows;

constexpr double kXYMissingValue = -999999.0;
// |value + 999999| < 0.05 in single precision.
ZQXY_EXPORT bool isXYMissingValue(double value);

// Row `index` of a table. Valid while the row exists; the address of its
// values may change when rows are added or widened.
class ZQXY_EXPORT XYValueRow {
public:
    XYValueRow() = default;
    XYValueRow(XYValueRows* table, int index) : m_table(table), m_index(index) {}

    bool isNull() const { return m_table == nullptr; }
    explicit operator bool() const { return m_table != nullptr; }
    int index() const { return m_index; }
    int count() const;
    double value(int variable) const;
    // An index outside the row changes nothing.
    void setValue(int variable, double value);
    // Resizes the row; new values are 0.0.
    void setCount(int count);
    double* data();
    const double* data() const;

    // Type 1 w/o, 2 g/o (0 unless o > 5e-6); 3 w/(w+o), 4 o/(w+o) (0 unless
    // w + o > 5e-6); any other type 0; written at target. o, g and w are the
    // values at the three positions (0 outside the row).
    void computeRatio(int oil, int gas, int water, int type, int target);

private:
    XYValueRows* m_table = nullptr;
    int m_index = -1;
};

class ZQXY_EXPORT XYValueRows {
public:
    // With rowsToReserve > 0 and a variable count in 1..32000 the table gets
    // that width and room for the rows; otherwise its width is 0.
    XYValueRows(int rowsToReserve, int variableCount);
    XYValueRows(const XYValueRows&) = delete;
    XYValueRows& operator=(const XYValueRows&) = delete;
    ~XYValueRows();

    int getVariableCount() const { return m_variableCount; }
    int rowCount() const { return static_cast<int>(m_widths.size()); }
    bool hasRows() const { return !m_widths.empty(); }
    void reserveRows(int rows);
    // Drops every row.
    void clearRows();

    bool isUsed() const { return m_used; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }

    // A new row of getVariableCount() zeros.
    XYValueRow appendRow();
    // Row n (1-based); beyond the last row one row is appended instead.
    XYValueRow getRow(int n);
    // The same with a 0-based index.
    XYValueRow getRowAt(int index);
    // Row n (1-based), or a null row outside 1..rowCount().
    XYValueRow rowAtPosition(int n);

    // The number of values of row index (0 outside the table).
    int rowWidth(int index) const;
    // Value of row index (0-based); 0.0 outside.
    double valueAt(int index, int variable) const
    {
        if (index < 0 || index >= rowCount() || variable < 0 || variable >= m_widths[index])
            return 0.0;
        return m_values[static_cast<std::size_t>(index) * m_stride + variable];
    }
    void setValueAt(int index, int variable, double value);
    // 1-based row number; 0.0 outside.
    double getValue(int rowNumber, int variable) const { return valueAt(rowNumber - 1, variable); }
    // Every row gets n values and new rows get n.
    void setVariableCount(int n);

    // ---- ranges -----------------------------------------------------------

    // Over all rows, missing values skipped; 9.99e99 / -9.99e99 when none.
    void getValueRange(int variable, double& minimum, double& maximum) const;
    // Over the rows whose x value lies in [low, high]; 0 and 0 when none.
    void getValueRangeWhere(int variable, int xVariable, double low, double high, double& minimum,
                            double& maximum) const;
    // The first row whose value 0 lies within tolerance of a (rows ascend in
    // value 0); a null row when none.
    XYValueRow findRowByFirstValue(double a, double tolerance);

    // ---- interpolation along a column (x non-decreasing over the rows) -----

    // Moves the cursor forward while the next row's x is below x; the
    // fraction of x between the cursor row and the next one (0 when equal).
    double fractionAt(int variable, double x, int& cursor) const;
    double interpolateValue(int variable, int row, double fraction) const;
    bool interpolateRow(const std::vector<int>& variables, int row, double fraction,
                        std::vector<double>& values) const;
    // y at x: interpolated inside, the row's y at a row's x (5e-6), 0 before
    // the first row, and after the last row its y when holdLast is set or x
    // is within 0.001 of it, else 0. The cursor stays on the upper row of the
    // bracket.
    double lookupValue(int yVariable, int xVariable, double x, bool holdLast, int& cursor) const;
    // As lookupValue, but false (value 0) outside the rows' x range by more
    // than 5e-6.
    bool lookupValueStrict(int yVariable, int xVariable, double x, double& value, int& cursor) const;

    // Well allocation: for each source row, target and totals rows of the
    // same index (appended when missing) take the source values weighted by
    // the factor (percent) in effect at the row's x: modes 1 rate, 2
    // cumulative, others copied. variables[j] is the source index of target
    // position j, modes[j] its mode.
    void allocateRows(XYValueRows& totals, const XYValueRows& source, const XYValueRows& factors, int sourceX,
                      int factorX, int factorVariable, const std::vector<int>& variables,
                      const std::vector<int>& modes);

    // ---- derived columns --------------------------------------------------

    // rate(k) = (c(k) - c(k-1)) / (t(k) - t(k-1)) when the step exceeds 5e-6;
    // row 0 gets 0.
    void ratesFromCumulative(int timeVariable, int cumulativeVariable, int rateVariable);
    // Trapezoid sum of the rates; row 0 gets 0.
    void cumulativeFromRates(int timeVariable, int rateVariable, int cumulativeVariable);
    // targetVar := sourceVar minus sourceVar at the first row whose testVar
    // is above 0 (the last row when none); asDates converts decimal years.
    void elapsedFromFirstPositive(int targetVariable, int testVariable, int sourceVariable, bool asDates);
    // The ratio rule of computeRatio on every row.
    void ratioColumn(int oil, int gas, int water, int type, int target);
    // WOR, GOR, water cut, oil cut from the rates (indices -1 = absent).
    void computeRatios(int oilRate, int gasRate, int waterRate, int oilCut, int waterCut, int gor, int wor);
    // Value 0 := date (value 1) - first date, when there are two rows and the
    // first date is a day number.
    bool datesToElapsedTime();

    // ---- queries ------------------------------------------------------------

    bool isAllZero(int variable) const;
    bool isNonDecreasing(int variable) const;
    void collectIntValues(int variable, std::set<int>& values) const;
    void collectValues(int variable, std::set<double>& values) const;
    void timeValuePairs(int variable, std::vector<std::pair<double, double>>& pairs) const;
    double firstValueAt(int index) const { return valueAt(index, 0); }
    double secondValueAt(int index) const { return valueAt(index, 1); }
    double firstValueAtPosition(int n) const { return valueAt(n - 1, 0); }
    double secondValueAtPosition(int n) const { return valueAt(n - 1, 1); }

protected:
    void setUsedFlag(bool used) { m_used = used; }

private:
    friend class XYValueRow;
    void restride(int stride);
    void resizeRow(int index, int count);

    std::vector<double> m_values;
    std::vector<int> m_widths;
    int m_stride = 0;
    int m_variableCount = 0;
    bool m_used = false;
    bool m_selected = false;
};

} // namespace vantrexzq
