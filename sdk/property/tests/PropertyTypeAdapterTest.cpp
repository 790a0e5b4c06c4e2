#include "TestProperty.h"

#include <property/BoundedValueValidator.h>
#include <property/PropertyTypeAdapter.h>

#include <boost/function.hpp>
#include <boost/lexical_cast.hpp>
#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vantrex::ExceptionBase;
using vantrex::InvalidPropertyValueException;
using vantrex::PropertyTypeAdapter;

namespace {

std::string toText(const int& v) { return std::to_string(v); }

int fromText(const std::string& text)
{
    try {
        return boost::lexical_cast<int>(text);
    } catch (const boost::bad_lexical_cast&) {
        throw ExceptionBase();
    }
}

using Adapter = PropertyTypeAdapter<std::string, int>;

struct Fixture : testing::Test {
    boost::shared_ptr<TestProperty<int>> number = boost::make_shared<TestProperty<int>>(5,
        boost::make_shared<vantrex::BoundedValueValidator<int>>(0, 100,
            vantrex::BoundedValueValidator<int>::LowerInclusive, vantrex::BoundedValueValidator<int>::UpperInclusive));
    boost::shared_ptr<Adapter> adapter = boost::make_shared<Adapter>(number, &toText, &fromText);
    std::vector<std::string> heard;
    std::vector<int> numberHeard;
    boost::signals2::scoped_connection c1 =
        adapter->connectSignalValueChanged([this](const std::string& v) { heard.push_back(v); });
    boost::signals2::scoped_connection c2 =
        number->connectSignalValueChanged([this](const int& v) { numberHeard.push_back(v); });
};

} // namespace

TEST_F(Fixture, ReadsConverted) { EXPECT_EQ(adapter->value(), "5"); }

TEST_F(Fixture, OneWriteIsAnnouncedOnceByEachSide)
{
    adapter->setValue("7");
    EXPECT_EQ(number->value(), 7);
    EXPECT_EQ(numberHeard, std::vector<int>{7});
    EXPECT_EQ(heard, std::vector<std::string>{"7"});
}

TEST_F(Fixture, WritingTheCurrentValueDoesNothing)
{
    adapter->setValue("5");
    EXPECT_EQ(number->storeCount, 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Fixture, DirectChangeOfTheAdaptedPropertyIsAnnouncedConverted)
{
    number->setValue(9);
    EXPECT_EQ(heard, std::vector<std::string>{"9"});
}

TEST_F(Fixture, RefusalsCarryTheRightMessage)
{
    struct Case {
        std::string text, message;
    };
    for (const Case& c : {Case{"abc", "Invalid value."},
             Case{"101", "The value must be greater than or equal to 0 and less than or equal to 100."}}) {
        try {
            adapter->setValue(c.text);
            ADD_FAILURE() << c.text;
        } catch (const InvalidPropertyValueException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(adapter->validator()->validate(c.text).errorString(), c.message);
    }
    EXPECT_EQ(number->value(), 5);
    EXPECT_TRUE(heard.empty());
}

TEST(PropertyTypeAdapter, AStoreRefusalBecomesInvalidValue)
{
    // The adapted property refuses in storeValue, past validation.
    auto number = boost::make_shared<TestProperty<int>>(1);
    number->adjust = [](const int& v) -> int {
        if (v < 0)
            throw vantrex::InvalidArgumentException("negative");
        return v;
    };
    Adapter adapter(number, &toText, &fromText);
    try {
        adapter.setValue("-3");
        FAIL();
    } catch (const InvalidPropertyValueException& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid value.");
    }
}

TEST(PropertyTypeAdapter, EmptyConversionsPassBadFunctionCallThrough)
{
    auto number = boost::make_shared<TestProperty<int>>(1);
    Adapter adapter(number, Adapter::ToPresented(), Adapter::FromPresented());
    EXPECT_THROW(adapter.value(), boost::bad_function_call);
    EXPECT_THROW(adapter.setValue("2"), boost::bad_function_call);
    EXPECT_THROW(number->setValue(3), boost::bad_function_call);
}

TEST(PropertyTypeAdapter, KeepsTheAdaptedPropertyAndLetsGoWhenDestroyed)
{
    auto number = boost::make_shared<TestProperty<int>>(1);
    boost::weak_ptr<TestProperty<int>> weak = number;
    int heard = 0;
    {
        Adapter adapter(number, &toText, &fromText);
        boost::signals2::scoped_connection c = adapter.connectSignalValueChanged([&](const std::string&) { ++heard; });
        number.reset();
        EXPECT_FALSE(weak.expired());
        adapter.setValue("4");
        number = weak.lock();
    }
    number->setValue(8); // the adapter is gone and no longer called
    EXPECT_EQ(heard, 1);
    EXPECT_THROW(Adapter(nullptr, &toText, &fromText), vantrex::InvalidArgumentException);
}
