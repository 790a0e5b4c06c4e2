// Enumeration values that come from outside (a C caller, an argument list, a
// file) may lie beyond the enumerators, and reading such a value through the
// enumeration type is undefined. Their integer is read from their bytes and
// checked first; only a value that passed becomes (or is used as) the type.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <cstring>
#include <type_traits>

namespace vx {

template <typename E>
LgIndex_t enumInteger(const E &value)
{
    static_assert(std::is_enum_v<E>, "an enumeration");
    std::underlying_type_t<E> raw;
    std::memcpy(&raw, &value, sizeof raw);
    return static_cast<LgIndex_t>(raw);
}

// True when the integer of value lies in first..last.
template <typename E>
bool enumWithin(const E &value, E first, E last)
{
    const LgIndex_t v = enumInteger(value);
    return v >= static_cast<LgIndex_t>(first) && v <= static_cast<LgIndex_t>(last);
}

} // namespace vx
