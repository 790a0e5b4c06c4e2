#pragma once
// Equality of property values. An enumeration is compared by its underlying
// integer, read from the object's bytes: a value from outside (a C caller,
// the engine) may lie beyond the enumerators, and reading such a value
// through the enumeration type is undefined.

#include <cstring>
#include <type_traits>

namespace vantrex {

template <typename T, typename = std::enable_if_t<std::is_enum_v<T>>>
std::underlying_type_t<T> underlyingValue(const T& value)
{
    std::underlying_type_t<T> raw;
    std::memcpy(&raw, &value, sizeof raw);
    return raw;
}

template <typename T>
bool sameValue(const T& a, const T& b)
{
    if constexpr (std::is_enum_v<T>)
        return underlyingValue(a) == underlyingValue(b);
    else
        return a == b;
}

} // namespace vantrex
