// The engine-bound property instances of this library, and the notifier its
// immediate engine-bound properties follow.
#include <vxsdkpropertymanager/KernelPropertyInstances.h>

#include <vxsdkpropertymanager/StateChangeEventObservable.h>

namespace vantrex {
namespace sdk {
namespace styleprops {

vantrex::toolbox::StateChangeNotifier& kernelPropertyStateChangeNotifier()
{
    return vantrex::sdk::integration::StateChangeEventObservable::getInstance();
}

} // namespace styleprops
} // namespace sdk
} // namespace vantrex

#define VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(T)                              \
    template class vantrex::sdk::styleprops::KernelPropertyAbstract<T>; \
    template class vantrex::sdk::styleprops::KernelProperty<T>;         \
    template class vantrex::sdk::styleprops::KernelPropertyDeferred<T>;

#define VXSDKPROPERTYMANAGER_PROXY_INSTANCE(T) \
    template class vantrex::sdk::ui::propertymanager::StylePropertyObservableProxy<T>;

VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(bool)
VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(int)
VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(double)
VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(std::string)
VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(ContourType_e)
VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(ContourColoring_e)
VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(LinePattern_e)
VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(LightingEffect_e)
VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(Font_e)
VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(Units_e)
VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(TextBox_e)

VXSDKPROPERTYMANAGER_PROXY_INSTANCE(bool)
VXSDKPROPERTYMANAGER_PROXY_INSTANCE(int)
VXSDKPROPERTYMANAGER_PROXY_INSTANCE(double)
VXSDKPROPERTYMANAGER_PROXY_INSTANCE(std::string)
VXSDKPROPERTYMANAGER_PROXY_INSTANCE(ContourType_e)
VXSDKPROPERTYMANAGER_PROXY_INSTANCE(ContourColoring_e)
VXSDKPROPERTYMANAGER_PROXY_INSTANCE(LinePattern_e)
VXSDKPROPERTYMANAGER_PROXY_INSTANCE(LightingEffect_e)
VXSDKPROPERTYMANAGER_PROXY_INSTANCE(Font_e)
VXSDKPROPERTYMANAGER_PROXY_INSTANCE(Units_e)
