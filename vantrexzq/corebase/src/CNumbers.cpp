// Numbers read in the "C" locale, whatever locale the process runs in.
#include "CText.h"
#include "PlainDecimal.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <system_error>

namespace vantrexzq::detail {

namespace {

locale_t cLocale()
{
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

const char* skipSpace(const char* p, const char* end)
{
    while (p < end && isSpace(*p))
        ++p;
    return p;
}

// Where from_chars may start for a plain decimal number (digits or a point
// after an optional sign, no hexadecimal prefix), or null when the text needs
// the full strtod syntax. A leading '+' is skipped, which from_chars refuses.
const char* plainDecimalStart(const char* p, const char* end)
{
    const char* digits = (p < end && (*p == '+' || *p == '-')) ? p + 1 : p;
    if (digits >= end || !(isDigit(*digits) || *digits == '.'))
        return nullptr;
    if (digits[0] == '0' && digits + 1 < end && (digits[1] | 0x20) == 'x')
        return nullptr;
    return *p == '+' ? digits : p;
}

// strtod / strtof over a NUL-terminated copy; for the rare texts the fast
// path leaves (inf, nan, hexadecimal, out of range, a lone sign or point).
template <typename Real, typename Parse>
Real slowParse(const char* begin, const char* end, const char** stop, Parse parse)
{
    const std::string copy(begin, end);
    char* copyEnd = nullptr;
    const Real value = parse(copy.c_str(), &copyEnd);
    if (stop)
        *stop = begin + (copyEnd - copy.c_str());
    return value;
}

template <typename Real, typename Parse>
Real parseReal(const char* begin, const char* end, const char** stop, Parse parse)
{
    const char* p = skipSpace(begin, end);
    // Short texts go through the plain-decimal scanner from a padded copy.
    constexpr std::size_t shortText = 48;
    const auto length = static_cast<std::size_t>(end - p);
    if (length <= shortText) {
        char padded[shortText + plainDecimalPadding] = {};
        std::memcpy(padded, p, length);
        Real plain = 0;
        if (const char* last = scanPlainDecimal(padded, padded + length, plain)) {
            if (stop)
                *stop = p + (last - padded);
            return plain;
        }
    }
    if (const char* start = plainDecimalStart(p, end)) {
        Real value = 0;
        const auto [last, error] = std::from_chars(start, end, value);
        if (error == std::errc()) {
            if (stop)
                *stop = last;
            return value;
        }
    }
    return slowParse<Real>(begin, end, stop, parse);
}

} // namespace

double parseCDouble(const char* begin, const char* end, const char** stop)
{
    return parseReal<double>(begin, end, stop, [](const char* text, char** last) {
        const locale_t locale = cLocale();
        return locale ? ::strtod_l(text, last, locale) : std::strtod(text, last);
    });
}

float parseCFloat(const char* begin, const char* end, const char** stop)
{
    return parseReal<float>(begin, end, stop, [](const char* text, char** last) {
        const locale_t locale = cLocale();
        return locale ? ::strtof_l(text, last, locale) : std::strtof(text, last);
    });
}

long long parseCLongLong(const char* begin, const char* end, const char** stop)
{
    const char* p = skipSpace(begin, end);
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    unsigned long long magnitude = 0;
    const auto [last, error] = std::from_chars(p, end, magnitude);
    if (last == p) {
        if (stop)
            *stop = begin;
        return 0;
    }
    if (stop)
        *stop = last;
    const unsigned long long limit =
        negative ? static_cast<unsigned long long>(LLONG_MAX) + 1 : static_cast<unsigned long long>(LLONG_MAX);
    if (error == std::errc::result_out_of_range || magnitude > limit)
        return negative ? LLONG_MIN : LLONG_MAX;
    if (negative)
        return magnitude == limit ? LLONG_MIN : -static_cast<long long>(magnitude);
    return static_cast<long long>(magnitude);
}

double cAtof(std::string_view text)
{
    return parseCDouble(text.data(), text.data() + text.size(), nullptr);
}

int cAtoi(std::string_view text)
{
    const long long value = parseCLongLong(text.data(), text.data() + text.size(), nullptr);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool readWholeDouble(std::string_view text, double& value)
{
    const char* end = text.data() + text.size();
    const char* stop = text.data();
    value = parseCDouble(text.data(), end, &stop);
    return stop != text.data() && stop == end;
}

} // namespace vantrexzq::detail
