#pragma once
// Splitting text into tokens, small parsers (quoted fields, braced names,
// conditions, axis directions) and numbered unique names. Byte-wise, classic
// ASCII classes (see StringUtils.h); texts are given with their length
// (std::string / std::string_view) and results go to std::string, so no
// buffer is ever overrun. No state.

#include <zqcorebase/zqcorebase_export.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrexzq {

// --- splitting and tokens --------------------------------------------------

// EF BB BF.
ZQCOREBASE_EXPORT const std::string& byteOrderMark();
// The text without a leading byte-order mark.
ZQCOREBASE_EXPORT std::string stripByteOrderMark(std::string_view text);

// Maximal runs of bytes not in the delimiter set (no empty tokens); a leading
// byte-order mark is dropped. Returns the token count.
ZQCOREBASE_EXPORT std::size_t splitString(std::string_view text, std::vector<std::string>& tokens,
                                          std::string_view delimiters);
// Every "," separates and empty fields count ("a,,b," gives 4); an empty text
// gives none.
ZQCOREBASE_EXPORT std::size_t splitAtCommas(std::string_view text, std::vector<std::string>& tokens);
// Tokens separated by the delimiters, where a field opened by the quote
// character (the first byte of `quote`) runs to the next quote character and
// may hold delimiters. When the quote is exactly "\"", single quotes count as
// double quotes. Throws std::out_of_range when the quote is empty.
ZQCOREBASE_EXPORT void splitQuoted(std::string_view text, std::vector<std::string>& tokens,
                                   std::string_view delimiters, std::string_view quote);
// The next token of `text` from `cursor`: delimiters are skipped, the token
// runs to the next delimiter (which is consumed) or the end. The token is
// replaced (empty when none); returns whether there was one.
ZQCOREBASE_EXPORT bool nextToken(std::string_view delimiters, std::string_view text, std::size_t& cursor,
                                 std::string& token);
// When element index + 1 exists and holds ":", joins it to element index with
// a blank between them and removes it.
ZQCOREBASE_EXPORT void joinTimeToken(std::vector<std::string>& tokens, std::size_t index);
// The bytes before the first space byte.
ZQCOREBASE_EXPORT std::string firstWord(std::string_view text);
// Reads the next double-quoted field from `position`: skips to the first " and
// past the run of " there, appends bytes up to the next " (stopping once the
// result is longer than `limit`) and moves past the closing run of ".
ZQCOREBASE_EXPORT void readQuotedText(std::string_view text, std::size_t& position, std::string& result,
                                      std::size_t limit);
// The names between successive "{" and "}" pairs ("{A}+{B}" gives A and B),
// up to the first empty or misordered pair. Returns the count.
ZQCOREBASE_EXPORT std::size_t bracedNames(std::string_view text, std::vector<std::string>& names);
// The trimmed content of a leading "{...}", else empty.
ZQCOREBASE_EXPORT std::string braceContent(std::string_view text);
// The target of "{NAME} = ...": true with the trimmed name. Without braces the
// name before "=" is given but the result is false; without "=" the name is
// empty and the result false.
ZQCOREBASE_EXPORT bool equationTargetName(std::string_view text, std::string& name);

// --- small parsers ---------------------------------------------------------

enum ConditionOperator { ConditionEqual = 1, ConditionLess = 2, ConditionGreater = 3 };

// "NAME>5": the first of "=", "<", ">" splits name and value (atof). This form
// cuts the name to 63 bytes, trims it like trimCString and upper-cases it into
// the 64-byte buffer. False, with the outputs untouched, when there is no
// operator.
ZQCOREBASE_EXPORT bool parseCondition(std::string_view text, char (&name)[64], int& op, double& value);
// The same with the name trimmed like trimString, its case kept.
ZQCOREBASE_EXPORT bool parseCondition(std::string_view text, std::string& name, int& op, double& value);

// Axis direction codes: 1, 2, 4 for -X, -Y, -Z; 8, 16, 32 for +X, +Y, +Z (I, J,
// K stand for X, Y, Z; only a trailing sign counts). 0 when unreadable.
ZQCOREBASE_EXPORT std::uint16_t parseAxisDirection(std::string_view text);

// The first occurrence of the needle in the range, or null. An occurrence
// ending exactly at the range's end is found.
ZQCOREBASE_EXPORT const char* findBytes(std::string_view needle, const char* range, std::size_t length);

// --- unique names ----------------------------------------------------------

// "Plot (3)" gives "Plot" and 3; a text without a number in parentheses at
// its very end is returned unchanged with 0. Throws vantrex::bad_numeric_cast
// when the number does not fit an int.
ZQCOREBASE_EXPORT std::string parseNumberSuffix(std::string_view text, int& number);
// The name, or "<base> (<n>)" with n above every number suffix in the list
// when the name is taken (ignoring case). Throws as parseNumberSuffix.
ZQCOREBASE_EXPORT std::string makeUniqueName(std::string_view name, const std::vector<std::string>& existing);
// The prefix followed by the smallest number from 1 that no existing
// "<prefix><number>" uses. The prefix is read as a regular expression; an
// invalid one throws std::regex_error, a number too large
// vantrex::bad_numeric_cast.
ZQCOREBASE_EXPORT std::string numberedName(std::string_view prefix, const std::vector<std::string>& existing);

} // namespace vantrexzq
