#include <zqcorebase/Tokens.h>

#include <zqcorebase/StringUtils.h>

#include "CText.h"

#include <strtools/LexicalCast.h>

#include <boost/format.hpp>

#include <algorithm>
#include <climits>
#include <cstring>
#include <regex>
#include <set>

namespace vantrexzq {

// --- splitting and tokens --------------------------------------------------

const std::string& byteOrderMark()
{
    static const std::string mark("\xEF\xBB\xBF");
    return mark;
}

namespace {

std::string_view withoutByteOrderMark(std::string_view text)
{
    if (text.size() >= 3 && text.substr(0, 3) == byteOrderMark())
        text.remove_prefix(3);
    return text;
}

} // namespace

std::string stripByteOrderMark(std::string_view text)
{
    return std::string(withoutByteOrderMark(text));
}

std::size_t splitString(std::string_view text, std::vector<std::string>& tokens, std::string_view delimiters)
{
    tokens.clear();
    text = withoutByteOrderMark(text);
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        tokens.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = text.find_first_not_of(delimiters, end);
    }
    return tokens.size();
}

std::size_t splitAtCommas(std::string_view text, std::vector<std::string>& tokens)
{
    tokens.clear();
    text = withoutByteOrderMark(text);
    if (text.empty())
        return 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            tokens.emplace_back(text.substr(start));
            break;
        }
        tokens.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return tokens.size();
}

void splitQuoted(std::string_view text, std::vector<std::string>& tokens, std::string_view delimiters,
                 std::string_view quote)
{
    tokens.clear();
    const char quoteChar = std::string(quote).at(0);
    std::string copy(withoutByteOrderMark(text));
    if (quote == "\"")
        std::replace(copy.begin(), copy.end(), '\'', '"');

    std::size_t position = 0;
    for (;;) {
        std::size_t start = copy.find_first_not_of(delimiters, position);
        if (start == std::string::npos)
            break;
        const bool quoted = copy[start] == quoteChar;
        if (quoted)
            ++start;
        const std::size_t end = quoted ? copy.find_first_of(quote, start) : copy.find_first_of(delimiters, start);
        if (end == std::string::npos) {
            tokens.push_back(copy.substr(start));
            break;
        }
        tokens.push_back(copy.substr(start, end - start));
        position = quoted ? end + 1 : end;
    }
}

bool nextToken(std::string_view delimiters, std::string_view text, std::size_t& cursor, std::string& token)
{
    token.clear();
    cursor = std::min(cursor, text.size());
    while (cursor < text.size() && delimiters.find(text[cursor]) != std::string_view::npos)
        ++cursor;
    std::size_t end = text.find_first_of(delimiters, cursor);
    if (end == std::string_view::npos)
        end = text.size();
    token.assign(text.substr(cursor, end - cursor));
    cursor = end < text.size() ? end + 1 : end;
    return !token.empty();
}

void joinTimeToken(std::vector<std::string>& tokens, std::size_t index)
{
    if (index + 1 >= tokens.size() || tokens[index + 1].find(':') == std::string::npos)
        return;
    tokens[index] += ' ' + tokens[index + 1];
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(index + 1));
}

std::string firstWord(std::string_view text)
{
    const auto space = std::find_if(text.begin(), text.end(), detail::isSpace);
    return std::string(text.begin(), space);
}

void readQuotedText(std::string_view text, std::size_t& position, std::string& result, std::size_t limit)
{
    position = std::min(position, text.size());
    while (position < text.size() && text[position] != '"')
        ++position;
    while (position < text.size() && text[position] == '"')
        ++position;
    while (position < text.size() && text[position] != '"') {
        if (result.size() > limit)
            return;
        result.push_back(text[position++]);
    }
    while (position < text.size() && text[position] == '"')
        ++position;
}

std::size_t bracedNames(std::string_view text, std::vector<std::string>& names)
{
    names.clear();
    std::size_t open = text.find('{');
    std::size_t close = text.find('}');
    while (open != std::string_view::npos && close != std::string_view::npos && open + 2 <= close) {
        names.emplace_back(text.substr(open + 1, close - open - 1));
        open = text.find('{', close);
        close = text.find('}', open);
    }
    return names.size();
}

std::string braceContent(std::string_view text)
{
    std::string copy(text);
    trimString(copy);
    const std::size_t close = copy.find('}');
    if (copy.empty() || copy.front() != '{' || close == std::string::npos)
        return std::string();
    std::string content = copy.substr(1, close - 1);
    trimString(content);
    return content;
}

bool equationTargetName(std::string_view text, std::string& name)
{
    name.clear();
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return false;
    const std::size_t open = text.find('{');
    if (open == std::string_view::npos) {
        name.assign(text.substr(0, equals));
        trimString(name);
        return false;
    }
    const std::size_t close = text.find('}');
    if (close == std::string_view::npos || close <= open + 1 || close >= equals)
        return false;
    name.assign(text.substr(open + 1, close - open - 1));
    trimString(name);
    return !name.empty();
}

// --- small parsers ---------------------------------------------------------

namespace {

// Index of the first condition operator and its code; npos when none.
std::size_t findConditionOperator(std::string_view text, int& op)
{
    const std::size_t at = text.find_first_of("=<>");
    if (at != std::string_view::npos)
        op = text[at] == '=' ? ConditionEqual : (text[at] == '<' ? ConditionLess : ConditionGreater);
    return at;
}

} // namespace

bool parseCondition(std::string_view text, char (&name)[64], int& op, double& value)
{
    int code = 0;
    const std::size_t at = findConditionOperator(text, code);
    if (at == std::string_view::npos)
        return false;
    op = code;
    value = detail::cAtof(text.substr(at + 1));
    std::string shortName(text.substr(0, std::min<std::size_t>(at, sizeof(name) - 1)));
    trimCString(shortName);
    upperCaseAsciiInPlace(shortName);
    const std::size_t length = std::min(shortName.size(), sizeof(name) - 1);
    std::memcpy(name, shortName.data(), length);
    name[length] = '\0';
    return true;
}

bool parseCondition(std::string_view text, std::string& name, int& op, double& value)
{
    int code = 0;
    const std::size_t at = findConditionOperator(text, code);
    if (at == std::string_view::npos)
        return false;
    op = code;
    value = detail::cAtof(text.substr(at + 1));
    name.assign(text.substr(0, at));
    trimString(name);
    return true;
}

std::uint16_t parseAxisDirection(std::string_view text)
{
    const std::string copy = toUpperCopy(text);
    const std::size_t n = copy.size();
    bool positive = true;
    std::size_t lastLetter = n == 0 ? std::string::npos : n - 1;
    if (n >= 2 && (copy[n - 1] == '+' || copy[n - 1] == '-')) {
        positive = copy[n - 1] == '+';
        lastLetter = n - 2;
    }
    static constexpr const char* letters = "XYZIJK";
    std::size_t at = copy.find_last_of(letters);
    if (at != lastLetter)
        at = copy.find_first_of(letters);
    if (at == std::string::npos || (at != 0 && at != lastLetter))
        return 0;
    std::uint16_t axis = 0;
    switch (copy[at]) {
    case 'X':
    case 'I':
        axis = 1;
        break;
    case 'Y':
    case 'J':
        axis = 2;
        break;
    default:
        axis = 4;
        break;
    }
    return positive ? static_cast<std::uint16_t>(axis * 8) : axis;
}

const char* findBytes(std::string_view needle, const char* range, std::size_t length)
{
    if (range == nullptr || needle.size() > length)
        return nullptr;
    for (std::size_t offset = 0; offset + needle.size() <= length; ++offset) {
        if (std::memcmp(range + offset, needle.data(), needle.size()) == 0)
            return range + offset;
    }
    return nullptr;
}

// --- unique names ----------------------------------------------------------

std::string parseNumberSuffix(std::string_view text, int& number)
{
    static const std::regex suffix(R"(\((\d+)\)(?=$))", std::regex::ECMAScript | std::regex::icase);
    number = 0;
    const std::string copy(text);
    std::smatch match;
    if (!std::regex_search(copy, match, suffix))
        return copy;
    number = vantrex::lexical_cast<int>(match.str(1));
    return detail::spaceTrimmed(std::string_view(copy).substr(0, static_cast<std::size_t>(match.position(0))));
}

std::string makeUniqueName(std::string_view name, const std::vector<std::string>& existing)
{
    int ownNumber = 0;
    const std::string base = parseNumberSuffix(name, ownNumber);
    const std::string trimmedName = detail::spaceTrimmed(name);
    int next = ownNumber;
    bool taken = false;
    for (const std::string& other : existing) {
        int number = 0;
        parseNumberSuffix(other, number);
        const bool equal = equalsIgnoreCase(trimmedName, other);
        if (number > 0 || equal)
            next = std::max(next, number == INT_MAX ? number : number + 1);
        if (equal)
            taken = true;
    }
    if (taken && next > 0)
        return (boost::format("%s (%d)") % detail::spaceTrimmed(base) % next).str();
    return std::string(name);
}

std::string numberedName(std::string_view prefix, const std::vector<std::string>& existing)
{
    const std::string prefixText(prefix);
    const std::regex pattern(prefixText + R"((\d+))", std::regex::ECMAScript);
    std::set<int> used;
    for (const std::string& other : existing) {
        if (other.find(prefixText) == std::string::npos)
            continue;
        std::smatch match;
        if (std::regex_match(other, match, pattern))
            used.insert(vantrex::lexical_cast<int>(match.str(1)));
    }
    int number = 1;
    while (used.count(number) != 0)
        ++number;
    return prefixText + std::to_string(number);
}

} // namespace vantrexzq
