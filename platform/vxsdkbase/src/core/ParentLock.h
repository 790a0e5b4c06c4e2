// The engine's parent lock: a recursive mutex with a nesting depth and the
// stack of "suppress implicit macro recording" flags of the starts.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace vx {

class ParentLock {
public:
    void start(bool suppressImplicitRecording);
    // False (and nothing released) when the calling thread holds no start.
    bool finish();

    int depth() const;
    // True while any start on the stack asked to suppress implicit recording.
    bool implicitRecordingSuppressed() const;
    bool heldByCurrentThread() const;

private:
    std::recursive_mutex mutex_;
    std::atomic<std::thread::id> owner_{};
    int depth_ = 0;
    int suppressing_ = 0;
    std::vector<bool> flags_;
};

// One per process; it survives engine resets.
ParentLock &parentLock();

// Diagnostic mode (VXSDKBASE_CHECK_LOCK=1): a call that changes the model
// made without the parent lock is reported on standard error, once per
// function. Queries are not checked: callers make them without the lock on
// purpose.
void checkParentLock(const char *functionName);

} // namespace vx
