#include <sr3access/core/DecimalText.h>

#include <cinttypes>
#include <cstdio>

namespace SR3Core {

std::string toDecimalText(uint64_t value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%" PRIu64, value);
    return text;
}

} // namespace SR3Core
