#include <vxsdkpropertymanager/StateChangeEventObservable.h>

#define ZQ_OBSERVABLE_LIBRARY vxsdkpropertymanager
#include <vxsdkintegrationmanager/detail/StateChangeEventObservableDefine.h>
