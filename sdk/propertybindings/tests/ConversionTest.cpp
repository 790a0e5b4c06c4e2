// A property seen as another type through the default conversions, and
// line-edit text turned into typed values.

#include "TestProperties.h"

#include <propertybindings/intern/StringConverter.h>

#include <property/InvalidPropertyValueException.h>
#include <property/PropertyTypeAdapter.h>

#include <vxsdkbase/VexTypes.h>

#include <gtest/gtest.h>

#include <limits>

using bindingtest::ChangeCounter;
using bindingtest::makeProperty;
using bindingtest::makeRefusingProperty;
using vantrex::PropertyTypeAdapter;
using vantrex::sdk::ui::dialogs::propertybindings::intern::StringConverter;

namespace {

template <typename S, typename T>
boost::shared_ptr<PropertyTypeAdapter<S, T>> adapt(boost::shared_ptr<vantrex::PropertyAbstract<T>> adapted)
{
    return boost::make_shared<PropertyTypeAdapter<S, T>>(std::move(adapted));
}

std::string refusal(const std::function<void()>& set)
{
    try {
        set();
    } catch (const vantrex::InvalidPropertyValueException& e) {
        return e.message();
    }
    return "(accepted)";
}

} // namespace

TEST(PropertyTypeAdapter, OneSetThroughTheAdapterGivesOneAnnouncementOnEachSide)
{
    auto number = makeProperty<int>(5);
    auto adapter = adapt<long long>(boost::shared_ptr<vantrex::PropertyAbstract<int>>(number));
    ChangeCounter<int> adapted(*number);
    ChangeCounter<long long> seen(*adapter);
    adapter->setValue(7);
    EXPECT_EQ(number->value(), 7);
    EXPECT_EQ(adapted.count, 1);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.last, 7);
    adapter->setValue(7);
    EXPECT_EQ(seen.count, 1) << "the value it has: nothing";
    number->setValue(9);
    EXPECT_EQ(seen.count, 2);
    EXPECT_EQ(seen.last, 9);
}

TEST(PropertyTypeAdapter, TheDefaultConversionsReadThroughAStream)
{
    struct Case {
        double adapted;
        long long asLongLong;
        std::string asText;
    };
    const Case cases[] = {{2.5, 2, "2.5"}, {1234567.0, 1, "1.23457e+06"}, {0.1, 0, "0.1"}, {3.14159265, 3, "3.14159"}};
    for (const Case& c : cases) {
        auto value = makeProperty<double>(c.adapted);
        EXPECT_EQ((adapt<long long>(boost::shared_ptr<vantrex::PropertyAbstract<double>>(value))->value()), c.asLongLong)
            << c.adapted;
        EXPECT_EQ((adapt<std::string>(boost::shared_ptr<vantrex::PropertyAbstract<double>>(value))->value()), c.asText)
            << c.adapted;
    }
    auto infinite = makeProperty<double>(std::numeric_limits<double>::infinity());
    EXPECT_THROW((adapt<long long>(boost::shared_ptr<vantrex::PropertyAbstract<double>>(infinite))->value()),
                 vantrex::ExceptionBase);
}

TEST(PropertyTypeAdapter, FailedConversionsAndRefusalsAreInvalidValues)
{
    auto number = makeProperty<double>(1.5);
    auto text = adapt<std::string>(boost::shared_ptr<vantrex::PropertyAbstract<double>>(number));
    EXPECT_EQ(refusal([&] { text->setValue("abc"); }), "Invalid value.");
    EXPECT_EQ(number->value(), 1.5);
    text->setValue("2.25");
    EXPECT_EQ(number->value(), 2.25);

    auto small = makeProperty<int>(1);
    auto wide = adapt<long long>(boost::shared_ptr<vantrex::PropertyAbstract<int>>(small));
    EXPECT_EQ(refusal([&] { wide->setValue(3000000000LL); }), "Invalid value.");
    EXPECT_EQ(small->value(), 1);

    // The adapted validator's own answer comes through validation.
    auto refusing = makeRefusingProperty<int>(1, {4}, "Four is not allowed.");
    auto adapter = adapt<long long>(boost::shared_ptr<vantrex::PropertyAbstract<int>>(refusing));
    EXPECT_EQ(adapter->validator()->validate(4).errorString(), "Four is not allowed.");
    EXPECT_EQ(refusal([&] { adapter->setValue(4); }), "Four is not allowed.");
}

TEST(StringConverter, NumbersAreReadWithoutSkippingBlanks)
{
    struct Case {
        std::string text;
        bool ok;
        int asInt;
        std::string error;
    };
    const Case cases[] = {
        {"42", true, 42, ""},       {" 42", false, 0, "Cannot convert \" 42\" to int"},
        {"", false, 0, "Cannot convert \"\" to int"}, {"4.5", true, 4, ""},
        {"12abc", true, 12, ""},    {"abc", false, 0, "Cannot convert \"abc\" to int"},
    };
    for (const Case& c : cases) {
        int value = -1;
        try {
            StringConverter(c.text).convert(value);
            EXPECT_TRUE(c.ok) << c.text;
            EXPECT_EQ(value, c.asInt) << c.text;
        } catch (const vantrex::InvalidArgumentException& e) {
            EXPECT_FALSE(c.ok) << c.text;
            EXPECT_EQ(e.message(), c.error);
            EXPECT_EQ(value, -1);
        }
    }
    double d = 0;
    StringConverter("1e3").convert(d);
    EXPECT_EQ(d, 1000.0);
    try {
        StringConverter("abc").convert(d);
        ADD_FAILURE();
    } catch (const vantrex::InvalidArgumentException& e) {
        EXPECT_EQ(e.message(), "Cannot convert \"abc\" to double");
    }
    long long ll = 0;
    StringConverter("-9000000000").convert(ll);
    EXPECT_EQ(ll, -9000000000LL);
    std::string s;
    StringConverter(" as is ").convert(s);
    EXPECT_EQ(s, " as is ");
}

TEST(StringConverter, OtherTypesAreUnsupportedWhateverTheText)
{
    ExportFormat_e format = ExportFormat_PNG;
    try {
        StringConverter("1").convert(format);
        ADD_FAILURE();
    } catch (const vantrex::InvalidArgumentException& e) {
        EXPECT_EQ(e.message(), "Unsupported type for conversion: ExportFormat_e");
    }
    EXPECT_EQ(format, ExportFormat_PNG);
}
