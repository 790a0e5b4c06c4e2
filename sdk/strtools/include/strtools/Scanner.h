#pragma once
// A cursor over one text: tokens, characters, numbers, lines and searches,
// with a stack of saved positions to go back to or to cut text out.

#include <strtools/strtools_export.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace vantrex {

// Token, number, line and search operations read the text as NUL-terminated
// from the current position; the character, fixed-length and "remaining"
// operations use the string's length. Delimiter sets are NUL-terminated too.
// Every overload family has a set form, a one-character form and a form using
// the scanner's own set; the latter two call the set form.
//
// Nothing is reported when there is nothing to read: queries answer false,
// readers give empty strings, 0 or the NUL character. The position never moves
// past the end of the text.
class STRTOOLS_EXPORT Scanner {
public:
    static const std::string noDelimiters;         // ""
    static const std::string whitespaceDelimiters; // " \t\n\r"
    static const std::string newlineDelimiters;    // "\n\r"

    Scanner();
    explicit Scanner(const std::string& text);
    Scanner(const std::string& text, char delimiter);
    Scanner(const std::string& text, const std::string& delimiters);
    Scanner(const Scanner& other);
    Scanner& operator=(const Scanner& other);
    virtual ~Scanner();

    // Adds text at the end; the position does not change.
    virtual void append(const std::string& text);
    // Position 0. The forms with a text replace it (and the set); saved
    // positions stay.
    virtual void reset(const std::string& text, const std::string& delimiters);
    virtual void reset(const std::string& text);
    virtual void reset();

    virtual const std::string& source() const;
    virtual size_t position() const;

    // Saved positions. restorePosition, forgetPosition and eraseToPosition do
    // nothing when no position is saved. A saved position beyond the end of
    // the text (saved before a shorter reset) restores to the end.
    virtual void savePosition();
    virtual void forgetPosition();
    // Cuts the text read since the top saved position out of the source and
    // continues from there. When the position lies before the saved one,
    // nothing is cut.
    virtual void eraseToPosition();
    virtual void restorePosition();

    virtual bool hasNextToken(const std::string& delimiters) const;
    virtual bool hasNextToken(char delimiter) const;
    virtual bool hasNextToken() const;
    // The whole next token is one number (strtoll base 10 / strtod syntax).
    virtual bool hasNextInt64Token(const std::string& delimiters) const;
    virtual bool hasNextInt64Token(char delimiter) const;
    virtual bool hasNextInt64Token() const;
    virtual bool hasNextDoubleToken(const std::string& delimiters) const;
    virtual bool hasNextDoubleToken(char delimiter) const;
    virtual bool hasNextDoubleToken() const;
    virtual bool hasNextTokenBeginningWith(const std::string& prefix, const std::string& delimiters) const;
    virtual bool hasNextTokenBeginningWith(const std::string& prefix, char delimiter) const;
    virtual bool hasNextTokenBeginningWith(const std::string& prefix) const;
    virtual bool hasNextTokenEndingWith(const std::string& suffix, const std::string& delimiters) const;
    virtual bool hasNextTokenEndingWith(const std::string& suffix, char delimiter) const;
    virtual bool hasNextTokenEndingWith(const std::string& suffix) const;
    virtual bool hasNextTokenContaining(const std::string& part, const std::string& delimiters) const;
    virtual bool hasNextTokenContaining(const std::string& part, char delimiter) const;
    virtual bool hasNextTokenContaining(const std::string& part) const;
    virtual bool hasNextChar(char c) const;
    virtual bool hasNextChar() const;
    // The text at the position begins with text; nothing is skipped.
    virtual bool hasNext(const std::string& text) const;
    // A number starts at the position (leading white space allowed); what
    // follows it does not matter.
    virtual bool hasNextInt64() const;
    virtual bool hasNextDouble() const;
    // A line feed or carriage return lies ahead.
    virtual bool hasNextLine() const;

    // The next token, or "" when none; the position rests on the delimiter
    // that ended it.
    virtual std::string nextToken(const std::string& delimiters);
    virtual std::string nextToken(char delimiter);
    virtual std::string nextToken();
    virtual std::string peekNextToken(const std::string& delimiters) const;
    virtual std::string peekNextToken(char delimiter) const;
    virtual std::string peekNextToken() const;
    // The next token parsed without any check (0 when it is no number).
    virtual std::int64_t nextInt64Token(const std::string& delimiters);
    virtual std::int64_t nextInt64Token(char delimiter);
    virtual std::int64_t nextInt64Token();
    virtual double nextDoubleToken(const std::string& delimiters);
    virtual double nextDoubleToken(char delimiter);
    virtual double nextDoubleToken();
    // Consumes count tokens of the scanner's own set; false when fewer exist.
    virtual bool skipTokens(size_t count);
    virtual void skipWhitespace();
    virtual void skipDelimiters(const std::string& delimiters);
    virtual void skipDelimiters(char delimiter);
    virtual void skipDelimiters();
    // The character at the position ('\0' at the end, where the position stays).
    virtual char nextChar();
    virtual char peekNextChar() const;
    // Up to count characters from the position.
    virtual std::string peekNext(size_t count) const;
    virtual std::string next(size_t count);
    virtual std::string remaining();
    virtual std::string peekRemaining() const;
    virtual size_t numCharsRemaining() const;
    // The number at the position; 0 (position unchanged) when there is none.
    virtual std::int64_t nextInt64();
    virtual double nextDouble();
    // The text up to the next line feed or carriage return; the terminator is
    // consumed, "\r\n" counting as one.
    virtual std::string nextLine();
    // Finds text starting within the current line (it may run across the
    // terminator) and moves just past it; nothing moves when not found.
    virtual bool findInLine(const std::string& text);
    // findInLine on this line and the following ones.
    virtual bool find(const std::string& text);

private:
    void init(const std::string& text, const std::string& delimiters);
    const char* cursor() const { return sourceText.c_str() + currentPosition; }
    const char* textEnd() const { return sourceText.c_str() + sourceText.size(); }

    std::string sourceText;
    size_t currentPosition = 0;
    std::string delimiters;
    std::deque<size_t> savedPositions;
};

} // namespace vantrex
