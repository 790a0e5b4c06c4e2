#pragma once
// Small operations on sets of integer indices, and the case-insensitive
// order and plain equality of texts used by the program's keyed tables.
// The case-insensitive equality itself is equalsIgnoreCase and
// charEqualsIgnoreCase of StringUtils.h.

#include <zqcorebase/zqcorebase_export.h>

#include <set>
#include <string>

namespace vantrexzq {

// Every member plus 1 (0-based indices to 1-based engine numbers).
ZQCOREBASE_EXPORT std::set<int> shiftSetUp(const std::set<int>& set);
// Every member minus 1.
ZQCOREBASE_EXPORT std::set<int> shiftSetDown(const std::set<int>& set);
// Every member is at least 1 (true for an empty set).
ZQCOREBASE_EXPORT bool allAtLeastOne(const std::set<int>& set);
// Inserts first to last inclusive; nothing when first > last.
ZQCOREBASE_EXPORT void insertRange(int first, int last, std::set<int>& set);

// Lexicographic less-than of the lower-cased bytes; a proper prefix is less
// than the longer text. The ordering of case-insensitive maps.
ZQCOREBASE_EXPORT bool lessIgnoreCase(const std::string& a, const std::string& b);
struct LessIgnoreCase {
    bool operator()(const std::string& a, const std::string& b) const { return lessIgnoreCase(a, b); }
};

// Equal byte for byte up to and including the terminating zero; two null
// texts are equal, a null and a non-null one are not.
ZQCOREBASE_EXPORT bool CStringEqual(const char* a, const char* b);

} // namespace vantrexzq
