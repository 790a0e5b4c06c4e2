#include <zqcorebase/Tokens.h>

#include <strtools/LexicalCast.h>

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrexzq;
using Tokens = std::vector<std::string>;

namespace {

const std::string bom = "\xEF\xBB\xBF";

} // namespace

TEST(Tokens, SplitString)
{
    struct Case {
        std::string text;
        std::string delimiters;
        Tokens expected;
    };
    const std::vector<Case> cases = {
        {",a,,b,", ",", {"a", "b"}},
        {"  a  b\tc ", " \t", {"a", "b", "c"}},
        {"", ",", {}},
        {",,,", ",", {}},
        {bom, ",", {}},
        {bom + "x", ",", {"x"}},
        {"x" + bom, ",", {"x" + bom}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tokens tokens = {"stale"};
        EXPECT_EQ(c.expected.size(), splitString(c.text, tokens, c.delimiters));
        EXPECT_EQ(c.expected, tokens);
    }
}

TEST(Tokens, SplitAtCommasKeepsEmptyFields)
{
    struct Case {
        std::string text;
        Tokens expected;
    };
    const std::vector<Case> cases = {
        {",a,,b,", {"", "a", "", "b", ""}},
        {"a,,b,", {"a", "", "b", ""}},
        {"a", {"a"}},
        {"", {}},
        {bom + "a,b", {"a", "b"}},
        {",", {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tokens tokens = {"stale"};
        EXPECT_EQ(c.expected.size(), splitAtCommas(c.text, tokens));
        EXPECT_EQ(c.expected, tokens);
    }
    EXPECT_EQ("x", stripByteOrderMark(bom + "x"));
    EXPECT_EQ("\xEF\xBB", stripByteOrderMark("\xEF\xBB"));
    EXPECT_EQ(bom, byteOrderMark());
}

TEST(Tokens, SplitQuoted)
{
    struct Case {
        std::string text;
        std::string delimiters;
        std::string quote;
        Tokens expected;
    };
    const std::vector<Case> cases = {
        {"A 'B C' D", " ", "'", {"A", "B C", "D"}},
        {"A 'B C", " ", "'", {"A", "B C"}},
        {"A '' D", " ", "'", {"A", "", "D"}},
        {"  A   B  ", " ", "'", {"A", "B"}},
        {"x,\"a,b\",'c,d'", ",", "\"", {"x", "a,b", "c,d"}}, // single quotes count as double
        {"x,'a,b'", ",", "\"'", {"x", "'a", "b'"}},            // only for a quote of exactly "\""
        {bom + "A B", " ", "'", {"A", "B"}},
        {"", " ", "'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tokens tokens = {"stale"};
        splitQuoted(c.text, tokens, c.delimiters, c.quote);
        EXPECT_EQ(c.expected, tokens);
    }
    Tokens tokens;
    EXPECT_THROW(splitQuoted("A B", tokens, " ", ""), std::out_of_range);
}

TEST(Tokens, NextTokenWalksACursor)
{
    const std::string text = ",,AB,C";
    std::size_t cursor = 0;
    std::string token = "stale";
    EXPECT_TRUE(nextToken(",", text, cursor, token));
    EXPECT_EQ("AB", token);
    EXPECT_EQ('C', text[cursor]);
    EXPECT_TRUE(nextToken(",", text, cursor, token));
    EXPECT_EQ("C", token);
    EXPECT_EQ(text.size(), cursor);
    EXPECT_FALSE(nextToken(",", text, cursor, token));
    EXPECT_EQ("", token);

    cursor = 0;
    EXPECT_FALSE(nextToken(",", ",,", cursor, token));
    EXPECT_EQ("", token);
    EXPECT_EQ(2u, cursor);

    // A cursor beyond the text reads nothing.
    cursor = 99;
    EXPECT_FALSE(nextToken(",", "abc", cursor, token));
    EXPECT_EQ(3u, cursor);

    // Long tokens are never cut: the destination grows.
    const std::string longToken(5000, 'x');
    cursor = 0;
    EXPECT_TRUE(nextToken(" ", " " + longToken + " y", cursor, token));
    EXPECT_EQ(longToken, token);
}

TEST(Tokens, JoinTimeTokenAndFirstWord)
{
    Tokens tokens = {"WELL", "15/03/2020", "06:00", "1.5"};
    joinTimeToken(tokens, 1);
    EXPECT_EQ((Tokens {"WELL", "15/03/2020 06:00", "1.5"}), tokens);
    joinTimeToken(tokens, 1); // "1.5" has no ":"
    EXPECT_EQ(3u, tokens.size());
    joinTimeToken(tokens, 2); // no element after the last
    joinTimeToken(tokens, 7);
    EXPECT_EQ(3u, tokens.size());

    EXPECT_EQ("first", firstWord("first second"));
    EXPECT_EQ("a", firstWord("a\tb"));
    EXPECT_EQ("", firstWord(" lead"));
    EXPECT_EQ("whole", firstWord("whole"));
}

TEST(Tokens, ReadQuotedText)
{
    const std::string text = "KEY \"first value\" \"\"second\"\" tail";
    std::size_t position = 0;
    std::string result;
    readQuotedText(text, position, result, 100);
    EXPECT_EQ("first value", result);
    EXPECT_EQ(' ', text[position]);

    result.clear();
    readQuotedText(text, position, result, 100);
    EXPECT_EQ("second", result);
    EXPECT_EQ(" tail", text.substr(position));

    // Appending stops once the result is longer than the limit.
    position = 0;
    result.clear();
    readQuotedText("\"abcdef\"", position, result, 2);
    EXPECT_EQ("abc", result);
    EXPECT_EQ(4u, position);

    // No quote: the position goes to the end.
    position = 0;
    result = "kept";
    readQuotedText("no quotes", position, result, 100);
    EXPECT_EQ("kept", result);
    EXPECT_EQ(9u, position);

    // Unterminated: the rest of the text.
    position = 0;
    result.clear();
    readQuotedText("\"open", position, result, 100);
    EXPECT_EQ("open", result);
    EXPECT_EQ(5u, position);
}

TEST(Tokens, BracedNames)
{
    struct Case {
        std::string text;
        Tokens expected;
    };
    const std::vector<Case> cases = {
        {"{A} + {B2}*{C}", {"A", "B2", "C"}},
        {"{A} + {} + {B}", {"A"}},
        {"} {A}", {}},
        {"{A", {}},
        {"none", {}},
        {"{ A }", {" A "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tokens names = {"stale"};
        EXPECT_EQ(c.expected.size(), bracedNames(c.text, names));
        EXPECT_EQ(c.expected, names);
    }

    EXPECT_EQ("A B", braceContent("  { A B } rest"));
    EXPECT_EQ("", braceContent("x{A}"));
    EXPECT_EQ("", braceContent("{A"));
    EXPECT_EQ("", braceContent(""));
}

TEST(Tokens, EquationTargetName)
{
    struct Case {
        std::string text;
        bool valid;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"{ A } = {B[1]}", true, "A"},
        {"{SW_AVG} = {SW[1]} / 2", true, "SW_AVG"},
        {"{} = 1", false, ""},
        {"{ } = 1", false, ""},
        {"SW_AVG = {SW[1]}", false, ""}, // the braces stand after "=": no target
        {"SW_AVG = 1", false, "SW_AVG"},
        {"{A}", false, ""},
        {"A = {B} = {C}", false, ""},
        {"} A { = 1", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string name = "stale";
        EXPECT_EQ(c.valid, equationTargetName(c.text, name));
        EXPECT_EQ(c.name, name);
    }
}

TEST(Tokens, ParseConditionStringForm)
{
    std::string name;
    int op = 0;
    double value = 0.0;
    EXPECT_TRUE(parseCondition(" Soil > 0.25", name, op, value));
    EXPECT_EQ("Soil", name);
    EXPECT_EQ(ConditionGreater, op);
    EXPECT_DOUBLE_EQ(0.25, value);

    EXPECT_TRUE(parseCondition("P<=100", name, op, value));
    EXPECT_EQ("P", name);
    EXPECT_EQ(ConditionLess, op);
    EXPECT_DOUBLE_EQ(0.0, value); // atof of "=100"

    EXPECT_TRUE(parseCondition("K = x", name, op, value));
    EXPECT_EQ(ConditionEqual, op);
    EXPECT_DOUBLE_EQ(0.0, value);

    name = "untouched";
    op = 9;
    value = 9.0;
    EXPECT_FALSE(parseCondition("Soil", name, op, value));
    EXPECT_FALSE(parseCondition("", name, op, value));
    EXPECT_EQ("untouched", name);
    EXPECT_EQ(9, op);
    EXPECT_DOUBLE_EQ(9.0, value);
}

TEST(Tokens, ParseConditionBufferFormIsBounded)
{
    char name[64];
    std::memset(name, '#', sizeof(name));
    int op = 0;
    double value = 0.0;
    EXPECT_TRUE(parseCondition("  soil \r> 1e2", name, op, value));
    EXPECT_STREQ("SOIL", name);
    EXPECT_EQ(ConditionGreater, op);
    EXPECT_DOUBLE_EQ(100.0, value);

    EXPECT_TRUE(parseCondition("\tab =3", name, op, value));
    EXPECT_STREQ("\tAB", name); // only blanks are trimmed at the front

    const std::string longName(200, 'n');
    EXPECT_TRUE(parseCondition(longName + "<5", name, op, value));
    EXPECT_EQ(std::string(63, 'N'), std::string(name));

    std::strcpy(name, "kept");
    EXPECT_FALSE(parseCondition("no operator", name, op, value));
    EXPECT_STREQ("kept", name);
}

TEST(Tokens, ParseAxisDirection)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"X-", 1}, {"Y-", 2}, {"Z-", 4}, {"I-", 1}, {"J-", 2}, {"k-", 4},
        {"X", 8}, {"Y", 16}, {"Z", 32}, {"X+", 8}, {"J", 16}, {"z+", 32},
        {"-X", 8}, {"AXB", 0}, {"", 0}, {"+", 0}, {"--", 0}, {"XY", 16}, {"Q-", 0},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(code, parseAxisDirection(text)) << text;
}

TEST(Tokens, FindBytes)
{
    const char block[] = {'a', 'b', 'K', 'E', 'Y', 'c', 'K', 'E'};
    EXPECT_EQ(block + 2, findBytes("KEY", block, sizeof(block)));
    EXPECT_EQ(nullptr, findBytes("KEYS", block, sizeof(block)));
    EXPECT_EQ(block + 6, findBytes("KE", block + 3, 5)); // ends exactly at the range's end
    EXPECT_EQ(nullptr, findBytes("KEY", block, 4));       // would run past the range
    EXPECT_EQ(nullptr, findBytes("abcdefghij", block, sizeof(block)));
    EXPECT_EQ(nullptr, findBytes("a", nullptr, 0));
}

TEST(Tokens, ParseNumberSuffix)
{
    struct Case {
        std::string text;
        std::string base;
        int number;
    };
    const std::vector<Case> cases = {
        {"Plot (3)", "Plot", 3},
        {"Plot(3)", "Plot", 3},
        {"Plot (3) ", "Plot (3) ", 0},
        {"Plot (x)", "Plot (x)", 0},
        {"  Plot (12)", "Plot", 12},
        {"Plot (1) (2)", "Plot (1)", 2},
        {"Plot", "Plot", 0},
        {"(7)", "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int number = -1;
        EXPECT_EQ(c.base, parseNumberSuffix(c.text, number));
        EXPECT_EQ(c.number, number);
    }
    int number = 0;
    EXPECT_THROW(parseNumberSuffix("Plot (99999999999)", number), vantrex::bad_numeric_cast);
}

TEST(Tokens, MakeUniqueName)
{
    struct Case {
        std::string name;
        Tokens existing;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Plot", {"Plot"}, "Plot (1)"},
        {"Plot", {"Plot", "Plot (1)"}, "Plot (2)"},
        {"Plot", {"plot", "Other (7)"}, "Plot (8)"},
        {"Plot", {"Other (7)"}, "Plot"},
        {"Plot (2)", {"PLOT (2)"}, "Plot (3)"},
        {"Plot", {}, "Plot"},
        {" Plot ", {"Plot"}, "Plot (1)"},
        {"Plot (5)", {"Plot (5)", "Plot (1)"}, "Plot (6)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, makeUniqueName(c.name, c.existing));
    }
    EXPECT_THROW(makeUniqueName("Plot", {"Plot (99999999999)"}), vantrex::bad_numeric_cast);
}

TEST(Tokens, NumberedName)
{
    EXPECT_EQ("Zone2", numberedName("Zone", {"Zone1", "Zone3", "Other2"}));
    EXPECT_EQ("Zone1", numberedName("Zone", {}));
    EXPECT_EQ("Zone3", numberedName("Zone", {"Zone1", "Zone2", "Zone1x", "MyZone3"}));
    EXPECT_EQ("Zone1", numberedName("Zone", {"Zone0"}));
    EXPECT_THROW(numberedName("Zone(", {"Zone(1"}), std::regex_error);
    EXPECT_THROW(numberedName("Zone", {"Zone99999999999"}), vantrex::bad_numeric_cast);
}
