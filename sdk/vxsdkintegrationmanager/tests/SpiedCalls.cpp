// The engine calls these tests watch.
#include <vxsdkbase_testsupport/EngineSpy.h>

namespace {

const bool configured = [] {
    spy::configure({{"VexEngInit",
                     "VexEngStartup",
                     "VexEngInitiateShutdown",
                     "VexEngFinalizeShutdown",
                     "VexUtilParentLockStart",
                     "VexUtilParentLockFinish",
                     "VexUtilInterrupt",
                     "VexEngProcessBusyEventsRegisterCallback",
                     "VexUtilOnIdleQueueAddCallback",
                     "VexEngProcessTasksOnIdle",
                     "VexEngClearInterruptedIfNotBusy",
                     "VexEngPageDamaged",
                     "VexUtilPageSetCurrentByUniqueID",
                     "VexUtilRedraw",
                     "VexUtilDispatchWorkAreaEvent",
                     "VexUtilStartInteractiveViewChange",
                     "VexUtilFinishInteractiveViewChange",
                     "VexUtilWorkAreaSuspend",
                     "VexUtilViewTranslate",
                     "VexUtilViewRotate3D",
                     "VexUtilSet3DEyeDistance",
                     "VexUtilViewSetMagnification",
                     "VexUtilRotateToSpecificAngles",
                     "VexUtilViewX",
                     "VexEngDialogLaunchDropRegisterCallbacks",
                     "VexEngDotPitchRegisterCallback",
                     "VexEngKeyStateRegisterCallback",
                     "VexEngMouseButtonStateRegisterCallback",
                     "VexEngOpenGLGetStringRegisterCallback",
                     "VexEngBaseCursorStyleRegisterCallback",
                     "VexEngWaitCursorStateRegisterCallback",
                     "VexEngDialogGetSimpleTextRegisterCallback",
                     "VexEngDialogSelectFileRegisterCallback",
                     "VexEngOffscreenImageCreateRegisterCallback",
                     "VexEngOffscreenImageDestroyRegisterCallback",
                     "VexEngOffscreenImageGetRGBRowRegisterCallback",
                     "VexEngStatusLineRegisterCallback",
                     "VexEngShowRunningCoordinatesRegisterCallback",
                     "VexEngSelectRegionRegisterCallback",
                     "VexEngProgressMonitorRegisterCallback"}});
    return true;
}();

} // namespace
