#pragma once
// The engine-bound property instances that vxsdkpropertymanager builds and
// exports. Include this (not KernelProperty.h alone) in code that links the
// library, so that its instances are used instead of private copies.

#include <vxsdkpropertymanager/KernelProperty.h>
#include <vxsdkpropertymanager/StylePropertyObservableProxy.h>
#include <vxsdkpropertymanager/UIStylePropertyAbstract.h>
#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <vxsdkbase/VexTypes.h>

#include <string>

#define VXSDKPROPERTYMANAGER_KERNEL_INSTANCES(T)                                                              \
    extern template class VXSDKPROPERTYMANAGER_EXPORT vantrex::sdk::styleprops::KernelPropertyAbstract<T>; \
    extern template class VXSDKPROPERTYMANAGER_EXPORT vantrex::sdk::styleprops::KernelProperty<T>;         \
    extern template class VXSDKPROPERTYMANAGER_EXPORT vantrex::sdk::styleprops::KernelPropertyDeferred<T>;

#define VXSDKPROPERTYMANAGER_PROXY_INSTANCE(T) \
    extern template class VXSDKPROPERTYMANAGER_EXPORT vantrex::sdk::ui::propertymanager::StylePropertyObservableProxy<T>;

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

#undef VXSDKPROPERTYMANAGER_KERNEL_INSTANCES
#undef VXSDKPROPERTYMANAGER_PROXY_INSTANCE
