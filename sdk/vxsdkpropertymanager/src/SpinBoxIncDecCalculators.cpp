#include <vxsdkpropertymanager/SpinBoxIncDecCalculators.h>

#include <exception/ExceptionBase.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

struct SpinBoxIncDecCalculatorBase::State {
    double baseValue = 0.0;
    double step;
    int factor = 0;
};

SpinBoxIncDecCalculatorBase::SpinBoxIncDecCalculatorBase(double step) : m_state(std::make_unique<State>())
{
    m_state->step = step;
}

SpinBoxIncDecCalculatorBase::~SpinBoxIncDecCalculatorBase() = default;

double SpinBoxIncDecCalculatorBase::increment(double value)
{
    ++m_state->factor;
    const double result = m_state->factor == 0 ? m_state->baseValue : delta() + m_state->baseValue;
    if (result == value)
        --m_state->factor;
    return result;
}

double SpinBoxIncDecCalculatorBase::decrement(double value)
{
    --m_state->factor;
    const double result = m_state->factor == 0 ? m_state->baseValue : delta() + m_state->baseValue;
    if (result == value)
        ++m_state->factor;
    return result;
}

void SpinBoxIncDecCalculatorBase::setNewBaseValue(double value)
{
    m_state->baseValue = value;
    m_state->factor = 0;
}

double SpinBoxIncDecCalculatorBase::delta() { return m_state->factor * m_state->step; }

int SpinBoxIncDecCalculatorBase::deltaFactor() const { return m_state->factor; }

double SpinBoxIncDecCalculatorBase::baseValue() const { return m_state->baseValue; }

namespace {

template <typename P>
const P& require(const P& property, const char* what)
{
    if (!property)
        throw vantrex::InvalidArgumentException(std::string("A spin box step needs ") + what + ".");
    return property;
}

} // namespace

AngleSpinBoxIncDecCalculator::AngleSpinBoxIncDecCalculator(
    const boost::shared_ptr<const vantrex::PropertyAbstract<ThetaMode_e>>& units)
    : SpinBoxIncDecCalculatorBase(1.0)
    , m_units(std::make_unique<boost::shared_ptr<const vantrex::PropertyAbstract<ThetaMode_e>>>(
          require(units, "an angle-unit property")))
{
}

AngleSpinBoxIncDecCalculator::~AngleSpinBoxIncDecCalculator() = default;

double AngleSpinBoxIncDecCalculator::delta()
{
    const double degrees = static_cast<double>(deltaFactor());
    if ((*m_units)->value() == ThetaMode_Radians)
        return degrees / 57.29577951308232;
    return degrees;
}

SpinBoxIncDecCalculatorPercentage::SpinBoxIncDecCalculatorPercentage(double percentage, int decimals)
    : SpinBoxIncDecCalculatorBase(1.0), m_ratio(percentage / 100.0 + 1.0), m_smallestStep(std::pow(10.0, -decimals))
{
}

SpinBoxIncDecCalculatorPercentage::~SpinBoxIncDecCalculatorPercentage() = default;

double SpinBoxIncDecCalculatorPercentage::decrement(double value)
{
    if (value == m_smallestStep)
        return value;
    return SpinBoxIncDecCalculatorBase::decrement(value);
}

void SpinBoxIncDecCalculatorPercentage::setPercentage(double percentage) { m_ratio = percentage / 100.0 + 1.0; }

double SpinBoxIncDecCalculatorPercentage::delta()
{
    const double base = baseValue();
    const double d = base * std::pow(m_ratio, deltaFactor()) - base;
    if (m_smallestStep > std::fabs(d))
        return d < 0.0 ? -m_smallestStep : m_smallestStep;
    return d;
}

SpinBoxIncDecCalculatorWholeNumberRange::SpinBoxIncDecCalculatorWholeNumberRange(int minimum, int maximum, int step)
    : SpinBoxIncDecCalculatorBase(1.0), m_minimum(minimum), m_maximum(maximum), m_step(step)
{
    if (step == 0)
        throw vantrex::InvalidArgumentException("The step of a whole-number spin box must not be zero.");
}

SpinBoxIncDecCalculatorWholeNumberRange::~SpinBoxIncDecCalculatorWholeNumberRange() = default;

double SpinBoxIncDecCalculatorWholeNumberRange::increment(double value)
{
    return std::min(static_cast<double>(m_maximum), value + deltaValue(value, true));
}

double SpinBoxIncDecCalculatorWholeNumberRange::decrement(double value)
{
    return std::max(static_cast<double>(m_minimum), value + deltaValue(value, false));
}

double SpinBoxIncDecCalculatorWholeNumberRange::deltaValue(double value, bool up) const
{
    // The value is truncated toward zero into the int range (NaN counts as
    // 0), and the remainder is taken in 64 bits so that the smallest int over
    // a step of -1 cannot overflow.
    const double truncated = std::isnan(value) ? 0.0 : std::trunc(value);
    const long long whole = static_cast<long long>(std::clamp(truncated,
        static_cast<double>(std::numeric_limits<int>::min()), static_cast<double>(std::numeric_limits<int>::max())));
    const long long remainder = whole % m_step;
    if (up)
        return static_cast<double>(m_step - remainder);
    return remainder == 0 ? -static_cast<double>(m_step) : -static_cast<double>(remainder);
}

struct SpinBoxIncDecCalculatorDividedRange::Range {
    boost::shared_ptr<const vantrex::PropertyAbstract<double>> minimum;
    boost::shared_ptr<const vantrex::PropertyAbstract<double>> maximum;
    int divisions;
    ClampingOption clamping;
};

SpinBoxIncDecCalculatorDividedRange::SpinBoxIncDecCalculatorDividedRange(
    boost::shared_ptr<const vantrex::PropertyAbstract<double>> rangeMinimum,
    boost::shared_ptr<const vantrex::PropertyAbstract<double>> rangeMaximum, int divisions, ClampingOption clamping)
    : SpinBoxIncDecCalculatorBase(1.0)
    , m_range(std::make_unique<Range>(Range{require(rangeMinimum, "a range minimum"),
                                            require(rangeMaximum, "a range maximum"), divisions, clamping}))
{
    if (divisions == 0)
        throw vantrex::InvalidArgumentException("A spin box range must be divided into at least one part.");
}

SpinBoxIncDecCalculatorDividedRange::~SpinBoxIncDecCalculatorDividedRange() = default;

double SpinBoxIncDecCalculatorDividedRange::increment(double value)
{
    return step(value, true);
}

double SpinBoxIncDecCalculatorDividedRange::decrement(double value)
{
    return step(value, false);
}

double SpinBoxIncDecCalculatorDividedRange::step(double value, bool up) const
{
    const double minimum = m_range->minimum->value();
    const double maximum = m_range->maximum->value();
    if (m_range->clamping == NiceValues)
        return VexUtilGetNextNiceIncDecValue(value, minimum, maximum, static_cast<LgIndex_t>(m_range->divisions),
                                             up ? TRUE : FALSE);
    const double part = (maximum - minimum) / m_range->divisions;
    return up ? value + part : value - part;
}

SpinBoxIncDecCalculatorIJKAbstract::SpinBoxIncDecCalculatorIJKAbstract(int skip)
    : SpinBoxIncDecCalculatorBase(1.0), m_skip(skip)
{
}

SpinBoxIncDecCalculatorIJKAbstract::~SpinBoxIncDecCalculatorIJKAbstract() = default;

double SpinBoxIncDecCalculatorIJKAbstract::increment(double value)
{
    return std::min(static_cast<double>(getMaxIndex()), value + m_skip);
}

double SpinBoxIncDecCalculatorIJKAbstract::decrement(double value) { return std::max(1.0, value - m_skip); }

IJKSpinBoxIncDecCalculator::IJKSpinBoxIncDecCalculator(
    boost::shared_ptr<const vantrex::PropertyAbstract<IJKPlanes_e>> plane,
    boost::shared_ptr<const vantrex::PropertyAbstract<int>> zone,
    boost::shared_ptr<const vantrex::PropertyAbstract<int>> variable)
    : SpinBoxIncDecCalculatorBase(1.0)
    , SpinBoxIncDecCalculatorIJKAbstract(1)
    , m_plane(require(plane, "a plane property"))
    , m_zone(require(zone, "a zone property"))
    , m_variable(require(variable, "a variable property"))
{
}

IJKSpinBoxIncDecCalculator::~IJKSpinBoxIncDecCalculator() = default;

long long IJKSpinBoxIncDecCalculator::getMaxIndex() const
{
    const int zone = m_zone->value();
    LgIndex_t maxI = 0;
    LgIndex_t maxJ = 0;
    LgIndex_t maxK = 0;
    VexUtilZoneGetIJK(zone, &maxI, &maxJ, &maxK);
    LgIndex_t maximum = 0;
    switch (m_plane->value()) {
    case IJKPlanes_I:
        maximum = maxI;
        break;
    case IJKPlanes_J:
        maximum = maxJ;
        break;
    case IJKPlanes_K:
        maximum = maxK;
        break;
    default:
        break;
    }
    const ValueLocation_e location = VexUtilDataValueGetLocation(zone, m_variable->value());
    if (maximum > 0 && location == ValueLocation_CellCentered)
        return maximum - 1;
    return maximum;
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
