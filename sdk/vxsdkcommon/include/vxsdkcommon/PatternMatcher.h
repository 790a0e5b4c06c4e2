#pragma once
// Decides whether a text contains what a user typed as a filter, as a
// wildcard pattern or as a regular expression. Matching ignores letter case
// and finds the pattern anywhere: the pattern is padded with match-anything
// parts and the whole text must match the result.

#include <vxsdkcommon/vxsdkcommon_export.h>

#include <memory>
#include <string>

// An int underneath, so that a type from outside that is neither value is
// still a value of the type.
enum PatternType_e : int {
    PatternType_Wildcard = 0,
    PatternType_RegularExpression = 1,
};

namespace vantrex {
namespace ui {

class VXSDKCOMMON_EXPORT PatternMatcher {
public:
    // Any type other than the two above gives an empty expression.
    PatternMatcher(const std::string& pattern, PatternType_e type);
    virtual ~PatternMatcher();

    PatternMatcher(const PatternMatcher&) = delete;
    PatternMatcher& operator=(const PatternMatcher&) = delete;

    // The built expression (not the user's pattern), UTF-8.
    std::string pattern() const;
    PatternType_e type() const;
    // Whether the built expression is a usable expression.
    bool isValid() const;
    // Whether the whole text (UTF-8) matches the built expression.
    bool matches(const std::string& text) const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace ui
} // namespace vantrex
