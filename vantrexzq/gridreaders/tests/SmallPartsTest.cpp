// Porosity display names, equation attribute texts and the immediate plot
// scope.
#include <zqgridreaders/EquationAttributes.h>
#include <zqgridreaders/ImmediatePlotScope.h>
#include <zqgridreaders/PorosityDisplay.h>

#include <zqdatacore/EquationRecord.h>

#include <gtest/gtest.h>

#include <memory>

using namespace vantrexzq;

TEST(PorosityDisplay, NamesAndCodes)
{
    const std::pair<int, const char*> names[] = {{1, "Matrix"}, {2, "Fracture"}, {3, "Both"}, {4, "Delta"},
                                                 {0, "Delta"},  {7, "Delta"}};
    for (const auto& n : names)
        EXPECT_EQ(porosityDisplayName(n.first), n.second) << n.first;
    const std::pair<const char*, int> texts[] = {{"Matrix", 1}, {"fracture", 2}, {"BOTH", 3}, {"delta", 4},
                                                 {"Fractures", 1}, {"", 1},      {"Frac", 1}};
    for (const auto& t : texts)
        EXPECT_EQ(parsePorosityDisplay(t.first), t.second) << t.first;
}

TEST(EquationAttributes, FormatAndParse)
{
    EquationRecord equation("{A} + 1");
    equation.entityKinds = 5;
    equation.activeFilesOnly = 0;
    equation.reset();
    EXPECT_EQ(formatEquationAttributes(equation), "1,1047549,1");
    const struct {
        const char* text;
        int kinds;
        int flag;
    } cases[] = {
        {"1 , 5 , 0 and more words", 5, 0},
        {"1,5,2", 5, 1},
        {"1,5", 1047549, 1},
        {" 9,12,0", 12, 0},
        {"1,-5,0", 1047549, 1},
        {"1,99999999999,0", 1047549, 1},
        {"x1,5,0", 1047549, 1},
        {"", 1047549, 1},
    };
    for (const auto& c : cases) {
        EquationRecord e;
        parseEquationAttributes(e, c.text);
        EXPECT_EQ(e.entityKinds, c.kinds) << c.text;
        EXPECT_EQ(e.activeFilesOnly, c.flag) << c.text;
    }
    EquationRecord e;
    parseEquationAttributes(e, "1,77,0");
    EXPECT_EQ(formatEquationAttributes(e), "1,77,0");
}

TEST(EquationAttributes, SubEntries)
{
    EquationRecord equation;
    EXPECT_TRUE(hasNoSubEntries(equation));
    equation.results["CASE.SMSPEC"];
    EXPECT_TRUE(hasNoSubEntries(equation));
    equation.results["CASE.SMSPEC"].succeeded.insert(2);
    EXPECT_FALSE(hasNoSubEntries(equation));
}

TEST(ImmediatePlotScope, CountsNestedScopes)
{
    EXPECT_FALSE(ImmediatePlotScope::isActive());
    {
        ImmediatePlotScope outer;
        EXPECT_TRUE(ImmediatePlotScope::isActive());
        {
            auto inner = std::make_unique<ImmediatePlotScope>();
            EXPECT_TRUE(ImmediatePlotScope::isActive());
            inner.reset();
            std::unique_ptr<ImmediatePlotScope> empty;
            empty.reset();
            EXPECT_TRUE(ImmediatePlotScope::isActive());
        }
        EXPECT_TRUE(ImmediatePlotScope::isActive());
    }
    EXPECT_FALSE(ImmediatePlotScope::isActive());
}
