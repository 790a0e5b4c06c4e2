// Busy depth, interrupt flags, please-wait and the suspension counters.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

namespace vx {

struct Status {
    int busyDepth = 0;
    std::atomic<bool> interruptRequested{false};
    bool interrupted = false; // the last busy operation was cut short
    std::chrono::steady_clock::time_point lastBusyEvents{};
    int pleaseWaitDepth = 0;
    int workAreaSuspend = 0;
    int interfaceSuspend = 0;
    int statusSuspend = 0;
    int drawGraphicsOff = 0;
    std::string statusText;
};

// A long operation of the engine. While busy the engine calls the host's
// busy-events callback every 100 ms (busyTick) and polls the interrupt flag
// (pollInterrupt); when the outermost operation ends it calls the host's
// engine-not-busy callback.
void beginBusy();
void endBusy();
void busyTick();
// True when an interrupt was asked for; marks the operation as interrupted.
bool pollInterrupt();

class BusyScope {
public:
    BusyScope() { beginBusy(); }
    ~BusyScope() { endBusy(); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;
};

void pleaseWait(const char *text, bool on);
void setStatusText(const std::string &text);
// Ends one suspension of kind counter; true when the last one ended.
bool endSuspension(int &counter, const char *functionName);

} // namespace vx
