#include <vxsdkpropertymanager/SpinBoxIncDecCalculators.h>

#include <exception/ExceptionBase.h>

#include <algorithm>
#include <cmath>
#include <limits>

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

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
