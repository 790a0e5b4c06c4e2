#include <zqcorebase/FileAscii.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include "BufferedLineReader.h"
#include "CText.h"
#include "PlainDecimal.h"

#include <algorithm>
#include <climits>

namespace vantrexzq {

struct FileAscii::Reader : detail::BufferedLineReader {
};

namespace {

constexpr std::string_view lineTrim = " \t\r\n";
constexpr unsigned char delimiterKind = 1;
constexpr unsigned char starKind = 2;
constexpr std::string_view slash = "/";
constexpr std::string_view comment = "--";

// Walks the tokens of the line. At each token's start, quick(p, end, go)
// may take a token itself and give its end (go false stops the walk), or
// give null; other(token, holdsStar) gets the tokens quick leaves and returns
// false to stop.
template <typename Table, typename Quick, typename Other>
void walkTokens(std::string_view line, const Table& table, Quick&& quick, Other&& other)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    for (;;) {
        while (p < end && table.has(*p))
            ++p;
        if (p >= end)
            return;
        bool go = true;
        if (const char* taken = quick(p, end, go)) {
            if (!go)
                return;
            p = taken;
            continue;
        }
        const char* const start = p;
        bool star = false;
        for (; p < end; ++p) {
            const unsigned char kind = table.kindOf(*p);
            if (kind == delimiterKind)
                break;
            star |= kind == starKind;
        }
        if (!other(std::string_view(start, static_cast<std::size_t>(p - start)), star))
            return;
    }
}

// Calls take(token, holdsStar) for every token of the line; take returns
// false to stop.
template <typename Table, typename Take>
void forEachToken(std::string_view line, const Table& table, Take&& take)
{
    walkTokens(
        line, table, [](const char*, const char*, bool&) -> const char* { return nullptr; }, take);
}

template <typename T>
T convert(std::string_view token);

template <>
double convert<double>(std::string_view token)
{
    return detail::parseCDouble(token.data(), token.data() + token.size(), nullptr);
}

template <>
float convert<float>(std::string_view token)
{
    return detail::parseCFloat(token.data(), token.data() + token.size(), nullptr);
}

template <>
int convert<int>(std::string_view token)
{
    return detail::cAtoi(token);
}

// The plain number at p: its end with the value, null when the text there is
// none (the full conversion of the token then decides).
template <typename T>
[[gnu::always_inline]] inline const char* scanNumber(const char* p, const char* end, T& value)
{
    return detail::scanPlainDecimal(p, end, value);
}

template <>
[[gnu::always_inline]] inline const char* scanNumber<int>(const char* p, const char* end, int& value)
{
    long long wide = 0;
    const char* stop = detail::scanPlainInteger(p, end, wide);
    if (stop)
        value = static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX));
    return stop;
}

static_assert(detail::BufferedLineReader::linePadding >= detail::plainDecimalPadding,
              "lines must leave room for the number scanner");

// For every token of the line that is one plain number, number(value); for
// every other token, other(token, holdsStar). Both return false to stop. One
// pass: a number is converted while its token is found.
template <typename T, typename Table, typename Number, typename Other>
void forEachValue(std::string_view line, const Table& table, Number&& number, Other&& other)
{
    const auto quick = [&](const char* p, const char* end, bool& go) -> const char* {
        T value{};
        const char* stop = scanNumber(p, end, value);
        if (!stop || (stop != end && !table.has(*stop)))
            return nullptr;
        go = number(value);
        return stop;
    };
    walkTokens(line, table, quick, other);
}

template <typename T>
void widenRange(T value, T* minimum, T* maximum)
{
    if (!minimum)
        return;
    *minimum = std::min(*minimum, value);
    *maximum = std::max(*maximum, value);
}

struct RepeatTable {
    bool has(char c) const { return c == '*' || c == '\n' || c == '\r'; }
    unsigned char kindOf(char c) const { return has(c) ? delimiterKind : 0; }
};

bool isSlash(std::string_view token)
{
    return token.size() == 1 && token[0] == '/';
}

bool isComment(std::string_view token)
{
    return token.size() == 2 && token[0] == '-' && token[1] == '-';
}

} // namespace

inline unsigned char FileAscii::DelimiterTable::kindOf(char c) const
{
    return kinds[static_cast<unsigned char>(c)];
}

inline bool FileAscii::DelimiterTable::has(char c) const
{
    return kindOf(c) == delimiterKind;
}

void FileAscii::DelimiterTable::assign(std::string_view delimiters)
{
    kinds.fill(0);
    kinds[static_cast<unsigned char>('*')] = starKind;
    for (const char c : delimiters)
        kinds[static_cast<unsigned char>(c)] = delimiterKind;
}

FileAscii::FileAscii()
    : m_reader(std::make_unique<Reader>())
    , m_delimiters(defaultDelimiters)
{
    m_table.assign(m_delimiters);
}

FileAscii::FileAscii(const std::string& fileName)
    : FileAscii()
{
    m_fileName = fileName;
}

FileAscii::~FileAscii() = default;

// ---- stream control -------------------------------------------------------------

void FileAscii::setDelimiters(std::string_view delimiters)
{
    m_delimiters.assign(delimiters);
    m_table.assign(m_delimiters);
}

const std::string& FileAscii::getDelimiters() const
{
    return m_delimiters;
}

bool FileAscii::open(const std::string& fileName)
{
    m_fileName = fileName;
    m_lineCount = 0;
    return reopen();
}

bool FileAscii::reopen()
{
    m_lineCount = 0;
    m_reader->close();
    m_eof = !m_reader->open(m_fileName);
    return !m_eof;
}

void FileAscii::close()
{
    m_reader->close();
    m_eof = true;
}

bool FileAscii::isOpen() const
{
    return m_reader->isOpen();
}

void FileAscii::rewind()
{
    if (!m_reader->isOpen())
        return;
    m_reader->seek(0);
    m_eof = false;
    m_lineCount = 0;
}

void FileAscii::seek(std::int64_t position)
{
    if (m_reader->isOpen() && m_reader->seek(position))
        m_eof = false;
}

std::int64_t FileAscii::tell() const
{
    return m_reader->tell();
}

bool FileAscii::isEof() const
{
    return m_eof;
}

int FileAscii::getLineCount() const
{
    return m_lineCount;
}

const std::string& FileAscii::getFileName() const
{
    return m_fileName;
}

void FileAscii::setValueLimit(std::int64_t limit)
{
    m_valueLimit = std::max<std::int64_t>(limit, 0);
}

std::int64_t FileAscii::getValueLimit() const
{
    return m_valueLimit;
}

bool FileAscii::valueLimitReached() const
{
    return m_valueLimitReached;
}

bool FileAscii::nextLine(std::string_view& line)
{
    line = std::string_view();
    if (m_eof)
        return false;
    bool metEnd = false;
    ++m_lineCount;
    if (!m_reader->nextLine(line, metEnd)) {
        m_eof = true;
        return false;
    }
    if (metEnd)
        m_eof = true;
    if (line.size() >= 3 && line.substr(0, 3) == byteOrderMark())
        line.remove_prefix(3);
    return true;
}

// ---- lines ------------------------------------------------------------------------------

void FileAscii::skipLines(std::int64_t n)
{
    std::string_view line;
    for (std::int64_t i = 0; i < n; ++i) {
        if (!nextLine(line))
            ++m_lineCount;
    }
}

bool FileAscii::readLine(std::string& line, std::string_view trim)
{
    std::string_view text;
    if (!nextLine(text))
        return false;
    line = trimmedCopy(text, trim);
    return true;
}

bool FileAscii::readLines(std::vector<std::string>& lines, std::int64_t n)
{
    lines.clear();
    std::string_view text;
    while (static_cast<std::int64_t>(lines.size()) < n && nextLine(text))
        lines.push_back(trimmedCopy(text, lineTrim));
    return static_cast<std::int64_t>(lines.size()) == n;
}

bool FileAscii::findLineStartingWith(std::string_view text)
{
    std::string_view line;
    while (nextLine(line)) {
        if (startsWith(trimmedCopy(line, lineTrim), text))
            return true;
    }
    return false;
}

std::int64_t FileAscii::readTokens(std::vector<std::string>& tokens)
{
    return readTokensWith(tokens, m_table);
}

std::int64_t FileAscii::readTokens(std::vector<std::string>& tokens, std::string_view delimiters)
{
    DelimiterTable table;
    table.assign(delimiters);
    return readTokensWith(tokens, table);
}

std::int64_t FileAscii::readTokensWith(std::vector<std::string>& tokens, const DelimiterTable& table)
{
    tokens.clear();
    std::string_view line;
    if (!nextLine(line))
        return 0;
    forEachToken(line, table, [&tokens](std::string_view token, bool) {
        tokens.emplace_back(token);
        return true;
    });
    return static_cast<std::int64_t>(tokens.size());
}

// ---- numbers -----------------------------------------------------------------------------

template <typename T>
bool FileAscii::appendRepeat(std::string_view token, std::vector<T>& values, std::int64_t& added, T* minimum,
                             T* maximum)
{
    std::string_view parts[2];
    int partCount = 0;
    forEachToken(token, RepeatTable{}, [&](std::string_view part, bool) {
        if (partCount < 2)
            parts[partCount] = part;
        ++partCount;
        return partCount <= 2;
    });
    if (partCount != 2)
        return true;
    const int count = detail::cAtoi(parts[0]);
    const T value = convert<T>(parts[1]);
    widenRange(value, minimum, maximum);
    if (count <= 0)
        return true;
    if (count > m_valueLimit - added) {
        m_valueLimitReached = true;
        return false;
    }
    values.insert(values.end(), static_cast<std::size_t>(count), value);
    added += count;
    return true;
}

template <typename T>
bool FileAscii::readCounted(std::vector<T>& values, std::int64_t n, bool repeats)
{
    m_valueLimitReached = false;
    std::int64_t taken = 0;
    bool stopped = false;
    std::string_view line;
    while (taken < n && !stopped && nextLine(line)) {
        forEachValue<T>(
            line, m_table,
            [&](T value) {
                values.push_back(value);
                ++taken;
                return true;
            },
            [&](std::string_view token, bool star) {
                if (repeats && star) {
                    stopped = !appendRepeat<T>(token, values, taken, nullptr, nullptr);
                    return !stopped;
                }
                values.push_back(convert<T>(token));
                ++taken;
                return true;
            });
    }
    return taken == n;
}

bool FileAscii::readDoubles(std::vector<double>& values, std::int64_t n)
{
    values.clear();
    return readCounted(values, n, false);
}

bool FileAscii::readFloats(std::vector<float>& values, std::int64_t n, bool append)
{
    if (!append)
        values.clear();
    return readCounted(values, n, false);
}

bool FileAscii::readInts(std::vector<int>& values, std::int64_t n)
{
    values.clear();
    return readCounted(values, n, false);
}

bool FileAscii::readRepeatedFloats(std::vector<float>& values, std::int64_t n)
{
    values.clear();
    return readCounted(values, n, true);
}

// ---- keyword data -----------------------------------------------------------------------

template <typename T>
std::int64_t FileAscii::readKeywordNumbers(std::vector<T>& values, T* minimum, T* maximum)
{
    values.clear();
    m_valueLimitReached = false;
    std::int64_t added = 0;
    bool ended = false;
    std::string_view line;
    const auto append = [&](T value) {
        values.push_back(value);
        widenRange(value, minimum, maximum);
        ++added;
        return true;
    };
    while (!ended && nextLine(line)) {
        forEachValue<T>(line, m_table, append, [&](std::string_view token, bool star) {
            if (isSlash(token)) {
                ended = true;
                return false;
            }
            if (isComment(token))
                return false;
            if (star) {
                ended = !appendRepeat(token, values, added, minimum, maximum);
                return !ended;
            }
            return append(convert<T>(token));
        });
    }
    return added;
}

std::int64_t FileAscii::readKeywordFloats(std::vector<float>& values)
{
    return readKeywordNumbers<float>(values, nullptr, nullptr);
}

std::int64_t FileAscii::readKeywordFloats(std::vector<float>& values, float& minimum, float& maximum)
{
    return readKeywordNumbers<float>(values, &minimum, &maximum);
}

std::int64_t FileAscii::readKeywordInts(std::vector<int>& values)
{
    return readKeywordNumbers<int>(values, nullptr, nullptr);
}

std::int64_t FileAscii::readKeywordTexts(std::vector<std::string>& texts, const DelimiterTable& table)
{
    texts.clear();
    bool ended = false;
    std::string_view line;
    while (!ended && nextLine(line)) {
        forEachToken(line, table, [&](std::string_view token, bool) {
            const std::string text = trimmedCopy(token, lineTrim);
            if (text == slash) {
                ended = true;
                return false;
            }
            if (text == comment)
                return false;
            texts.push_back(text);
            return true;
        });
    }
    return static_cast<std::int64_t>(texts.size());
}

std::int64_t FileAscii::readKeywordStrings(std::vector<std::string>& texts)
{
    return readKeywordTexts(texts, m_table);
}

std::int64_t FileAscii::readKeywordQuotedStrings(std::vector<std::string>& texts)
{
    DelimiterTable quoted;
    quoted.assign("\n\r'");
    return readKeywordTexts(texts, quoted);
}

} // namespace vantrexzq
