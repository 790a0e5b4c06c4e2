#pragma once
// A list of idle listeners, in the order of adding, without duplicates; the
// listeners are not owned.

#include <vxsdkintegrationmanager/OnIdleObservableInterface.h>

#include <vector>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class VXSDKINTEGRATIONMANAGER_EXPORT OnIdleObservable : public OnIdleObservableInterface {
public:
    OnIdleObservable();
    ~OnIdleObservable() override;

    void addOnIdleListener(OnIdleListenerInterface* listener) override;
    void removeOnIdleListener(OnIdleListenerInterface* listener) override;

    // Calls onIdle(source) of each listener of a snapshot of the list, in
    // the order of adding, when it is still listed at that moment; an
    // exception of one listener is reported and the others still run.
    void notifyListeners(OnIdleObservableInterface& source);

private:
    bool isListed(const OnIdleListenerInterface* listener) const;

    std::vector<OnIdleListenerInterface*> m_listeners;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
