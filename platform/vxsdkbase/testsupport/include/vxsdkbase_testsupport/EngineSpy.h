// A record of the engine calls the code under test makes, in order.
//
// The spied engine functions are defined in the test program itself: the
// object library vxsdkbase_testsupport_spy puts its objects into every test
// executable that links it, and the dynamic linker then resolves the
// engine's entry points to them, for the code under test and for the
// engine's own calls through its exported functions alike. Each records its
// call and hands it on unchanged to the engine's own definition, found with
// dlsym(RTLD_NEXT), so the engine's own behaviour is what the tests see. (A
// static library would not do: the linker takes an archive member only for a
// symbol still undefined, and whether the engine's library defined it first
// depends on the link order.)
//
// A recorded call is the engine function's full name followed by its
// recorded arguments, each after one blank: flags (VexBoolean_t, bool) as 0
// or 1, integers and enumerations in decimal, doubles as printf's "%g", texts
// in double quotes (a null text as null), lists of texts as their quoted
// texts one after another; a callback or list handed over is recorded, where
// at all, as the flag of whether it was given. For example:
//   VexUtilParentLockStart 1
//   VexUtilPleaseWait "Loading" 1
//   VexUtilViewRotate3D 7 -90
//   VexEngInit 3 "vantrexzq" "-h" "/tmp/home"
// spy::call() builds the same text, for expectations.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace spy {

// Calls are recorded while a Recording lives; it starts and ends with an
// empty log.
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    const std::vector<std::string>& calls() const;
    // The recorded calls whose text starts with prefix (with one of the
    // prefixes).
    std::vector<std::string> startingWith(const std::string& prefix) const;
    std::vector<std::string> startingWithAny(const std::vector<std::string>& prefixes) const;
    size_t count(const std::string& prefix) const { return startingWith(prefix).size(); }
    void clear();

private:
    struct CerrCapture;
    std::unique_ptr<CerrCapture> m_capture;
};

// What a test program wants from the spy; set once, before the first
// Recording (a namespace-scope initialiser of the test program will do).
struct Settings {
    // The engine functions whose calls are logged; empty: every spied one.
    std::vector<std::string> watched;
    // Lines written to std::cerr while a Recording lives join the log as
    // "stderr: <line>".
    bool logStandardError = false;
    // Called when a Recording starts and when it ends: fakes of the test
    // program reset their scripted answers.
    void (*resetFakes)() = nullptr;
};
void configure(Settings settings);

// Adds an entry of the test's own (a callback that ran, say) to the log
// while a Recording lives.
void log(const std::string& entry);

namespace detail {
void put(std::string& out, const char* text);
void put(std::string& out, const std::string& text);
void put(std::string& out, const std::vector<std::string>& texts);
void put(std::string& out, const std::vector<const char*>& texts);
void put(std::string& out, double value);
void put(std::string& out, bool flag);
void put(std::string& out, char flag); // VexBoolean_t
void put(std::string& out, long long value);

template <typename T>
std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>> put(std::string& out, T value)
{
    put(out, static_cast<long long>(value));
}

bool logs(const char* function);
} // namespace detail

// The text of a call as the spy records it.
template <typename... Args>
std::string call(const char* function, const Args&... args)
{
    std::string text = function;
    ((text += ' ', detail::put(text, args)), ...);
    return text;
}

// Logs the call when a Recording lives and the test program watches the
// function.
template <typename... Args>
void record(const char* function, const Args&... args)
{
    if (detail::logs(function))
        log(call(function, args...));
}

// The engine's own definition of a function the test program defines too.
template <typename F>
F next(const char* name)
{
    void* address = dlsym(RTLD_NEXT, name);
    if (!address) {
        std::fprintf(stderr, "engine spy: %s not found\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(address);
}

// What the code under test registered with the engine last (kept whether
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
    VexMRULayoutFilenameCallback_pf mruLayoutFilename = nullptr;
};
Registered& registered();

// Makes the next VexUtilStringAlloc answer null without asking the engine.
void failNextStringAlloc();
// Makes the next VexAppGetConfigInfo / VexAppGetDeviceInfo answer FALSE
// without asking the engine (the engine itself only fails on a null
// pointer).
void failNextInfoQuery();

// The named arguments appended to the list handed to the last rectangle
// pick while a Recording lived, as "<name>=<value>" in order.
std::vector<std::string> lastPickArguments();

// Answers of functions the engine still leaves to its defaults; once the
// engine computes them its answers are used.
struct Defaults {
    double box[4] = {1.0, 1.0, 9.0, 7.0}; // VexUtilGetBoundingBoxOfAllFrames
};
Defaults& defaults();

} // namespace spy

// In the definition of a spied function: `real` is the engine's own.
#define SPY_NEXT(name) static const auto real = spy::next<decltype(&name)>(#name)
