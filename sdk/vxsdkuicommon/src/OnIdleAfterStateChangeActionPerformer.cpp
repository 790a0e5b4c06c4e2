#include <vxsdkuicommon/OnIdleAfterStateChangeActionPerformer.h>

#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <boost/bind/bind.hpp>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

class OnIdleAfterStateChangeActionPerformer::Impl {
public:
    Impl(const boost::function<void()>& action, const StateChangePredicateFunction& p)
        : singleShot(action), predicate(p), listener(makeListener())
    {
    }

    std::unique_ptr<StateChangeActionPerformer> makeListener()
    {
        return std::unique_ptr<StateChangeActionPerformer>(new StateChangeActionPerformer(
            boost::bind(&OnIdleActionPerformerSingleShot::enableNotification, &singleShot), predicate));
    }

    // Destroyed in reverse: listening stops before the single shot goes.
    OnIdleActionPerformerSingleShot singleShot;
    StateChangePredicateFunction predicate;
    std::unique_ptr<StateChangeActionPerformer> listener;
};

OnIdleAfterStateChangeActionPerformer::OnIdleAfterStateChangeActionPerformer(
    const boost::function<void()>& action, const StateChangePredicateFunction& predicate)
    : impl(new Impl(action, predicate))
{
}

OnIdleAfterStateChangeActionPerformer::~OnIdleAfterStateChangeActionPerformer()
{
    delete impl;
}

OnIdleAfterStateChangeActionPerformer::StateChangeListenerBlocker::StateChangeListenerBlocker(
    OnIdleAfterStateChangeActionPerformer& performer)
    : m_performer(performer)
{
    m_performer.impl->listener.reset();
}

OnIdleAfterStateChangeActionPerformer::StateChangeListenerBlocker::~StateChangeListenerBlocker()
{
    try {
        std::unique_ptr<StateChangeActionPerformer> fresh = m_performer.impl->makeListener();
        m_performer.impl->listener = std::move(fresh);
    } catch (...) {
        // Out of memory while connecting: the performer stays deaf rather
        // than let the exception leave a destructor.
    }
}

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
