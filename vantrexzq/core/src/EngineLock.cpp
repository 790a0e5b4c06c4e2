#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <atomic>
#include <mutex>

namespace vantrexzq {

namespace {

std::atomic<ThreadMutex_s*> g_engineMutex{nullptr};
std::atomic<int> g_lockDepth{0};
// Guards the depth while no engine mutex exists (before the engine is
// initialised and after it is stopped).
std::mutex g_fallbackMutex;

int g_busyDepth = 0;
int g_pleaseWaitDepth = 0;

void changeLockDepth(int step)
{
    ThreadMutex_s* mutex = g_engineMutex.load();
    if (mutex) {
        VexUtilThreadMutexLock(mutex);
        g_lockDepth.fetch_add(step, std::memory_order_relaxed);
        VexUtilThreadMutexUnlock(mutex);
        return;
    }
    std::lock_guard<std::mutex> guard(g_fallbackMutex);
    g_lockDepth.fetch_add(step, std::memory_order_relaxed);
}

} // namespace

class ZQAppLock::Impl {
public:
    explicit Impl(ImplicitMacroRecording flag) : m_lock(flag) {}
    virtual ~Impl() = default;

private:
    vantrex::sdk::AppLock m_lock;
};

ZQAppLock::ZQAppLock() : ZQAppLock(static_cast<ImplicitMacroRecording>(1)) {}

ZQAppLock::ZQAppLock(ImplicitMacroRecording flag)
{
    // The parent lock starts in the Impl; should counting fail, the Impl
    // (and so the parent lock) goes before the exception leaves.
    auto impl = std::make_unique<Impl>(flag);
    changeLockDepth(+1);
    m_impl = std::move(impl);
}

ZQAppLock::~ZQAppLock()
{
    if (!m_impl)
        return;
    changeLockDepth(-1);
    m_impl.reset();
}

bool isAppLocked()
{
    return g_lockDepth.load(std::memory_order_relaxed) > 0;
}

int appLockDepth()
{
    return g_lockDepth.load(std::memory_order_relaxed);
}

ThreadMutex_s* allocEngineMutex()
{
    ThreadMutex_s* mutex = VexUtilThreadMutexAlloc();
    g_engineMutex.store(mutex);
    return mutex;
}

void freeEngineMutex()
{
    ThreadMutex_s* mutex = g_engineMutex.exchange(nullptr);
    VexUtilThreadMutexDealloc(&mutex);
}

ThreadMutex_s* engineMutex()
{
    return g_engineMutex.load();
}

EngineMutexLocker::EngineMutexLocker(ThreadMutex_s* mutex) : m_mutex(mutex)
{
    VexUtilThreadMutexLock(m_mutex);
}

EngineMutexLocker::~EngineMutexLocker()
{
    VexUtilThreadMutexUnlock(m_mutex);
}

BusyLock::BusyLock(const char* text) : m_lock(static_cast<ImplicitMacroRecording>(1))
{
    if (g_busyDepth == 0) {
        VexUtilPleaseWait(text, TRUE);
        VexUtilWorkAreaSuspend(TRUE);
        VexUtilInterfaceSuspend(TRUE);
    }
    ++g_busyDepth;
}

BusyLock::~BusyLock()
{
    if (--g_busyDepth == 0) {
        VexUtilPleaseWait(nullptr, FALSE);
        VexUtilInterfaceSuspend(FALSE);
        VexUtilWorkAreaSuspend(FALSE);
    }
}

int busyLockDepth()
{
    return g_busyDepth;
}

void beginPleaseWait(const char* text)
{
    if (g_pleaseWaitDepth == 0)
        VexUtilPleaseWait(text, TRUE);
    else
        VexUtilStatusSetPercentDoneText(text);
    ++g_pleaseWaitDepth;
}

void endPleaseWait()
{
    if (g_pleaseWaitDepth == 0)
        return;
    if (--g_pleaseWaitDepth == 0)
        VexUtilPleaseWait("", FALSE);
}

int pleaseWaitDepth()
{
    return g_pleaseWaitDepth;
}

} // namespace vantrexzq
