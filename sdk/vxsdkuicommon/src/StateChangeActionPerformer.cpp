#include <vxsdkuicommon/StateChangeActionPerformer.h>

#include "StateChangeEventObservable.h"

#include <signals/SignalConnectionCollection.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

class StateChangeActionPerformer::Impl {
public:
    Impl(const boost::function<void()>& a, const StateChangePredicateFunction& p) : action(a), predicate(p) {}

    void handleStateChange(const vantrex::toolbox::StateChangeEventInterface& event)
    {
        if (!predicate(event)) // an empty predicate throws boost::bad_function_call
            return;
        action(); // last step: nothing of the performer is touched afterwards
    }

    // Destroyed in reverse: the connection goes first.
    boost::function<void()> action;
    StateChangePredicateFunction predicate;
    SignalConnectionCollection connections;
};

StateChangeActionPerformer::StateChangeActionPerformer(const boost::function<void()>& action,
                                                       const StateChangePredicateFunction& predicate)
{
    std::unique_ptr<Impl> record(new Impl(action, predicate));
    intern::StateChangeEventObservable& observable = intern::stateChangeObservable();
    // Disconnected again should keeping the connection fail.
    boost::signals2::scoped_connection guard(
        observable.connectStateChanged(boost::bind(&Impl::handleStateChange, record.get(), boost::placeholders::_1)));
    record->connections.add(guard);
    guard.release();
    impl = std::move(record);
}

StateChangeActionPerformer::~StateChangeActionPerformer() = default;

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
