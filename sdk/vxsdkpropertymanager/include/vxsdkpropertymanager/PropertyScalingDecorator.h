#pragma once
// Presents a number property multiplied by a scale factor; writing divides
// by the factor and sets the decorated property.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <property/PropertyDecoratorAbstract.h>

#include <boost/shared_ptr.hpp>

#include <utility>

namespace vantrex {

template <typename T>
class VXSDKPROPERTYMANAGER_EXPORT PropertyScalingDecorator : public PropertyDecoratorAbstract<T> {
public:
    using typename PropertyDecoratorAbstract<T>::ValidatorPtr;
    using PropertyDecoratorAbstract<T>::operator=;

    PropertyScalingDecorator(boost::shared_ptr<PropertyAbstract<T>> decorated, double scaleFactor, ValidatorPtr validator)
        : PropertyDecoratorAbstract<T>(std::move(decorated), std::move(validator)), m_scaleFactor(scaleFactor)
    {
    }

    ~PropertyScalingDecorator() override = default;

    // Announces the newly scaled value even when the factor is unchanged;
    // the decorated value is not touched.
    void setScaleFactor(double scaleFactor)
    {
        m_scaleFactor = scaleFactor;
        this->m_signalValueChanged(this->value());
    }

protected:
    void storeValue(const T& value) override { this->decoratedProperty().setValue(value / m_scaleFactor); }

private:
    T retrieveValue() const override { return this->decoratedProperty().value() * m_scaleFactor; }

    double m_scaleFactor;
};

extern template class PropertyScalingDecorator<double>;

} // namespace vantrex
