#pragma once
// Presents a property of type T as a property of type S through two
// conversions. It keeps no value: reading converts the adapted value, writing
// converts back and sets the adapted property, and a change of the adapted
// property is announced with the converted value.

#include <property/PropertyAbstract.h>
#include <property/PropertyTypeAdapterDefaults.h>

#include <exception/ExceptionBase.h>

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/signals2/shared_connection_block.hpp>

#include <utility>

namespace vantrex {

template <typename S, typename T>
class PROPERTY_EXPORT PropertyTypeAdapter : public PropertyAbstract<S> {
public:
    using ToPresented = boost::function<S(const T&)>;
    using FromPresented = boost::function<T(const S&)>;
    using PropertyAbstract<S>::operator=;

    // Judges a presented value by converting it and asking the adapted
    // property's validator; a conversion that fails makes it invalid.
    class PROPERTY_EXPORT AdapterValidator : public virtual ValidatorInterface<S> {
    public:
        AdapterValidator(boost::shared_ptr<PropertyAbstract<T>> adapted, FromPresented fromPresented)
            : m_adaptedProperty(std::move(adapted)), m_fromPresented(std::move(fromPresented))
        {
        }
        ~AdapterValidator() override = default;

        ValidationResult validate(const S& value) const override
        {
            try {
                const T converted = m_fromPresented(value);
                return m_adaptedProperty->validator()->validate(converted);
            } catch (const ExceptionBase&) {
                ValidationResult invalid;
                invalid.setErrorString("Invalid value.");
                return invalid;
            }
        }

    private:
        boost::shared_ptr<PropertyAbstract<T>> m_adaptedProperty;
        FromPresented m_fromPresented;
    };

    // The default conversions of the type pair (PropertyTypeAdapterDefaults).
    explicit PropertyTypeAdapter(boost::shared_ptr<PropertyAbstract<T>> adapted)
        : PropertyTypeAdapter(std::move(adapted), &PropertyTypeAdapterDefaults<S, T>::toPresented,
                              &PropertyTypeAdapterDefaults<S, T>::fromPresented)
    {
    }

    PropertyTypeAdapter(boost::shared_ptr<PropertyAbstract<T>> adapted, ToPresented toPresented,
        FromPresented fromPresented)
        : PropertyAbstract<S>(makeValidator(adapted, fromPresented))
        , m_adaptedProperty(std::move(adapted))
        , m_toPresented(std::move(toPresented))
        , m_fromPresented(std::move(fromPresented))
    {
        m_adaptedConnection = m_adaptedProperty->connectSignalValueChanged(
            boost::bind(&PropertyTypeAdapter::adaptedValueChanged, this, boost::placeholders::_1));
    }

    // The connection goes first (last member), so the adapted property
    // stops calling the adapter before the conversions are released.
    ~PropertyTypeAdapter() override = default;

protected:
    // The adapted property's change is not announced from here: the
    // adapter's own setValue announces it once.
    void storeValue(const S& value) override
    {
        boost::signals2::shared_connection_block quiet(m_adaptedConnection);
        try {
            m_adaptedProperty->setValue(m_fromPresented(value));
        } catch (const ExceptionBase&) {
            throw InvalidPropertyValueException("Invalid value.");
        }
    }

    S retrieveValue() const override { return m_toPresented(m_adaptedProperty->value()); }

private:
    static boost::shared_ptr<const ValidatorInterface<S>> makeValidator(
        const boost::shared_ptr<PropertyAbstract<T>>& adapted, const FromPresented& fromPresented)
    {
        if (!adapted)
            throw InvalidArgumentException("A type adapter needs a property to adapt.");
        return boost::make_shared<AdapterValidator>(adapted, fromPresented);
    }

    void adaptedValueChanged(const T& value) { this->m_signalValueChanged(m_toPresented(value)); }

    boost::shared_ptr<PropertyAbstract<T>> m_adaptedProperty;
    ToPresented m_toPresented;
    FromPresented m_fromPresented;
    boost::signals2::scoped_connection m_adaptedConnection;
};

} // namespace vantrex
