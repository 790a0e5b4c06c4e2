#include <vxsdkcommon/AppLock.h>

#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

namespace vantrex {
namespace sdk {

namespace {

VexBoolean_t suppressFlag(AppLock::ImplicitMacroRecording recording)
{
    return static_cast<int>(recording) == 1 ? TRUE : FALSE;
}

} // namespace

AppLock::AppLock(ImplicitMacroRecording recording)
{
    VexUtilParentLockStart(suppressFlag(recording));
}

AppLock::~AppLock()
{
    VexUtilParentLockFinish();
}

UndoState::UndoState(UndoStateCategory_e category, bool endFlag1, bool endFlag2,
                     AppLock::ImplicitMacroRecording recording)
    : m_lock(recording), m_endFlag1(endFlag1), m_endFlag2(endFlag2)
{
    VexUtilUndoStateBegin(category);
}

UndoState::~UndoState()
{
    VexUtilUndoStateEnd(m_endFlag1 ? TRUE : FALSE, m_endFlag2 ? TRUE : FALSE);
    // m_lock finishes the parent lock after this body.
}

WaitState::WaitState()
{
    if (VexEngIsInitialized() == FALSE)
        return;
    if (VexUtilMacroIsBatchModeActive() != FALSE)
        return;
    m_enabled = true;
    m_waiting = true;
    pleaseWait(true);
}

WaitState::~WaitState()
{
    if (m_enabled && m_waiting) {
        m_waiting = false;
        pleaseWait(false);
    }
}

void WaitState::startWaiting()
{
    if (m_waiting)
        return;
    m_waiting = true;
    pleaseWait(true);
}

void WaitState::stopWaiting()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    pleaseWait(false);
}

void WaitState::pleaseWait(bool on)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Allow);
    VexUtilPleaseWait(nullptr, on ? TRUE : FALSE);
}

class VexUtilActionReporter::Impl {};

VexUtilActionReporter::VexUtilActionReporter() : m_impl(new Impl)
{
    AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
    VexUtilLastErrorMessageClear();
}

VexUtilActionReporter::~VexUtilActionReporter() = default;

bool VexUtilActionReporter::reportResult(VexBoolean_t outcome, const std::string& errorText,
                                         const std::string& infoText) const
{
    if (VexUtilDialogLastMessageBox() == TRUE) {
        AppLock lock(AppLock::ImplicitMacroRecording::Suppress);
        VexUtilLastErrorMessageClear();
    } else if (outcome == FALSE) {
        VexUtilDialogErrMsg(errorText.c_str());
    } else if (!infoText.empty()) {
        VexUtilDialogMessageBox(infoText.c_str(), MessageBoxType_Information);
    }
    return outcome == TRUE;
}

} // namespace sdk
} // namespace vantrex
