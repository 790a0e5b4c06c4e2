// The definitions of the engine state-change observable (see
// StateChangeEventObservableDeclare.h). Include once, in one source of the
// library, after the library's own observable header and after defining
// ZQ_OBSERVABLE_LIBRARY again.

#ifndef ZQ_OBSERVABLE_LIBRARY
#error "define ZQ_OBSERVABLE_LIBRARY before including StateChangeEventObservableDefine.h"
#endif

#include <vxsdkbase/VexUtil.h>

namespace vantrex {
namespace sdk {
namespace integration {
inline namespace ZQ_OBSERVABLE_LIBRARY {

StateChangeEventObservable& StateChangeEventObservable::getInstance()
{
    static StateChangeEventObservable instance;
    return instance;
}

StateChangeEventObservable::StateChangeEventObservable() : toolbox::StateChangeNotifier(StateChangeMode_v100) {}

StateChangeEventObservable::~StateChangeEventObservable() = default;

void StateChangeEventObservable::lockStart(bool suppressImplicitRecording)
{
    VexUtilParentLockStart(suppressImplicitRecording ? TRUE : FALSE);
}

void StateChangeEventObservable::lockFinish()
{
    VexUtilParentLockFinish();
}

} // namespace ZQ_OBSERVABLE_LIBRARY
} // namespace integration
} // namespace sdk
} // namespace vantrex

#undef ZQ_OBSERVABLE_LIBRARY
