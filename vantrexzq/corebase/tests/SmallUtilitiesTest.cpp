// Region-flow keywords, the string tokenizer, well-path distances, index
// sets and the case-insensitive order.

#include <zqcorebase/IndexSets.h>
#include <zqcorebase/RegionFlowKeyword.h>
#include <zqcorebase/StringTokenizer.h>
#include <zqcorebase/WellPath.h>

#include <gtest/gtest.h>

#include <map>

using namespace vantrexzq;

TEST(RegionFlowKeyword, FlowKeywordsAreToldFromRegionKeywords)
{
    const std::pair<const char*, bool> cases[] = {
        {"RGFR", true},   {"ROFT", true},    {"RWFR", true},   {"ROFR", true},  {"R1F|", true},
        {"RNLF", true},   {"RNLF1", false},  {"RNLFX", false}, {"RPR", false},  {"RORFR", false},
        {"RORFRX", false}, {"ROFTA", true},  {"RF", false},    {"", false},     {"RORF", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isRegionFlowKeyword(c.first), c.second) << c.first;
}

TEST(StringTokenizer, TokensComeOutInOrderWithoutEmptyOnes)
{
    struct Case {
        const char* delimiters;
        const char* text;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {" ,\t\n\r", " a, b ,c\n", {"a", "b", "c"}},
        {" ,", " ,, ", {}},
        {",", "one", {"one"}},
        {"", "a b", {"a b"}},
        {",", nullptr, {}},
    };
    for (const Case& c : cases) {
        auto tokenizer = makeStringTokenizer(c.delimiters, c.text);
        std::vector<std::string> seen;
        while (const char* token = tokenizer->nextToken())
            seen.push_back(token);
        EXPECT_EQ(seen, c.tokens) << (c.text ? c.text : "(null)");
        EXPECT_EQ(tokenizer->nextToken(), nullptr) << "null again after the end";
    }
    auto tokenizer = makeStringTokenizer(";", "x;y");
    EXPECT_STREQ(tokenizer->nextToken(), "x");
    tokenizer->reset("p;q;r");
    EXPECT_STREQ(tokenizer->nextToken(), "p");
    EXPECT_EQ(tokenizer->tokens().size(), 3u);
}

TEST(WellPath, DistancesRunAlongThePath)
{
    EXPECT_EQ(computeWellPathDistances({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}), (std::vector<double>{0, 5, 17}));
    EXPECT_TRUE(computeWellPathDistances({}).empty());
    EXPECT_EQ(computeWellPathDistances({{1, 1, 1}}), std::vector<double>{0});
    EXPECT_EQ(wellPathAxisLabel(1), "Vertical Depth");
    for (int kind : {0, 2, -1})
        EXPECT_EQ(wellPathAxisLabel(kind), "Well Path Distance");
}

TEST(IndexSets, ShiftingCheckingAndRanges)
{
    EXPECT_EQ(shiftSetDown({1, 2, 5}), (std::set<int>{0, 1, 4}));
    EXPECT_EQ(shiftSetUp({0, 1, 4}), (std::set<int>{1, 2, 5}));
    EXPECT_TRUE(allAtLeastOne({}));
    EXPECT_TRUE(allAtLeastOne({1, 9}));
    EXPECT_FALSE(allAtLeastOne({0, 3}));
    std::set<int> set{7};
    insertRange(3, 1, set);
    EXPECT_EQ(set, std::set<int>{7});
    insertRange(2, 4, set);
    EXPECT_EQ(set, (std::set<int>{2, 3, 4, 7}));
}

TEST(IndexSets, CaseInsensitiveOrderAndTextEquality)
{
    struct Case {
        const char* a;
        const char* b;
        bool less;
    };
    const Case cases[] = {{"abc", "ABD", true}, {"ABC", "abc", false}, {"abc", "ABC", false},
                          {"ab", "ABC", true},  {"ABC", "ab", false},  {"", "a", true}};
    for (const Case& c : cases)
        EXPECT_EQ(lessIgnoreCase(c.a, c.b), c.less) << c.a << " < " << c.b;
    std::map<std::string, int, LessIgnoreCase> map{{"Well", 1}};
    EXPECT_EQ(map.count("WELL"), 1u);

    EXPECT_TRUE(CStringEqual("abc", "abc"));
    EXPECT_FALSE(CStringEqual("abc", "abcd"));
    EXPECT_FALSE(CStringEqual("abc", nullptr));
    EXPECT_TRUE(CStringEqual(nullptr, nullptr));
}
