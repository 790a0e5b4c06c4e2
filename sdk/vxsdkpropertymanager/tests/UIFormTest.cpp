#include "TestObjects.h"

#include <vxsdkpropertymanager/UIFormProperty.h>
#include <vxsdkpropertymanager/UIFormPropertyGroup.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using pm::UIFormProperty;
using pm::UIFormPropertyGroup;

namespace {

// Records the order in which forms announce visibility changes.
struct Log {
    std::vector<std::string> entries;
    std::vector<boost::signals2::scoped_connection> connections;

    void watch(pm::UIPropertyInterface& form, const std::string& name)
    {
        connections.emplace_back(form.connectToVisibilityChanged([this, name] { entries.push_back(name); }));
    }
};

} // namespace

TEST(UIFormPropertyGroup, FormsStartHiddenAndShowOneAtATime)
{
    UIFormPropertyGroup group;
    UIFormProperty first(group), second(group);
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    Log log;
    log.watch(first, "first");
    log.watch(second, "second");

    first.setVisible(true);
    EXPECT_TRUE(first.isVisible());
    EXPECT_EQ(log.entries, std::vector<std::string>{"first"});

    log.entries.clear();
    second.setVisible(true);
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"second", "first"}));

    log.entries.clear();
    second.setVisible(true);
    EXPECT_TRUE(log.entries.empty());

    second.setVisible(false);
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
}

TEST(UIFormPropertyGroup, OtherRelevancesStillHideAVisibleForm)
{
    UIFormPropertyGroup group;
    UIFormProperty form(group);
    TestRelevance extra(false);
    form.addVisibilityRelevance(extra);
    form.setVisible(true);
    EXPECT_FALSE(form.isVisible());
    extra.set(true);
    EXPECT_TRUE(form.isVisible());
}

TEST(UIFormPropertyGroup, ADestroyedFormIsNoLongerTouched)
{
    UIFormPropertyGroup group;
    UIFormProperty stays(group);
    auto goes = std::make_unique<UIFormProperty>(group);
    goes->setVisible(true);
    goes.reset();
    stays.setVisible(true);
    EXPECT_TRUE(stays.isVisible());
}

TEST(UIFormPropertyGroup, AnyUIPropertyCanBeAForm)
{
    UIFormPropertyGroup group;
    UIFormProperty form(group);
    TestUIStyleProperty<int> page;
    group.addForm(page);
    group.addForm(page); // once only
    EXPECT_FALSE(page.isVisible());
    group.setFormVisibility(page, true);
    EXPECT_TRUE(page.isVisible());
    form.setVisible(true);
    EXPECT_FALSE(page.isVisible());

    group.removeForm(page);
    EXPECT_FALSE(page.isVisible());
    group.setFormVisibility(page, true); // no longer in the group: ignored
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(form.isVisible());
}

TEST(UIFormPropertyGroup, AFormThatOutlivesItsGroupStaysHiddenAndCanBeShownDirectly)
{
    auto group = std::make_unique<UIFormPropertyGroup>();
    UIFormProperty form(*group);
    TestUIStyleProperty<int> page;
    group->addForm(page);
    form.setVisible(true);
    Counter heard;
    countVisibility(form, heard);
    group.reset();
    EXPECT_EQ(heard.count, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(page.isVisible());
    form.setVisible(true);
    EXPECT_TRUE(form.isVisible());
}

TEST(UIFormPropertyGroup, AFormDestroyedOutsideTheGroupIsForgotten)
{
    UIFormPropertyGroup group;
    UIFormProperty form(group);
    {
        TestUIStyleProperty<int> page;
        group.addForm(page);
        group.setFormVisibility(page, true);
    }
    form.setVisible(true);
    EXPECT_TRUE(form.isVisible());
    {
        TestUIStyleProperty<int> again; // may take the same address
        group.addForm(again);
        EXPECT_FALSE(again.isVisible());
        group.setFormVisibility(again, true);
        EXPECT_TRUE(again.isVisible());
        EXPECT_FALSE(form.isVisible());
    }
}
