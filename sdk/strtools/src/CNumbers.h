#pragma once
// strtoll/strtoull/strtod in the "C" locale, whatever locale the process set
// (QCoreApplication adopts the user's locale on Linux, which would change the
// decimal point).

namespace vantrex::detail {

long long parseLongLong(const char* text, char** end);
unsigned long long parseULongLong(const char* text, char** end);
double parseDouble(const char* text, char** end);
// isspace of the "C" locale.
inline bool isCSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace vantrex::detail
