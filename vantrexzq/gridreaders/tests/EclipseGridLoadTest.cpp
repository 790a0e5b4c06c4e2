// An Eclipse run opened as a grid through the factory: the geometry file
// found for the name given, the cache built once and reused, the INIT and
// restart files attached, and the load's refusals.
#include "EclipseGridSupport.h"

#include <zqgridreaders/EclipseFaultsFile.h>
#include <zqgridreaders/EclipseRestartIndex.h>

#include <zqgrid/FaultData.h>
#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridFileKinds.h>
#include <zqgrid/GridGeometry.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace vantrexzq;
using namespace zqgridreaderstest;

TEST(EclipseGridLoad, OpensThroughTheFactoryAndReusesItsCache)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT", "CASE.UNRST"}, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(grid->getGridKind(), 1);
    ASSERT_EQ(grid->getGeometryCount(), 1);
    GridGeometry& geometry = *grid->getGeometry(0);
    EXPECT_EQ(geometry.getDimension(1), 3);
    EXPECT_EQ(geometry.getDimension(2), 2);
    EXPECT_EQ(geometry.getDimension(3), 2);
    EXPECT_EQ(geometry.getCellCount(), activeCount(runActnum(run)));
    EXPECT_TRUE(std::filesystem::exists(folder.file("CASE.zqgridi"))) << "two cells are inactive";
    EXPECT_EQ(grid->getStaticVariableNames(), (std::vector<std::string>{"PERMX", "PORO", "PORV"}));
    EXPECT_EQ(grid->getDynamicVariableNames(), (std::vector<std::string>{"PRESSURE", "SWAT"}));
    EXPECT_EQ(grid->getTimeStepCount(), 3);
    EXPECT_EQ(grid->getSimWellNames(), (std::vector<std::string>{"PROD"}));
    EXPECT_EQ(grid->getFileNameText(1), folder.file("CASE.INIT"));
    EXPECT_EQ(grid->getSaturationName2(), "SWAT");

    GridCacheHeader header;
    ASSERT_TRUE(readCacheHeaderFor(folder.file("CASE.EGRID"), "zqgrid", header));
    EXPECT_EQ(header.version, 2715);
    EXPECT_EQ(header.gridKind, 1);
    EXPECT_EQ(header.selectionName, "DUMMY");

    const auto built = std::filesystem::last_write_time(folder.file("CASE.zqgrid"));
    auto again = openRun(folder, "CASE.EGRID", {"CASE.INIT", "CASE.UNRST"}, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(std::filesystem::last_write_time(folder.file("CASE.zqgrid")), built) << "the cache was reused";
    EXPECT_EQ(again->getGeometry(0)->getCellCount(), geometry.getCellCount());
}

TEST(EclipseGridLoad, GeometryFileOfTheNameGiven)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    struct Case {
        const char* path;
        const char* resolved;
        bool found;
    };
    const Case cases[] = {
        {"CASE.UNRST", "CASE.EGRID", true},
        {"CASE.egrid", "CASE.egrid", false},
        {"CASE.INIT", "CASE.EGRID", true},
        {"NONE.INIT", "NONE.zqgrid", false},
    };
    for (const Case& c : cases) {
        std::string path = folder.file(c.path);
        EXPECT_EQ(resolveEclipseGridFile(path), c.found) << c.path;
        EXPECT_EQ(path, folder.file(c.resolved)) << c.path;
    }
    EXPECT_TRUE(isEGridFile("A.EGR"));
    EXPECT_TRUE(isEGridFile("a/b.egrid"));
    EXPECT_FALSE(isEGridFile("A.GRID"));

    // The restart file's name opens the run; then the cache alone.
    int result = -1;
    auto grid = openRun(folder, "CASE.UNRST", {"CASE.UNRST"}, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(grid->getTimeStepCount(), 3);
    std::filesystem::rename(folder.file("CASE.EGRID"), folder.file("KEEP.EGRID"));
    auto cacheOnly = openRun(folder, "CASE.UNRST", {}, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(cacheOnly->getGeometry(0)->getCellCount(), activeCount(runActnum(run)));
}

TEST(EclipseGridLoad, RefusedFiles)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    RunSpec other;
    other.grid.nx = 4;
    ASSERT_EQ(writeRun(folder, "OTHER", other), 0);
    std::filesystem::copy_file(folder.file("CASE.INIT"), folder.file("CASE.ini"));
    struct Case {
        const char* label;
        std::vector<std::string> files;
        int result;
        int staticVariables;
    };
    const Case cases[] = {
        {"missing", {"NONE.INIT"}, 1, 0},
        {"another grid's INIT", {"OTHER.INIT"}, 19, 0},
        {"another grid's restart", {"OTHER.UNRST"}, 20, 0},
        {"not an Eclipse file", {"CASE.vexinit"}, 19, 0},
        {"an .ini file is attached but not found as the INIT", {"CASE.ini"}, 0, 3},
        {"the first failure ends the list", {"CASE.INIT", "OTHER.UNRST", "CASE.UNRST"}, 20, 3},
    };
    writeBytes(folder.file("CASE.vexinit"), "x");
    for (const Case& c : cases) {
        int result = -1;
        auto grid = openRun(folder, "CASE.EGRID", c.files, result);
        EXPECT_EQ(result, c.result) << c.label;
        EXPECT_EQ(grid->getStaticVariableCount(), c.staticVariables) << c.label;
    }

    // A comparison INIT of another grid keeps its name, not its index.
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT"}, result);
    ASSERT_EQ(result, 0);
    GridLoadOptions comparison(folder.file("CASE.EGRID"), {folder.file("OTHER.INIT")});
    comparison.reload = true;
    comparison.deltaPass = true;
    EXPECT_EQ(grid->loadGrid(comparison), 19);
    auto* eclipse = dynamic_cast<EclipseGrid*>(grid.get());
    ASSERT_NE(eclipse, nullptr);
    EXPECT_EQ(eclipse->getComparisonFileName(), folder.file("OTHER.INIT"));
    EXPECT_EQ(eclipse->getComparisonIndex(), nullptr);

    // The saturation names are set whatever the outcome.
    auto missing = openRun(folder, "NONE.EGRID", {}, result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(missing->getSaturationName1(), "SOIL");
}

TEST(EclipseGridLoad, UnitsAndMapAxesOfTheGeometryFile)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    struct Case {
        std::vector<std::string> gridUnit;
        bool depth;
    };
    const Case cases[] = {{{"METRES", ""}, true}, {{"METRES", "  \t"}, true}, {{"METRES", "GROUND"}, false}};
    for (const Case& c : cases) {
        std::vector<Keyword> keywords = runEGrid(run);
        keywords[1] = charKeyword("GRIDUNIT", c.gridUnit);
        keywords.insert(keywords.begin() + 2, realKeyword("MAPAXES", {0, 100, 0, 0, 100, 0}));
        ASSERT_EQ(writeKeywordFile(folder.file("UNITS.EGRID"), keywords), 0);
        EclipseGrid grid;
        grid.readGridUnits(folder.file("UNITS.EGRID"));
        EXPECT_EQ(grid.isZDepth(), c.depth) << c.gridUnit[1];
    }
}

TEST(EclipseGridLoad, FaultsOfTheRun)
{
    TempFolder folder;
    RunSpec run;
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    writeBytes(folder.file("CASE.FAULTS"), "-- the faults of the run\nFAULTS\n 'F1'  2 2 1 2 1 2 'X' /\n"
                                           " 'F2'  1 3 1 1 1 1 Y- / -- along the first row\n"
                                           " F1 2 9 2 2 2 2 I /\n/\n 'F3' 1 1 1 1 1 1 Z /\n");
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT"}, result);
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(grid->hasFaultData());
    FaultData& faults = *grid->getFaultData();
    EXPECT_EQ(faults.getFaultNames(), (std::vector<std::string>{"F1", "F2"})) << "the list ends at its slash";
    Faults* main = faults.getFaults(0);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->find(0), nullptr);
    EXPECT_EQ(main->find(0)->getFaceCount(), 6) << "four faces, then the two of the second segment inside the grid";
    EXPECT_EQ(main->find(1)->getFaceCount(), 3);
    EXPECT_EQ(readEclipseFaults(folder.file("CASE.INIT"), *grid), -1) << "no FAULTS keyword";

    // A run without a FAULTS file has none.
    std::filesystem::remove(folder.file("CASE.FAULTS"));
    auto plain = openRun(folder, "CASE.EGRID", {}, result);
    ASSERT_EQ(result, 0);
    EXPECT_FALSE(plain->hasFaultData());
}
