#include <zqxyreaders/HistoryLineSplitter.h>

#include "TextNumbers.h"

#include <algorithm>
#include <regex>

namespace vantrexzq {

namespace {

struct Patterns {
    std::regex dayMonthYear{R"(\d{1,2}[\s\t-]+\w+[\s\t-]+\d{2,4})", std::regex::ECMAScript | std::regex::icase};
    std::regex decimalYear{R"(\d\d\d{0,2}\.\d+)", std::regex::ECMAScript | std::regex::icase};
    std::regex timeOfDay{R"(\d\d:\d\d:\d\d)", std::regex::ECMAScript | std::regex::icase};
    std::regex pointNumber{R"(\d+\.\d*)", std::regex::ECMAScript | std::regex::icase};
};

const Patterns& patterns()
{
    static const Patterns compiled;
    return compiled;
}

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

std::string withoutOuterQuotesAndBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of("\"' ");
    if (first == std::string::npos)
        return "";
    const std::size_t last = text.find_last_not_of("\"' ");
    return text.substr(first, last - first + 1);
}

// Split at tabs, commas and blanks; a run of them is one separator, and a
// separator at either end gives an empty token there.
std::vector<std::string> separatedTokens(const std::string& text)
{
    static const char* const separators = "\t, ";
    std::vector<std::string> tokens;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(separators, at);
        if (end == std::string::npos) {
            tokens.push_back(text.substr(at));
            return tokens;
        }
        tokens.push_back(text.substr(at, end - at));
        at = text.find_first_not_of(separators, end);
        if (at == std::string::npos) {
            tokens.emplace_back();
            return tokens;
        }
    }
}

} // namespace

HistoryLineSplitter::HistoryLineSplitter(int columnCount, int nameColumn, int dateColumn, int dateForm)
    : m_columnCount(static_cast<std::size_t>(std::max(columnCount, 0)))
    , m_nameColumn(static_cast<std::size_t>(std::max(nameColumn, 0)))
    , m_dateColumn(dateColumn)
    , m_dateForm(dateForm)
    , m_nameOrDateLast(m_columnCount == m_nameColumn + 1 ||
                       (dateColumn >= 0 && m_columnCount == static_cast<std::size_t>(dateColumn) + 1))
{
    patterns();
}

bool HistoryLineSplitter::isDecimalYear(const std::string& token)
{
    return std::regex_match(token, patterns().decimalYear) && xyreaders::leadingDouble(token) > 1700.0;
}

bool HistoryLineSplitter::isTimeOfDay(const std::string& token)
{
    return std::regex_match(token, patterns().timeOfDay);
}

bool HistoryLineSplitter::isDayMonthYear(const std::string& token)
{
    return std::regex_match(token, patterns().dayMonthYear);
}

std::vector<std::string> HistoryLineSplitter::joinQuotedTokens(const std::vector<std::string>& tokens)
{
    std::vector<std::string> joined;
    bool open = false;
    std::string group;
    for (const std::string& token : tokens) {
        if (!open) {
            if (!token.empty() && isQuote(token.front()) && isQuote(token.back())) {
                joined.push_back(withoutOuterQuotesAndBlanks(token));
            } else if (!token.empty() && isQuote(token.front())) {
                open = true;
                group = token + " ";
            } else {
                joined.push_back(token);
            }
        } else if (!token.empty() && isQuote(token.back())) {
            group += token;
            joined.push_back(withoutOuterQuotesAndBlanks(group));
            open = false;
        } else {
            group += token + " ";
        }
    }
    return joined;
}

void HistoryLineSplitter::joinTokens(std::size_t first, std::size_t count, std::vector<std::string>& tokens)
{
    if (count <= 1 || first >= tokens.size())
        return;
    const std::size_t last = std::min(first + count, tokens.size());
    for (std::size_t t = first + 1; t < last; ++t)
        tokens[first] += " " + tokens[t];
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(first + 1),
                 tokens.begin() + static_cast<std::ptrdiff_t>(last));
}

bool HistoryLineSplitter::locateDate(const std::vector<std::string>& tokens, std::size_t& position,
                                     std::size_t& count) const
{
    if (m_dateColumn < 0)
        return false;
    const std::size_t from = static_cast<std::size_t>(m_dateColumn);
    switch (m_dateForm) {
    case SplitDayMonthYear:
        for (std::size_t i = from; i + 2 < tokens.size(); ++i) {
            if (!isDayMonthYear(tokens[i] + " " + tokens[i + 1] + " " + tokens[i + 2]))
                continue;
            position = i;
            count = i + 3 < tokens.size() && isTimeOfDay(tokens[i + 3]) ? 4 : 3;
            return true;
        }
        return false;
    case DecimalYear:
    case YearOrDate:
        for (std::size_t i = from; i < tokens.size(); ++i) {
            if (isDecimalYear(tokens[i]) || (m_dateForm == YearOrDate && isDayMonthYear(tokens[i]))) {
                position = i;
                count = 1;
                return true;
            }
        }
        return false;
    default:
        return false;
    }
}

void HistoryLineSplitter::locateName(const std::vector<std::string>& tokens, std::size_t datePosition,
                                     std::size_t& position, std::size_t& count) const
{
    position = m_nameColumn;
    count = 1;
    if (m_dateColumn < 0) {
        // No date to stop at: the name takes what the line has beyond the columns.
        if (tokens.size() > m_columnCount)
            count = tokens.size() - m_columnCount + 1;
        return;
    }
    const std::size_t dateColumn = static_cast<std::size_t>(m_dateColumn);
    if (dateColumn == m_nameColumn + 1) {
        count = std::max<std::size_t>(datePosition - m_nameColumn, 1);
        return;
    }
    // Before the date the name leaves a token to each column between them.
    const std::size_t limit = dateColumn > m_nameColumn && datePosition >= dateColumn
                                  ? datePosition - dateColumn + 1
                                  : tokens.size();
    for (std::size_t i = m_nameColumn + 1; i < tokens.size() && count < limit; ++i) {
        if (m_nameOrDateLast && m_columnCount == tokens.size() - count + 1)
            return;
        if (std::regex_match(tokens[i], patterns().pointNumber))
            return;
        ++count;
    }
}

bool HistoryLineSplitter::splitTokens(const std::vector<std::string>& input, std::vector<std::string>& tokens) const
{
    tokens = input;
    if (m_dateColumn >= 0) {
        std::size_t datePosition = 0;
        std::size_t dateCount = 0;
        if (!locateDate(tokens, datePosition, dateCount))
            return false;
        joinTokens(datePosition, dateCount, tokens);
        std::size_t namePosition = 0;
        std::size_t nameCount = 0;
        locateName(tokens, datePosition, namePosition, nameCount);
        joinTokens(namePosition, nameCount, tokens);
    } else {
        std::size_t namePosition = 0;
        std::size_t nameCount = 0;
        locateName(tokens, 0, namePosition, nameCount);
        joinTokens(namePosition, nameCount, tokens);
    }
    while (tokens.size() < m_columnCount)
        tokens.emplace_back("0.");
    return tokens.size() == m_columnCount;
}

bool HistoryLineSplitter::split(const std::string& line, std::vector<std::string>& tokens) const
{
    const std::size_t first = line.find_first_not_of(" \t\n\v\f\r");
    const std::string text =
        first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(" \t\n\v\f\r") - first + 1);
    std::vector<std::string> input = separatedTokens(text);
    if (text.find_first_of("\"'") != std::string::npos)
        input = joinQuotedTokens(input);
    const std::size_t largest =
        std::max(m_nameColumn, m_dateColumn >= 0 ? static_cast<std::size_t>(m_dateColumn) : std::size_t(0));
    if (input.size() <= largest)
        return false;
    return splitTokens(input, tokens);
}

} // namespace vantrexzq
