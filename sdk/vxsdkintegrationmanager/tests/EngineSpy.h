// A record of the engine calls the code under test makes, in order. The test
// program defines the spied engine functions itself; each records its call
// and hands it on to the engine unchanged (found with dlsym(RTLD_NEXT)), so
// what the tests see is the engine's own behaviour.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <string>
#include <vector>

namespace spy {

// Calls are recorded while a Recording lives.
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    const std::vector<std::string>& calls() const;
    // The recorded calls whose text starts with prefix.
    std::vector<std::string> startingWith(const std::string& prefix) const;
    size_t count(const std::string& prefix) const { return startingWith(prefix).size(); }
    void clear();
};

// What the integration manager registered with the engine last (kept whether
// or not a Recording lives).
struct Registered {
    VexProcessBusyEventsCallback_pf busyEvents = nullptr;
    VexArbParam_t busyEventsClient = 0;
    VexDialogLaunchCallback_pf dialogLaunch = nullptr;
    VexDialogDropCallback_pf dialogDrop = nullptr;
    VexArbParam_t dialogClient = 0;
    VexDotPitchCallback_pf dotPitch = nullptr;
    VexKeyStateCallback_pf keyState = nullptr;
    VexMouseButtonStateCallback_pf mouseButtonState = nullptr;
    VexOpenGLGetStringCallback_pf openGLGetString = nullptr;
    VexBaseCursorStyleCallback_pf baseCursorStyle = nullptr;
    VexWaitCursorStateCallback_pf waitCursorState = nullptr;
    VexDialogGetSimpleTextCallback_pf getSimpleText = nullptr;
    VexDialogSelectFileCallback_pf selectFile = nullptr;
    VexOffscreenImageCreateCallback_pf imageCreate = nullptr;
    VexOffscreenImageDestroyCallback_pf imageDestroy = nullptr;
    VexOffscreenImageGetRGBRowCallback_pf imageGetRGBRow = nullptr;
    VexStatusLineCallback_pf statusLine = nullptr;
    VexProgressMonitorCallback_pf progressUpdate = nullptr;
    VexProgressMonitorStartCallback_pf progressStart = nullptr;
    VexProgressMonitorFinishCallback_pf progressFinish = nullptr;
    VexShowRunningCoordinatesCallback_pf runningCoordinates = nullptr;
    VexSelectRegionCallback_pf selectRegion = nullptr;
};
Registered& registered();

// Makes the next VexUtilStringAlloc answer null without asking the engine.
void failNextStringAlloc();

} // namespace spy
