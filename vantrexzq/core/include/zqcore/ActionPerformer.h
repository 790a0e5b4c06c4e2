#pragma once
// Holds one action and runs it at once or, any number of requests before
// the engine's next idle collapsed into one run, at that idle. While the
// engine runs in batch mode or a macro file runs, a request runs the action
// at once. Main thread only; actions that touch the engine take the engine
// lock themselves.

#include <zqcore/zqcore_export.h>

#include <boost/function.hpp>

#include <memory>

namespace vantrexzq {

class ZQCORE_EXPORT ActionPerformer {
public:
    // No action until setAction.
    ActionPerformer();
    explicit ActionPerformer(const boost::function<void()>& action);
    virtual ~ActionPerformer();

    ActionPerformer(const ActionPerformer&) = delete;
    ActionPerformer& operator=(const ActionPerformer&) = delete;

    // Replaces the action; a pending idle run runs the new one.
    void setAction(const boost::function<void()>& action);

    // Asks for the action: at the next idle, or at once in batch mode and
    // while a macro file runs (an exception of the action then reaches the
    // caller). Without an action the immediate run raises
    // boost::bad_function_call.
    void perform();

    // Runs the action at once, whatever the engine state; a pending idle
    // run still happens. Without an action: boost::bad_function_call.
    void performNow();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace vantrexzq
