// Parent lock, engine lock counter, undo brackets and thread mutexes.
#include "api/Engine.h"
#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Values.h"

using namespace vx;

VexBoolean_t VexUtilLockIsOn(void)
{
    VX_GUARD_BEGIN
    return toBoolean(coreState().lockOnCount > 0);
    VX_GUARD_END(FALSE)
}

void VexUtilLockOn(void)
{
    VX_GUARD_BEGIN
    ++coreState().lockOnCount;
    VX_GUARD_END_VOID
}

void VexUtilLockOff(void)
{
    VX_GUARD_BEGIN
    if (coreState().lockOnCount == 0) {
        reportInternal("VexUtilLockOff without VexUtilLockOn");
        setLastError("VexUtilLockOff: the engine lock is not on.");
        return;
    }
    --coreState().lockOnCount;
    VX_GUARD_END_VOID
}

void VexUtilParentLockStart(VexBoolean_t suppressImplicitRecording)
{
    VX_GUARD_BEGIN
    parentLock().start(suppressImplicitRecording != FALSE);
    VX_GUARD_END_VOID
}

void VexUtilParentLockFinish(void)
{
    VX_GUARD_BEGIN
    if (!parentLock().finish()) {
        reportInternal("VexUtilParentLockFinish without a matching VexUtilParentLockStart");
        setLastError("VexUtilParentLockFinish: the parent lock is not held by this thread.");
    }
    VX_GUARD_END_VOID
}

ThreadMutex_s *VexUtilThreadMutexAlloc(void)
{
    VX_GUARD_BEGIN
    auto *mutex = new ThreadMutex_s;
    liveMutexes().add(mutex);
    return mutex;
    VX_GUARD_END(nullptr)
}

void VexUtilThreadMutexDealloc(ThreadMutex_s **mutex)
{
    VX_GUARD_BEGIN
    if (!mutex || !*mutex)
        return;
    if (liveMutexes().contains(*mutex) && (*mutex)->depth > 0) {
        reportInternal("VexUtilThreadMutexDealloc: the mutex is still locked");
        return;
    }
    if (!liveMutexes().remove(*mutex)) {
        reportInternal("VexUtilThreadMutexDealloc: not a live thread mutex");
        return;
    }
    delete *mutex;
    *mutex = nullptr;
    VX_GUARD_END_VOID
}

namespace {

bool liveMutex(const ThreadMutex_s *mutex, const char *functionName)
{
    if (mutex && liveMutexes().contains(mutex))
        return true;
    reportInternal(std::string(functionName) + ": not a live thread mutex");
    return false;
}

} // namespace

void VexUtilThreadMutexLock(ThreadMutex_s *mutex)
{
    VX_GUARD_BEGIN
    if (!liveMutex(mutex, __func__))
        return;
    mutex->mutex.lock();
    mutex->owner = std::this_thread::get_id();
    ++mutex->depth;
    VX_GUARD_END_VOID
}

void VexUtilThreadMutexUnlock(ThreadMutex_s *mutex)
{
    VX_GUARD_BEGIN
    if (!liveMutex(mutex, __func__))
        return;
    if (mutex->owner.load() != std::this_thread::get_id() || mutex->depth == 0) {
        reportInternal("VexUtilThreadMutexUnlock: the mutex is not locked by this thread");
        return;
    }
    if (--mutex->depth == 0)
        mutex->owner = std::thread::id();
    mutex->mutex.unlock();
    VX_GUARD_END_VOID
}

// Undo is off in this engine (no levels are kept); the brackets are checked
// for nesting only.
void VexUtilUndoStateBegin(UndoStateCategory_e)
{
    VX_GUARD_BEGIN
    ++engine().undoDepth;
    VX_GUARD_END_VOID
}

void VexUtilUndoStateEnd(VexBoolean_t, VexBoolean_t)
{
    VX_GUARD_BEGIN
    Engine &e = engine();
    if (e.undoDepth == 0) {
        reportInternal("VexUtilUndoStateEnd without VexUtilUndoStateBegin");
        setLastError("VexUtilUndoStateEnd: no undo state is open.");
        return;
    }
    --e.undoDepth;
    VX_GUARD_END_VOID
}
