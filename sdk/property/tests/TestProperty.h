#pragma once
// A plain property for the tests: keeps its value in a member and counts
// stores and hook calls.

#include <property/PropertyAbstract.h>

#include <functional>
#include <utility>
#include <vector>

template <typename T>
class TestProperty : public vantrex::PropertyAbstract<T> {
public:
    using Base = vantrex::PropertyAbstract<T>;
    using Base::operator=;

    explicit TestProperty(T initial = T()) : m_value(std::move(initial)) {}
    TestProperty(T initial, typename Base::ValidatorPtr validator)
        : Base(std::move(validator)), m_value(std::move(initial))
    {
    }

    // Adjusts a value on its way into the store (for example a clamp).
    std::function<T(const T&)> adjust;

    int storeCount = 0;
    mutable int valueHookCount = 0;
    mutable int propertyHookCount = 0;
    // Number of value-changed slots seen by each run of the hook.
    mutable std::vector<std::size_t> slotsSeenByHook;

private:
    void storeValue(const T& value) override
    {
        ++storeCount;
        m_value = adjust ? adjust(value) : value;
    }
    T retrieveValue() const override { return m_value; }
    void signalValueChangedConnected() const override
    {
        ++valueHookCount;
        slotsSeenByHook.push_back(this->m_signalValueChanged.num_slots());
    }
    void signalPropertyChangedConnected() const override { ++propertyHookCount; }

    T m_value;
};
