// The grid cache of an Eclipse run: coarsened grids (CORSNUM) and their
// values, the non-neighbour-connection file, GRID files with local grids and
// coarsening groups, and dual-porosity EGRID files.
#include "EclipseGridSupport.h"

#include <zqgridreaders/EclipseCoarsening.h>

#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridGeometry.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

void setModified(const std::string& path, std::int64_t seconds)
{
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(seconds);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

int cacheVersion(const TempFolder& folder, const std::string& source)
{
    GridCacheHeader header;
    return readCacheHeaderFor(folder.file(source), "zqgrid", header) ? header.version : 0;
}

// A 3 x 2 x 2 run whose cells 1 and 2 form coarse group 5 (cell 2 without
// pore volume), cell 4 forms group 7 without any pore volume, and cells 10
// and 11 have neither: 8 active cells, 10 shown.
struct CoarsenedRun {
    RunSpec run;
    std::vector<float> corsnum{0, 5, 5, 0, 7, 0, 0, 0, 0, 0, 0, 0};
    CoarsenedRun()
    {
        run.porv = {100, 100, 0, 100, 0, 100, 100, 100, 100, 100, 0, 0};
        run.actnum = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
        run.actnum[2] = 0;
        run.actnum[4] = 0;
    }
};

} // namespace

TEST(EclipseCoarsening, ListingOfCoarseBlocks)
{
    const CoarsenedRun c;
    CoarseningMap map(c.run.porv, c.corsnum);
    EXPECT_TRUE(map.hasGroups());
    EXPECT_EQ(map.activeCount(), 8);
    EXPECT_EQ(map.expandedToActive(), (std::vector<std::int32_t>{0, 1, 1, 2, 0, 3, 4, 5, 6, 7}));
    EXPECT_EQ(map.listedPosition(4), 4);
    EXPECT_EQ(map.listedPosition(10), -1);
    std::vector<float> values{10, 11, 12};
    EXPECT_EQ(map.expand(values, 3), 10);
    EXPECT_EQ(values[2], 11.0f);
    EXPECT_TRUE(std::isnan(values[9])) << "beyond the values read: missing";
    EXPECT_FALSE(CoarseningMap({1, 0}, {0, 3}).hasGroups()) << "a group without pore volume only";
}

TEST(EclipseGridCache, CoarsenedRunShowsTheValueOfEachBlocksFirstActiveCell)
{
    TempFolder folder;
    const CoarsenedRun c;
    ASSERT_EQ(writeRun(folder, "CASE", c.run, true, {realKeyword("CORSNUM", c.corsnum)}), 0);
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {"CASE.INIT", "CASE.UNRST"}, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(cacheVersion(folder, "CASE.EGRID"), 2718);
    EXPECT_EQ(grid->getGeometry(0)->getCellCount(), 10);
    EXPECT_TRUE(grid->getGeometry(0)->getCell(2, 2, 1)) << "cell 4, a coarse block without pore volume";

    const int porv = 0, poro = 1, corsnum = 3;
    ASSERT_EQ(grid->getStaticVariableNames(), (std::vector<std::string>{"CORSNUM", "PERMX", "PORO", "PORV"}));
    std::vector<float> values(12);
    ASSERT_EQ(grid->readStaticValues(0, poro, 1, values), 10);
    const std::size_t shown[10] = {0, 1, 1, 2, 0, 3, 4, 5, 6, 7};
    for (std::size_t n = 0; n < 10; ++n)
        EXPECT_EQ(values[n], fixturePoro(shown[n])) << n;
    values.assign(12, 0.0f);
    EXPECT_EQ(grid->readStaticValues(0, porv, 1, values), 12) << "the pore volumes as stored";
    values.assign(12, 0.0f);
    EXPECT_EQ(grid->readStaticValues(0, corsnum, 1, values), 12) << "CORSNUM as stored";
    values.assign(12, 0.0f);
    ASSERT_EQ(grid->readDynamicValues(0, 0, 0, 1, values), 10);
    EXPECT_EQ(values[2], fixturePressure(1, 1));
    EXPECT_EQ(grid->getCellValue(0, 0, 3, 1, 1, 0, 1), fixturePressure(1, 1)) << "cell 2 shows cell 1";
    EXPECT_EQ(grid->getCellValue(0, 0, 2, 2, 1, 0, 1), fixturePressure(1, 0)) << "group 7 shows active cell 0";
    EXPECT_TRUE(std::isnan(grid->getCellValue(0, 0, 2, 2, 2, 0, 1))) << "cell 10: neither";
    EXPECT_EQ(grid->getCellValue2(0, 3, 1, 1, porv), 0.0f);

    // A cache written before coarsening was known is built again.
    TempFolder plain;
    ASSERT_EQ(writeRun(plain, "CASE", c.run), 0);
    auto first = openRun(plain, "CASE.EGRID", {}, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(cacheVersion(plain, "CASE.EGRID"), 2715);
    ASSERT_EQ(writeKeywordFile(plain.file("CASE.INIT"), runInit(c.run, {realKeyword("CORSNUM", c.corsnum)})), 0);
    setModified(plain.file("CASE.EGRID"), 1000);
    setModified(plain.file("CASE.INIT"), 1000);
    setModified(plain.file("CASE.zqgrid"), 2000);
    auto second = openRun(plain, "CASE.EGRID", {"CASE.INIT"}, result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(cacheVersion(plain, "CASE.EGRID"), 2718);
    EXPECT_EQ(second->getGeometry(0)->getCellCount(), 10);
}

TEST(EclipseGridCache, ConnectionFileBesideTheCache)
{
    TempFolder folder;
    RunSpec run;
    run.actnum = std::vector<std::int32_t>(12, 1);
    ASSERT_EQ(writeRun(folder, "CASE", run), 0);
    std::vector<Keyword> keywords = runEGrid(run);
    std::vector<std::int32_t> head(10, 0);
    head[0] = 2;
    keywords.push_back(intKeyword("NNCHEAD", head));
    keywords.push_back(intKeyword("NNC1", {1, 2}));
    keywords.push_back(intKeyword("NNC2", {4, 8}));
    ASSERT_EQ(writeKeywordFile(folder.file("CASE.EGRID"), keywords), 0);
    int result = -1;
    auto grid = openRun(folder, "CASE.EGRID", {}, result);
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(std::filesystem::exists(folder.file("CASE.zqnnc")));
    EXPECT_EQ(grid->getGeometry(0)->getFaceCount(), 2);

    // Without connections the run keeps no connection file.
    ASSERT_EQ(writeKeywordFile(folder.file("CASE.EGRID"), runEGrid(run)), 0);
    setModified(folder.file("CASE.zqgrid"), 1000);
    setModified(folder.file("CASE.zqnnc"), 1000);
    auto rebuilt = openRun(folder, "CASE.EGRID", {}, result);
    ASSERT_EQ(result, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.file("CASE.zqnnc")));
    EXPECT_EQ(rebuilt->getGeometry(0)->getFaceCount(), 0);
}

namespace {

Keyword coords(std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t position, std::int32_t active,
               std::int32_t group = 0)
{
    if (group > 0)
        return intKeyword("COORDS", {i, j, k, position, active, group, 1});
    return intKeyword("COORDS", {i, j, k, position, active});
}

// The corners of a unit cell at (x, y, z), in the GRID file's order.
Keyword corners(float x, float y, float z, float size)
{
    std::vector<float> values;
    for (int p = 0; p < 8; ++p)
        values.insert(values.end(), {x + size * float(p & 1), y + size * float((p >> 1) & 1), z + size * float(p >> 2)});
    return realKeyword("CORNERS", values);
}

// A 2 x 2 x 1 GRID file (cell (2, 2, 1) inactive, cell (1, 2, 1) in coarse
// group 3) and a local grid of 2 x 2 x 1 cells in cell (1, 1, 1).
std::vector<Keyword> gridFile()
{
    std::vector<Keyword> keywords = {intKeyword("DIMENS", {2, 2, 1})};
    int position = 1;
    for (std::int32_t j = 1; j <= 2; ++j)
        for (std::int32_t i = 1; i <= 2; ++i) {
            keywords.push_back(coords(i, j, 1, position, i == 2 && j == 2 ? 0 : 1, i == 1 && j == 2 ? 3 : 0));
            keywords.push_back(corners(100.0f * float(i - 1), 100.0f * float(j - 1), 1000.0f, 100.0f));
            ++position;
        }
    keywords.push_back(charKeyword("LGR", {"LGR1", "GLOBAL"}));
    keywords.push_back(intKeyword("LGRILG", {1, 1, 1, 1, 1, 1, 1, 0, 2, 2, 1}));
    position = 1;
    for (std::int32_t j = 1; j <= 2; ++j)
        for (std::int32_t i = 1; i <= 2; ++i) {
            keywords.push_back(coords(i, j, 1, position++, 1));
            keywords.push_back(corners(50.0f * float(i - 1), 50.0f * float(j - 1), 1000.0f, 50.0f));
        }
    return keywords;
}

} // namespace

TEST(EclipseGridCache, GridFileWithALocalGridAndACoarseGroup)
{
    TempFolder folder;
    ASSERT_EQ(writeKeywordFile(folder.file("CASE.GRID"), gridFile()), 0);
    int result = -1;
    auto grid = openRun(folder, "CASE.GRID", {}, result);
    ASSERT_EQ(result, 0);
    ASSERT_EQ(grid->getGeometryCount(), 2);
    GridGeometry& main = *grid->getGeometry(0);
    GridGeometry& local = *grid->getGeometry(1);
    EXPECT_EQ(main.getCellCount(), 3);
    EXPECT_EQ(local.getName(), "LGR1");
    EXPECT_EQ(local.getCellCount(), 4);
    EXPECT_EQ(local.getParent(), &main);
    std::int32_t first = 0, last = 0;
    local.getParentRange(1, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
    EXPECT_TRUE(std::filesystem::exists(folder.file("CASE.zqgridi")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("CASE.zqcrs")));
    EXPECT_TRUE(grid->getHasFlaggedCells());
    EXPECT_TRUE(main.getCell(1, 2, 1).isFlagged());
    EXPECT_TRUE(grid->isZDepth()) << "GRID files are depths";
    EXPECT_EQ(cacheVersion(folder, "CASE.GRID"), 2715);

    struct Case {
        const char* label;
        std::size_t at;
        Keyword inserted;
        int result;
    };
    const Case cases[] = {
        {"a DIMENS of another grid", 1, intKeyword("DIMENS", {3, 2, 1}), 11},
        {"a cell outside the grid", 1, coords(3, 1, 1, 1, 1), 2},
        {"COORDS without its CORNERS", 3, coords(1, 1, 1, 1, 1), 2},
    };
    for (const Case& c : cases) {
        std::vector<Keyword> keywords = gridFile();
        keywords.insert(keywords.begin() + static_cast<std::ptrdiff_t>(c.at), c.inserted);
        if (c.result == 2 && c.at == 1)
            keywords.insert(keywords.begin() + 2, corners(0, 0, 1000, 100));
        ASSERT_EQ(writeKeywordFile(folder.file("BAD.GRID"), keywords), 0);
        auto bad = openRun(folder, "BAD.GRID", {}, result);
        EXPECT_EQ(result, c.result) << c.label;
        EXPECT_FALSE(std::filesystem::exists(folder.file("BAD.zqgrid"))) << c.label;
    }
}

TEST(EclipseGridCache, DualPorosityEGrid)
{
    TempFolder folder;
    RunSpec run;
    run.grid.nz = 2;
    std::vector<Keyword> keywords = fixtureEGrid(run.grid, 1);
    std::vector<std::int32_t> actnum(12, 1);
    actnum[6] = 0;
    for (Keyword& k : keywords) {
        if (k.name == "GRIDHEAD")
            k.ints[26] = 0;
        if (k.name == "ACTNUM")
            k.ints = actnum;
    }
    ASSERT_EQ(writeKeywordFile(folder.file("DUAL.EGRID"), keywords), 0);
    int result = -1;
    auto grid = openRun(folder, "DUAL.EGRID", {}, result);
    ASSERT_EQ(result, 0);
    EXPECT_TRUE(grid->isDualPorosity());
    GridGeometry& geometry = *grid->getGeometry(0);
    EXPECT_EQ(geometry.getDimension(3), 1);
    EXPECT_EQ(geometry.getMatrixCellCount(), 6);
    EXPECT_EQ(geometry.getFractureCellCount(), 5);
}
