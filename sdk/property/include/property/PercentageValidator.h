#pragma once
// Accepts fractions from 0 to 1 inclusive (and NaN, which compares with neither bound).

#include <property/ValidatorInterface.h>

namespace vantrex {

class PROPERTY_EXPORT PercentageValidator : public virtual ValidatorInterface<double> {
public:
    PercentageValidator();
    ~PercentageValidator() override;

    ValidationResult validate(const double& value) const override;
};

} // namespace vantrex
