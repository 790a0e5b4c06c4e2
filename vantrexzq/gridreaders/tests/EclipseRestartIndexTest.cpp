// The index of Eclipse INIT and restart files: steps, grids, variables with
// their ranges, wells and positions found by one walk, the index file
// written, reused while current and rebuilt when not.
#include "EclipseRunFixture.h"

#include <zqgridreaders/EclipseRestartIndex.h>
#include <zqgridreaders/FileEclipseRST.h>

#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

// Sets the file's modification time seconds after the epoch.
void setModified(const std::string& path, std::int64_t seconds)
{
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

int indexRun(const std::string& path, FileRSTIndex& index, bool init = false)
{
    FileEclipseRST reader;
    int order = 0;
    const int opened = init ? reader.openInit(path, order) : reader.openRestart(path, order);
    if (opened != 0)
        return opened;
    return init ? index.indexFile(reader) : index.indexRestartSeries(reader);
}

// The values of an indexed array read back from its position.
std::vector<float> arrayAt(const std::string& path, std::uint64_t position, int source, bool init = false)
{
    FileEclipseRST reader;
    int order = 0;
    EXPECT_EQ(init ? reader.openInit(path, order) : reader.openRestart(path, order), 0);
    EXPECT_EQ(reader.reopenAt(path, static_cast<std::int64_t>(position), order, init, source), 0);
    int code = 0;
    std::int32_t count = 0;
    int type = 0;
    EXPECT_EQ(reader.readRecordHeader(code, count, type), 0);
    std::vector<float> values;
    reader.readValuesAsFloat(values, count, type);
    return values;
}

} // namespace

TEST(EclipseRestartIndex, PhaseCodes)
{
    const std::pair<int, int> table[] = {{1, 0}, {2, 1}, {3, 3}, {4, 2}, {5, 4},
                                         {6, 5}, {7, 6}, {1001, 7}, {0, 6}, {8, 6}};
    for (const auto& [phases, code] : table)
        EXPECT_EQ(FileRSTIndex::phaseCodeOf(phases), code) << phases;
}

TEST(EclipseRestartIndex, UnifiedRunStepsVariablesAndWells)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    FileRSTIndex index;
    ASSERT_EQ(indexRun(folder.file("CASE.UNRST"), index), 0);
    EXPECT_FALSE(index.wasLoaded());
    ASSERT_EQ(index.stepCount(), 3);
    ASSERT_EQ(index.gridCount(), 1);
    EXPECT_EQ(index.gridName(0), "GLOBAL");
    EXPECT_EQ(index.gridDimensions(), (std::vector<std::int32_t>{3, 2, 2}));
    EXPECT_EQ(index.variableNames(), (std::vector<std::string>{"PRESSURE", "SWAT"}));
    EXPECT_EQ(index.phaseCode(), 6);
    double minimum = 0, maximum = 0, lower = 0, upper = 0;
    index.variableRange(0, minimum, maximum, lower, upper);
    EXPECT_EQ(minimum, 100.0);
    EXPECT_EQ(maximum, 309.0);
    for (int step = 0; step < 3; ++step) {
        double time = 0, day = 0;
        index.stepTime(step, time, day);
        EXPECT_EQ(time, 10.0 * (step + 1));
        int source = -1;
        std::uint64_t position = 0;
        ASSERT_TRUE(index.arrayPosition(step, 0, 0, source, position));
        EXPECT_EQ(source, 0);
        const std::vector<float> pressure = arrayAt(folder.file("CASE.UNRST"), position, source);
        ASSERT_EQ(pressure.size(), 10u);
        EXPECT_EQ(pressure[3], fixturePressure(step + 1, 3));
    }
    ASSERT_EQ(index.wellCount(), 1);
    EXPECT_EQ(index.wellName(0), "PROD");
    std::int32_t i = 0, j = 0, k = 0, grid = -1;
    index.wellData(0, i, j, k, grid);
    EXPECT_EQ((std::array<std::int32_t, 4>{i, j, k, grid}), (std::array<std::int32_t, 4>{1, 1, 1, 0}));
    EXPECT_TRUE(std::filesystem::exists(folder.file("CASE.zqrst")));
}

TEST(EclipseRestartIndex, IndexFileIsReusedWhileCurrentAndRebuiltOtherwise)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    const std::string source = folder.file("CASE.UNRST");
    const std::string indexPath = folder.file("CASE.zqrst");
    {
        FileRSTIndex first;
        ASSERT_EQ(indexRun(source, first), 0);
    }
    struct Case {
        const char* label;
        std::int64_t sourceTime;
        std::int64_t indexTime;
        bool loaded;
    };
    const Case cases[] = {
        {"index newer", 1000, 2000, true},
        {"same time", 1500, 1500, true},
        {"source newer", 3000, 2000, false},
    };
    for (const Case& c : cases) {
        setModified(source, c.sourceTime);
        setModified(indexPath, c.indexTime);
        FileRSTIndex index;
        ASSERT_EQ(indexRun(source, index), 0) << c.label;
        EXPECT_EQ(index.wasLoaded(), c.loaded) << c.label;
        EXPECT_EQ(index.stepCount(), 3) << c.label;
        EXPECT_EQ(index.variableCount(), 2) << c.label;
        EXPECT_EQ(index.wellCount(), 1) << c.label;
    }
    EXPECT_TRUE(FileRSTIndex::matchesRestartKind(indexPath, true));
    EXPECT_FALSE(FileRSTIndex::matchesRestartKind(indexPath, false));
}

TEST(EclipseRestartIndex, SeparateFilesAcrossGapsWithoutEmptySteps)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeKeywordFile(folder.file("CASE.X0001"), runStep(run, 1)), 0);
    ASSERT_EQ(writeKeywordFile(folder.file("CASE.X0002"), runStep(run, 2, false)), 0);
    ASSERT_EQ(writeKeywordFile(folder.file("CASE.X0040"), runStep(run, 3)), 0);
    FileRSTIndex index;
    ASSERT_EQ(indexRun(folder.file("CASE.X0001"), index), 0);
    ASSERT_EQ(index.stepCount(), 3) << "one step per file, with or without SEQNUM";
    const int sources[] = {1, 2, 40};
    for (int step = 0; step < 3; ++step) {
        int source = 0;
        std::uint64_t position = 0;
        ASSERT_TRUE(index.arrayPosition(step, 0, 0, source, position));
        EXPECT_EQ(source, sources[step]);
        double time = 0, day = 0;
        index.stepTime(step, time, day);
        EXPECT_EQ(time, 10.0 * (step + 1));
        EXPECT_EQ(arrayAt(folder.file("CASE.X0001"), position, source)[0], fixturePressure(step + 1, 0));
    }
    ASSERT_TRUE(std::filesystem::exists(folder.file("CASE.zqrst")));
    FileRSTIndex again;
    ASSERT_EQ(indexRun(folder.file("CASE.X0001"), again), 0);
    EXPECT_TRUE(again.wasLoaded());

    // A step file written after the index makes it stale.
    setModified(folder.file("CASE.zqrst"), 5000);
    for (const char* name : {"CASE.X0001", "CASE.X0002"})
        setModified(folder.file(name), 4000);
    setModified(folder.file("CASE.X0040"), 6000);
    FileRSTIndex stale;
    ASSERT_EQ(indexRun(folder.file("CASE.X0001"), stale), 0);
    EXPECT_FALSE(stale.wasLoaded());

    // The index of the separate files is not that of the unified kind.
    EXPECT_FALSE(FileRSTIndex::matchesRestartKind(folder.file("CASE.zqrst"), true));

    // A gap of 100 numbers ends the run.
    ASSERT_EQ(writeKeywordFile(folder.file("CASE.X0141"), runStep(run, 4)), 0);
    FileRSTIndex gap;
    std::filesystem::remove(folder.file("CASE.zqrst"));
    ASSERT_EQ(indexRun(folder.file("CASE.X0001"), gap), 0);
    EXPECT_EQ(gap.stepCount(), 3);
}

TEST(EclipseRestartIndex, LocalGridsDualPorosityAndSkippedArrays)
{
    TempFolder folder;
    RunSpec run;
    run.localGrid = true;
    std::vector<Keyword> keywords = runUnifiedRestart(run);
    // A dual-porosity sized array, and one that fits no grid.
    keywords.push_back(realKeyword("SOIL", std::vector<float>(20, 0.5f)));
    keywords.push_back(realKeyword("ZCORN", std::vector<float>(96, 1.0f)));
    keywords.push_back(doubleKeyword("RS", std::vector<double>(10, 1.0)));
    ASSERT_EQ(writeKeywordFile(folder.file("CASE.UNRST"), keywords), 0);
    FileRSTIndex index;
    ASSERT_EQ(indexRun(folder.file("CASE.UNRST"), index), 0);
    ASSERT_EQ(index.gridCount(), 2);
    EXPECT_EQ(index.gridName(1), "LGR1");
    EXPECT_EQ(index.variableNames(), (std::vector<std::string>{"PRESSURE", "SWAT", "SOIL"}));
    for (int step = 0; step < 3; ++step) {
        double time = 0, day = 0;
        index.stepTime(step, time, day);
        EXPECT_EQ(time, 10.0 * (step + 1)) << "the local grid's DOUBHEAD leaves the step's time";
        int source = 0;
        std::uint64_t position = 0;
        ASSERT_TRUE(index.arrayPosition(step, 1, 0, source, position));
        EXPECT_EQ(arrayAt(folder.file("CASE.UNRST"), position, source),
                  (std::vector<float>{1.0f * (step + 1), 2.0f * (step + 1), 3.0f * (step + 1), 4.0f * (step + 1)}));
        EXPECT_FALSE(index.arrayPosition(step, 1, 1, source, position)) << "no SWAT in the local grid";
    }
}

TEST(EclipseRestartIndex, WellsMergeByName)
{
    FileRSTIndex index;
    const std::vector<std::int32_t> first = {3, 4, 5, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    index.addWellsFromRestart({"P1", "DUMMY1"}, first, 4, 0);
    const std::vector<std::int32_t> second = {0, 0, 0, 0, 0, 1, 1, 0, 0, 7, 8, 9, 0, 0, 2, 1, 0, 0};
    index.addWellsFromRestart({"P1", "I1"}, second, 6, 1);
    ASSERT_EQ(index.wellCount(), 2);
    std::int32_t i = 0, j = 0, k = 0, grid = 0;
    index.wellData(0, i, j, k, grid);
    EXPECT_EQ((std::array<std::int32_t, 4>{i, j, k, grid}), (std::array<std::int32_t, 4>{3, 4, 5, 0}))
        << "a head I of 0 keeps the earlier head";
    index.wellData(1, i, j, k, grid);
    EXPECT_EQ((std::array<std::int32_t, 4>{i, j, k, grid}), (std::array<std::int32_t, 4>{7, 8, 9, 1}));
    int count = 0, connections = 0;
    index.wellSummary(count, connections);
    EXPECT_EQ(connections, 6);
}

TEST(EclipseRestartIndex, BrokenRecordsEndTheScanWithTheStepsBefore)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    std::string bytes = readBytes(folder.file("CASE.UNRST"));
    const std::vector<std::int64_t> records = recordBoundaries(bytes, true);
    // Cut inside the last step's PRESSURE data.
    writeBytes(folder.file("CASE.UNRST"), bytes.substr(0, static_cast<std::size_t>(records[records.size() - 6] + 7)));
    FileRSTIndex index;
    ASSERT_EQ(indexRun(folder.file("CASE.UNRST"), index), 0);
    EXPECT_EQ(index.stepCount(), 3);
    int source = 0;
    std::uint64_t position = 0;
    EXPECT_TRUE(index.arrayPosition(1, 0, 0, source, position));
    EXPECT_FALSE(index.arrayPosition(2, 0, 0, source, position));

    // A SEQNUM of two values ends the scan after its (empty) step.
    std::vector<Keyword> keywords = runStep(run, 1);
    keywords.push_back(intKeyword("SEQNUM", {2, 3}));
    const std::vector<Keyword> more = runStep(run, 3);
    keywords.insert(keywords.end(), more.begin(), more.end());
    ASSERT_EQ(writeKeywordFile(folder.file("BAD.UNRST"), keywords), 0);
    FileRSTIndex bad;
    ASSERT_EQ(indexRun(folder.file("BAD.UNRST"), bad), 0);
    EXPECT_EQ(bad.stepCount(), 2);
}

TEST(EclipseRestartIndex, InitFileAndAnIndexThatCannotBeWritten)
{
    TempFolder folder;
    RunSpec run;
    run.phases = 5;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    FileRSTIndex index;
    index.markInitial();
    ASSERT_EQ(indexRun(folder.file("CASE.INIT"), index, true), 0);
    EXPECT_EQ(index.stepCount(), 1);
    EXPECT_EQ(index.variableNames(), (std::vector<std::string>{"PORV", "PORO", "PERMX"}));
    EXPECT_EQ(index.phaseCode(), 4);
    EXPECT_TRUE(std::filesystem::exists(folder.file("CASE.zqinit")));
    EXPECT_FALSE(FileRSTIndex::matchesRestartKind(folder.file("CASE.zqinit"), false));

    // An index that cannot be written (a folder in its place): the map is
    // still filled.
    std::filesystem::remove(folder.file("CASE.zqinit"));
    std::filesystem::create_directory(folder.file("CASE.zqinit"));
    FileEclipseRST reader;
    int order = 0;
    ASSERT_EQ(reader.openInit(folder.file("CASE.INIT"), order), 0);
    FileRSTIndex unwritable;
    EXPECT_EQ(unwritable.indexRestartSeries(reader), 18);
    EXPECT_EQ(unwritable.variableCount(), 3);
    EXPECT_NE(loaderErrorMessage(18).find("CASE.zqinit"), std::string::npos);
}
