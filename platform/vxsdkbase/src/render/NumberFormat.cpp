#include "render/NumberFormat.h"

#include "core/DateFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vx {
namespace {

std::string printf1(const char *format, int precision, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    return buffer;
}

// "1.50" -> "1.5", "2.00" -> "2": trailing zeros of a fraction go.
std::string trimZeros(std::string s)
{
    const size_t point = s.find('.');
    if (point == std::string::npos)
        return s;
    size_t end = s.size();
    while (end > point + 1 && s[end - 1] == '0')
        --end;
    if (end == point + 1)
        --end;
    return s.substr(0, end);
}

std::string superscript(long long n)
{
    static const char *const digits[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out = n < 0 ? "⁻" : "";
    const std::string plain = std::to_string(n < 0 ? -n : n);
    for (char c : plain)
        out += digits[c - '0'];
    return out;
}

std::string superscriptForm(double value, int significant)
{
    if (value == 0.0)
        return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const double mantissa = value / std::pow(10.0, exponent);
    const std::string m = trimZeros(printf1("%.*f", std::max(0, significant - 1), mantissa));
    if (exponent == 0)
        return m;
    return (m == "1" ? std::string() : m + "×") + "10" + superscript(exponent);
}

} // namespace

std::string formatNumber(double value, const NumberFormat &f)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Inf" : "-Inf";
    if (value == 0.0)
        value = 0.0; // no "-0"
    const int precision = std::max(0, std::min(f.precision, 15));
    switch (f.formatting) {
    case NumberFormat_Integer: {
        const double r = std::round(value);
        return printf1("%.*f", 0, r == 0.0 ? 0.0 : r);
    }
    case NumberFormat_FixedFloat:
        return printf1("%.*f", precision, value);
    case NumberFormat_Exponential:
        return printf1("%.*e", precision, value);
    case NumberFormat_SuperScript:
        return superscriptForm(value, std::max(1, precision));
    case NumberFormat_LogSuperScript: {
        if (value > 0.0) {
            const double e = std::log10(value);
            if (std::abs(e - std::round(e)) < 1e-9)
                return "10" + superscript(static_cast<long long>(std::round(e)));
        }
        return superscriptForm(value, std::max(1, precision));
    }
    case NumberFormat_TimeDate:
        if (std::abs(value) <= 3.0e6 && !f.timeDateFormat.empty())
            return formatTimeDate(value, f.timeDateFormat);
        break;
    default:
        break;
    }
    return printf1("%.*g", std::max(1, precision), value);
}

} // namespace vx
