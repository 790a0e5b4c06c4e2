#pragma once
// The main program's engine lock and the busy and please-wait sections on
// top of it.
//
// ZQAppLock starts the engine's parent lock (through the SDK's AppLock) and
// counts how many ZQAppLock objects are alive; the count changes only under
// the engine thread mutex, after the parent lock has started and before it
// finishes, so isAppLocked() true always means a parent lock is held.
// BusyLock adds the engine's please-wait state and suspends the work area
// and the interface for the outermost busy section. The nested please-wait
// shows its text for the outermost level and only updates the status text
// for inner ones; it takes no lock. Busy and please-wait sections are made
// on the main thread only.

#include <zqcore/zqcore_export.h>

#include <vxsdkcommon/AppLock.h>

#include <vxsdkbase/VexTypes.h>

#include <memory>
#include <string>

namespace vantrexzq {

using ImplicitMacroRecording = vantrex::sdk::AppLock::ImplicitMacroRecording;

class ZQCORE_EXPORT ZQAppLock {
public:
    // Passes value 1 of the flag, the one nearly every caller uses.
    ZQAppLock();
    // The flag goes to the SDK parent lock unchanged.
    explicit ZQAppLock(ImplicitMacroRecording flag);
    virtual ~ZQAppLock();

    ZQAppLock(const ZQAppLock&) = delete;
    ZQAppLock& operator=(const ZQAppLock&) = delete;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

// True while at least one ZQAppLock is alive (a snapshot).
ZQCORE_EXPORT bool isAppLocked();
// The number of live ZQAppLock objects.
ZQCORE_EXPORT int appLockDepth();

// Allocates the engine thread mutex that guards the lock depth (after the
// engine is initialised) and returns it; freeEngineMutex frees it after the
// engine is stopped. Locks taken outside that span count under a mutex of
// this library instead.
ZQCORE_EXPORT ThreadMutex_s* allocEngineMutex();
ZQCORE_EXPORT void freeEngineMutex();
// The allocated engine thread mutex, or null.
ZQCORE_EXPORT ThreadMutex_s* engineMutex();

// Holds the engine thread mutex for its lifetime, without the parent lock.
class ZQCORE_EXPORT EngineMutexLocker {
public:
    explicit EngineMutexLocker(ThreadMutex_s* mutex);
    ~EngineMutexLocker();

    EngineMutexLocker(const EngineMutexLocker&) = delete;
    EngineMutexLocker& operator=(const EngineMutexLocker&) = delete;

private:
    ThreadMutex_s* m_mutex;
};

// A ZQAppLock (flag 1) that also makes the engine busy: the outermost busy
// section shows the please-wait state with its text (null: none) and
// suspends the work area and the interface until it ends.
class ZQCORE_EXPORT BusyLock {
public:
    explicit BusyLock(const char* text = nullptr);
    ~BusyLock();

    BusyLock(const BusyLock&) = delete;
    BusyLock& operator=(const BusyLock&) = delete;

private:
    ZQAppLock m_lock;
};

ZQCORE_EXPORT int busyLockDepth();

// Nested please-wait: the outermost level starts the engine's please-wait
// state with its text, inner levels only replace the status text (which is
// not restored when they end); the state ends, with an empty text, with the
// outermost level. endPleaseWait without an open level does nothing.
ZQCORE_EXPORT void beginPleaseWait(const char* text);
ZQCORE_EXPORT void endPleaseWait();
ZQCORE_EXPORT int pleaseWaitDepth();

// One level of the nested please-wait for the lifetime of the object.
class ScopedPleaseWait {
public:
    explicit ScopedPleaseWait(const char* text) { beginPleaseWait(text); }
    explicit ScopedPleaseWait(const std::string& text) { beginPleaseWait(text.c_str()); }
    ~ScopedPleaseWait() { endPleaseWait(); }

    ScopedPleaseWait(const ScopedPleaseWait&) = delete;
    ScopedPleaseWait& operator=(const ScopedPleaseWait&) = delete;
};

} // namespace vantrexzq
