#pragma once
// Number and text conversions the readers share. Numbers are read the way
// the C library's atof and atoi read them in the "C" locale, whatever locale
// the process runs in: leading white space, a sign, the longest numeric
// prefix; 0 when there is none.

#include <string>
#include <string_view>

namespace vantrexzq::xyreaders {

// Blanks, tabs, carriage returns and line feeds.
inline constexpr std::string_view kBlanks = " \t\r\n";

double leadingDouble(std::string_view text);
// Saturates to the int range.
int leadingInt(std::string_view text);
// The whole text (leading and trailing white space allowed) is one number.
bool readWholeDouble(std::string_view text, double& value);

// The text without blanks, tabs, carriage returns and line feeds at either end.
std::string trimmedText(std::string_view text);
// "%d" of the value.
inline std::string decimalText(long long value)
{
    return std::to_string(value);
}

} // namespace vantrexzq::xyreaders
