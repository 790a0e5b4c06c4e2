// Preprocessing an Eclipse run: the grid cache and the restart and INIT
// indexes written again with their report lines, then reused by a load; a
// run that cannot be opened later, or an index that cannot be written, is a
// failure.
#include "EclipseGridSupport.h"

#include <zqgridreaders/EclipseRestartIndex.h>
#include <zqgridreaders/FileEclipseRST.h>

#include <zqgrid/PreprocessReport.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

// The report lines while it lives.
class ReportLines {
public:
    ReportLines()
    {
        m_previous = setPreprocessReportSink([this](const std::string& text) { lines.push_back(text); });
    }
    ~ReportLines() { setPreprocessReportSink(std::move(m_previous)); }
    std::vector<std::string> lines;

private:
    PreprocessReportSink m_previous;
};

int preprocessRun(const TempFolder& folder, const std::string& name)
{
    EclipseGrid grid;
    return grid.preprocess(GridLoadOptions(folder.file(name), {}));
}

} // namespace

TEST(EclipseGridPreprocess, WritesTheCachesALoadThenUses)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    ReportLines report;
    ASSERT_EQ(preprocessRun(folder, "CASE.EGRID"), 0);
    EXPECT_EQ(report.lines, (std::vector<std::string>{"Successfully created ZQGRID file \n",
                                                      "Successfully created ZQRST file \n",
                                                      "Successfully created ZQINIT file \n"}));
    for (const char* name : {"CASE.zqgrid", "CASE.zqgridi", "CASE.zqrst", "CASE.zqinit"})
        EXPECT_TRUE(std::filesystem::exists(folder.file(name))) << name;
    const auto cacheTime = std::filesystem::last_write_time(folder.file("CASE.zqgrid"));
    const auto restartTime = std::filesystem::last_write_time(folder.file("CASE.zqrst"));

    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT", "CASE.UNRST"}, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(std::filesystem::last_write_time(folder.file("CASE.zqgrid")), cacheTime);
    EXPECT_EQ(std::filesystem::last_write_time(folder.file("CASE.zqrst")), restartTime);
    EXPECT_TRUE(eclipseOf(*grid).getRestartIndex()->wasLoaded());
    EXPECT_TRUE(eclipseOf(*grid).getInitIndex()->wasLoaded());
    EXPECT_EQ(grid->getTimeStepCount(), 3);
}

TEST(EclipseGridPreprocess, RunsWithoutSomeFiles)
{
    struct Case {
        const char* label;
        std::vector<const char*> removed;
        const char* name;
        int result;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no restart files", {"CASE.UNRST"}, "CASE.EGRID", 0,
         {"Successfully created ZQGRID file \n", "Successfully created ZQINIT file \n"}},
        {"the restart file's name", {}, "CASE.UNRST", 0,
         {"Successfully created ZQGRID file \n", "Successfully created ZQRST file \n",
          "Successfully created ZQINIT file \n"}},
        {"neither geometry nor cache", {"CASE.EGRID"}, "CASE.UNRST", 1, {"Unable to locate file @CASE.UNRST\n"}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        RunSpec run;
        ASSERT_EQ(writeRun(folder, "CASE", run), 0);
        for (const char* name : c.removed)
            std::filesystem::remove(folder.file(name));
        ReportLines report;
        EXPECT_EQ(preprocessRun(folder, c.name), c.result) << c.label;
        std::vector<std::string> expected;
        for (std::string line : c.lines) {
            if (line.find('@') != std::string::npos)
                line.replace(line.find('@'), 1, folder.path() + "/");
            expected.push_back(line);
        }
        EXPECT_EQ(report.lines, expected) << c.label;
    }

    // A run whose geometry file is gone but whose cache was made before.
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    ASSERT_EQ(preprocessRun(folder, "CASE.EGRID"), 0);
    std::filesystem::remove(folder.file("CASE.EGRID"));
    std::filesystem::remove(folder.file("CASE.zqrst"));
    ReportLines report;
    EXPECT_EQ(preprocessRun(folder, "CASE.EGRID"), 0);
    EXPECT_EQ(report.lines, (std::vector<std::string>{"Successfully created ZQRST file \n",
                                                      "Successfully created ZQINIT file \n"}));
    EXPECT_TRUE(std::filesystem::exists(folder.file("CASE.zqrst")));
}

TEST(EclipseGridPreprocess, AnIndexThatCannotBeWrittenIsAFailure)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run, false), 0);
    std::filesystem::create_directory(folder.file("CASE.zqrst"));
    ReportLines report;
    EXPECT_EQ(preprocessRun(folder, "CASE.EGRID"), 18);
    EXPECT_EQ(report.lines, (std::vector<std::string>{"Successfully created ZQGRID file \n",
                                                      "Unable to save ZQRST file \n",
                                                      "Successfully created ZQINIT file \n"}));
    // The separate files were indexed all the same (three steps).
    std::filesystem::remove(folder.file("CASE.zqrst"));
    ReportLines again;
    EXPECT_EQ(preprocessRun(folder, "CASE.EGRID"), 0);
    FileEclipseRST reader;
    int order = 0;
    ASSERT_EQ(reader.openRestart(folder.file("CASE.X0001"), order), 0);
    FileRSTIndex index;
    ASSERT_TRUE(index.loadIndex(reader));
    EXPECT_EQ(index.stepCount(), 3);
}

TEST(EclipseGridPreprocess, ReportLinesOfAnyLength)
{
    ReportLines report;
    const std::string name(3000, 'n');
    preprocessReport("Unable to locate file %s\n", name.c_str());
    preprocessReport("%s", "100%");
    ASSERT_EQ(report.lines.size(), 2u);
    EXPECT_EQ(report.lines[0], "Unable to locate file " + name + "\n");
    EXPECT_EQ(report.lines[1], "100%");
}
