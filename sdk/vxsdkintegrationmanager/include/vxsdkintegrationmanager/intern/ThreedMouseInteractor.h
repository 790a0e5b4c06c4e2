#pragma once
// Turns 3D-mouse input into view changes of the engine's current frame while
// that frame is a 3D plot (plot type 1); for any other plot type it stays
// disconnected from the monitor.

#include <vxsdkintegrationmanager/ApplicationEventMonitorInterface.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

class VXSDKINTEGRATIONMANAGER_EXPORT ThreedMouseInteractor {
public:
    // Checks the plot type once at once and after every engine state change
    // of the default predicate.
    explicit ThreedMouseInteractor(ApplicationEventMonitorInterface& monitor);
    ThreedMouseInteractor(const ThreedMouseInteractor&) = delete;
    ThreedMouseInteractor& operator=(const ThreedMouseInteractor&) = delete;
    // Disconnects everything; a view change still open is not finished.
    virtual ~ThreedMouseInteractor();

    // True while connected to the monitor's 3D-mouse signals.
    bool isActive() const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
