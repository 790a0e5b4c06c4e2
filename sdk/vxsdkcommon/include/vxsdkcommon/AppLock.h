#pragma once
// Scoped engine-state helpers: the engine parent lock, an undo block under
// that lock, the please-wait state and the reporter of an engine action's
// outcome. Each effect is an engine call made in a fixed order; nothing here
// counts or stores engine state of its own. Engine (main) thread only.

#include <vxsdkcommon/vxsdkcommon_export.h>

#include <vxsdkbase/VexTypes.h>

#include <memory>
#include <string>

namespace vantrex {
namespace sdk {

// Holds the engine parent lock for its lifetime.
class VXSDKCOMMON_EXPORT AppLock {
public:
    // Allow leaves the engine's implicit macro recording in force for the
    // calls made under the lock; Suppress turns it off.
    enum class ImplicitMacroRecording : int { Allow = 0, Suppress = 1 };

    explicit AppLock(ImplicitMacroRecording recording);
    ~AppLock();

    AppLock(const AppLock&) = delete;
    AppLock& operator=(const AppLock&) = delete;
};

// The parent lock and, inside it, one engine undo block: everything done in
// the scope is undone as one step.
class VXSDKCOMMON_EXPORT UndoState {
public:
    // The two flags are handed to the end of the undo block in this order.
    UndoState(UndoStateCategory_e category, bool endFlag1, bool endFlag2,
              AppLock::ImplicitMacroRecording recording);
    ~UndoState();

    UndoState(const UndoState&) = delete;
    UndoState& operator=(const UndoState&) = delete;

private:
    AppLock m_lock;
    bool m_endFlag1;
    bool m_endFlag2;
};

// Shows the engine's please-wait state for its lifetime, but only when the
// engine is initialised and not in batch mode at construction.
class VXSDKCOMMON_EXPORT WaitState {
public:
    WaitState();
    ~WaitState();

    WaitState(const WaitState&) = delete;
    WaitState& operator=(const WaitState&) = delete;

    void startWaiting();
    void stopWaiting();

private:
    void pleaseWait(bool on);

    bool m_enabled = false;
    bool m_waiting = false;
};

// Clears the engine's last error when created; after one engine action,
// reportResult shows the outcome to the user.
class VXSDKCOMMON_EXPORT VexUtilActionReporter {
public:
    VexUtilActionReporter();
    ~VexUtilActionReporter();

    VexUtilActionReporter(const VexUtilActionReporter&) = delete;
    VexUtilActionReporter& operator=(const VexUtilActionReporter&) = delete;

    // Shows the engine's own last message box when it has one; otherwise
    // the error text on failure or the information text (when not empty)
    // on success. True exactly when the outcome is TRUE.
    bool reportResult(VexBoolean_t outcome, const std::string& errorText, const std::string& infoText) const;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace sdk
} // namespace vantrex
