// Message boxes and the last error message.
#include "api/Engine.h"
#include "core/Api.h"
#include "core/Enums.h"
#include "core/Messages.h"

using namespace vx;

VexBoolean_t VexUtilDialogAllowDoubleClickLaunch(int32_t dialogID, VexBoolean_t allow)
{
    VX_GUARD_BEGIN
    // The engine's own dialogs are not shown by this engine; the switch is
    // kept for the launchers handed over by the host.
    engine().doubleClickLaunch[dialogID] = allow != FALSE;
    return TRUE;
    VX_GUARD_END(FALSE)
}

void VexUtilDialogErrMsg(const char *message)
{
    VX_GUARD_BEGIN
    const std::string text = message ? message : "";
    setLastError(text);
    messageBox(text, MessageBoxType_Error);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilDialogLastMessageBox(void)
{
    VX_GUARD_BEGIN
    const std::string text = lastError();
    if (text.empty())
        return FALSE;
    messageBox(text, MessageBoxType_Error);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDialogMessageBox(const char *message, MessageBoxType_e messageBoxType)
{
    VX_GUARD_BEGIN
    if (!enumWithin(messageBoxType, MessageBoxType_Error, MessageBoxType_WarningOkCancel)) {
        setLastError("VexUtilDialogMessageBox: unknown message box type " + std::to_string(enumInteger(messageBoxType)) +
                     ".");
        return FALSE;
    }
    return toBoolean(messageBox(message ? message : "", messageBoxType));
    VX_GUARD_END(FALSE)
}

void VexUtilLastErrorMessageClear(void)
{
    VX_GUARD_BEGIN
    clearLastError();
    VX_GUARD_END_VOID
}
