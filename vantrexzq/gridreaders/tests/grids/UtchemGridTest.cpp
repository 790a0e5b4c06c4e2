#include "GridsTestSupport.h"
#include "UtchemRunWriter.h"

#include <zqgridreaders/UtchemGrid.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridLoaderFactory.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace vantrexzq;
using namespace utchemtest;
using gridstest::TempDir;

namespace {

class UtchemGridLoad : public gridstest::GridEngineTest {};

// A run of 2 x 1 x 2 cells: INPUT, the echo file with one well and the
// pressure and concentration profiles of two times.
struct UtchemRun {
    TempDir folder{"utchem"};
    std::string input = folder.file("INPUT");

    explicit UtchemRun(std::vector<EchoWell> wells = {EchoWell()})
    {
        writeFile(input, UtchemInput().text());
        writeFile(folder.file("RUN.ECHO"), echoText(wells, static_cast<int>(wells.size())));
        writeFile(folder.file("RUN.PRESP"), profileText(2, 1, 2, {1.0, 2.0}, {"PRESSURE"}, 100));
        writeFile(folder.file("RUN.CONCP"), profileText(2, 1, 2, {1.0, 2.0}, {"CONC 1"}, 0));
    }

    std::unique_ptr<OpGrid> open(const std::string& path, int& result, bool reload = false) const
    {
        GridLoaderFactory factory;
        registerUtChemGridType(factory);
        int kind = -1;
        std::unique_ptr<OpGrid> grid = factory.createGridForPath(path, kind);
        if (!grid)
            return nullptr;
        GridLoadOptions options(path, {});
        options.reload = reload;
        result = grid->loadGrid(options);
        return grid;
    }

    std::filesystem::file_time_type timeOf(const std::string& name) const
    {
        return std::filesystem::last_write_time(folder.file(name));
    }
};

} // namespace

TEST_F(UtchemGridLoad, RunConvertsOnceAndOpensAsAGenericGrid)
{
    UtchemRun run;
    int result = -1;
    std::unique_ptr<OpGrid> grid = run.open(run.input, result);
    ASSERT_TRUE(grid);
    ASSERT_EQ(0, result) << loaderErrorMessage(result);
    for (const char* name : {"RUN.vexgrid", "RUN.vexinit", "RUN_000001.vexrst", "RUN_000002.vexrst", "RUN_000001.vexwell"})
        EXPECT_TRUE(FileAbstract::fileExists(run.folder.file(name))) << name;
    EXPECT_EQ(8, grid->getGridKind());
    EXPECT_EQ(4, grid->getGeometry(0)->getCellCount());
    EXPECT_EQ((std::vector<std::string>{"PERMX", "PERMY", "PERMZ", "POROSITY"}), grid->getStaticVariableNames());
    EXPECT_EQ(2, grid->getTimeStepCount());
    EXPECT_EQ((std::vector<std::string>{"CONC 1", "PRESSURE"}), grid->getDynamicVariableNames());
    std::vector<float> pressure;
    grid->readDynamicValues(1, 0, grid->getDynamicVariableSourceIndex(1), 1, pressure);
    EXPECT_EQ((std::vector<float>{111, 111, 112, 112}), pressure);
    EXPECT_EQ((std::vector<std::string>{"1:PROD"}), grid->getSimWellNames());
    EXPECT_EQ((std::vector<std::string>{"SAT. OF PHASE 1", "SAT. OF PHASE 2", "SAT. OF PHASE 3"}),
              grid->getSaturationVariableNames());
    EXPECT_EQ(run.input, grid->getFileName2());

    // Nothing changed: nothing is converted again.
    const auto converted = run.timeOf("RUN.vexgrid");
    const auto step = run.timeOf("RUN_000001.vexrst");
    grid = run.open(run.input, result);
    ASSERT_EQ(0, result);
    EXPECT_EQ(converted, run.timeOf("RUN.vexgrid"));
    EXPECT_EQ(step, run.timeOf("RUN_000001.vexrst"));
}

TEST_F(UtchemGridLoad, ANewerInputConvertsAgainKeepingOtherRunsSteps)
{
    UtchemRun run;
    int result = -1;
    run.open(run.input, result);
    ASSERT_EQ(0, result);
    writeFile(run.folder.file("RUN_000009.vexrst"), "stale");
    writeFile(run.folder.file("OTHER_000001.vexrst"), "another run");
    gridstest::setTimeRelativeTo(run.input, run.folder.file("RUN.vexgrid"), std::chrono::seconds(5));
    // A path of another file of the folder loads its INPUT file.
    auto grid = std::make_unique<UtChemGrid>();
    ASSERT_EQ(0, grid->loadGrid(GridLoadOptions(run.folder.file("RUN.PRESP"), {})));
    EXPECT_FALSE(FileAbstract::fileExists(run.folder.file("RUN_000009.vexrst")));
    EXPECT_TRUE(FileAbstract::fileExists(run.folder.file("OTHER_000001.vexrst")));
    EXPECT_EQ(2, grid->getTimeStepCount());
}

TEST_F(UtchemGridLoad, LoadCodes)
{
    {
        UtchemRun run;
        int result = -1;
        run.open(run.input, result, true);
        EXPECT_EQ(7, result) << "a reload";
    }
    {
        TempDir folder("utchem");
        writeFile(folder.file("RUN.ECHO"), "nothing");
        UtChemGrid grid;
        EXPECT_EQ(1, grid.loadGrid(GridLoadOptions(folder.file("RUN.ECHO"), {}))) << "no INPUT file";
    }
    {
        UtchemRun run;
        UtchemInput broken;
        broken.nxLine = "2 1";
        writeFile(run.input, broken.text());
        int result = -1;
        run.open(run.input, result);
        EXPECT_EQ(24, result);
        EXPECT_NE(std::string::npos, loaderErrorMessage(24).find("IMODE and/or NX"));
    }
}

TEST_F(UtchemGridLoad, WellsLeftOutAreReported)
{
    EchoWell bad;
    bad.id = 2;
    bad.direction = 4;
    UtchemRun run({EchoWell(), bad});
    shown().clear();
    int result = -1;
    std::unique_ptr<OpGrid> grid = run.open(run.input, result);
    ASSERT_EQ(0, result);
    EXPECT_EQ((std::vector<std::string>{"1:PROD"}), grid->getSimWellNames());
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ(MessageBoxType_Warning, shown().front().type);
    EXPECT_NE(std::string::npos, shown().front().text.find("Only 1 of the 2 wells"));
}

TEST(UtchemGridFiles, OutputStemOfARun)
{
    TempDir folder("utchem");
    UtchemInput input;
    input.outputName = "RUN2";
    writeFile(folder.file("INPUT"), input.text());
    writeFile(folder.file("RUN1.ECHO"), "x");
    writeFile(folder.file("RUN2.hist01"), "x");
    writeFile(folder.file("NOTES.txt"), "x");
    EXPECT_EQ("RUN2", findUtChemOutputStem(folder.file("INPUT"))) << "the name on line 26, any letter case";

    input.outputName = "NEITHER";
    writeFile(folder.file("INPUT"), input.text());
    const std::string stem = findUtChemOutputStem(folder.file("INPUT"));
    EXPECT_TRUE(stem == "RUN1" || stem == "RUN2") << stem;
    EXPECT_EQ("", findUtChemOutputStem(folder.file("missing/INPUT")));

    std::string path = folder.file("RUN1.ECHO");
    bool needed = false;
    EXPECT_EQ(0, checkUtChemConversion(path, folder.file("RUN1"), needed));
    EXPECT_EQ(folder.file("INPUT"), path);
    EXPECT_TRUE(needed);
    std::string missing = folder.file("missing/INPUT");
    EXPECT_EQ(1, checkUtChemConversion(missing, folder.file("RUN1"), needed));
}
