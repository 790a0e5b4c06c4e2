#include "StateChangeEventObservable.h"

#include <vxsdkbase/VexUtil.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

StateChangeEventObservable::StateChangeEventObservable() : vantrex::toolbox::StateChangeNotifier(StateChangeMode_v100)
{
}

StateChangeEventObservable::~StateChangeEventObservable() = default;

void StateChangeEventObservable::lockStart(bool suppressImplicitRecording)
{
    VexUtilParentLockStart(suppressImplicitRecording ? TRUE : FALSE);
}

void StateChangeEventObservable::lockFinish()
{
    VexUtilParentLockFinish();
}

StateChangeEventObservable& stateChangeObservable()
{
    static StateChangeEventObservable instance;
    return instance;
}

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
