#include "TestObjects.h"

#include <vxsdkpropertymanager/UIPropertyClassicDirectRelevance.h>

#include <gtest/gtest.h>

#include <memory>

using pm::UIProperty;
using pm::UIPropertyClassicDirectRelevance;

namespace {

struct Fixture : testing::Test {
    UIProperty property;
    Counter visibility, sensitivity;

    Fixture()
    {
        countVisibility(property, visibility);
        countSensitivity(property, sensitivity);
    }
};

class HookedUIProperty : public UIProperty {
public:
    mutable int visibilityHooks = 0;

private:
    void signalVisibilityChangedConnected() const override { ++visibilityHooks; }
};

} // namespace

TEST_F(Fixture, StartsVisibleAndSensitiveAndSilent)
{
    EXPECT_TRUE(property.isVisible());
    EXPECT_TRUE(property.isSensitive());
    EXPECT_EQ(visibility.count + sensitivity.count, 0);
}

TEST_F(Fixture, AddingAFalseRelevanceHidesAndAnnouncesOnce)
{
    TestRelevance r(false);
    property.addVisibilityRelevance(r);
    EXPECT_FALSE(property.isVisible());
    EXPECT_TRUE(property.isSensitive());
    EXPECT_EQ(visibility.count, 1);
    EXPECT_EQ(sensitivity.count, 0);
}

TEST_F(Fixture, AllRelevancesOfASetMustHold)
{
    TestRelevance yes(true), no(false);
    property.addVisibilityRelevance(yes);
    property.addVisibilityRelevance(no);
    EXPECT_FALSE(property.isVisible());
    visibility.count = 0;
    no.set(true);
    EXPECT_EQ(visibility.count, 1);
    EXPECT_TRUE(property.isVisible());
}

TEST_F(Fixture, EveryAnnouncementIsForwardedEvenWithoutChange)
{
    TestRelevance r(true);
    property.addSensitivityRelevance(r);
    sensitivity.count = 0;
    r.announce();
    r.announce();
    EXPECT_EQ(sensitivity.count, 2);
}

TEST_F(Fixture, QueriesStopAtTheFirstFalseAnswerAndCacheNothing)
{
    // Ascending address order: the first relevance of the array is asked first.
    TestRelevance rs[2] = {TestRelevance(false), TestRelevance(true)};
    property.addVisibilityRelevance(rs[1]);
    property.addVisibilityRelevance(rs[0]);
    rs[0].queries = rs[1].queries = 0;
    EXPECT_FALSE(property.isVisible());
    EXPECT_EQ(rs[0].queries, 1);
    EXPECT_EQ(rs[1].queries, 0);
    EXPECT_FALSE(property.isVisible());
    EXPECT_EQ(rs[0].queries, 2);
}

TEST_F(Fixture, AddingTwiceKeepsOneEntryAndOneForward)
{
    TestRelevance r(false);
    property.addVisibilityRelevance(r);
    property.addVisibilityRelevance(r);
    EXPECT_EQ(visibility.count, 2);
    EXPECT_EQ(r.watchers(), 1u);
    r.announce();
    EXPECT_EQ(visibility.count, 3);
    property.removeVisibilityRelevance(r);
    EXPECT_EQ(r.watchers(), 0u);
}

TEST_F(Fixture, ARelevanceInBothSetsDrivesBothSignals)
{
    TestRelevance r(true);
    property.addVisibilityRelevance(r);
    property.addSensitivityRelevance(r);
    visibility.count = sensitivity.count = 0;
    r.announce();
    EXPECT_EQ(visibility.count, 1);
    EXPECT_EQ(sensitivity.count, 1);
}

TEST_F(Fixture, RemovingAnUnknownRelevanceOnlyAnnounces)
{
    TestRelevance r(false);
    property.removeVisibilityRelevance(r);
    EXPECT_EQ(visibility.count, 1);
    EXPECT_TRUE(property.isVisible());
}

TEST_F(Fixture, TheFlagKeepsTheAnswerOfTheLastAddition)
{
    TestRelevance r(false);
    property.addVisibilityRelevance(r);
    property.removeVisibilityRelevance(r);
    EXPECT_FALSE(property.isVisible());
    r.set(true); // no longer watched
    EXPECT_FALSE(property.isVisible());
    EXPECT_EQ(visibility.count, 2);
}

TEST_F(Fixture, DirectSetsStoreTheFlagAndAnnounceTwice)
{
    UIPropertyClassicDirectRelevance::directSetPropertySensitivity(property, false);
    EXPECT_FALSE(property.isSensitive());
    EXPECT_EQ(sensitivity.count, 2);
    UIPropertyClassicDirectRelevance::directSetPropertyVisibility(property, false);
    EXPECT_FALSE(property.isVisible());
    EXPECT_EQ(visibility.count, 2);
    UIPropertyClassicDirectRelevance::directSetPropertyVisibility(property, true);
    EXPECT_TRUE(property.isVisible());
}

TEST_F(Fixture, ADirectSetWaitsWhileOtherRelevancesDecide)
{
    TestRelevance r(true);
    property.addSensitivityRelevance(r);
    UIPropertyClassicDirectRelevance::directSetPropertySensitivity(property, false);
    EXPECT_TRUE(property.isSensitive());
    property.removeSensitivityRelevance(r);
    EXPECT_FALSE(property.isSensitive());
}

TEST(UIProperty, ADestroyedPropertyIsNoLongerCalled)
{
    TestRelevance r;
    {
        UIProperty property;
        property.addVisibilityRelevance(r);
        property.addSensitivityRelevance(r);
        EXPECT_EQ(r.watchers(), 2u);
    }
    EXPECT_EQ(r.watchers(), 0u);
    r.announce();
}

TEST(UIProperty, ADestroyedRelevanceNoLongerCounts)
{
    UIProperty property;
    TestRelevance stays(true);
    property.addVisibilityRelevance(stays);
    {
        TestRelevance goes(false);
        property.addVisibilityRelevance(goes);
        EXPECT_FALSE(property.isVisible());
    }
    EXPECT_TRUE(property.isVisible());
    property.removeVisibilityRelevance(stays);
    // Only destroyed relevances remain: the flag decides (last addition answered false).
    EXPECT_FALSE(property.isVisible());
    {
        TestRelevance again(true); // may reuse an earlier address
        property.addVisibilityRelevance(again);
        EXPECT_TRUE(property.isVisible());
        again.set(false);
        EXPECT_FALSE(property.isVisible());
    }
}

TEST(UIProperty, ConnectingTheSameBoundSlotTwiceLeavesOneAndRunsTheHookTwice)
{
    HookedUIProperty property;
    struct Observer {
        int heard = 0;
        void changed() { ++heard; }
    } observer;
    property.connectToVisibilityChanged(boost::bind(&Observer::changed, &observer));
    boost::signals2::scoped_connection c = property.connectToVisibilityChanged(boost::bind(&Observer::changed, &observer));
    EXPECT_EQ(property.visibilityHooks, 2);
    UIPropertyClassicDirectRelevance::directSetPropertyVisibility(property, false);
    EXPECT_EQ(observer.heard, 2); // one per announcement, not two
}
