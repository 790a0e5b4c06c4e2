#pragma once
// Classic ("C" locale) character classes and number reading shared by the
// utilities; independent of the process locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrexzq::detail {

inline bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text without classic space bytes at either end.
std::string spaceTrimmed(std::string_view text);

// atof / atoi in the "C" locale: the number at the start of the text (leading
// white space allowed), 0 when there is none. cAtoi saturates to int.
double cAtof(std::string_view text);
int cAtoi(std::string_view text);

// strtod in the "C" locale over the whole text: true when a number was read
// and nothing but nothing follows it.
bool readWholeDouble(std::string_view text, double& value);

// strtod / strtof / strtoll (base 10) in the "C" locale over [begin, end),
// which need not be NUL-terminated: leading white space and a sign allowed,
// the parse stops at the first byte that cannot continue the number. *stop
// (when given) is where the number ended, begin when there was none (the
// value is then 0). Plain decimal numbers take a from_chars fast path that
// rounds as strtod and strtof do. parseCLongLong saturates out-of-range
// values.
double parseCDouble(const char* begin, const char* end, const char** stop);
float parseCFloat(const char* begin, const char* end, const char** stop);
long long parseCLongLong(const char* begin, const char* end, const char** stop);

} // namespace vantrexzq::detail
