#pragma once
// The default validator of every property: every value is valid.

#include <property/ValidatorInterface.h>

namespace vantrex {

template <typename T>
class PROPERTY_EXPORT AllowAnyValueValidator : public virtual ValidatorInterface<T> {
public:
    AllowAnyValueValidator() = default;

    ValidationResult validate(const T&) const override { return ValidationResult(); }
    ~AllowAnyValueValidator() override = default;
};

extern template class AllowAnyValueValidator<bool>;
extern template class AllowAnyValueValidator<double>;

} // namespace vantrex
