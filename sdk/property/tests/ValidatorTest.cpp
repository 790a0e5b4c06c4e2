#include <property/AllowAnyValueValidator.h>
#include <property/IndexRangeValidator.h>
#include <property/InvalidPropertyValueException.h>
#include <property/PercentageValidator.h>
#include <property/ValidationResult.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using vantrex::ValidationResult;

namespace {
const std::string minMessage = "Invalid index range property Min value.";
const std::string maxMessage = "Invalid index range property Max value.";
const std::string skipMessage = "Invalid index range property Skip value.";
const std::string percentMessage = "Invalid percentage property value; value must be between 0 and 1 inclusive.";
constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t smallest = std::numeric_limits<std::int32_t>::min();
} // namespace

TEST(ValidationResult, StartsValidWithAnEmptyMessage)
{
    ValidationResult r;
    EXPECT_TRUE(r.isValid());
    EXPECT_EQ(r.errorString(), "");
}

TEST(ValidationResult, AnyErrorStringMakesItInvalid)
{
    ValidationResult empty;
    empty.setErrorString("");
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.errorString(), "");

    ValidationResult r;
    r.setErrorString("bad");
    EXPECT_FALSE(r.isValid());
    EXPECT_EQ(r.errorString(), "bad");
}

TEST(ValidationResult, CopiesAreIndependent)
{
    ValidationResult valid;
    ValidationResult copy(valid);
    copy.setErrorString("bad");
    EXPECT_TRUE(valid.isValid());

    ValidationResult assigned;
    assigned = copy;
    EXPECT_FALSE(assigned.isValid());
    EXPECT_EQ(assigned.errorString(), "bad");
    assigned = valid; // only assigning a valid result makes it valid again
    EXPECT_TRUE(assigned.isValid());
    EXPECT_EQ(assigned.errorString(), "");
}

struct IndexRangeCase {
    const char* name;
    IndexRange_s range;
    std::string message; // empty when valid
};

void PrintTo(const IndexRangeCase& c, std::ostream* os) { *os << c.name; }

class IndexRangeValidation : public ::testing::TestWithParam<IndexRangeCase> {};

TEST_P(IndexRangeValidation, ReportsTheFirstReservedField)
{
    const IndexRangeCase& c = GetParam();
    const ValidationResult r = vantrex::IndexRangeValidator().validate(c.range);
    EXPECT_EQ(r.isValid(), c.message.empty());
    EXPECT_EQ(r.errorString(), c.message);
}

INSTANTIATE_TEST_SUITE_P(IndexRangeValidator, IndexRangeValidation,
    ::testing::Values(
        IndexRangeCase{"Ordinary", {1, 10, 1}, ""},
        IndexRangeCase{"AllZero", {0, 0, 0}, ""},
        IndexRangeCase{"Negative", {-1, -5, -1}, ""},
        IndexRangeCase{"MinAboveMax", {10, 1, 1}, ""},
        IndexRangeCase{"LargeSkip", {1, 2, 2147483646}, ""},
        IndexRangeCase{"SmallestPlusTwo", {smallest + 2, smallest + 2, smallest + 2}, ""},
        IndexRangeCase{"MinLargest", {largest, 1, 1}, minMessage},
        IndexRangeCase{"MinLargestOthersReserved", {largest, smallest, smallest + 1}, minMessage},
        IndexRangeCase{"MinSmallest", {smallest, 0, 0}, minMessage},
        IndexRangeCase{"MinSmallestPlusOne", {smallest + 1, 0, 0}, minMessage},
        IndexRangeCase{"MaxSmallestSkipReserved", {1, smallest, smallest + 1}, maxMessage},
        IndexRangeCase{"MaxLargest", {1, largest, 1}, maxMessage},
        IndexRangeCase{"SkipSmallestPlusOne", {1, 2, smallest + 1}, skipMessage},
        IndexRangeCase{"SkipLargest", {1, 2, largest}, skipMessage}),
    [](const auto& info) { return std::string(info.param.name); });

struct PercentageCase {
    const char* name;
    double value;
    bool valid;
};

void PrintTo(const PercentageCase& c, std::ostream* os) { *os << c.name; }

class PercentageValidation : public ::testing::TestWithParam<PercentageCase> {};

TEST_P(PercentageValidation, AcceptsZeroToOneInclusive)
{
    const PercentageCase& c = GetParam();
    const ValidationResult r = vantrex::PercentageValidator().validate(c.value);
    EXPECT_EQ(r.isValid(), c.valid);
    EXPECT_EQ(r.errorString(), c.valid ? "" : percentMessage);
}

INSTANTIATE_TEST_SUITE_P(PercentageValidator, PercentageValidation,
    ::testing::Values(
        PercentageCase{"Zero", 0.0, true},
        PercentageCase{"NegativeZero", -0.0, true},
        PercentageCase{"Half", 0.5, true},
        PercentageCase{"One", 1.0, true},
        PercentageCase{"NaN", std::numeric_limits<double>::quiet_NaN(), true},
        PercentageCase{"JustAboveOne", 1.0000001, false},
        PercentageCase{"JustBelowZero", -0.0001, false},
        PercentageCase{"SmallestBelowZero", -std::numeric_limits<double>::denorm_min(), false},
        PercentageCase{"PlusInfinity", std::numeric_limits<double>::infinity(), false},
        PercentageCase{"MinusInfinity", -std::numeric_limits<double>::infinity(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AllowAnyValueValidator, AcceptsEverything)
{
    const vantrex::AllowAnyValueValidator<double> doubles;
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
             -std::numeric_limits<double>::infinity(), 0.0}) {
        const ValidationResult r = doubles.validate(v);
        EXPECT_TRUE(r.isValid());
        EXPECT_EQ(r.errorString(), "");
    }
    EXPECT_TRUE(vantrex::AllowAnyValueValidator<std::string>().validate("").isValid());
    EXPECT_TRUE(vantrex::AllowAnyValueValidator<bool>().validate(false).isValid());
}

TEST(InvalidPropertyValueException, CarriesItsMessageAndCopies)
{
    const vantrex::InvalidPropertyValueException e("refused");
    EXPECT_EQ(e.message(), "refused");
    const vantrex::InvalidPropertyValueException copy(e);
    EXPECT_STREQ(copy.what(), "refused");
    EXPECT_EQ(vantrex::InvalidPropertyValueException().message(), "");
    try {
        throw copy;
    } catch (const std::exception& caught) {
        EXPECT_STREQ(caught.what(), "refused");
    }
}
