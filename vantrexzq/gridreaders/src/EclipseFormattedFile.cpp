// The formatted (text) form of Eclipse keyword files: header lines with the
// quoted name, the count and the quoted type, then the elements as decimal
// numbers, T / F logicals or quoted strings on as many lines as needed.
#include <zqgridreaders/EclipseFileBase.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace vantrexzq {

namespace {

// Line limits (characters + 1) of the header and number readers and of the
// string reader.
constexpr int shortLine = 255;
constexpr int longLine = 511;
constexpr std::string_view numberSeparators = " ,\t\r\n";

template <typename Each>
void forEachToken(std::string_view line, std::string_view separators, Each&& each)
{
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t first = line.find_first_not_of(separators, at);
        if (first == std::string_view::npos)
            return;
        const std::size_t last = std::min(line.find_first_of(separators, first), line.size());
        each(line.substr(first, last - first));
        at = last;
    }
}

// The texts between pairs of single quotes.
template <typename Each>
void forEachQuoted(std::string_view line, Each&& each)
{
    std::size_t at = 0;
    while (true) {
        const std::size_t open = line.find('\'', at);
        if (open == std::string_view::npos)
            return;
        const std::size_t close = line.find('\'', open + 1);
        if (close == std::string_view::npos)
            return;
        each(line.substr(open + 1, close - open - 1));
        at = close + 1;
    }
}

// The leading decimal integer of the token (a "+" allowed), clamped to 32
// bits; 0 when there is none.
std::int32_t leadingInt(std::string_view token)
{
    if (!token.empty() && token.front() == '+')
        token.remove_prefix(1);
    std::int64_t value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return token.front() == '-' ? std::numeric_limits<std::int32_t>::min()
                                    : std::numeric_limits<std::int32_t>::max();
    if (result.ec != std::errc())
        return 0;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The infinity or zero a decimal beyond the range of double stands for.
double outOfRange(const char* text, std::size_t n)
{
    const char* exponent = std::find(text, text + n, 'E');
    if (exponent + 1 < text + n && exponent[1] == '-')
        return 0.0;
    return text[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

// The leading decimal number of the token, an exponent written with D or E;
// 0 when there is none.
template <typename T>
T leadingNumber(std::string_view token)
{
    if (!token.empty() && token.front() == '+')
        token.remove_prefix(1);
    char text[64];
    const std::size_t n = std::min(token.size(), sizeof text);
    for (std::size_t i = 0; i < n; ++i)
        text[i] = token[i] == 'D' || token[i] == 'd' ? 'E' : token[i];
    T value = 0;
    const auto result = std::from_chars(text, text + n, value);
    if (result.ec == std::errc())
        return value;
    if (result.ec != std::errc::result_out_of_range)
        return T(0);
    // Beyond the range of T: the nearest T of the value as a double.
    double wide = 0.0;
    const auto widened = std::from_chars(text, text + n, wide);
    if (widened.ec != std::errc())
        wide = outOfRange(text, n);
    if (std::fabs(wide) > static_cast<double>(std::numeric_limits<T>::max()))
        return wide < 0.0 ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return static_cast<T>(wide);
}

std::int32_t logicalValue(std::string_view token)
{
    if (!token.empty() && token.front() == '.')
        token.remove_prefix(1);
    return !token.empty() && (token.front() == 'T' || token.front() == 't') ? 1 : 0;
}

} // namespace

bool EclipseFileBase::readFormattedLine(std::string& line, int limit)
{
    char buffer[longLine + 1];
    line.clear();
    if (!file() || !file()->readLine(buffer, std::clamp(limit, 2, longLine + 1)))
        return false;
    line.assign(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return true;
}

int EclipseFileBase::readFormattedHeader(int& code, std::int32_t& count, int& type, std::string* name)
{
    code = EclNoHeader;
    count = 0;
    type = EclNoType;
    char padded[8];
    std::fill(padded, padded + 8, ' ');
    if (name)
        name->assign(padded, 8);
    std::string line;
    if (!readFormattedLine(line, shortLine) || line.empty())
        return Ok;
    int token = 0;
    int result = Ok;
    forEachToken(line, " ,\t\n", [&](std::string_view text) {
        if (text == "'")
            return;
        switch (token++) {
        case 0: {
            const std::string_view keyword = text.substr(1, 8);
            std::copy(keyword.begin(), keyword.end(), padded);
            code = eclipseKeywordCode(std::string_view(padded, 8));
            if (name)
                name->assign(padded, 8);
            break;
        }
        case 1:
            count = leadingInt(text);
            break;
        case 2:
            result = typeCode(trimmedCopy(text, "' \t\r\n"), type);
            break;
        default:
            result = BadRecord;
            break;
        }
    });
    if (token < 3)
        result = BadRecord;
    return result;
}

template <typename T, typename Convert>
int EclipseFileBase::readFormattedNumbers(std::int32_t count, std::vector<T>& values, Convert&& convert)
{
    values.clear();
    if (count <= 0)
        return Ok;
    if (!file())
        return BadRecord;
    // A value takes at least two characters of text.
    values.reserve(static_cast<std::size_t>(std::min<std::int64_t>(count, file()->remainingBytes() / 2 + 1)));
    const auto wanted = static_cast<std::size_t>(count);
    bool tooMany = false;
    std::string line;
    while (values.size() < wanted && readFormattedLine(line, shortLine)) {
        forEachToken(line, numberSeparators, [&](std::string_view token) {
            if (values.size() < wanted)
                values.push_back(convert(token));
            else
                tooMany = true;
        });
    }
    return values.size() == wanted && !tooMany ? Ok : BadRecord;
}

int EclipseFileBase::readFormattedInts(std::int32_t count, std::vector<std::int32_t>& values)
{
    return readFormattedNumbers(count, values, leadingInt);
}

int EclipseFileBase::readFormattedFloats(std::int32_t count, std::vector<float>& values)
{
    return readFormattedNumbers(count, values, leadingNumber<float>);
}

int EclipseFileBase::readFormattedDoubles(std::int32_t count, std::vector<double>& values)
{
    return readFormattedNumbers(count, values, leadingNumber<double>);
}

int EclipseFileBase::readFormattedLogicals(std::int32_t count, std::vector<std::int32_t>& values)
{
    return readFormattedNumbers(count, values, logicalValue);
}

int EclipseFileBase::readFormattedStrings(std::int32_t count, std::int64_t width, std::vector<std::string>& strings)
{
    if (count <= 0) {
        strings.clear();
        return Ok;
    }
    if (!file() || width <= 0)
        return BadRecord;
    std::vector<std::string> collected;
    collected.reserve(static_cast<std::size_t>(std::min<std::int64_t>(count, file()->remainingBytes() / (width + 2) + 1)));
    std::string line;
    while (static_cast<std::int64_t>(collected.size()) < count && readFormattedLine(line, longLine)) {
        forEachQuoted(line, [&](std::string_view text) {
            if (static_cast<std::int64_t>(text.size()) == width)
                collected.emplace_back(text);
        });
    }
    if (static_cast<std::int64_t>(collected.size()) != count)
        return BadRecord;
    strings.swap(collected);
    return Ok;
}

int EclipseFileBase::readFormattedStringsOfType(std::int32_t count, int type, std::vector<std::string>& strings)
{
    return readFormattedStrings(count, type == EclCharN ? m_characterWidth : 8, strings);
}

int EclipseFileBase::readFormattedWords(std::int32_t count, char* words)
{
    if (count <= 0)
        return Ok;
    if (!file())
        return BadRecord;
    std::int64_t found = 0;
    std::string line;
    while (found < count && readFormattedLine(line, shortLine)) {
        forEachQuoted(line, [&](std::string_view text) {
            if (found < count) {
                char* word = words + found * 8;
                std::fill(word, word + 8, '\0');
                std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 8), word);
            }
            ++found;
        });
    }
    return found == count ? Ok : BadRecord;
}

int EclipseFileBase::discardFormattedData(std::int32_t count, int type)
{
    if (count <= 0)
        return Ok;
    switch (type) {
    case EclInte: {
        std::vector<std::int32_t> values;
        return readFormattedInts(count, values);
    }
    case EclReal: {
        std::vector<float> values;
        return readFormattedFloats(count, values);
    }
    case EclDoub: {
        std::vector<double> values;
        return readFormattedDoubles(count, values);
    }
    case EclLogi: {
        std::vector<std::int32_t> values;
        return readFormattedLogicals(count, values);
    }
    case EclChar:
    case EclCharN: {
        std::vector<std::string> strings;
        return readFormattedStringsOfType(count, type, strings);
    }
    default:
        return BadRecord;
    }
}

} // namespace vantrexzq
