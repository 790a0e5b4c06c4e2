#include <strtools/Scanner.h>

#include "CNumbers.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace vantrex {
namespace {

struct TokenSpan {
    size_t skip = 0;   // leading delimiters
    size_t length = 0; // token characters after them
};

// The next token of a NUL-terminated text. With an empty set every single
// character is a token.
TokenSpan tokenSpan(const char* text, const std::string& set)
{
    const char* chars = set.c_str();
    TokenSpan span;
    span.skip = std::strspn(text, chars);
    if (*chars)
        span.length = std::strcspn(text + span.skip, chars);
    else
        span.length = text[span.skip] != '\0' ? 1 : 0;
    return span;
}

std::string oneCharSet(char c)
{
    return std::string(1, c);
}

} // namespace

const std::string Scanner::noDelimiters;
const std::string Scanner::whitespaceDelimiters(" \t\n\r");
const std::string Scanner::newlineDelimiters("\n\r");

Scanner::Scanner()
{
    init(std::string(), whitespaceDelimiters);
}

Scanner::Scanner(const std::string& text)
{
    init(text, whitespaceDelimiters);
}

Scanner::Scanner(const std::string& text, char delimiter)
{
    init(text, oneCharSet(delimiter));
}

Scanner::Scanner(const std::string& text, const std::string& set)
{
    init(text, set);
}

Scanner::Scanner(const Scanner& other) = default;
Scanner& Scanner::operator=(const Scanner& other) = default;
Scanner::~Scanner() = default;

void Scanner::init(const std::string& text, const std::string& set)
{
    sourceText = text;
    currentPosition = 0;
    delimiters = set;
}

void Scanner::append(const std::string& text)
{
    sourceText += text;
}

void Scanner::reset(const std::string& text, const std::string& set)
{
    sourceText = text;
    delimiters = set;
    currentPosition = 0;
}

void Scanner::reset(const std::string& text)
{
    sourceText = text;
    currentPosition = 0;
}

void Scanner::reset()
{
    currentPosition = 0;
}

const std::string& Scanner::source() const
{
    return sourceText;
}

size_t Scanner::position() const
{
    return currentPosition;
}

void Scanner::savePosition()
{
    savedPositions.push_back(currentPosition);
}

void Scanner::forgetPosition()
{
    if (!savedPositions.empty())
        savedPositions.pop_back();
}

void Scanner::eraseToPosition()
{
    if (savedPositions.empty())
        return;
    const size_t current = currentPosition;
    restorePosition();
    const size_t restored = currentPosition;
    if (current > restored)
        sourceText.erase(restored, std::min(current, sourceText.size()) - restored);
}

void Scanner::restorePosition()
{
    if (savedPositions.empty())
        return;
    currentPosition = std::min(savedPositions.back(), sourceText.size());
    savedPositions.pop_back();
}

bool Scanner::hasNextToken(const std::string& set) const
{
    return tokenSpan(cursor(), set).length > 0;
}

bool Scanner::hasNextToken(char delimiter) const
{
    return hasNextToken(oneCharSet(delimiter));
}

bool Scanner::hasNextToken() const
{
    return hasNextToken(delimiters);
}

bool Scanner::hasNextInt64Token(const std::string& set) const
{
    if (!hasNextToken(set))
        return false;
    const std::string token = peekNextToken(set);
    char* end = nullptr;
    detail::parseLongLong(token.c_str(), &end);
    return end == token.c_str() + token.size();
}

bool Scanner::hasNextInt64Token(char delimiter) const
{
    return hasNextInt64Token(oneCharSet(delimiter));
}

bool Scanner::hasNextInt64Token() const
{
    return hasNextInt64Token(delimiters);
}

bool Scanner::hasNextDoubleToken(const std::string& set) const
{
    if (!hasNextToken(set))
        return false;
    const std::string token = peekNextToken(set);
    char* end = nullptr;
    detail::parseDouble(token.c_str(), token.c_str() + token.size(), &end);
    return end == token.c_str() + token.size();
}

bool Scanner::hasNextDoubleToken(char delimiter) const
{
    return hasNextDoubleToken(oneCharSet(delimiter));
}

bool Scanner::hasNextDoubleToken() const
{
    return hasNextDoubleToken(delimiters);
}

bool Scanner::hasNextTokenBeginningWith(const std::string& prefix, const std::string& set) const
{
    if (!hasNextToken(set))
        return false;
    const std::string token = peekNextToken(set);
    return token.size() >= prefix.size() && token.compare(0, prefix.size(), prefix) == 0;
}

bool Scanner::hasNextTokenBeginningWith(const std::string& prefix, char delimiter) const
{
    return hasNextTokenBeginningWith(prefix, oneCharSet(delimiter));
}

bool Scanner::hasNextTokenBeginningWith(const std::string& prefix) const
{
    return hasNextTokenBeginningWith(prefix, delimiters);
}

bool Scanner::hasNextTokenEndingWith(const std::string& suffix, const std::string& set) const
{
    if (!hasNextToken(set))
        return false;
    const std::string token = peekNextToken(set);
    return token.size() >= suffix.size()
        && token.compare(token.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool Scanner::hasNextTokenEndingWith(const std::string& suffix, char delimiter) const
{
    return hasNextTokenEndingWith(suffix, oneCharSet(delimiter));
}

bool Scanner::hasNextTokenEndingWith(const std::string& suffix) const
{
    return hasNextTokenEndingWith(suffix, delimiters);
}

bool Scanner::hasNextTokenContaining(const std::string& part, const std::string& set) const
{
    if (!hasNextToken(set))
        return false;
    return peekNextToken(set).find(part) != std::string::npos;
}

bool Scanner::hasNextTokenContaining(const std::string& part, char delimiter) const
{
    return hasNextTokenContaining(part, oneCharSet(delimiter));
}

bool Scanner::hasNextTokenContaining(const std::string& part) const
{
    return hasNextTokenContaining(part, delimiters);
}

bool Scanner::hasNextChar(char c) const
{
    return hasNextChar() && peekNextChar() == c;
}

bool Scanner::hasNextChar() const
{
    return currentPosition < sourceText.size();
}

bool Scanner::hasNext(const std::string& text) const
{
    return sourceText.size() - currentPosition >= text.size()
        && sourceText.compare(currentPosition, text.size(), text) == 0;
}

bool Scanner::hasNextInt64() const
{
    char* end = nullptr;
    detail::parseLongLong(cursor(), &end);
    return end != cursor();
}

bool Scanner::hasNextDouble() const
{
    char* end = nullptr;
    detail::parseDouble(cursor(), textEnd(), &end);
    return end != cursor();
}

bool Scanner::hasNextLine() const
{
    return std::strpbrk(cursor(), newlineDelimiters.c_str()) != nullptr;
}

std::string Scanner::nextToken(const std::string& set)
{
    const char* text = cursor();
    const TokenSpan span = tokenSpan(text, set);
    currentPosition += span.skip + span.length;
    return std::string(text + span.skip, span.length);
}

std::string Scanner::nextToken(char delimiter)
{
    return nextToken(oneCharSet(delimiter));
}

std::string Scanner::nextToken()
{
    return nextToken(delimiters);
}

std::string Scanner::peekNextToken(const std::string& set) const
{
    const char* text = cursor();
    const TokenSpan span = tokenSpan(text, set);
    return std::string(text + span.skip, span.length);
}

std::string Scanner::peekNextToken(char delimiter) const
{
    return peekNextToken(oneCharSet(delimiter));
}

std::string Scanner::peekNextToken() const
{
    return peekNextToken(delimiters);
}

std::int64_t Scanner::nextInt64Token(const std::string& set)
{
    const std::string token = nextToken(set);
    return detail::parseLongLong(token.c_str(), nullptr);
}

std::int64_t Scanner::nextInt64Token(char delimiter)
{
    return nextInt64Token(oneCharSet(delimiter));
}

std::int64_t Scanner::nextInt64Token()
{
    return nextInt64Token(delimiters);
}

double Scanner::nextDoubleToken(const std::string& set)
{
    const std::string token = nextToken(set);
    return detail::parseDouble(token.c_str(), token.c_str() + token.size(), nullptr);
}

double Scanner::nextDoubleToken(char delimiter)
{
    return nextDoubleToken(oneCharSet(delimiter));
}

double Scanner::nextDoubleToken()
{
    return nextDoubleToken(delimiters);
}

bool Scanner::skipTokens(size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (!hasNextToken())
            return false;
        nextToken();
    }
    return true;
}

void Scanner::skipWhitespace()
{
    skipDelimiters(whitespaceDelimiters);
}

void Scanner::skipDelimiters(const std::string& set)
{
    currentPosition += std::strspn(cursor(), set.c_str());
}

void Scanner::skipDelimiters(char delimiter)
{
    skipDelimiters(oneCharSet(delimiter));
}

void Scanner::skipDelimiters()
{
    skipDelimiters(delimiters);
}

char Scanner::nextChar()
{
    if (currentPosition >= sourceText.size())
        return '\0';
    return sourceText[currentPosition++];
}

char Scanner::peekNextChar() const
{
    return hasNextChar() ? sourceText[currentPosition] : '\0';
}

std::string Scanner::peekNext(size_t count) const
{
    return sourceText.substr(currentPosition, count);
}

std::string Scanner::next(size_t count)
{
    std::string piece = sourceText.substr(currentPosition, count);
    currentPosition += piece.size();
    return piece;
}

std::string Scanner::remaining()
{
    return next(std::string::npos);
}

std::string Scanner::peekRemaining() const
{
    return peekNext(std::string::npos);
}

size_t Scanner::numCharsRemaining() const
{
    return sourceText.size() - currentPosition;
}

std::int64_t Scanner::nextInt64()
{
    const char* text = cursor();
    char* end = nullptr;
    const long long value = detail::parseLongLong(text, &end);
    if (end == text)
        return 0;
    currentPosition += static_cast<size_t>(end - text);
    return value;
}

double Scanner::nextDouble()
{
    const char* text = cursor();
    char* end = nullptr;
    const double value = detail::parseDouble(text, textEnd(), &end);
    if (end == text)
        return 0.0;
    currentPosition += static_cast<size_t>(end - text);
    return value;
}

std::string Scanner::nextLine()
{
    const char* text = cursor();
    const size_t length = std::strcspn(text, newlineDelimiters.c_str());
    std::string line(text, length);
    currentPosition += length;
    if (hasNextChar()) {
        const bool crlf = sourceText[currentPosition] == '\r'
            && currentPosition + 1 < sourceText.size() && sourceText[currentPosition + 1] == '\n';
        currentPosition += crlf ? 2 : 1;
    }
    return line;
}

bool Scanner::findInLine(const std::string& text)
{
    if (!hasNextToken(newlineDelimiters))
        return false;
    const char* from = cursor();
    const size_t lineLength = std::strcspn(from, newlineDelimiters.c_str());
    // A match must begin within the line (or on its terminator), so only the
    // line plus the needle's length is searched; the search ends at a NUL.
    const size_t needleLength = std::strlen(text.c_str());
    size_t window = std::min(lineLength + needleLength, sourceText.size() - currentPosition);
    if (const void* nul = std::memchr(from + lineLength, '\0', window - lineLength))
        window = static_cast<size_t>(static_cast<const char*>(nul) - from);
    const size_t match = std::string_view(from, window).find(std::string_view(text.c_str(), needleLength));
    if (match == std::string_view::npos)
        return false;
    currentPosition = std::min(currentPosition + match + text.size(), sourceText.size());
    return true;
}

bool Scanner::find(const std::string& text)
{
    for (;;) {
        if (!hasNextToken(newlineDelimiters))
            return false;
        if (findInLine(text))
            return true;
        if (!hasNextLine())
            return false;
        nextLine();
    }
}

} // namespace vantrex
