#include "TextFormat.h"

#include <zqcorebase/StringUtils.h>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vantrexzq {
namespace xytext {

namespace {

std::string_view skipBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' ||
                             text.front() == '\n'))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string formatDouble(double value)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

int toInt(std::string_view text)
{
    text = skipBlanks(text);
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return 0;
    return value;
}

double toDouble(std::string_view text)
{
    text = skipBlanks(text);
    double value = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return 0.0;
    return value;
}

std::string trimmed(std::string_view text)
{
    return trimmedCopy(text, " \t\r\n");
}

} // namespace xytext
} // namespace vantrexzq
