#pragma once
// A range check with an inclusive, exclusive or absent bound on each side.

#include <property/ValidatorInterface.h>

#include <sstream>

namespace vantrex {

template <typename T>
class PROPERTY_EXPORT BoundedValueValidator : public virtual ValidatorInterface<T> {
public:
    // Any value other than these two leaves that side unchecked.
    enum LowerBound : int { LowerInclusive = 0, LowerExclusive = 1 };
    enum UpperBound : int { UpperInclusive = 0, UpperExclusive = 1 };

    BoundedValueValidator(T minimum, T maximum, LowerBound lower, UpperBound upper)
        : m_minimum(minimum), m_maximum(maximum), m_lower(lower), m_upper(upper)
    {
    }

    ~BoundedValueValidator() override = default;

    // Keeps both bound kinds; no check that the minimum is below the maximum.
    void resetMinMaxValue(T minimum, T maximum)
    {
        m_minimum = minimum;
        m_maximum = maximum;
    }

    // A value fails only when one of the comparisons holds, so a NaN passes.
    // The message names both limits whichever side failed.
    ValidationResult validate(const T& value) const override
    {
        ValidationResult result;
        bool fails = false;
        if (m_lower == LowerInclusive)
            fails = m_minimum > value;
        else if (m_lower == LowerExclusive)
            fails = m_minimum >= value;
        if (!fails) {
            if (m_upper == UpperInclusive)
                fails = value > m_maximum;
            else if (m_upper == UpperExclusive)
                fails = value >= m_maximum;
        }
        if (fails) {
            std::ostringstream message;
            message << "The value must be greater than ";
            if (m_lower == LowerInclusive)
                message << "or equal to ";
            message << m_minimum << " and less than ";
            if (m_upper == UpperInclusive)
                message << "or equal to ";
            message << m_maximum << ".";
            result.setErrorString(message.str());
        }
        return result;
    }

private:
    T m_minimum;
    T m_maximum;
    LowerBound m_lower;
    UpperBound m_upper;
};

} // namespace vantrex
