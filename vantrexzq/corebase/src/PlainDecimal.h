#pragma once
// The common shape of numbers in simulator text ("-12.345", "6.5E-3", "7"),
// converted exactly and fast: with at most 19 digits and a decimal exponent
// whose power of ten is exact in the target type, one correctly rounded
// multiplication or division gives the value strtod or strtof gives.
// Anything else is left to the full conversion.
//
// The scanners read up to 8 bytes past `end` (never using them): callers
// guarantee that many readable bytes after the text (plainDecimalPadding).

#include <cstdint>
#include <cstring>

namespace vantrexzq::detail {

constexpr std::size_t plainDecimalPadding = 8;

template <typename Real>
struct PlainDecimalLimits;

template <>
struct PlainDecimalLimits<float> {
    static constexpr std::uint64_t maximumMantissa = std::uint64_t(1) << 24;
    static constexpr int maximumExponent = 10;
};

template <>
struct PlainDecimalLimits<double> {
    static constexpr std::uint64_t maximumMantissa = std::uint64_t(1) << 53;
    static constexpr int maximumExponent = 22;
};

template <typename Real>
inline Real exactPowerOfTen(int exponent)
{
    static constexpr Real powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return powers[exponent];
}

inline std::uint64_t powerOfTenInteger(int exponent)
{
    static constexpr std::uint64_t powers[] = {1,       10,       100,       1000,       10000,
                                               100000,  1000000,  10000000,  100000000};
    return powers[exponent];
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__

// The number of decimal digits at the start of the 8 bytes at p (0 to 8).
inline int leadingDigitCount(const char* p)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, p, 8);
    const std::uint64_t x = bytes ^ 0x3030303030303030ULL; // digits become 0..9
    const std::uint64_t high = x & 0x8080808080808080ULL;
    const std::uint64_t low = (x & 0x7F7F7F7F7F7F7F7FULL) + 0x7676767676767676ULL;
    const std::uint64_t nonDigit = (low | high) & 0x8080808080808080ULL;
    return nonDigit == 0 ? 8 : __builtin_ctzll(nonDigit) / 8;
}

// The value of the n (1 to 8) digits at p.
inline std::uint64_t digitsValue(const char* p, int n)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, p, 8);
    bytes <<= 8 * (8 - n); // the digits to the high bytes, zeros before them
    bytes &= 0x0F0F0F0F0F0F0F0FULL;
    bytes = (bytes * 2561) >> 8;
    bytes = ((bytes & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    return ((bytes & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
}

#else

inline int leadingDigitCount(const char* p)
{
    int n = 0;
    while (n < 8 && static_cast<unsigned>(p[n] - '0') < 10)
        ++n;
    return n;
}

inline std::uint64_t digitsValue(const char* p, int n)
{
    std::uint64_t value = 0;
    for (int i = 0; i < n; ++i)
        value = value * 10 + static_cast<unsigned>(p[i] - '0');
    return value;
}

#endif

// Reads a run of digits at p (not past end) into mantissa; counts them in
// digits. False when more than 19 digits were met in all.
[[gnu::always_inline]] inline bool readDigitRun(const char*& p, const char* end, std::uint64_t& mantissa, int& digits, int& runLength)
{
    runLength = 0;
    for (;;) {
        int n = leadingDigitCount(p);
        if (n > end - p)
            n = static_cast<int>(end - p);
        if (n == 0)
            return true;
        digits += n;
        if (digits > 19)
            return false;
        mantissa = mantissa * powerOfTenInteger(n) + digitsValue(p, n);
        p += n;
        runLength += n;
        if (n < 8)
            return true;
    }
}

// The plain decimal number at p, stopping at the first byte that cannot
// continue it: its end, with the value; null when the text there is no
// plain decimal or does not convert exactly here.
template <typename Real>
[[gnu::always_inline]] inline const char* scanPlainDecimal(const char* p, const char* end, Real& value)
{
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t mantissa = 0;
    int digits = 0;
    int integerDigits = 0;
    if (!readDigitRun(p, end, mantissa, digits, integerDigits))
        return nullptr;
    // "0x..." is hexadecimal to strtod.
    if (integerDigits == 1 && mantissa == 0 && p < end && (*p | 0x20) == 'x')
        return nullptr;
    int exponent = 0;
    int fractionDigits = 0;
    if (p < end && *p == '.') {
        ++p;
        if (!readDigitRun(p, end, mantissa, digits, fractionDigits))
            return nullptr;
        exponent = -fractionDigits;
    }
    if (integerDigits + fractionDigits == 0)
        return nullptr;
    if (p < end && (*p | 0x20) == 'e') {
        const char* q = p + 1;
        bool negativeExponent = false;
        if (q < end && (*q == '-' || *q == '+')) {
            negativeExponent = *q == '-';
            ++q;
        }
        int written = 0;
        const char* first = q;
        for (; q < end && static_cast<unsigned>(*q - '0') < 10; ++q) {
            written = written * 10 + (*q - '0');
            if (written > 1000)
                return nullptr;
        }
        // "1e" or "1e+" ends before the e, as strtod reads it.
        if (q != first) {
            exponent += negativeExponent ? -written : written;
            p = q;
        }
    }
    if (mantissa == 0) {
        value = negative ? -Real(0) : Real(0);
        return p;
    }
    using Limits = PlainDecimalLimits<Real>;
    if (mantissa > Limits::maximumMantissa || exponent < -Limits::maximumExponent
        || exponent > Limits::maximumExponent)
        return nullptr;
    Real result = static_cast<Real>(mantissa);
    result = exponent < 0 ? result / exactPowerOfTen<Real>(-exponent) : result * exactPowerOfTen<Real>(exponent);
    value = negative ? -result : result;
    return p;
}

// An optional sign and up to 18 digits at p: its end with the value, null
// when there is no digit or there are more.
[[gnu::always_inline]] inline const char* scanPlainInteger(const char* p, const char* end, long long& value)
{
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t magnitude = 0;
    int digits = 0;
    int length = 0;
    if (!readDigitRun(p, end, magnitude, digits, length) || length == 0 || digits > 18)
        return nullptr;
    value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    return p;
}

} // namespace vantrexzq::detail
