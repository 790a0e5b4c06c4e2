#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <zqcore/Messages.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

using namespace vantrexzq;
using zqcoretest::EngineTest;
using zqcoretest::FakeMacroEngine;
using zqcoretest::Registered;

namespace {

std::string format(std::string_view text, const std::vector<MessageArg>& args, std::size_t capacity = 1000)
{
    return formatMessage(text, args, capacity);
}

} // namespace

TEST(MessageFormat, ConversionsTakeTheirArgumentsAsData)
{
    struct Case {
        const char* format;
        std::vector<MessageArg> args;
        std::string expected;
    };
    const int answer = 42;
    const std::vector<Case> cases = {
        {"plain text", {}, "plain text"},
        {"%d cells", {1234}, "1234 cells"},
        {"%5d|%-5d|%05d", {7, 7, 7}, "    7|7    |00007"},
        {"%+d %i %u", {3, -4, 5u}, "+3 -4 5"},
        {"%ld %lld %hd %zu", {1L, 2LL, static_cast<short>(3), std::size_t(4)}, "1 2 3 4"},
        {"%x %X %o %#x", {255, 255, 8, 255}, "ff FF 10 0xff"},
        {"%.2f %e %g", {3.14159, 1500.0, 0.5}, "3.14 1.500000e+03 0.5"},
        {"%8.3f|", {2.5}, "   2.500|"},
        {"%s and %s", {"grid.egrid", std::string("run.unrst")}, "grid.egrid and run.unrst"},
        {"[%10s][%-6s][%.3s]", {"right", "left", "truncated"}, "[     right][left  ][tru]"},
        {"%c%c", {'o', 'k'}, "ok"},
        {"100%% done", {}, "100% done"},
        {"%*d|%.*f", {4, 9, 1, 2.25}, "   9|2.2"},
        {"%d", {2.9}, "2"},
        {"%f", {2}, "2.000000"},
        {"%d files", {"three"}, "three files"},
        {"%s", {answer}, "42"},
        {"%s", {static_cast<const char*>(nullptr)}, "(null)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(c.format, c.args), c.expected) << c.format;
}

TEST(MessageFormat, FormatsFromOutsideCannotReachMemory)
{
    // Missing arguments print nothing, %n writes nothing, surplus arguments
    // are dropped, unknown or unfinished conversions stay as they are.
    EXPECT_EQ(format("%s %s %d", {"one"}), "one  ");
    EXPECT_EQ(format("a%nb", {}), "ab");
    int target = 7;
    EXPECT_EQ(format("x%ny", {static_cast<const void*>(&target)}), "xy");
    EXPECT_EQ(target, 7);
    EXPECT_EQ(format("only %d", {1, 2, 3}), "only 1");
    EXPECT_EQ(format("%q and %", {}), "%q and %");
    EXPECT_EQ(format("%5.", {}), "%5.");
    // A huge width is bounded by the buffer.
    const std::string wide = format("%999999999d", {1}, 1000);
    EXPECT_EQ(wide.size(), 999u);
}

TEST(MessageFormat, BufferSizeFollowsTheFormatLength)
{
    EXPECT_EQ(messageBufferSize(0), 1000u);
    EXPECT_EQ(messageBufferSize(744), 1000u);
    EXPECT_EQ(messageBufferSize(745), 1001u);
    EXPECT_EQ(messageBufferSize(2000), 2256u);
}

TEST(MessageFormat, LongTextsAreCutToTheBufferNeverInsideACharacter)
{
    const std::string name(1200, 'a');
    const std::string cut = format("File %s", {name}, messageBufferSize(7));
    EXPECT_EQ(cut.size(), 999u);
    EXPECT_EQ(cut.substr(0, 7), "File aa");

    // "é" is two bytes; a cut that would split it drops it whole.
    const std::string accents = format("%s", {std::string(10, 'x') + "\xC3\xA9"}, 12);
    EXPECT_EQ(accents, std::string(10, 'x'));
    EXPECT_EQ(format("%s", {"abc"}, 0), "");
}

class Messages : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine(testsupport::batchOptions(GetParam_batch()));
        addPageAndFrame();
    }
    virtual bool GetParam_batch() const { return false; }
};

class MessagesInBatch : public Messages {
protected:
    bool GetParam_batch() const override { return true; }
};

TEST_F(Messages, ShowsTheFormattedTextAndAnswersTheReply)
{
    reply() = MessageBoxReply_Yes;
    EXPECT_TRUE(showMessageBox("Loaded %d of %d grids from %s.", MessageQuestion, 2, 3, "case.egrid"));
    reply() = MessageBoxReply_No;
    EXPECT_FALSE(showMessageBox("Really?", MessageQuestion));
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, "Loaded 2 of 3 grids from case.egrid.");
    EXPECT_EQ(shown()[0].type, MessageBoxType_YesNo);
}

TEST_F(Messages, ARunTimeTextIsNeverReadAsAFormat)
{
    const std::string readerText = "bad value %s%s%n at 100%";
    showMessageBox(readerText, MessageError);
    const char* pointerText = "50%d";
    showMessageBox(pointerText, MessageWarning);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, readerText);
    EXPECT_EQ(shown()[0].type, MessageBoxType_Error);
    EXPECT_EQ(shown()[1].text, "50%d");
}

TEST_F(MessagesInBatch, NothingIsShownAndEveryKindAnswersYes)
{
    for (int kind : {MessageError, MessageWarning, MessageInformation, MessageQuestion}) {
        EXPECT_TRUE(showMessageBox("kind %d", kind, kind));
        EXPECT_TRUE(showMessageBox(std::string("text"), kind));
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(Messages, DuringAProgramMacroCommandOnlyErrorsAreShown)
{
    FakeMacroEngine macro;
    Registered<MacroEngineInterface> registered(&macro);
    macro.running = true;
    reply() = MessageBoxReply_No;
    EXPECT_TRUE(showMessageBox("warning", MessageWarning));
    EXPECT_TRUE(showMessageBox("info", MessageInformation));
    EXPECT_TRUE(showMessageBox("question?", MessageQuestion));
    EXPECT_TRUE(shown().empty());
    reply() = MessageBoxReply_Ok;
    EXPECT_TRUE(showMessageBox("error %d", MessageError, 5));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "error 5");
}

TEST_F(Messages, OverwriteIsAskedOnlyForAnExistingFile)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zqcore_overwrite_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "out.png").string();
    std::ofstream(file) << "x";

    EXPECT_TRUE(confirmOverwrite((folder / "missing.png").string()));
    EXPECT_TRUE(confirmOverwrite(folder.string()));
    EXPECT_TRUE(shown().empty());

    reply() = MessageBoxReply_No;
    EXPECT_FALSE(confirmOverwrite(file));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, "The file \"" + file + "\" exists. Are you sure you want to overwrite it?");
    EXPECT_EQ(shown()[0].type, MessageBoxType_YesNo);

    FakeMacroEngine macro;
    Registered<MacroEngineInterface> registered(&macro);
    macro.running = true;
    EXPECT_TRUE(confirmOverwrite(file));
    EXPECT_EQ(shown().size(), 1u);
    std::filesystem::remove_all(folder);
}

TEST_F(MessagesInBatch, OverwriteIsNotAskedInBatchMode)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zqcore_overwrite_batch_" + std::to_string(::getpid()));
    std::ofstream(file) << "x";
    EXPECT_TRUE(confirmOverwrite(file.string()));
    EXPECT_TRUE(shown().empty());
    std::filesystem::remove(file);
}
