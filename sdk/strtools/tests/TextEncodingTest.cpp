#include <strtools/TextEncoding.h>

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vantrex;

TEST(TextEncoding, Utf8ToWide)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::u32string wide;
    };
    const std::vector<Case> cases = {
        {"empty", "", U""},
        {"ASCII", "abc", U"abc"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"three bytes", "\xE2\x82\xAC", U"\u20AC"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"ends at NUL", std::string("a\0b", 3), U"a"},
        {"byte FF", "\xFF", U"\uFFFD"},
        {"lone continuation", "a\x80z", U"a\uFFFDz"},
        {"cut off at the end", "a\xC3", U"a\uFFFD"},
        {"cut off three-byte form is one character", "\xE2\x82", U"\uFFFD"},
        {"cut off before ASCII", "\xE2\x82\x41", U"\uFFFDA"},
        {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring wide = utf8ToWideString(c.utf8);
        EXPECT_EQ(c.wide, std::u32string(wide.begin(), wide.end()));
    }
}

TEST(TextEncoding, WideToUtf8)
{
    struct Case {
        const char* name;
        std::wstring wide;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {"empty", L"", ""},
        {"ASCII", L"abc", "abc"},
        {"two bytes", L"\u00E9", "\xC3\xA9"},
        {"three bytes", L"\u20AC", "\xE2\x82\xAC"},
        {"four bytes", L"\U0001F600", "\xF0\x9F\x98\x80"},
        {"ends at NUL", std::wstring(L"a\0b", 3), "a"},
        {"lone surrogate", std::wstring(1, wchar_t(0xD800)), "\xEF\xBF\xBD"},
        {"beyond U+10FFFF", std::wstring(1, wchar_t(0x110000)), "\xEF\xBF\xBD"},
        {"negative", std::wstring(1, wchar_t(-1)), "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.utf8, wideStringToUtf8(c.wide.c_str()));
    }
    EXPECT_EQ("", wideStringToUtf8(nullptr));
}

TEST(TextEncoding, RoundTrip)
{
    const std::string text = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80 \xE6\xB2\xB9";
    EXPECT_EQ(text, wideStringToUtf8(utf8ToWideString(text).c_str()));
}

TEST(TextEncoding, IsUtf8)
{
    struct Case {
        const char* name;
        const char* text;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"null", nullptr, true},
        {"empty", "", true},
        {"ASCII", "plain text", true},
        {"two bytes", "\xC3\xA9", true},
        {"bad continuation", "\xC3\x28", false},
        {"byte FF", "a\xFF", false},
        {"cut off at the very end", "abc\xC3", true},
        {"overlong", "\xC0\xAF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.valid, isUtf8(c.text));
    }
}

namespace {

std::vector<std::string> captured;

void captureDebug(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        captured.push_back(message.toStdString());
}

} // namespace

TEST(TextEncoding, IsUtf8CheckedLogsInvalidTexts)
{
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureDebug);
    const bool validAnswer = isUtf8Checked("fine", "reader.cpp", 7);
    const bool invalidAnswer = isUtf8Checked("\xC3\x28%2", "reader.cpp", 42);
    qInstallMessageHandler(previous);

    EXPECT_TRUE(validAnswer);
    EXPECT_TRUE(invalidAnswer);
    ASSERT_EQ(1u, captured.size());
    EXPECT_EQ("Internal error: Invalid UTF-8 string:\n"
              "\n"
              "String: \"\xEF\xBF\xBD(%2\"\n"
              "File: reader.cpp\n"
              "Line: 42\n",
              captured[0]);
}

TEST(TextEncoding, ContainsNonAsciiCharacters)
{
    EXPECT_FALSE(containsNonASCIICharacters("abc"));
    EXPECT_FALSE(containsNonASCIICharacters(""));
    EXPECT_FALSE(containsNonASCIICharacters(nullptr));
    EXPECT_TRUE(containsNonASCIICharacters("\xC3\xA9"));
    EXPECT_TRUE(containsNonASCIICharacters("a\xFF"));
    EXPECT_FALSE(containsNonASCIICharacters("a\0\xC3\xA9"));
}

TEST(TextEncoding, StrToUtf8ReplacesInvalidBytes)
{
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"", ""},
        {"\xC3\xA9", "\xC3\xA9"},
        {std::string("ab\0cd", 5), "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        std::unique_ptr<char[]> buffer(strToUtf8(c.in));
        ASSERT_NE(nullptr, buffer);
        EXPECT_EQ(c.out, std::string(buffer.get()));
        EXPECT_EQ('\0', buffer[c.out.size()]);
    }
}
