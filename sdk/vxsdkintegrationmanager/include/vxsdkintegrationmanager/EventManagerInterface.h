#pragma once
// The event manager: queued work-area input published just before the
// engine gets it, idle listeners served from the engine's idle queue, and
// busy and stop-button requests forwarded to the application event monitor.

#include <vxsdkintegrationmanager/EventInterface.h>
#include <vxsdkintegrationmanager/OnIdleObservableInterface.h>
#include <vxsdkintegrationmanager/detail/Combiners.h>
#include <vxsdkintegrationmanager/detail/Connect.h>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/signal.hpp>

namespace vantrex {
namespace sdk {
namespace integration {

class VXSDKINTEGRATIONMANAGER_EXPORT EventManagerInterface : public OnIdleObservableInterface {
public:
    // Every slot runs; an exception of one is reported on standard error.
    using MouseSignal = boost::signals2::signal<void(MouseEventInterface&), detail::CallEachSlotReporting, int>;
    using KeySignal = boost::signals2::signal<void(KeyEventInterface&), detail::CallEachSlotReporting, int>;

    EventManagerInterface();

    // Each connect operation disconnects every slot equal to the new one,
    // connects it in group 1 behind the slots there, calls the signal's hook
    // and returns the connection.
    template <typename Slot>
    boost::signals2::connection connectMouseMoved(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalMouseMoved, slot);
        signalMouseMovedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectButtonPressed(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalButtonPressed, slot);
        signalButtonPressedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectButtonDoublePressed(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalButtonDoublePressed, slot);
        signalButtonDoublePressedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectButtonReleased(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalButtonReleased, slot);
        signalButtonReleasedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectKeyPressed(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalKeyPressed, slot);
        signalKeyPressedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectKeyReleased(const Slot& slot)
    {
        auto c = detail::connectOnceInGroupOne(m_signalKeyReleased, slot);
        signalKeyReleasedConnected();
        return c;
    }

    ~EventManagerInterface() override;
    virtual bool isBusy() const = 0;
    virtual void registerStopButton(const boost::shared_ptr<const StopButtonInterface>& button) = 0;
    virtual void unRegisterStopButton(const boost::shared_ptr<const StopButtonInterface>& button) = 0;

private:
    virtual void signalMouseMovedConnected() const;
    virtual void signalButtonPressedConnected() const;
    virtual void signalButtonDoublePressedConnected() const;
    virtual void signalButtonReleasedConnected() const;
    virtual void signalKeyPressedConnected() const;
    virtual void signalKeyReleasedConnected() const;

protected:
    MouseSignal m_signalMouseMoved;
    MouseSignal m_signalButtonPressed;
    MouseSignal m_signalButtonDoublePressed;
    MouseSignal m_signalButtonReleased;
    KeySignal m_signalKeyPressed;
    KeySignal m_signalKeyReleased;
};

} // namespace integration
} // namespace sdk
} // namespace vantrex
