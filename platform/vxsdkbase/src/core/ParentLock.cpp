#include "core/ParentLock.h"

namespace vx {

void ParentLock::start(bool suppressImplicitRecording)
{
    mutex_.lock();
    owner_ = std::this_thread::get_id();
    ++depth_;
    flags_.push_back(suppressImplicitRecording);
    if (suppressImplicitRecording)
        ++suppressing_;
}

bool ParentLock::finish()
{
    if (!heldByCurrentThread() || depth_ == 0)
        return false;
    if (flags_.back())
        --suppressing_;
    flags_.pop_back();
    if (--depth_ == 0)
        owner_ = std::thread::id();
    mutex_.unlock();
    return true;
}

int ParentLock::depth() const
{
    return heldByCurrentThread() ? depth_ : 0;
}

bool ParentLock::implicitRecordingSuppressed() const
{
    return heldByCurrentThread() && suppressing_ > 0;
}

bool ParentLock::heldByCurrentThread() const
{
    return owner_.load() == std::this_thread::get_id();
}

ParentLock &parentLock()
{
    static ParentLock *lock = new ParentLock;
    return *lock;
}

} // namespace vx
