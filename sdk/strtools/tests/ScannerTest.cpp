#include <strtools/Scanner.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using vantrex::Scanner;

namespace {

std::vector<std::string> allTokens(Scanner& s)
{
    std::vector<std::string> tokens;
    while (s.hasNextToken())
        tokens.push_back(s.nextToken());
    return tokens;
}

std::vector<std::string> allLines(Scanner& s)
{
    std::vector<std::string> lines;
    while (s.hasNextChar())
        lines.push_back(s.nextLine());
    return lines;
}

} // namespace

TEST(Scanner, DelimiterConstants)
{
    EXPECT_EQ("", Scanner::noDelimiters);
    EXPECT_EQ(" \t\n\r", Scanner::whitespaceDelimiters);
    EXPECT_EQ("\n\r", Scanner::newlineDelimiters);
}

struct TokenCase {
    const char* name;
    std::string text;
    std::string set;
    std::vector<std::string> tokens;
    size_t endPosition; // after the empty read that follows the last token
};

TEST(Scanner, TokensAreSplitAtDelimiters)
{
    const std::vector<TokenCase> cases = {
        {"whitespace", "  12  ab\t", Scanner::whitespaceDelimiters, {"12", "ab"}, 9},
        {"one character", "a,b", ",", {"a", "b"}, 3},
        {"runs of delimiters", ",,a,,b,,", ",", {"a", "b"}, 8},
        {"no delimiters", "abc", Scanner::noDelimiters, {"a", "b", "c"}, 3},
        {"no delimiters keeps blanks", "a b", Scanner::noDelimiters, {"a", " ", "b"}, 3},
        {"set ends at NUL", "a,b", std::string("\0,", 2), {"a", ",", "b"}, 3},
        {"empty text", "", Scanner::whitespaceDelimiters, {}, 0},
        {"only delimiters", " \t\r\n ", Scanner::whitespaceDelimiters, {}, 5},
        {"NUL ends the text", std::string("a b\0c d", 7), Scanner::whitespaceDelimiters, {"a", "b"}, 3},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scanner s(c.text, c.set);
        EXPECT_EQ(c.tokens, allTokens(s));
        EXPECT_EQ("", s.nextToken());
        EXPECT_FALSE(s.hasNextToken());
        EXPECT_EQ(c.endPosition, s.position());
    }
}

TEST(Scanner, TokenLeavesPositionOnItsDelimiter)
{
    Scanner s("a,b", ',');
    EXPECT_EQ("a", s.peekNextToken());
    EXPECT_EQ(0u, s.position());
    EXPECT_EQ("a", s.nextToken());
    EXPECT_EQ(1u, s.position());
    EXPECT_EQ("b", s.nextToken());
}

TEST(Scanner, SetAndCharacterFormsOverrideOwnSet)
{
    Scanner s("a,b c;d");
    EXPECT_EQ("a", s.peekNextToken(','));
    EXPECT_EQ("a,b", s.peekNextToken());
    EXPECT_EQ("a,b c", s.peekNextToken(std::string(";")));
    EXPECT_EQ("a", s.nextToken(std::string(",; ")));
    EXPECT_EQ("b", s.nextToken(std::string(",; ")));
    EXPECT_EQ("c;d", s.nextToken());
}

struct NumberTokenCase {
    std::string text;
    bool isInt64;
    bool isDouble;
};

TEST(Scanner, NumberTokenQueries)
{
    const std::vector<NumberTokenCase> cases = {
        {"-42 x", true, true},   {"4x2", false, false}, {"+7", true, true},
        {"0x10", false, true},   {"1e3", false, true},  {"-.5", false, true},
        {"nan", false, true},    {"inf", false, true},  {"INFINITY", false, true},
        {"1e", false, false},    {"", false, false},    {"   ", false, false},
        {"99999999999999999999", true, true},           {"0x1p4", false, true},
    };
    for (const NumberTokenCase& c : cases) {
        SCOPED_TRACE(c.text);
        Scanner s(c.text);
        EXPECT_EQ(c.isInt64, s.hasNextInt64Token());
        EXPECT_EQ(c.isDouble, s.hasNextDoubleToken());
        EXPECT_EQ(0u, s.position());
    }
    // Leading blanks inside a token are allowed by the parse.
    Scanner blanks(" 5", ',');
    EXPECT_TRUE(blanks.hasNextInt64Token());
    EXPECT_TRUE(blanks.hasNextDoubleToken(','));
}

TEST(Scanner, NumberTokensParseWithoutCheck)
{
    Scanner s("4x2 abc 99999999999999999999 -7,5 1e999 2.5");
    EXPECT_EQ(4, s.nextInt64Token());
    EXPECT_EQ(3u, s.position());
    EXPECT_EQ(0, s.nextInt64Token());
    EXPECT_EQ(std::numeric_limits<std::int64_t>::max(), s.nextInt64Token());
    EXPECT_EQ(-7, s.nextInt64Token(','));
    EXPECT_EQ(5, s.nextInt64Token(std::string(" ,")));
    EXPECT_EQ(std::numeric_limits<double>::infinity(), s.nextDoubleToken());
    EXPECT_DOUBLE_EQ(2.5, s.nextDoubleToken());
    EXPECT_EQ(0, s.nextInt64Token());
    EXPECT_EQ(0.0, s.nextDoubleToken());
}

struct TokenTestCase {
    const char* name;
    std::string text;
    bool (*test)(const Scanner&);
    bool expected;
};

TEST(Scanner, PrefixSuffixAndPartTests)
{
    const std::vector<TokenTestCase> cases = {
        {"prefix", "abc d", [](const Scanner& s) { return s.hasNextTokenBeginningWith("ab"); }, true},
        {"prefix is case-sensitive", "abc", [](const Scanner& s) { return s.hasNextTokenBeginningWith("A"); }, false},
        {"prefix longer than token", "ab", [](const Scanner& s) { return s.hasNextTokenBeginningWith("abc"); }, false},
        {"empty prefix", "x", [](const Scanner& s) { return s.hasNextTokenBeginningWith(""); }, true},
        {"empty prefix, no token", " ", [](const Scanner& s) { return s.hasNextTokenBeginningWith(""); }, false},
        {"prefix with set", "a,b c", [](const Scanner& s) { return s.hasNextTokenBeginningWith("a,", ','); }, false},
        {"set finds a token the own set does not", "   ",
         [](const Scanner& s) { return s.hasNextTokenBeginningWith(" ", std::string(",")); }, true},
        {"suffix", "xyz q", [](const Scanner& s) { return s.hasNextTokenEndingWith("yz"); }, true},
        {"suffix longer than token", "yz", [](const Scanner& s) { return s.hasNextTokenEndingWith("xyz"); }, false},
        {"empty suffix", "yz", [](const Scanner& s) { return s.hasNextTokenEndingWith(""); }, true},
        {"suffix with char", "ab;c", [](const Scanner& s) { return s.hasNextTokenEndingWith("b", ';'); }, true},
        {"part", "abc", [](const Scanner& s) { return s.hasNextTokenContaining("b"); }, true},
        {"part in a later token", "abc bd", [](const Scanner& s) { return s.hasNextTokenContaining("d"); }, false},
        {"empty part", "abc", [](const Scanner& s) { return s.hasNextTokenContaining(""); }, true},
        {"part with set", "a-b", [](const Scanner& s) { return s.hasNextTokenContaining("b", '-'); }, false},
    };
    for (const TokenTestCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scanner s(c.text);
        EXPECT_EQ(c.expected, c.test(s));
        EXPECT_EQ(0u, s.position());
    }
}

TEST(Scanner, SkipTokensAndDelimiters)
{
    Scanner s("a b");
    EXPECT_TRUE(s.skipTokens(0));
    EXPECT_EQ(0u, s.position());
    EXPECT_FALSE(s.skipTokens(3));
    EXPECT_EQ(3u, s.position());

    Scanner t("a b c");
    EXPECT_TRUE(t.skipTokens(2));
    EXPECT_EQ("c", t.nextToken());

    Scanner d(",;, \t x", ',');
    d.skipDelimiters();
    EXPECT_EQ(1u, d.position());
    d.skipDelimiters(std::string(",;"));
    EXPECT_EQ(3u, d.position());
    d.skipWhitespace();
    EXPECT_EQ('x', d.peekNextChar());
    d.skipDelimiters('x');
    EXPECT_FALSE(d.hasNextChar());
}

TEST(Scanner, CharactersAndPositionStaysAtEnd)
{
    Scanner s("ab");
    EXPECT_TRUE(s.hasNextChar('a'));
    EXPECT_FALSE(s.hasNextChar('b'));
    EXPECT_EQ('a', s.nextChar());
    EXPECT_EQ('b', s.peekNextChar());
    EXPECT_EQ('b', s.nextChar());
    EXPECT_FALSE(s.hasNextChar());
    EXPECT_FALSE(s.hasNextChar('\0'));
    EXPECT_EQ('\0', s.peekNextChar());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ('\0', s.nextChar());
        EXPECT_EQ(2u, s.position());
    }
    EXPECT_EQ(0u, s.numCharsRemaining());
    EXPECT_EQ("", s.remaining());
}

TEST(Scanner, HasNextMatchesAtThePositionOnly)
{
    struct Case {
        std::string text;
        size_t skip;
        std::string probe;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"abc", 0, "ab", true}, {"abc", 0, "b", false},  {"abc", 0, "", true},
        {"abc", 3, "", true},   {"abc", 2, "cd", false}, {" a", 0, "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.probe);
        Scanner s(c.text);
        s.next(c.skip);
        EXPECT_EQ(c.expected, s.hasNext(c.probe));
        EXPECT_EQ(c.skip, s.position());
    }
}

TEST(Scanner, FixedLengthPiecesUseTheFullLength)
{
    Scanner s(std::string("ab\0cdef", 7));
    EXPECT_EQ("ab", s.next(2));
    EXPECT_EQ(5u, s.numCharsRemaining());
    EXPECT_FALSE(s.hasNextToken());
    EXPECT_EQ(std::string("\0c", 2), s.peekNext(2));
    EXPECT_EQ(std::string("\0cdef", 5), s.peekNext(100));
    EXPECT_EQ(2u, s.position());
    EXPECT_EQ(std::string("\0cdef", 5), s.peekRemaining());
    EXPECT_EQ(std::string("\0cdef", 5), s.next(100));
    EXPECT_EQ(7u, s.position());
    EXPECT_EQ("", s.next(1));
    EXPECT_EQ("", s.remaining());
}

TEST(Scanner, NumbersAtThePosition)
{
    Scanner s("  12abc");
    EXPECT_TRUE(s.hasNextInt64());
    EXPECT_EQ(12, s.nextInt64());
    EXPECT_EQ(4u, s.position());
    EXPECT_FALSE(s.hasNextInt64());
    EXPECT_EQ(0, s.nextInt64());
    EXPECT_EQ(4u, s.position());
    EXPECT_FALSE(s.hasNextDouble());
    EXPECT_EQ(0.0, s.nextDouble());
    EXPECT_EQ(4u, s.position());

    Scanner d(" 3.5e2x 0x1p4 -inf");
    EXPECT_TRUE(d.hasNextDouble());
    EXPECT_EQ(350.0, d.nextDouble());
    EXPECT_EQ('x', d.nextChar());
    EXPECT_EQ(16.0, d.nextDouble());
    EXPECT_EQ(-std::numeric_limits<double>::infinity(), d.nextDouble());
    EXPECT_FALSE(d.hasNextDouble());
}

// nextDouble takes a faster path for plain decimal numbers; it must agree
// with strtod (this process runs in the "C" locale) on value and length.
TEST(Scanner, NextDoubleAgreesWithStrtod)
{
    std::vector<std::string> texts = {
        "0", "-0", "+0", "1", "-1", "+1.5", "-.5", ".5", "5.", ".", "-", "+", "+-1", "-+1", "--1",
        "1e5", "1E5", "1e+5", "1e-5", "1e", "1e+", "2.5e-x", "0x1p4", "-0x1p4", "0X10", "0x", "0xg",
        "inf", "-INF", "infinity", "nan", "NaN(123)", "1e400", "-1e400", "1e-400", "4.9e-324",
        "2.2250738585072011e-308", "1.7976931348623157e308", "1.7976931348623159e308",
        "9007199254740993", "0.1000000000000000055511151231257827", "123456789012345678901234567890",
        "  \t\n\v\f\r42", " \u00A042", "1,5", "1_000", "00012.50", "1.5d3", "e5", "",
    };
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 310);
    char buffer[64];
    for (int i = 0; i < 2000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        const char* formats[] = {"%.17g", "%.6e", "%.3f", "%.25g"};
        std::snprintf(buffer, sizeof buffer, formats[i % 4], value);
        texts.push_back(buffer);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        char* end = nullptr;
        const double expected = std::strtod(text.c_str(), &end);
        Scanner s(text + " tail");
        EXPECT_EQ(end != text.c_str(), s.hasNextDouble());
        const double actual = s.nextDouble();
        EXPECT_EQ(0, std::memcmp(&expected, &actual, sizeof(double)));
        EXPECT_EQ(size_t(end - text.c_str()), s.position());
    }
}

TEST(Scanner, LineRules)
{
    struct Case {
        const char* name;
        std::string text;
        bool hasLine;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"CR LF is one terminator", "a\r\nb", true, {"a", "b"}},
        {"LF CR is two", "a\n\rb", true, {"a", "", "b"}},
        {"CR LF then LF", "x\r\n\ny", true, {"x", "", "y"}},
        {"lone CR", "a\rb", true, {"a", "b"}},
        {"no terminator", "last", false, {"last"}},
        {"trailing terminator", "a\n", true, {"a"}},
        {"only a CR", "\r", true, {""}},
        {"CR at the very end", "a\r", true, {"a"}},
        {"NUL ends a line", std::string("a\0b\n", 4), false, {"a", "b"}},
        {"empty", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scanner s(c.text);
        EXPECT_EQ(c.hasLine, s.hasNextLine());
        EXPECT_EQ(c.lines, allLines(s));
        EXPECT_EQ(c.text.size(), s.position());
        EXPECT_FALSE(s.hasNextLine());
        EXPECT_EQ("", s.nextLine());
    }
}

TEST(Scanner, FindInLine)
{
    struct Case {
        const char* name;
        std::string text;
        std::string needle;
        bool found;
        size_t position;
    };
    const std::vector<Case> cases = {
        {"in the line", "ab\ncd", "b", true, 2},
        {"on a later line", "ab\ncd", "c", false, 0},
        {"starting on the terminator", "ab\ncd", "\ncd", true, 5},
        {"first of two", "abab", "ab", true, 2},
        {"empty needle", "ab", "", true, 0},
        {"only terminators left", "\n\r\n", "", false, 0},
        {"nothing left", "", "", false, 0},
        {"stops at NUL", std::string("ab\0cd", 5), "c", false, 0},
        {"needle past the end", "ab", "abc", false, 0},
        {"empty line", "\nab", "a", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scanner s(c.text);
        EXPECT_EQ(c.found, s.findInLine(c.needle));
        EXPECT_EQ(c.position, s.position());
    }
}

TEST(Scanner, FindSearchesTheFollowingLines)
{
    Scanner s("ab\ncd");
    EXPECT_FALSE(s.findInLine("c"));
    EXPECT_TRUE(s.find("c"));
    EXPECT_EQ(4u, s.position());
    EXPECT_EQ('d', s.peekNextChar());

    Scanner blank("x\n\n\r\nkey=1");
    EXPECT_TRUE(blank.find("key="));
    EXPECT_EQ(1, blank.nextInt64());

    // A failed search has consumed every line with a terminator.
    Scanner missing("ab\ncd\nef");
    EXPECT_FALSE(missing.find("x"));
    EXPECT_EQ(6u, missing.position());

    Scanner trailing("ab\ncd\n");
    EXPECT_FALSE(trailing.find("x"));
    EXPECT_EQ(6u, trailing.position());
}

TEST(Scanner, EraseToPositionCutsTheTextReadSinceTheSave)
{
    Scanner s("x a b c");
    s.nextToken();
    s.savePosition();
    EXPECT_EQ("a", s.nextToken());
    EXPECT_EQ("b", s.nextToken());
    s.eraseToPosition();
    EXPECT_EQ("x c", s.source());
    EXPECT_EQ(1u, s.position());
    EXPECT_EQ("c", s.nextToken());
    // The saved position was used up.
    s.eraseToPosition();
    EXPECT_EQ("x c", s.source());
    EXPECT_EQ(3u, s.position());
}

TEST(Scanner, SavedPositionsAreAStack)
{
    Scanner s("a b c d");
    s.savePosition();
    s.nextToken();
    s.savePosition();
    s.nextToken();
    s.restorePosition();
    EXPECT_EQ(1u, s.position());
    s.nextToken();
    s.savePosition();
    s.forgetPosition();
    EXPECT_EQ(3u, s.position());
    s.restorePosition();
    EXPECT_EQ(0u, s.position());
}

TEST(Scanner, EmptySavedPositionStackIsRefused)
{
    using Op = void (Scanner::*)();
    const std::vector<std::pair<const char*, Op>> ops = {
        {"restorePosition", &Scanner::restorePosition},
        {"forgetPosition", &Scanner::forgetPosition},
        {"eraseToPosition", &Scanner::eraseToPosition},
    };
    for (const auto& [name, op] : ops) {
        SCOPED_TRACE(name);
        Scanner s("one two");
        s.savePosition();
        s.restorePosition(); // the stack is empty again
        s.nextToken();
        (s.*op)();
        EXPECT_EQ(3u, s.position());
        EXPECT_EQ("one two", s.source());
        // A later save and restore still work.
        s.savePosition();
        s.nextToken();
        s.restorePosition();
        EXPECT_EQ(3u, s.position());
    }
}

TEST(Scanner, SavedPositionBeyondAShorterTextRestoresToItsEnd)
{
    Scanner s("abcdefgh");
    s.next(6);
    s.savePosition();
    s.savePosition();
    s.reset("abc");
    s.restorePosition();
    EXPECT_EQ(3u, s.position());
    EXPECT_EQ(0u, s.numCharsRemaining());
    EXPECT_EQ("", s.next(2));
    EXPECT_EQ("", s.peekRemaining());
    EXPECT_FALSE(s.hasNextToken());
    s.reset();
    s.eraseToPosition();
    EXPECT_EQ("abc", s.source());
    EXPECT_EQ(3u, s.position());
}

TEST(Scanner, EraseWithPositionBeforeTheSaveCutsNothing)
{
    Scanner s("one two three");
    s.next(4);
    s.savePosition();
    s.reset();
    s.eraseToPosition();
    EXPECT_EQ("one two three", s.source());
    EXPECT_EQ(4u, s.position());
}

TEST(Scanner, ResetAndAppend)
{
    Scanner s("a;b", ';');
    s.nextToken();
    s.savePosition();
    s.append(";c");
    EXPECT_EQ(1u, s.position());
    EXPECT_EQ("a;b;c", s.source());
    s.reset();
    EXPECT_EQ(0u, s.position());
    EXPECT_EQ("a;b;c", s.source());
    s.reset("x;y");
    EXPECT_EQ("x", s.nextToken());
    EXPECT_EQ("y", s.nextToken());
    s.restorePosition(); // saved positions survive a reset
    EXPECT_EQ(1u, s.position());
    s.reset("x y;z", std::string(" "));
    EXPECT_EQ("x", s.nextToken());
    EXPECT_EQ("y;z", s.nextToken());
}

TEST(Scanner, CopiesCarryTheSavedPositions)
{
    Scanner s("a b c", ' ');
    s.nextToken();
    s.savePosition();
    s.nextToken();
    Scanner copy(s);
    Scanner assigned;
    assigned = s;
    for (Scanner* c : {&copy, &assigned}) {
        EXPECT_EQ(3u, c->position());
        c->restorePosition();
        EXPECT_EQ(1u, c->position());
        EXPECT_EQ("b", c->nextToken());
    }
    EXPECT_EQ(3u, s.position());
    s.restorePosition();
    EXPECT_EQ(1u, s.position());
}

namespace {

// Upper-cases every token it reads, to show the composite operations go
// through the overridable ones.
class ShoutingScanner : public Scanner {
public:
    using Scanner::Scanner;
    using Scanner::nextToken;
    std::string nextToken(const std::string& set) override
    {
        ++tokensRead;
        std::string token = Scanner::nextToken(set);
        for (char& c : token)
            c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        return token;
    }
    int tokensRead = 0;
};

} // namespace

TEST(Scanner, CompositeOperationsUseTheVirtualParts)
{
    ShoutingScanner s("a b 7 c");
    EXPECT_EQ("A", s.nextToken());
    EXPECT_EQ("B", s.nextToken(' '));
    EXPECT_EQ(7, s.nextInt64Token());
    EXPECT_TRUE(s.skipTokens(1));
    EXPECT_EQ(4, s.tokensRead);
}
