#include <zqcore/VexGUIVoidCallbackScheduler.h>

#include <vxsdkintegrationmanager/EventManagerInterface.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

VexGUIVoidCallbackSchedulerInterface::~VexGUIVoidCallbackSchedulerInterface() = default;

void VexGUIVoidCallbackImmediate::schedule(VexGUIVoidCallback_pf callback)
{
    if (callback)
        callback();
}

class VexGUIVoidCallbackOnIdle::Impl : public vantrex::sdk::integration::OnIdleListenerInterface {
public:
    explicit Impl(vantrex::sdk::integration::EventManagerInterface& events) : events(events) {}
    ~Impl() override
    {
        if (callback)
            events.removeOnIdleListener(this);
    }

    void onIdle(vantrex::sdk::integration::OnIdleObservableInterface&) override
    {
        events.removeOnIdleListener(this);
        const VexGUIVoidCallback_pf run = callback;
        callback = nullptr;
        if (run)
            run();
    }

    vantrex::sdk::integration::EventManagerInterface& events;
    VexGUIVoidCallback_pf callback = nullptr;
};

VexGUIVoidCallbackOnIdle::VexGUIVoidCallbackOnIdle(vantrex::sdk::integration::EventManagerInterface& events)
    : m_impl(std::make_unique<Impl>(events))
{
}

VexGUIVoidCallbackOnIdle::~VexGUIVoidCallbackOnIdle() = default;

void VexGUIVoidCallbackOnIdle::schedule(VexGUIVoidCallback_pf callback)
{
    if (!callback)
        return;
    VexUtilInterrupt();
    if (!m_impl->callback)
        m_impl->events.addOnIdleListener(m_impl.get());
    m_impl->callback = callback;
}

} // namespace vantrexzq
