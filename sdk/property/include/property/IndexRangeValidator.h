#pragma once
// A range of indices with a step, and the validator that refuses the
// reserved integer values in any of its fields.

#include <property/ValidatorInterface.h>

#include <cstdint>

struct IndexRange_s {
    std::int32_t Min;
    std::int32_t Max;
    std::int32_t Skip;
};

namespace vantrex {

extern template class ValidatorInterface<IndexRange_s>;

// Min, Max and Skip are checked in that order; only the first field holding
// a reserved value (the largest, the smallest and the smallest-plus-one
// 32-bit integers) is reported.
class PROPERTY_EXPORT IndexRangeValidator : public virtual ValidatorInterface<IndexRange_s> {
public:
    IndexRangeValidator();
    ~IndexRangeValidator() override;

    ValidationResult validate(const IndexRange_s& range) const override;
};

} // namespace vantrex
