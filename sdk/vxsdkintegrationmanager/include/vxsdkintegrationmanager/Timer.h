#pragma once
// A toolkit-independent repeating timer. A concrete timer derives from
// TimerAbstract, supplies internalStart and internalStop, and calls
// internalTimeout on every expiry.

#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

#include <set>

namespace vantrex {
namespace sdk {
namespace util {

class TimerListenerInterface;

class VXSDKINTEGRATIONMANAGER_EXPORT TimerInterface {
public:
    TimerInterface() = default;
    TimerInterface(const TimerInterface&) {}
    TimerInterface& operator=(const TimerInterface&) { return *this; }

    // True when the timer runs with the interval (milliseconds).
    virtual bool start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual void addListener(TimerListenerInterface* listener) = 0;
    virtual void removeListener(TimerListenerInterface* listener) = 0;
    // The interval while the timer runs; -1 otherwise.
    virtual int getInterval() = 0;
    virtual bool isRunning() = 0;
    virtual ~TimerInterface();
    // Called on every expiry before the listeners are told.
    virtual void timeout() = 0;
};

class VXSDKINTEGRATIONMANAGER_EXPORT TimerListenerInterface {
public:
    TimerListenerInterface() = default;
    TimerListenerInterface(const TimerListenerInterface&) {}
    TimerListenerInterface& operator=(const TimerListenerInterface&) { return *this; }

    virtual void onTimeout(TimerInterface& timer) = 0;
    virtual ~TimerListenerInterface();
};

class VXSDKINTEGRATIONMANAGER_EXPORT TimerAbstract : public virtual TimerInterface {
public:
    TimerAbstract();
    // Neither stops the timer nor tells anybody; the concrete timer stops
    // its own underlying timer.
    ~TimerAbstract() override;

    // A running timer is stopped first.
    bool start(int intervalMs) override;
    // Stops the underlying timer, also when it does not run.
    void stop() override;
    // Listeners are kept without duplicates, ordered by address, not owned.
    void addListener(TimerListenerInterface* listener) override;
    void removeListener(TimerListenerInterface* listener) override;
    int getInterval() override;
    bool isRunning() override;
    void timeout() override;

protected:
    // Calls timeout, then every listener still registered, in ascending order
    // of address; a listener added during the notification is first called
    // at the next expiry.
    void internalTimeout();

private:
    virtual bool internalStart(int intervalMs) = 0;
    virtual void internalStop() = 0;

    int m_interval;
    bool m_running;
    std::set<TimerListenerInterface*> m_listeners;
};

} // namespace util
} // namespace sdk
} // namespace vantrex
