// The pattern matcher: built expressions and matches, as tables.
#include <vxsdkcommon/PatternMatcher.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vantrex::ui::PatternMatcher;

TEST(PatternMatcherTest, BuiltExpressions)
{
    struct Case {
        std::string pattern;
        PatternType_e type;
        std::string expression;
        bool valid;
    };
    const Case cases[] = {
        {"", PatternType_Wildcard, "*", true},
        {"oil", PatternType_Wildcard, "*oil*", true},
        {"o?l", PatternType_Wildcard, "*o?l*", true},
        {"%1", PatternType_Wildcard, "*%1*", true},
        {"", PatternType_RegularExpression, "^.*$", true},
        {"oil", PatternType_RegularExpression, "^.*oil.*$", true},
        {"^oil", PatternType_RegularExpression, "^oil.*$", true},
        {"oil$", PatternType_RegularExpression, "^.*oil$", true},
        {"^oil$", PatternType_RegularExpression, "^oil$", true},
        {"oil\\$", PatternType_RegularExpression, "^.*oil\\$", true},
        {"oil|gas", PatternType_RegularExpression, "^.*oil|gas.*$", true},
        {"(oil", PatternType_RegularExpression, "^.*(oil.*$", false},
        {"oil", static_cast<PatternType_e>(5), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern + " type " + std::to_string(c.type));
        const PatternMatcher matcher(c.pattern, c.type);
        EXPECT_EQ(matcher.pattern(), c.expression);
        EXPECT_EQ(matcher.type(), c.type);
        EXPECT_EQ(matcher.isValid(), c.valid);
    }
}

TEST(PatternMatcherTest, MatchesAnywhereIgnoringCase)
{
    struct Case {
        std::string pattern;
        PatternType_e type;
        std::vector<std::string> matching;
        std::vector<std::string> notMatching;
    };
    const Case cases[] = {
        {"oil", PatternType_Wildcard, {"oil", "OIL RATE", "Field Oil", "xoilx"}, {"", "o i l", "gas"}},
        {"", PatternType_Wildcard, {"", "anything"}, {}},
        {"o?l", PatternType_Wildcard, {"OIL", "coal oil", "owl"}, {"ol", "o--l"}},
        {"w*cut", PatternType_Wildcard, {"Water Cut", "WCUT"}, {"cut w"}},
        {"[0-9]+$", PatternType_RegularExpression, {"Well 12", "A1"}, {"12 wells", ""}},
        {"^well", PatternType_RegularExpression, {"WELL-1", "well"}, {"a well"}},
        // The padding attaches to the first and last alternatives only.
        {"oil|gas", PatternType_RegularExpression, {"crude oil", "gas cap"}, {"oilfield", "a gas cap"}},
        {"(oil", PatternType_RegularExpression, {}, {"(oil", "oil"}},
        {"Ölrate", PatternType_Wildcard, {"Gesamt ölrate"}, {"Olrate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const PatternMatcher matcher(c.pattern, c.type);
        for (const std::string& text : c.matching)
            EXPECT_TRUE(matcher.matches(text)) << text;
        for (const std::string& text : c.notMatching)
            EXPECT_FALSE(matcher.matches(text)) << text;
    }
}
