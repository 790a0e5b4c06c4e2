#include <vxsdkdialogs_common_qt/workarea/WorkareaActionPerformer.h>

#include <signals/SignalConnectionCollection.h>
#include <vxsdkintegrationmanager/EventManagerInterface.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <boost/bind/bind.hpp>

#include <memory>
#include <vector>

namespace vantrex {
namespace dialogs {
namespace common {

using vantrex::sdk::integration::MouseEventInterface;

WorkareaActionProxyInterface::~WorkareaActionProxyInterface() = default;

class WorkareaActionPerformer::Impl {
public:
    Impl()
    {
        using boost::placeholders::_1;
        auto& events = vantrex::sdk::integration::Manager::getInstance().getEventManager();
        m_connections.add(events.connectButtonPressed(
            boost::bind(&Impl::dispatch, this, _1, WorkAreaEvent_ButtonPress)));
        m_connections.add(events.connectButtonReleased(
            boost::bind(&Impl::dispatch, this, _1, WorkAreaEvent_ButtonRelease)));
        m_connections.add(events.connectButtonDoublePressed(boost::bind(&Impl::deferDoublePress, this, _1)));
        m_connections.add(events.connectMouseMoved(boost::bind(&Impl::dispatch, this, _1, WorkAreaEvent_Motion)));
    }

    ~Impl() { m_connections.clear(); }

    void registerAction(boost::shared_ptr<const WorkareaActionProxyInterface> action)
    {
        m_actions.push_back(std::move(action));
    }

private:
    void dispatch(MouseEventInterface& event, WorkAreaEvent_e kind)
    {
        for (const auto& action : m_actions)
            if (action && action->tryPerform(event, kind))
                return;
    }

    void deferDoublePress(MouseEventInterface& event)
    {
        std::shared_ptr<MouseEventInterface> copy(event.clone());
        m_deferred.resetAction([this, copy] { dispatch(*copy, WorkAreaEvent_ButtonDoublePress); });
        m_deferred.enableNotification();
    }

    std::vector<boost::shared_ptr<const WorkareaActionProxyInterface>> m_actions;
    vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot m_deferred;
    SignalConnectionCollection m_connections;
};

WorkareaActionPerformer::WorkareaActionPerformer() : m_impl(new Impl) {}

WorkareaActionPerformer::~WorkareaActionPerformer()
{
    delete m_impl;
}

void WorkareaActionPerformer::registerAction(boost::shared_ptr<const WorkareaActionProxyInterface> action)
{
    m_impl->registerAction(std::move(action));
}

} // namespace common
} // namespace dialogs
} // namespace vantrex
