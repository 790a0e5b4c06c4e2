#include <zqcorebase/StringUtils.h>

#include "CText.h"

#include <boost/format.hpp>

#include <algorithm>
#include <climits>
#include <regex>

namespace vantrexzq {

namespace detail {

std::string spaceTrimmed(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

} // namespace detail

using detail::isDigit;
using detail::isSpace;

// --- case conversion and comparison ---------------------------------------

char charToLower(char c)
{
    return detail::lower(c);
}

char charToUpper(char c)
{
    return detail::upper(c);
}

void toLowerInPlace(std::string& text)
{
    for (char& c : text)
        c = detail::lower(c);
}

std::string toLowerCopy(std::string_view text)
{
    std::string copy(text);
    toLowerInPlace(copy);
    return copy;
}

void toUpperInPlace(std::string& text)
{
    for (char& c : text)
        c = detail::upper(c);
}

std::string toUpperCopy(std::string_view text)
{
    std::string copy(text);
    toUpperInPlace(copy);
    return copy;
}

int upperCaseAsciiInPlace(std::string& text)
{
    toUpperInPlace(text);
    return 0;
}

std::string upperCaseCopyOfText(std::string_view text)
{
    return toUpperCopy(text);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (detail::lower(a[i]) != detail::lower(b[i]))
            return false;
    }
    return true;
}

bool charEqualsIgnoreCase(char a, char b)
{
    return detail::lower(a) == detail::lower(b);
}

bool charLessIgnoreCase(char a, char b)
{
    return static_cast<unsigned char>(detail::lower(a)) < static_cast<unsigned char>(detail::lower(b));
}

std::int64_t indexOfIgnoreCase(std::string_view name, const std::vector<std::string>& list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (equalsIgnoreCase(name, list[i]))
            return static_cast<std::int64_t>(i);
    }
    return -1;
}

NameMatcher::NameMatcher(std::string name, bool caseSensitive)
    : name(std::move(name)), caseSensitive(caseSensitive)
{
}

bool NameMatcher::operator()(std::string_view candidate) const
{
    return caseSensitive ? candidate == name : equalsIgnoreCase(candidate, name);
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// --- classification --------------------------------------------------------

bool hasNonDigit(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return !isDigit(c); });
}

bool isNumber(std::string_view text)
{
    double value = 0.0;
    return !text.empty() && detail::readWholeDouble(text, value);
}

bool isDigitChar(char c)
{
    return isDigit(c);
}

bool isNncName(std::string_view text)
{
    return startsWith(text, "NNC_UP_") || startsWith(text, "NNC_DN_");
}

bool hasUnquotedComma(std::string_view text)
{
    char quote = '\0';
    for (char c : text) {
        if (quote != '\0') {
            if (c == quote)
                quote = '\0';
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ',') {
            return true;
        }
    }
    return false;
}

bool hasTextNotQuestion(std::string_view text)
{
    return !text.empty() && text.front() != '?';
}

std::int32_t foldCode(std::int32_t value)
{
    if (value < 4)
        return value;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value - 4) % 3U) + 1;
}

bool isCodeOutside4To6(unsigned int code)
{
    return code < 4 || code > 6;
}

bool isCodeGroupC(std::string_view text)
{
    if (text.size() < 3)
        return false;
    if (text[0] == 'C')
        return text[2] == 'P' || text[2] == 'I';
    return (text[2] == 'C' || text[2] == 'T') && (text[1] == 'P' || text[1] == 'I');
}

bool isCodeGroupQ(std::string_view text)
{
    if (text.size() < 3)
        return false;
    if (text[0] == 'Q')
        return text[2] == 'P' || text[2] == 'I';
    return text[2] == 'R' && (text[1] == 'F' || text[1] == 'I' || text[1] == 'P');
}

bool isCodeSetA(unsigned int code)
{
    return code == 4 || code == 10 || code == 11;
}

bool isCodeSetB(unsigned int code)
{
    return code == 4 || (code >= 15 && code <= 18);
}

bool isCodeSetC(unsigned int code)
{
    return code == 3 || (code >= 11 && code <= 14);
}

// --- trimming and blank removal -------------------------------------------

std::size_t trimString(std::string& text)
{
    trim(text, " \t\n");
    return text.size();
}

void trimCString(std::string& text)
{
    trimRight(text, " \r\n");
    trimLeft(text, " ");
}

std::int64_t findLastNotOf(std::string_view text, std::string_view set)
{
    const std::size_t index = text.find_last_not_of(set);
    return index == std::string_view::npos ? -1 : static_cast<std::int64_t>(index);
}

void trimRight(std::string& text, std::string_view set)
{
    text.resize(static_cast<std::size_t>(findLastNotOf(text, set) + 1));
}

std::string trimRightCopy(std::string_view text, std::string_view set)
{
    std::string copy(text);
    trimRight(copy, set);
    return copy;
}

void trimLeft(std::string& text, std::string_view set)
{
    const std::size_t first = text.find_first_not_of(set);
    text.erase(0, first == std::string::npos ? text.size() : first);
}

std::string trimLeftCopy(std::string_view text, std::string_view set)
{
    std::string copy(text);
    trimLeft(copy, set);
    return copy;
}

void trim(std::string& text, std::string_view set)
{
    trimRight(text, set);
    trimLeft(text, set);
}

std::string trimmedCopy(std::string_view text, std::string_view set)
{
    std::string copy(text);
    trim(copy, set);
    return copy;
}

std::string trimmedCopyLimited(std::string_view text, std::string_view set, std::size_t maximumLength)
{
    std::string copy = trimmedCopy(text, set);
    if (copy.size() > maximumLength)
        copy.resize(maximumLength);
    return copy;
}

std::string rightTrimmedCopy(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1]))
        --end;
    return std::string(text.substr(0, end));
}

std::size_t removeBlanksInPlace(std::string& text)
{
    eraseChars(text, " ");
    return text.size();
}

std::string strippedCopy(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (static_cast<signed char>(c) > 32)
            result.push_back(c);
    }
    return result;
}

std::string strippedUpperCopy(std::string_view text)
{
    std::string result = strippedCopy(text);
    toUpperInPlace(result);
    return result;
}

void removeBlanksInBraces(std::string& text)
{
    for (std::size_t at = text.find("{ "); at != std::string::npos; at = text.find("{ ", at))
        text.erase(at + 1, 1);
    for (std::size_t at = text.find(" }"); at != std::string::npos; at = text.find(" }", at ? at - 1 : 0))
        text.erase(at, 1);
}

// --- replacing and escaping -----------------------------------------------

void replaceChar(std::string& text, char oldChar, char newChar)
{
    std::replace(text.begin(), text.end(), oldChar, newChar);
}

void eraseChars(std::string& text, std::string_view set)
{
    text.erase(std::remove_if(text.begin(), text.end(),
                              [set](char c) { return set.find(c) != std::string_view::npos; }),
               text.end());
}

void replaceInvalidFileNameChars(std::string& text)
{
    static constexpr std::string_view invalid = "\\/|:*?\"<>";
    for (char& c : text) {
        if (invalid.find(c) != std::string_view::npos)
            c = '-';
    }
}

std::string replaceInvalidFileNameRuns(std::string_view text, std::string_view replacement)
{
    try {
        static const std::regex runs(R"([\\/:"*?<>|\x00-\x1F]+)", std::regex::ECMAScript);
        return std::regex_replace(std::string(text), runs, std::string(replacement));
    } catch (const std::regex_error&) {
        return std::string();
    }
}

namespace {

bool isTextSpecial(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 91 && byte <= 96;
}

} // namespace

std::string escapeTextSpecialChars(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (isTextSpecial(c))
            result.push_back('\\');
        result.push_back(c);
    }
    return result;
}

bool escapeTextSpecialCharsToBuffer(char* destination, std::string_view text, std::size_t capacity)
{
    if (destination == nullptr || capacity == 0)
        return text.empty();
    std::size_t written = 0;
    bool complete = true;
    for (char c : text) {
        const std::size_t needed = isTextSpecial(c) ? 2 : 1;
        if (written + needed > capacity - 1) {
            complete = false;
            break;
        }
        if (needed == 2)
            destination[written++] = '\\';
        destination[written++] = c;
    }
    destination[written] = '\0';
    return complete;
}

void shortenExponents(std::string& text)
{
    for (const char* marker : {"e+0", "e-0"}) {
        std::size_t at = 0;
        while ((at = text.find(marker, at)) != std::string::npos) {
            const std::size_t zero = at + 2;
            if (zero + 1 < text.size() && isDigit(text[zero + 1]))
                text.erase(zero, 1); // a further digit follows: the zero goes
            else
                at = zero + 1; // the exponent's last digit stays
        }
    }
}

// --- composing -------------------------------------------------------------

std::string wrapText(std::string_view text)
{
    constexpr std::size_t window = 41;
    std::string result;
    std::string_view rest = text;
    while (rest.size() >= window) {
        const std::size_t blank = rest.substr(0, window).rfind(' ');
        if (blank == std::string_view::npos)
            break;
        if (!result.empty())
            result.push_back('\n');
        result.append(rest.substr(0, blank));
        rest.remove_prefix(blank + 1);
    }
    if (!rest.empty()) {
        if (!result.empty())
            result.push_back('\n');
        result.append(rest);
    }
    return result;
}

void elideMiddle(std::string& text, std::size_t maximumLength)
{
    if (text.size() <= maximumLength)
        return;
    if (maximumLength < 4) {
        text.resize(maximumLength);
        return;
    }
    const std::size_t head = maximumLength / 2 - 1;
    const std::size_t tail = maximumLength - head - 3;
    text = text.substr(0, head) + "..." + text.substr(text.size() - tail);
}

void appendToList(std::string& list, std::string_view item)
{
    if (item.empty())
        return;
    if (!list.empty())
        list.append(", ");
    list.append(item);
}

std::string& padLeft(std::size_t width, std::string& text)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

std::string& padRight(std::size_t width, std::string& text)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

std::string kAveragedName(std::string_view name)
{
    return std::string(name) + " (KSum/KAvg)";
}

std::string formatText(const std::string& format, const std::string& first, const std::string& second)
{
    if (first.empty())
        return format;
    try {
        boost::format formatter;
        formatter.exceptions(boost::io::no_error_bits);
        formatter.parse(format);
        formatter % first;
        if (!second.empty())
            formatter % second;
        return formatter.str();
    } catch (const std::exception&) {
        return format;
    }
}

std::string platformName(bool shortForm)
{
    return shortForm ? "LINUX" : "LINUX (64-bit)";
}

} // namespace vantrexzq
