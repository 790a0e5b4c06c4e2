#include "core/Status.h"

#include "core/Api.h"
#include "core/CoreState.h"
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
    CoreState &core = coreState();
    if (core.status.statusSuspend > 0)
        return;
    if (core.batchMode) {
        if (batchStatusWanted() && !text.empty()) {
            std::printf("%s\n", text.c_str());
            std::fflush(stdout);
        }
        return;
    }
    const auto reg = core.host.statusLine;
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
    if (coreState().batchMode)
        return;
    const auto reg = coreState().host.waitCursorState;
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
    Status &s = coreState().status;
    if (s.busyDepth++ == 0) {
        s.interrupted = false;
        s.lastBusyEvents = std::chrono::steady_clock::now();
    }
}

void endBusy()
{
    CoreState &core = coreState();
    if (core.status.busyDepth == 0)
        return;
    if (--core.status.busyDepth > 0)
        return;
    const auto reg = core.host.engineNotBusy;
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
    CoreState &core = coreState();
    if (core.status.busyDepth == 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - core.status.lastBusyEvents < kBusyEventsInterval)
        return;
    core.status.lastBusyEvents = now;
    const auto reg = core.host.busyEvents;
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
    Status &s = coreState().status;
    busyTick();
    if (!s.interruptRequested.load())
        return false;
    s.interrupted = true;
    return true;
}

void pleaseWait(const char *text, bool on)
{
    Status &s = coreState().status;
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
    coreState().status.statusText = text;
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
