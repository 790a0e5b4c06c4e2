#pragma once
// Presents an angle stored in degrees in the unit a theta-mode property
// chooses: degrees while it holds 0, radians for any other value. Its own
// validator accepts -360 to 360 degrees, or -2 pi to 2 pi radians, following
// the mode. A mode change re-announces the presented value.
//
// The theta-mode property is not kept alive: once it is gone, the decorator
// keeps its last unit and its validator its last bounds.

#include <vxsdkpropertymanager/PropertyScalingDecorator.h>
#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>

#include <signals/SignalConnectionCollection.h>

#include <property/PropertyAbstract.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/shared_ptr.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT AngleDecorator : public vantrex::PropertyScalingDecorator<double> {
public:
    using vantrex::PropertyScalingDecorator<double>::operator=;

    // Throws InvalidArgumentException when either property is missing.
    AngleDecorator(const boost::shared_ptr<vantrex::PropertyAbstract<double>>& angle,
                   const boost::shared_ptr<const vantrex::PropertyAbstract<ThetaMode_e>>& thetaMode);
    ~AngleDecorator() override;

private:
    AngleDecorator(const boost::shared_ptr<vantrex::PropertyAbstract<double>>& angle,
                   const boost::shared_ptr<const vantrex::PropertyAbstract<ThetaMode_e>>& thetaMode,
                   const ValidatorPtr& validator);

    void unitsChanged(const ThetaMode_e& mode);

    SignalConnectionCollection m_connections;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
