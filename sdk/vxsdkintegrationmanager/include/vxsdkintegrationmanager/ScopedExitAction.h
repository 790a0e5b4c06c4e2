#pragma once
// Runs an action when the scope ends, also when an exception leaves it.

#include <vxsdkintegrationmanager/vxsdkintegrationmanager_export.h>

#include <functional>

class VXSDKINTEGRATIONMANAGER_EXPORT ScopedExitAction {
public:
    explicit ScopedExitAction(const std::function<void()>& action);
    ScopedExitAction(const ScopedExitAction&) = delete;
    ScopedExitAction& operator=(const ScopedExitAction&) = delete;
    // Runs the action; an exception it throws is reported on standard error.
    virtual ~ScopedExitAction();

private:
    std::function<void()> m_action;
};
