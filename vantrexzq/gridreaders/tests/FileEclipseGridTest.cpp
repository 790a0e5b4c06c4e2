// GRID files: dimensions, the radial flag, cell records and corners with
// their bounding box, and local grid headers.
#include "KeywordFileSupport.h"
#include "RawRecords.h"

#include <zqgridreaders/FileEclipseGrid.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

// Corners of the cell at (i, j) of a unit-spaced grid, in file order.
std::vector<float> unitCorners(float i, float j, float top)
{
    std::vector<float> corners;
    for (int p = 0; p < 8; ++p) {
        const float di = static_cast<float>(p & 1);
        const float dj = static_cast<float>((p >> 1) & 1);
        const float dk = static_cast<float>((p >> 2) & 1);
        corners.insert(corners.end(), {10 * (i + di), 20 * (j + dj), top + 5 * dk});
    }
    return corners;
}

std::vector<Keyword> twoCellGrid()
{
    return {
        intKeyword("DIMENS", {2, 1, 1}),
        charKeyword("RADIAL", {"FALSE"}),
        intKeyword("COORDS", {1, 1, 1, 1, 1}),
        realKeyword("CORNERS", unitCorners(0, 0, 100)),
        intKeyword("COORDS", {2, 1, 1, 2}),
        intKeyword("ACTNUM", {1}),
        realKeyword("CORNERS", unitCorners(1, 0, 102)),
    };
}

} // namespace

TEST(FileEclipseGrid, DimensionsCellsAndCorners)
{
    TempFolder folder;
    const std::string path = folder.file("CASE.GRID");
    ASSERT_EQ(writeKeywordFile(path, twoCellGrid(), ByteOrderLittleEndian), 0);
    FileEclipseGrid grid;
    ASSERT_EQ(grid.open(path), 0);
    EXPECT_EQ(grid.boundingBox()[0], 9.99e99);
    std::int32_t nx = 0, ny = 0, nz = 0;
    ASSERT_EQ(grid.readDimensions(nx, ny, nz), 0);
    EXPECT_EQ(nx, 2);
    EXPECT_EQ(ny, 1);
    EXPECT_EQ(nz, 1);
    int code = 0;
    std::int32_t count = 0;
    int type = 0;
    ASSERT_EQ(grid.readRecordHeader(code, count, type), 0);
    bool radial = true;
    ASSERT_EQ(grid.readRadialFlag(count, radial), 0);
    EXPECT_FALSE(radial);

    FileEclipseGrid::CellCoords cell;
    ASSERT_EQ(grid.readRecordHeader(code, count, type), 0);
    ASSERT_EQ(grid.readCoords(count, cell), 0);
    EXPECT_EQ(cell.activity, 1);
    float corners[24];
    int keyword = 0;
    ASSERT_EQ(grid.readCorners(corners, &keyword), 0);
    EXPECT_EQ(keyword, EclCORNERS);
    // File corner 2 (0, 1, 0) is cell corner 3.
    EXPECT_EQ(corners[9], 0.0f);
    EXPECT_EQ(corners[10], 20.0f);
    EXPECT_EQ(corners[6], 10.0f);
    EXPECT_EQ(corners[7], 20.0f);
    EXPECT_EQ(corners[14], 105.0f);

    ASSERT_EQ(grid.readRecordHeader(code, count, type), 0);
    ASSERT_EQ(grid.readCoords(count, cell), 0);
    EXPECT_EQ(cell.i, 2);
    EXPECT_EQ(cell.position, 2);
    EXPECT_EQ(cell.activity, 1);
    // An interleaved record is skipped and leaves the corners.
    float untouched[24];
    std::fill(untouched, untouched + 24, -1.0f);
    ASSERT_EQ(grid.readCorners(untouched, &keyword), 0);
    EXPECT_EQ(keyword, EclACTNUM);
    EXPECT_EQ(untouched[0], -1.0f);
    ASSERT_EQ(grid.readCorners(corners, &keyword), 0);
    EXPECT_EQ(corners[0], 10.0f);
    const std::array<double, 6> box = {100, 107, 0, 20, 0, 20};
    EXPECT_EQ(grid.boundingBox(), box);
    ASSERT_EQ(grid.readCorners(corners, &keyword), 0);
    EXPECT_EQ(keyword, EclNoHeader);
}

TEST(FileEclipseGrid, RecordsThatDoNotFit)
{
    TempFolder folder;
    const std::string path = folder.file("CASE.GRID");
    ASSERT_EQ(writeKeywordFile(path, {intKeyword("DIMENS", {2, 1})}), 0);
    FileEclipseGrid grid;
    EXPECT_EQ(grid.open(path), 34);
    std::int32_t nx = 0, ny = 0, nz = 0;
    EXPECT_EQ(FileEclipseGrid().readDimensions(nx, ny, nz), 1);

    std::vector<float> bad = unitCorners(0, 0, 1);
    bad[2] = std::numeric_limits<float>::infinity();
    bad[3] = -std::numeric_limits<float>::infinity();
    bad[4] = std::numeric_limits<float>::quiet_NaN();
    ASSERT_EQ(writeKeywordFile(path, {intKeyword("DIMENS", {1, 1, 1}), charKeyword("RADIAL", {"TRUE"}),
                                      intKeyword("COORDS", {1, 1, 1, 1, 0, 9, 1}), realKeyword("CORNERS", bad),
                                      realKeyword("CORNERS", {1, 2, 3}), intKeyword("LGRHEAD", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                                      intKeyword("COORDS", {1, 1, 1})}),
              0);
    ASSERT_EQ(grid.open(path), 0);
    int code = 0;
    std::int32_t count = 0;
    int type = 0;
    ASSERT_EQ(grid.readDimensions(nx, ny, nz), 0);
    ASSERT_EQ(grid.readRecordHeader(code, count, type), 0);
    bool radial = false;
    EXPECT_EQ(grid.readRadialFlag(2, radial), 2);
    ASSERT_EQ(grid.readRadialFlag(count, radial), 0);
    EXPECT_TRUE(radial);
    FileEclipseGrid::CellCoords cell;
    ASSERT_EQ(grid.readRecordHeader(code, count, type), 0);
    ASSERT_EQ(grid.readCoords(count, cell), 0);
    EXPECT_EQ(cell.activity, 0);
    EXPECT_EQ(cell.further, 9);
    float corners[24];
    ASSERT_EQ(grid.readCorners(corners), 0);
    EXPECT_EQ(corners[2], 9.99e10f);
    EXPECT_EQ(corners[3], -9.99e10f);
    EXPECT_EQ(corners[4], 9.99e10f);
    EXPECT_EQ(grid.readCorners(corners), 2);
    grid.skipData(3, EclReal);
    ASSERT_EQ(grid.readRecordHeader(code, count, type), 0);
    std::array<std::int32_t, 10> items{};
    EXPECT_EQ(grid.readLgrHeader(10, items), 2);
    ASSERT_EQ(grid.readLgrHeader(count, items), 0);
    EXPECT_EQ(items, (std::array<std::int32_t, 10>{1, 2, 3, 4, 7, 6, 5, 9, 10, 11}));
    ASSERT_EQ(grid.readRecordHeader(code, count, type), 0);
    EXPECT_EQ(grid.readCoords(count, cell), 2);
}
