#pragma once
// A validator judges a candidate value and answers with a ValidationResult;
// it never throws to say no.

#include <property/ValidationResult.h>
#include <property/property_export.h>

namespace vantrex {

template <typename T>
class PROPERTY_EXPORT ValidatorInterface {
public:
    ValidatorInterface() = default;
    ValidatorInterface(const ValidatorInterface&) = default;
    ValidatorInterface& operator=(const ValidatorInterface&) = default;

    virtual ValidationResult validate(const T& value) const = 0;
    virtual ~ValidatorInterface() = default;
};

} // namespace vantrex

namespace vantrex {
extern template class ValidatorInterface<bool>;
extern template class ValidatorInterface<double>;
} // namespace vantrex
