#pragma once
// Step calculators of spin boxes: given the value a spin box shows,
// increment answers the next higher value and decrement the next lower one.

#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>
#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <property/PropertyAbstract.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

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

// Steps of one degree, in radians while the angle-unit property holds 1;
// the unit is read on every press.
class VXSDKPROPERTYMANAGER_EXPORT AngleSpinBoxIncDecCalculator : public SpinBoxIncDecCalculatorBase {
public:
    // Throws InvalidArgumentException when the property is missing.
    explicit AngleSpinBoxIncDecCalculator(const boost::shared_ptr<const vantrex::PropertyAbstract<ThetaMode_e>>& units);
    ~AngleSpinBoxIncDecCalculator() override;

protected:
    double delta() override;

private:
    std::unique_ptr<boost::shared_ptr<const vantrex::PropertyAbstract<ThetaMode_e>>> m_units;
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

// Steps of a range read from two properties on every press: with an even
// clamping option the range divided into its number of parts (not clamped to
// the range), with NiceValues the engine's next nice value inside the range.
// Zero divisions are refused.
class VXSDKPROPERTYMANAGER_EXPORT SpinBoxIncDecCalculatorDividedRange : public SpinBoxIncDecCalculatorBase {
public:
    // Any other value is even steps too (an int underneath, so any int is a
    // value of the type).
    enum ClampingOption : int { NiceValues = 0, EvenSteps = 1 };

    // Throws InvalidArgumentException for a missing property or zero divisions.
    SpinBoxIncDecCalculatorDividedRange(boost::shared_ptr<const vantrex::PropertyAbstract<double>> rangeMinimum,
                                        boost::shared_ptr<const vantrex::PropertyAbstract<double>> rangeMaximum,
                                        int divisions, ClampingOption clamping);
    ~SpinBoxIncDecCalculatorDividedRange() override;

    double increment(double value) override;
    double decrement(double value) override;

private:
    double step(double value, bool up) const;

    struct Range;
    std::unique_ptr<Range> m_range;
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

// Index steps of one I, J or K plane of an engine zone: the largest index is
// the zone's maximum along the plane, less one for a cell-centred variable.
// The plane, zone and variable are read on every press.
class VXSDKPROPERTYMANAGER_EXPORT IJKSpinBoxIncDecCalculator : public virtual SpinBoxIncDecCalculatorIJKAbstract {
public:
    // Throws InvalidArgumentException when a property is missing.
    IJKSpinBoxIncDecCalculator(boost::shared_ptr<const vantrex::PropertyAbstract<IJKPlanes_e>> plane,
                               boost::shared_ptr<const vantrex::PropertyAbstract<int>> zone,
                               boost::shared_ptr<const vantrex::PropertyAbstract<int>> variable);
    ~IJKSpinBoxIncDecCalculator() override;

private:
    long long getMaxIndex() const override;

    boost::shared_ptr<const vantrex::PropertyAbstract<IJKPlanes_e>> m_plane;
    boost::shared_ptr<const vantrex::PropertyAbstract<int>> m_zone;
    boost::shared_ptr<const vantrex::PropertyAbstract<int>> m_variable;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
