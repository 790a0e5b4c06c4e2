// Busy, interrupt, please-wait, status text and the suspensions.
#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Messages.h"
#include "core/Status.h"
#include "model/ModelState.h"

using namespace vx;

namespace {

void suspend(int &counter, VexBoolean_t doSuspend, const char *functionName)
{
    if (doSuspend) {
        ++counter;
        return;
    }
    if (endSuspension(counter, functionName))
        markDamaged(model().current);
}

} // namespace

void VexUtilInterfaceSuspend(VexBoolean_t doSuspend)
{
    VX_GUARD_BEGIN
    suspend(coreState().status.interfaceSuspend, doSuspend, __func__);
    VX_GUARD_END_VOID
}

void VexUtilWorkAreaSuspend(VexBoolean_t doSuspend)
{
    VX_GUARD_BEGIN
    suspend(coreState().status.workAreaSuspend, doSuspend, __func__);
    VX_GUARD_END_VOID
}

void VexUtilStatusSuspend(VexBoolean_t doSuspend)
{
    VX_GUARD_BEGIN
    Status &s = coreState().status;
    if (doSuspend) {
        ++s.statusSuspend;
        return;
    }
    if (endSuspension(s.statusSuspend, __func__))
        setStatusText(s.statusText);
    VX_GUARD_END_VOID
}

void VexUtilDrawGraphics(VexBoolean_t doDrawing)
{
    VX_GUARD_BEGIN
    Status &s = coreState().status;
    if (!doDrawing) {
        ++s.drawGraphicsOff;
        return;
    }
    // Switching drawing on while it is on is allowed and does nothing.
    if (s.drawGraphicsOff > 0 && --s.drawGraphicsOff == 0)
        markDamaged(model().current);
    VX_GUARD_END_VOID
}

void VexUtilInterrupt(void)
{
    // Sent from stop buttons without the parent lock, possibly from another
    // thread: only the atomic flag is touched.
    VX_GUARD_BEGIN
    coreState().status.interruptRequested = true;
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilInterruptCheck(void)
{
    VX_GUARD_BEGIN
    return toBoolean(coreState().status.interrupted);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilInterruptIsSet(void)
{
    VX_GUARD_BEGIN
    return toBoolean(coreState().status.interruptRequested.load());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilIsBusy(void)
{
    VX_GUARD_BEGIN
    return toBoolean(coreState().status.busyDepth > 0);
    VX_GUARD_END(FALSE)
}

void VexUtilPleaseWait(const char *waitMessage, VexBoolean_t doWait)
{
    VX_GUARD_BEGIN
    pleaseWait(waitMessage, doWait != FALSE);
    VX_GUARD_END_VOID
}

void VexUtilStatusSetPercentDoneText(const char *percentDoneText)
{
    VX_GUARD_BEGIN
    setStatusText(percentDoneText ? percentDoneText : "");
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilMacroIsBatchModeActive(void)
{
    VX_GUARD_BEGIN
    return toBoolean(coreState().batchMode);
    VX_GUARD_END(FALSE)
}
