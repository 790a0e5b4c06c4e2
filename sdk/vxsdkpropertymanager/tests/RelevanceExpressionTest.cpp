#include "TestObjects.h"

#include <vxsdkpropertymanager/RelevanceExpression.h>

#include <exception/ExceptionBase.h>

#include <boost/make_shared.hpp>
#include <boost/smart_ptr/bad_weak_ptr.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pm::RelevanceExpression;

namespace {

// An expression written as a string of answers and operators, e.g. "1&0|1"
// is built from a true term, and-ed with a false one, or-ed with a true one.
struct ExpressionCase {
    std::string formula;
    bool expected;
    std::string asked; // per term: 1 when the evaluation asks it
};

class ExpressionTable : public testing::TestWithParam<ExpressionCase> {};

struct Built {
    std::vector<boost::shared_ptr<TestRelevance>> terms;
    boost::shared_ptr<RelevanceExpression> expression;
};

Built build(const std::string& formula)
{
    Built b;
    b.terms.push_back(boost::make_shared<TestRelevance>(formula[0] == '1'));
    b.expression = boost::make_shared<RelevanceExpression>(b.terms.back());
    for (std::size_t i = 1; i + 1 < formula.size(); i += 2) {
        b.terms.push_back(boost::make_shared<TestRelevance>(formula[i + 1] == '1'));
        if (formula[i] == '&')
            b.expression->aand(b.terms.back());
        else
            b.expression->oor(b.terms.back());
    }
    return b;
}

} // namespace

TEST_P(ExpressionTable, EvaluatesLeftToRightWithShortCircuit)
{
    const ExpressionCase& c = GetParam();
    Built b = build(c.formula);
    for (auto& t : b.terms)
        t->queries = 0;
    EXPECT_EQ(b.expression->isRelevant(), c.expected) << c.formula;
    std::string asked;
    for (auto& t : b.terms)
        asked += t->queries ? '1' : '0';
    EXPECT_EQ(asked, c.asked) << c.formula;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpressionTable,
    testing::Values(ExpressionCase{"1", true, "1"}, ExpressionCase{"0", false, "1"},
        ExpressionCase{"1&0", false, "11"}, ExpressionCase{"1&1", true, "11"}, ExpressionCase{"0&1", false, "10"},
        ExpressionCase{"1|0", true, "10"}, ExpressionCase{"0|1", true, "11"}, ExpressionCase{"0|0", false, "11"},
        // No precedence: (a or b) and c, (a and b) or c.
        ExpressionCase{"1|0&0", false, "101"}, ExpressionCase{"1|1&0", false, "101"},
        ExpressionCase{"1&0|1", true, "111"}, ExpressionCase{"1&0|0", false, "111"},
        ExpressionCase{"0&1|1", true, "101"},
        ExpressionCase{"0&1&1|0", false, "1001"}));

TEST(RelevanceExpression, BuildingDoesNotAnnounce)
{
    auto a = boost::make_shared<TestRelevance>(false);
    auto e = boost::make_shared<RelevanceExpression>(a);
    Counter heard;
    countRelevance(*e, heard);
    EXPECT_FALSE(e->isRelevant());
    EXPECT_EQ(heard.count, 0);
}

TEST(RelevanceExpression, AnnouncesOncePerRealChangeOnly)
{
    auto a = boost::make_shared<TestRelevance>(true);
    auto b = boost::make_shared<TestRelevance>(false);
    auto e = boost::make_shared<RelevanceExpression>(a);
    e->aand(b);
    Counter heard;
    countRelevance(*e, heard);

    struct Step {
        TestRelevance* term;
        bool answer;
        int heardAfter;
        bool expressionAfter;
    };
    const Step steps[] = {
        {b.get(), true, 1, true},   // a and b turns true
        {b.get(), true, 1, true},   // announcement without change: swallowed
        {a.get(), true, 1, true},
        {a.get(), false, 2, false}, // turns false
        {b.get(), false, 2, false}, // b is not even asked while a is false
        {b.get(), true, 2, false},
        {a.get(), true, 3, true},
    };
    for (const Step& s : steps) {
        s.term->set(s.answer);
        EXPECT_EQ(heard.count, s.heardAfter);
        EXPECT_EQ(e->isRelevant(), s.expressionAfter);
    }
}

TEST(RelevanceExpression, AddingATermAnnouncesOnlyWhenItChangesTheAnswer)
{
    auto e = boost::make_shared<RelevanceExpression>(boost::make_shared<TestRelevance>(true));
    Counter heard;
    countRelevance(*e, heard);
    e->aand(boost::make_shared<TestRelevance>(true));
    EXPECT_EQ(heard.count, 0);
    e->aand(boost::make_shared<TestRelevance>(false));
    EXPECT_EQ(heard.count, 1);
    e->oor(boost::make_shared<TestRelevance>(true));
    EXPECT_EQ(heard.count, 2);
    EXPECT_TRUE(e->isRelevant());
}

TEST(RelevanceExpression, SameTermTwiceIsTwoTermsButOneConnection)
{
    auto a = boost::make_shared<TestRelevance>(true);
    auto e = boost::make_shared<RelevanceExpression>(a);
    (*e)->oor(a).aand(a);
    EXPECT_EQ(a->watchers(), 1u);
    EXPECT_EQ(a->hookCount, 3);
    a->queries = 0;
    e->isRelevant();
    EXPECT_EQ(a->queries, 2); // first term, and the last (the or is skipped)
}

TEST(RelevanceExpression, AChangeWithoutAnnouncementIsSeenByQueriesOnly)
{
    auto a = boost::make_shared<TestRelevance>(true);
    auto b = boost::make_shared<TestRelevance>(true);
    auto e = boost::make_shared<RelevanceExpression>(a);
    e->aand(b);
    Counter heard;
    countRelevance(*e, heard);
    b->answer = false;
    EXPECT_FALSE(e->isRelevant());
    EXPECT_EQ(heard.count, 0);
    b->announce(); // now it announces: the cached answer was true
    EXPECT_EQ(heard.count, 1);
}

TEST(RelevanceExpression, ConversionsShareOwnership)
{
    auto a = boost::make_shared<TestRelevance>(true);
    boost::shared_ptr<const pm::RelevanceInterface> shared;
    boost::weak_ptr<RelevanceExpression> weak;
    {
        auto e = boost::make_shared<RelevanceExpression>(a);
        weak = e;
        shared = e->aand(a);
        boost::shared_ptr<const RelevanceExpression> asConst = *e;
        boost::shared_ptr<pm::RelevanceInterface> asInterface = *e;
        EXPECT_EQ(asConst.get(), e.get());
        EXPECT_EQ(asInterface.get(), shared.get());
    }
    EXPECT_FALSE(weak.expired());
    EXPECT_TRUE(shared->isRelevant());
}

TEST(RelevanceExpression, AnUnownedExpressionCannotBeConverted)
{
    RelevanceExpression local(boost::make_shared<TestRelevance>(true));
    EXPECT_THROW(boost::shared_ptr<const pm::RelevanceInterface> p = local, boost::bad_weak_ptr);
    EXPECT_TRUE(local.isRelevant());
}

TEST(RelevanceExpression, EmptyTermsAreRefused)
{
    EXPECT_THROW(RelevanceExpression(boost::shared_ptr<const pm::RelevanceInterface>()),
        vantrex::InvalidArgumentException);
    auto e = boost::make_shared<RelevanceExpression>(boost::make_shared<TestRelevance>(true));
    EXPECT_THROW(e->oor(nullptr), vantrex::InvalidArgumentException);
}

TEST(RelevanceExpression, ADestroyedExpressionIsNoLongerCalled)
{
    auto a = boost::make_shared<TestRelevance>(true);
    {
        auto e = boost::make_shared<RelevanceExpression>(a);
        EXPECT_EQ(a->watchers(), 1u);
    }
    EXPECT_EQ(a->watchers(), 0u);
    a->set(false);
}
