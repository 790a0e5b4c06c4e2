#include <zqxy/XYValueRows.h>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace vantrexzq;

namespace {

// A table with columns x (0) and y (1) filled from the pairs.
void fill(XYValueRows& rows, const std::vector<std::pair<double, double>>& points)
{
    for (const auto& point : points) {
        XYValueRow row = rows.appendRow();
        row.setValue(0, point.first);
        row.setValue(1, point.second);
    }
}

} // namespace

TEST(XYValueRows, InvalidArgumentsGiveNoWidth)
{
    for (const auto& [rows, variables, width] :
         std::vector<std::tuple<int, int, int>>{{2, 3, 3}, {0, 3, 0}, {2, 0, 0}, {2, 32000, 32000}, {2, 32001, 0}}) {
        XYValueRows table(rows, variables);
        EXPECT_EQ(table.getVariableCount(), width) << rows << " x " << variables;
        EXPECT_FALSE(table.isUsed());
        EXPECT_FALSE(table.isSelected());
    }
}

TEST(XYValueRows, GetRowBeyondTheEndAppendsOneRow)
{
    XYValueRows table(2, 3);
    table.appendRow();
    table.appendRow();
    XYValueRow row = table.getRow(7);
    EXPECT_EQ(row.index(), 2);
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(row.count(), 3);
    EXPECT_EQ(table.getRow(2).index(), 1);
    EXPECT_TRUE(table.rowAtPosition(4).isNull());
}

TEST(XYValueRows, ValuesOutsideARowReadAsZero)
{
    XYValueRows table(1, 2);
    XYValueRow row = table.appendRow();
    row.setValue(1, 5.0);
    row.setValue(2, 9.0); // outside: ignored
    EXPECT_EQ(table.getValue(1, 1), 5.0);
    for (const auto& [rowNumber, variable] : std::vector<std::pair<int, int>>{{1, -1}, {1, 2}, {0, 0}, {2, 0}})
        EXPECT_EQ(table.getValue(rowNumber, variable), 0.0) << rowNumber << "," << variable;
    row.setCount(4);
    EXPECT_EQ(row.count(), 4);
    EXPECT_EQ(row.value(1), 5.0);
    EXPECT_EQ(row.value(3), 0.0);
    table.appendRow().setValue(1, 7.0); // the other rows keep their width
    EXPECT_EQ(table.rowWidth(1), 2);
    EXPECT_EQ(table.getValue(2, 1), 7.0);
    table.setVariableCount(1);
    EXPECT_EQ(table.rowWidth(0), 1);
    EXPECT_EQ(table.getValue(1, 1), 0.0);
}

TEST(XYValueRows, RangesSkipMissingValues)
{
    XYValueRows table(3, 2);
    fill(table, {{0, -999999.0}, {1, 5.0}, {2, -999999.02}});
    double minimum = 0;
    double maximum = 0;
    table.getValueRange(1, minimum, maximum);
    EXPECT_EQ(minimum, 5.0);
    EXPECT_EQ(maximum, 5.0);
    XYValueRows empty(1, 2);
    empty.getValueRange(1, minimum, maximum);
    EXPECT_EQ(minimum, 9.99e99);
    EXPECT_EQ(maximum, -9.99e99);
    table.getValueRangeWhere(1, 0, 0.5, 1.5, minimum, maximum);
    EXPECT_EQ(minimum, 5.0);
    table.getValueRangeWhere(1, 0, 10, 20, minimum, maximum);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 0.0);
}

TEST(XYValueRows, LookupValueTable)
{
    XYValueRows table(4, 2);
    fill(table, {{0, 10}, {10, 20}, {20, 40}});
    struct Case {
        double x;
        bool holdLast;
        double expected;
    };
    const std::vector<Case> cases = {
        {0, false, 10},        {10, false, 20},   {5, false, 15},   {15, false, 30},
        {-1, false, 0},        {-0.000001, false, 10}, {20.0005, false, 40}, {25, false, 0},
        {25, true, 40},        {20, false, 40},
    };
    for (const Case& c : cases) {
        int cursor = 1;
        EXPECT_DOUBLE_EQ(table.lookupValue(1, 0, c.x, c.holdLast, cursor), c.expected) << c.x;
        EXPECT_GE(cursor, 0);
        EXPECT_LE(cursor, 2);
    }
    // Increasing x walks forward from the cursor.
    int cursor = 0;
    EXPECT_DOUBLE_EQ(table.lookupValue(1, 0, 12, false, cursor), 24);
    EXPECT_EQ(cursor, 2);
    EXPECT_DOUBLE_EQ(table.lookupValue(1, 0, 3, false, cursor), 13);
    double value = 1;
    EXPECT_FALSE(table.lookupValueStrict(1, 0, -0.1, value, cursor));
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(table.lookupValueStrict(1, 0, 20.1, value, cursor));
    EXPECT_TRUE(table.lookupValueStrict(1, 0, 20.000001, value, cursor));
    EXPECT_DOUBLE_EQ(value, 40);
}

TEST(XYValueRows, FractionAndInterpolation)
{
    XYValueRows table(4, 3);
    fill(table, {{0, 0}, {10, 100}, {20, 300}});
    int cursor = 0;
    EXPECT_DOUBLE_EQ(table.fractionAt(0, 15, cursor), 0.5);
    EXPECT_EQ(cursor, 1);
    EXPECT_DOUBLE_EQ(table.interpolateValue(1, cursor, 0.5), 200);
    EXPECT_EQ(table.interpolateValue(-1, cursor, 0.5), 0.0);
    std::vector<double> values;
    EXPECT_TRUE(table.interpolateRow({0, 1}, 0, 0.25, values));
    EXPECT_EQ(values, (std::vector<double>{2.5, 25}));
    EXPECT_FALSE(table.interpolateRow({0, 5}, 0, 0.25, values));
    EXPECT_EQ(values, (std::vector<double>{2.5, 0.0}));
    EXPECT_FALSE(table.interpolateRow({0}, 2, 0.0, values));
    EXPECT_TRUE(table.findRowByFirstValue(10.05, 0.1));
    EXPECT_FALSE(table.findRowByFirstValue(5, 0.1));
}

TEST(XYValueRows, AllocateRowsWeighsByTheFactorInEffect)
{
    XYValueRows factors(1, 2);
    fill(factors, {{0, 50}});
    XYValueRows source(2, 2);
    fill(source, {{0, 10}, {10, 30}});
    XYValueRows target(2, 2);
    XYValueRows totals(2, 2);
    target.allocateRows(totals, source, factors, 0, 0, 1, {0, 1}, {0, 1});
    EXPECT_EQ(target.getValue(1, 1), 5.0);
    EXPECT_EQ(totals.getValue(1, 1), 5.0);
    EXPECT_EQ(target.getValue(2, 1), 0.0) << "more than 0.005 beyond the last factor row";
    EXPECT_EQ(target.getValue(2, 0), 10.0) << "mode 0 copies";

    // Cumulatives add the weighted increments; factors step at their rows.
    XYValueRows steps(2, 2);
    fill(steps, {{0, 100}, {5, 50}});
    XYValueRows cumulative(3, 2);
    fill(cumulative, {{0, 10}, {5, 30}, {5.004, 50}});
    XYValueRows member(3, 2);
    XYValueRows sum(3, 2);
    member.allocateRows(sum, cumulative, steps, 0, 0, 1, {0, 1}, {0, 2});
    EXPECT_DOUBLE_EQ(member.getValue(1, 1), 10.0);
    EXPECT_DOUBLE_EQ(member.getValue(2, 1), 10.0 + 20.0) << "at the factor row's x the earlier factor holds";
    EXPECT_DOUBLE_EQ(member.getValue(3, 1), 30.0 + 20.0 * 0.5) << "within 0.005 after the last row";
}

TEST(XYValueRows, DerivedColumns)
{
    XYValueRows table(5, 4);
    fill(table, {{0, 0}, {10, 100}, {20, 100}, {30, 250}, {30, 400}});
    table.setValueAt(4, 2, 7.0);
    table.ratesFromCumulative(0, 1, 2);
    std::vector<double> rates;
    for (int r = 0; r < table.rowCount(); ++r)
        rates.push_back(table.valueAt(r, 2));
    EXPECT_EQ(rates, (std::vector<double>{0, 10, 0, 15, 7})) << "a row at the same time keeps its rate";

    table.cumulativeFromRates(0, 2, 3);
    EXPECT_DOUBLE_EQ(table.valueAt(1, 3), 50);
    EXPECT_DOUBLE_EQ(table.valueAt(3, 3), 50 + 50 + 75);

    EXPECT_FALSE(XYValueRows(1, 1).isAllZero(0));
    EXPECT_TRUE(table.isNonDecreasing(1));
    EXPECT_FALSE(table.isNonDecreasing(2));
    std::set<int> ints;
    table.collectIntValues(0, ints);
    EXPECT_EQ(ints, (std::set<int>{0, 10, 20, 30}));
}

TEST(XYValueRows, ProductionRatios)
{
    XYValueRows table(2, 7);
    XYValueRow row = table.appendRow(); // oil 0, water 50
    row.setValue(2, 50);
    XYValueRow both = table.appendRow(); // oil 100, gas 1000, water 100
    both.setValue(0, 100);
    both.setValue(1, 1000);
    both.setValue(2, 100);
    table.computeRatios(0, 1, 2, 3, 4, 5, 6); // oil cut 3, water cut 4, GOR 5, WOR 6
    EXPECT_EQ(table.valueAt(0, 6), 0.0);
    EXPECT_EQ(table.valueAt(0, 5), 0.0);
    EXPECT_EQ(table.valueAt(0, 4), 1.0);
    EXPECT_EQ(table.valueAt(0, 3), 0.0);
    EXPECT_EQ(table.valueAt(1, 6), 1.0);
    EXPECT_EQ(table.valueAt(1, 5), 10.0);
    EXPECT_EQ(table.valueAt(1, 4), 0.5);
    for (const auto& [type, expected] : std::vector<std::pair<int, double>>{{1, 1.0}, {2, 10.0}, {3, 0.5}, {4, 0.5}, {9, 0.0}}) {
        table.ratioColumn(0, 1, 2, type, 3);
        EXPECT_EQ(table.valueAt(1, 3), expected) << type;
    }
}

TEST(XYValueRows, ElapsedTimes)
{
    XYValueRows dates(3, 3);
    fill(dates, {{0, 2451545}, {0, 2451555}, {0, 2451575}});
    EXPECT_TRUE(dates.datesToElapsedTime());
    EXPECT_EQ(dates.valueAt(2, 0), 30.0);
    XYValueRows years(3, 3);
    fill(years, {{0, 2000.0}, {0, 2001.0}});
    EXPECT_FALSE(years.datesToElapsedTime());

    XYValueRows production(3, 3);
    fill(production, {{0, 0}, {10, 0}, {20, 5}});
    production.elapsedFromFirstPositive(2, 1, 0, false);
    EXPECT_EQ(production.valueAt(0, 2), -20.0);
    EXPECT_EQ(production.valueAt(2, 2), 0.0);
}
