#include "TestObjects.h"

#include <vxsdkpropertymanager/SensitivityDependencyManager.h>
#include <vxsdkpropertymanager/SensitivityStrategy.h>
#include <vxsdkpropertymanager/UIPropertyClassicDirectRelevance.h>

#include <exception/ExceptionBase.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using pm::SensitivityDependencyManager;
using pm::UIProperty;
using pm::UIPropertyClassicDirectRelevance;

namespace {

struct StrategyCase {
    std::string name;
    std::function<std::unique_ptr<pm::SensitivityStrategyInterface>()> make;
    bool whenTrue, whenFalse;
};

template <typename S>
std::function<std::unique_ptr<pm::SensitivityStrategyInterface>()> maker()
{
    return [] { return std::make_unique<S>(); };
}

const StrategyCase strategies[] = {
    {"standard", maker<pm::StandardSensitivityStrategy>(), true, false},
    {"inverted", maker<pm::InvertedSensitivityStrategy>(), false, true},
    {"constant", maker<pm::ConstantSensitivityStrategy>(), true, true},
    {"constant insensitivity", maker<pm::ConstantInsensitivityStrategy>(), false, false},
};

} // namespace

TEST(SensitivityStrategy, TruthTable)
{
    ValueProperty<bool> on(true), off(false);
    for (const StrategyCase& c : strategies) {
        const auto s = c.make();
        EXPECT_EQ(s->getSensitivity(on), c.whenTrue) << c.name;
        EXPECT_EQ(s->getSensitivity(off), c.whenFalse) << c.name;
    }
    pm::InvertedSensitivityStrategy original;
    pm::InvertedSensitivityStrategy copy(original);
    EXPECT_TRUE(copy.getSensitivity(off));
}

TEST(SensitivityDependencyManager, DependentsFollowTheFlagUnderEachStrategy)
{
    for (const StrategyCase& c : strategies) {
        ValueProperty<bool> flag(true);
        SensitivityDependencyManager manager(flag, c.make());
        UIProperty a, b;
        manager.addDependentProperty(a);
        manager.addDependentProperty(b);
        EXPECT_EQ(a.isSensitive(), c.whenTrue) << c.name;
        flag.setValue(false);
        EXPECT_EQ(a.isSensitive(), c.whenFalse) << c.name;
        EXPECT_EQ(b.isSensitive(), c.whenFalse) << c.name;
        flag.setValue(true);
        EXPECT_EQ(b.isSensitive(), c.whenTrue) << c.name;
    }
}

TEST(SensitivityDependencyManager, ReplacingTheStrategyImposesAtOnce)
{
    ValueProperty<bool> flag(true);
    SensitivityDependencyManager manager(flag);
    UIProperty a;
    manager.addDependentProperty(a);
    EXPECT_TRUE(a.isSensitive());
    manager.setSensitivityStrategy(std::make_unique<pm::InvertedSensitivityStrategy>());
    EXPECT_FALSE(a.isSensitive());
    EXPECT_THROW(manager.setSensitivityStrategy(nullptr), vantrex::InvalidArgumentException);
    EXPECT_FALSE(a.isSensitive());
}

TEST(SensitivityDependencyManager, AChildFollowsItsParentChain)
{
    ValueProperty<bool> parentFlag(false), childFlag(true);
    SensitivityDependencyManager parent(parentFlag);
    SensitivityDependencyManager child(childFlag, parent);
    UIProperty p, c;
    parent.addDependentProperty(p);
    child.addDependentProperty(c);

    struct Step {
        bool parentValue, childValue;
        bool parentDependent, childDependent;
    };
    const Step steps[] = {
        {false, true, false, false},
        {true, true, true, true},
        {true, false, true, false},
        {false, false, false, false},
        {false, true, false, false},
        {true, true, true, true},
    };
    for (const Step& s : steps) {
        parentFlag.setValue(s.parentValue);
        childFlag.setValue(s.childValue);
        EXPECT_EQ(p.isSensitive(), s.parentDependent);
        EXPECT_EQ(c.isSensitive(), s.childDependent);
    }
}

TEST(SensitivityDependencyManager, ADirectChangeByOtherCodeIsSetBack)
{
    ValueProperty<bool> flag(false);
    SensitivityDependencyManager manager(flag);
    UIProperty a;
    manager.addDependentProperty(a);
    Counter heard;
    countSensitivity(a, heard);
    UIPropertyClassicDirectRelevance::directSetPropertySensitivity(a, true);
    EXPECT_FALSE(a.isSensitive());
    EXPECT_GT(heard.count, 2); // the direct set's two, then the manager's
}

TEST(SensitivityDependencyManager, AddingTwiceKeepsOneListenerAndReimposes)
{
    ValueProperty<bool> flag(true);
    SensitivityDependencyManager manager(flag);
    TestUIStyleProperty<int> a;
    manager.addDependentProperty(a);
    const int hooksAfterFirst = a.sensitivityHookCount;
    manager.addDependentProperty(a);
    EXPECT_TRUE(a.isSensitive());
    Counter heard;
    countSensitivity(a, heard);
    flag.setValue(false);
    EXPECT_FALSE(a.isSensitive());
    EXPECT_EQ(heard.count, 2); // one direct set: added, then removed
    EXPECT_GT(a.sensitivityHookCount, hooksAfterFirst);
}

TEST(SensitivityDependencyManager, AnEqualValueReimposesNothing)
{
    ValueProperty<bool> flag(true);
    SensitivityDependencyManager manager(flag);
    UIProperty a;
    manager.addDependentProperty(a);
    Counter heard;
    countSensitivity(a, heard);
    flag.setValue(true);
    EXPECT_EQ(heard.count, 0);
}

TEST(SensitivityDependencyManager, DependentRelevancesKeepDeciding)
{
    ValueProperty<bool> flag(false);
    SensitivityDependencyManager manager(flag);
    UIProperty a;
    TestRelevance own(true);
    a.addSensitivityRelevance(own);
    manager.addDependentProperty(a);
    EXPECT_TRUE(a.isSensitive());
    a.removeSensitivityRelevance(own);
    EXPECT_FALSE(a.isSensitive());
}
