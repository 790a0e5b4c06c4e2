// Every callback the host registered, each with its client value. A
// registration is kept until the next one of its kind or the end of the
// engine; a null function means "none".
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <map>

namespace vx {

template <class F>
struct Registration {
    F fn = nullptr;
    VexArbParam_t client = 0;
    explicit operator bool() const { return fn != nullptr; }
};

struct DialogLauncher {
    VexDialogLaunchCallback_pf launch = nullptr;
    VexDialogDropCallback_pf drop = nullptr;
    VexArbParam_t client = 0;
};

struct HostCallbacks {
    // Pages and drawing.
    Registration<VexPageCreateCallback_pf> pageCreate;
    Registration<VexPageDestroyCallback_pf> pageDestroy;
    Registration<VexPageNewCurrentCallback_pf> pageNewCurrent;
    Registration<VexRenderQueryCallback_pf> renderQuery;
    Registration<VexRenderDestCallback_pf> renderDest;
    Registration<VexSwapBuffersCallback_pf> swapBuffers;
    Registration<VexRenderDestSizeCallback_pf> renderDestSize;
    Registration<VexOffscreenImageCreateCallback_pf> imageCreate;
    Registration<VexOffscreenImageDestroyCallback_pf> imageDestroy;
    Registration<VexOffscreenImageGetRGBRowCallback_pf> imageGetRGBRow;
    Registration<VexOpenGLGetStringCallback_pf> openGLGetString;
    // Services.
    Registration<VexDialogMessageBoxCallback_pf> messageBox;
    Registration<VexDialogGetSimpleTextCallback_pf> getSimpleText;
    Registration<VexDialogSelectFileCallback_pf> selectFile;
    Registration<VexMRULayoutFilenameCallback_pf> mruLayoutFilename;
    Registration<VexMatchVariablesCallback_pf> matchVariables;
    Registration<VexBaseCursorStyleCallback_pf> baseCursorStyle;
    Registration<VexWaitCursorStateCallback_pf> waitCursorState;
    Registration<VexDotPitchCallback_pf> dotPitch;
    Registration<VexKeyStateCallback_pf> keyState;
    Registration<VexMouseButtonStateCallback_pf> mouseButtonState;
    Registration<VexStatusLineCallback_pf> statusLine;
    Registration<VexProgressMonitorCallback_pf> progressUpdate;
    Registration<VexProgressMonitorStartCallback_pf> progressStart;
    Registration<VexProgressMonitorFinishCallback_pf> progressFinish;
    Registration<VexShowRunningCoordinatesCallback_pf> runningCoordinates;
    Registration<VexSelectRegionCallback_pf> selectRegion;
    // Busy and printing.
    Registration<VexProcessBusyEventsCallback_pf> busyEvents;
    Registration<VexEngineNotBusyCallback_pf> engineNotBusy;
    Registration<VexWinPrinterGetContextCallback_pf> printerGetContext;
    Registration<VexWinPrintImageCallback_pf> printImage;
    // Engine dialogs handed to the host, by dialog id.
    std::map<int32_t, DialogLauncher> dialogLaunchers;
};

} // namespace vx
