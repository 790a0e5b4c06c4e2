#include "TestObjects.h"

#include <vxsdkpropertymanager/InvertingRelevance.h>
#include <vxsdkpropertymanager/SimpleBooleanRelevance.h>
#include <vxsdkpropertymanager/UIPropertyClassicDirectRelevance.h>

#include <exception/ExceptionBase.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <memory>

using pm::InvertingRelevance;
using pm::SimpleBooleanRelevance;
using pm::UIPropertyClassicDirectRelevance;

TEST(SimpleBooleanRelevance, AnswersItsValueAndNeverAnnounces)
{
    for (bool value : {false, true}) {
        SimpleBooleanRelevance r(value);
        Counter heard;
        countRelevance(r, heard);
        EXPECT_EQ(r.isRelevant(), value);
        EXPECT_EQ(heard.count, 0);
    }
}

TEST(RelevanceInterface, ConnectingTheSameSlotTwiceLeavesOneConnectionAndRunsTheHookEachTime)
{
    TestRelevance r;
    boost::signals2::signal<void()> target;
    int targetHeard = 0;
    boost::signals2::scoped_connection t = target.connect([&] { ++targetHeard; });
    boost::signals2::connection first = r.connectToRelevanceChanged(boost::ref(target));
    boost::signals2::connection second = r.connectToRelevanceChanged(boost::ref(target));
    EXPECT_FALSE(first.connected());
    EXPECT_TRUE(second.connected());
    EXPECT_EQ(r.hookCount, 2);
    r.announce();
    EXPECT_EQ(targetHeard, 1);
}

TEST(RelevanceInterface, AForwardToASignalEndsWithThatSignal)
{
    TestRelevance r;
    boost::signals2::connection c;
    {
        boost::signals2::signal<void()> target;
        c = r.connectToRelevanceChanged(boost::ref(target));
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    r.announce(); // reaches nothing
}

TEST(InvertingRelevance, InvertsAndForwardsEveryAnnouncement)
{
    auto inner = boost::make_shared<TestRelevance>(true);
    InvertingRelevance inverting(inner);
    EXPECT_EQ(inner->hookCount, 1); // the forward runs the inner relevance's hook
    Counter heard;
    countRelevance(inverting, heard);
    EXPECT_FALSE(inverting.isRelevant());

    inner->set(false);
    EXPECT_EQ(heard.count, 1);
    EXPECT_TRUE(inverting.isRelevant());

    inner->announce(); // no change of answer, still forwarded
    EXPECT_EQ(heard.count, 2);
}

TEST(InvertingRelevance, DoubleInversionGivesTheInnermostAnswerAndOneAnnouncement)
{
    TestRelevance innermost(false);
    InvertingRelevance once(&innermost);
    InvertingRelevance twice(&once);
    Counter heard;
    countRelevance(twice, heard);
    EXPECT_FALSE(twice.isRelevant());
    innermost.set(true);
    EXPECT_TRUE(twice.isRelevant());
    EXPECT_EQ(heard.count, 1);
}

TEST(InvertingRelevance, DestroyedInverterIsNoLongerCalled)
{
    TestRelevance inner;
    {
        InvertingRelevance inverting(&inner);
        EXPECT_EQ(inner.watchers(), 1u);
    }
    EXPECT_EQ(inner.watchers(), 0u);
    inner.announce();
}

TEST(InvertingRelevance, SharedFormKeepsTheInnerAlive)
{
    auto inner = boost::make_shared<SimpleBooleanRelevance>(false);
    boost::weak_ptr<SimpleBooleanRelevance> weak = inner;
    InvertingRelevance inverting(inner);
    inner.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_TRUE(inverting.isRelevant());
}

TEST(InvertingRelevance, NullInnerIsRefused)
{
    EXPECT_THROW(InvertingRelevance(static_cast<const pm::RelevanceInterface*>(nullptr)),
        vantrex::InvalidArgumentException);
    EXPECT_THROW(InvertingRelevance(boost::shared_ptr<const pm::RelevanceInterface>()),
        vantrex::InvalidArgumentException);
}

TEST(UIPropertyClassicDirectRelevance, AnnouncesOnlyARealChange)
{
    UIPropertyClassicDirectRelevance r;
    Counter heard;
    countRelevance(r, heard);
    EXPECT_TRUE(r.isRelevant());
    r.setRelevant(true);
    EXPECT_EQ(heard.count, 0);
    r.setRelevant(false);
    EXPECT_EQ(heard.count, 1);
    EXPECT_FALSE(r.isRelevant());
    r.setRelevant(false);
    EXPECT_EQ(heard.count, 1);
}
