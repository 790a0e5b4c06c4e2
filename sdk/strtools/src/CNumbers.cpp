#include "CNumbers.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace vantrex::detail {
namespace {

locale_t cLocale()
{
    static const locale_t loc = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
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

double parseDouble(const char* text, char** end)
{
    const locale_t loc = cLocale();
    return loc ? ::strtod_l(text, end, loc) : std::strtod(text, end);
}

} // namespace vantrex::detail
