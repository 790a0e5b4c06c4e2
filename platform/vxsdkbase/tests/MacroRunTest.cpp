// Running macro files: the program's extended commands, the engine's own
// commands, errors that stop a run, batch mode, macro variables, quit.
#include "MacroTestSupport.h"

#include <dlfcn.h>

#include <algorithm>

using vxsdkbase::testing::lastErrorMessage;
using vxtest::EventLog;
using vxtest::FakeProcessor;
using vxtest::HostMessages;
using vxtest::MacroTest;

namespace {

std::string programCommand(const std::string &processor, const std::string &text)
{
    return "$!PROGRAMCOMMAND PROCESSOR = '" + processor + "' TEXT = '" + text + "'";
}

bool variableDefined(const char *name)
{
    char *out = nullptr;
    const std::string reference = std::string("|") + name + "|";
    const bool defined = VexAppMacroExpandMacroVariables(reference.c_str(), &out) == TRUE;
    VexUtilStringDealloc(&out);
    return defined;
}

bool dataAlterationBuilt()
{
    return !vxsdkbase::testing::isDefaultStub(dlsym(RTLD_DEFAULT, "VexUtilDataAlterX"));
}

} // namespace

TEST_F(MacroTest, OneLineMacroFileSetsAVariable)
{
    initEngine();
    const std::string file = writeMacro("one.mcr", {"$!MacroVariable NAME = 'Dir' VALUE = '/data/run 1'"});
    ASSERT_TRUE(run(file)) << lastErrorMessage();
    EXPECT_EQ(expand("|DIR|/case.vdb"), "/data/run 1/case.vdb");
}

TEST_F(MacroTest, ProgramCommandsReachTheProcessorUnderEachName)
{
    initEngine();
    FakeProcessor processor;
    processor.registerUnder({"Vantrex ZQ", "VantrexZQ", "ZQ"});
    const std::string file = writeMacro("names.mcr", {
                                                         programCommand("Vantrex ZQ", "ONE"),
                                                         programCommand("VantrexZQ", "TWO"),
                                                         programCommand("zq", "THREE"),
                                                         "$!PROGRAMCOMMAND",
                                                         "  PROCESSOR = 'ZQ'",
                                                         "  TEXT = 'FOUR \\'quoted\\' \\\\ end\\\\'",
                                                     });
    ASSERT_TRUE(run(file)) << lastErrorMessage();
    EXPECT_EQ(processor.log, (std::vector<std::string>{"ONE", "TWO", "THREE", "FOUR 'quoted' \\ end\\"}));
}

TEST_F(MacroTest, FailingProgramCommandStopsTheRunWithItsText)
{
    initEngine();
    HostMessages messages;
    messages.install();
    const struct {
        const char *command;
        const char *error;
    } cases[] = {
        {"FAIL Macro command \"PLOTXZ\" is not valid", "failed: Macro command \"PLOTXZ\" is not valid"},
        {"FAILSILENT", "the ZQ command \"FAILSILENT\" failed"},
        {"THROW", "processor exploded"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        FakeProcessor processor;
        processor.registerUnder({"ZQ"});
        messages.shown.clear();
        const auto handlesBefore = vxsdkbase::testing::liveHandleCounts();
        const std::string file =
            writeMacro("fail.mcr", {programCommand("ZQ", "FIRST"), programCommand("ZQ", c.command),
                                    programCommand("ZQ", "NEVER")});
        EXPECT_FALSE(run(file));
        EXPECT_EQ(processor.log, (std::vector<std::string>{"FIRST", c.command}));
        const std::string error = lastErrorMessage();
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find("line 3"), std::string::npos) << error;
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, error);
        EXPECT_EQ(messages.shown[0].kind, MessageBoxType_Error);
        EXPECT_EQ(vxsdkbase::testing::liveHandleCounts().strings, handlesBefore.strings)
            << "the processor's error text is freed";
    }
}

TEST_F(MacroTest, BadFilesAndCommandsStopTheRunNamingTheLine)
{
    initWithFrame();
    HostMessages messages;
    messages.install();
    FakeProcessor processor;
    processor.registerUnder({"ZQ"});
    const struct {
        const char *what;
        std::vector<std::string> lines; // after the header
        const char *error;
    } cases[] = {
        {"unknown command", {"$!REDRAWALL", "$!FROBNICATE X = 1"}, "line 3: unknown command $!FROBNICATE"},
        {"unregistered processor", {programCommand("Other", "X")},
         "no command processor is registered under the name \"Other\""},
        {"undefined variable", {programCommand("ZQ", "LOAD |NOPE|")}, "line 2: the macro variable |NOPE| is not defined"},
        {"open quote", {"$!PAUSE 'never closed"}, "a quoted text is not closed"},
        {"text outside a command", {"HELLO"}, "line 2: text outside a command"},
        {"bad switch", {"$!DRAWGRAPHICS MAYBE"}, "takes TRUE or FALSE"},
        {"unknown attribute", {"$!MACROVARIABLE NAME = 'A' VALUE = '1' COLOR = RED"}, "unknown attribute COLOR"},
        {"missing attribute", {"$!PROGRAMCOMMAND PROCESSOR = 'ZQ'"}, "TEXT is missing"},
        {"refused style value", {"$!STYLEVALUE PATH = 'ExportSetup/ImageWidth' IVALUE = 0"},
         "the style value \"ExportSetup/ImageWidth\" was refused: \"ExportSetup/ImageWidth\" must be from 1"},
        {"two style values", {"$!STYLEVALUE PATH = 'A/B' IVALUE = 1 DVALUE = 2"}, "exactly one of"},
        {"bad set", {"$!STYLEVALUE PATH = 'A/B' SETVALUE = [3-1]"}, "bad range"},
        {"bad variable name", {"$!MACROVARIABLE NAME = '9LIVES' VALUE = 'x'"}, "not a macro variable name"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = c.lines;
        lines.push_back("$!MACROVARIABLE NAME = 'AFTER' VALUE = 'ran'");
        const std::string file = writeMacro("bad.mcr", lines);
        EXPECT_FALSE(run(file));
        EXPECT_NE(lastErrorMessage().find(c.error), std::string::npos) << lastErrorMessage();
        EXPECT_NE(lastErrorMessage().find(file), std::string::npos) << lastErrorMessage();
        EXPECT_FALSE(variableDefined("AFTER")) << "nothing after the failing line runs";
    }
    if (!dataAlterationBuilt()) {
        const std::string file = writeMacro("alter.mcr", {"$!ALTERDATA ", "  EQUATION = '{P} = {X} * 2'"});
        EXPECT_FALSE(run(file));
        EXPECT_NE(lastErrorMessage().find("line 2: $!ALTERDATA is not supported by this engine yet"),
                  std::string::npos)
            << lastErrorMessage();
    }

    std::ofstream(path("noheader.mcr")) << "$!REDRAWALL\n";
    std::ofstream(path("empty.mcr")) << "";
    const struct {
        std::string file;
        const char *error;
    } files[] = {
        {path("missing.mcr"), "the file does not exist"},
        {home_, "not a file"},
        {path("noheader.mcr"), "not a macro file"},
        {path("empty.mcr"), "not a macro file"},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.file);
        EXPECT_FALSE(run(f.file));
        EXPECT_NE(lastErrorMessage().find(f.error), std::string::npos) << lastErrorMessage();
    }
    EXPECT_EQ(VexUtilMacroRunFile(nullptr), FALSE);
    EXPECT_EQ(VexUtilMacroRunFile(""), FALSE);
}

// A few bytes of set text must not make the engine build a huge set: a set
// names at most a million members, repeats counted.
TEST_F(MacroTest, SetsNameAtMostAMillionMembers)
{
    initWithFrame();
    HostMessages messages;
    messages.install();
    const struct {
        const char *set;
        bool accepted;
    } cases[] = {
        {"[1-1000000]", true},
        {"[1-400000, 400001-999999,1000000]", true},
        {"[1-1000001]", false},
        {"[1-600000,700000-1100000]", false},
        {"[1-1000000,1]", false},
        {"[1-999999,5-6]", false},
        {"[1-99999999]", false},
        {"[1-99999999,100000000-199999999,200000000-299999999]", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.set);
        const std::string file =
            writeMacro("set.mcr", {std::string("$!STYLEVALUE PATH = 'ZqTest/Members' SETVALUE = ") + c.set});
        EXPECT_EQ(run(file), c.accepted) << lastErrorMessage();
        const auto entries = vxsdkbase::testing::styleStoreEntries();
        const bool stored = std::any_of(entries.begin(), entries.end(), [](const std::string &e) {
            return e.find("ZqTest/Members = set [1-1000000]") != std::string::npos;
        });
        EXPECT_EQ(stored, c.accepted);
        if (!c.accepted) {
            EXPECT_NE(lastErrorMessage().find("SETVALUE: the set names more than 1000000 members"), std::string::npos)
                << lastErrorMessage();
        }
        vxsdkbase::testing::resetEngine();
        initWithFrame();
        messages.install();
    }
}

TEST_F(MacroTest, BatchModeRunsTheIdleQueueAfterEveryCommand)
{
    const struct {
        bool batch;
        std::vector<std::string> log;
        size_t leftQueued;
    } cases[] = {
        {true, {"IDLE", "idle", "PLAIN", "IDLE", "idle"}, 0},
        {false, {"IDLE", "PLAIN", "IDLE"}, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.batch ? "batch" : "interactive");
        vxsdkbase::testing::resetEngine();
        initEngine(c.batch ? std::vector<std::string>{"-b"} : std::vector<std::string>{});
        FakeProcessor processor;
        processor.registerUnder({"ZQ"});
        const std::string file = writeMacro(
            "idle.mcr", {programCommand("ZQ", "IDLE"), programCommand("ZQ", "PLAIN"), programCommand("ZQ", "IDLE")});
        ASSERT_TRUE(run(file)) << lastErrorMessage();
        EXPECT_EQ(processor.log, c.log);
        EXPECT_EQ(vxsdkbase::testing::idleQueueSize(), c.leftQueued);
    }
}

TEST_F(MacroTest, MacroVariablesExpandInTexts)
{
    initEngine();
    ASSERT_EQ(VexUtilMacroSetMacroVar("A", "alpha"), TRUE);
    ASSERT_EQ(VexUtilMacroSetMacroVar("Path", "/x/y"), TRUE);
    ASSERT_EQ(VexUtilMacroSetMacroVar("EMPTY", ""), TRUE);
    ASSERT_EQ(VexUtilMacroSetMacroVar("_V2", "|A|"), TRUE);
    const struct {
        const char *text;
        const char *expanded; // null: the expansion fails
    } cases[] = {
        {"|A|", "alpha"},
        {"pre|a|post", "prealphapost"},
        {"|A||PATH|/z", "alpha/x/y/z"},
        {"|EMPTY|x", "x"},
        {"|_v2|", "|A|"}, // values are not expanded again
        {"no bars", "no bars"},
        {"a|b", "a|b"},
        {"||", "||"},
        {"|A", "|A"},
        {"|1A|", "|1A|"},
        {"| A |", "| A |"},
        {"x | |A|", "x | alpha"},
        {"|NOPE|", nullptr},
        {"ok |A| then |NOPE|", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        bool ok = false;
        const std::string result = expand(c.text, &ok);
        EXPECT_EQ(ok, c.expanded != nullptr);
        if (c.expanded)
            EXPECT_EQ(result, c.expanded);
        else
            EXPECT_NE(lastErrorMessage().find("|NOPE| is not defined"), std::string::npos);
    }
    // A variable set again takes the new value.
    ASSERT_EQ(VexUtilMacroSetMacroVar("a", "beta"), TRUE);
    EXPECT_EQ(expand("|A|"), "beta");
}

TEST_F(MacroTest, QuitAsksTheQuitQueryAndEndsTheRun)
{
    static bool answer = false;
    static int asked = 0;
    const struct {
        bool answer;
        bool quit;
    } cases[] = {{false, false}, {true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        vxsdkbase::testing::resetEngine();
        initEngine();
        answer = c.answer;
        asked = 0;
        VexUtilQuitAddQueryCallback([]() -> VexBoolean_t {
            ++asked;
            return answer ? TRUE : FALSE;
        });
        EventLog events;
        const std::string file = writeMacro(
            "quit.mcr", {"$!QUIT", "$!MACROVARIABLE NAME = 'AFTER' VALUE = 'ran'"});
        EXPECT_TRUE(run(file)) << lastErrorMessage();
        EXPECT_EQ(asked, 1);
        const auto kinds = events.kinds();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), StateChange_QuitEngine), c.quit ? 1 : 0);
        EXPECT_EQ(variableDefined("AFTER"), !c.quit);
    }
}

TEST_F(MacroTest, PauseShowsAMessageOrPrintsInBatchMode)
{
    const char *line = "$!PAUSE 'it\\'s done'";
    {
        initEngine();
        HostMessages messages;
        messages.install();
        ASSERT_TRUE(run(writeMacro("pause.mcr", {line}))) << lastErrorMessage();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "it's done");
        EXPECT_EQ(messages.shown[0].kind, MessageBoxType_Information);
    }
    vxsdkbase::testing::resetEngine();
    initEngine({"-b"});
    HostMessages messages;
    messages.install();
    testing::internal::CaptureStdout();
    const bool ok = run(writeMacro("pause.mcr", {line}));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ok) << lastErrorMessage();
    EXPECT_NE(printed.find("it's done"), std::string::npos);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MacroTest, RedrawAndDrawingSwitchMarkThePage)
{
    initWithFrame();
    const VexUniqueID_t page = VexUtilPageGetUniqueID();
    const struct {
        const char *what;
        std::vector<std::string> lines;
    } cases[] = {
        {"redraw", {"$!REDRAWALL"}},
        // Drawing a run switched off comes back on when the run ends.
        {"drawing left off", {"$!DRAWGRAPHICS FALSE"}},
        {"drawing off and on", {"$!DRAWGRAPHICS FALSE", "$!DRAWGRAPHICS TRUE"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        vxsdkbase::testing::clearDamage();
        ASSERT_TRUE(run(writeMacro("draw.mcr", c.lines))) << lastErrorMessage();
        EXPECT_TRUE(vxsdkbase::testing::pageIsDamaged(page));
    }
}

TEST_F(MacroTest, NestedRunsWorkUpToALimit)
{
    initEngine();
    HostMessages messages;
    messages.install();
    FakeProcessor processor;
    processor.registerUnder({"ZQ"});
    const std::string inner = writeMacro("inner.mcr", {"$!MACROVARIABLE NAME = 'INNER' VALUE = 'yes'"});
    ASSERT_TRUE(run(writeMacro("outer.mcr", {programCommand("ZQ", "RUN " + inner)}))) << lastErrorMessage();
    EXPECT_EQ(expand("|INNER|"), "yes");

    const std::string self = path("self.mcr");
    writeMacro("self.mcr", {programCommand("ZQ", "RUN " + self)});
    EXPECT_FALSE(run(self));
    EXPECT_NE(lastErrorMessage().find("nest more than 16 deep"), std::string::npos) << lastErrorMessage();
    EXPECT_EQ(messages.shown.size(), 1u) << "only the outermost run shows its error";
}

TEST_F(MacroTest, ShutdownAskedForDuringARunWaitsForItsEnd)
{
    initEngine();
    static int afterShutdown = 0;
    afterShutdown = 0;
    ASSERT_EQ(VexUtilMacroAddCommandCallback("ZQ",
                                             [](const char *text, char **) -> VexBoolean_t {
                                                 if (std::string(text) == "SHUTDOWN")
                                                     VexEngFinalizeShutdown();
                                                 else
                                                     ++afterShutdown;
                                                 return TRUE;
                                             }),
              TRUE);
    const std::string file = writeMacro(
        "shutdown.mcr", {programCommand("ZQ", "SHUTDOWN"), programCommand("ZQ", "MORE")});
    EXPECT_TRUE(run(file));
    EXPECT_EQ(afterShutdown, 1) << "the run ends before the engine is released";
    EXPECT_EQ(VexEngIsInitialized(), FALSE);
}
