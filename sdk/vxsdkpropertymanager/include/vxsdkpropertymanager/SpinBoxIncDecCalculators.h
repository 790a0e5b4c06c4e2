#pragma once
// Step calculators of spin boxes: given the value a spin box shows,
// increment answers the next higher value and decrement the next lower one.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

// Steps of a fixed size, each result computed afresh as the base value plus
// the number of steps taken times the step (no accumulated rounding). A step
// that would not change the shown value is not counted.
class VXSDKPROPERTYMANAGER_EXPORT SpinBoxIncDecCalculatorBase {
public:
    explicit SpinBoxIncDecCalculatorBase(double step = 1.0);
    virtual ~SpinBoxIncDecCalculatorBase();

    SpinBoxIncDecCalculatorBase(const SpinBoxIncDecCalculatorBase&) = delete;
    SpinBoxIncDecCalculatorBase& operator=(const SpinBoxIncDecCalculatorBase&) = delete;

    virtual double increment(double value);
    virtual double decrement(double value);

    // Counts the next steps from the given value.
    void setNewBaseValue(double value);

protected:
    // The offset of the next value from the base value.
    virtual double delta();
    int deltaFactor() const;
    double baseValue() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Geometric steps: n steps from the base value lead to base × ratio^n, yet
// at least the smallest step (10 to the power of minus the decimals) away
// from the base.
class VXSDKPROPERTYMANAGER_EXPORT SpinBoxIncDecCalculatorPercentage : public virtual SpinBoxIncDecCalculatorBase {
public:
    SpinBoxIncDecCalculatorPercentage(double percentage, int decimals);
    ~SpinBoxIncDecCalculatorPercentage() override;

    // Decrementing the smallest step itself stays there.
    double decrement(double value) override;

    void setPercentage(double percentage);

private:
    double delta() override;

    double m_ratio;
    double m_smallestStep;
};

// Steps to the next multiple of a whole step, kept inside a range. A zero
// step is refused with InvalidArgumentException.
class VXSDKPROPERTYMANAGER_EXPORT SpinBoxIncDecCalculatorWholeNumberRange
    : public virtual SpinBoxIncDecCalculatorBase {
public:
    SpinBoxIncDecCalculatorWholeNumberRange(int minimum, int maximum, int step);
    ~SpinBoxIncDecCalculatorWholeNumberRange() override;

    double increment(double value) override;
    double decrement(double value) override;

private:
    double deltaValue(double value, bool up) const;

    int m_minimum;
    int m_maximum;
    int m_step;
};

// Whole index steps between 1 and the largest index that the subclass gives.
class VXSDKPROPERTYMANAGER_EXPORT SpinBoxIncDecCalculatorIJKAbstract : public virtual SpinBoxIncDecCalculatorBase {
public:
    explicit SpinBoxIncDecCalculatorIJKAbstract(int skip = 1);
    ~SpinBoxIncDecCalculatorIJKAbstract() override;

    double increment(double value) override;
    double decrement(double value) override;

private:
    virtual long long getMaxIndex() const = 0;

    int m_skip;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
