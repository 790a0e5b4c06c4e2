#include "TestProperty.h"

#include <property/BooleanPropertyInverter.h>
#include <property/PercentDecorator.h>
#include <property/PercentageValidator.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vantrex::BooleanPropertyInverter;
using vantrex::InvalidPropertyValueException;
using vantrex::PercentDecorator;

namespace {

// Listens to a decorated property and its decorator and records what each
// announces, in the order heard.
template <typename T>
struct Announcements {
    std::vector<std::string> log;
    std::vector<T> decorated, decorator;
    int decoratorPropertyChanged = 0;
    std::vector<boost::signals2::scoped_connection> connections;

    Announcements(vantrex::PropertyAbstract<T>& p, vantrex::PropertyAbstract<T>& d)
    {
        connections.emplace_back(p.connectSignalValueChanged([this](const T& v) {
            decorated.push_back(v);
            log.push_back("P");
        }));
        connections.emplace_back(d.connectSignalPropertyChanged([this] {
            ++decoratorPropertyChanged;
            log.push_back("D property");
        }));
        connections.emplace_back(d.connectSignalValueChanged([this](const T& v) {
            decorator.push_back(v);
            log.push_back("D value");
        }));
    }
};

} // namespace

TEST(PercentDecorator, SetThroughTheDecoratorIsAnnouncedOnceByPAndTwiceByTheDecorator)
{
    auto p = boost::make_shared<TestProperty<double>>(0.25);
    PercentDecorator d(p);
    EXPECT_EQ(d.value(), 25.0);
    Announcements<double> heard(*p, d);

    d.setValue(50.0);
    EXPECT_EQ(p->value(), 0.5);
    EXPECT_EQ(heard.decorated, std::vector<double>{0.5});
    EXPECT_EQ(heard.decorator, (std::vector<double>{50.0, 50.0}));
    EXPECT_EQ(heard.decoratorPropertyChanged, 2);
    // P's observer connected after the decorator, so it hears P after the decorator's first announcement.
    EXPECT_EQ(heard.log, (std::vector<std::string>{"D property", "D value", "P", "D property", "D value"}));

    d.setValue(50.0);
    EXPECT_EQ(heard.log.size(), 5u);
    EXPECT_EQ(p->storeCount, 1);
}

TEST(PercentDecorator, InexactRoundTripLeavesPUnchangedAndAnnouncesOnce)
{
    auto p = boost::make_shared<TestProperty<double>>(0.07);
    PercentDecorator d(p);
    EXPECT_EQ(d.value(), 0.07 * 100.0);
    EXPECT_NE(d.value(), 7.0);
    Announcements<double> heard(*p, d);

    d = 7.0;
    EXPECT_EQ(p->value(), 0.07);
    EXPECT_EQ(p->storeCount, 0);
    EXPECT_TRUE(heard.decorated.empty());
    EXPECT_EQ(heard.decorator, std::vector<double>{0.07 * 100.0});
}

TEST(PercentDecorator, PsValidatorJudgesTheConvertedValue)
{
    auto p = boost::make_shared<TestProperty<double>>(0.5, boost::make_shared<vantrex::PercentageValidator>());
    PercentDecorator d(p);
    Announcements<double> heard(*p, d);

    d.setValue(100.0);
    EXPECT_EQ(p->value(), 1.0);
    heard.log.clear();

    try {
        d.setValue(150.0);
        FAIL() << "no exception";
    } catch (const InvalidPropertyValueException& e) {
        EXPECT_EQ(e.message(), "Invalid percentage property value; value must be between 0 and 1 inclusive.");
    }
    EXPECT_EQ(p->value(), 1.0);
    EXPECT_EQ(d.value(), 100.0);
    EXPECT_TRUE(heard.log.empty());
}

TEST(PercentDecorator, NothingIsClamped)
{
    auto p = boost::make_shared<TestProperty<double>>(0.0);
    PercentDecorator d(p);
    d.setValue(-250.0);
    EXPECT_EQ(p->value(), -2.5);
    p->setValue(3.0);
    EXPECT_EQ(d.value(), 300.0);
}

TEST(BooleanPropertyInverter, PresentsAndWritesTheNegation)
{
    auto p = boost::make_shared<TestProperty<bool>>(true);
    BooleanPropertyInverter inv(p);
    EXPECT_FALSE(inv.value());
    Announcements<bool> heard(*p, inv);

    inv.setValue(false);
    EXPECT_TRUE(heard.log.empty());

    inv.setValue(true);
    EXPECT_FALSE(p->value());
    EXPECT_EQ(heard.decorated, std::vector<bool>{false});
    EXPECT_EQ(heard.decorator, (std::vector<bool>{true, true}));
    EXPECT_EQ(heard.decoratorPropertyChanged, 2);
}

TEST(BooleanPropertyInverter, DirectChangeOfPIsAnnouncedOnce)
{
    auto p = boost::make_shared<TestProperty<bool>>(true);
    BooleanPropertyInverter inv(p);
    Announcements<bool> heard(*p, inv);

    p->setValue(false);
    EXPECT_EQ(heard.decorator, std::vector<bool>{true});
    EXPECT_EQ(heard.decoratorPropertyChanged, 1);
    EXPECT_EQ(heard.log, (std::vector<std::string>{"D property", "D value", "P"}));
}

TEST(PropertyDecorator, ConnectingRunsPsHookOnceAndObserversOfTheDecoratorNeverReachP)
{
    auto p = boost::make_shared<TestProperty<bool>>(false);
    const std::size_t slotsBefore = p->slotsSeenByHook.size();
    BooleanPropertyInverter inv(p);
    EXPECT_EQ(p->valueHookCount, 1);
    EXPECT_EQ(p->slotsSeenByHook.size(), slotsBefore + 1);
    EXPECT_EQ(p->slotsSeenByHook.back(), 2u); // P's forwarder and the decorator

    auto c = inv.connectSignalValueChanged([](const bool&) {});
    auto pc = inv.connectSignalPropertyChanged([] {});
    EXPECT_EQ(p->valueHookCount, 1);
    EXPECT_EQ(p->propertyHookCount, 0);
}

TEST(PropertyDecorator, TwoDecoratorsAnnounceADirectChangeInCreationOrder)
{
    auto p = boost::make_shared<TestProperty<double>>(0.1);
    std::vector<std::string> log;
    PercentDecorator first(p);
    PercentDecorator second(p);
    auto c1 = second.connectSignalValueChanged([&](const double&) { log.push_back("second"); });
    auto c2 = first.connectSignalValueChanged([&](const double&) { log.push_back("first"); });
    p->setValue(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(PropertyDecorator, DestroyedDecoratorNoLongerHearsP)
{
    auto p = boost::make_shared<TestProperty<double>>(0.1);
    int pHeard = 0, decoratorHeard = 0;
    auto pc = p->connectSignalValueChanged([&](const double&) { ++pHeard; });
    boost::signals2::connection dc;
    {
        PercentDecorator d(p);
        dc = d.connectSignalValueChanged([&](const double&) { ++decoratorHeard; });
        p->setValue(0.2);
    }
    EXPECT_EQ(p.use_count(), 1);
    p->setValue(0.3);
    EXPECT_EQ(pHeard, 2);
    EXPECT_EQ(decoratorHeard, 1);
    EXPECT_FALSE(dc.connected());
    EXPECT_EQ(p->slotsSeenByHook.back(), 3u);
}

TEST(PropertyDecorator, KeepsThePropertyAlive)
{
    auto p = boost::make_shared<TestProperty<bool>>(true);
    auto inv = boost::make_shared<BooleanPropertyInverter>(p);
    boost::weak_ptr<TestProperty<bool>> weak = p;
    p.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_FALSE(inv->value());
    inv.reset();
    EXPECT_TRUE(weak.expired());
}

TEST(PropertyDecorator, EmptyDecoratedPropertyIsRefused)
{
    EXPECT_THROW(PercentDecorator(nullptr), vantrex::InvalidArgumentException);
    EXPECT_THROW(BooleanPropertyInverter(nullptr), vantrex::InvalidArgumentException);
}

namespace {

// A decorator of another type, built from the header template here: scales by
// a factor and has its own validator.
class HalfDecorator : public vantrex::PropertyDecoratorAbstract<int> {
public:
    HalfDecorator(boost::shared_ptr<vantrex::PropertyAbstract<int>> p, ValidatorPtr validator)
        : PropertyDecoratorAbstract<int>(std::move(p), std::move(validator))
    {
    }

private:
    void storeValue(const int& v) override { decoratedProperty().setValue(v * 2); }
    int retrieveValue() const override { return decoratedProperty().value() / 2; }
};

class EvenOnly : public vantrex::ValidatorInterface<int> {
public:
    vantrex::ValidationResult validate(const int& v) const override
    {
        vantrex::ValidationResult r;
        if (v % 2 != 0)
            r.setErrorString("odd");
        return r;
    }
};

} // namespace

TEST(PropertyDecorator, OwnValidatorJudgesTheDecoratorsFormBeforePIsTouched)
{
    auto p = boost::make_shared<TestProperty<int>>(4);
    HalfDecorator d(p, boost::make_shared<EvenOnly>());
    EXPECT_EQ(d.value(), 2);
    try {
        d.setValue(3);
        FAIL() << "no exception";
    } catch (const InvalidPropertyValueException& e) {
        EXPECT_EQ(e.message(), "odd");
    }
    EXPECT_EQ(p->storeCount, 0);
    d.setValue(6);
    EXPECT_EQ(p->value(), 12);
}
