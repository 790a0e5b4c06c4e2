// The SDK validators: accepted values and the messages of refused ones.
#include <vxsdkproperty/Validators.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace validation = vantrex::sdk::common::property::validation;

namespace {

template <typename T>
class Value : public vantrex::PropertyAbstract<T> {
public:
    explicit Value(T value) : m_value(value) {}

private:
    void storeValue(const T& value) override { m_value = value; }
    T retrieveValue() const override { return m_value; }
    T m_value;
};

template <typename T>
std::string verdict(const vantrex::ValidatorInterface<T>& validator, const T& value)
{
    const vantrex::ValidationResult result = validator.validate(value);
    return result.isValid() ? "valid" : result.errorString();
}

std::string between(const std::string& low, const std::string& high)
{
    return "The value must be greater than or equal to " + low + " and less than or equal to " + high + ".";
}

} // namespace

TEST(SdkValidators, BoundedValidatorsAcceptTheirRangeAndNameBothBounds)
{
    struct Case {
        const char* label;
        std::function<std::string()> check;
        std::string expected;
    };
    const validation::EntIndexValidator entIndex;
    const validation::FormattingPrecisionValidator precision;
    const validation::GeomEllipseNumPointsValidator ellipse;
    const validation::LinePatternLengthValidator patternLength;
    const validation::LineThicknessValidator thickness;
    const std::string entRange = between("1", "2147483647");
    const std::vector<Case> cases = {
        {"index 1", [&] { return verdict<int>(entIndex, 1); }, "valid"},
        {"index max", [&] { return verdict<int>(entIndex, std::numeric_limits<int>::max()); }, "valid"},
        {"index 0", [&] { return verdict<int>(entIndex, 0); }, entRange},
        {"precision 18", [&] { return verdict<long long>(precision, 18); }, "valid"},
        {"precision 19", [&] { return verdict<long long>(precision, 19); }, between("1", "18")},
        {"ellipse 3", [&] { return verdict<int>(ellipse, 3); }, "valid"},
        {"ellipse 720", [&] { return verdict<int>(ellipse, 720); }, "valid"},
        {"ellipse 2", [&] { return verdict<int>(ellipse, 2); }, between("3", "720")},
        {"ellipse 721", [&] { return verdict<int>(ellipse, 721); }, between("3", "720")},
        {"pattern 0.0001", [&] { return verdict<double>(patternLength, 0.0001); }, "valid"},
        {"pattern 0.00009", [&] { return verdict<double>(patternLength, 0.00009); }, between("0.0001", "100")},
        {"thickness 100", [&] { return verdict<double>(thickness, 100.0); }, "valid"},
        {"thickness 100.5", [&] { return verdict<double>(thickness, 100.5); }, between("0.01", "100")},
        {"thickness 0", [&] { return verdict<double>(thickness, 0.0); }, between("0.01", "100")},
        {"thickness NaN", [&] { return verdict<double>(thickness, std::nan("")); }, "valid"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.check(), c.expected) << c.label;
}

TEST(SdkValidators, ExclusiveBoundsAndMovedBounds)
{
    using Bounded = vantrex::BoundedValueValidator<double>;
    const Bounded open(0, 10, Bounded::LowerExclusive, Bounded::UpperExclusive);
    EXPECT_EQ(verdict<double>(open, 0), "The value must be greater than 0 and less than 10.");
    EXPECT_EQ(verdict<double>(open, 5), "valid");

    validation::LineThicknessValidator moved;
    moved.resetMinMaxValue(5, 6);
    EXPECT_EQ(verdict<double>(moved, 4), between("5", "6"));
    EXPECT_EQ(verdict<double>(moved, 6), "valid");
}

TEST(SdkValidators, FrameOrGridValidatorsFollowTheCoordinateSystem)
{
    auto coordSys = boost::make_shared<Value<CoordSys_e>>(CoordSys_Frame);
    const validation::FrameOrGridCoordinateValidator coordinate(coordSys);
    const validation::FrameOrGridDimensionValidator dimension(coordSys);
    const std::string nonZero = "Please enter a non-zero value.";

    EXPECT_EQ(verdict<double>(coordinate, -1), between("0", "100"));
    EXPECT_EQ(verdict<double>(coordinate, 100), "valid");
    EXPECT_EQ(verdict<double>(dimension, 0), nonZero);
    EXPECT_EQ(verdict<double>(dimension, -0.0), nonZero);
    EXPECT_EQ(verdict<double>(dimension, 150), between("-100", "100"));
    EXPECT_EQ(verdict<double>(dimension, -100), "valid");

    coordSys->setValue(CoordSys_Grid);
    EXPECT_EQ(verdict<double>(coordinate, -1), "valid");
    EXPECT_EQ(verdict<double>(dimension, 150), "valid");
    EXPECT_EQ(verdict<double>(dimension, 0), nonZero);

    EXPECT_THROW(validation::FrameOrGridCoordinateValidator(nullptr), vantrex::InvalidArgumentException);
    EXPECT_THROW(validation::FrameOrGridDimensionValidator(nullptr), vantrex::InvalidArgumentException);
}

TEST(SdkValidators, MxNotation)
{
    const validation::MxNotationValidator mx;
    const std::vector<std::string> accepted = {"MX", "mx", "Mx", " mx - 3 ", "Mx-3", "Mx\t-\t3", "-12", " 42 ",
                                               "0", "- 12", "1234567890", "Mx-1234567890"};
    const std::vector<std::string> refused = {"", "Mx+3", "Mx-", "3.5", "Mx 3", "12345678901", "+5", "MX5", "x"};
    for (const std::string& text : accepted)
        EXPECT_EQ(verdict<std::string>(mx, text), "valid") << "'" << text << "'";
    for (const std::string& text : refused)
        EXPECT_EQ(verdict<std::string>(mx, text), "Invalid integer value.") << "'" << text << "'";
}

TEST(SdkValidators, Patterns)
{
    const vantrex::PatternValidator regex(PatternType_RegularExpression);
    EXPECT_EQ(verdict<std::string>(regex, "("), "The pattern \"(\" is invalid, please check it and try again.");
    EXPECT_EQ(verdict<std::string>(regex, "a.*b"), "valid");
    const vantrex::PatternValidator copy(regex);
    EXPECT_EQ(verdict<std::string>(copy, "[z"), "The pattern \"[z\" is invalid, please check it and try again.");
    const vantrex::PatternValidator wildcard(PatternType_Wildcard);
    EXPECT_EQ(verdict<std::string>(wildcard, "*.txt"), "valid");
}
