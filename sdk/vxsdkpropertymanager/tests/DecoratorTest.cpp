#include "TestObjects.h"

#include <vxsdkpropertymanager/BooleanInverterDecorator.h>
#include <vxsdkpropertymanager/EscapedCharacterDecorator.h>
#include <vxsdkpropertymanager/PercentageDecorator.h>
#include <vxsdkpropertymanager/PropertyScalingDecorator.h>
#include <vxsdkpropertymanager/UIPropertyClassicDirectRelevance.h>
#include <vxsdkpropertymanager/ValueToStringIntDecorator.h>

#include <property/BoundedValueValidator.h>
#include <property/InvalidPropertyValueException.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using pm::BooleanInverterDecorator;
using pm::EscapedCharacterDecorator;
using pm::PercentageDecorator;
using pm::UIPropertyClassicDirectRelevance;
using pm::ValueToStringIntDecorator;

namespace {

template <typename T>
struct Heard {
    std::vector<T> values;
    boost::signals2::scoped_connection connection;

    explicit Heard(const vantrex::PropertyAbstract<T>& p)
        : connection(p.connectSignalValueChanged([this](const T& v) { values.push_back(v); }))
    {
    }
};

// A text view of a 64-bit integer, the one pairing with no decorator of its own.
class LongLongText : public pm::UIStylePropertyDecoratorAbstract<std::string, long long> {
public:
    explicit LongLongText(pm::UIStylePropertyAbstract<long long>& d)
        : pm::UIStylePropertyDecoratorAbstract<std::string, long long>(d)
    {
    }

private:
    void storeValue(const std::string& v) override { decoratedInstance().setValue(std::stoll(v)); }
    std::string retrieveValue() const override { return std::to_string(decoratedInstance().value()); }
};

} // namespace

TEST(UIStylePropertyDecorator, AWriteThatChangesTheValueIsAnnouncedTwiceByTheDecorator)
{
    TestUIStyleProperty<double> fraction(0.25);
    PercentageDecorator percent(fraction);
    EXPECT_EQ(fraction.valueHookCount, 1);
    EXPECT_EQ(fraction.visibilityHookCount, 1);
    EXPECT_EQ(fraction.sensitivityHookCount, 1);
    Heard<double> heardDecorated(fraction), heardDecorator(percent);
    percent.setValue(50.0);
    EXPECT_EQ(fraction.value(), 0.5);
    EXPECT_EQ(heardDecorated.values, std::vector<double>{0.5});
    EXPECT_EQ(heardDecorator.values, (std::vector<double>{50.0, 50.0}));
}

TEST(UIStylePropertyDecorator, WritingThePresentedValueDoesNothing)
{
    TestUIStyleProperty<double> fraction(0.25);
    PercentageDecorator percent(fraction);
    Heard<double> heard(percent);
    percent = 25.0;
    EXPECT_EQ(fraction.storeCount, 0);
    EXPECT_TRUE(heard.values.empty());
}

TEST(UIStylePropertyDecorator, ADirectChangeIsAnnouncedOnceConverted)
{
    TestUIStyleProperty<double> fraction(0.25);
    PercentageDecorator percent(fraction);
    Heard<double> heard(percent);
    fraction.setValue(0.125);
    EXPECT_EQ(heard.values, std::vector<double>{12.5});
}

TEST(UIStylePropertyDecorator, TheDecoratedValidatorJudgesAndItsRefusalPassesOut)
{
    TestUIStyleProperty<double> fraction(0.25,
        boost::make_shared<vantrex::BoundedValueValidator<double>>(0.0, 1.0,
            vantrex::BoundedValueValidator<double>::LowerInclusive,
            vantrex::BoundedValueValidator<double>::UpperInclusive));
    PercentageDecorator percent(fraction);
    Heard<double> heardDecorated(fraction), heardDecorator(percent);
    try {
        percent.setValue(150.0);
        FAIL();
    } catch (const vantrex::InvalidPropertyValueException& e) {
        EXPECT_EQ(std::string(e.what()), "The value must be greater than or equal to 0 and less than or equal to 1.");
    }
    EXPECT_EQ(fraction.value(), 0.25);
    EXPECT_TRUE(heardDecorated.values.empty());
    EXPECT_TRUE(heardDecorator.values.empty());
}

TEST(UIStylePropertyDecorator, SharesTheUIStateWithTheDecoratedAndItsOtherDecorators)
{
    TestUIStyleProperty<double> fraction(0.25);
    PercentageDecorator a(fraction), b(fraction);
    Counter aVisibility, bSensitivity;
    countVisibility(a, aVisibility);
    countSensitivity(b, bSensitivity);

    TestRelevance hide(false);
    a.addVisibilityRelevance(hide);
    EXPECT_FALSE(fraction.isVisible());
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(b.isVisible());
    EXPECT_EQ(aVisibility.count, 1);

    UIPropertyClassicDirectRelevance::directSetPropertySensitivity(fraction, false);
    EXPECT_FALSE(b.isSensitive());
    EXPECT_EQ(bSensitivity.count, 2);

    b.removeVisibilityRelevance(hide);
    EXPECT_EQ(aVisibility.count, 2);
    EXPECT_EQ(hide.watchers(), 0u);
}

TEST(UIStylePropertyDecorator, ADestroyedDecoratorIsNoLongerCalled)
{
    TestUIStyleProperty<bool> flag(false);
    int heard = 0;
    {
        BooleanInverterDecorator inverted(flag);
        inverted.connectSignalValueChanged([&](const bool&) { ++heard; });
    }
    flag.setValue(true);
    UIPropertyClassicDirectRelevance::directSetPropertyVisibility(flag, false);
    EXPECT_EQ(heard, 0);
}

TEST(UIStylePropertyDecorator, OutlivingTheDecoratedPropertyIsSafe)
{
    auto flag = std::make_unique<TestUIStyleProperty<bool>>(false);
    BooleanInverterDecorator inverted(*flag);
    TestRelevance r(true);
    EXPECT_TRUE(inverted.value());
    flag.reset();
    EXPECT_FALSE(inverted.isVisible());
    EXPECT_FALSE(inverted.isSensitive());
    inverted.addVisibilityRelevance(r);
    inverted.removeSensitivityRelevance(r);
    EXPECT_EQ(r.watchers(), 0u);
    EXPECT_TRUE(inverted.value()); // reads the negation of a default flag
    EXPECT_THROW(inverted.setValue(false), vantrex::ExceptionBase);
}

TEST(BooleanInverterDecorator, PresentsAndWritesTheNegation)
{
    TestUIStyleProperty<bool> flag(false);
    BooleanInverterDecorator inverted(flag);
    EXPECT_TRUE(inverted.value());
    inverted.setValue(true); // already presented: nothing written
    EXPECT_EQ(flag.storeCount, 0);
    inverted.setValue(false);
    EXPECT_TRUE(flag.value());
    EXPECT_FALSE(inverted.value());
}

TEST(EscapedCharacterDecorator, AddsOneBackslashAndRemovesOne)
{
    struct Case {
        std::string stored, presented;
    };
    const Case reads[] = {{"\\abc", "abc"}, {"abc", "abc"}, {"\\", ""}, {"\\\\", "\\"}, {"", ""}, {"a\\b", "a\\b"}};
    for (const Case& c : reads) {
        TestUIStyleProperty<std::string> text(c.stored);
        EscapedCharacterDecorator escaped(text);
        EXPECT_EQ(escaped.value(), c.presented) << c.stored;
    }
    const Case writes[] = {{"\\abc", "abc"}, {"\\", ""}, {"\\\\x", "\\x"}};
    for (const Case& c : writes) {
        TestUIStyleProperty<std::string> text("something else");
        EscapedCharacterDecorator escaped(text);
        escaped.setValue(c.presented);
        EXPECT_EQ(text.value(), c.stored) << c.presented;
        EXPECT_EQ(escaped.value(), c.presented);
    }
}

TEST(PercentageDecorator, ReadsAndWritesPercentages)
{
    struct Case {
        double fraction, percent;
    };
    for (const Case& c : {Case{0.25, 25.0}, Case{0.5, 50.0}, Case{0.125, 12.5}, Case{0.0, 0.0}, Case{-1.0, -100.0}}) {
        TestUIStyleProperty<double> fraction(c.fraction);
        PercentageDecorator percent(fraction);
        EXPECT_EQ(percent.value(), c.percent);
        fraction.setValue(99.0);
        percent.setValue(c.percent);
        EXPECT_EQ(fraction.value(), c.fraction);
    }
}

TEST(ValueToStringIntDecorator, ShowsDecimalTextAndNeverWrites)
{
    for (int v : {-7, 0, 42, 2147483647}) {
        TestUIStyleProperty<int> number(v);
        ValueToStringIntDecorator text(number);
        std::ostringstream expected;
        expected << v;
        EXPECT_EQ(text.value(), expected.str());
    }
    TestUIStyleProperty<int> number(-7);
    ValueToStringIntDecorator text(number);
    Heard<std::string> heard(text);
    text.setValue("3");
    EXPECT_EQ(number.value(), -7);
    EXPECT_EQ(number.storeCount, 0);
    EXPECT_EQ(heard.values, std::vector<std::string>{"-7"}); // the unchanged text is still announced
    text.setValue("-7");
    EXPECT_EQ(heard.values.size(), 1u);
}

TEST(UIStylePropertyDecorator, TextOverALongLong)
{
    TestUIStyleProperty<long long> index(5000000000LL);
    LongLongText text(index);
    EXPECT_EQ(text.value(), "5000000000");
    text.setValue("-3");
    EXPECT_EQ(index.value(), -3);
}

TEST(UIStylePropertyAbstract, AssignsFromAnotherPropertyByValue)
{
    TestUIStyleProperty<int> a(1), b(2);
    pm::UIStylePropertyAbstract<int>& ra = a;
    ra = b;
    EXPECT_EQ(a.value(), 2);
    ra = 5;
    EXPECT_EQ(a.value(), 5);
}

TEST(PropertyScalingDecorator, ScalesBothWays)
{
    auto length = boost::make_shared<ValueProperty<double>>(3.0);
    vantrex::PropertyScalingDecorator<double> scaled(length, 2.0, boost::make_shared<vantrex::AllowAnyValueValidator<double>>());
    EXPECT_EQ(scaled.value(), 6.0);
    Heard<double> heard(scaled);
    scaled.setValue(10.0);
    EXPECT_EQ(length->value(), 5.0);
    EXPECT_EQ(heard.values, (std::vector<double>{10.0, 10.0}));
}

TEST(PropertyScalingDecorator, SettingTheFactorAlwaysAnnouncesOnce)
{
    auto length = boost::make_shared<ValueProperty<double>>(3.0);
    vantrex::PropertyScalingDecorator<double> scaled(length, 2.0, boost::make_shared<vantrex::AllowAnyValueValidator<double>>());
    Heard<double> heard(scaled);
    scaled.setScaleFactor(2.0);
    scaled.setScaleFactor(0.5);
    EXPECT_EQ(heard.values, (std::vector<double>{6.0, 1.5}));
    EXPECT_EQ(length->value(), 3.0);
}

TEST(PropertyScalingDecorator, ItsOwnValidatorJudgesThePresentedValue)
{
    auto length = boost::make_shared<ValueProperty<double>>(3.0);
    vantrex::PropertyScalingDecorator<double> scaled(length, 10.0,
        boost::make_shared<vantrex::BoundedValueValidator<double>>(-100.0, 100.0,
            vantrex::BoundedValueValidator<double>::LowerInclusive,
            vantrex::BoundedValueValidator<double>::UpperInclusive));
    EXPECT_THROW(scaled.setValue(101.0), vantrex::InvalidPropertyValueException);
    EXPECT_EQ(length->storeCount, 0);
    scaled.setValue(100.0);
    EXPECT_EQ(length->value(), 10.0);
}
