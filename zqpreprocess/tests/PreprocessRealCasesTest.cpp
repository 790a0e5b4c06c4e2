// The preprocessor program on real simulator output, run as a program
// without a display: its texts and exit status, the cache files it writes,
// and a later load that takes them as they are.
#include "EclipseGridSupport.h"
#include "PreprocessProgramRun.h"

#include <zqgridreaders/EclipseRestartIndex.h>

#include <zqgridreaders_testsupport/OpmReference.h>

#include <zqgrid/GridGeometry.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vantrexzq;
using namespace zqgridreaderstest;
using opmreference::sharedEclipseFolder;
using zqpreprocesstest::kBanner;
using zqpreprocesstest::runProgram;

namespace {

struct RealRun {
    const char* folder;
    const char* base;
    const char* restart;
};

class PreprocessRealRuns : public ::testing::TestWithParam<RealRun> {};

std::string runName(const ::testing::TestParamInfo<RealRun>& info)
{
    return info.param.folder;
}

} // namespace

TEST_P(PreprocessRealRuns, WritesTheCachesALaterLoadTakes)
{
    if (!std::filesystem::is_directory(sharedEclipseFolder()))
        GTEST_SKIP() << "no simulator output in " << sharedEclipseFolder();
    const RealRun& run = GetParam();
    TempFolder folder;
    for (const auto& entry : std::filesystem::directory_iterator(sharedEclipseFolder() + "/" + run.folder)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = name.substr(name.rfind('.') + 1);
        if (extension == "EGRID" || extension == "INIT" || extension == "UNRST" || extension[0] == 'X')
            std::filesystem::copy_file(entry.path(), folder.file(name));
    }
    const std::string base = run.base;
    std::string output;
    ASSERT_EQ(runProgram({folder.file(base + ".EGRID")}, folder.file("output.txt"), output), 0) << output;
    const bool restart = *run.restart != 0;
    std::string expected = kBanner + "Successfully created ZQGRID file \n\n";
    if (restart)
        expected += "Successfully created ZQRST file \n\n";
    expected += "Successfully created ZQINIT file \n\n\nResult: success!\n";
    EXPECT_EQ(output, expected);
    for (const char* extension : {"zqgrid", "zqinit", "zqrst"})
        EXPECT_EQ(std::filesystem::exists(folder.file(base + "." + extension)), restart || extension[2] != 'r')
            << extension;

    std::vector<std::string> files = {base + ".INIT"};
    if (restart)
        files.push_back(base + "." + run.restart);
    std::map<std::string, std::filesystem::file_time_type> written;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        written[entry.path().filename().string()] = entry.last_write_time();
    int result = -1;
    auto grid = openRun(folder, base + ".EGRID", files, result);
    ASSERT_EQ(result, 0);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        ASSERT_EQ(written.count(name), 1u) << name << " was written by the load";
        EXPECT_EQ(entry.last_write_time(), written[name]) << name << " was written again by the load";
    }
    EXPECT_TRUE(eclipseOf(*grid).getInitIndex()->wasLoaded());
    if (restart) {
        EXPECT_TRUE(eclipseOf(*grid).getRestartIndex()->wasLoaded());
        EXPECT_GT(grid->getTimeStepCount(), 0);
    }
    EXPECT_GT(grid->getGeometry(0)->getCellCount(), 0);
}

const RealRun kRuns[] = {
    {"spe1", "SPE1CASE1", "UNRST"},
    {"spe1sep", "SPE1CASE1_SEP", "X0001"},
    {"spe5", "SPE5CASE1", "UNRST"},
    {"spe10m1", "SPE10_MODEL1", ""},
};

INSTANTIATE_TEST_SUITE_P(Opm, PreprocessRealRuns, ::testing::ValuesIn(kRuns), runName);

TEST(PreprocessProgramRun, FailuresEndWithANonZeroStatus)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    std::string output;
    struct Case {
        const char* label;
        std::vector<std::string> arguments;
        int status;
        std::string tail;
    };
    std::filesystem::create_directory(folder.file("CASE.zqinit"));
    const Case cases[] = {
        {"no grid file", {}, 1, "The default unit system is 1 (FIELD).\n\n\n"},
        {"no geometry and no cache", {folder.file("NONE.EGRID")}, 2,
         "Unable to locate file " + folder.file("NONE.EGRID") + "\n\nUnable to open file.\n\nResult: failure.\n"},
        {"an index that cannot be written", {folder.file("CASE.EGRID")}, 2, "\n\nResult: failure.\n"},
        {"a command-line error", {folder.file("CASE.EGRID"), "-units", "8"}, 1,
         "The default unit system is 1 (FIELD).\n\n\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runProgram(c.arguments, folder.file("output.txt"), output), c.status) << c.label;
        ASSERT_GE(output.size(), c.tail.size()) << c.label;
        EXPECT_EQ(output.substr(output.size() - c.tail.size()), c.tail) << c.label << "\n" << output;
    }
    EXPECT_NE(output.find("Invalid value for units.\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.file("CASE.zqgrid")));
}
