// Initialisation, batch mode and shutdown; the message path; busy,
// interrupt, please-wait and the status line.
#include "TestSupport.h"

#include <chrono>
#include <stdexcept>
#include <thread>

using vxtest::EngineText;
using vxtest::EngineTest;
using vxtest::EventLog;

TEST_F(EngineTest, InitReadsBatchModeAndTheTrailingHomePair)
{
    EXPECT_EQ(VexEngIsInitialized(), FALSE);
    initEngine({"-b", "case.dat"});
    EXPECT_EQ(VexEngIsInitialized(), TRUE);
    EXPECT_EQ(VexUtilMacroIsBatchModeActive(), TRUE);
    EngineText homeDir;
    *homeDir.out() = VexUtilVantrexGetHomeDirectory();
    EXPECT_EQ(std::filesystem::path(homeDir.str()), std::filesystem::absolute(home_));
    EngineText exe;
    *exe.out() = VexUtilVantrexGetExePath();
    EXPECT_FALSE(exe.str().empty());
    EXPECT_EQ(VexEngStartup(), TRUE);
    EXPECT_EQ(VexUtilPageGetCount(), 0) << "the engine starts without a page";

    const char *again[] = {"x", "-h", home_.c_str()};
    EXPECT_EQ(VexEngInit(3, again, StateModernizationLevel_Latest), VexEngInitReturnCode_AlreadyInitialized);
}

TEST_F(EngineTest, InitWithoutAUsableHomeFolderAnswersInternalError)
{
    struct Case {
        std::vector<const char *> argv;
    };
    const std::string missing = home_ + "/does-not-exist";
    const std::vector<Case> cases = {
        {{"zq"}},
        {{"zq", "-h"}},
        {{"zq", "-h", missing.c_str()}},
    };
    testing::internal::CaptureStderr();
    for (const auto &c : cases) {
        EXPECT_EQ(VexEngInit(static_cast<int32_t>(c.argv.size()), c.argv.data(), StateModernizationLevel_Latest),
                  VexEngInitReturnCode_InternalError);
        EXPECT_EQ(VexEngIsInitialized(), FALSE);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(VexEngStartup(), FALSE) << "no start before a successful init";
    EXPECT_EQ(VexEngInit(-1, nullptr, StateModernizationLevel_Latest), VexEngInitReturnCode_BadArguments);
}

namespace {

int g_destroyed = 0;
void countDestroy(VexPageHandle_t, VexArbParam_t)
{
    ++g_destroyed;
}

int g_quitAnswer = 1;
VexBoolean_t quitQuery()
{
    return g_quitAnswer ? TRUE : FALSE;
}

} // namespace

TEST_F(EngineTest, ShutdownAnnouncesTheQuitOnceAndReleasesThePages)
{
    initWithFrame();
    VexEngPageDestroyRegisterCallback(&countDestroy, 0);
    EventLog events;
    EXPECT_EQ(VexEngInitiateShutdown(TRUE), TRUE);
    EXPECT_EQ(VexEngInitiateShutdown(TRUE), TRUE);
    EXPECT_EQ(events.kinds(), (std::vector<int>{StateChange_QuitEngine}));
    g_destroyed = 0;
    const int32_t life = VexEngGetLifeNumber();
    EXPECT_GE(life, 1);
    VexEngFinalizeShutdown();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(VexEngIsInitialized(), FALSE);
    EXPECT_EQ(VexUtilPageGetCount(), 0);
    EXPECT_EQ(VexEngGetLifeNumber(), life) << "a life ends, the next begins with the next initialisation";
    initEngine();
    EXPECT_EQ(VexEngGetLifeNumber(), life + 1);
}

TEST_F(EngineTest, EngineQuitAsksTheQuitQueryFirst)
{
    initEngine();
    VexUtilQuitAddQueryCallback(&quitQuery);
    EventLog events;
    g_quitAnswer = 0;
    EXPECT_FALSE(vxsdkbase::testing::requestQuit());
    EXPECT_TRUE(events.events.empty());
    g_quitAnswer = 1;
    EXPECT_TRUE(vxsdkbase::testing::requestQuit());
    EXPECT_EQ(events.kinds(), (std::vector<int>{StateChange_QuitEngine}));
}

namespace {

struct MessageHost {
    std::vector<std::pair<std::string, int>> shown;
    MessageBoxReply_e reply = MessageBoxReply_Ok;
    bool throwIt = false;
};

MessageBoxReply_e hostMessageBox(const char *text, MessageBoxType_e type, VexArbParam_t client)
{
    auto *host = reinterpret_cast<MessageHost *>(client);
    if (host->throwIt)
        throw std::runtime_error("dialog failed");
    host->shown.emplace_back(text, type);
    return host->reply;
}

} // namespace

TEST_F(EngineTest, MessageBoxesGoToTheHostAndAnswerYesOrOk)
{
    initEngine();
    MessageHost host;
    VexEngDialogMessageBoxRegisterCallback(&hostMessageBox, reinterpret_cast<VexArbParam_t>(&host));
    struct Case {
        MessageBoxType_e kind;
        MessageBoxReply_e reply;
        VexBoolean_t answer;
    };
    const std::vector<Case> cases = {
        {MessageBoxType_Information, MessageBoxReply_Ok, TRUE},
        {MessageBoxType_YesNo, MessageBoxReply_Yes, TRUE},
        {MessageBoxType_YesNo, MessageBoxReply_No, FALSE},
        {MessageBoxType_Question, MessageBoxReply_Cancel, FALSE},
        {MessageBoxType_Error, MessageBoxReply_Invalid, FALSE},
    };
    for (const auto &c : cases) {
        host.reply = c.reply;
        EXPECT_EQ(VexUtilDialogMessageBox("text", c.kind), c.answer) << c.kind << "/" << c.reply;
    }
    EXPECT_EQ(host.shown.size(), cases.size());

    host.throwIt = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(VexUtilDialogMessageBox("boom", MessageBoxType_YesNo), FALSE);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("dialog failed"), std::string::npos);
}

TEST_F(EngineTest, MessageBoxesWithoutHostPrintAndAnswerByKind)
{
    initEngine();
    struct Case {
        MessageBoxType_e kind;
        VexBoolean_t answer;
        bool printed;
    };
    const std::vector<Case> interactive = {
        {MessageBoxType_Error, TRUE, true},
        {MessageBoxType_Warning, TRUE, true},
        {MessageBoxType_Information, TRUE, true},
        {MessageBoxType_YesNo, FALSE, true},
    };
    for (const auto &c : interactive) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(VexUtilDialogMessageBox("no host here", c.kind), c.answer);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("no host here") != std::string::npos, c.printed);
    }
}

TEST_F(EngineTest, BatchModeShowsNothingAndPrintsErrorsAndWarnings)
{
    initEngine({"-b"});
    MessageHost host;
    VexEngDialogMessageBoxRegisterCallback(&hostMessageBox, reinterpret_cast<VexArbParam_t>(&host));
    struct Case {
        MessageBoxType_e kind;
        VexBoolean_t answer;
        bool printed;
    };
    const std::vector<Case> cases = {
        {MessageBoxType_Error, TRUE, true},
        {MessageBoxType_Warning, TRUE, true},
        {MessageBoxType_Information, TRUE, false},
        {MessageBoxType_YesNo, FALSE, false},
    };
    for (const auto &c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(VexUtilDialogMessageBox("batch text", c.kind), c.answer);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("batch text") != std::string::npos, c.printed) << c.kind;
    }
    EXPECT_TRUE(host.shown.empty());
}

TEST_F(EngineTest, LastErrorIsHeldBackShownOnRequestAndCleared)
{
    initEngine();
    MessageHost host;
    VexEngDialogMessageBoxRegisterCallback(&hostMessageBox, reinterpret_cast<VexArbParam_t>(&host));
    VexUtilLastErrorMessageClear();
    EXPECT_EQ(VexUtilDialogLastMessageBox(), FALSE);
    EXPECT_EQ(VexUtilFramePopByUniqueID(987654321), FALSE); // fails quietly
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(VexUtilDialogLastMessageBox(), TRUE);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_NE(host.shown[0].first.find("987654321"), std::string::npos);
    EXPECT_EQ(host.shown[0].second, MessageBoxType_Error);
    VexUtilLastErrorMessageClear();
    EXPECT_EQ(VexUtilDialogLastMessageBox(), FALSE);

    VexUtilDialogErrMsg("Disk full");
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1], std::make_pair(std::string("Disk full"), int(MessageBoxType_Error)));
    EXPECT_EQ(vxsdkbase::testing::lastErrorMessage(), "Disk full");
}

namespace {

struct StatusHost {
    std::vector<std::string> log;
};

void statusLine(const char *text, VexArbParam_t client)
{
    reinterpret_cast<StatusHost *>(client)->log.push_back(std::string("status:") + text);
}

void waitCursor(VexBoolean_t on, VexArbParam_t client)
{
    reinterpret_cast<StatusHost *>(client)->log.push_back(on ? "wait:on" : "wait:off");
}

void notBusy(VexArbParam_t client)
{
    reinterpret_cast<StatusHost *>(client)->log.push_back("not-busy");
}

void busyEvents(VexArbParam_t client)
{
    reinterpret_cast<StatusHost *>(client)->log.push_back("busy-events");
}

} // namespace

TEST_F(EngineTest, PleaseWaitAndStatusTextReachTheHost)
{
    initEngine();
    StatusHost host;
    const auto client = reinterpret_cast<VexArbParam_t>(&host);
    VexEngStatusLineRegisterCallback(&statusLine, client);
    VexEngWaitCursorStateRegisterCallback(&waitCursor, client);
    VexUtilPleaseWait("Loading grid", TRUE);
    VexUtilPleaseWait("Reading cells", TRUE); // nested: no second cursor
    VexUtilStatusSetPercentDoneText("50%");
    VexUtilStatusSuspend(TRUE);
    VexUtilStatusSetPercentDoneText("held back");
    VexUtilStatusSuspend(FALSE);
    VexUtilPleaseWait("", FALSE);
    VexUtilPleaseWait("", FALSE);
    EXPECT_EQ(host.log, (std::vector<std::string>{"wait:on", "status:Loading grid", "status:Reading cells",
                                                  "status:50%", "status:held back", "wait:off", "status:"}));
}

TEST_F(EngineTest, BusyInterruptAndTheNotBusyCallback)
{
    initEngine();
    StatusHost host;
    const auto client = reinterpret_cast<VexArbParam_t>(&host);
    VexEngEngineNotBusyRegisterCallback(&notBusy, client);
    VexEngProcessBusyEventsRegisterCallback(&busyEvents, client);

    EXPECT_EQ(VexUtilIsBusy(), FALSE);
    vxsdkbase::testing::beginBusy();
    vxsdkbase::testing::beginBusy();
    EXPECT_EQ(VexUtilIsBusy(), TRUE);
    std::this_thread::sleep_for(std::chrono::milliseconds(110));
    vxsdkbase::testing::busyTick();
    vxsdkbase::testing::busyTick(); // within 100 ms of the last: nothing
    EXPECT_FALSE(vxsdkbase::testing::pollInterrupt());

    // A stop button sends the interrupt from another thread, without the lock.
    std::thread stop([] { VexUtilInterrupt(); });
    stop.join();
    EXPECT_EQ(VexUtilInterruptIsSet(), TRUE);
    EXPECT_TRUE(vxsdkbase::testing::pollInterrupt());
    EXPECT_EQ(VexUtilInterruptCheck(), TRUE);
    VexEngClearInterruptedIfNotBusy(); // still busy: kept
    EXPECT_EQ(VexUtilInterruptIsSet(), TRUE);

    vxsdkbase::testing::endBusy();
    EXPECT_EQ(host.log, (std::vector<std::string>{"busy-events"}));
    vxsdkbase::testing::endBusy();
    EXPECT_EQ(host.log, (std::vector<std::string>{"busy-events", "not-busy"}));
    VexEngClearInterruptedIfNotBusy();
    EXPECT_EQ(VexUtilInterruptIsSet(), FALSE);
    EXPECT_EQ(VexUtilInterruptCheck(), FALSE);
}

TEST_F(EngineTest, SuspensionsMarkThePageDamagedWhenTheyEnd)
{
    initWithFrame();
    const VexUniqueID_t page = VexUtilPageGetUniqueID();
    for (auto suspend : {&VexUtilWorkAreaSuspend, &VexUtilInterfaceSuspend}) {
        vxsdkbase::testing::clearDamage();
        suspend(TRUE);
        suspend(TRUE);
        suspend(FALSE);
        EXPECT_FALSE(vxsdkbase::testing::pageIsDamaged(page));
        suspend(FALSE);
        EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(page));
    }
    vxsdkbase::testing::clearDamage();
    VexUtilDrawGraphics(FALSE);
    VexUtilDrawGraphics(TRUE);
    EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(page));
    testing::internal::CaptureStderr();
    VexUtilWorkAreaSuspend(FALSE); // unbalanced: reported
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

TEST_F(EngineTest, FileServices)
{
    initEngine();
    EngineText temp;
    ASSERT_EQ(VexUtilFileGetTempName(temp.out()), TRUE);
    EXPECT_TRUE(std::filesystem::exists(temp.str()));
    EngineText temp2;
    ASSERT_EQ(VexUtilFileGetTempName(temp2.out()), TRUE);
    EXPECT_NE(temp.str(), temp2.str());
    std::filesystem::remove(temp.str());
    std::filesystem::remove(temp2.str());

    EngineText chosen;
    EXPECT_EQ(VexUtilGetFileName(SelectFileOption_ReadSingleFile, chosen.out(), "Open", "", "*.dat"), FALSE)
        << "without a host file chooser the request counts as cancelled";
    EXPECT_EQ(chosen.get(), nullptr);
}

TEST(Misc, NextNiceIncDecValue)
{
    struct Case {
        double current, bound1, bound2;
        LgIndex_t divisions;
        bool increase;
        double expected;
    };
    const std::vector<Case> cases = {
        {0.0, 0.0, 100.0, 10, true, 10.0},
        {10.0, 0.0, 100.0, 10, true, 20.0},
        {13.0, 0.0, 100.0, 10, true, 20.0},
        {13.0, 0.0, 100.0, 10, false, 10.0},
        {0.3, 0.0, 1.0, 4, true, 0.5},      // step 0.25 rounds to 0.5
        {-1.0, 0.0, 3.0, 10, false, -1.5},  // step 0.3 rounds to 0.5
        {5.0, 5.0, 5.0, 0, true, 10.0},     // no range: the value's size
    };
    for (const auto &c : cases)
        EXPECT_NEAR(VexUtilGetNextNiceIncDecValue(c.current, c.bound1, c.bound2, c.divisions,
                                                  c.increase ? TRUE : FALSE),
                    c.expected, 1e-12)
            << c.current << " " << c.bound1 << ".." << c.bound2 << " / " << c.divisions;
}

TEST_F(EngineTest, ApplicationServicesWithoutForeignLoadersOrWriters)
{
    initEngine();
    EXPECT_EQ(VexAppImportGetNumRegisteredForeignLoaders(), 0);
    EXPECT_EQ(VexAppDataSetWriterGetNumRegisteredForeignWriters(), 0);
    EngineText name;
    EXPECT_EQ(VexAppImportGetForeignLoaderName(0, name.out()), FALSE);
    EXPECT_EQ(name.get(), nullptr);
    EXPECT_EQ(VexAppImportGetForeignLoaderGUILaunchCallback(1), nullptr);
    EXPECT_EQ(VexAppImportGetForeignLoaderClientData(1), nullptr);
    EXPECT_EQ(VexAppDataSetWriterGetForeignWriterSelectedCallback(1), nullptr);
    EXPECT_FALSE(vxsdkbase::testing::lastErrorMessage().empty());
    EXPECT_EQ(VexAppLoadClassicPlt(nullptr), FALSE);

    EngineText temp, runtime;
    EXPECT_EQ(VexAppGetTempDir(temp.out()), TRUE);
    EXPECT_TRUE(std::filesystem::is_directory(temp.str()));
    EXPECT_EQ(VexAppGetRuntimeEnvironment(runtime.out()), TRUE);
    EXPECT_NE(runtime.str().find(std::filesystem::absolute(home_).string()), std::string::npos);
    EXPECT_EQ(VexAppGetConfigInfo(nullptr), FALSE);
    EXPECT_EQ(VexAppGetVectorExportMaxDPI(ExportRegion_AllFrames), 600);
    EXPECT_EQ(VexAppRecordingLanguage(), 0);
    EXPECT_EQ(VexEngDialogLaunchDropRegisterCallbacks(37, nullptr, nullptr, 0), FALSE);
}
