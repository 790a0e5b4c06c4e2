#include <zqapp/DiagnosticLogging.h>

#include <zqapp/ProductVersion.h>
#include <zqapp/UserFolders.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexEng.h>
#include <vxsdkbase/VexUtil.h>

#include <QDateTime>
#include <QHostInfo>

#include <boost/filesystem.hpp>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>

namespace vantrexzq {

namespace fs = boost::filesystem;

namespace {

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string engineText(VexBoolean_t (*query)(char**))
{
    char* text = nullptr;
    std::string result;
    if (query(&text) == TRUE && text)
        result = text;
    VexUtilStringDealloc(&text);
    return result;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

struct DiagnosticLogging::Impl {
    std::string macroRecordingFilePath;
    std::string crashDumpFilePath;
    std::string lastErrorMessage;
};

DiagnosticLogging& DiagnosticLogging::getInstance()
{
    static DiagnosticLogging instance;
    return instance;
}

DiagnosticLogging::DiagnosticLogging() : m_impl(std::make_unique<Impl>()) {}

DiagnosticLogging::~DiagnosticLogging() = default;

std::string DiagnosticLogging::diagnosticsFolder() const
{
    const fs::path folder = fs::path(privateDataFolder()) / "vxa_diagnostics";
    boost::system::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (status.type() == fs::file_not_found) {
        error.clear();
        fs::create_directory(folder, error);
        if (!error)
            ::chmod(folder.c_str(), S_IRWXU);
    }
    if (error)
        m_impl->lastErrorMessage = "Error creating folder: " + error.message();
    return folder.string();
}

std::string DiagnosticLogging::crashDumpFilePath()
{
    m_impl->crashDumpFilePath = (fs::path(diagnosticsFolder()) / crashDumpFileName()).string();
    return m_impl->crashDumpFilePath;
}

std::string DiagnosticLogging::defaultMacroRecordingFilePath() const
{
    return (fs::path(diagnosticsFolder()) / diagnosticMacroFileName()).string();
}

bool DiagnosticLogging::startDiagnosticMacroRecording(const std::string& path)
{
    bool resume = false;
    try {
        std::string& stored = m_impl->macroRecordingFilePath;
        if (!path.empty()) {
            if (fs::is_directory(path)) {
                stored = (fs::path(path) / diagnosticMacroFileName()).string();
            } else {
                stored = path;
                const std::string name = fs::path(path).filename().string();
                if (name.find('.') == std::string::npos || name == "." || name == "..")
                    stored += ".mcr";
            }
        } else if (!stored.empty()) {
            resume = fs::exists(stored);
        } else {
            stored = defaultMacroRecordingFilePath();
        }
    } catch (const fs::filesystem_error& e) {
        m_impl->lastErrorMessage = e.what();
        return false;
    }

    std::string header;
    if (resume) {
        header = diagnosticTimeStamp() + " Diagnostic macro recording resumed.";
    } else {
        header = RuntimeEnvironment().platform() + "\n\n" + engineText(&VexAppGetRuntimeEnvironment) + "\n";
        header = replaceAll(header, "\n", "\n#");
    }
    const std::string& file = m_impl->macroRecordingFilePath;
    if (VexAppDiagnosticMacroRecordStart(file.c_str(), resume ? TRUE : FALSE, header.c_str()) != TRUE) {
        m_impl->lastErrorMessage = "Unable to open diagnostic macro recording file: " + file
                                   + "\nCheck file path or permissions.\nDiagnostic macro recording is disabled.";
        return false;
    }
    m_impl->lastErrorMessage.clear();
    signalDiagnosticMacroRecordingStarted();
    return true;
}

void DiagnosticLogging::stopDiagnosticMacroRecording(const std::string& reason)
{
    if (VexAppDiagnosticMacroRecordIsEnabled() != TRUE)
        return;
    const std::string text =
        diagnosticTimeStamp() + " "
        + (reason.empty() ? std::string("Diagnostic macro recording stopped with unspecified error.") : reason);
    VexAppDiagnosticMacroRecordStop(TRUE, text.c_str());
    signalDiagnosticMacroRecordingStopped();
}

void DiagnosticLogging::stopDiagnosticMacroRecordingOnException(unsigned int exceptionCode)
{
    stopDiagnosticMacroRecording(" Application exited with exception code " + exceptionCodeName(exceptionCode));
}

bool DiagnosticLogging::isDiagnosticMacroRecordingEnabled() const
{
    return VexAppDiagnosticMacroRecordIsEnabled() == TRUE;
}

std::string DiagnosticLogging::lastErrorMessage() const
{
    return m_impl->lastErrorMessage;
}

std::string diagnosticFileBaseName()
{
    const ProductVersion product;
    std::string title = product.productTitle();
    title.erase(std::remove_if(title.begin(), title.end(), [](unsigned char c) { return std::isspace(c); }),
                title.end());
    std::string version = product.productVersionNumber();
    std::replace(version.begin(), version.end(), '.', '-');
    std::string computer = QHostInfo::localHostName().toUtf8().toStdString();
    if (computer.empty())
        computer = "ComputerUnknown";
    std::string user;
    for (const char* name : {"USERNAME", "USER", "LOGNAME"}) {
        user = environmentValue(name);
        if (!user.empty())
            break;
    }
    if (user.empty())
        user = "UserUnknown";
    const std::string time =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss-zzzz")).toStdString();
    return title + "_v" + version + "_" + computer + "_" + user + "_" + time;
}

std::string crashDumpFileName()
{
    return diagnosticFileBaseName() + "_CrashDump.dmp";
}

std::string diagnosticMacroFileName()
{
    return diagnosticFileBaseName() + ".mcr";
}

std::string diagnosticTimeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh:mm:ss")).toStdString();
}

std::string exceptionCodeName(unsigned int code)
{
    static const std::map<unsigned int, const char*> kNames = {
        {0x80000001u, "EXCEPTION_GUARD_PAGE"},
        {0x80000002u, "EXCEPTION_DATATYPE_MISALIGNMENT"},
        {0x80000003u, "EXCEPTION_BREAKPOINT"},
        {0x80000004u, "EXCEPTION_SINGLE_STEP"},
        {0xC0000005u, "EXCEPTION_ACCESS_VIOLATION"},
        {0xC0000006u, "EXCEPTION_IN_PAGE_ERROR"},
        {0xC0000008u, "EXCEPTION_INVALID_HANDLE"},
        {0xC000001Du, "EXCEPTION_ILLEGAL_INSTRUCTION"},
        {0xC0000025u, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
        {0xC0000026u, "EXCEPTION_INVALID_DISPOSITION"},
        {0xC000008Cu, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
        {0xC000008Du, "EXCEPTION_FLT_DENORMAL_OPERAND"},
        {0xC000008Eu, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
        {0xC000008Fu, "EXCEPTION_FLT_INEXACT_RESULT"},
        {0xC0000090u, "EXCEPTION_FLT_INVALID_OPERATION"},
        {0xC0000091u, "EXCEPTION_FLT_OVERFLOW"},
        {0xC0000092u, "EXCEPTION_FLT_STACK_CHECK"},
        {0xC0000093u, "EXCEPTION_FLT_UNDERFLOW"},
        {0xC0000094u, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {0xC0000095u, "EXCEPTION_INT_OVERFLOW"},
        {0xC0000096u, "EXCEPTION_PRIV_INSTRUCTION"},
        {0xC00000FDu, "EXCEPTION_STACK_OVERFLOW"},
    };
    const auto it = kNames.find(code);
    if (it != kNames.end())
        return it->second;
    char text[9];
    std::snprintf(text, sizeof text, "%08x", code);
    return text;
}

std::string signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal " + std::to_string(signal);
    }
}

void endDiagnosticsOnFailure(const std::string& failureName)
{
    DiagnosticLogging::getInstance().stopDiagnosticMacroRecording(" Application exited with exception code "
                                                                  + failureName);
    VexEngCleanupOnAbnormalShutdown();
}

// ---- crash guard ----------------------------------------------------------

namespace {

const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction g_previous[sizeof kFatalSignals / sizeof kFatalSignals[0]];
std::terminate_handler g_previousTerminate = nullptr;
bool g_installed = false;
// The backtrace file's path, made when the guard is installed so that the
// handler allocates nothing.
char g_backtracePath[4096];
volatile sig_atomic_t g_handling = 0;

void writeBacktrace()
{
    const int fd = ::open(g_backtracePath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    void* frames[128];
    const int count = ::backtrace(frames, 128);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

void onFatalSignal(int signal)
{
    if (!g_handling) {
        g_handling = 1;
        writeBacktrace();
        endDiagnosticsOnFailure(signalName(signal));
    }
    // The default action ends the process (with a core dump where enabled).
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void onTerminate()
{
    if (!g_handling) {
        g_handling = 1;
        writeBacktrace();
        endDiagnosticsOnFailure("std::terminate");
    }
    std::abort();
}

} // namespace

void installCrashGuard()
{
    if (g_installed)
        return;
    const std::string path = DiagnosticLogging::getInstance().crashDumpFilePath();
    std::snprintf(g_backtracePath, sizeof g_backtracePath, "%s", path.c_str());
    for (std::size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i) {
        struct sigaction action {};
        action.sa_handler = &onFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(kFatalSignals[i], &action, &g_previous[i]);
    }
    g_previousTerminate = std::set_terminate(&onTerminate);
    g_installed = true;
}

void removeCrashGuard()
{
    if (!g_installed)
        return;
    for (std::size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
        ::sigaction(kFatalSignals[i], &g_previous[i], nullptr);
    std::set_terminate(g_previousTerminate);
    g_installed = false;
}

} // namespace vantrexzq
