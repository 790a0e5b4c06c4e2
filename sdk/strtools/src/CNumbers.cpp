#include "CNumbers.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <system_error>

namespace vantrex::detail {
namespace {

locale_t cLocale()
{
    static const locale_t loc = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

double slowParseDouble(const char* text, char** end)
{
    const locale_t loc = cLocale();
    return loc ? ::strtod_l(text, end, loc) : std::strtod(text, end);
}

} // namespace

// The "C" locale always exists; the plain functions are a fallback only.
long long parseLongLong(const char* text, char** end)
{
    const locale_t loc = cLocale();
    return loc ? ::strtoll_l(text, end, 10, loc) : std::strtoll(text, end, 10);
}

unsigned long long parseULongLong(const char* text, char** end)
{
    const locale_t loc = cLocale();
    return loc ? ::strtoull_l(text, end, 10, loc) : std::strtoull(text, end, 10);
}

// Plain decimal numbers go through from_chars, which rounds exactly as strtod
// does and is several times faster. Everything else (hexadecimal, inf, nan,
// a leading '+' before a sign, values out of range) is left to strtod.
double parseDouble(const char* text, const char* limit, char** end)
{
    const char* p = text;
    while (p < limit && isCSpace(*p))
        ++p;
    const char* digits = (p < limit && (*p == '+' || *p == '-')) ? p + 1 : p;
    if (digits < limit && (isDigit(*digits) || *digits == '.')
        && !(digits[0] == '0' && digits + 1 < limit && (digits[1] | 0x20) == 'x')) {
        double value = 0.0;
        const auto [stop, error] = std::from_chars(*p == '+' ? digits : p, limit, value);
        if (error == std::errc()) {
            if (end)
                *end = const_cast<char*>(stop);
            return value;
        }
    }
    return slowParseDouble(text, end);
}

} // namespace vantrex::detail
