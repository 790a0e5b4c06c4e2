#include <vxsdkuicommon/OnIdleActionPerformerSingleShot.h>

#include "OnIdleMulticaster.h"

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

class OnIdleActionPerformerSingleShot::Impl {
public:
    explicit Impl(const boost::function<void()>& action)
        : multicaster(intern::OnIdleMulticaster::getInstance()),
          registeredAction(std::make_shared<intern::RegisteredSingleShotAction>(action))
    {
        multicaster->registerAction(registeredAction);
    }

    std::shared_ptr<intern::OnIdleMulticaster> multicaster;
    std::shared_ptr<intern::RegisteredSingleShotAction> registeredAction;
};

OnIdleActionPerformerSingleShot::OnIdleActionPerformerSingleShot() : impl(new Impl(boost::function<void()>())) {}

OnIdleActionPerformerSingleShot::OnIdleActionPerformerSingleShot(const boost::function<void()>& action)
    : impl(new Impl(action))
{
}

OnIdleActionPerformerSingleShot::~OnIdleActionPerformerSingleShot()
{
    impl->multicaster->unregisterAction(*impl->registeredAction);
    impl->registeredAction.reset();
    impl->multicaster.reset(); // the dispatcher goes with its last performer
    delete impl;
}

void OnIdleActionPerformerSingleShot::resetAction(const boost::function<void()>& action)
{
    boost::function<void()> replacement(action);
    impl->registeredAction->action.swap(replacement);
    // replacement (the old action) is destroyed here.
}

void OnIdleActionPerformerSingleShot::enableNotification()
{
    impl->multicaster->enableAction(*impl->registeredAction);
}

void OnIdleActionPerformerSingleShot::disableNotification()
{
    impl->multicaster->disableAction(*impl->registeredAction);
}

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
