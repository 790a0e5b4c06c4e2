#include <property/BoundedValueValidator.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using vantrex::BoundedValueValidator;
using Bounded = BoundedValueValidator<double>;

namespace {

const double twoPi = 6.283185307179586;
const std::string inclusive360 = "The value must be greater than or equal to -360 and less than or equal to 360.";
const std::string inclusiveTwoPi =
    "The value must be greater than or equal to -6.28319 and less than or equal to 6.28319.";
const std::string exclusive01 = "The value must be greater than 0 and less than 1.";
const std::string openLower = "The value must be greater than -1 and less than or equal to 1.";

struct BoundedCase {
    double minimum, maximum;
    int lower, upper;
    double value;
    std::string message; // empty: valid
};

class BoundedValueValidatorTable : public testing::TestWithParam<BoundedCase> {};

} // namespace

TEST_P(BoundedValueValidatorTable, JudgesAndNamesBothBounds)
{
    const BoundedCase& c = GetParam();
    const Bounded v(c.minimum, c.maximum, static_cast<Bounded::LowerBound>(c.lower),
        static_cast<Bounded::UpperBound>(c.upper));
    const vantrex::ValidationResult r = v.validate(c.value);
    EXPECT_EQ(r.isValid(), c.message.empty()) << c.value;
    EXPECT_EQ(r.errorString(), c.message) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Cases, BoundedValueValidatorTable,
    testing::Values(
        BoundedCase{-360, 360, 0, 0, -360, ""},
        BoundedCase{-360, 360, 0, 0, 360, ""},
        BoundedCase{-360, 360, 0, 0, 360.5, inclusive360},
        BoundedCase{-360, 360, 0, 0, -361, inclusive360},
        BoundedCase{-twoPi, twoPi, 0, 0, 7, inclusiveTwoPi},
        BoundedCase{-twoPi, twoPi, 0, 0, -twoPi, ""},
        BoundedCase{0, 1, 1, 1, 0, exclusive01},
        BoundedCase{0, 1, 1, 1, 1, exclusive01},
        BoundedCase{0, 1, 1, 1, 0.5, ""},
        // An unchecked lower side still names its bound.
        BoundedCase{-1, 1, 2, 0, -1e300, ""},
        BoundedCase{-1, 1, 2, 0, 1.5, openLower},
        BoundedCase{-1, 1, 7, 9, 1e300, ""},
        BoundedCase{0, 1, 0, 0, std::numeric_limits<double>::quiet_NaN(), ""}));

TEST(BoundedValueValidator, ResetMovesTheBoundsAndKeepsTheKinds)
{
    Bounded v(0, 1, Bounded::LowerExclusive, Bounded::UpperExclusive);
    v.resetMinMaxValue(10, 20);
    EXPECT_TRUE(v.validate(15).isValid());
    EXPECT_FALSE(v.validate(0.5).isValid());
    EXPECT_EQ(v.validate(20).errorString(), "The value must be greater than 10 and less than 20.");
}

TEST(BoundedValueValidator, IntegersCompareSigned)
{
    const BoundedValueValidator<long long> v(-5, 5, BoundedValueValidator<long long>::LowerInclusive,
        BoundedValueValidator<long long>::UpperExclusive);
    EXPECT_TRUE(v.validate(-5).isValid());
    EXPECT_EQ(v.validate(5).errorString(), "The value must be greater than or equal to -5 and less than 5.");
}
