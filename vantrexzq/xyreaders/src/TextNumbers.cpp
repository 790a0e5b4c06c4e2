#include "TextNumbers.h"

#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace vantrexzq::xyreaders {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view skipSpace(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    return text.substr(at);
}

// The number at the start of the text: value and the characters it took (0
// when there is none).
std::size_t parseLeadingDouble(std::string_view text, double& value)
{
    value = 0.0;
    bool negative = false;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    double parsed = 0.0;
    const auto result = std::from_chars(first, last, parsed);
    if (result.ptr == first)
        return 0;
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: atof gives infinity or 0.
        const std::string_view digits(first, static_cast<std::size_t>(result.ptr - first));
        const std::size_t e = digits.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        parsed = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    value = negative ? -parsed : parsed;
    return at + static_cast<std::size_t>(result.ptr - first);
}

} // namespace

double leadingDouble(std::string_view text)
{
    double value = 0.0;
    parseLeadingDouble(skipSpace(text), value);
    return value;
}

int leadingInt(std::string_view text)
{
    text = skipSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long value = 0;
    std::size_t at = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            value = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

bool readWholeDouble(std::string_view text, double& value)
{
    text = skipSpace(text);
    const std::size_t taken = parseLeadingDouble(text, value);
    if (taken == 0)
        return false;
    return skipSpace(text.substr(taken)).empty();
}

std::string trimmedText(std::string_view text)
{
    return trimmedCopy(text, kBlanks);
}

} // namespace vantrexzq::xyreaders
