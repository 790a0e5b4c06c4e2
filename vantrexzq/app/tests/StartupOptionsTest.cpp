#include "TestSupport.h"

#include <zqapp/StartupOptions.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using zqapptest::Arguments;
using Words = std::vector<std::string>;

struct ParseCase {
    const char* what;
    Words arguments;
    Words left;
    Words files;
};

class StartupOptionsParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StartupOptionsParse, LeavesTheEngineItsOptionsAndCollectsFiles)
{
    const ParseCase& c = GetParam();
    Arguments arguments(c.arguments);
    StartupOptions options;
    options.parse(arguments.argc(), arguments.argv());
    EXPECT_EQ(arguments.left(), c.left) << c.what;
    EXPECT_EQ(options.files(), c.files) << c.what;
    EXPECT_EQ(arguments.argv()[arguments.argc()], nullptr) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StartupOptionsParse,
    ::testing::Values(
        ParseCase{"program path only", {"zq"}, {"zq"}, {}},
        ParseCase{"batch and version stay", {"zq", "-b", "-v"}, {"zq", "-b", "-v"}, {}},
        ParseCase{"home folder is taken out", {"zq", "-h", "/opt/zq", "-iconic"}, {"zq", "-iconic"}, {}},
        ParseCase{"home as last argument goes on", {"zq", "-iconic", "-h"}, {"zq", "-iconic", "-h"}, {}},
        ParseCase{"-qm value is collected, -qm dropped", {"zq", "-qm", "a.grid"}, {"zq"}, {"a.grid"}},
        ParseCase{"-qm last is dropped", {"zq", "-qm"}, {"zq"}, {}},
        ParseCase{"-log and its value go", {"zq", "-log", "x.txt", "-quiet"}, {"zq", "-quiet"}, {}},
        ParseCase{"program words are removed", {"zq", "-p", "-n", "-m", "-DEBUG", "-datafile", "-exerciser"}, {"zq"}, {}},
        ParseCase{"-p before a macro", {"zq", "-p", "run.mcr"}, {"zq"}, {"run.mcr"}},
        ParseCase{"files by kind, grid files dropped", {"zq", "case.UNSMRY", "case.EGRID", "run.mcr", "w.frft"},
                  {"zq"}, {"case.UNSMRY", "w.frft", "run.mcr"}},
        ParseCase{"grid file after a flag is dropped", {"zq", "-iconic", "case.EGRID"}, {"zq", "-iconic"}, {}},
        ParseCase{"grid file after an engine option is its value", {"zq", "-style", "case.EGRID"},
                  {"zq", "-style", "case.EGRID"}, {}},
        ParseCase{"capital batch is no flag in the filter", {"zq", "-B", "value"}, {"zq", "-B", "value"}, {}},
        ParseCase{"capital squish takes its next argument along", {"zq", "-SQUISH", "next"},
                  {"zq", "-SQUISH", "next"}, {}},
        ParseCase{"exact squish is removed", {"zq", "-squish", "-nobanner"}, {"zq", "-nobanner"}, {}},
        ParseCase{"second -aut_log goes to the engine", {"zq", "-aut_log", "a.log", "-aut_log", "b.log"},
                  {"zq", "-aut_log", "b.log"}, {}},
        ParseCase{"projects and databases", {"zq", "p.ZQPRJ", "d.vdb", "x.usy"}, {"zq"}, {"x.usy", "p.ZQPRJ", "d.vdb"}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return "Case" + std::to_string(info.index); });

TEST(StartupOptions, ReadsFlagsAndValues)
{
    Arguments arguments({"zq", "-b", "-v", "-exerciser", "-h", "/home/zq", "-aut_port", "4711", "-aut_log", "/tmp/a.log",
                         "--log-zq-macros", "--force-temp-cache-files", "-SQUISH"});
    StartupOptions options;
    options.parse(arguments.argc(), arguments.argv());
    EXPECT_TRUE(options.isBatch());
    EXPECT_TRUE(options.printVersion());
    EXPECT_TRUE(options.isExerciser());
    EXPECT_EQ(options.homeDirectory(), "/home/zq");
    EXPECT_EQ(options.autPort(), 4711);
    EXPECT_EQ(options.autLogFile(), "/tmp/a.log");
    EXPECT_TRUE(options.isEnabled(StartupOptions::LogMacros));
    EXPECT_TRUE(options.isEnabled(StartupOptions::ForceTempCacheFiles));
    EXPECT_TRUE(options.isEnabled(StartupOptions::Squish));
}

TEST(StartupOptions, DefaultsWithOnlyTheProgram)
{
    Arguments arguments({"zq"});
    StartupOptions options;
    options.parse(arguments.argc(), arguments.argv());
    EXPECT_FALSE(options.isBatch() || options.printVersion() || options.isExerciser());
    EXPECT_EQ(options.autPort(), StartupOptions::kDefaultAutPort);
    EXPECT_FALSE(options.isEnabled(StartupOptions::Squish));
    EXPECT_EQ(arguments.argc(), 1);
    // The default log lies in the user's private folder, not a shared one.
    EXPECT_EQ(options.autLogFile().rfind("/AutServer.log"), options.autLogFile().size() - 14);
    EXPECT_NE(options.autLogFile().rfind("/tmp/AutServer.log", 0), 0u);
}

TEST(StartupOptions, NoArgumentsAtAllAreLeftAlone)
{
    int argc = 0;
    char* argv[] = {nullptr};
    StartupOptions options;
    options.parse(argc, argv);
    EXPECT_EQ(argc, 0);
}

TEST(StartupOptions, BadPortStopsParsing)
{
    for (const char* value : {"12x", "x", "-1"}) {
        Arguments arguments({"zq", "-aut_port", value, "-aut_log", "a.log"});
        StartupOptions options;
        try {
            options.parse(arguments.argc(), arguments.argv());
            ADD_FAILURE() << value;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Invalid value supplied for -aut_port argument.");
        }
        EXPECT_EQ(options.autPort(), 0) << value;
        EXPECT_NE(options.autLogFile(), "a.log") << value;
    }
}

TEST(StartupOptions, RegistryIsRefilledByEveryConstruction)
{
    StartupOptions first;
    EXPECT_EQ(StartupOptions::registeredOptionName(StartupOptions::Squish), "-squish");
    EXPECT_EQ(StartupOptions::registeredOptionId("--force-temp-cache-files"), StartupOptions::ForceTempCacheFiles);
    EXPECT_EQ(StartupOptions::registeredOptionId("-SQUISH"), -1);
}

TEST(StartupOptions, TheProcessHoldsOneUntilReplaced)
{
    EXPECT_EQ(vantrexzq::startupOptions(), nullptr);
    StartupOptions& made = vantrexzq::createStartupOptions();
    Arguments arguments({"zq", "-b", "a.usy"});
    made.parse(arguments.argc(), arguments.argv());
    EXPECT_EQ(vantrexzq::startupOptions(), &made);
    StartupOptions& again = vantrexzq::createStartupOptions();
    EXPECT_EQ(vantrexzq::startupOptions(), &again);
    EXPECT_FALSE(again.isBatch()) << "fresh options, not the parsed ones";
    EXPECT_TRUE(again.files().empty());
    vantrexzq::setStartupOptions(nullptr);
    EXPECT_EQ(vantrexzq::startupOptions(), nullptr);
}

} // namespace
