#pragma once
// The engine state-change observable of vxsdkpropertymanager: an instance of
// its own, apart from the integration manager's, followed by this library's
// engine-state relevances and engine-bound properties and used by the main
// program and the SDK dialog libraries. In source code it is
// vantrex::sdk::integration::StateChangeEventObservable; a file that also
// sees the integration manager's names this one
// vantrex::sdk::integration::vxsdkpropertymanager::StateChangeEventObservable.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#define ZQ_OBSERVABLE_LIBRARY vxsdkpropertymanager
#define ZQ_OBSERVABLE_EXPORT VXSDKPROPERTYMANAGER_EXPORT
#include <vxsdkintegrationmanager/detail/StateChangeEventObservableDeclare.h>
