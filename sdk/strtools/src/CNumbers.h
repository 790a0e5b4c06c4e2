#pragma once
// strtoll/strtoull/strtod in the "C" locale, whatever locale the process set
// (QCoreApplication adopts the user's locale on Linux, which would change the
// decimal point).

namespace vantrex::detail {

long long parseLongLong(const char* text, char** end);
unsigned long long parseULongLong(const char* text, char** end);
// text is NUL-terminated; limit is its terminating NUL (or any point after
// the number's end), which lets plain decimal numbers take a faster parse.
double parseDouble(const char* text, const char* limit, char** end);
// isspace of the "C" locale.
inline bool isCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace vantrex::detail
