#pragma once
// The engine state-change observable of vxsdkintegrationmanager, which
// serves its pages and the SDK property library.

#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

#define ZQ_OBSERVABLE_LIBRARY vxsdkintegrationmanager
#define ZQ_OBSERVABLE_EXPORT VXSDKINTEGRATIONMANAGER_EXPORT
#include <vxsdkintegrationmanager/detail/StateChangeEventObservableDeclare.h>
