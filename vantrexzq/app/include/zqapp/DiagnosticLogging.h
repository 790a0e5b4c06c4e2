#pragma once
// Diagnosing abnormal ends: the private diagnostics folder, the names of
// crash reports and diagnostic macro recordings (product, version,
// computer, user, time), starting, resuming and stopping the engine's
// diagnostic macro recording, and the crash guard that ends the recording
// and writes a backtrace when the process dies.

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace vantrexzq {

class DiagnosticLogging {
public:
    static DiagnosticLogging& getInstance();

    virtual ~DiagnosticLogging();
    DiagnosticLogging(const DiagnosticLogging&) = delete;
    DiagnosticLogging& operator=(const DiagnosticLogging&) = delete;

    // "vxa_diagnostics" in the user's private data folder, made (0700) when
    // missing. It holds user and computer names and the macro history, so
    // it is never put in a shared folder.
    std::string diagnosticsFolder() const;
    // A new crash report path in the folder; remembered and returned.
    std::string crashDumpFilePath();
    std::string defaultMacroRecordingFilePath() const;
    // Starts a fresh recording (a folder: a new file in it; a file name
    // without extension gets ".mcr"; empty: the last file, resumed while it
    // exists, else the default file). True on success.
    bool startDiagnosticMacroRecording(const std::string& path);
    // Ends an active recording with "<time stamp> <reason>".
    void stopDiagnosticMacroRecording(const std::string& reason);
    void stopDiagnosticMacroRecordingOnException(unsigned int exceptionCode);
    bool isDiagnosticMacroRecordingEnabled() const;
    std::string lastErrorMessage() const;

    boost::signals2::signal<void()> signalDiagnosticMacroRecordingStarted;
    boost::signals2::signal<void()> signalDiagnosticMacroRecordingStopped;

protected:
    virtual void signalDiagnosticMacroRecordingStartedConnected() {}
    virtual void signalDiagnosticMacroRecordingStoppedConnected() {}

private:
    DiagnosticLogging();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Product, version, computer, user and time joined by "_".
std::string diagnosticFileBaseName();
std::string crashDumpFileName();      // base + "_CrashDump.dmp"
std::string diagnosticMacroFileName(); // base + ".mcr"
// "yyyy-MM-dd-hh:mm:ss" of now.
std::string diagnosticTimeStamp();
// The name of an exception code ("EXCEPTION_ACCESS_VIOLATION" ...), else
// its eight lower-case hexadecimal digits.
std::string exceptionCodeName(unsigned int exceptionCode);
// The name of a fatal signal ("SIGSEGV" ...), else "signal <n>".
std::string signalName(int signal);

// Ends an active diagnostic recording with the failure's name and lets the
// engine clean up; the program then ends as it would have.
void endDiagnosticsOnFailure(const std::string& failureName);

// Installs the crash guard for the run of the event loop: std::terminate
// and the fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) first
// write a backtrace file into the diagnostics folder and end the diagnostic
// recording, then the process ends as it would have. Removed by
// removeCrashGuard.
void installCrashGuard();
void removeCrashGuard();

} // namespace vantrexzq
