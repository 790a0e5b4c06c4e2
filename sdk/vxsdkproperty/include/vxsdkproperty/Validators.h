#pragma once
// Ready-made validators of engine values. Each reports a refused value only
// through its ValidationResult.

#include <vxsdkproperty/vxsdkproperty_export.h>

#include <property/BoundedValueValidator.h>
#include <property/PropertyAbstract.h>
#include <property/ValidatorInterface.h>

#include <vxsdkcommon/PatternMatcher.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace vantrex {

extern template class BoundedValueValidator<int>;
extern template class BoundedValueValidator<long long>;
extern template class BoundedValueValidator<double>;

// Accepts a text only when it is a valid pattern of the validator's type.
class VXSDKPROPERTY_EXPORT PatternValidator : public virtual ValidatorInterface<std::string> {
public:
    explicit PatternValidator(PatternType_e type);
    PatternValidator(const PatternValidator& other);
    ~PatternValidator() override;

    ValidationResult validate(const std::string& pattern) const override;

private:
    PatternType_e m_type;
};

namespace sdk {
namespace common {
namespace property {
namespace validation {

// 1 to 2147483647.
class VXSDKPROPERTY_EXPORT EntIndexValidator : public virtual vantrex::BoundedValueValidator<int> {
public:
    EntIndexValidator();
    ~EntIndexValidator() override;
};

// 1 to 18.
class VXSDKPROPERTY_EXPORT FormattingPrecisionValidator : public virtual vantrex::BoundedValueValidator<long long> {
public:
    FormattingPrecisionValidator();
    ~FormattingPrecisionValidator() override;
};

// 3 to 720.
class VXSDKPROPERTY_EXPORT GeomEllipseNumPointsValidator : public virtual vantrex::BoundedValueValidator<int> {
public:
    GeomEllipseNumPointsValidator();
    ~GeomEllipseNumPointsValidator() override;
};

// 0.0001 to 100.
class VXSDKPROPERTY_EXPORT LinePatternLengthValidator : public vantrex::BoundedValueValidator<double> {
public:
    LinePatternLengthValidator();
    ~LinePatternLengthValidator() override;
};

// 0.01 to 100.
class VXSDKPROPERTY_EXPORT LineThicknessValidator : public vantrex::BoundedValueValidator<double> {
public:
    LineThicknessValidator();
    ~LineThicknessValidator() override;
};

// 0 to 100 while the coordinate system is the frame's (1); anything else
// otherwise. The coordinate system is read on every validation.
class VXSDKPROPERTY_EXPORT FrameOrGridCoordinateValidator : public virtual vantrex::ValidatorInterface<double> {
public:
    // Throws InvalidArgumentException for a missing property.
    explicit FrameOrGridCoordinateValidator(boost::shared_ptr<const vantrex::PropertyAbstract<CoordSys_e>> coordSys);
    ~FrameOrGridCoordinateValidator() override;

    ValidationResult validate(const double& value) const override;

private:
    boost::shared_ptr<const vantrex::PropertyAbstract<CoordSys_e>> m_coordSys;
    vantrex::BoundedValueValidator<double> m_bounds;
};

// Never zero; -100 to 100 while the coordinate system is the frame's (1).
class VXSDKPROPERTY_EXPORT FrameOrGridDimensionValidator : public virtual vantrex::ValidatorInterface<double> {
public:
    // Throws InvalidArgumentException for a missing property.
    explicit FrameOrGridDimensionValidator(boost::shared_ptr<const vantrex::PropertyAbstract<CoordSys_e>> coordSys);
    ~FrameOrGridDimensionValidator() override;

    ValidationResult validate(const double& value) const override;

private:
    boost::shared_ptr<const vantrex::PropertyAbstract<CoordSys_e>> m_coordSys;
    vantrex::BoundedValueValidator<double> m_bounds;
};

// An index as a plain whole number or counted back from the maximum: "Mx",
// optionally followed by a minus sign and a count ("Mx-3"). White space is
// allowed around each part; the form alone is checked.
class VXSDKPROPERTY_EXPORT MxNotationValidator : public virtual vantrex::ValidatorInterface<std::string> {
public:
    MxNotationValidator();
    ~MxNotationValidator() override;

    ValidationResult validate(const std::string& text) const override;
};

} // namespace validation
} // namespace property
} // namespace common
} // namespace sdk
} // namespace vantrex
