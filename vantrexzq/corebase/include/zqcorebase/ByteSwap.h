#pragma once
// Reversing the bytes of 2-, 4- and 8-byte values, one at a time or a whole
// array in place. Values are handled as their bytes: a swapped float or
// double may hold any bit pattern.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vantrexzq {

inline std::uint16_t byteSwapped(std::uint16_t value)
{
    return __builtin_bswap16(value);
}

inline std::uint32_t byteSwapped(std::uint32_t value)
{
    return __builtin_bswap32(value);
}

inline std::uint64_t byteSwapped(std::uint64_t value)
{
    return __builtin_bswap64(value);
}

// Any trivially copyable 2-, 4- or 8-byte value.
template <typename T>
T byteSwappedValue(T value)
{
    static_assert(std::is_trivially_copyable_v<T>, "only plain values can be swapped");
    static_assert(sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8, "2-, 4- or 8-byte values only");
    using Bits = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                    std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
    Bits bits;
    std::memcpy(&bits, &value, sizeof(T));
    bits = byteSwapped(bits);
    std::memcpy(&value, &bits, sizeof(T));
    return value;
}

// Swaps `count` items of `itemSize` bytes (2, 4 or 8) in place; other sizes
// are left as they are.
inline void byteSwapInPlace(void* items, std::size_t itemSize, std::size_t count)
{
    unsigned char* bytes = static_cast<unsigned char*>(items);
    switch (itemSize) {
    case 2:
        for (std::size_t i = 0; i < count; ++i, bytes += 2) {
            std::uint16_t v;
            std::memcpy(&v, bytes, 2);
            v = byteSwapped(v);
            std::memcpy(bytes, &v, 2);
        }
        break;
    case 4:
        for (std::size_t i = 0; i < count; ++i, bytes += 4) {
            std::uint32_t v;
            std::memcpy(&v, bytes, 4);
            v = byteSwapped(v);
            std::memcpy(bytes, &v, 4);
        }
        break;
    case 8:
        for (std::size_t i = 0; i < count; ++i, bytes += 8) {
            std::uint64_t v;
            std::memcpy(&v, bytes, 8);
            v = byteSwapped(v);
            std::memcpy(bytes, &v, 8);
        }
        break;
    default:
        break;
    }
}

} // namespace vantrexzq
