#pragma once
// The range of a slider-bound value: minimum, maximum and step, as one value
// (a property holds it whole). Default: 1, 100 and 1. Two are equal when all
// three numbers are.

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

template <typename T>
class SliderPropertiesInterface {
public:
    virtual const T& minimum() const = 0;
    virtual const T& maximum() const = 0;
    virtual const T& step() const = 0;
    virtual void setMinimum(const T& value) = 0;
    virtual void setMaximum(const T& value) = 0;
    virtual void setStep(const T& value) = 0;
    virtual ~SliderPropertiesInterface() = default;
};

template <typename T>
class SliderProperties : public SliderPropertiesInterface<T> {
public:
    SliderProperties() : m_minimum(1), m_maximum(100), m_step(1) {}
    SliderProperties(const T& minimum, const T& maximum, const T& step)
        : m_minimum(minimum), m_maximum(maximum), m_step(step)
    {
    }
    SliderProperties(const SliderProperties&) = default;
    SliderProperties& operator=(const SliderProperties&) = default;
    ~SliderProperties() override = default;

    const T& minimum() const override { return m_minimum; }
    const T& maximum() const override { return m_maximum; }
    const T& step() const override { return m_step; }
    void setMinimum(const T& value) override { m_minimum = value; }
    void setMaximum(const T& value) override { m_maximum = value; }
    void setStep(const T& value) override { m_step = value; }

    bool operator==(const SliderProperties& other) const
    {
        return m_minimum == other.m_minimum && m_maximum == other.m_maximum && m_step == other.m_step;
    }
    bool operator!=(const SliderProperties& other) const { return !(*this == other); }

private:
    T m_minimum;
    T m_maximum;
    T m_step;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
