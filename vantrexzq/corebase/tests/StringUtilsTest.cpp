#include <zqcorebase/StringUtils.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantrexzq;

TEST(StringUtils, CaseConversionChangesOnlyAsciiLetters)
{
    const std::string text = "Soil_3 \xE9\xC9 zZ";
    EXPECT_EQ("soil_3 \xE9\xC9 zz", toLowerCopy(text));
    EXPECT_EQ("SOIL_3 \xE9\xC9 ZZ", toUpperCopy(text));
    EXPECT_EQ("SOIL_3 \xE9\xC9 ZZ", upperCaseCopyOfText(text));

    std::string inPlace = text;
    EXPECT_EQ(0, upperCaseAsciiInPlace(inPlace));
    EXPECT_EQ("SOIL_3 \xE9\xC9 ZZ", inPlace);
    toLowerInPlace(inPlace);
    EXPECT_EQ("soil_3 \xE9\xC9 zz", inPlace);
    EXPECT_EQ('a', charToLower('A'));
    EXPECT_EQ('\xC9', charToLower('\xC9'));
    EXPECT_EQ('Q', charToUpper('q'));
}

TEST(StringUtils, Comparisons)
{
    struct Case {
        std::string a;
        std::string b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"Soil", "SOIL", true},
        {"SOIL", "SOIL ", false},
        {"", "", true},
        {"a1_", "A1_", true},
        {"\xE9", "\xC9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + "|" + c.b);
        EXPECT_EQ(c.equal, equalsIgnoreCase(c.a, c.b));
    }
    EXPECT_TRUE(charEqualsIgnoreCase('k', 'K'));
    EXPECT_FALSE(charEqualsIgnoreCase('k', 'L'));
    EXPECT_TRUE(charLessIgnoreCase('a', 'B'));
    EXPECT_FALSE(charLessIgnoreCase('b', 'A'));
    EXPECT_TRUE(charLessIgnoreCase('z', '\xE9')); // bytes compare unsigned

    const std::vector<std::string> list = {"PRESSURE", "SOIL", "soil", "SW"};
    EXPECT_EQ(1, indexOfIgnoreCase("Soil", list));
    EXPECT_EQ(3, indexOfIgnoreCase("sw", list));
    EXPECT_EQ(-1, indexOfIgnoreCase("SWAT", list));
    EXPECT_EQ(-1, indexOfIgnoreCase("S", list));

    const NameMatcher exact("Soil", true);
    const NameMatcher loose("Soil", false);
    EXPECT_TRUE(exact("Soil"));
    EXPECT_FALSE(exact("SOIL"));
    EXPECT_TRUE(loose("SOIL"));
    EXPECT_FALSE(loose("SOILS"));

    EXPECT_TRUE(startsWith("NNC_UP_1", "NNC"));
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_FALSE(startsWith("xabc", "abc"));
}

TEST(StringUtils, Classification)
{
    EXPECT_FALSE(hasNonDigit(""));
    EXPECT_FALSE(hasNonDigit("0123"));
    EXPECT_TRUE(hasNonDigit("12a"));
    EXPECT_TRUE(hasNonDigit("-1"));

    struct NumberCase {
        std::string text;
        bool number;
    };
    const std::vector<NumberCase> numbers = {
        {"", false}, {"12", true}, {"  -1.5e3", true}, {"1.5 ", false}, {"1.5x", false},
        {"x", false}, {" ", false}, {".5", true}, {std::string("1\0" "2", 3), false},
    };
    for (const NumberCase& c : numbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.number, isNumber(c.text));
    }

    EXPECT_TRUE(isDigitChar('7'));
    EXPECT_FALSE(isDigitChar('x'));
    EXPECT_TRUE(isNncName("NNC_UP_12"));
    EXPECT_TRUE(isNncName("NNC_DN_"));
    EXPECT_FALSE(isNncName("NNC_DN"));
    EXPECT_FALSE(isNncName("nnc_up_1"));

    struct CommaCase {
        std::string text;
        bool comma;
    };
    const std::vector<CommaCase> commas = {
        {"a,b", true},       {"'a,b'", false},   {"\"a,b\"", false}, {"\"a',b\"", false},
        {"'a\",b' ,", true}, {"'open, never", false}, {"", false},
    };
    for (const CommaCase& c : commas) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.comma, hasUnquotedComma(c.text));
    }

    EXPECT_TRUE(hasTextNotQuestion("a?"));
    EXPECT_FALSE(hasTextNotQuestion("?a"));
    EXPECT_FALSE(hasTextNotQuestion(""));
}

TEST(StringUtils, CodeTests)
{
    const std::vector<std::pair<int, int>> folds = {{-5, -5}, {0, 0}, {3, 3}, {4, 1}, {5, 2}, {6, 3}, {7, 1}, {10, 1}};
    for (const auto& [value, folded] : folds)
        EXPECT_EQ(folded, foldCode(value)) << value;

    for (unsigned int code = 0; code < 20; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(code < 4 || code > 6, isCodeOutside4To6(code));
        EXPECT_EQ(code == 4 || code == 10 || code == 11, isCodeSetA(code));
        EXPECT_EQ(code == 4 || (code >= 15 && code <= 18), isCodeSetB(code));
        EXPECT_EQ(code == 3 || (code >= 11 && code <= 14), isCodeSetC(code));
    }

    struct GroupCase {
        std::string text;
        bool c;
        bool q;
    };
    const std::vector<GroupCase> groups = {
        {"CxP", true, false}, {"CxI", true, false}, {"CxC", false, false}, {"xPC", true, false},
        {"xIT", true, false}, {"xAC", false, false}, {"QxP", false, true}, {"QxI", false, true},
        {"xFR", false, true}, {"xIR", false, true}, {"xPR", false, true}, {"xAR", false, false},
        {"CP", false, false}, {"", false, false},
    };
    for (const GroupCase& g : groups) {
        SCOPED_TRACE(g.text);
        EXPECT_EQ(g.c, isCodeGroupC(g.text));
        EXPECT_EQ(g.q, isCodeGroupQ(g.text));
    }
}

TEST(StringUtils, Trimming)
{
    std::string text = " \t\r\n";
    EXPECT_EQ(1u, trimString(text));
    EXPECT_EQ("\r", text);
    text = "\t a b \n";
    EXPECT_EQ(3u, trimString(text));
    EXPECT_EQ("a b", text);
    text = " \t\n";
    EXPECT_EQ(0u, trimString(text));

    text = "  A\t\r\n";
    trimCString(text);
    EXPECT_EQ("A\t", text);
    text = "\tA ";
    trimCString(text);
    EXPECT_EQ("\tA", text);

    EXPECT_EQ(-1, findLastNotOf("", " "));
    EXPECT_EQ(-1, findLastNotOf("xxx", "x"));
    EXPECT_EQ(1, findLastNotOf("abxx", "x"));

    EXPECT_EQ("..ab", trimRightCopy("..ab..", "."));
    EXPECT_EQ("ab..", trimLeftCopy("..ab..", "."));
    EXPECT_EQ("ab", trimmedCopy("..ab..", "."));
    EXPECT_EQ("", trimmedCopy("....", "."));
    EXPECT_EQ("abc", trimmedCopyLimited("  abcdef ", " ", 3));
    EXPECT_EQ("ab", trimmedCopyLimited("  ab ", " ", 3));
    text = "-=x=-";
    trim(text, "-=");
    EXPECT_EQ("x", text);
    text = "xx";
    trimRight(text, "x");
    EXPECT_EQ("", text);
    text = "xxa";
    trimLeft(text, "x");
    EXPECT_EQ("a", text);

    EXPECT_EQ("  a b", rightTrimmedCopy("  a b \t\r\n\v\f"));
    EXPECT_EQ("", rightTrimmedCopy(" \n"));

    text = " a b  c ";
    EXPECT_EQ(3u, removeBlanksInPlace(text));
    EXPECT_EQ("abc", text);
    text = "   ";
    EXPECT_EQ(0u, removeBlanksInPlace(text));

    EXPECT_EQ("abc", strippedCopy("a b\tc\xE9"));
    EXPECT_EQ("ABC!\x7F", strippedUpperCopy(" a\x01 b c!\x7F"));

    text = "{  A  } + { B\t}";
    removeBlanksInBraces(text);
    EXPECT_EQ("{A} + {B\t}", text);
}

TEST(StringUtils, ReplacingAndEscaping)
{
    std::string text = "a.b.c";
    replaceChar(text, '.', '/');
    EXPECT_EQ("a/b/c", text);
    eraseChars(text, "/b");
    EXPECT_EQ("ac", text);

    text = "a\\b/c|d:e*f?g\"h<i>j";
    replaceInvalidFileNameChars(text);
    EXPECT_EQ("a-b-c-d-e-f-g-h-i-j", text);

    EXPECT_EQ("a_b_c_d", replaceInvalidFileNameRuns("a\\/b::\"c\x01\x1F" "d", "_"));
    EXPECT_EQ(std::string("x_y"), replaceInvalidFileNameRuns(std::string("x\0\t*y", 5), "_"));
    EXPECT_EQ("plain name.txt", replaceInvalidFileNameRuns("plain name.txt", "_"));

    EXPECT_EQ("\\[a\\\\b\\]\\^\\_\\`c", escapeTextSpecialChars("[a\\b]^_`c"));
    EXPECT_EQ("Z{", escapeTextSpecialChars("Z{"));
}

TEST(StringUtils, EscapeToBufferNeverPassesItsCapacity)
{
    struct Case {
        std::string text;
        std::size_t capacity;
        std::string expected;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"ab_c", 16, "ab\\_c", true},
        {"ab_c", 6, "ab\\_c", true},
        {"ab_c", 5, "ab\\_", false},
        {"ab_c", 4, "ab", false}, // the escape pair is not split
        {"ab_c", 1, "", false},
        {"", 1, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.capacity));
        std::vector<char> buffer(c.capacity + 4, '#');
        EXPECT_EQ(c.complete, escapeTextSpecialCharsToBuffer(buffer.data(), c.text, c.capacity));
        EXPECT_EQ(c.expected, std::string(buffer.data()));
        for (std::size_t i = c.capacity; i < buffer.size(); ++i)
            EXPECT_EQ('#', buffer[i]) << "byte " << i << " written past the capacity";
    }
    char untouched = '#';
    EXPECT_FALSE(escapeTextSpecialCharsToBuffer(&untouched, "a", 0));
    EXPECT_EQ('#', untouched);
}

TEST(StringUtils, ShortenExponents)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1.5e+005", "1.5e+5"}, {"2e-010", "2e-10"}, {"1e+000", "1e+0"},
        {"1e+050 3e-007", "1e+50 3e-7"}, {"1e+5", "1e+5"}, {"none", "none"},
    };
    for (const auto& [input, expected] : cases) {
        std::string text = input;
        shortenExponents(text);
        EXPECT_EQ(expected, text) << input;
    }
}

TEST(StringUtils, WrapText)
{
    const std::string noBlanks(45, 'x');
    EXPECT_EQ(noBlanks, wrapText(noBlanks));
    EXPECT_EQ("aaa bbb", wrapText("aaa bbb"));
    EXPECT_EQ("", wrapText(""));

    const std::string words = "The quick brown fox jumps over the lazy dog and keeps running far away";
    EXPECT_EQ("The quick brown fox jumps over the lazy\ndog and keeps running far away", wrapText(words));

    // A word longer than a line ends the wrapping.
    const std::string longWord = "short " + std::string(50, 'w') + " tail";
    EXPECT_EQ("short\n" + std::string(50, 'w') + " tail", wrapText(longWord));

    // A blank exactly at byte 40 of the window.
    const std::string edge = std::string(40, 'a') + " b";
    EXPECT_EQ(std::string(40, 'a') + "\nb", wrapText(edge));
}

TEST(StringUtils, Composing)
{
    std::string text = "abcdefghij";
    elideMiddle(text, 6);
    EXPECT_EQ("ab...j", text);
    text = "abcdefghij";
    elideMiddle(text, 9);
    EXPECT_EQ("abc...hij", text);
    EXPECT_EQ(9u, text.size());
    text = "abcdefghij";
    elideMiddle(text, 10);
    EXPECT_EQ("abcdefghij", text);
    text = "abcdefghij";
    elideMiddle(text, 4);
    EXPECT_EQ("a...", text);
    text = "abcdefghij";
    elideMiddle(text, 2);
    EXPECT_EQ("ab", text);

    std::string list;
    appendToList(list, "");
    EXPECT_EQ("", list);
    appendToList(list, "A");
    appendToList(list, "");
    appendToList(list, "B");
    EXPECT_EQ("A, B", list);

    text = "ab";
    EXPECT_EQ("   ab", padLeft(5, text));
    text = "ab";
    EXPECT_EQ("ab   ", padRight(5, text));
    text = "abcdef";
    EXPECT_EQ("abcdef", padLeft(3, text));

    EXPECT_EQ("SOIL (KSum/KAvg)", kAveragedName("SOIL"));
    EXPECT_EQ("LINUX (64-bit)", platformName(false));
    EXPECT_EQ("LINUX", platformName(true));

    debugTrace("%s %d", "ignored", 1);
}

TEST(StringUtils, FormatText)
{
    EXPECT_EQ("%1% and %2%", formatText("%1% and %2%", "", "B"));
    EXPECT_EQ("A and B", formatText("%1% and %2%", "A", "B"));
    EXPECT_EQ("File A", formatText("File %1%", "A", ""));
    EXPECT_EQ("100% of a.txt", formatText("100%% of %1%", "a.txt", ""));
    // Format mistakes never throw.
    EXPECT_NO_THROW(formatText("%1% and %2%", "A", ""));
    EXPECT_NO_THROW(formatText("only text", "A", "B"));
    EXPECT_NO_THROW(formatText("%", "A", ""));
    EXPECT_EQ("A and ", formatText("%1% and %2%", "A", ""));
}
