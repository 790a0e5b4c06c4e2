#include "GridFileSupport.h"
#include "GridFixtures.h"
#include "InterchangeFiles.h"

#include <zqgrid/GenericGrid.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridLoaderFactory.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

using namespace vantrexzq;
using gridtest::TempFolder;

namespace {

class GenericGridLoad : public gridtest::GridEngineTest {};

// A run of one 2 x 1 x 2 grid (cell 4 inactive) with static values, two
// step files (the second without SWAT) and a well file of step 1.
struct RunFolder {
    TempFolder folder;
    std::string grid = folder.file("RUN.vexgrid");
    std::string init = folder.file("RUN.vexinit");
    std::string wells = folder.file("RUN_000001.vexwell");

    RunFolder()
    {
        gridtest::writeVexgrid(grid, true, false, {{1, 1}, {2, 1}, {3, 1}, {4, 0}});
        gridtest::writeSolution(init, {"PORO", "PERMX"}, 5, false, {0}, 4, 1);
        gridtest::writeSolution(folder.file("RUN_000001.vexrst"), {"PRESSURE", "SWAT"}, 1, true, {0}, 4, 1);
        gridtest::writeSolution(folder.file("RUN_000002.vexrst"), {"PRESSURE"}, 2, true, {0}, 4, 1);
        FileAbstract file;
        EXPECT_TRUE(file.open(wells, "wb"));
        writeWellFileHeader(file, 2);
        const std::int32_t producer[4] = {0, 1, 1, 1}, injector[4] = {0, 2, 1, 2};
        writeWellRecord(file, "P1", 1, producer, 1);
        writeCompletionRecord(file, producer, 1);
        writeWellRecord(file, "I1", 2, injector, 0);
    }

    std::unique_ptr<OpGrid> open(const std::vector<std::string>& files, int& result, bool sparse = false) const
    {
        GridLoaderFactory factory;
        registerGridLibraryTypes(factory);
        int kind = -1;
        std::unique_ptr<OpGrid> opened = factory.createGridForPath(grid, kind);
        EXPECT_EQ(9, kind);
        auto* generic = dynamic_cast<GenericGrid*>(opened.get());
        EXPECT_NE(nullptr, generic);
        if (!generic)
            return nullptr;
        generic->setUseSparseRestartIndex(sparse);
        result = opened->loadGrid(GridLoadOptions(grid, files));
        return opened;
    }
};

std::vector<float> staticValues(OpGrid& grid, const std::string& name)
{
    std::vector<float> values;
    const auto& names = grid.getStaticVariableNames();
    const auto at = std::find(names.begin(), names.end(), name);
    if (at != names.end())
        grid.readStaticValues(0, grid.getStaticVariableSourceIndex(int(at - names.begin())), 1, values);
    return values;
}

std::vector<float> stepValues(OpGrid& grid, int step, const std::string& name)
{
    std::vector<float> values;
    const auto& names = grid.getDynamicVariableNames();
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end() || grid.readDynamicValues(step, 0, grid.getDynamicVariableSourceIndex(int(at - names.begin())), 1, values) <= 0)
        values.clear();
    return values;
}

} // namespace

TEST_F(GenericGridLoad, RunWithValuesStepsAndWellsThroughTheFactory)
{
    RunFolder run;
    for (bool sparse : {false, true}) {
        SCOPED_TRACE(sparse ? "sparse index" : "dense index");
        int result = -1;
        std::unique_ptr<OpGrid> grid = run.open({run.init, run.folder.file("RUN_000001.vexrst"), run.wells}, result, sparse);
        ASSERT_TRUE(grid);
        ASSERT_EQ(0, result);
        ASSERT_EQ(1, grid->getGeometryCount());
        EXPECT_EQ(3, grid->getGeometry(0)->getCellCount());
        EXPECT_TRUE(fileExists(run.folder.file("RUN.zqgrid")));

        // The grid lists variables by name; values come by source order.
        EXPECT_EQ((std::vector<std::string>{"PERMX", "PORO"}), grid->getStaticVariableNames());
        EXPECT_EQ((std::vector<float>{-5, 15, 15, 15}), staticValues(*grid, "PERMX"));

        ASSERT_EQ(2, grid->getTimeStepCount());
        EXPECT_EQ(2.0, grid->getTimeAt(1));
        EXPECT_EQ((std::vector<float>{-2, 2, 2, 2}), stepValues(*grid, 1, "PRESSURE"));
        // SWAT of step 2 is inherited from step 1 through the sparse index
        // only.
        const std::vector<float> inherited = sparse ? std::vector<float>{-1, 11, 11, 11} : std::vector<float>{};
        EXPECT_EQ(inherited, stepValues(*grid, 1, "SWAT"));
        const int pressure = grid->getDynamicVariableSourceIndex(0);
        EXPECT_EQ(2.0f, grid->getCellValue(1, 0, 2, 1, 1, pressure, 1));
        EXPECT_EQ(-1.0f, grid->getCellValue(0, 0, 1, 1, 1, pressure, 1));

        EXPECT_EQ((std::vector<std::string>{"P1", "I1"}), grid->getSimWellNames());
        EXPECT_EQ(run.folder.file("RUN"), dynamic_cast<GenericGrid&>(*grid).getWellFileBase());
    }
}

TEST_F(GenericGridLoad, CacheIsKeptAtEqualTimeAndRebuiltWhenOlder)
{
    RunFolder run;
    int result = -1;
    ASSERT_TRUE(run.open({}, result));
    ASSERT_EQ(0, result);
    const std::string cache = run.folder.file("RUN.zqgrid");
    const auto topZ = [&] {
        int code = -1;
        std::unique_ptr<OpGrid> grid = run.open({}, code);
        EXPECT_EQ(0, code);
        return grid && code == 0 ? grid->getGeometry(0)->getCell(1, 1, 1).getCorner(0).z() : -1.0f;
    };
    const float original = topZ();
    // A grid file moved down by 10 with the cache's time: the cache stands.
    gridtest::writeVexgrid(run.grid, true, false, {{1, 1}, {2, 1}, {3, 1}, {4, 0}}, 8, 0, "MAIN", 10.0f);
    gridtest::setModificationTime(run.grid, 1000000000);
    gridtest::setModificationTime(cache, 1000000000);
    EXPECT_EQ(original, topZ());
    // A second newer: built again.
    gridtest::setModificationTime(run.grid, 1000000001);
    EXPECT_NEAR(10.0, std::abs(topZ() - original), 1e-4);
}

TEST_F(GenericGridLoad, FailuresEndTheCompanionList)
{
    RunFolder run;
    gridtest::writeSolution(run.folder.file("BAD.vexinit"), {"PORO"}, 5, false, {0}, 2, 1);
    gridtest::touch(run.folder.file("RUN.txt"));
    struct Case {
        const char* what;
        std::vector<std::string> files;
        int result;
        std::size_t staticCount;
        std::size_t wells;
    };
    const Case cases[] = {
        {"companion of another kind", {run.init, run.folder.file("RUN.txt"), run.wells}, 19, 2, 0},
        {"value block of no fitting size", {run.folder.file("BAD.vexinit"), run.wells}, 2, 0, 0},
        {"wells before the failure stay", {run.wells, run.folder.file("RUN.txt")}, 19, 0, 2},
    };
    for (const Case& c : cases) {
        int result = -1;
        std::unique_ptr<OpGrid> grid = run.open(c.files, result);
        ASSERT_TRUE(grid) << c.what;
        EXPECT_EQ(c.result, result) << c.what;
        EXPECT_EQ(c.staticCount, grid->getStaticVariableNames().size()) << c.what;
        EXPECT_EQ(c.wells, grid->getSimWellNames().size()) << c.what;
    }
    std::filesystem::remove(run.grid);
    int result = -1;
    run.open({}, result);
    EXPECT_EQ(1, result) << "no grid file";
}
