#include "core/ParentLock.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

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

void checkParentLock(const char *functionName)
{
    const char *value = std::getenv("VXSDKBASE_CHECK_LOCK");
    if (!value || std::strcmp(value, "1") != 0 || parentLock().heldByCurrentThread())
        return;
    static std::mutex mutex;
    static std::set<std::string> reported;
    {
        std::lock_guard<std::mutex> guard(mutex);
        if (!reported.insert(functionName).second)
            return;
    }
    std::fprintf(stderr, "vxsdkbase: %s called without the parent lock\n", functionName);
    std::fflush(stderr);
}

} // namespace vx
