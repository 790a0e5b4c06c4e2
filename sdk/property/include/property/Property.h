#pragma once
// The plain property: it keeps its value itself. Without a validator every
// value is accepted; a default-constructed value is T() (false, 0, "").

#include <property/PropertyAbstract.h>

#include <utility>

namespace vantrex {

template <typename T>
class Property : public PropertyAbstract<T> {
public:
    using PropertyAbstract<T>::operator=;

    Property() : m_value() {}
    explicit Property(const T& value) : m_value(value) {}
    Property(const T& value, typename PropertyAbstract<T>::ValidatorPtr validator)
        : PropertyAbstract<T>(std::move(validator)), m_value(value)
    {
    }
    ~Property() override = default;

private:
    void storeValue(const T& value) override { m_value = value; }
    T retrieveValue() const override { return m_value; }

    T m_value;
};

} // namespace vantrex
