#include <property/IndexRangeValidator.h>

#include <limits>

namespace vantrex {
namespace {

bool isReserved(std::int32_t value)
{
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
    return value == largest || value == smallest || value == smallest + 1;
}

} // namespace

IndexRangeValidator::IndexRangeValidator() = default;
IndexRangeValidator::~IndexRangeValidator() = default;

ValidationResult IndexRangeValidator::validate(const IndexRange_s& range) const
{
    ValidationResult result;
    if (isReserved(range.Min))
        result.setErrorString("Invalid index range property Min value.");
    else if (isReserved(range.Max))
        result.setErrorString("Invalid index range property Max value.");
    else if (isReserved(range.Skip))
        result.setErrorString("Invalid index range property Skip value.");
    return result;
}

} // namespace vantrex
