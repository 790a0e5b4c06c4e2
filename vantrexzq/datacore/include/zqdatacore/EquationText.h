// The parts of a grid equation ("{TARGET} = expression", variables written
// in braces or as V and the engine number): its target, its variable
// references and its references to other time steps ("{NAME[step]}").
#pragma once

#include <zqdatacore/zqdatacore_export.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantrexzq {
namespace equationtext {

// The target: the braced name when braces open before the first "=", else
// the text left of it; trimmed. False when the text has no "=" or the name
// is empty.
ZQDATACORE_EXPORT bool equationTarget(const std::string& text, std::string& name);
// The braced target alone: the trimmed text between the first "{" and the
// next "}" when both lie left of the first "="; false when there is none or
// it is empty.
ZQDATACORE_EXPORT bool bracedEquationTarget(const std::string& text, std::string& name);
// The engine number of a reference "V<digits>" (either case); 0 for any
// other text.
ZQDATACORE_EXPORT int numberedReference(const std::string& reference);
// The variable references in text order, braced names trimmed and numbered
// references as "V<n>"; the target's own reference comes first. Returns the
// count.
ZQDATACORE_EXPORT int equationReferences(const std::string& text, std::vector<std::string>& references);
// The reference upper-cased without blanks, the form the indexed-name map
// is keyed by.
ZQDATACORE_EXPORT std::string referenceKey(const std::string& reference);

// Status of parseIndexedNames.
enum IndexedNameStatus { IndexedNamesValid = 1, IndexedNameIsTarget = 7, IndexedNameUnknown = 8, IndexedStepInvalid = 9 };

// The references "{NAME[n]}" of the upper-cased, blank-free text, keyed by
// "NAME[N]" with their 1-based step: valid when every NAME is one of the
// time-dependent names (ignoring case) and every n lies in 1 .. stepCount,
// and no such reference is the target.
ZQDATACORE_EXPORT int parseIndexedNames(const std::string& text, const std::set<std::string>& dynamicNames,
                                        int stepCount, std::map<std::string, int>& references);

} // namespace equationtext
} // namespace vantrexzq
