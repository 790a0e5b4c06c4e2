#include <vxsdkproperty/Validators.h>

#include <exception/ExceptionBase.h>

#include <limits>
#include <regex>
#include <utility>

namespace vantrex {

template class BoundedValueValidator<int>;
template class BoundedValueValidator<long long>;
template class BoundedValueValidator<double>;

PatternValidator::PatternValidator(PatternType_e type) : m_type(type) {}

PatternValidator::PatternValidator(const PatternValidator& other)
    : ValidatorInterface<std::string>(other), m_type(other.m_type)
{
}

PatternValidator::~PatternValidator() = default;

ValidationResult PatternValidator::validate(const std::string& pattern) const
{
    ValidationResult result;
    const vantrex::ui::PatternMatcher matcher(pattern, m_type);
    if (!matcher.isValid())
        result.setErrorString("The pattern \"" + pattern + "\" is invalid, please check it and try again.");
    return result;
}

namespace sdk {
namespace common {
namespace property {
namespace validation {

namespace {

using Int = vantrex::BoundedValueValidator<int>;
using Long = vantrex::BoundedValueValidator<long long>;
using Real = vantrex::BoundedValueValidator<double>;

constexpr CoordSys_e kFrameCoordinates = CoordSys_Frame;

// Built once when the library is loaded.
const std::regex kMxForm(R"(\s*[Mm][Xx]\s*(-\s*\d{1,10}\s*)?)");
const std::regex kNumberForm(R"(\s*(-\s*)?\d{1,10}\s*)");

boost::shared_ptr<const vantrex::PropertyAbstract<CoordSys_e>> requireCoordSys(
    boost::shared_ptr<const vantrex::PropertyAbstract<CoordSys_e>> coordSys)
{
    if (!coordSys)
        throw vantrex::InvalidArgumentException("A frame-or-grid validator needs a coordinate-system property.");
    return coordSys;
}

} // namespace

EntIndexValidator::EntIndexValidator()
    : Int(1, std::numeric_limits<int>::max(), Int::LowerInclusive, Int::UpperInclusive)
{
}
EntIndexValidator::~EntIndexValidator() = default;

FormattingPrecisionValidator::FormattingPrecisionValidator() : Long(1, 18, Long::LowerInclusive, Long::UpperInclusive) {}
FormattingPrecisionValidator::~FormattingPrecisionValidator() = default;

GeomEllipseNumPointsValidator::GeomEllipseNumPointsValidator() : Int(3, 720, Int::LowerInclusive, Int::UpperInclusive) {}
GeomEllipseNumPointsValidator::~GeomEllipseNumPointsValidator() = default;

LinePatternLengthValidator::LinePatternLengthValidator() : Real(0.0001, 100.0, Real::LowerInclusive, Real::UpperInclusive)
{
}
LinePatternLengthValidator::~LinePatternLengthValidator() = default;

LineThicknessValidator::LineThicknessValidator() : Real(0.01, 100.0, Real::LowerInclusive, Real::UpperInclusive) {}
LineThicknessValidator::~LineThicknessValidator() = default;

FrameOrGridCoordinateValidator::FrameOrGridCoordinateValidator(
    boost::shared_ptr<const vantrex::PropertyAbstract<CoordSys_e>> coordSys)
    : m_coordSys(requireCoordSys(std::move(coordSys))), m_bounds(0.0, 100.0, Real::LowerInclusive, Real::UpperInclusive)
{
}

FrameOrGridCoordinateValidator::~FrameOrGridCoordinateValidator() = default;

ValidationResult FrameOrGridCoordinateValidator::validate(const double& value) const
{
    if (m_coordSys->value() == kFrameCoordinates)
        return m_bounds.validate(value);
    return ValidationResult();
}

FrameOrGridDimensionValidator::FrameOrGridDimensionValidator(
    boost::shared_ptr<const vantrex::PropertyAbstract<CoordSys_e>> coordSys)
    : m_coordSys(requireCoordSys(std::move(coordSys)))
    , m_bounds(-100.0, 100.0, Real::LowerInclusive, Real::UpperInclusive)
{
}

FrameOrGridDimensionValidator::~FrameOrGridDimensionValidator() = default;

ValidationResult FrameOrGridDimensionValidator::validate(const double& value) const
{
    ValidationResult result;
    if (value == 0.0)
        result.setErrorString("Please enter a non-zero value.");
    if (result.isValid() && m_coordSys->value() == kFrameCoordinates)
        result = m_bounds.validate(value);
    return result;
}

MxNotationValidator::MxNotationValidator() = default;
MxNotationValidator::~MxNotationValidator() = default;

ValidationResult MxNotationValidator::validate(const std::string& text) const
{
    ValidationResult result;
    if (!std::regex_match(text, kMxForm) && !std::regex_match(text, kNumberForm))
        result.setErrorString("Invalid integer value.");
    return result;
}

} // namespace validation
} // namespace property
} // namespace common
} // namespace sdk
} // namespace vantrex
