#include <vxsdkpropertymanager/AngleDecorator.h>

#include <property/BoundedValueValidator.h>

#include <exception/ExceptionBase.h>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kFullTurnRadians = 6.283185307179586;
constexpr double kFullTurnDegrees = 360.0;

double factorFor(ThetaMode_e mode)
{
    return mode != ThetaMode_Degrees ? kRadiansPerDegree : 1.0;
}

double boundFor(ThetaMode_e mode)
{
    return mode != ThetaMode_Degrees ? kFullTurnRadians : kFullTurnDegrees;
}

// A full turn either way in the unit of the theta-mode property, following
// the property while it lives.
class BoundedAngleValidator : public vantrex::BoundedValueValidator<double> {
public:
    explicit BoundedAngleValidator(const vantrex::PropertyAbstract<ThetaMode_e>& thetaMode)
        : vantrex::BoundedValueValidator<double>(-boundFor(thetaMode.value()), boundFor(thetaMode.value()),
                                                 LowerInclusive, UpperInclusive)
    {
        m_connections.add(thetaMode.connectSignalValueChanged(
            boost::bind(&BoundedAngleValidator::modeChanged, this, boost::placeholders::_1)));
    }

    ~BoundedAngleValidator() override = default;

private:
    void modeChanged(const ThetaMode_e& mode) { resetMinMaxValue(-boundFor(mode), boundFor(mode)); }

    SignalConnectionCollection m_connections;
};

const vantrex::PropertyAbstract<ThetaMode_e>& requireThetaMode(
    const boost::shared_ptr<const vantrex::PropertyAbstract<ThetaMode_e>>& thetaMode)
{
    if (!thetaMode)
        throw vantrex::InvalidArgumentException("An angle needs a theta-mode property.");
    return *thetaMode;
}

} // namespace

AngleDecorator::AngleDecorator(const boost::shared_ptr<vantrex::PropertyAbstract<double>>& angle,
                               const boost::shared_ptr<const vantrex::PropertyAbstract<ThetaMode_e>>& thetaMode)
    : AngleDecorator(angle, thetaMode, boost::make_shared<BoundedAngleValidator>(requireThetaMode(thetaMode)))
{
}

AngleDecorator::AngleDecorator(const boost::shared_ptr<vantrex::PropertyAbstract<double>>& angle,
                               const boost::shared_ptr<const vantrex::PropertyAbstract<ThetaMode_e>>& thetaMode,
                               const ValidatorPtr& validator)
    : vantrex::PropertyScalingDecorator<double>(angle, factorFor(thetaMode->value()), validator)
{
    m_connections.add(thetaMode->connectSignalValueChanged(
        boost::bind(&AngleDecorator::unitsChanged, this, boost::placeholders::_1)));
}

AngleDecorator::~AngleDecorator() = default;

void AngleDecorator::unitsChanged(const ThetaMode_e& mode)
{
    setScaleFactor(factorFor(mode));
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
