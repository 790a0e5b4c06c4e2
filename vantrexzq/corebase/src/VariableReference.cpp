#include <zqcorebase/VariableReference.h>

#include <zqcorebase/StringUtils.h>

#include "CText.h"

#include <strtools/LexicalCast.h>

#include <algorithm>
#include <regex>
#include <stdexcept>

namespace vantrexzq {

namespace {

const std::regex& referencePattern()
{
    static const std::regex pattern(R"(\{\s*((\w+)\[([^\]]*)\])\s*\})", std::regex::ECMAScript);
    return pattern;
}

const std::regex& nameIndexPattern()
{
    static const std::regex pattern(R"(\s*(\w+)\s*\[\s*(\d+)\s*\]\s*)", std::regex::ECMAScript);
    return pattern;
}

// An optional sign and digits only, within the int range.
bool readIndex(const std::string& text, std::int32_t& index)
{
    const std::size_t digits = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (text.size() == digits || !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                                              detail::isDigit))
        return false;
    try {
        index = vantrex::lexical_cast<std::int32_t>(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

std::size_t VariableReferenceList::count() const
{
    return references.size();
}

bool VariableReferenceList::hasOne() const
{
    return references.size() == 1;
}

bool VariableReferenceList::contains(std::string_view reference) const
{
    return references.count(toUpperCopy(reference)) != 0;
}

NameIndex parseNameIndex(std::string_view text)
{
    const std::string copy(text);
    std::smatch match;
    NameIndex result;
    if (std::regex_match(copy, match, nameIndexPattern())) {
        result.index = vantrex::lexical_cast<std::int32_t>(match.str(2));
        result.name = match.str(1);
    }
    return result;
}

bool containsVariableReference(std::string_view text)
{
    const std::string copy(text);
    return std::regex_search(copy, referencePattern());
}

std::pair<std::string, std::string> splitAtEquals(std::string_view text)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return {std::string(text), std::string(text)};
    return {std::string(text.substr(0, equals)), std::string(text.substr(equals))};
}

void parseVariableReferences(VariableReferenceList& result, std::string_view text,
                             const std::set<std::string>& knownNames, std::int32_t largestIndex)
{
    result.references.clear();
    result.status = ReferencesValid;

    std::string normal = toUpperCopy(text);
    normal.erase(std::remove_if(normal.begin(), normal.end(), detail::isSpace), normal.end());
    const auto [left, right] = splitAtEquals(normal);

    // Only an equation with "=" has a left side to check.
    std::smatch match;
    if (normal.find('=') != std::string::npos && std::regex_search(left, match, referencePattern())
        && knownNames.count(match.str(2)) != 0) {
        result.status = ReferenceTargetExists;
        return;
    }
    for (std::sregex_iterator it(right.begin(), right.end(), referencePattern()), end; it != end; ++it) {
        const std::smatch& reference = *it;
        if (knownNames.count(reference.str(2)) == 0) {
            result.status = ReferenceUnknownName;
            return;
        }
        std::int32_t index = 0;
        if (!readIndex(reference.str(3), index)) {
            result.status = ReferenceIndexInvalid;
            return;
        }
        if (index == 0) {
            result.status = ReferenceIndexZero;
            return;
        }
        if (index < 0 || index > largestIndex) {
            result.status = ReferenceIndexInvalid;
            return;
        }
        result.references.insert(reference.str(1));
    }
}

std::unique_ptr<VariableReferenceList> newVariableReferenceList(std::string_view text,
                                                                const std::set<std::string>& knownNames,
                                                                std::int32_t largestIndex)
{
    auto list = std::make_unique<VariableReferenceList>();
    parseVariableReferences(*list, text, knownNames, largestIndex);
    return list;
}

std::unique_ptr<VariableReferenceList> newVariableReferenceList(std::string_view text,
                                                                const std::set<std::string>& knownNames,
                                                                const std::int32_t* largestIndex)
{
    if (largestIndex == nullptr)
        throw std::invalid_argument("newVariableReferenceList: no largest index given");
    return newVariableReferenceList(text, knownNames, *largestIndex);
}

} // namespace vantrexzq
