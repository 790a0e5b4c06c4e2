#pragma once
// Delivers every engine state change to its listeners and to the slots of
// its state-changed signal.
//
// The notifier subscribes to the engine when it is constructed and
// unsubscribes when it is destroyed. Each change is delivered on the thread
// that made it, between lockStart(true) and lockFinish(), which by default
// take and release the engine parent lock: first to the listeners in the
// order they were added (a listener removed during a delivery is skipped),
// then to the slots of the signal. An exception that leaves a listener or a
// slot is reported on standard error and the others still get the change.
//
// Modes (StateChangeMode_e):
//   3 every change with its kind, integer argument, style path and unique id;
//   2 the kind and, for a style change, the top-level style group in upper
//     case as the one style parameter;
//   1 the kind only.

#include <vxtoolbox/StateChangeEventInterface.h>
#include <vxtoolbox/StateChangeNotifierInterface.h>
#include <vxtoolbox/detail/SlotConnect.h>
#include <vxtoolbox/vxtoolbox_export.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/signals2/signal.hpp>

#include <mutex>
#include <vector>

namespace vantrex {
namespace toolbox {

namespace detail {
// Calls every slot, each in its own try block.
struct CallEachSlot {
    using result_type = void;
    template <typename Iterator>
    void operator()(Iterator first, Iterator last) const
    {
        for (; first != last; ++first) {
            try {
                *first;
            } catch (...) {
                reportSlotException();
            }
        }
    }
    VXTOOLBOX_EXPORT static void reportSlotException() noexcept;
};
} // namespace detail

class VXTOOLBOX_EXPORT StateChangeNotifier : public virtual StateChangeNotifierInterface {
public:
    using StateChangedSignal = boost::signals2::signal<void(const StateChangeEventInterface&), detail::CallEachSlot>;

    // Throws std::invalid_argument for a mode other than 1, 2 or 3, and
    // std::runtime_error when the engine refuses the subscription.
    explicit StateChangeNotifier(StateChangeMode_e mode);
    StateChangeNotifier(const StateChangeNotifier&) = delete;
    StateChangeNotifier& operator=(const StateChangeNotifier&) = delete;

    void addListener(StateChangeListenerInterface* listener) override;

protected:
    void signalStateChangedConnected() const override;

public:
    void removeListener(StateChangeListenerInterface* listener) override;
    bool isListening(const StateChangeListenerInterface* listener) const override;
    // Throws std::invalid_argument for a mode other than 1, 2 or 3.
    void setMode(StateChangeMode_e mode) override;
    StateChangeMode_e mode() const override;
    ~StateChangeNotifier() override;

    // Disconnects every connected slot equal to slot, connects slot in group
    // 1 at the back, calls signalStateChangedConnected and returns the
    // connection.
    template <typename Slot>
    boost::signals2::connection connectStateChanged(const Slot& slot)
    {
        boost::signals2::connection connection = detail::connectOnceInGroupOne(m_signalStateChanged, slot);
        signalStateChangedConnected();
        return connection;
    }

    // Start and finish the lock held around a delivery; by default the
    // engine parent lock (the flag suppresses implicit macro recording).
    virtual void lockStart(bool suppressImplicitRecording);
    virtual void lockFinish();

protected:
    // Delivers one change (already shaped by the mode) between lockStart and
    // lockFinish to the listeners and the signal.
    virtual void onStateChanged(const StateChangeEventInterface& event);

private:
    static void engineListener(const VexStateChangeEvent_s* event, VexArbParam_t clientData);

    mutable std::mutex m_mutex; // guards m_listeners and m_mode; never held while calling out
    std::vector<StateChangeListenerInterface*> m_listeners;
    StateChangeMode_e m_mode;
    StateChangedSignal m_signalStateChanged;
};

} // namespace toolbox
} // namespace vantrex
