#include "GridFileSupport.h"
#include "InterchangeFiles.h"

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/SolutionFileRecords.h>
#include <zqgrid/SolutionIndexes.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

using namespace vantrexzq;
using gridtest::TempFolder;
using gridtest::writeSolution;

namespace {

// Two grids: 4 cells (3 active) and 2 cells.
SolutionGridShape twoGrids()
{
    SolutionGridShape shape;
    shape.cellCounts = {4, 2};
    shape.activeCounts = {3, 2};
    return shape;
}

} // namespace

TEST(FileGenericIndex, InitialIndexIsBuiltReusedAndRebuilt)
{
    TempFolder folder;
    const std::string source = folder.file("RUN.vexinit");
    // A block of grid -1 is passed over.
    writeSolution(source, {"PORO", "PERMX"}, 3, true, {-1, 1}, 3);
    FileGenericIndex index(source, true);
    EXPECT_EQ(folder.file("RUN.zqinit"), index.indexPath());
    ASSERT_TRUE(index.buildInitial(twoGrids(), false));
    EXPECT_EQ(3, index.dataByteOrder());
    EXPECT_EQ(2, index.variableCount());
    EXPECT_EQ(1, index.stepCount());
    double lo, hi, down, up;
    index.variableRange(1, lo, hi, down, up);
    EXPECT_EQ(-3.0, lo);
    EXPECT_EQ(13.0, hi);
    int sourceNumber = -1;
    std::uint64_t position = 0;
    ASSERT_TRUE(index.arrayPosition(0, 1, 1, sourceNumber, position));
    EXPECT_EQ(0, sourceNumber);
    auto data = index.openStepFile(0);
    ASSERT_TRUE(data);
    std::vector<float> values;
    EXPECT_EQ(2, readVariableValuesAt(*data, static_cast<std::int64_t>(position), 1, 2, 2, 1, values));
    EXPECT_EQ(13.0f, values[1]);
    ASSERT_TRUE(fileExists(index.indexPath()));

    // Read back from the index file (equal times keep it).
    gridtest::setModificationTime(source, 1000000000);
    gridtest::setModificationTime(index.indexPath(), 1000000000);
    FileGenericIndex again(source, true);
    ASSERT_TRUE(again.isCurrent());
    EXPECT_EQ(2, again.variableCount());
    EXPECT_EQ(3, again.dataByteOrder());
    ASSERT_TRUE(again.arrayPosition(0, 1, 1, sourceNumber, position));

    // An index a second older than its source is rebuilt; so is a damaged
    // one.
    gridtest::setModificationTime(index.indexPath(), 999999999);
    EXPECT_FALSE(again.isCurrent());
    gridtest::writeBytes(index.indexPath(), gridtest::readBytes(index.indexPath()).substr(0, 30));
    EXPECT_FALSE(again.readIndex());
    EXPECT_EQ(0, again.variableCount());
    ASSERT_TRUE(again.buildInitial(twoGrids(), false));
    EXPECT_EQ(2, again.variableCount());

    // A block that fits neither the cells nor the active cells fails the scan.
    writeSolution(source, {"BAD"}, 3, false, {0}, 2);
    FileGenericIndex bad(source, true);
    EXPECT_FALSE(bad.buildInitial(twoGrids(), true));
    FileGenericIndex missing(folder.file("NONE.vexinit"), true);
    EXPECT_TRUE(missing.buildInitial(twoGrids(), false)) << "no file: an empty map";
    EXPECT_EQ(0, missing.variableCount());
}

TEST(FileGenericIndex, DenseSeriesTakesEveryStepFileOfTheRun)
{
    TempFolder folder;
    for (int step : {1, 2, 4})
        writeSolution(folder.file("RUN_00000" + std::to_string(step) + ".vexrst"), {"PRESSURE", "SWAT"}, step);
    writeSolution(folder.file("RUN_000000.vexrst"), {"PRESSURE"}, 9);
    writeSolution(folder.file("RUN2_000001.vexrst"), {"PRESSURE"}, 5);
    writeSolution(folder.file("RUN_000003.dat"), {"PRESSURE"}, 6);

    FileGenericIndex index(folder.file("RUN_000003.vexrst"), false);
    EXPECT_EQ("RUN", index.baseName());
    EXPECT_EQ(folder.file("RUN.zqrst"), index.indexPath());
    EXPECT_EQ(folder.file("RUN_000001.vexrst"), index.stepFilePath(1));
    ASSERT_TRUE(index.buildSeries(twoGrids()));
    // RUN2_000001 begins with RUN: it is a step too, with source number 1;
    // RUN_000000 and the .dat file are not.
    ASSERT_EQ(4, index.stepCount());
    std::vector<int> sources;
    for (int step = 0; step < index.stepCount(); ++step) {
        std::uint64_t position = 0;
        int source = 0;
        index.stepPosition(step, position, source);
        sources.push_back(source);
    }
    // Names in byte order: RUN2_000001 first.
    EXPECT_EQ((std::vector<int>{1, 1, 2, 4}), sources);
    double time = 0, day = 0;
    index.stepTime(3, time, day);
    EXPECT_EQ(4.0, time);
    EXPECT_DOUBLE_EQ(2451545.0 + 3 + 0.5, day) << "2000-01-04 12:00";

    FileGenericIndex reread(folder.file("RUN_000001.vexrst"), false);
    ASSERT_TRUE(reread.isCurrent());
    EXPECT_EQ(4, reread.stepCount());
    EXPECT_EQ(2, reread.variableCount());
}

TEST(FileVexIndex, SparseSeriesInheritsMissingVariables)
{
    TempFolder folder;
    writeSolution(folder.file("RUN_000001.vexrst"), {"PRESSURE", "SOIL"}, 1);
    writeSolution(folder.file("RUN_000002.vexrst"), {"PRESSURE"}, 2);
    writeSolution(folder.file("RUN_000003.vexrst"), {"PRESSURE"}, 3);
    FileVexIndex index(folder.file("RUN_000002.vexrst"));
    ASSERT_TRUE(index.buildSeries(twoGrids()));
    EXPECT_EQ(3, index.stepCount());
    const int soil = index.findVariable("SOIL");
    int source = 0;
    std::uint64_t position = 0;
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(index.arrayPosition(step, 1, soil, source, position)) << step;
        EXPECT_EQ(1, source) << "SOIL comes from step file 1";
    }
    ASSERT_TRUE(index.arrayPosition(2, 0, index.findVariable("PRESSURE"), source, position));
    EXPECT_EQ(3, source);
    auto file = index.openStepFile(source);
    ASSERT_TRUE(file);
    std::vector<float> values;
    ASSERT_EQ(4, readVariableValuesAt(*file, static_cast<std::int64_t>(position), 0, 4, 3, 1, values));
    EXPECT_EQ(-3.0f, values[0]);
    double time = 0, day = 0;
    index.stepTime(1, time, day);
    EXPECT_EQ(2.0, time);

    // A gap in the numbering, another byte order or an unknown variable
    // fails the sparse build.
    struct Case {
        const char* what;
        std::function<void(const TempFolder&)> make;
    };
    const Case cases[] = {
        {"gap", [](const TempFolder& f) { writeSolution(f.file("RUN_000004.vexrst"), {"PRESSURE"}, 4); }},
        {"byte order", [](const TempFolder& f) { writeSolution(f.file("RUN_000002.vexrst"), {"PRESSURE"}, 2, true); }},
        {"new variable", [](const TempFolder& f) { writeSolution(f.file("RUN_000002.vexrst"), {"SGAS"}, 2); }},
    };
    for (const Case& c : cases) {
        TempFolder run;
        writeSolution(run.file("RUN_000001.vexrst"), {"PRESSURE"}, 1);
        if (std::string(c.what) == "gap")
            writeSolution(run.file("RUN_000002.vexrst"), {"PRESSURE"}, 2);
        c.make(run);
        if (std::string(c.what) == "gap")
            std::filesystem::remove(run.file("RUN_000002.vexrst"));
        FileVexIndex failing(run.file("RUN_000001.vexrst"));
        EXPECT_FALSE(failing.buildSeries(twoGrids())) << c.what;
    }
    FileVexIndex none(folder.file("OTHER_000001.vexrst"));
    EXPECT_FALSE(none.buildSeries(twoGrids())) << "no step files";
}

TEST(FileGenericIndex, IndexGoesWithTheRelocatedFiles)
{
    TempFolder folder;
    const std::string source = folder.file("RUN.vexinit");
    writeSolution(source, {"PORO"}, 3);
    setDerivedFilesInTemp(true);
    FileGenericIndex index(source, true);
    const bool built = index.buildInitial(twoGrids(), false);
    const std::string path = index.indexPath();
    setDerivedFilesInTemp(false);
    ASSERT_TRUE(built);
    EXPECT_EQ(0u, path.rfind(privateTemporaryFolder() + "/", 0)) << path;
    EXPECT_TRUE(fileExists(path));
    EXPECT_FALSE(fileExists(folder.file("RUN.zqinit")));
    removeDerivedFilesInTemp();
    EXPECT_FALSE(fileExists(path));
}
