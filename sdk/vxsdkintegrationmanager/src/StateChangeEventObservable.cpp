#include <vxsdkintegrationmanager/StateChangeEventObservable.h>

#define ZQ_OBSERVABLE_LIBRARY vxsdkintegrationmanager
#include <vxsdkintegrationmanager/detail/StateChangeEventObservableDefine.h>
