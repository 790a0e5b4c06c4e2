#include "OnIdleMulticaster.h"

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <cstdio>
#include <exception>
#include <vector>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

namespace {

const char* const supportAddress = "support@vantrex.com";

std::weak_ptr<OnIdleMulticaster>& livingInstance()
{
    static std::weak_ptr<OnIdleMulticaster> instance;
    return instance;
}

bool isEngineQuitStateChange(const vantrex::toolbox::StateChangeEventInterface& event)
{
    return event.stateChange() == 15;
}

void onIdleQueueCallback(VexArbParam_t clientData)
{
    try {
        // Held for the whole dispatch, so that an action may destroy the
        // last performer. An entry of a dispatcher that is gone (left
        // queued after the engine quit) is ignored.
        const std::shared_ptr<OnIdleMulticaster> dispatcher = livingInstance().lock();
        if (!dispatcher || reinterpret_cast<VexArbParam_t>(dispatcher.get()) != clientData)
            return;
        dispatcher->performPendingActions();
    } catch (const std::exception& e) {
        std::fprintf(stderr,
                     "Uncaught exception thrown by an on-idle callback.\nReason: %s\nPlease contact Vantrex support: %s\n",
                     e.what(), supportAddress);
    } catch (...) {
        std::fprintf(stderr, "Uncaught exception thrown by an on-idle callback. Please contact Vantrex support: %s\n",
                     supportAddress);
    }
}

} // namespace

std::shared_ptr<OnIdleMulticaster> OnIdleMulticaster::getInstance()
{
    std::shared_ptr<OnIdleMulticaster> instance = livingInstance().lock();
    if (!instance) {
        instance = std::make_shared<OnIdleMulticaster>();
        livingInstance() = instance;
    }
    return instance;
}

OnIdleMulticaster::OnIdleMulticaster() = default;

OnIdleMulticaster::~OnIdleMulticaster()
{
    if (!engineHasQuit && pendingCount != 0)
        removeIdleEntry();
    actions.clear();
    quitWatcher.reset();
}

void OnIdleMulticaster::registerAction(const std::shared_ptr<RegisteredSingleShotAction>& action)
{
    actions.push_back(action);
}

void OnIdleMulticaster::enableAction(RegisteredSingleShotAction& action)
{
    noticeNewEngineLife();
    if (action.isPending() || engineHasQuit)
        return;
    if (!quitWatcher)
        quitWatcher.reset(new StateChangeActionPerformer([this] { onEngineQuit(); }, &isEngineQuitStateChange));
    action.enable();
    if (!isDispatching && pendingCount == 0)
        addIdleEntry();
    ++pendingCount;
}

void OnIdleMulticaster::disableAction(RegisteredSingleShotAction& action)
{
    noticeNewEngineLife();
    if (!action.isPending() || pendingCount <= 0)
        return;
    action.disable();
    --pendingCount;
    if (!engineHasQuit && !isDispatching && pendingCount == 0)
        removeIdleEntry();
}

void OnIdleMulticaster::unregisterAction(RegisteredSingleShotAction& action)
{
    disableAction(action);
    actions.remove_if([&action](const std::shared_ptr<RegisteredSingleShotAction>& a) { return a.get() == &action; });
}

void OnIdleMulticaster::performPendingActions()
{
    if (pendingCount == 0)
        return;

    // Restores the dispatch flag, releases the snapshot and registers again
    // while actions are pending, also when an action throws.
    struct DispatchScope {
        OnIdleMulticaster& self;
        const bool savedDispatching;
        std::vector<std::shared_ptr<RegisteredSingleShotAction>> snapshot;
        explicit DispatchScope(OnIdleMulticaster& s) : self(s), savedDispatching(s.isDispatching)
        {
            self.isDispatching = true;
        }
        ~DispatchScope()
        {
            snapshot.clear();
            self.isDispatching = savedDispatching;
            if (self.pendingCount > 0)
                self.addIdleEntry();
        }
    } scope(*this);

    for (const auto& action : actions)
        if (action->isPending())
            scope.snapshot.push_back(action);

    for (const auto& action : scope.snapshot) {
        if (!action->isPending())
            continue; // disarmed or destroyed by an earlier action
        --pendingCount;
        action->perform();
    }
}

void OnIdleMulticaster::onEngineQuit()
{
    engineHasQuit = true;
    quitLife = VexEngGetLifeNumber();
}

void OnIdleMulticaster::noticeNewEngineLife()
{
    if (!engineHasQuit || VexEngGetLifeNumber() == quitLife)
        return;
    engineHasQuit = false;
    for (const auto& action : actions)
        action->disable();
    pendingCount = 0;
}

void OnIdleMulticaster::addIdleEntry()
{
    VexUtilOnIdleQueueAddCallback(&onIdleQueueCallback, reinterpret_cast<VexArbParam_t>(this));
}

void OnIdleMulticaster::removeIdleEntry()
{
    VexUtilOnIdleQueueRemoveCallback(&onIdleQueueCallback, reinterpret_cast<VexArbParam_t>(this));
}

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
