#pragma once
// The one dispatcher of the single-shot performers: it alone talks to the
// engine's idle queue, with at most one entry for all of them.

#include <vxsdkuicommon/StateChangeActionPerformer.h>

#include <boost/function.hpp>

#include <list>
#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {
namespace intern {

class RegisteredSingleShotAction {
public:
    explicit RegisteredSingleShotAction(const boost::function<void()>& a) : action(a) {}

    bool isPending() const { return pending; }
    void enable() { pending = true; }
    void disable() { pending = false; }
    // Clears pending, then calls the action (boost::bad_function_call when
    // it is empty).
    void perform()
    {
        pending = false;
        action();
    }

    boost::function<void()> action;

private:
    bool pending = false;
};

class OnIdleMulticaster {
public:
    // The living dispatcher, or a fresh one when none lives.
    static std::shared_ptr<OnIdleMulticaster> getInstance();

    OnIdleMulticaster();
    ~OnIdleMulticaster();
    OnIdleMulticaster(const OnIdleMulticaster&) = delete;
    OnIdleMulticaster& operator=(const OnIdleMulticaster&) = delete;

    void registerAction(const std::shared_ptr<RegisteredSingleShotAction>& action);
    void enableAction(RegisteredSingleShotAction& action);
    void disableAction(RegisteredSingleShotAction& action);
    void unregisterAction(RegisteredSingleShotAction& action);
    void performPendingActions();

private:
    void onEngineQuit();
    // After a quit: when the engine has been started again since, forgets
    // the quit and the runs armed in the life that ended (their queue entry
    // went with that engine).
    void noticeNewEngineLife();
    void addIdleEntry();
    void removeIdleEntry();

    std::unique_ptr<StateChangeActionPerformer> quitWatcher;
    bool engineHasQuit = false;
    int quitLife = 0; // the engine life whose quit was seen
    bool isDispatching = false;
    int pendingCount = 0;
    std::list<std::shared_ptr<RegisteredSingleShotAction>> actions;
};

} // namespace intern
} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
