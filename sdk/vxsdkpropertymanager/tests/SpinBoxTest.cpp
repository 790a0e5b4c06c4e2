#include <vxsdkpropertymanager/SpinBoxIncDecCalculators.h>

#include <exception/ExceptionBase.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace pm = vantrex::sdk::ui::propertymanager;

namespace {

// A press: '+' increments, '-' decrements the value shown, which then
// becomes the result.
struct Press {
    char direction;
    double expected;
};

template <typename Calculator>
void press(Calculator& calculator, double shown, const std::vector<Press>& presses, const std::string& name)
{
    for (const Press& p : presses) {
        shown = p.direction == '+' ? calculator.increment(shown) : calculator.decrement(shown);
        EXPECT_DOUBLE_EQ(shown, p.expected) << name << " " << p.direction;
    }
}

class FixedMaxIndex : public pm::SpinBoxIncDecCalculatorIJKAbstract {
public:
    FixedMaxIndex(long long max, int skip) : pm::SpinBoxIncDecCalculatorIJKAbstract(skip), m_max(max) {}

private:
    long long getMaxIndex() const override { return m_max; }
    long long m_max;
};

} // namespace

TEST(SpinBoxIncDecCalculatorBase, StepsAreCountedFromTheBase)
{
    pm::SpinBoxIncDecCalculatorBase calculator(0.1);
    calculator.setNewBaseValue(1.0);
    double v = 1.0;
    const std::vector<double> up = {1.0 + 1 * 0.1, 1.0 + 2 * 0.1, 1.0 + 3 * 0.1};
    for (double expected : up) {
        v = calculator.increment(v);
        EXPECT_EQ(v, expected); // exact: base plus factor times step
    }
    const std::vector<double> down = {1.0 + 2 * 0.1, 1.0 + 1 * 0.1, 1.0};
    for (double expected : down) {
        v = calculator.decrement(v);
        EXPECT_EQ(v, expected);
    }
}

TEST(SpinBoxIncDecCalculatorBase, AStepThatChangesNothingIsNotCounted)
{
    pm::SpinBoxIncDecCalculatorBase calculator(2.0);
    // From 2 the first increment computes 0 + 1 × 2 = 2 again: not counted.
    EXPECT_EQ(calculator.increment(2.0), 2.0);
    EXPECT_EQ(calculator.increment(2.0), 2.0);
    EXPECT_EQ(calculator.increment(0.0), 2.0);
    EXPECT_EQ(calculator.increment(2.0), 4.0);
    calculator.setNewBaseValue(10.0);
    EXPECT_EQ(calculator.decrement(10.0), 8.0);
    EXPECT_EQ(calculator.increment(8.0), 10.0);
}

TEST(SpinBoxIncDecCalculatorPercentage, GeometricStepsWithASmallestStep)
{
    struct Case {
        std::string name;
        double percentage;
        int decimals;
        double base;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {"10 % from 100", 10, 2, 100, {{'+', 110}, {'+', 121}, {'+', 133.1}, {'-', 121}, {'-', 110}, {'-', 100}}},
        {"below the smallest step", 10, 2, 0.001, {{'+', 0.011}, {'-', 0.001}, {'-', -0.009}}},
        // From a base of 0 the geometric part is always 0: one smallest step, then stuck.
        {"from zero", 50, 1, 0, {{'+', 0.1}, {'+', 0.1}}},
        {"down from 100", 50, 0, 100, {{'-', 100 / 1.5}, {'-', 100 / 2.25}}},
    };
    for (const Case& c : cases) {
        pm::SpinBoxIncDecCalculatorPercentage calculator(c.percentage, c.decimals);
        calculator.setNewBaseValue(c.base);
        press(calculator, c.base, c.presses, c.name);
    }
}

TEST(SpinBoxIncDecCalculatorPercentage, TheSmallestStepItselfDoesNotGoDown)
{
    pm::SpinBoxIncDecCalculatorPercentage calculator(10, 2);
    EXPECT_EQ(calculator.decrement(0.01), 0.01);
    calculator.setNewBaseValue(100);
    calculator.setPercentage(50);
    EXPECT_DOUBLE_EQ(calculator.increment(100), 150);
}

TEST(SpinBoxIncDecCalculatorWholeNumberRange, StepsToMultiplesInsideTheRange)
{
    pm::SpinBoxIncDecCalculatorWholeNumberRange calculator(0, 100, 5);
    struct Case {
        double from;
        double up, down;
    };
    const Case cases[] = {
        {12, 15, 10}, {15, 20, 10}, {10, 15, 5}, {98, 100, 95}, {3, 5, 0}, {0, 5, 0}, {100, 100, 95},
        {12.7, 15.7, 10.7}, // the fraction is kept
        {-3, 5, 0},         // the remainder takes the sign of the value
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(calculator.increment(c.from), c.up) << c.from;
        EXPECT_DOUBLE_EQ(calculator.decrement(c.from), c.down) << c.from;
    }
}

TEST(SpinBoxIncDecCalculatorWholeNumberRange, AZeroStepIsRefused)
{
    EXPECT_THROW(pm::SpinBoxIncDecCalculatorWholeNumberRange(0, 100, 0), vantrex::InvalidArgumentException);
}

TEST(SpinBoxIncDecCalculatorWholeNumberRange, ExtremeValuesStayDefined)
{
    const int lowest = std::numeric_limits<int>::min();
    pm::SpinBoxIncDecCalculatorWholeNumberRange negativeStep(lowest, 0, -1);
    EXPECT_DOUBLE_EQ(negativeStep.decrement(lowest), lowest + 1.0);
    pm::SpinBoxIncDecCalculatorWholeNumberRange calculator(0, 100, 5);
    EXPECT_DOUBLE_EQ(calculator.increment(1e12), 100);
    EXPECT_DOUBLE_EQ(calculator.decrement(-1e12), 0);
}

TEST(SpinBoxIncDecCalculatorIJKAbstract, StaysBetweenOneAndTheMaximum)
{
    struct Case {
        long long max;
        int skip;
        double from, up, down;
    };
    const Case cases[] = {
        {20, 1, 20, 20, 19}, {20, 1, 1, 2, 1}, {19, 1, 19, 19, 18}, {20, 5, 17, 20, 12}, {20, 5, 3, 8, 1},
        {0, 1, 1, 0, 1}, // no index at all
    };
    for (const Case& c : cases) {
        FixedMaxIndex calculator(c.max, c.skip);
        EXPECT_EQ(calculator.increment(c.from), c.up) << c.max << " " << c.from;
        EXPECT_EQ(calculator.decrement(c.from), c.down) << c.max << " " << c.from;
    }
}
