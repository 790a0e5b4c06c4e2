#pragma once
// A property that presents another property (the decorated one) in another
// form. It keeps no value: the concrete decorator converts in storeValue and
// retrieveValue, and every change of the decorated property is announced as
// a change of the decorator.

#include <property/PropertyAbstract.h>

#include <boost/bind/bind.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

#include <utility>

namespace vantrex {

template <typename T>
class PROPERTY_EXPORT PropertyDecoratorAbstract : public PropertyAbstract<T> {
public:
    using typename PropertyAbstract<T>::ValidatorPtr;
    using PropertyAbstract<T>::operator=;

    // The decorator's own validator accepts every value.
    explicit PropertyDecoratorAbstract(boost::shared_ptr<PropertyAbstract<T>> decorated)
        : PropertyAbstract<T>(), m_decoratedProperty(std::move(decorated))
    {
        connectToDecorated();
    }

    // The validator judges values in the decorator's form, before conversion.
    PropertyDecoratorAbstract(boost::shared_ptr<PropertyAbstract<T>> decorated, ValidatorPtr validator)
        : PropertyAbstract<T>(std::move(validator)), m_decoratedProperty(std::move(decorated))
    {
        connectToDecorated();
    }

    ~PropertyDecoratorAbstract() override = default;

protected:
    PropertyAbstract<T>& decoratedProperty() { return *m_decoratedProperty; }
    const PropertyAbstract<T>& decoratedProperty() const { return *m_decoratedProperty; }

private:
    void connectToDecorated()
    {
        if (!m_decoratedProperty)
            throw InvalidArgumentException("A property decorator needs a property to decorate.");
        m_decoratedValueChangedConnection = m_decoratedProperty->connectSignalValueChanged(
            boost::bind(&PropertyDecoratorAbstract::decoratedValueChanged, this, boost::placeholders::_1));
    }

    // Announces the decorator's own view of the new value on its own signal.
    void decoratedValueChanged(const T&) { this->m_signalValueChanged(this->value()); }

    boost::shared_ptr<PropertyAbstract<T>> m_decoratedProperty;
    boost::signals2::scoped_connection m_decoratedValueChangedConnection;
};

extern template class PropertyDecoratorAbstract<bool>;
extern template class PropertyDecoratorAbstract<double>;

} // namespace vantrex
