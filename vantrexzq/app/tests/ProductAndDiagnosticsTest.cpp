#include "TestSupport.h"

#include <zqapp/DiagnosticLogging.h>
#include <zqapp/ProductVersion.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using namespace vantrexzq;

// Sets (or unsets) environment variables for its lifetime.
class ScopedEnvironment {
public:
    void set(const char* name, const std::optional<std::string>& value)
    {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        apply(name, value);
    }
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
            apply(it->first.c_str(), it->second);
    }

private:
    static void apply(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

TEST(ProductVersion, Texts)
{
    const ProductVersion product;
    EXPECT_EQ(product.productTitle(), "Vantrex ZQ 2022 R1");
    EXPECT_FALSE(product.isBeta());
    const std::string full = product.productNameAndVersion();
    EXPECT_EQ(full.rfind("Vantrex ZQ 2022 R1, Version 2022.1.0.18384 (" + programBuildDate() + ")\nSDK Version: ", 0),
              0u);
    EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 1);
    EXPECT_NE(product.copyrightThirdPartyLibs().find("\n\n"), std::string::npos);
    EXPECT_EQ(RuntimeEnvironment().platform(), "Linux 64-bit");
}

TEST(ProductVersion, ConfigInfoNamesTheUserFolder)
{
    const struct {
        std::optional<std::string> value;
        const char* expectedStart;
    } cases[] = {
        {std::nullopt, "ZQ_USER path: Not set\nVariable list: Using system defaults\n\n"},
        {std::string("/home/me/zq"), "ZQ_USER path: /home/me/zq\nVariable list: Using system defaults\n\n"},
        {std::string(), "ZQ_USER path: \nVariable list: Using system defaults\n\n"},
    };
    for (const auto& c : cases) {
        ScopedEnvironment environment;
        environment.set("ZQ_USER", c.value);
        EXPECT_EQ(RuntimeEnvironment().configInfo().rfind(c.expectedStart, 0), 0u) << c.expectedStart;
    }
}

TEST(DiagnosticNames, UserAndComputerParts)
{
    const struct {
        std::optional<std::string> username, user, logname;
        const char* expectedUser;
    } cases[] = {
        {std::string("ann"), std::string("bob"), std::string("cid"), "ann"},
        {std::string(), std::string("bob"), std::nullopt, "bob"},
        {std::nullopt, std::nullopt, std::string("cid"), "cid"},
        {std::string(), std::string(), std::string(), "UserUnknown"},
    };
    for (const auto& c : cases) {
        ScopedEnvironment environment;
        environment.set("USERNAME", c.username);
        environment.set("USER", c.user);
        environment.set("LOGNAME", c.logname);
        const QString name = QString::fromStdString(diagnosticFileBaseName());
        const QRegularExpression pattern(QStringLiteral("^VantrexZQ2022R1_v2022-1-0-18384_[^_]+_%1_"
                                                        "\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d+$")
                                             .arg(QLatin1String(c.expectedUser)));
        EXPECT_TRUE(pattern.match(name).hasMatch()) << name.toStdString();
    }
    // One name each: the time stamp in them moves on between calls.
    const std::string crashDump = crashDumpFileName();
    const std::string macro = diagnosticMacroFileName();
    EXPECT_EQ(crashDump.substr(crashDump.size() - 14), "_CrashDump.dmp");
    EXPECT_EQ(macro.substr(macro.size() - 4), ".mcr");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d:\\d\\d:\\d\\d$"))
                    .match(QString::fromStdString(diagnosticTimeStamp()))
                    .hasMatch());
}

TEST(DiagnosticNames, ExceptionCodes)
{
    EXPECT_EQ(exceptionCodeName(0xC0000005u), "EXCEPTION_ACCESS_VIOLATION");
    EXPECT_EQ(exceptionCodeName(0x80000003u), "EXCEPTION_BREAKPOINT");
    EXPECT_EQ(exceptionCodeName(0xC00000FDu), "EXCEPTION_STACK_OVERFLOW");
    EXPECT_EQ(exceptionCodeName(0xC0000409u), "c0000409");
    EXPECT_EQ(exceptionCodeName(0x000000FFu), "000000ff");
    EXPECT_EQ(signalName(11), "SIGSEGV");
}

class DiagnosticRecording : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initEngine({"-b"});
        m_environment.set("XDG_DATA_HOME", m_data.path());
    }
    testsupport::TempDir m_data{"zqdiag"};
    ScopedEnvironment m_environment;
};

TEST_F(DiagnosticRecording, FolderIsPrivateAndUnderTheUsersDataFolder)
{
    const std::string folder = DiagnosticLogging::getInstance().diagnosticsFolder();
    EXPECT_EQ(folder.rfind(m_data.path(), 0), 0u) << folder;
    EXPECT_EQ(std::filesystem::path(folder).filename(), "vxa_diagnostics") << DiagnosticLogging::getInstance().lastErrorMessage();
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder << " " << DiagnosticLogging::getInstance().lastErrorMessage();
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const std::string dump = DiagnosticLogging::getInstance().crashDumpFilePath();
    EXPECT_EQ(std::filesystem::path(dump).parent_path(), std::filesystem::path(folder));
}

TEST_F(DiagnosticRecording, StartStopAndResume)
{
    DiagnosticLogging& logging = DiagnosticLogging::getInstance();
    int started = 0, stopped = 0;
    boost::signals2::scoped_connection a = logging.signalDiagnosticMacroRecordingStarted.connect([&] { ++started; });
    boost::signals2::scoped_connection b = logging.signalDiagnosticMacroRecordingStopped.connect([&] { ++stopped; });

    logging.stopDiagnosticMacroRecording("nothing to stop");
    EXPECT_EQ(stopped, 0);

    const std::string file = m_data.file("session");
    ASSERT_TRUE(logging.startDiagnosticMacroRecording(file));
    EXPECT_TRUE(logging.isDiagnosticMacroRecordingEnabled());
    logging.stopDiagnosticMacroRecording("");
    EXPECT_FALSE(logging.isDiagnosticMacroRecordingEnabled());
    std::ifstream in(file + ".mcr");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Linux 64-bit\n#"), std::string::npos) << text;
    EXPECT_NE(text.find(" Diagnostic macro recording stopped with unspecified error."), std::string::npos) << text;

    // An empty path resumes the same file while it exists.
    ASSERT_TRUE(logging.startDiagnosticMacroRecording(""));
    logging.stopDiagnosticMacroRecordingOnException(0xC0000005u);
    std::ifstream again(file + ".mcr");
    const std::string resumed((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_NE(resumed.find(" Diagnostic macro recording resumed."), std::string::npos) << resumed;
    EXPECT_NE(resumed.find("  Application exited with exception code EXCEPTION_ACCESS_VIOLATION"), std::string::npos);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(stopped, 2);
}

TEST_F(DiagnosticRecording, UnwritablePathIsReported)
{
    DiagnosticLogging& logging = DiagnosticLogging::getInstance();
    const std::string file = m_data.file("no/such/folder/rec.mcr");
    EXPECT_FALSE(logging.startDiagnosticMacroRecording(file));
    EXPECT_EQ(logging.lastErrorMessage(), "Unable to open diagnostic macro recording file: " + file
                                              + "\nCheck file path or permissions.\nDiagnostic macro recording is "
                                                "disabled.");
}

} // namespace

namespace {

// The crash guard in a child process: a fatal signal or std::terminate
// leaves a backtrace in the private diagnostics folder and the process still
// ends as it would have.
TEST(CrashGuard, WritesABacktraceAndEndsTheProcess)
{
    const struct {
        const char* name;
        int expectedSignal;
        void (*fail)();
    } cases[] = {{"signal", SIGSEGV, [] { ::raise(SIGSEGV); }},
                 {"terminate", SIGABRT, [] { std::terminate(); }}};
    for (const auto& c : cases) {
        testsupport::TempDir data("zqcrash");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
            ::signal(SIGABRT, SIG_DFL);
            installCrashGuard();
            c.fail();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << c.name;
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), c.expectedSignal) << c.name;
        }
        const std::filesystem::path folder = std::filesystem::path(data.path()) / "Vantrex/VantrexZQ/vxa_diagnostics";
        std::size_t reports = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            ++reports;
            EXPECT_NE(entry.path().filename().string().find("_CrashDump.dmp"), std::string::npos);
            EXPECT_GT(std::filesystem::file_size(entry.path()), 0u) << c.name;
        }
        EXPECT_EQ(reports, 1u) << c.name;
    }
}

} // namespace
