// The Mx-notation decorator: index to text and back, and what a refused text
// leaves behind.
#include "TestObjects.h"
#include "ValueLog.h"

#include <vxsdkpropertymanager/MxNotationDecorator.h>

#include <property/BoundedValueValidator.h>
#include <property/InvalidPropertyValueException.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string refusal(vantrex::PropertyAbstract<std::string>& property, const std::string& text)
{
    try {
        property.setValue(text);
    } catch (const vantrex::InvalidPropertyValueException& e) {
        return e.message();
    }
    return "";
}

} // namespace

TEST(MxNotationDecorator, IndexReadsAsMxText)
{
    struct Case {
        long long index;
        std::string text;
    };
    const std::vector<Case> cases = {{0, "Mx"}, {7, "7"}, {-1, "Mx-1"}, {-25, "Mx-25"}};
    auto index = boost::make_shared<ValueProperty<long long>>(0);
    pm::MxNotationDecorator text(index);
    for (const Case& c : cases) {
        index->setValue(c.index);
        EXPECT_EQ(text.value(), c.text) << c.index;
    }
}

TEST(MxNotationDecorator, TextIsParsedBackIntoTheIndex)
{
    struct Case {
        std::string text;
        long long index;
    };
    const std::vector<Case> cases = {
        {"Mx", 0}, {"mx", 0}, {"MX-3", -3}, {"mx - 3", -3}, {"Mx\t-3", -3}, {"42", 42}, {" 42 ", 42}, {"-5", -5},
    };
    for (const Case& c : cases) {
        auto index = boost::make_shared<ValueProperty<long long>>(99);
        pm::MxNotationDecorator text(index);
        text.setValue(c.text);
        EXPECT_EQ(index->value(), c.index) << "'" << c.text << "'";
    }
    auto index = boost::make_shared<ValueProperty<long long>>(-5);
    pm::MxNotationDecorator text(index);
    EXPECT_EQ(text.value(), "Mx-5");
}

TEST(MxNotationDecorator, RefusedTextsLeaveTheIndexAlone)
{
    auto index = boost::make_shared<ValueProperty<long long>>(
        4, boost::make_shared<vantrex::BoundedValueValidator<long long>>(
               0, 10, vantrex::BoundedValueValidator<long long>::LowerInclusive,
               vantrex::BoundedValueValidator<long long>::UpperInclusive));
    pm::MxNotationDecorator text(index);
    EXPECT_EQ(refusal(text, "Mx+3"), "Invalid integer value.");
    EXPECT_EQ(refusal(text, ""), "Invalid integer value.");
    EXPECT_EQ(refusal(text, "42"), "The value must be greater than or equal to 0 and less than or equal to 10.");
    EXPECT_EQ(index->value(), 4);
    EXPECT_EQ(index->storeCount, 0);
}

TEST(MxNotationDecorator, AnEqualIndexWrittenInAnotherSpellingIsAnnouncedButNotStored)
{
    auto index = boost::make_shared<ValueProperty<long long>>(-3);
    pm::MxNotationDecorator text(index);
    ValueLog<std::string> log(text);
    ValueLog<long long> indexLog(*index);
    text.setValue("mx-3");
    EXPECT_EQ(index->storeCount, 0);
    EXPECT_EQ(indexLog.count(), 0);
    EXPECT_EQ(log.values, std::vector<std::string>({"Mx-3", "Mx-3"}));
}

TEST(MxNotationDecorator, KeepsTheIndexAlive)
{
    auto index = boost::make_shared<ValueProperty<long long>>(12);
    pm::MxNotationDecorator text(index);
    index.reset();
    EXPECT_EQ(text.value(), "12");
    text.setValue("Mx");
    EXPECT_EQ(text.value(), "Mx");
}
