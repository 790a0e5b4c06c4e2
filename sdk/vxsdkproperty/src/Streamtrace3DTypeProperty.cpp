#include <vxsdkproperty/Streamtrace3DTypeProperty.h>

#include <vxsdkpropertymanager/KernelProperty.h>

#include <vxtoolbox/StringList.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/make_shared.hpp>

namespace vantrex {
namespace sdk {
namespace common {
namespace property {

namespace {

boost::shared_ptr<vantrex::PropertyAbstract<Streamtrace_e>> makeEngineValue()
{
    const vantrex::toolbox::StringList path("FrameSetup", "Default3DStreamtrace", "StreamType", nullptr);
    return boost::make_shared<styleprops::KernelProperty<Streamtrace_e>>(vantrex::toolbox::StyleValue(path));
}

} // namespace

Streamtrace3DTypeProperty::Streamtrace3DTypeProperty()
    : SmartDefaultPropertyDecoratorAbstract<Streamtrace_e>(makeEngineValue(), AuxDataLocation_Frame,
                                                           "StreamtypeWasSetOnInteractivePlacement")
{
    initialize();
}

Streamtrace3DTypeProperty::~Streamtrace3DTypeProperty() = default;

Streamtrace_e Streamtrace3DTypeProperty::smartDefault() const
{
    const Streamtrace_e current = decoratedProperty().value();
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
        return current;
    if (!VexUtilQueryCanPlotVolumeStreamtraces())
        return static_cast<Streamtrace_e>(0);
    if (current == 2 || current == 3 || current == 4)
        return current;
    return static_cast<Streamtrace_e>(2);
}

} // namespace property
} // namespace common
} // namespace sdk
} // namespace vantrex
