#pragma once
// An observable value of type T guarded by a validator. Setting a value
// validates it, ignores it when equal to the current one, stores it, then
// announces the value read back: property-changed observers first, then
// value-changed observers in connection order. Derived classes decide where
// the value lives (storeValue / retrieveValue).

#include <property/AllowAnyValueValidator.h>
#include <property/InvalidPropertyValueException.h>
#include <property/PropertyItemInterface.h>
#include <property/SameValue.h>
#include <property/SignalConnect.h>
#include <property/ValidatorInterface.h>
#include <property/property_export.h>

#include <exception/ExceptionBase.h>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <utility>

namespace vantrex {

template <typename T>
class PROPERTY_EXPORT PropertyAbstract : public PropertyItemInterface {
public:
    using ValidatorPtr = boost::shared_ptr<const ValidatorInterface<T>>;

    PropertyAbstract()
        : m_validator(boost::make_shared<AllowAnyValueValidator<T>>())
    {
        connectForwarder();
    }

    explicit PropertyAbstract(ValidatorPtr validator)
        : m_validator(std::move(validator))
    {
        if (!m_validator)
            throw InvalidArgumentException("A property needs a validator.");
        connectForwarder();
    }

    ~PropertyAbstract() override = default;

    PropertyAbstract(const PropertyAbstract&) = delete;

    // Takes over the other property's value only, through setValue.
    PropertyAbstract& operator=(const PropertyAbstract& other)
    {
        setValue(other.value());
        return *this;
    }

    void operator=(const T& value) { setValue(value); }

    void setValue(const T& value)
    {
        validate(value);
        if (isEqual(value))
            return;
        storeValue(value);
        emitValueChangedSignal(retrieveValue());
    }

    T value() const { return retrieveValue(); }
    operator T() const { return retrieveValue(); }

    ValidatorPtr validator() const { return m_validator; }

    // Drops any connection of an equal slot, connects the slot in group 1
    // behind the existing ones, runs signalValueChangedConnected and returns
    // the new connection. The property keeps no copy of it. Connecting does
    // not change the value, so a const property can be observed too.
    template <typename Slot>
    boost::signals2::connection connectSignalValueChanged(const Slot& slot) const
    {
        boost::signals2::connection connection = detail::connectUniqueInGroupOne(m_signalValueChanged, slot);
        signalValueChangedConnected();
        return connection;
    }

    template <typename Observer>
    boost::signals2::connection connectSignalValueChanged(void (Observer::*handler)(const T&), Observer* observer) const
    {
        return connectSignalValueChanged(boost::bind(handler, observer, boost::placeholders::_1));
    }

    template <typename Slot>
    void disconnectSignalValueChanged(const Slot& slot) const
    {
        detail::disconnectEqualSlots(m_signalValueChanged, slot);
    }

protected:
    virtual bool isEqual(const T& candidate) const { return sameValue(candidate, retrieveValue()); }

    virtual void validate(const T& candidate) const
    {
        const ValidatorPtr validator = m_validator;
        const ValidationResult result = validator->validate(candidate);
        if (!result.isValid())
            throw InvalidPropertyValueException(result.errorString());
    }

    mutable boost::signals2::signal<void(const T&)> m_signalValueChanged;

private:
    virtual void signalValueChangedConnected() const {}
    virtual void storeValue(const T& value) = 0;
    virtual T retrieveValue() const = 0;
    virtual void emitValueChangedSignal(const T& value) const { m_signalValueChanged(value); }

    void connectForwarder()
    {
        m_baseClassSignalConnection = connectSignalValueChanged(
            boost::bind(&PropertyAbstract::callBaseClassSignalIfThereAreListeners, this));
    }

    // First slot of the value-changed signal: raises the property-changed
    // signal when anybody listens to it.
    void callBaseClassSignalIfThereAreListeners() const
    {
        if (!m_signalPropertyChanged.empty())
            m_signalPropertyChanged();
    }

    ValidatorPtr m_validator;
    boost::signals2::scoped_connection m_baseClassSignalConnection;
};

extern template class PropertyAbstract<bool>;
extern template class PropertyAbstract<double>;

} // namespace vantrex
