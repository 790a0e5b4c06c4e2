#include <vxtoolbox/StrUtil.h>

#include <gtest/gtest.h>

#include <string>

using vantrex::toolbox::StrUtil;

TEST(StrUtilTest, ToUpperChangesAsciiLettersInPlace)
{
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {{"mx-3", "MX-3"}, {"", ""}, {"Already UP", "ALREADY UP"}, {"\xc3\xa9t\xc3\xa9", "\xc3\xa9T\xc3\xa9"}};
    for (const auto& c : cases) {
        std::string text = c.in;
        StrUtil::toUpper(text);
        EXPECT_EQ(text, c.out);
    }
}

TEST(StrUtilTest, ScanForLgIndexReadsOneWholeNumber)
{
    struct Case {
        const char* text;
        bool ok;
        long long value; // the result when ok; otherwise the preset stays
    };
    const Case cases[] = {
        {"42", true, 42},
        {"  -17", true, -17},
        {"+5", true, 5},
        {"12abc", true, 12},
        {"9223372036854775807", true, 9223372036854775807LL},
        {"-9223372036854775808", true, -9223372036854775807LL - 1},
        {"9223372036854775808", false, 0},
        {"abc", false, 0},
        {"-", false, 0},
        {"", false, 0},
        {"- 3", false, 0},
    };
    for (const auto& c : cases) {
        long long result = 0;
        EXPECT_EQ(StrUtil::scanForLgIndex(c.text, &result), c.ok) << c.text;
        EXPECT_EQ(result, c.value) << c.text;
    }
    long asLong = 3;
    EXPECT_TRUE(StrUtil::scanForLgIndex("8", &asLong));
    EXPECT_EQ(asLong, 8);
    EXPECT_FALSE(StrUtil::scanForLgIndex("8", static_cast<long long*>(nullptr)));
}
