#include <zqplotoptions/PlotXml.h>

#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <limits>

#include <locale.h>

namespace vantrexzq {
namespace plotxml {

std::string trimmed(std::string_view text)
{
    return trimmedCopy(text, " \t\r\n");
}

std::string upperTrimmed(std::string_view text)
{
    return toUpperCopy(trimmed(text));
}

namespace {

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

int leadingInt(std::string_view text)
{
    const std::string copy(text);
    const long value = strtol_l(copy.c_str(), nullptr, 10, cLocale());
    return static_cast<int>(std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double leadingDouble(std::string_view text)
{
    const std::string copy(text);
    return strtod_l(copy.c_str(), nullptr, cLocale());
}

std::string formatG(double value, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    return std::string(buffer, result.ptr);
}

} // namespace plotxml
} // namespace vantrexzq
