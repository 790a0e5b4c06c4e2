#pragma once
// Byte-wise helpers for 8-bit text: case, classification, trimming, replacing,
// escaping and composing. Only the 26 ASCII letters change case; "space" is
// the classic set (blank, \t, \n, \v, \f, \r), "digit" is 0-9, whatever locale
// the process runs in. Texts are taken as std::string or std::string_view
// (every byte of the view counts); nothing here reads past a given length or
// writes past a given capacity. No state; safe from any thread.

#include <zqcorebase/zqcorebase_export.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrexzq {

// --- case conversion and comparison ---------------------------------------

ZQCOREBASE_EXPORT char charToLower(char c);
ZQCOREBASE_EXPORT char charToUpper(char c);

ZQCOREBASE_EXPORT void toLowerInPlace(std::string& text);
ZQCOREBASE_EXPORT std::string toLowerCopy(std::string_view text);
ZQCOREBASE_EXPORT void toUpperInPlace(std::string& text);
ZQCOREBASE_EXPORT std::string toUpperCopy(std::string_view text);
// Changes only a-z; returns 0.
ZQCOREBASE_EXPORT int upperCaseAsciiInPlace(std::string& text);
ZQCOREBASE_EXPORT std::string upperCaseCopyOfText(std::string_view text);

// Equal lengths and equal bytes after lower-casing.
ZQCOREBASE_EXPORT bool equalsIgnoreCase(std::string_view a, std::string_view b);
ZQCOREBASE_EXPORT bool charEqualsIgnoreCase(char a, char b);
// Lower-cased bytes compared as unsigned values.
ZQCOREBASE_EXPORT bool charLessIgnoreCase(char a, char b);
// Index of the first element equal to the name ignoring case; -1 when absent.
ZQCOREBASE_EXPORT std::int64_t indexOfIgnoreCase(std::string_view name, const std::vector<std::string>& list);

// A name compared exactly or ignoring case.
class ZQCOREBASE_EXPORT NameMatcher {
public:
    NameMatcher(std::string name, bool caseSensitive);
    bool operator()(std::string_view candidate) const;

private:
    std::string name;
    bool caseSensitive;
};

// True when the text begins with the whole prefix (an empty prefix always).
ZQCOREBASE_EXPORT bool startsWith(std::string_view text, std::string_view prefix);

// --- classification --------------------------------------------------------

// Some byte is not a decimal digit (false for an empty text).
ZQCOREBASE_EXPORT bool hasNonDigit(std::string_view text);
// The whole text is one number as strtod reads it in the "C" locale (leading
// white space allowed, nothing after the number); false for an empty text.
ZQCOREBASE_EXPORT bool isNumber(std::string_view text);
ZQCOREBASE_EXPORT bool isDigitChar(char c);
// Begins with "NNC_UP_" or "NNC_DN_" (case-sensitive).
ZQCOREBASE_EXPORT bool isNncName(std::string_view text);
// A "," outside a stretch quoted by " or ' (only the same quote closes it).
ZQCOREBASE_EXPORT bool hasUnquotedComma(std::string_view text);
// Non-empty and not starting with "?".
ZQCOREBASE_EXPORT bool hasTextNotQuestion(std::string_view text);
// Values below 4 unchanged; others ((value - 4) mod 3) + 1.
ZQCOREBASE_EXPORT std::int32_t foldCode(std::int32_t value);
ZQCOREBASE_EXPORT bool isCodeOutside4To6(unsigned int code);
ZQCOREBASE_EXPORT bool isCodeGroupC(std::string_view text);
ZQCOREBASE_EXPORT bool isCodeGroupQ(std::string_view text);
ZQCOREBASE_EXPORT bool isCodeSetA(unsigned int code); // 4, 10, 11
ZQCOREBASE_EXPORT bool isCodeSetB(unsigned int code); // 4, 15..18
ZQCOREBASE_EXPORT bool isCodeSetC(unsigned int code); // 3, 11..14

// --- trimming and blank removal -------------------------------------------

// Removes leading and trailing " \t\n" (not \r); returns the new length.
ZQCOREBASE_EXPORT std::size_t trimString(std::string& text);
// Cuts trailing blanks, \r and \n (not tabs), then leading blanks only.
ZQCOREBASE_EXPORT void trimCString(std::string& text);
// Index of the last byte not in the set; -1 when there is none.
ZQCOREBASE_EXPORT std::int64_t findLastNotOf(std::string_view text, std::string_view set);
ZQCOREBASE_EXPORT void trimRight(std::string& text, std::string_view set);
ZQCOREBASE_EXPORT std::string trimRightCopy(std::string_view text, std::string_view set);
ZQCOREBASE_EXPORT void trimLeft(std::string& text, std::string_view set);
ZQCOREBASE_EXPORT std::string trimLeftCopy(std::string_view text, std::string_view set);
ZQCOREBASE_EXPORT void trim(std::string& text, std::string_view set);
ZQCOREBASE_EXPORT std::string trimmedCopy(std::string_view text, std::string_view set);
// trimmedCopy, then cut to maximumLength.
ZQCOREBASE_EXPORT std::string trimmedCopyLimited(std::string_view text, std::string_view set,
                                                 std::size_t maximumLength);
// The text up to its last non-space byte; leading space stays.
ZQCOREBASE_EXPORT std::string rightTrimmedCopy(std::string_view text);
// Removes every blank; returns the new length.
ZQCOREBASE_EXPORT std::size_t removeBlanksInPlace(std::string& text);
// Keeps the bytes above 32 read as signed 8-bit values (drops blanks,
// control characters and every byte from 128 on).
ZQCOREBASE_EXPORT std::string strippedCopy(std::string_view text);
ZQCOREBASE_EXPORT std::string strippedUpperCopy(std::string_view text);
// "{  A  }" becomes "{A}" (blanks only).
ZQCOREBASE_EXPORT void removeBlanksInBraces(std::string& text);

// --- replacing and escaping -----------------------------------------------

ZQCOREBASE_EXPORT void replaceChar(std::string& text, char oldChar, char newChar);
ZQCOREBASE_EXPORT void eraseChars(std::string& text, std::string_view set);
// Each of \ / | : * ? " < > becomes "-".
ZQCOREBASE_EXPORT void replaceInvalidFileNameChars(std::string& text);
// Every run of \ / : " * ? < > | and control bytes 0x00-0x1F becomes the
// replacement.
ZQCOREBASE_EXPORT std::string replaceInvalidFileNameRuns(std::string_view text, std::string_view replacement);
// A backslash before each of [ \ ] ^ _ `.
ZQCOREBASE_EXPORT std::string escapeTextSpecialChars(std::string_view text);
// The same into a buffer of `capacity` bytes: at most capacity - 1 bytes are
// written (an escape pair is never split) and the buffer is terminated.
// Returns false when the text had to be cut. Nothing is written when the
// capacity is 0.
ZQCOREBASE_EXPORT bool escapeTextSpecialCharsToBuffer(char* destination, std::string_view text,
                                                      std::size_t capacity);
// "1.5e+005" becomes "1.5e+5"; the last digit of an exponent always stays
// ("1e+000" becomes "1e+0").
ZQCOREBASE_EXPORT void shortenExponents(std::string& text);

// --- composing -------------------------------------------------------------

// Breaks the text at blanks into lines of at most 40 bytes; a word longer than
// that ends the wrapping and the rest forms the last line.
ZQCOREBASE_EXPORT std::string wrapText(std::string_view text);
// When longer than maximumLength, replaces the middle by "..." so that the
// text has exactly maximumLength bytes ("abcdefghij", 6 -> "ab...j"). A
// maximum below 4 leaves no room for the dots: the text is cut to it.
ZQCOREBASE_EXPORT void elideMiddle(std::string& text, std::size_t maximumLength);
// Appends ", " and the item (only the item to an empty list); an empty item
// changes nothing.
ZQCOREBASE_EXPORT void appendToList(std::string& list, std::string_view item);
ZQCOREBASE_EXPORT std::string& padLeft(std::size_t width, std::string& text);
ZQCOREBASE_EXPORT std::string& padRight(std::size_t width, std::string& text);
// "<name> (KSum/KAvg)".
ZQCOREBASE_EXPORT std::string kAveragedName(std::string_view name);
// The format itself when the first argument is empty; otherwise the
// boost.format text with the first argument and, when not empty, the second.
// Format errors never throw: missing arguments stay empty, surplus ones are
// dropped.
ZQCOREBASE_EXPORT std::string formatText(const std::string& format, const std::string& first,
                                         const std::string& second);
// The platform this build runs on, "LINUX", with " (64-bit)" unless shortForm.
ZQCOREBASE_EXPORT std::string platformName(bool shortForm);

// A trace point that does nothing; its arguments are never formatted.
template <typename... Args>
inline void debugTrace(const char* /*format*/, const Args&... /*args*/)
{
}

} // namespace vantrexzq
