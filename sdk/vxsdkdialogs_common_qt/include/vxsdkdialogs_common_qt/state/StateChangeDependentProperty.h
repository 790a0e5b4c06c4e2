#pragma once
// Read-only properties whose value is computed from the engine when read:
// a read remembers the value and announces it when it moved; the property
// reads itself again on every engine state change its filter accepts, so
// listeners hear of changes without asking. Setting stores nothing. GUI
// thread only.

#include <vxsdkuicommon/StateChangeActionPerformer.h>
#include <vxsdkuicommon/StateChangePredicates.h>

#include <property/AllowAnyValueValidator.h>
#include <property/PropertyAbstract.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <memory>
#include <type_traits>

namespace vantrex {
namespace sdk {
namespace common {
namespace property {

template <typename T>
class StateChangeDependentPropertyAbstract : public vantrex::PropertyAbstract<T> {
public:
    using Filter = vantrex::sdk::ui::common::StateChangePredicateFunction;
    using ValidatorPtr = typename vantrex::PropertyAbstract<T>::ValidatorPtr;

    StateChangeDependentPropertyAbstract()
        : StateChangeDependentPropertyAbstract(defaultValidator(), &vantrex::sdk::ui::common::engineStateChanged)
    {
    }
    explicit StateChangeDependentPropertyAbstract(ValidatorPtr validator)
        : StateChangeDependentPropertyAbstract(std::move(validator), &vantrex::sdk::ui::common::engineStateChanged)
    {
    }
    explicit StateChangeDependentPropertyAbstract(Filter filter)
        : StateChangeDependentPropertyAbstract(defaultValidator(), std::move(filter))
    {
    }
    StateChangeDependentPropertyAbstract(ValidatorPtr validator, Filter filter)
        : vantrex::PropertyAbstract<T>(std::move(validator)),
          m_performer(std::make_unique<vantrex::sdk::ui::common::StateChangeActionPerformer>(
              [this] { this->value(); }, std::move(filter)))
    {
    }
    ~StateChangeDependentPropertyAbstract() override { m_performer.reset(); }

protected:
    // The value computed from the engine.
    virtual T retrieveValueInSubclass() const = 0;

    T retrieveValue() const override
    {
        const T result = retrieveValueInSubclass();
        const T previous = m_lastValue;
        m_lastValue = result;
        if (differs(previous, result))
            this->m_signalValueChanged(result);
        return result;
    }

private:
    static ValidatorPtr defaultValidator() { return boost::make_shared<vantrex::AllowAnyValueValidator<T>>(); }

    static bool differs(const T& a, const T& b)
    {
        if constexpr (std::is_floating_point_v<T>)
            return !(a == b) || std::isnan(a) || std::isnan(b);
        else
            return !(a == b);
    }

    std::unique_ptr<vantrex::sdk::ui::common::StateChangeActionPerformer> m_performer;
    mutable T m_lastValue{};
};

} // namespace property
} // namespace common
} // namespace sdk
} // namespace vantrex
