#include <vxtoolbox/StrUtil.h>

#include <cctype>
#include <limits>

namespace vantrex {
namespace toolbox {

void StrUtil::toUpper(std::string& text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
}

bool StrUtil::scanForLgIndex(const std::string& text, long long* result)
{
    if (!result)
        return false;
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return false;
    // Accumulate as a negative number, which has the larger range.
    const long long min = std::numeric_limits<long long>::min();
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        const int digit = text[i] - '0';
        if (value < (min + digit) / 10)
            return false;
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == min)
            return false;
        value = -value;
    }
    *result = value;
    return true;
}

bool StrUtil::scanForLgIndex(const std::string& text, long* result)
{
    static_assert(sizeof(long) == sizeof(long long), "64-bit long expected");
    long long value = 0;
    if (!result || !scanForLgIndex(text, &value))
        return false;
    *result = static_cast<long>(value);
    return true;
}

} // namespace toolbox
} // namespace vantrex
