#pragma once
// Variable references in equations: "NAME[INDEX]" names and braced references
// such as "{SOIL[3]}" in "{NEWVAR} = {SOIL[3]} * 2", checked against the known
// variable names and the largest valid 1-based index.

#include <zqcorebase/zqcorebase_export.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace vantrexzq {

struct NameIndex {
    std::string name;
    std::int32_t index = -1;
};

// Status of an equation's references.
enum VariableReferenceStatus {
    ReferencesValid = 1,      // every reference valid (also when there is none)
    ReferenceTargetExists = 7, // the left side refers to an existing name
    ReferenceIndexZero = 8,
    ReferenceIndexInvalid = 9, // not a whole number, out of range, negative or above the largest index
    ReferenceUnknownName = 10,
};

// The references of one equation ("SOIL[3]", ...) and its status.
class ZQCOREBASE_EXPORT VariableReferenceList {
public:
    std::set<std::string> references;
    std::int32_t status = ReferencesValid;

    std::size_t count() const;
    bool hasOne() const;
    // Whether the reference (upper-cased first) is among the references.
    bool contains(std::string_view reference) const;
};

// "SOIL[3]" or " SOIL [ 3 ] " gives ("SOIL", 3); anything else ("", -1).
// Throws vantrex::bad_numeric_cast when the index does not fit an int.
ZQCOREBASE_EXPORT NameIndex parseNameIndex(std::string_view text);
// A braced reference "{NAME[INDEX]}" occurs in the text.
ZQCOREBASE_EXPORT bool containsVariableReference(std::string_view text);
// The text before the first "=" and the text from it on; both the whole text
// without "=".
ZQCOREBASE_EXPORT std::pair<std::string, std::string> splitAtEquals(std::string_view text);
// Fills the list from an equation (upper-cased, space removed). The left side
// of "=" may not refer to a known name; a text without "=" is all right side.
// The first problem found sets the status and stops the scan (references
// found before it stay).
ZQCOREBASE_EXPORT void parseVariableReferences(VariableReferenceList& result, std::string_view text,
                                               const std::set<std::string>& knownNames,
                                               std::int32_t largestIndex);
ZQCOREBASE_EXPORT std::unique_ptr<VariableReferenceList>
newVariableReferenceList(std::string_view text, const std::set<std::string>& knownNames, std::int32_t largestIndex);
// Throws std::invalid_argument for a null largestIndex.
ZQCOREBASE_EXPORT std::unique_ptr<VariableReferenceList>
newVariableReferenceList(std::string_view text, const std::set<std::string>& knownNames,
                         const std::int32_t* largestIndex);

} // namespace vantrexzq
