// Engine-bound properties in shared ownership, as the sets that hand out
// plain engine-bound properties build them.
#pragma once

#include <vxsdkpropertymanager/KernelPropertyInstances.h>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

// Deferred for a modal set, immediate otherwise, at the offsets -1, -1.
template <typename T>
boost::shared_ptr<styleprops::KernelPropertyAbstract<T>> makeSharedKernelProperty(
    bool modal, const vantrex::toolbox::StyleValue& styleValue)
{
    if (modal)
        return boost::make_shared<styleprops::KernelPropertyDeferred<T>>(styleValue);
    return boost::make_shared<styleprops::KernelProperty<T>>(styleValue);
}

// Submits an engine-bound property of a modal set; an immediate one has
// written already.
template <typename T>
void submitKernelProperty(bool modal, styleprops::KernelPropertyAbstract<T>& property)
{
    if (modal)
        static_cast<styleprops::KernelPropertyDeferred<T>&>(property).submit();
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
