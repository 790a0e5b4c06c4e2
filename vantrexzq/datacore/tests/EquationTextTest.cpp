// The parts of an equation text: its target and its grid-name prefix.
#include <zqdatacore/EquationGridNames.h>
#include <zqdatacore/EquationText.h>

#include <gtest/gtest.h>

#include <map>

using namespace vantrexzq;

TEST(EquationText, TargetsWithAndWithoutBraces)
{
    struct Case {
        const char* text;
        bool braced;
        const char* bracedName;
        bool any;
        const char* anyName;
    };
    const Case cases[] = {
        {"{ SUM } = {A} + 1", true, "SUM", true, "SUM"},
        {"V5 = 1", false, "", true, "V5"},
        {"{} = 1", false, "", false, ""},
        {"{SUM = 1}", false, "", false, ""}, // the brace closes right of "="
        {"X = {SUM}", false, "", true, "X"},  // braces only right of "="
        {"{SUM} 1", false, "", false, ""},   // no "="
        {"", false, "", false, ""},
    };
    for (const Case& c : cases) {
        std::string name = "old";
        EXPECT_EQ(c.braced, equationtext::bracedEquationTarget(c.text, name)) << c.text;
        EXPECT_EQ(c.bracedName, name) << c.text;
        EXPECT_EQ(c.any, equationtext::equationTarget(c.text, name)) << c.text;
        EXPECT_EQ(c.anyName, name) << c.text;
    }
}

TEST(EquationGridNames, PrefixesResolveToTheZonesOfTheirGrids)
{
    const std::map<std::string, std::pair<int, int>> grids{{"LGR1", {3, 0}}, {"LGR2", {4, 9}}, {"FRAC", {0, 7}}};
    const GridNameResolver resolver = [&grids](const std::string& name, int& first, int& second) {
        first = second = 0;
        const auto found = grids.find(name);
        if (found != grids.end()) {
            first = found->second.first;
            second = found->second.second;
        }
    };
    struct Case {
        const char* text;
        bool ok;
        std::set<int> zones;
        const char* expression;
        const char* error;
    };
    const char* const curly = "Curly brace characters {} and square brackets [] are not supported in equation grid names";
    const Case cases[] = {
        {"<LGR1, LGR2>: {P}={P}*2", true, {3, 4, 9}, "{P}={P}*2", ""},
        {"  < FRAC >: {P} = 1 ", true, {7}, "{P} = 1", ""},
        {"{P} = 1", true, {}, "{P} = 1", ""},
        {"<LGR1>:", true, {}, "<LGR1>:", ""},             // no expression: no prefix
        {"<LGR1>:\n{P}=1", true, {}, "<LGR1>:\n{P}=1", ""}, // a line break ends the match
        {"< A,,B >:{P}=1", false, {}, "", "The following grid names specified in the equation were not found:\nA\n\nB\n"},
        {"<L[1]>:{P}=1", false, {}, "", curly},
        {"<NONE, L{1}>:{P}=1", false, {}, "", curly},
    };
    for (const Case& c : cases) {
        std::set<int> zones;
        std::string expression;
        std::string error;
        EXPECT_EQ(c.ok, resolveEquationGridNames(c.text, resolver, zones, expression, error)) << c.text;
        EXPECT_EQ(c.error, error) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.zones, zones) << c.text;
            EXPECT_EQ(c.expression, expression) << c.text;
        }
    }
}

TEST(EquationGridNames, ListsSplitAtEveryComma)
{
    EXPECT_EQ((std::vector<std::string>{"A", " B", ""}), splitGridNameList("A, B,"));
    EXPECT_EQ((std::vector<std::string>{"", "", ""}), splitGridNameList(",,"));
    EXPECT_EQ((std::vector<std::string>{""}), splitGridNameList(""));
}
