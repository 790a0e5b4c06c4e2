#include <zqcore/ActionPerformer.h>
#include <zqcore/Services.h>

#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

class ActionPerformer::Impl {
public:
    explicit Impl(const boost::function<void()>& action) : m_singleShot(action), m_action(action) {}

    void setAction(const boost::function<void()>& action)
    {
        m_action = action;
        m_singleShot.resetAction(action);
    }

    // deferred false runs the action at once.
    void perform(bool deferred)
    {
        if (deferred && VexUtilMacroIsBatchModeActive() == FALSE && !macroFileRunning())
            m_singleShot.enableNotification();
        else
            m_action();
    }

    void performNow() { m_action(); }

private:
    vantrex::sdk::ui::common::OnIdleActionPerformerSingleShot m_singleShot;
    boost::function<void()> m_action;
};

ActionPerformer::ActionPerformer() : m_impl(std::make_unique<Impl>(boost::function<void()>())) {}

ActionPerformer::ActionPerformer(const boost::function<void()>& action) : m_impl(std::make_unique<Impl>(action)) {}

ActionPerformer::~ActionPerformer() = default;

void ActionPerformer::setAction(const boost::function<void()>& action)
{
    m_impl->setAction(action);
}

void ActionPerformer::perform()
{
    m_impl->perform(true);
}

void ActionPerformer::performNow()
{
    m_impl->performNow();
}

} // namespace vantrexzq
