#pragma once
// Idle listeners and the observables that tell them when the application
// becomes idle.

#include <vxsdkintegrationmanager/detail/Combiners.h>
#include <vxsdkintegrationmanager/detail/Connect.h>
#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

#include <boost/signals2/signal.hpp>

namespace vantrex {
namespace sdk {
namespace integration {

class OnIdleObservableInterface;

class VXSDKINTEGRATIONMANAGER_EXPORT OnIdleListenerInterface {
public:
    OnIdleListenerInterface() = default;
    OnIdleListenerInterface(const OnIdleListenerInterface&) {}
    OnIdleListenerInterface& operator=(const OnIdleListenerInterface&) { return *this; }

    virtual void onIdle(OnIdleObservableInterface& source) = 0;
    virtual ~OnIdleListenerInterface();
};

class VXSDKINTEGRATIONMANAGER_EXPORT OnIdleObservableInterface {
public:
    // Every slot runs; an exception of one is reported on standard error.
    using OnIdleSignal = boost::signals2::signal<void(), detail::CallEachSlotReporting>;

    OnIdleObservableInterface();
    OnIdleObservableInterface(const OnIdleObservableInterface&) = delete;
    OnIdleObservableInterface& operator=(const OnIdleObservableInterface&) = delete;

    // Disconnects every slot equal to slot, connects it, calls the hook.
    template <typename Slot>
    boost::signals2::connection connectOnIdle(const Slot& slot)
    {
        boost::signals2::connection connection = detail::connectOnce(m_signalOnIdle, slot);
        signalOnIdleConnected();
        return connection;
    }

private:
    virtual void signalOnIdleConnected() const;

public:
    virtual void addOnIdleListener(OnIdleListenerInterface* listener) = 0;
    virtual void removeOnIdleListener(OnIdleListenerInterface* listener) = 0;
    virtual ~OnIdleObservableInterface();

protected:
    OnIdleSignal m_signalOnIdle;
};

class VXSDKINTEGRATIONMANAGER_EXPORT StopButtonInterface {
public:
    StopButtonInterface() = default;
    StopButtonInterface(const StopButtonInterface&) {}
    StopButtonInterface& operator=(const StopButtonInterface&) { return *this; }

    // True while the button can be pressed.
    virtual bool isActive() const = 0;
    // True when object designates this button's toolkit object.
    virtual bool isEqual(const void* object) const = 0;
    virtual ~StopButtonInterface();
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
