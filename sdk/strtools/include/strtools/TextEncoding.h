#pragma once
// UTF-8 <-> wide text (UTF-32 here) and UTF-8 checks. Invalid input never
// fails: it turns into U+FFFD, an empty result or a false answer.

#include <strtools/strtools_export.h>

#include <string>

namespace vantrex {

// The UTF-8 text up to its first NUL as wide text; every ill-formed sequence
// (its longest valid beginning, or a single byte) becomes U+FFFD.
STRTOOLS_EXPORT std::wstring utf8ToWideString(const std::string& text);

// The wide text up to its first NUL as UTF-8; surrogates and values beyond
// U+10FFFF become U+FFFD.
STRTOOLS_EXPORT std::string wideStringToUtf8(const wchar_t* text);

// True when the NUL-terminated text holds no invalid UTF-8 (a sequence cut off
// at the very end does not count as invalid). A null or empty text is valid.
STRTOOLS_EXPORT bool isUtf8(const char* text);

// Always true; an invalid text is reported as a debug message to Qt's log,
// naming the file and line of the caller.
STRTOOLS_EXPORT bool isUtf8Checked(const char* text, const std::string& file, int line);

// True when the text, decoded as UTF-8, has a character outside ASCII
// (invalid bytes count, as they decode to U+FFFD).
STRTOOLS_EXPORT bool containsNonASCIICharacters(const char* text);

// The text up to its first NUL re-encoded as UTF-8, invalid sequences replaced
// by U+FFFD, in a new NUL-terminated buffer that the caller frees with delete[].
STRTOOLS_EXPORT char* strToUtf8(const std::string& text);

} // namespace vantrex
