#include "TestObjects.h"

#include <vxsdkpropertymanager/PropertyDependentRelevance.h>
#include <vxsdkpropertymanager/UIPropertyClassicDirectRelevance.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <memory>

using pm::BooleanPropertyDependentRelevance;
using pm::PropertyDependentRelevance;
using pm::UIPropertyClassicDirectRelevance;

TEST(BooleanPropertyDependentRelevance, FollowsTheFlag)
{
    auto flag = boost::make_shared<ValueProperty<bool>>(false);
    BooleanPropertyDependentRelevance r(flag);
    Counter heard;
    countRelevance(r, heard);
    EXPECT_FALSE(r.isRelevant());
    flag->setValue(true);
    EXPECT_EQ(heard.count, 1);
    EXPECT_TRUE(r.isRelevant());
    flag->setValue(true); // equal value: the property announces nothing
    EXPECT_EQ(heard.count, 1);
}

TEST(BooleanPropertyDependentRelevance, OverAUIStylePropertyWatchesOnlyTheValue)
{
    TestUIStyleProperty<bool> flag(true);
    BooleanPropertyDependentRelevance r(flag);
    Counter heard;
    countRelevance(r, heard);
    UIPropertyClassicDirectRelevance::directSetPropertyVisibility(flag, false);
    EXPECT_TRUE(r.isRelevant());
    EXPECT_EQ(heard.count, 0);
    EXPECT_EQ(flag.visibilityHookCount, 0);
}

TEST(BooleanPropertyDependentRelevance, SharedFormKeepsThePropertyAlive)
{
    auto flag = boost::make_shared<ValueProperty<bool>>(true);
    boost::weak_ptr<ValueProperty<bool>> weak = flag;
    BooleanPropertyDependentRelevance r(flag);
    flag.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_TRUE(r.isRelevant());
}

TEST(PropertyDependentRelevance, AnnouncesEveryValueChangeAndGrowsItsSetSilently)
{
    ValueProperty<int> pattern(0);
    PropertyDependentRelevance<int> r(pattern, 1);
    Counter heard;
    countRelevance(r, heard);

    struct Step {
        int value;
        bool relevant;
    };
    for (const Step& s : {Step{1, true}, Step{2, false}, Step{3, false}, Step{0, false}}) {
        pattern.setValue(s.value);
        EXPECT_EQ(r.isRelevant(), s.relevant) << s.value;
    }
    EXPECT_EQ(heard.count, 4); // 2 -> 3 changes nothing but is announced
    r.addRelevantValue(0);
    r.addRelevantValue(0);
    EXPECT_EQ(heard.count, 4);
    EXPECT_TRUE(r.isRelevant());
}

TEST(PropertyDependentRelevance, BoolWithBothValuesIsAlwaysRelevant)
{
    auto flag = boost::make_shared<ValueProperty<bool>>(true);
    PropertyDependentRelevance<bool> r(flag, false);
    EXPECT_FALSE(r.isRelevant());
    r.addRelevantValue(true);
    EXPECT_TRUE(r.isRelevant());
    flag->setValue(false);
    EXPECT_TRUE(r.isRelevant());
}

TEST(PropertyDependentRelevance, HonouringTheUIStateNeedsVisibleAndSensitive)
{
    TestUIStyleProperty<bool> flag(true);
    PropertyDependentRelevance<bool> r(flag, true, true);
    EXPECT_EQ(flag.valueHookCount, 1);
    EXPECT_EQ(flag.visibilityHookCount, 1);
    EXPECT_EQ(flag.sensitivityHookCount, 1);
    Counter heard;
    countRelevance(r, heard);

    struct Step {
        bool visible, sensitive, value;
        bool relevant;
    };
    const Step steps[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
        {false, false, true, false},
        {true, true, true, true},
    };
    for (const Step& s : steps) {
        UIPropertyClassicDirectRelevance::directSetPropertyVisibility(flag, s.visible);
        UIPropertyClassicDirectRelevance::directSetPropertySensitivity(flag, s.sensitive);
        flag.setValue(s.value);
        EXPECT_EQ(r.isRelevant(), s.relevant);
    }
    // Each direct set announces twice; each value change once.
    EXPECT_EQ(heard.count, 6 * 4 + 2);
}

TEST(PropertyDependentRelevance, NotHonouringTheUIStateIgnoresIt)
{
    TestUIStyleProperty<bool> flag(true);
    PropertyDependentRelevance<bool> r(flag, true, false);
    Counter heard;
    countRelevance(r, heard);
    UIPropertyClassicDirectRelevance::directSetPropertyVisibility(flag, false);
    UIPropertyClassicDirectRelevance::directSetPropertySensitivity(flag, false);
    EXPECT_TRUE(r.isRelevant());
    EXPECT_EQ(heard.count, 0);
}

TEST(PropertyDependentRelevance, AWatchedPropertyDestroyedFirstMakesItIrrelevant)
{
    auto flag = std::make_unique<TestUIStyleProperty<bool>>(true);
    PropertyDependentRelevance<bool> byValue(*static_cast<vantrex::PropertyAbstract<bool>*>(flag.get()), true);
    PropertyDependentRelevance<bool> byUIState(*flag, true, true);
    EXPECT_TRUE(byValue.isRelevant());
    EXPECT_TRUE(byUIState.isRelevant());
    flag.reset();
    EXPECT_FALSE(byValue.isRelevant());
    EXPECT_FALSE(byUIState.isRelevant());
}

TEST(PropertyDependentRelevance, ADestroyedRelevanceIsNoLongerCalled)
{
    TestUIStyleProperty<bool> flag(true);
    {
        PropertyDependentRelevance<bool> r(flag, true, true);
    }
    flag.setValue(false);
    UIPropertyClassicDirectRelevance::directSetPropertyVisibility(flag, false);
    SUCCEED();
}
