#pragma once
// The integration manager: the application's handle on the life of the
// plotting engine and on the sub-managers through which the rest of the
// system meets it.

#include <vxsdkintegrationmanager/detail/Connect.h>
#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/signals2/signal.hpp>

#include <string>

namespace vantrex {
namespace sdk {
namespace integration {

class DialogManagerInterface;
class EventManagerInterface;
class PageManagerInterface;

namespace services {
class ServiceRepositoryInterface;
}

class VXSDKINTEGRATIONMANAGER_EXPORT ManagerInterface {
public:
    enum ManagerStartReturnCode_e {
        ManagerStartReturnCode_Ok = 0,
        ManagerStartReturnCode_HomeDirectoryNotSpecified = 1,
        ManagerStartReturnCode_InternalInitializationError = 5,
        ManagerStartReturnCode_EngineNotInitialized = 6,
        ManagerStartReturnCode_Invalid = 255
    };

    using LifecycleSignal = boost::signals2::signal<void()>;

    ManagerInterface();
    ManagerInterface(const ManagerInterface&) = delete;
    ManagerInterface& operator=(const ManagerInterface&) = delete;

    // Each connect operation disconnects every slot equal to the new one,
    // connects it, calls the signal's hook and returns the connection.
    template <typename Slot>
    boost::signals2::connection connectEngineStarted(const Slot& slot)
    {
        auto c = detail::connectOnce(m_signalEngineStarted, slot);
        signalEngineStartedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectEngineShutdownInitiated(const Slot& slot)
    {
        auto c = detail::connectOnce(m_signalEngineShutdownInitiated, slot);
        signalEngineShutdownInitiatedConnected();
        return c;
    }
    template <typename Slot>
    boost::signals2::connection connectEngineShutdownFinished(const Slot& slot)
    {
        auto c = detail::connectOnce(m_signalEngineShutdownFinished, slot);
        signalEngineShutdownFinishedConnected();
        return c;
    }

    virtual PageManagerInterface& getPageManager() = 0;
    // Valid from a successful init until stop.
    virtual EventManagerInterface& getEventManager() = 0;
    virtual DialogManagerInterface& getDialogManager() = 0;
    virtual services::ServiceRepositoryInterface& getServiceRepository() = 0;
    virtual std::string returnCodeString(ManagerStartReturnCode_e code) = 0;
    virtual bool isEngineInitialized() const = 0;
    // argv[0] is the program name; the option -h replaces homeDirectory.
    virtual ManagerStartReturnCode_e init(int argc, const char* const* argv, std::string homeDirectory,
                                          StateModernizationLevel_e level) = 0;
    virtual ManagerStartReturnCode_e init(int argc, const char* const* argv, std::string homeDirectory) = 0;
    virtual ManagerStartReturnCode_e start() = 0;
    virtual void stop() = 0;
    virtual bool isInBatchMode() const = 0;

private:
    virtual void signalEngineStartedConnected() const;
    virtual void signalEngineShutdownInitiatedConnected() const;
    virtual void signalEngineShutdownFinishedConnected() const;

public:
    virtual ~ManagerInterface();

protected:
    LifecycleSignal m_signalEngineStarted;
    LifecycleSignal m_signalEngineShutdownInitiated;
    LifecycleSignal m_signalEngineShutdownFinished;
};

namespace intern {

// The hook through which a sub-manager registers its engine callbacks once
// the engine is up.
class VXSDKINTEGRATIONMANAGER_EXPORT SubManagerInterface {
public:
    SubManagerInterface() = default;
    SubManagerInterface(const SubManagerInterface&) {}
    SubManagerInterface& operator=(const SubManagerInterface&) { return *this; }

    virtual void registerCallbacks() = 0;
    virtual ~SubManagerInterface();
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
