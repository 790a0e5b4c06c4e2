#pragma once
// The decimal text of an unsigned 64-bit number.

#include <sr3access/sr3access_export.h>

#include <cstdint>
#include <string>

namespace SR3Core {

SR3ACCESS_EXPORT std::string toDecimalText(uint64_t value);

} // namespace SR3Core
