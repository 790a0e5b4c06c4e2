#pragma once
// The attribute text of a user equation in project files: "1,<entity
// kinds>,<active files only>", and the test the equation table makes of an
// equation's results.

#include <zqgridreaders/zqgridreaders_export.h>

#include <string>
#include <string_view>

namespace vantrexzq {

struct EquationRecord;

// "1," then the entity kinds and the active-files flag, in decimal.
ZQGRIDREADERS_EXPORT std::string formatEquationAttributes(const EquationRecord& equation);
// Reads the first three unsigned numbers separated by commas (blanks around
// them allowed, anything after the third ignored): the second becomes the
// entity kinds, the third the active-files flag when it is 0 or 1. A text of
// another form, or a number beyond 32 bits, leaves the rest unchanged.
ZQGRIDREADERS_EXPORT void parseEquationAttributes(EquationRecord& equation, std::string_view text);
// No data file of the equation's results lists an entity kind.
ZQGRIDREADERS_EXPORT bool hasNoSubEntries(const EquationRecord& equation);

} // namespace vantrexzq
