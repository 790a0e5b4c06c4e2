#include <vxsdkcommon/SerializerInterface.h>
#include <vxsdkcommon/StringFormatter.h>

#include <boost/algorithm/string/trim.hpp>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

const size_t bufferSize = 16384;

// A double truncated toward zero to 32 bits; a value outside the range (or
// not a number) gives the lowest value, as the processor's conversion does.
int32_t truncateToInt32(double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

} // namespace

StringFormatter::StringFormatter() : m_formatting(NumberFormat_BestFloat), m_precision(0) {}

StringFormatter& StringFormatter::formatting(NumberFormat_e format)
{
    m_formatting = static_cast<int>(format);
    return *this;
}

StringFormatter& StringFormatter::precision(uint64_t digits)
{
    m_precision = digits;
    return *this;
}

std::string StringFormatter::format(double value) const
{
    std::string text = convertToString(value);
    if (text.empty() || m_formatting == NumberFormat_TimeDate)
        return text;
    if (m_formatting != NumberFormat_Integer)
        fixExponentDigits(text);
    boost::algorithm::trim(text);
    if (m_formatting == NumberFormat_SuperScript)
        convertToSuperScript(text);
    return text;
}

std::string StringFormatter::convertToString(double value) const
{
    // Output is cut at 16,383 characters, so no larger precision shows.
    const int digits = static_cast<int>(std::min<uint64_t>(m_precision, bufferSize - 1));
    switch (m_formatting) {
    case 0: {
        double clamped = std::max(-2e9, std::min(2e9, value));
        clamped += clamped >= 0 ? 0.499 : -0.499;
        return formatString("%ld", static_cast<long>(truncateToInt32(clamped)));
    }
    case 1:
        return formatString("%.*lf", digits, value);
    case 2:
    case 4:
        return formatString("%.*E", digits, value);
    case 3:
    case 9:
        return formatString("%G", value);
    case 6:
        return formatString("%G", static_cast<double>(truncateToInt32(value + 0.499)));
    default:
        return std::string();
    }
}

void StringFormatter::fixExponentDigits(std::string& text) const
{
    const size_t e = text.find('E');
    if (e == std::string::npos)
        return;
    size_t p = e + 1;
    if (p < text.size() && (text[p] == '-' || text[p] == '+'))
        ++p;
    uint16_t exponent = 0;
    for (size_t i = p; i < text.size(); ++i)
        exponent = static_cast<uint16_t>(exponent * 10 + (text[i] - '0'));
    const std::string digits = exponent <= 99 ? formatString("%02d", static_cast<int>(exponent))
                                              : formatString("%3d", static_cast<int>(exponent));
    text.replace(p, 3, digits);
}

void StringFormatter::convertToSuperScript(std::string& text) const
{
    const size_t e = text.find('E');
    if (e == std::string::npos)
        return;
    text.replace(e, 1, "x10<sup>");
    text += "</sup>";
}

std::string StringFormatter::formatString(const char* format, ...) const
{
    std::vector<char> buffer(bufferSize, '\0');
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    buffer.back() = '\0';
    return std::string(buffer.data());
}

namespace vantrex {
namespace common {
SerializerInterface::~SerializerInterface() = default;
} // namespace common
} // namespace vantrex
