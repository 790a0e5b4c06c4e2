#include "core/Status.h"

#include "core/Api.h"
#include "core/Engine.h"
#include "core/Messages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vx {
namespace {

constexpr std::chrono::milliseconds kBusyEventsInterval(100);

bool batchStatusWanted()
{
    const char *value = std::getenv("VXSDKBASE_BATCH_STATUS");
    return value && std::strcmp(value, "1") == 0;
}

void sendStatusLine(const std::string &text)
{
    Engine &e = engine();
    if (e.status.statusSuspend > 0)
        return;
    if (e.batchMode) {
        if (batchStatusWanted() && !text.empty()) {
            std::printf("%s\n", text.c_str());
            std::fflush(stdout);
        }
        return;
    }
    const auto reg = e.host.statusLine;
    if (!reg)
        return;
    try {
        reg.fn(text.c_str(), reg.client);
    } catch (...) {
        reportCurrentException("status-line callback");
    }
}

void sendWaitCursor(bool on)
{
    Engine &e = engine();
    if (e.batchMode)
        return;
    const auto reg = e.host.waitCursorState;
    if (!reg)
        return;
    try {
        reg.fn(toBoolean(on), reg.client);
    } catch (...) {
        reportCurrentException("wait-cursor callback");
    }
}

} // namespace

void beginBusy()
{
    Status &s = engine().status;
    if (s.busyDepth++ == 0) {
        s.interrupted = false;
        s.lastBusyEvents = std::chrono::steady_clock::now();
    }
}

void endBusy()
{
    Engine &e = engine();
    if (e.status.busyDepth == 0)
        return;
    if (--e.status.busyDepth > 0)
        return;
    const auto reg = e.host.engineNotBusy;
    if (!reg)
        return;
    try {
        reg.fn(reg.client);
    } catch (...) {
        reportCurrentException("engine-not-busy callback");
    }
}

void busyTick()
{
    Engine &e = engine();
    if (e.status.busyDepth == 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - e.status.lastBusyEvents < kBusyEventsInterval)
        return;
    e.status.lastBusyEvents = now;
    const auto reg = e.host.busyEvents;
    if (!reg)
        return;
    try {
        reg.fn(reg.client);
    } catch (...) {
        reportCurrentException("busy-events callback");
    }
}

bool pollInterrupt()
{
    Status &s = engine().status;
    busyTick();
    if (!s.interruptRequested.load())
        return false;
    s.interrupted = true;
    return true;
}

void pleaseWait(const char *text, bool on)
{
    Status &s = engine().status;
    if (on) {
        if (s.pleaseWaitDepth++ == 0)
            sendWaitCursor(true);
        if (text && *text) {
            s.statusText = text;
            sendStatusLine(s.statusText);
        }
        return;
    }
    if (s.pleaseWaitDepth == 0) {
        reportInternal("VexUtilPleaseWait: please-wait ended without a start");
        return;
    }
    if (--s.pleaseWaitDepth == 0) {
        sendWaitCursor(false);
        s.statusText.clear();
        sendStatusLine(s.statusText);
    }
}

void setStatusText(const std::string &text)
{
    engine().status.statusText = text;
    sendStatusLine(text);
}

bool endSuspension(int &counter, const char *functionName)
{
    if (counter == 0) {
        reportInternal(std::string(functionName) + ": resumed without a suspension");
        setLastError(std::string(functionName) + ": resumed without a suspension.");
        return false;
    }
    return --counter == 0;
}

} // namespace vx
