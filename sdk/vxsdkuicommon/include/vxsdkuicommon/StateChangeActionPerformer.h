#pragma once
// Runs an action on every engine state change that a predicate accepts, for
// as long as the performer lives. The action runs at once, inside the
// notification, with the engine parent lock held by the notifier.
//
// All performers of this library listen through one private state-change
// observable of the library; when several performers accept the same
// change, their actions run in the order the performers were constructed.
// An exception that leaves a predicate or an action is caught and reported
// where the engine delivers the change; the other performers still run.

#include <vxsdkuicommon/vxsdkuicommon_export.h>

#include <vxtoolbox/StateChangeEventInterface.h>

#include <boost/function.hpp>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

using StateChangePredicateFunction = boost::function<bool(const vantrex::toolbox::StateChangeEventInterface&)>;

class VXSDKUICOMMON_EXPORT StateChangeActionPerformer {
public:
    // Both functions must be non-empty: an empty one raises
    // boost::bad_function_call when it would be called.
    StateChangeActionPerformer(const boost::function<void()>& action, const StateChangePredicateFunction& predicate);
    // Stops listening before anything else.
    virtual ~StateChangeActionPerformer();

    StateChangeActionPerformer(const StateChangeActionPerformer&) = delete;
    StateChangeActionPerformer& operator=(const StateChangeActionPerformer&) = delete;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
