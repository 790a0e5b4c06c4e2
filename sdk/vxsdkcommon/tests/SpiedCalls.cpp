// The engine calls these tests watch.
#include <vxsdkbase_testsupport/EngineSpy.h>

namespace {

const bool configured = [] {
    spy::configure({{"VexUtilParentLockStart", "VexUtilParentLockFinish", "VexUtilUndoStateBegin",
                     "VexUtilUndoStateEnd", "VexEngIsInitialized", "VexUtilMacroIsBatchModeActive",
                     "VexUtilPleaseWait", "VexUtilLastErrorMessageClear", "VexUtilDialogLastMessageBox",
                     "VexUtilDialogErrMsg", "VexUtilDialogMessageBox", "VexEngMRULayoutFilenameRegisterCallback",
                     "VexAppGetConfigInfo", "VexAppGetDeviceInfo", "VexUtilStringDealloc", "VexUtilZoneGetEnabled",
                     "VexUtilVarGetEnabled", "VexUtilZoneGetActive", "VexUtilFieldMapGetActive",
                     "VexUtilLineMapGetActive"}});
    return true;
}();

} // namespace
