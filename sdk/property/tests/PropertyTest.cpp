#include "TestProperty.h"

#include <property/AllowAnyValueValidator.h>
#include <property/PercentageValidator.h>

#include <boost/make_shared.hpp>
#include <boost/ref.hpp>
#include <boost/signals2/signal.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using vantrex::InvalidPropertyValueException;
using vantrex::PropertyAbstract;
using vantrex::ValidationResult;
using vantrex::ValidatorInterface;

namespace {

// Records every announcement it hears, in order.
struct Journal {
    std::vector<std::string> entries;
    void propertyChanged() { entries.push_back("property"); }
    void valueA(const double& v) { entries.push_back("A " + std::to_string(v)); }
    void valueB(const double& v) { entries.push_back("B " + std::to_string(v)); }
};

// Accepts values up to a limit and counts how often it was asked.
class CountingValidator : public ValidatorInterface<double> {
public:
    explicit CountingValidator(double limit) : m_limit(limit) {}
    ValidationResult validate(const double& value) const override
    {
        ++calls;
        ValidationResult result;
        if (value > m_limit)
            result.setErrorString("Too large: " + std::to_string(value));
        return result;
    }
    mutable int calls = 0;

private:
    double m_limit;
};

} // namespace

TEST(PropertyAbstract, SettingTheCurrentValueStillAsksTheValidatorButStoresAndSignalsNothing)
{
    auto validator = boost::make_shared<CountingValidator>(10.0);
    TestProperty<double> p(2.0, validator);
    int announced = 0;
    auto c1 = p.connectSignalValueChanged([&](const double&) { ++announced; });
    auto c2 = p.connectSignalPropertyChanged([&] { ++announced; });

    p.setValue(2.0);
    EXPECT_EQ(validator->calls, 1);
    EXPECT_EQ(p.storeCount, 0);
    EXPECT_EQ(announced, 0);
}

TEST(PropertyAbstract, RejectedValueThrowsTheValidatorsMessageAndChangesNothing)
{
    auto validator = boost::make_shared<CountingValidator>(10.0);
    TestProperty<double> p(20.0, validator); // initial value bypasses validation
    int announced = 0;
    auto c1 = p.connectSignalValueChanged([&](const double&) { ++announced; });
    auto c2 = p.connectSignalPropertyChanged([&] { ++announced; });

    try {
        p.setValue(11.0);
        FAIL() << "no exception";
    } catch (const InvalidPropertyValueException& e) {
        EXPECT_EQ(e.message(), "Too large: 11.000000");
        EXPECT_STREQ(e.what(), "Too large: 11.000000");
    }
    // Validation comes before the equality test: the current value is refused too.
    EXPECT_THROW(p.setValue(20.0), InvalidPropertyValueException);
    EXPECT_EQ(p.value(), 20.0);
    EXPECT_EQ(p.storeCount, 0);
    EXPECT_EQ(announced, 0);
}

TEST(PropertyAbstract, RejectionCanBeCaughtAsExceptionBaseAndStdException)
{
    TestProperty<double> p(0.5, boost::make_shared<vantrex::PercentageValidator>());
    EXPECT_THROW(p.setValue(2.0), vantrex::ExceptionBase);
    EXPECT_THROW(p.setValue(2.0), std::exception);
    EXPECT_THROW(p = 2.0, InvalidPropertyValueException);
}

TEST(PropertyAbstract, AnnouncesTheValueReadBackAfterStoring)
{
    TestProperty<int> p(0);
    p.adjust = [](const int& v) { return v > 100 ? 100 : v; };
    std::vector<int> heard;
    auto c = p.connectSignalValueChanged([&](const int& v) { heard.push_back(v); });

    p.setValue(250);
    p.setValue(250); // 250 differs from the stored 100, so it is stored again
    EXPECT_EQ(heard, (std::vector<int>{100, 100}));
    EXPECT_EQ(p.value(), 100);
    EXPECT_EQ(static_cast<int>(p), 100);
}

struct DoubleEqualityCase {
    const char* name;
    double initial;
    double candidate;
    bool announced;
};

void PrintTo(const DoubleEqualityCase& c, std::ostream* os) { *os << c.name; }

class DoubleEquality : public ::testing::TestWithParam<DoubleEqualityCase> {};

TEST_P(DoubleEquality, FollowsIeeeEquality)
{
    const DoubleEqualityCase& c = GetParam();
    TestProperty<double> p(c.initial);
    int announced = 0;
    auto conn = p.connectSignalValueChanged([&](const double&) { ++announced; });
    p.setValue(c.candidate);
    EXPECT_EQ(announced, c.announced ? 1 : 0);
    EXPECT_EQ(p.storeCount, c.announced ? 1 : 0);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(PropertyAbstract, DoubleEquality,
    ::testing::Values(
        DoubleEqualityCase{"NaNOverNaN", kNaN, kNaN, true},
        DoubleEqualityCase{"NaNOverNumber", 1.0, kNaN, true},
        DoubleEqualityCase{"NegativeZeroOverZero", 0.0, -0.0, false},
        DoubleEqualityCase{"ZeroOverNegativeZero", -0.0, 0.0, false},
        DoubleEqualityCase{"SameNumber", 1.5, 1.5, false},
        DoubleEqualityCase{"NextRepresentableNumber", 0.1, std::nextafter(0.1, 1.0), true},
        DoubleEqualityCase{"InfinityOverInfinity", kInf, kInf, false},
        DoubleEqualityCase{"OtherNumber", 1.0, 2.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PropertyAbstract, StringEqualityIsExactAndCaseSensitive)
{
    TestProperty<std::string> p("abc");
    int announced = 0;
    auto c = p.connectSignalValueChanged([&](const std::string&) { ++announced; });
    p.setValue("abc");
    EXPECT_EQ(announced, 0);
    p.setValue("ABC");
    p.setValue(std::string("ABC\0", 4));
    EXPECT_EQ(announced, 2);
}

TEST(PropertyAbstract, PointerEqualityComparesAddressesOnly)
{
    int a = 1, b = 1;
    TestProperty<int*> p(&a);
    int announced = 0;
    auto c = p.connectSignalValueChanged([&](int* const&) { ++announced; });
    p.setValue(&a);
    p.setValue(&b);
    EXPECT_EQ(announced, 1);
}

TEST(PropertyAbstract, PropertyChangedObserversRunBeforeValueObserversInConnectionOrder)
{
    TestProperty<double> p(0.0);
    Journal journal;
    auto a = p.connectSignalValueChanged(&Journal::valueA, &journal);
    auto b = p.connectSignalValueChanged(&Journal::valueB, &journal);
    auto pc = p.connectSignalPropertyChanged(boost::bind(&Journal::propertyChanged, &journal));

    p.setValue(1.0);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"property", "A 1.000000", "B 1.000000"}));
}

TEST(PropertyAbstract, ConnectingTheSameBoundHandlerTwiceKeepsOnlyTheNewConnection)
{
    TestProperty<double> p(0.0);
    Journal journal;
    auto first = p.connectSignalValueChanged(&Journal::valueA, &journal);
    auto b = p.connectSignalValueChanged(&Journal::valueB, &journal);
    auto second = p.connectSignalValueChanged(boost::bind(&Journal::valueA, &journal, boost::placeholders::_1));

    EXPECT_FALSE(first.connected());
    EXPECT_TRUE(second.connected());
    p.setValue(2.0);
    // The new connection sits behind B.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"B 2.000000", "A 2.000000"}));
}

TEST(PropertyAbstract, ConnectingTheSamePropertyChangedHandlerTwiceKeepsOne)
{
    TestProperty<double> p(0.0);
    Journal journal;
    auto first = p.connectSignalPropertyChanged(boost::bind(&Journal::propertyChanged, &journal));
    auto second = p.connectSignalPropertyChanged(boost::bind(&Journal::propertyChanged, &journal));
    EXPECT_FALSE(first.connected());
    p.setValue(1.0);
    EXPECT_EQ(journal.entries.size(), 1u);
}

TEST(PropertyAbstract, HandlersOnDifferentObjectsAreDifferentSlots)
{
    TestProperty<double> p(0.0);
    Journal one, two;
    auto c1 = p.connectSignalValueChanged(&Journal::valueA, &one);
    auto c2 = p.connectSignalValueChanged(&Journal::valueA, &two);
    EXPECT_TRUE(c1.connected());
    p.setValue(1.0);
    EXPECT_EQ(one.entries.size(), 1u);
    EXPECT_EQ(two.entries.size(), 1u);
}

TEST(PropertyAbstract, FunctionObjectsWithoutEqualityAreAlwaysNewSlots)
{
    TestProperty<double> p(0.0);
    int calls = 0;
    auto handler = [&](const double&) { ++calls; };
    auto c1 = p.connectSignalValueChanged(handler);
    auto c2 = p.connectSignalValueChanged(handler);
    EXPECT_TRUE(c1.connected());
    p.setValue(1.0);
    EXPECT_EQ(calls, 2);
}

namespace {
int freeFunctionCalls = 0;
void freeFunction(const double&) { ++freeFunctionCalls; }
} // namespace

TEST(PropertyAbstract, FreeFunctionsAreFoundAgainByAddress)
{
    TestProperty<double> p(0.0);
    freeFunctionCalls = 0;
    auto c1 = p.connectSignalValueChanged(&freeFunction);
    auto c2 = p.connectSignalValueChanged(freeFunction);
    EXPECT_FALSE(c1.connected());
    p.setValue(1.0);
    EXPECT_EQ(freeFunctionCalls, 1);
    p.disconnectSignalValueChanged(&freeFunction);
    EXPECT_FALSE(c2.connected());
}

TEST(PropertyAbstract, ValueHookRunsAfterEveryConnectWithTheNewSlotInPlace)
{
    TestProperty<double> p(0.0);
    // The forwarder's connect during construction reached only the base's own hook.
    EXPECT_EQ(p.valueHookCount, 0);

    Journal journal;
    auto a = p.connectSignalValueChanged(&Journal::valueA, &journal);
    auto again = p.connectSignalValueChanged(&Journal::valueA, &journal);
    auto b = p.connectSignalValueChanged([](const double&) {});
    EXPECT_EQ(p.valueHookCount, 3);
    // Forwarder plus the observers, the new one included.
    EXPECT_EQ(p.slotsSeenByHook, (std::vector<std::size_t>{2, 2, 3}));

    p.disconnectSignalValueChanged(boost::bind(&Journal::valueA, &journal, boost::placeholders::_1));
    b.disconnect();
    EXPECT_EQ(p.valueHookCount, 3);
    EXPECT_FALSE(again.connected());
    EXPECT_EQ(p.propertyHookCount, 0);
}

TEST(PropertyAbstract, DisconnectingAnUnknownSlotDoesNothing)
{
    TestProperty<double> p(0.0);
    Journal journal, other;
    auto a = p.connectSignalValueChanged(&Journal::valueA, &journal);
    p.disconnectSignalValueChanged(boost::bind(&Journal::valueA, &other, boost::placeholders::_1));
    p.disconnectSignalValueChanged(boost::bind(&Journal::valueB, &journal, boost::placeholders::_1));
    EXPECT_TRUE(a.connected());
    p.setValue(3.0);
    EXPECT_EQ(journal.entries.size(), 1u);
}

TEST(PropertyAbstract, PropertyChangedObserverRunsOncePerChangeOnly)
{
    TestProperty<double> p(0.0);
    int calls = 0;
    auto c = p.connectSignalPropertyChanged([&] { ++calls; });
    EXPECT_EQ(p.propertyHookCount, 1);
    EXPECT_EQ(p.valueHookCount, 0);
    p.setValue(1.0);
    p.setValue(1.0);
    p.setValue(2.0);
    EXPECT_EQ(calls, 2);
}

TEST(PropertyAbstract, AssigningAnotherPropertyTakesOnlyItsValueThroughSetValue)
{
    TestProperty<double> target(0.5, boost::make_shared<vantrex::PercentageValidator>());
    TestProperty<double> source(0.25);
    const auto targetValidator = target.validator();
    int heard = 0;
    auto c = target.connectSignalValueChanged([&](const double&) { ++heard; });
    int sourceHeard = 0;
    auto sc = source.connectSignalValueChanged([&](const double&) { ++sourceHeard; });

    target = source;
    EXPECT_EQ(target.value(), 0.25);
    EXPECT_EQ(heard, 1);
    target = source; // equal: nothing announced
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(target.validator(), targetValidator);
    EXPECT_TRUE(c.connected());

    source.setValue(3.0); // the source allows any value; the target's validator refuses it
    EXPECT_THROW(target = source, InvalidPropertyValueException);
    EXPECT_EQ(target.value(), 0.25);
    EXPECT_EQ(sourceHeard, 1);
}

TEST(PropertyAbstract, DefaultValidatorAcceptsEveryValue)
{
    TestProperty<double> p(0.0);
    auto validator = p.validator();
    ASSERT_TRUE(validator);
    EXPECT_NE(dynamic_cast<const vantrex::AllowAnyValueValidator<double>*>(validator.get()), nullptr);
    for (double v : {kNaN, kInf, -kInf, std::numeric_limits<double>::lowest(), -0.0}) {
        EXPECT_TRUE(validator->validate(v).isValid());
        EXPECT_NO_THROW(p.setValue(v));
    }
}

TEST(PropertyAbstract, EmptyValidatorIsRefused)
{
    EXPECT_THROW(TestProperty<double>(0.0, nullptr), vantrex::InvalidArgumentException);
}

TEST(PropertyAbstract, HandlesOutliveThePropertySafely)
{
    boost::signals2::connection value, property;
    {
        TestProperty<double> p(0.0);
        value = p.connectSignalValueChanged([](const double&) {});
        property = p.connectSignalPropertyChanged([] {});
        EXPECT_TRUE(value.connected());
    }
    EXPECT_FALSE(value.connected());
    EXPECT_FALSE(property.connected());
    value.disconnect();
    property.disconnect();
}

TEST(PropertyAbstract, ExceptionFromASlotPropagatesAfterTheStoreAndStopsLaterSlots)
{
    TestProperty<double> p(0.0);
    int later = 0;
    auto c1 = p.connectSignalValueChanged([](const double&) { throw std::runtime_error("observer failed"); });
    auto c2 = p.connectSignalValueChanged([&](const double&) { ++later; });
    EXPECT_THROW(p.setValue(1.0), std::runtime_error);
    EXPECT_EQ(p.value(), 1.0);
    EXPECT_EQ(later, 0);
}

TEST(PropertyAbstract, NestedSetFromASlotFinishesBeforeTheOuterAnnouncementGoesOn)
{
    TestProperty<int> p(0);
    std::vector<std::string> log;
    auto c1 = p.connectSignalValueChanged([&](const int& v) {
        log.push_back("first " + std::to_string(v));
        if (v == 1)
            p.setValue(2);
    });
    auto c2 = p.connectSignalValueChanged([&](const int& v) { log.push_back("second " + std::to_string(v)); });
    p.setValue(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "first 2", "second 2", "second 1"}));
}

TEST(PropertyAbstract, SlotMayBeAnotherSignalWhichItTracks)
{
    TestProperty<int> p(0);
    std::vector<int> heard;
    boost::signals2::connection first, second;
    {
        boost::signals2::signal<void(const int&)> relay;
        auto inner = relay.connect([&](const int& v) { heard.push_back(v); });
        first = p.connectSignalValueChanged(boost::ref(relay));
        second = p.connectSignalValueChanged(boost::ref(relay));
        EXPECT_FALSE(first.connected());
        p.setValue(5);
        EXPECT_EQ(heard, std::vector<int>{5});
    }
    // The relay is gone: its slot expired.
    p.setValue(6);
    EXPECT_EQ(heard, std::vector<int>{5});
    EXPECT_FALSE(second.connected());
}

TEST(PropertyAbstract, AConstPropertyCanBeObserved)
{
    TestProperty<int> p(0);
    const vantrex::PropertyAbstract<int>& readOnly = p;
    std::vector<int> heard;
    boost::signals2::scoped_connection c = readOnly.connectSignalValueChanged([&](const int& v) { heard.push_back(v); });
    EXPECT_EQ(p.valueHookCount, 1);
    p.setValue(3);
    EXPECT_EQ(heard, std::vector<int>{3});
}
