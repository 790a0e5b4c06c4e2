#pragma once
// FileAscii: reads text files line by line and splits lines into tokens:
// keyword data ended by "/" with repeat tokens ("3*2.5") and "--" comments,
// fixed counts of numbers, quoted names, plain lines, and searches for a
// line that begins with a text.
//
// The file is read in binary through a large buffer: a line is what lies up
// to (not including) the next line feed, so a carriage return before it
// stays part of the line. The end of the file is reached once a line read
// met it (a file ending in a line feed therefore yields one more, empty,
// line). A file that is not open reads as one at its end.
//
// Tokens are maximal runs of bytes that are no delimiter (", \n\r\t" unless
// replaced); a line that begins with the byte-order mark EF BB BF (and is
// longer than 2 bytes) loses it first. Numbers convert as atof, strtof and
// atoi do in the "C" locale (0 for a token without a number).
//
// A repeat token holds '*': split at '*', carriage return and line feed, it
// must give exactly two parts, a count and a value; a positive count appends
// the value that many times, anything else appends nothing. Repeat tokens
// make many values from a few bytes, so the values one read may append are
// bounded (valueLimit): a repeat token that would pass the bound ends the
// read and raises valueLimitReached.
//
// Reads never throw: at the end of the file token reads give 0 tokens,
// keyword reads the count so far, counted reads false.

#include <zqcorebase/zqcorebase_export.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantrexzq {

class ZQCOREBASE_EXPORT FileAscii {
public:
    static constexpr std::string_view defaultDelimiters = ", \n\r\t";
    static constexpr std::int64_t defaultValueLimit = std::int64_t(1) << 28;

    FileAscii();
    // Records the name; nothing is opened.
    explicit FileAscii(const std::string& fileName);
    FileAscii(const FileAscii&) = delete;
    FileAscii& operator=(const FileAscii&) = delete;
    virtual ~FileAscii();

    // ---- stream control -------------------------------------------------------

    void setDelimiters(std::string_view delimiters);
    const std::string& getDelimiters() const;
    // fileName := name, then reopen.
    bool open(const std::string& fileName);
    // Line count 0; closes an open file and opens fileName again at byte 0.
    bool reopen();
    void close();
    bool isOpen() const;
    // When open: byte 0, line count 0, end of file no longer reached.
    void rewind();
    // When open: to the byte position (end of file no longer reached).
    void seek(std::int64_t position);
    // The byte position of the next line; 0 when not open.
    std::int64_t tell() const;
    bool isEof() const;
    int getLineCount() const;
    const std::string& getFileName() const;

    // Values a single read may append before repeat tokens stop it.
    void setValueLimit(std::int64_t limit);
    std::int64_t getValueLimit() const;
    // The last read was stopped by the value limit.
    bool valueLimitReached() const;

    // ---- lines (each line read counts, also an empty one) -----------------------

    // Reads and drops n lines.
    void skipLines(std::int64_t n);
    // False without reading at the end of the file; else the next line
    // without the trim characters at either end.
    bool readLine(std::string& line, std::string_view trim);
    // Up to n lines trimmed of space, tab, carriage return and line feed;
    // true when n lines were read.
    bool readLines(std::vector<std::string>& lines, std::int64_t n);
    // Reads lines until one, trimmed as readLines trims, begins with text
    // (an empty text matches the first line); false at the end of the file.
    bool findLineStartingWith(std::string_view text);
    // The next line's tokens (cleared and 0 at the end of the file).
    std::int64_t readTokens(std::vector<std::string>& tokens);
    std::int64_t readTokens(std::vector<std::string>& tokens, std::string_view delimiters);

    // ---- counted numbers (no repeat tokens) -----------------------------------------

    // Reads lines until at least n values were taken or the end of the file;
    // every token of every line is taken, also beyond n. True when exactly n
    // values were taken.
    bool readDoubles(std::vector<double>& values, std::int64_t n);
    // values is cleared first unless append; the count covers this call only.
    bool readFloats(std::vector<float>& values, std::int64_t n, bool append);
    bool readInts(std::vector<int>& values, std::int64_t n);
    // As readFloats (cleared) with repeat tokens; stops after the line on
    // which the count reached n.
    bool readRepeatedFloats(std::vector<float>& values, std::int64_t n);

    // ---- keyword data up to a "/" token ---------------------------------------------
    // A "/" token ends the read (the rest of its line is dropped); a "--" token
    // drops the rest of its line; the end of the file ends the read too. The
    // values are cleared first; the result is the number appended (0 when the
    // end of the file was reached before the call).

    std::int64_t readKeywordFloats(std::vector<float>& values);
    // minimum and maximum are lowered and raised by every value appended and
    // by the value of every two-part repeat token, whatever its count.
    std::int64_t readKeywordFloats(std::vector<float>& values, float& minimum, float& maximum);
    std::int64_t readKeywordInts(std::vector<int>& values);
    // Tokens trimmed of space, tab, carriage return and line feed (an empty
    // one is kept); no repeat tokens.
    std::int64_t readKeywordStrings(std::vector<std::string>& texts);
    // Lines split at apostrophes, carriage returns and line feeds: a quoted
    // name is one token and the gap between two quoted names is one (empty
    // once trimmed).
    std::int64_t readKeywordQuotedStrings(std::vector<std::string>& texts);

private:
    struct Reader;
    // Per byte: part of a token, a delimiter, or the '*' of a repeat token.
    struct DelimiterTable {
        std::array<unsigned char, 256> kinds{};
        void assign(std::string_view delimiters);
        unsigned char kindOf(char c) const;
        bool has(char c) const;
    };

    // The next line without its line feed, the byte-order mark dropped; false
    // when the end of the file was reached before. Valid until the next read.
    bool nextLine(std::string_view& line);
    std::int64_t readTokensWith(std::vector<std::string>& tokens, const DelimiterTable& table);
    template <typename T>
    bool readCounted(std::vector<T>& values, std::int64_t n, bool repeats);
    template <typename T>
    std::int64_t readKeywordNumbers(std::vector<T>& values, T* minimum, T* maximum);
    std::int64_t readKeywordTexts(std::vector<std::string>& texts, const DelimiterTable& table);
    template <typename T>
    bool appendRepeat(std::string_view token, std::vector<T>& values, std::int64_t& added, T* minimum,
                      T* maximum);

    std::unique_ptr<Reader> m_reader;
    std::string m_fileName;
    std::string m_delimiters;
    DelimiterTable m_table;
    int m_lineCount = 0;
    bool m_eof = false;
    std::int64_t m_valueLimit = defaultValueLimit;
    bool m_valueLimitReached = false;
};

} // namespace vantrexzq
