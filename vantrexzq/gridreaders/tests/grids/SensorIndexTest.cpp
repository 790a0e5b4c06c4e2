#include "GridsTestSupport.h"
#include "SensorMapWriter.h"

#include <zqgridreaders/SensorIndex.h>
#include <zqgridreaders/SensorMapFile.h>

#include <zqgrid/SolutionRecordMaps.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <chrono>

using namespace vantrexzq;
using namespace sensortest;
using gridstest::TempDir;

namespace {

SensorSection wellSection(std::int32_t step, std::vector<SensorWell> wells)
{
    SensorSection section;
    section.label = "WELL";
    section.step = step;
    section.wells = std::move(wells);
    return section;
}

SensorSection saturations(std::int32_t step, std::size_t cells)
{
    SensorSection section = arraySection("SAT", step, cells, 0.25);
    section.second.assign(cells, 0.75);
    return section;
}

// A run of 2 x 2 x 2 cells with sections at steps 0, 0, 3, 3 and 5.
SensorMap runMap(bool bigEndian)
{
    SensorMap map;
    map.bigEndian = bigEndian;
    map.valuesPerRecord = 3;
    map.fillRegular();
    const std::size_t n = static_cast<std::size_t>(map.cellCount());
    map.sections = {
        arraySection("PRES", 0, n, 150.0),
        arraySection("KX", 0, n, 10.0),
        wellSection(0, {{"OLD", 1, {{1, 1, 1}}}}),
        arraySection("PRES", 3, n, 200.0),
        wellSection(3, {{"P1", 1, {{1, 1, 1}, {1, 1, 2}}}, {"I1", -5, {{2, 2, 1}}}}),
        saturations(3, n),
        arraySection("PRES", 5, n, 300.0),
        wellSection(5, {{"P1", 0, {{2, 1, 2}}}, {"P2", -3, {{1, 2, 1}, {1, 2, 2}, {2, 2, 2}}}}),
    };
    map.sections[3].day = 15;
    map.sections[3].month = 3;
    map.sections[3].year = 95;
    return map;
}

struct Indexed {
    TempDir folder{"sensor"};
    std::string path = folder.file("RUN.f71");
    FileSensorIndex restart{false};
    FileSensorIndex initial{true};
    int restartResult = -1;
    int initialResult = -1;

    explicit Indexed(const SensorMap& map)
    {
        map.write(path);
        FileSensorGrid file;
        EXPECT_EQ(0, file.open(path, false));
        restartResult = restart.loadOrBuild(file, nullptr);
        initialResult = initial.loadOrBuild(file, &restart);
    }
};

std::vector<std::string> names(const SolutionFileData& index)
{
    return index.variableNames();
}

} // namespace

TEST(SensorIndex, StepsVariablesAndWellsOfARun)
{
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        Indexed run(runMap(bigEndian));
        ASSERT_EQ(0, run.restartResult);
        ASSERT_EQ(0, run.initialResult);

        ASSERT_EQ(1, run.restart.gridCount());
        EXPECT_EQ("GLOBAL", run.restart.gridName(0));
        EXPECT_EQ((std::vector<std::int32_t>{2, 2, 2}), run.restart.gridDimensions());
        EXPECT_FALSE(run.restart.isInitial());
        EXPECT_TRUE(run.initial.isInitial());

        // Steps 0, 0, 3, 3, 5: two entries; both step-3 sections in the first.
        ASSERT_EQ(2, run.restart.stepCount());
        double time = 0.0, date = 0.0;
        run.restart.stepTime(0, time, date);
        EXPECT_EQ(30.0, time);
        EXPECT_EQ(2449792.0, date);
        EXPECT_EQ((std::vector<std::string>{"PRES", "SW", "SO"}), names(run.restart));
        int source = -1;
        std::uint64_t position = 0;
        for (int v = 0; v < 3; ++v)
            EXPECT_TRUE(run.restart.arrayPosition(0, 0, v, source, position)) << v;
        EXPECT_EQ(0, source);
        EXPECT_TRUE(run.restart.arrayPosition(1, 0, 0, source, position));
        EXPECT_FALSE(run.restart.arrayPosition(1, 0, 1, source, position)) << "no SW at step 5";
        double minimum = 0, maximum = 0, lower = 0, upper = 0;
        run.restart.variableRange(0, minimum, maximum, lower, upper);
        EXPECT_EQ(200.0, minimum);
        EXPECT_EQ(300.0, maximum);
        EXPECT_EQ(1, run.restart.step(0).getGridCode(0));

        // Wells of all steps; the latest first completion of each.
        ASSERT_EQ(3, run.restart.wellCount());
        EXPECT_EQ("P1", run.restart.wellName(0));
        EXPECT_EQ("I1", run.restart.wellName(1));
        EXPECT_EQ("P2", run.restart.wellName(2));
        std::int32_t i = 0, j = 0, k = 0, grid = -1;
        run.restart.wellData(0, i, j, k, grid);
        EXPECT_EQ((std::vector<int>{2, 1, 2, 0}), (std::vector<int>{i, j, k, grid}));
        int wells = 0, largest = 0;
        run.restart.wellSummary(wells, largest);
        EXPECT_EQ(3, largest);
        EXPECT_TRUE(run.restart.wellPosition(0, 0, source, position));
        EXPECT_GT(position, 0u);

        // The initial index: the geometry arrays and the step-0 arrays no
        // later step holds (PRES is time-dependent; the well section is
        // passed over).
        ASSERT_EQ(1, run.initial.stepCount());
        run.initial.stepTime(0, time, date);
        EXPECT_EQ(1900.0, date);
        EXPECT_EQ((std::vector<std::string>{"DELX", "DELY", "H", "DEPTH", "PV", "KX"}), names(run.initial));
        run.initial.variableRange(4, minimum, maximum, lower, upper);
        EXPECT_EQ(100.0, minimum);
        EXPECT_EQ(107.0, maximum);
    }
}

TEST(SensorIndex, StepZeroArraysOfNoLaterStepAreStatic)
{
    SensorMap map = runMap(false);
    map.sections.resize(3);
    Indexed run(map);
    ASSERT_EQ(0, run.restartResult);
    ASSERT_EQ(0, run.initialResult);
    EXPECT_EQ(0, run.restart.stepCount());
    EXPECT_EQ((std::vector<std::string>{"DELX", "DELY", "H", "DEPTH", "PV", "PRES", "KX"}), names(run.initial));
}

TEST(SensorIndex, StepsOutOfOrderBreakTheBuild)
{
    SensorMap map = runMap(false);
    map.sections.push_back(arraySection("PRES", 2, static_cast<std::size_t>(map.cellCount()), 1.0));
    Indexed run(map);
    EXPECT_EQ(2, run.restartResult);
    EXPECT_FALSE(FileAbstract::fileExists(run.folder.file("RUN.zqmap71r"))) << "a failed build writes no index";
}

TEST(SensorIndex, WithoutAFaultSectionThereAreNoSteps)
{
    SensorMap map = runMap(true);
    map.faultSection = false;
    Indexed run(map);
    EXPECT_EQ(0, run.restartResult);
    EXPECT_EQ(0, run.initialResult);
    EXPECT_EQ(0, run.restart.stepCount());
    EXPECT_EQ((std::vector<std::string>{"DELX", "DELY", "H", "DEPTH", "PV"}), names(run.initial));
}

TEST(SensorIndex, AnInvalidHeaderGivesEmptyIndexes)
{
    SensorMap map = runMap(false);
    map.headerLength = 20;
    TempDir folder("sensor");
    std::string bytes = map.bytes();
    bytes[24] ^= 1; // the header's trailing length
    const std::string path = folder.file("RUN.71");
    gridstest::writeText(path, bytes);
    FileSensorGrid file;
    ASSERT_EQ(0, file.open(path, false));
    FileSensorIndex restart(false);
    EXPECT_EQ(0, restart.buildRestartIndex(file));
    EXPECT_EQ(0, restart.gridCount());
}

TEST(SensorIndex, IndexFilesAreReusedUntilTheMapFileChanges)
{
    Indexed run(runMap(false));
    const std::string restartFile = run.folder.file("RUN.zqmap71r");
    const std::string initialFile = run.folder.file("RUN.zqmap71i");
    ASSERT_TRUE(FileSensorIndex::isIndexFile(restartFile));
    ASSERT_TRUE(FileSensorIndex::isIndexFile(initialFile));
    EXPECT_FALSE(FileSensorIndex::isIndexFile(run.path));

    // Equal times keep the files: a marked file is read, not rebuilt.
    FileSensorIndex marked(false);
    ASSERT_TRUE(marked.readIndexFile(restartFile));
    marked.addWell("MARK", 1, 1, 1, 0);
    ASSERT_EQ(0, marked.writeIndexFile(run.path));
    gridstest::setTimeRelativeTo(restartFile, run.path, std::chrono::seconds(0));
    FileSensorGrid file;
    ASSERT_EQ(0, file.open(run.path, false));
    FileSensorIndex reused(false);
    ASSERT_EQ(0, reused.loadOrBuild(file, nullptr));
    EXPECT_EQ(4, reused.wellCount());
    EXPECT_EQ(2, reused.stepCount());
    EXPECT_EQ((std::vector<std::string>{"PRES", "SW", "SO"}), names(reused));

    // A newer map file rebuilds it.
    gridstest::setTimeRelativeTo(run.path, restartFile, std::chrono::seconds(5));
    FileSensorIndex rebuilt(false);
    ASSERT_EQ(0, rebuilt.loadOrBuild(file, nullptr));
    EXPECT_EQ(3, rebuilt.wellCount());
}

TEST(SensorIndex, IndexFilesOfEitherByteOrderRead)
{
    Indexed run(runMap(false));
    // The same index written in the other byte order, as a big-endian
    // machine writes it.
    const std::string path = run.folder.file("OTHER.zqmap71r");
    FileAbstract file(ByteOrderBigEndian, false);
    ASSERT_TRUE(file.open(path, "wb"));
    int wells = 0, largest = 0;
    run.restart.wellSummary(wells, largest);
    const std::int32_t words[7] = {3042, 1, run.restart.gridCount(), run.restart.variableCount(),
                                   run.restart.stepCount(), wells, largest};
    file.writeInt32Array(words, 7);
    run.restart.writeGrids(file);
    run.restart.writeVariables(file);
    run.restart.writeSteps(file);
    run.restart.writeWells(file);
    file.close();

    FileSensorIndex read(false);
    ASSERT_TRUE(read.readIndexFile(path));
    EXPECT_EQ(names(run.restart), names(read));
    ASSERT_EQ(2, read.stepCount());
    double time = 0, date = 0;
    read.stepTime(1, time, date);
    EXPECT_EQ(50.0, time);
    int source = -1;
    std::uint64_t expected = 0, position = 0;
    run.restart.arrayPosition(1, 0, 0, source, expected);
    read.arrayPosition(1, 0, 0, source, position);
    EXPECT_EQ(expected, position);
    EXPECT_EQ(3, read.wellCount());
}

TEST(SensorIndex, AnUnwritableIndexNamesItsFile)
{
    Indexed run(runMap(false));
    FileSensorIndex index(false);
    const std::string missingFolder = run.folder.file("gone/RUN.f71");
    EXPECT_EQ(18, index.writeIndexFile(missingFolder));
    EXPECT_NE(std::string::npos, loaderErrorMessage(18).find("gone/RUN.zqmap71r"));
}
