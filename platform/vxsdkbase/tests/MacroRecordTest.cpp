// Macro recording: a recorded session played back into a fresh engine,
// implicit records and the parent lock's suppress flag, cancel, the
// diagnostic recording and bad calls.
#include "MacroTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <functional>

using vxsdkbase::testing::styleStoreEntries;
using vxtest::EngineText;
using vxtest::EventLog;
using vxtest::FakeProcessor;
using vxtest::MacroTest;

namespace {

SetValueReturnCode_e setFrameDouble(const char *p1, const char *p2, double value, VexBoolean_t record = TRUE)
{
    return VexUtilStyleSetLowLevel(nullptr, value, 0, 0, AssignOp_SetAll, p1, p2, nullptr, nullptr, nullptr, nullptr,
                                   record);
}

SetValueReturnCode_e setPageText(const char *text)
{
    return VexUtilStyleSetLowLevel(nullptr, 0.0, static_cast<VexArbParam_t>(reinterpret_cast<intptr_t>(text)), 0,
                                   AssignOp_SetAll, "Page", "Name", nullptr, nullptr, nullptr, nullptr, TRUE);
}

// A set value on a path the schema does not know (stored as written).
SetValueReturnCode_e setUnknownSet(std::initializer_list<LgIndex_t> members, VexUniqueID_t uniqueID = 0)
{
    Set_s *set = VexUtilSetAlloc(FALSE);
    for (LgIndex_t m : members)
        VexUtilSetAddMember(set, m, FALSE);
    ArgList_s *args = VexUtilArgListAlloc();
    VexUtilArgListAppendString(args, "P1", "ZqTest");
    VexUtilArgListAppendString(args, "P2", "Members");
    VexUtilArgListAppendInt(args, "SetValue", static_cast<LgIndex_t>(reinterpret_cast<intptr_t>(set)));
    if (uniqueID)
        VexUtilArgListAppendInt(args, "UniqueID", static_cast<LgIndex_t>(uniqueID));
    const SetValueReturnCode_e code = VexUtilStyleSetLowLevelX(args);
    VexUtilArgListDealloc(&args);
    VexUtilSetDealloc(&set);
    return code;
}

std::vector<std::string> commandLines(const std::vector<std::string> &lines, const std::string &prefix)
{
    std::vector<std::string> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [&](const std::string &l) { return l.rfind(prefix, 0) == 0; });
    return out;
}

std::vector<std::string> filesIn(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_F(MacroTest, RecordedSessionPlaysBackIntoAFreshEngine)
{
    initWithFrame();
    const std::string file = path("session.mcr");
    const std::vector<std::string> programCommands = {
        "PLOTXY TYPE=XYENTITIES",
        R"(LOADXYDATA FNAME="C:\data\it\'s.txt","b")",
    };
    std::vector<std::string> recordedStore;
    {
        EventLog events;
        ASSERT_EQ(VexAppMacroRecordStart(file.c_str()), TRUE);
        EXPECT_EQ(VexUtilMacroIsRecordingActive(), TRUE);
        EXPECT_EQ(VexUtilUserMacroIsRecordingActive(), TRUE);
        EXPECT_EQ(VexAppMacroRecordIsAllowed(), FALSE);

        EXPECT_EQ(VexUtilExportSetup("ImageWidth", nullptr, 0.0, 640), SetValueReturnCode_Ok);
        EXPECT_EQ(setFrameDouble("FrameLayout", "Width", 0.1), SetValueReturnCode_Ok);
        EXPECT_EQ(setPageText("Bob's \\ page"), SetValueReturnCode_Ok);
        EXPECT_EQ(setUnknownSet({1, 2, 3, 7}), SetValueReturnCode_Ok);
        EXPECT_EQ(VexUtilMacroRecordExtCommand("Vantrex ZQ", programCommands[0].c_str()), TRUE);
        EXPECT_EQ(VexUtilMacroRecordExtCommand("ZQ", programCommands[1].c_str()), TRUE);
        EXPECT_EQ(VexUtilMacroRecordRawCommand("$!REDRAWALL"), TRUE);
        EXPECT_EQ(VexAppMacroRecordEnd(), TRUE);

        EXPECT_EQ(VexUtilMacroIsRecordingActive(), FALSE);
        EXPECT_EQ(VexAppMacroRecordIsAllowed(), TRUE);
        const auto kinds = events.kinds();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), StateChange_MacroRecordStart), 1);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), StateChange_MacroRecordEnd), 1);
        recordedStore = styleStoreEntries();
    }

    const auto lines = readLines(file);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "#!MC 1000");
    EXPECT_EQ(commandLines(lines, "$!STYLEVALUE").size(), 4u);
    EXPECT_EQ(commandLines(lines, "$!PROGRAMCOMMAND").size(), 2u);
    EXPECT_EQ(lines.back(), "$!REDRAWALL");
    EXPECT_EQ(filesIn(home_), std::vector<std::string>{"session.mcr"}) << "no temporary file is left";

    vxsdkbase::testing::resetEngine();
    initWithFrame();
    ASSERT_NE(styleStoreEntries(), recordedStore);
    FakeProcessor processor;
    processor.registerUnder({"Vantrex ZQ", "VantrexZQ", "ZQ"});
    ASSERT_TRUE(run(file)) << vxsdkbase::testing::lastErrorMessage();
    EXPECT_EQ(styleStoreEntries(), recordedStore);
    EXPECT_EQ(processor.log, programCommands);
}

TEST_F(MacroTest, SuppressFlagKeepsImplicitRecordingOff)
{
    initWithFrame();
    // Parent-lock starts before one style write: 'S' suppressing, 'a'
    // allowing implicit records.
    const struct {
        const char *starts;
        bool recorded;
    } cases[] = {
        {"", true}, {"a", true}, {"aa", true}, {"S", false}, {"Sa", false}, {"aS", false}, {"aSa", false},
    };
    const std::string file = path("suppress.mcr");
    ASSERT_EQ(VexAppMacroRecordStart(file.c_str()), TRUE);
    double value = 1.0;
    std::vector<std::string> expected;
    for (const auto &c : cases) {
        value += 1.0;
        for (const char *s = c.starts; *s; ++s)
            VexUtilParentLockStart(*s == 'S' ? TRUE : FALSE);
        EXPECT_EQ(setFrameDouble("FrameLayout", "Height", value), SetValueReturnCode_Ok) << c.starts;
        // Explicit records do not depend on the flag.
        EXPECT_EQ(VexUtilMacroRecordRawCommand(("$!REDRAWALL # " + std::string(c.starts)).c_str()), TRUE);
        for (const char *s = c.starts; *s; ++s)
            VexUtilParentLockFinish();
        if (c.recorded)
            expected.push_back("$!STYLEVALUE PATH = 'FrameLayout/Height' DVALUE = " + std::to_string(int(value)));
        expected.push_back("$!REDRAWALL # " + std::string(c.starts));
    }
    ASSERT_EQ(VexAppMacroRecordEnd(), TRUE);
    auto lines = readLines(file);
    lines.erase(lines.begin());
    EXPECT_EQ(lines, expected);
}

TEST_F(MacroTest, WritesThatChangeNothingOrOptOutAreNotRecorded)
{
    initWithFrame();
    const VexUniqueID_t firstFrame = VexUtilFrameGetUniqueID();
    ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
    const std::string file = path("quiet.mcr");
    ASSERT_EQ(VexAppMacroRecordStart(file.c_str()), TRUE);
    EXPECT_EQ(setFrameDouble("FrameLayout", "Width", 3.0), SetValueReturnCode_Ok);
    EXPECT_EQ(setFrameDouble("FrameLayout", "Width", 3.0), SetValueReturnCode_DuplicateValue);
    EXPECT_EQ(setFrameDouble("FrameLayout", "Width", -5.0), SetValueReturnCode_ValueRangeError);
    EXPECT_EQ(setFrameDouble("FrameLayout", "Width", 4.0, FALSE), SetValueReturnCode_Ok);
    EXPECT_EQ(setUnknownSet({5}, firstFrame), SetValueReturnCode_Ok) << "another frame, by unique id";
    EXPECT_EQ(setUnknownSet({6}, VexUtilFrameGetUniqueID()), SetValueReturnCode_Ok) << "the current frame";
    ASSERT_EQ(VexAppMacroRecordEnd(), TRUE);
    EXPECT_EQ(commandLines(readLines(file), "$!"),
              (std::vector<std::string>{"$!STYLEVALUE PATH = 'FrameLayout/Width' DVALUE = 3",
                                        "$!STYLEVALUE PATH = 'ZqTest/Members' SETVALUE = [6]"}));
}

TEST_F(MacroTest, CancelLeavesAnExistingFileAlone)
{
    initWithFrame();
    const std::string file = writeMacro("keep.mcr", {"$!REDRAWALL"});
    const std::string before = readFile(file);
    EventLog events;
    ASSERT_EQ(VexAppMacroRecordStart(file.c_str()), TRUE);
    EXPECT_EQ(VexUtilMacroRecordRawCommand("$!QUIT"), TRUE);
    VexAppMacroRecordCancel();
    EXPECT_EQ(VexUtilMacroIsRecordingActive(), FALSE);
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(filesIn(home_), std::vector<std::string>{"keep.mcr"});
    EXPECT_EQ(events.kinds(), (std::vector<int>{StateChange_MacroRecordStart, StateChange_MacroRecordCancel}));
    VexAppMacroRecordCancel(); // nothing records: nothing happens
    EXPECT_EQ(events.kinds().size(), 2u);
}

TEST_F(MacroTest, QuitRecordedThenTheEngineEndsTheRecording)
{
    initEngine();
    const std::string file = path("quit.mcr");
    EventLog events;
    ASSERT_EQ(VexAppMacroRecordStart(file.c_str()), TRUE);
    ASSERT_EQ(VexUtilMacroRecordRawCommand("$!QUIT"), TRUE);
    EXPECT_EQ(VexEngMacroRecordEnd(), TRUE);
    EXPECT_EQ(readLines(file), (std::vector<std::string>{"#!MC 1000", "$!QUIT"}));
    EXPECT_EQ(events.kinds().back(), StateChange_MacroRecordEnd);
    EXPECT_EQ(VexEngMacroRecordEnd(), FALSE) << "no recording left to end";
}

TEST_F(MacroTest, AbnormalShutdownKeepsTheRecordedLines)
{
    initEngine();
    const std::string file = path("crash.mcr");
    const std::string diagnostic = path("diag.mcr");
    ASSERT_EQ(VexAppMacroRecordStart(file.c_str()), TRUE);
    ASSERT_EQ(VexAppDiagnosticMacroRecordStart(diagnostic.c_str(), FALSE, "header"), TRUE);
    ASSERT_EQ(VexUtilMacroRecordExtCommand("ZQ", "PLOTGRID TYPE=THREED"), TRUE);
    VexEngCleanupOnAbnormalShutdown();
    const std::string line = "$!PROGRAMCOMMAND PROCESSOR = 'ZQ' TEXT = 'PLOTGRID TYPE=THREED'";
    EXPECT_EQ(readLines(file), (std::vector<std::string>{"#!MC 1000", line}));
    EXPECT_EQ(readLines(diagnostic), (std::vector<std::string>{"#!MC 1000", "#header", line}));
    EXPECT_EQ(VexUtilMacroIsRecordingActive(), FALSE);
}

TEST_F(MacroTest, DiagnosticRecordingRunsBesideTheUsersAndResumes)
{
    initWithFrame();
    const std::string file = path("diagnostic.mcr");
    EventLog events;
    // The program's fresh header: every line after the first starts with '#'.
    ASSERT_EQ(VexAppDiagnosticMacroRecordStart(file.c_str(), FALSE, "Linux x86_64\n#\n#engine text\n#"), TRUE);
    EXPECT_EQ(VexAppDiagnosticMacroRecordIsEnabled(), TRUE);
    EXPECT_EQ(VexUtilMacroIsRecordingActive(), TRUE) << "the program records its commands for it";
    EXPECT_EQ(VexUtilUserMacroIsRecordingActive(), FALSE);
    EXPECT_EQ(VexAppMacroRecordIsAllowed(), TRUE);
    EXPECT_EQ(VexUtilMacroRecordExtCommand("VantrexZQ", "UPDATESTYLES"), TRUE);
    EXPECT_EQ(setFrameDouble("FrameLayout", "Width", 2.5), SetValueReturnCode_Ok);
    EXPECT_EQ(VexAppDiagnosticMacroRecordStop(TRUE, "2024-01-02-03:04:05 stopped"), TRUE);
    EXPECT_EQ(VexAppDiagnosticMacroRecordIsEnabled(), FALSE);
    EXPECT_EQ(VexAppDiagnosticMacroRecordStop(TRUE, "again"), FALSE);

    ASSERT_EQ(VexAppDiagnosticMacroRecordStart(file.c_str(), TRUE, "2024-01-02-03:05:00 resumed."), TRUE);
    EXPECT_EQ(VexUtilMacroRecordRawCommand("$!REDRAWALL"), TRUE);
    EXPECT_EQ(VexAppDiagnosticMacroRecordStop(FALSE, "not written"), TRUE);

    EXPECT_EQ(readLines(file), (std::vector<std::string>{
                                   "#!MC 1000",
                                   "#Linux x86_64",
                                   "#",
                                   "#engine text",
                                   "#",
                                   "$!PROGRAMCOMMAND PROCESSOR = 'VantrexZQ' TEXT = 'UPDATESTYLES'",
                                   "$!STYLEVALUE PATH = 'FrameLayout/Width' DVALUE = 2.5",
                                   "#2024-01-02-03:04:05 stopped",
                                   "#2024-01-02-03:05:00 resumed.",
                                   "$!REDRAWALL",
                               }));
    for (int kind : events.kinds())
        EXPECT_TRUE(kind < StateChange_MacroRecordStart || kind > StateChange_MacroRecordCancel) << kind;
    // A file that cannot be opened.
    EXPECT_EQ(VexAppDiagnosticMacroRecordStart(path("missing/diag.mcr").c_str(), FALSE, ""), FALSE);
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("does not exist"), std::string::npos);
}

TEST_F(MacroTest, BadRecordingCallsFailWithAText)
{
    initEngine();
    const std::string folderFile = home_;
    const std::string missing = path("no/such/folder/x.mcr");
    const struct {
        const char *what;
        std::function<VexBoolean_t()> call;
        const char *error;
    } cases[] = {
        {"raw while not recording", [] { return VexUtilMacroRecordRawCommand("$!REDRAWALL"); }, "no macro is being recorded"},
        {"ext while not recording", [] { return VexUtilMacroRecordExtCommand("ZQ", "X"); }, "no macro is being recorded"},
        {"end while not recording", [] { return VexAppMacroRecordEnd(); }, "No macro is being recorded"},
        {"start without a name", [] { return VexAppMacroRecordStart(nullptr); }, "No macro file name"},
        {"start into a missing folder", [&] { return VexAppMacroRecordStart(missing.c_str()); }, "does not exist"},
        {"start onto a folder", [&] { return VexAppMacroRecordStart(folderFile.c_str()); }, "is a folder"},
        {"processor without a name", [] { return VexUtilMacroAddCommandCallback("", &FakeProcessor::process); },
         "the processor name is empty"},
        {"processor without a callback", [] { return VexUtilMacroAddCommandCallback("ZQ", nullptr); },
         "the callback is null"},
        {"variable with a bad name", [] { return VexUtilMacroSetMacroVar("1ST", "x"); }, "not a macro variable name"},
        {"variable with a blank", [] { return VexUtilMacroSetMacroVar("MY VAR", "x"); }, "not a macro variable name"},
        {"variable without a value", [] { return VexUtilMacroSetMacroVar("OK", nullptr); }, "the value is null"},
        {"expansion of null", [] {
             char *out = nullptr;
             return VexAppMacroExpandMacroVariables(nullptr, &out);
         },
         "the text is null"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        VexUtilLastErrorMessageClear();
        EXPECT_EQ(c.call(), FALSE);
        EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find(c.error), std::string::npos)
            << vxsdkbase::testing::lastErrorMessage();
    }

    const std::string file = path("twice.mcr");
    ASSERT_EQ(VexAppMacroRecordStart(file.c_str()), TRUE);
    EXPECT_EQ(VexAppMacroRecordStart(path("other.mcr").c_str()), FALSE);
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("being recorded already"), std::string::npos);
    EXPECT_EQ(VexUtilMacroRecordExtCommand("ZQ", "TWO\nLINES"), FALSE);
    EXPECT_NE(vxsdkbase::testing::lastErrorMessage().find("one line"), std::string::npos);
    EXPECT_EQ(VexAppMacroRecordEnd(), TRUE);
    EXPECT_EQ(readLines(file), std::vector<std::string>{"#!MC 1000"});
}
