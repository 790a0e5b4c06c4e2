#include <property/PercentageValidator.h>

namespace vantrex {

PercentageValidator::PercentageValidator() = default;
PercentageValidator::~PercentageValidator() = default;

ValidationResult PercentageValidator::validate(const double& value) const
{
    ValidationResult result;
    if (value < 0.0 || value > 1.0)
        result.setErrorString("Invalid percentage property value; value must be between 0 and 1 inclusive.");
    return result;
}

} // namespace vantrex
