#include "GridsTestSupport.h"
#include "UtchemRunWriter.h"

#include <zqgridreaders/UtchemEchoFile.h>
#include <zqgridreaders/UtchemProfiles.h>

#include <zqgrid/SolutionFileRecords.h>

#include <zqcorebase/FileAbstract.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace utchemtest;
using gridstest::TempDir;

namespace {

struct WellRecord {
    std::string name;
    std::int32_t fields[6];
    std::vector<std::array<std::int32_t, 8>> completions;
};

std::vector<WellRecord> readWellFile(const std::string& path)
{
    std::vector<WellRecord> wells;
    FileAbstract file;
    EXPECT_TRUE(file.open(path, "rb"));
    std::int32_t count = 0;
    EXPECT_TRUE(readWellFileHeader(file, count));
    for (std::int32_t w = 0; w < count; ++w) {
        WellRecord well;
        EXPECT_TRUE(readWellRecord(file, well.name, well.fields));
        for (std::int32_t c = 0; c < well.fields[5]; ++c) {
            std::array<std::int32_t, 8> fields{};
            EXPECT_TRUE(readCompletionRecord(file, fields.data()));
            well.completions.push_back(fields);
        }
        wells.push_back(well);
    }
    EXPECT_EQ(0, file.remainingBytes()) << "the file holds what its header says";
    return wells;
}

std::vector<std::int32_t> layersOf(const WellRecord& well)
{
    std::vector<std::int32_t> layers;
    for (const auto& completion : well.completions)
        layers.push_back(completion[5]);
    return layers;
}

} // namespace

TEST(UtchemEcho, WellCountInItsColumns)
{
    TempDir folder("utchem");
    struct Case {
        int column;
        int expected;
    };
    for (const Case& c : {Case{21, 3}, Case{19, 0}, Case{25, 0}}) {
        const std::string base = folder.file("RUN");
        writeFile(folder.file("RUN.ECHO"), echoText({}, 3, c.column));
        FileUtChemEcho echo(base);
        ASSERT_TRUE(echo.open(folder.file("RUN.ECHO")));
        EXPECT_EQ(c.expected, echo.readWellCount()) << "count at column " << c.column;
    }
    FileUtChemEcho echo(folder.file("RUN"));
    writeFile(folder.file("RUN.ECHO"), echoText({}, 3, 25));
    EXPECT_FALSE(echo.convert());
    EXPECT_FALSE(FileAbstract::fileExists(folder.file("RUN_000001.vexwell"))) << "no count, no file";
}

TEST(UtchemEcho, StraightAndDeviatedWells)
{
    EchoWell vertical;
    EchoWell flagged = vertical;
    flagged.id = 2;
    flagged.type = 2;
    flagged.flag = 1;
    flagged.flags = {1, 0, 1, 1};
    EchoWell alongI = vertical;
    alongI.id = 3;
    alongI.direction = 1;
    alongI.first = 2;
    alongI.last = 3;
    EchoWell deviated = vertical;
    deviated.id = 4;
    deviated.type = 3;
    deviated.direction = 4;
    deviated.cells = {{1, 1, 1}, {2, 1, 2}, {2, 2, 3}};
    deviated.nameLine = "      WELL NAME IS ";

    TempDir folder("utchem");
    writeFile(folder.file("RUN.ECHO"), echoText({vertical, flagged, alongI, deviated}, 4));
    FileUtChemEcho echo(folder.file("RUN"));
    ASSERT_TRUE(echo.convert()) << echo.errorText();
    EXPECT_EQ(folder.file("RUN_000001.vexwell"), echo.wellFileName());
    const std::vector<WellRecord> wells = readWellFile(echo.wellFileName());
    ASSERT_EQ(4u, wells.size());

    EXPECT_EQ("1:PROD", wells[0].name);
    EXPECT_EQ(2, wells[0].fields[0]) << "type code 1 is written as 2";
    EXPECT_EQ((std::vector<std::int32_t>{5, 7, 1}), (std::vector<std::int32_t>{wells[0].fields[2], wells[0].fields[3], wells[0].fields[4]}));
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4}), layersOf(wells[0]));
    EXPECT_EQ((std::array<std::int32_t, 8>{1, 1, 0, 5, 7, 4, 3, 3}), wells[0].completions[3]);

    EXPECT_EQ(1, wells[1].fields[0]);
    EXPECT_EQ(3, wells[1].fields[5]);
    EXPECT_EQ((std::vector<std::int32_t>{1, 3, 4}), layersOf(wells[1])) << "only the perforated blocks";
    EXPECT_EQ(2, wells[1].completions[2][7]) << "completion indices count the records";

    EXPECT_EQ((std::vector<std::int32_t>{2, 5, 7}), (std::vector<std::int32_t>{wells[2].fields[2], wells[2].fields[3], wells[2].fields[4]}));
    EXPECT_EQ(3, wells[2].completions[1][3]) << "along I the first index grows";

    EXPECT_EQ("4:", wells[3].name) << "a name line of 19 characters names nothing";
    EXPECT_EQ(3, wells[3].fields[5]);
    EXPECT_EQ(2, wells[3].completions[2][4]);
    EXPECT_EQ(3, wells[3].completions[2][5]);
}

TEST(UtchemEcho, AWellThatCannotBeReadIsLeftOutAndSaidSo)
{
    EchoWell good;
    EchoWell bad = good;
    bad.id = 2;
    bad.direction = 4; // deviated without any cell line
    EchoWell last = good;
    last.id = 3;
    TempDir folder("utchem");
    writeFile(folder.file("run.echo"), echoText({good, bad, last}, 3));
    FileUtChemEcho echo(folder.file("run"));
    EXPECT_FALSE(echo.convert());
    EXPECT_NE(std::string::npos, echo.errorText().find("Only 2 of the 3 wells")) << echo.errorText();
    const std::vector<WellRecord> wells = readWellFile(folder.file("run_000001.vexwell"));
    ASSERT_EQ(2u, wells.size()) << "the file counts the wells it holds";
    EXPECT_EQ("3:PROD", wells[1].name);
}

TEST(UtchemEcho, PathHelpers)
{
    const std::pair<const char*, const char*> extensions[] = {
        {"/runs/case.Input", "INPUT"}, {"/runs/INPUT", ""}, {"/runs/a.b.echo", "ECHO"}, {"/runs/..x", "X"}};
    for (const auto& [path, expected] : extensions)
        EXPECT_EQ(expected, normalizePath(path)) << path;
    EXPECT_EQ("RUN", beforeFirstDot("RUN.vexgrid.x"));
    EXPECT_EQ("RUN", beforeFirstDot("RUN"));
}

TEST(UtchemProfiles, ListingLines)
{
    double time = 0;
    EXPECT_TRUE(parseUtChemTimeLine(" TIME = 1.75 DAYS STEP 3 PV 0.25", time));
    EXPECT_EQ(1.75, time);
    EXPECT_FALSE(parseUtChemTimeLine(" TIME = 1.75 DAYS STEP 3 PV", time));
    EXPECT_FALSE(parseUtChemTimeLine(" TIME = -1 DAYS STEP 3 PV 0.25", time));
    EXPECT_FALSE(parseUtChemTimeLine(" TIMES = 1 DAYS STEP 3 PV 0.25", time));
    std::string name;
    EXPECT_TRUE(parseUtChemVariableLine("  WATER   SAT  IN LAYER  2", name));
    EXPECT_EQ("WATER SAT", name);
    EXPECT_FALSE(parseUtChemVariableLine("  WATER SAT IN LAYERS", name) && name.empty());
    EXPECT_FALSE(parseUtChemVariableLine("  PRESSURE", name));
    std::int32_t nx = 0, ny = 0, nz = 0;
    EXPECT_TRUE(parseUtChemDimensions(" NX = 4 NY = 3 NZ = 2", nx, ny, nz));
    EXPECT_EQ(3, ny);
    EXPECT_FALSE(parseUtChemDimensions(" NX = 4 NY = 3", nx, ny, nz));
    EXPECT_FALSE(parseUtChemDimensions(" NX = 4 NY = 0 NZ = 2", nx, ny, nz));
}

TEST(UtchemProfiles, StepFilesOfTheProfiles)
{
    TempDir folder("utchem");
    writeFile(folder.file("RUN.PRESP"), profileText(2, 1, 2, {1.75, 3.0}, {"PRESSURE"}, 100));
    writeFile(folder.file("RUN.CONCP"), profileText(2, 1, 2, {1.75, 3.0}, {"CONC 1", "CONC 2"}, 0));
    writeFile(folder.file("RUN.VISC"), profileText(10, 1, 1, {1.0}, {"VISC"}, 0));
    UtChemGridData data(folder.file("RUN"));
    EXPECT_FALSE(data.convert()) << "the VISC profile has a single dimension";
    EXPECT_NE(std::string::npos, data.errorText().find("RUN.VISC"));

    FileAbstract file;
    ASSERT_TRUE(file.open(folder.file("RUN_000001.vexrst"), "rb"));
    std::int32_t grids = 0, dateTime[6];
    double time = 0;
    int order = 0;
    ASSERT_TRUE(readSolutionHeader(file, grids, dateTime, time, order));
    EXPECT_EQ((std::vector<std::int32_t>{2000, 1, 2, 18, 0, 0}), std::vector<std::int32_t>(dateTime, dateTime + 6));
    EXPECT_EQ(1.75, time);
    std::vector<std::string> names;
    std::vector<float> pressure;
    std::string name, units;
    while (readVariableName(file, name, units)) {
        names.push_back(name);
        std::int32_t grid = 0, count = 0;
        file.readInt32Array(&grid, 1);
        file.readInt32Array(&count, 1);
        std::vector<float> values(static_cast<std::size_t>(count));
        file.readFloatArray(values.data(), values.size());
        if (name == "PRESSURE")
            pressure = values;
    }
    EXPECT_EQ((std::vector<std::string>{"PRESSURE", "CONC 1", "CONC 2"}), names) << "the second profile appends";
    EXPECT_EQ((std::vector<float>{101, 101, 102, 102}), pressure);
    EXPECT_TRUE(FileAbstract::fileExists(folder.file("RUN_000002.vexrst")));
    EXPECT_FALSE(FileAbstract::fileExists(folder.file("RUN_000003.vexrst")));
}

TEST(UtchemProfiles, ShortLayersAndOnlyThisRunsOldSteps)
{
    TempDir folder("utchem");
    for (const char* name : {"RUN_000001.vexrst", "RUN_000007.vexrst", "RUN2_000001.vexrst", "RUN_X_000001.vexrst",
                             "RUN_000001.vexwell"})
        writeFile(folder.file(name), "old");
    // One layer of two: the other layer's cells have no value.
    writeFile(folder.file("RUN.SATP"), comments(4) + " NX = 2 NY = 1 NZ = 2\n TIME = 5 DAYS STEP 1 PV 0.5\n"
                                                     " SAT   IN LAYER 1\n0.5 0.6\n");
    UtChemGridData data(folder.file("RUN"));
    ASSERT_TRUE(data.convert()) << data.errorText();
    EXPECT_FALSE(FileAbstract::fileExists(folder.file("RUN_000007.vexrst"))) << "this run's old steps go";
    for (const char* name : {"RUN2_000001.vexrst", "RUN_X_000001.vexrst", "RUN_000001.vexwell"})
        EXPECT_TRUE(FileAbstract::fileExists(folder.file(name))) << name << " stays";

    FileAbstract file;
    ASSERT_TRUE(file.open(folder.file("RUN_000001.vexrst"), "rb"));
    std::int32_t grids = 0, dateTime[6];
    double time = 0;
    int order = 0;
    ASSERT_TRUE(readSolutionHeader(file, grids, dateTime, time, order));
    std::string name, units;
    ASSERT_TRUE(readVariableName(file, name, units));
    std::int32_t grid = 0, count = 0;
    file.readInt32Array(&grid, 1);
    file.readInt32Array(&count, 1);
    EXPECT_EQ(4, count);
    std::vector<float> values(4);
    file.readFloatArray(values.data(), 4);
    EXPECT_EQ((std::vector<float>{0.5f, 0.6f, -999999.0f, -999999.0f}), values);
}
