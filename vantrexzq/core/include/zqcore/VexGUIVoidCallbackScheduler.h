#pragma once
// Runs the callbacks of classic-dialog controls: at once, or (for controls
// of modeless windows) at the engine's next idle after asking the engine to
// stop what it is doing. Main thread.

#include <zqcore/zqcore_export.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace integration {
class EventManagerInterface;
}
} // namespace sdk
} // namespace vantrex

namespace vantrexzq {

using VexGUIVoidCallback_pf = void (*)();

class ZQCORE_EXPORT VexGUIVoidCallbackSchedulerInterface {
public:
    VexGUIVoidCallbackSchedulerInterface() = default;
    VexGUIVoidCallbackSchedulerInterface(const VexGUIVoidCallbackSchedulerInterface&) = delete;
    VexGUIVoidCallbackSchedulerInterface& operator=(const VexGUIVoidCallbackSchedulerInterface&) = delete;

    // A null callback is ignored.
    virtual void schedule(VexGUIVoidCallback_pf callback) = 0;
    virtual ~VexGUIVoidCallbackSchedulerInterface();
};

class ZQCORE_EXPORT VexGUIVoidCallbackImmediate : public VexGUIVoidCallbackSchedulerInterface {
public:
    void schedule(VexGUIVoidCallback_pf callback) override;
};

// Asks the engine to interrupt (VexUtilInterrupt), then runs the callback
// at the event manager's next idle; a callback scheduled again before then
// replaces the waiting one. The event manager must outlive the scheduler.
class ZQCORE_EXPORT VexGUIVoidCallbackOnIdle : public VexGUIVoidCallbackSchedulerInterface {
public:
    explicit VexGUIVoidCallbackOnIdle(vantrex::sdk::integration::EventManagerInterface& events);
    ~VexGUIVoidCallbackOnIdle() override;

    void schedule(VexGUIVoidCallback_pf callback) override;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace vantrexzq
