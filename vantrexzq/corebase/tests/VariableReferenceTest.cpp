#include <zqcorebase/VariableReference.h>

#include <strtools/LexicalCast.h>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrexzq;
using Names = std::set<std::string>;

TEST(VariableReference, ParseNameIndex)
{
    struct Case {
        std::string text;
        std::string name;
        int index;
    };
    const std::vector<Case> cases = {
        {"SOIL[3]", "SOIL", 3},
        {" SOIL [ 3 ] ", "SOIL", 3},
        {"Sw_2[10]", "Sw_2", 10},
        {"SOIL", "", -1},
        {"SOIL[]", "", -1},
        {"SOIL[-1]", "", -1},
        {"SOIL[3]x", "", -1},
        {"SO IL[3]", "", -1},
        {"", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const NameIndex result = parseNameIndex(c.text);
        EXPECT_EQ(c.name, result.name);
        EXPECT_EQ(c.index, result.index);
    }
    EXPECT_THROW(parseNameIndex("SOIL[99999999999]"), vantrex::bad_numeric_cast);
}

TEST(VariableReference, ContainsAndSplit)
{
    EXPECT_TRUE(containsVariableReference("{NEW} = {SOIL[3]} * 2"));
    EXPECT_TRUE(containsVariableReference("{ soil[2] }")); // blanks only around the reference
    EXPECT_FALSE(containsVariableReference("{soil [2]}")); // not between name and bracket
    EXPECT_TRUE(containsVariableReference("{A[]}"));
    EXPECT_FALSE(containsVariableReference("{SOIL} * 2"));
    EXPECT_FALSE(containsVariableReference("SOIL[3]"));
    EXPECT_FALSE(containsVariableReference(""));

    EXPECT_EQ(std::make_pair(std::string("{A} "), std::string("= {B} = 1")), splitAtEquals("{A} = {B} = 1"));
    EXPECT_EQ(std::make_pair(std::string("{B}"), std::string("{B}")), splitAtEquals("{B}"));
}

TEST(VariableReference, StatusOfAnEquation)
{
    struct Case {
        std::string text;
        Names known;
        int largest;
        int status;
        std::set<std::string> references;
    };
    const Names soil = {"SOIL"};
    const Names a = {"A"};
    const std::vector<Case> cases = {
        {"{NEWVAR} = {SOIL[3]} + {soil [ 2 ]}", soil, 5, ReferencesValid, {"SOIL[2]", "SOIL[3]"}},
        {"", soil, 5, ReferencesValid, {}},
        {"{SOIL[1]} = 2", soil, 5, ReferenceTargetExists, {}},
        {"{SOIL} = 2", soil, 5, ReferencesValid, {}},
        {"{NEW[1]} = {SOIL[1]}", soil, 5, ReferencesValid, {"SOIL[1]"}},
        {"{A[1]}", a, 5, ReferencesValid, {"A[1]"}}, // no "=": no left side
        {"{A[0]}", a, 5, ReferenceIndexZero, {}},
        {"{A[x]}", a, 5, ReferenceIndexInvalid, {}},
        {"{A[]}", a, 5, ReferenceIndexInvalid, {}},
        {"{A[1.5]}", a, 5, ReferenceIndexInvalid, {}},
        {"{A[99999999999]}", a, 5, ReferenceIndexInvalid, {}},
        {"{A[-2]}", a, 5, ReferenceIndexInvalid, {}},
        {"{A[+2]}", a, 5, ReferencesValid, {"A[+2]"}},
        {"{B[1]}", a, 5, ReferenceUnknownName, {}},
        {"{A[1]}+{A[4]}", a, 3, ReferenceIndexInvalid, {"A[1]"}},
        {"{A[1]} * {A[1]}", a, 3, ReferencesValid, {"A[1]"}},
        {"{ a [ 2 ] }", a, 3, ReferencesValid, {"A[2]"}},
        {"{X} = {A[1]} + {B[1]} + {A[0]}", a, 3, ReferenceUnknownName, {"A[1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        VariableReferenceList result;
        result.references = {"stale"};
        result.status = 99;
        parseVariableReferences(result, c.text, c.known, c.largest);
        EXPECT_EQ(c.status, result.status);
        EXPECT_EQ(c.references, result.references);
    }
}

TEST(VariableReference, OwnedListAndAccessors)
{
    const Names known = {"SOIL", "SW"};
    const auto list = newVariableReferenceList("{N} = {soil[1]} + {SW[2]}", known, 2);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(ReferencesValid, list->status);
    EXPECT_EQ(2u, list->count());
    EXPECT_FALSE(list->hasOne());
    EXPECT_TRUE(list->contains("soil[1]"));
    EXPECT_TRUE(list->contains("SW[2]"));
    EXPECT_FALSE(list->contains("SW[1]"));

    const std::int32_t largest = 1;
    const auto limited = newVariableReferenceList("{N} = {SW[2]}", known, &largest);
    EXPECT_EQ(ReferenceIndexInvalid, limited->status);
    const auto one = newVariableReferenceList("{N} = {SW[1]}", known, &largest);
    EXPECT_TRUE(one->hasOne());
    EXPECT_THROW(newVariableReferenceList("{N} = {SW[1]}", known, static_cast<const std::int32_t*>(nullptr)),
                 std::invalid_argument);
}
