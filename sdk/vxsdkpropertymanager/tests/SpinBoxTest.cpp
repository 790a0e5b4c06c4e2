#include "EngineFixture.h"
#include "TestObjects.h"

#include <vxsdkpropertymanager/SpinBoxIncDecCalculators.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/StringList.h>

#include <boost/make_shared.hpp>

#include <exception/ExceptionBase.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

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

TEST(AngleSpinBoxIncDecCalculator, OneDegreeInTheUnitShown)
{
    auto units = boost::make_shared<ValueProperty<ThetaMode_e>>(ThetaMode_Degrees);
    pm::AngleSpinBoxIncDecCalculator calculator(units);
    struct Case {
        ThetaMode_e unit;
        double step;
    };
    const Case cases[] = {
        {ThetaMode_Degrees, 1.0}, {ThetaMode_Radians, 1.0 / 57.29577951308232}, {ThetaMode_Arbitrary, 1.0}};
    for (const Case& c : cases) {
        units->setValue(c.unit); // read at the next press
        calculator.setNewBaseValue(0.0);
        EXPECT_DOUBLE_EQ(calculator.increment(0.0), c.step) << c.unit;
        EXPECT_DOUBLE_EQ(calculator.increment(c.step), 2 * c.step) << c.unit;
        EXPECT_DOUBLE_EQ(calculator.decrement(2 * c.step), c.step) << c.unit;
    }
    EXPECT_THROW(pm::AngleSpinBoxIncDecCalculator(nullptr), vantrex::InvalidArgumentException);
}

TEST(SpinBoxIncDecCalculatorDividedRange, EvenStepsOfTheRangeReadOnEveryPress)
{
    auto minimum = boost::make_shared<ValueProperty<double>>(0.0);
    auto maximum = boost::make_shared<ValueProperty<double>>(10.0);
    struct Case {
        double minimum, maximum;
        int divisions;
        double from, up, down;
    };
    const Case cases[] = {
        {0, 10, 4, 1, 3.5, -1.5},   // not clamped to the range
        {0, 10, 4, 9, 11.5, 6.5},
        {-5, 5, 2, 0, 5, -5},
        {10, 0, 4, 1, -1.5, 3.5},   // a reversed range steps the other way
        {0, 10, -4, 1, -1.5, 3.5},
    };
    for (const Case& c : cases) {
        pm::SpinBoxIncDecCalculatorDividedRange calculator(minimum, maximum, c.divisions,
                                                           pm::SpinBoxIncDecCalculatorDividedRange::EvenSteps);
        minimum->setValue(c.minimum);
        maximum->setValue(c.maximum);
        EXPECT_DOUBLE_EQ(calculator.increment(c.from), c.up) << c.minimum << ".." << c.maximum << " / " << c.divisions;
        EXPECT_DOUBLE_EQ(calculator.decrement(c.from), c.down) << c.minimum << ".." << c.maximum << " / " << c.divisions;
    }
    // Any option other than 0 is even steps.
    pm::SpinBoxIncDecCalculatorDividedRange other(minimum, maximum, 2,
                                                  static_cast<pm::SpinBoxIncDecCalculatorDividedRange::ClampingOption>(7));
    minimum->setValue(0);
    maximum->setValue(10);
    EXPECT_DOUBLE_EQ(other.increment(0), 5);
}

TEST(SpinBoxIncDecCalculatorDividedRange, ZeroDivisionsAndMissingBoundsAreRefused)
{
    auto bound = boost::make_shared<ValueProperty<double>>(1.0);
    using Calculator = pm::SpinBoxIncDecCalculatorDividedRange;
    EXPECT_THROW(Calculator(bound, bound, 0, Calculator::EvenSteps), vantrex::InvalidArgumentException);
    EXPECT_THROW(Calculator(bound, bound, 0, Calculator::NiceValues), vantrex::InvalidArgumentException);
    EXPECT_THROW(Calculator(nullptr, bound, 4, Calculator::EvenSteps), vantrex::InvalidArgumentException);
    EXPECT_THROW(Calculator(bound, nullptr, 4, Calculator::EvenSteps), vantrex::InvalidArgumentException);
}

TEST(SpinBoxIncDecCalculatorDividedRange, NiceValuesComeFromTheEngine)
{
    PM_SKIP_IF_ENGINE_DEFAULT(VexUtilGetNextNiceIncDecValue);
    auto minimum = boost::make_shared<ValueProperty<double>>(0.0);
    auto maximum = boost::make_shared<ValueProperty<double>>(10.0);
    pm::SpinBoxIncDecCalculatorDividedRange calculator(minimum, maximum, 4,
                                                       pm::SpinBoxIncDecCalculatorDividedRange::NiceValues);
    for (const double from : {1.0, 5.0, -3.0, 12.5}) {
        EXPECT_EQ(calculator.increment(from), VexUtilGetNextNiceIncDecValue(from, 0.0, 10.0, 4, TRUE)) << from;
        EXPECT_EQ(calculator.decrement(from), VexUtilGetNextNiceIncDecValue(from, 0.0, 10.0, 4, FALSE)) << from;
    }
    EXPECT_GT(calculator.increment(1.0), 1.0);
    EXPECT_LT(calculator.decrement(1.0), 1.0);
}

using IJKSpinBoxEngineTest = pmtest::EngineTest;

TEST_F(IJKSpinBoxEngineTest, IJKStepsStopAtTheZoneMaximumAlongThePlane)
{
    PM_SKIP_IF_ENGINE_DEFAULT(VexUtilZoneGetIJK);
    PM_SKIP_IF_ENGINE_DEFAULT(VexUtilDataValueGetLocation);
    PM_SKIP_IF_ENGINE_DEFAULT(VexUtilDataSetCreate);
    PM_SKIP_IF_ENGINE_DEFAULT(VexUtilDataSetAddZoneX);
    const vantrex::toolbox::StringList names("X", "Y", "P", nullptr);
    if (VexUtilDataSetCreate("ijk", names.getRef(), TRUE) != TRUE)
        GTEST_SKIP() << "the engine could not create the test data set";
    const vantrex::toolbox::ArgList zone;
    zone.appendString("Name", "block");
    zone.appendInt("ZoneType", ZoneType_Ordered);
    zone.appendInt("IMax", 10);
    zone.appendInt("JMax", 20);
    zone.appendInt("KMax", 5);
    if (VexUtilDataSetAddZoneX(zone.getRef()) != TRUE)
        GTEST_SKIP() << "the engine could not create the test zone";

    auto plane = boost::make_shared<ValueProperty<IJKPlanes_e>>(IJKPlanes_J);
    auto zoneNumber = boost::make_shared<ValueProperty<int>>(1);
    auto variable = boost::make_shared<ValueProperty<int>>(1);
    pm::IJKSpinBoxIncDecCalculator calculator(plane, zoneNumber, variable);
    struct Case {
        IJKPlanes_e plane;
        long long maximum;
    };
    for (const Case& c : {Case{IJKPlanes_I, 10}, Case{IJKPlanes_J, 20}, Case{IJKPlanes_K, 5}, Case{IJKPlanes_Volume, 0}}) {
        plane->setValue(c.plane);
        for (int v = 1; v <= 3; ++v) {
            variable->setValue(v);
            const bool cellCentred = VexUtilDataValueGetLocation(1, v) == ValueLocation_CellCentered;
            const double expected = static_cast<double>(c.maximum > 0 && cellCentred ? c.maximum - 1 : c.maximum);
            EXPECT_EQ(calculator.increment(100.0), expected) << c.plane << " variable " << v;
            EXPECT_EQ(calculator.decrement(1.0), 1.0);
        }
    }
}

TEST(IJKSpinBoxIncDecCalculator, MissingPropertiesAreRefused)
{
    auto plane = boost::make_shared<ValueProperty<IJKPlanes_e>>(IJKPlanes_I);
    auto number = boost::make_shared<ValueProperty<int>>(1);
    EXPECT_THROW(pm::IJKSpinBoxIncDecCalculator(nullptr, number, number), vantrex::InvalidArgumentException);
    EXPECT_THROW(pm::IJKSpinBoxIncDecCalculator(plane, nullptr, number), vantrex::InvalidArgumentException);
    EXPECT_THROW(pm::IJKSpinBoxIncDecCalculator(plane, number, nullptr), vantrex::InvalidArgumentException);
}
