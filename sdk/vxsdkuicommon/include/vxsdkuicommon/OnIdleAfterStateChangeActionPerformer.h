#pragma once
// Runs an action once on the idle that follows one or more engine state
// changes that the predicate accepts. Listening starts at construction;
// a StateChangeListenerBlocker suspends it for its lifetime (changes in the
// meantime are not remembered; an action armed before still runs).

#include <vxsdkuicommon/StateChangeActionPerformer.h>
#include <vxsdkuicommon/vxsdkuicommon_export.h>

#include <boost/function.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

class VXSDKUICOMMON_EXPORT OnIdleAfterStateChangeActionPerformer {
public:
    OnIdleAfterStateChangeActionPerformer(const boost::function<void()>& action,
                                          const StateChangePredicateFunction& predicate);
    // Stops listening, then drops a pending run.
    virtual ~OnIdleAfterStateChangeActionPerformer();

    OnIdleAfterStateChangeActionPerformer(const OnIdleAfterStateChangeActionPerformer&) = delete;
    OnIdleAfterStateChangeActionPerformer& operator=(const OnIdleAfterStateChangeActionPerformer&) = delete;

    // Blockers are not counted: the end of any blocker resumes listening.
    // A blocker must end before its performer.
    class VXSDKUICOMMON_EXPORT StateChangeListenerBlocker {
    public:
        explicit StateChangeListenerBlocker(OnIdleAfterStateChangeActionPerformer& performer);
        ~StateChangeListenerBlocker();

        StateChangeListenerBlocker(const StateChangeListenerBlocker&) = delete;
        StateChangeListenerBlocker& operator=(const StateChangeListenerBlocker&) = delete;

    private:
        OnIdleAfterStateChangeActionPerformer& m_performer;
    };

private:
    class Impl;
    Impl* impl;
};

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
