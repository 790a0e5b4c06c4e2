#pragma once
// Runs an action once, on the engine's next idle after it was armed.
// Arming an armed performer changes nothing; disarming cancels a pending
// run. All performers of the process share one entry on the engine's idle
// queue; armed actions run in the order their performers were constructed,
// and an action armed during a run waits for the next idle. Once the engine
// has reported that it quits, arming does nothing.
//
// An exception that leaves an action is written to the standard error
// stream; the actions of the same idle not yet run wait for the next idle.

#include <vxsdkuicommon/vxsdkuicommon_export.h>

#include <boost/function.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

class VXSDKUICOMMON_EXPORT OnIdleActionPerformerSingleShot {
public:
    // An empty action: arming it reports boost::bad_function_call at the idle.
    OnIdleActionPerformerSingleShot();
    explicit OnIdleActionPerformerSingleShot(const boost::function<void()>& action);
    ~OnIdleActionPerformerSingleShot();

    OnIdleActionPerformerSingleShot(const OnIdleActionPerformerSingleShot&) = delete;
    OnIdleActionPerformerSingleShot& operator=(const OnIdleActionPerformerSingleShot&) = delete;

    // Replaces the action; an armed performer runs the new one.
    void resetAction(const boost::function<void()>& action);
    void enableNotification();
    void disableNotification();

private:
    class Impl;
    Impl* impl;
};

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
