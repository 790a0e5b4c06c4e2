// The engine-bound properties of this library follow the integration
// manager's state-change observable.
#include <vxsdkpropertymanager/KernelProperty.h>

#include <vxsdkintegrationmanager/StateChangeEventObservable.h>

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
