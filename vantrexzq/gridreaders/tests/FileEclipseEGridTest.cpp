// EGRID records and the corners of corner-point cells, against a direct
// computation of the points on the pillars.
#include "CollectingCellSink.h"
#include "EGridFixture.h"
#include "EGridWalk.h"
#include "RawRecords.h"

#include <zqgridreaders/FileEclipseEGrid.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using namespace zqgridreaderstest;

namespace {

constexpr int cornerSlot[8] = {0, 1, 3, 2, 4, 5, 7, 6};

// The point of pillar (top, bottom) at depth z, in double precision.
std::array<double, 3> pointOnPillar(const float* pillar, double z)
{
    const double xt = pillar[0], yt = pillar[1], zt = pillar[2];
    const double xb = pillar[3], yb = pillar[4], zb = pillar[5];
    const double t = std::fabs(zb - zt) > 5e-6 ? (z - zt) / (zb - zt) : 0.0;
    return {xt + t * (xb - xt), yt + t * (yb - yt), z};
}

// Every cell of the sink against the pillars and depths of the fixture.
void expectCornersOnPillars(const EGridSpec& spec, const std::vector<SunkCell>& cells)
{
    const std::vector<float> coord = fixtureCoord(spec);
    const std::vector<float> zcorn = fixtureZcorn(spec);
    const std::int64_t nx = spec.nx, ny = spec.ny;
    for (const SunkCell& cell : cells) {
        const std::int64_t i = cell.i - 1, j = cell.j - 1, k = cell.k - 1;
        std::int64_t reservoir = 0;
        for (std::size_t r = 0; r < spec.layerRanges.size(); ++r) {
            if (cell.k >= spec.layerRanges[r].first && cell.k <= spec.layerRanges[r].second)
                reservoir = static_cast<std::int64_t>(r);
        }
        for (int p = 0; p < 8; ++p) {
            const std::int64_t di = p & 1, dj = (p >> 1) & 1, dk = (p >> 2) & 1;
            const float* pillar = coord.data() + 6 * ((nx + 1) * (ny + 1) * reservoir + (j + dj) * (nx + 1) + i + di);
            const double z = zcorn[static_cast<std::size_t>((2 * i + di) + 2 * nx * ((2 * j + dj) + 2 * ny * (2 * k + dk)))];
            const std::array<double, 3> expected = pointOnPillar(pillar, z);
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(cell.corners[static_cast<std::size_t>(3 * cornerSlot[p] + axis)], expected[static_cast<std::size_t>(axis)], 1e-3)
                    << cell.i << "," << cell.j << "," << cell.k << " corner " << p << " axis " << axis;
        }
    }
}

} // namespace

TEST(FileEclipseEGrid, OneVerticalCellHasItsCornersInFaceOrder)
{
    TempFolder folder;
    EGridSpec spec;
    spec.nx = spec.ny = spec.nz = 1;
    std::vector<Keyword> keywords = fixtureEGrid(spec);
    // Vertical pillars at x 0/10, y 0/20; top depths 1-4, bottom 11-14.
    keywords[3] = realKeyword("COORD", {0, 0, 0, 0, 0, 100, 10, 0, 0, 10, 0, 100, 0, 20, 0, 0, 20, 100, 10, 20, 0, 10, 20, 100});
    keywords[4] = realKeyword("ZCORN", {1, 2, 3, 4, 11, 12, 13, 14});
    ASSERT_EQ(writeKeywordFile(folder.file("ONE.EGRID"), keywords), 0);
    CollectingCellSink sink;
    std::vector<std::int32_t> actnum;
    ASSERT_EQ(walkEGrid(folder.file("ONE.EGRID"), sink, actnum), 0);
    ASSERT_EQ(sink.cells.size(), 1u);
    const std::array<float, 24> expected = {0, 0, 1,  10, 0, 2,  10, 20, 4,  0, 20, 3,
                                            0, 0, 11, 10, 0, 12, 10, 20, 14, 0, 20, 13};
    EXPECT_EQ(sink.cells[0].corners, expected);
    EXPECT_EQ(sink.layers, std::vector<std::int32_t>{1});
    EXPECT_EQ(sink.ends, 1);
}

TEST(FileEclipseEGrid, TiltedFaultedCellsLieOnTheirPillars)
{
    TempFolder folder;
    EGridSpec spec;
    spec.nx = 6;
    spec.ny = 4;
    spec.nz = 3;
    for (const int order : {ByteOrderBigEndian, ByteOrderLittleEndian}) {
        const std::string path = folder.file(order == ByteOrderBigEndian ? "BIG.EGRID" : "LITTLE.EGRID");
        ASSERT_EQ(writeKeywordFile(path, fixtureEGrid(spec), order), 0);
        CollectingCellSink sink;
        std::vector<std::int32_t> actnum;
        ASSERT_EQ(walkEGrid(path, sink, actnum), 0);
        ASSERT_EQ(sink.cells.size(), 72u);
        EXPECT_EQ(sink.layers, (std::vector<std::int32_t>{1, 2, 3}));
        // Cells come J, then I, fastest, with the activity values in order.
        EXPECT_EQ(sink.cells[7].i, 2);
        EXPECT_EQ(sink.cells[7].j, 2);
        EXPECT_EQ(sink.cells[7].k, 1);
        for (std::size_t n = 0; n < sink.cells.size(); ++n)
            EXPECT_EQ(sink.cells[n].activity, actnum[n]);
        expectCornersOnPillars(spec, sink.cells);
    }
}

TEST(FileEclipseEGrid, ReservoirsTakeTheirOwnPillarsForTheirLayers)
{
    TempFolder folder;
    EGridSpec spec;
    spec.nx = 2;
    spec.ny = 2;
    spec.nz = 5;
    spec.reservoirs = 2;
    spec.layerRanges = {{1, 2}, {3, 5}};
    ASSERT_EQ(writeKeywordFile(folder.file("TWO.EGRID"), fixtureEGrid(spec)), 0);
    CollectingCellSink sink;
    std::vector<std::int32_t> actnum;
    ASSERT_EQ(walkEGrid(folder.file("TWO.EGRID"), sink, actnum), 0);
    EXPECT_EQ(sink.layers, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    ASSERT_EQ(sink.cells.size(), 20u);
    expectCornersOnPillars(spec, sink.cells);
    // The second reservoir's pillars lie 1000 further east.
    EXPECT_GT(sink.cells[8].corners[0], 900.0f);
    EXPECT_LT(sink.cells[7].corners[0], 900.0f);
}

TEST(FileEclipseEGrid, RecordsThatDoNotFitTheGrid)
{
    TempFolder folder;
    const std::string path = folder.file("CASE.EGRID");
    EGridSpec spec;
    std::vector<std::int32_t> shortHead(32, 0);
    shortHead[0] = 1;
    std::vector<std::int32_t> blockHead = fixtureGridHead(spec);
    blockHead[0] = 0;
    std::vector<float> longCoord = fixtureCoord(spec);
    longCoord.push_back(1.0f);
    const struct {
        const char* label;
        std::size_t replaced;
        Keyword keyword;
        int expected;
    } cases[] = {
        {"GRIDHEAD of 32 items", 2, intKeyword("GRIDHEAD", shortHead), 2},
        {"block-centred GRIDHEAD", 2, intKeyword("GRIDHEAD", blockHead), 16},
        {"COORD one value too long", 3, realKeyword("COORD", longCoord), 2},
        {"ZCORN one value short", 4, realKeyword("ZCORN", std::vector<float>(95, 1.0f)), 2},
        {"ACTNUM of another size", 5, intKeyword("ACTNUM", {1, 1}), 2},
        {"FILEHEAD of 5 items", 0, intKeyword("FILEHEAD", {1, 2, 3, 4, 5}), 34},
    };
    for (const auto& c : cases) {
        std::vector<Keyword> keywords = fixtureEGrid(spec);
        keywords[c.replaced] = c.keyword;
        ASSERT_EQ(writeKeywordFile(path, keywords), 0);
        CollectingCellSink sink;
        std::vector<std::int32_t> actnum;
        EXPECT_EQ(walkEGrid(path, sink, actnum), c.expected) << c.label;
        EXPECT_TRUE(sink.cells.empty()) << c.label;
    }
    // A COORD that does not fit leaves the array as it was.
    ASSERT_EQ(writeKeywordFile(path, fixtureEGrid(spec)), 0);
    FileEclipseEGrid grid;
    bool dual = true;
    ASSERT_EQ(grid.open(path, dual), 0);
    EXPECT_FALSE(dual);
    int code = 0;
    std::int32_t count = 0;
    int type = 0;
    std::int32_t nx = 0, ny = 0, nz = 0, index = -1, item27 = 0;
    std::array<std::int32_t, 6> bounds{};
    for (int n = 0; n < 3; ++n) {
        ASSERT_EQ(grid.readRecordHeader(code, count, type), 0);
        if (code == EclGRIDHEAD)
            ASSERT_EQ(grid.readGridHead(count, nx, ny, nz, bounds, index, item27), 0);
        else
            ASSERT_EQ(grid.skipData(count, type), 0);
    }
    EXPECT_EQ(nx, 3);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(item27, 7);
    ASSERT_EQ(grid.readRecordHeader(code, count, type), 0);
    ASSERT_EQ(code, EclCOORD);
    const std::int64_t at = grid.tell();
    ASSERT_EQ(grid.readCoord(count), 0);
    const std::vector<float> before = grid.coord();
    grid.seek(at);
    EXPECT_EQ(grid.readCoord(count + 1), 2);
    EXPECT_EQ(grid.coord(), before);
}

TEST(FileEclipseEGrid, CellsAreBuiltOnlyFromTheGridsOwnArrays)
{
    TempFolder folder;
    const std::string path = folder.file("CASE.EGRID");
    EGridSpec spec;
    spec.layerRanges = {{1, 3}};
    ASSERT_EQ(writeKeywordFile(path, fixtureEGrid(spec)), 0);
    CollectingCellSink sink;
    std::vector<std::int32_t> actnum;
    // COORDSYS names layer 3 of a 2-layer grid.
    EXPECT_EQ(walkEGrid(path, sink, actnum), 2);

    spec.layerRanges.clear();
    ASSERT_EQ(writeKeywordFile(path, fixtureEGrid(spec)), 0);
    FileEclipseEGrid grid;
    bool dual = false;
    ASSERT_EQ(grid.open(path, dual), 0);
    // No GRIDHEAD, COORD or ZCORN read yet.
    EXPECT_EQ(grid.buildCells(sink, std::vector<std::int32_t>(12, 1)), 2);
    ASSERT_EQ(walkEGrid(path, sink, actnum), 0);
    // Too few activity values, and a sink that stops the build.
    std::vector<Keyword> keywords = fixtureEGrid(spec);
    keywords.erase(keywords.begin() + 5);
    ASSERT_EQ(writeKeywordFile(path, keywords), 0);
    ASSERT_EQ(grid.open(path, dual), 0);
    int code = 0;
    std::int32_t count = 0;
    int type = 0;
    while (grid.readRecordHeader(code, count, type) == 0 && code != EclENDGRID) {
        std::int32_t nx, ny, nz, index, item27;
        std::array<std::int32_t, 6> bounds{};
        if (code == EclGRIDHEAD)
            grid.readGridHead(count, nx, ny, nz, bounds, index, item27);
        else if (code == EclCOORD)
            grid.readCoord(count);
        else if (code == EclZCORN)
            grid.readZcorn(count);
        else
            grid.skipData(count, type);
    }
    CollectingCellSink stopping;
    EXPECT_EQ(grid.buildCells(stopping, std::vector<std::int32_t>(11, 1)), 2);
    stopping.failAtCell = 4;
    EXPECT_EQ(grid.buildCells(stopping, std::vector<std::int32_t>(12, 1)), 18);
    EXPECT_EQ(stopping.cells.size(), 4u);
    EXPECT_EQ(stopping.ends, 0);
}

TEST(FileEclipseEGrid, DualPorosityAndFlatPillars)
{
    TempFolder folder;
    const std::string path = folder.file("DUAL.EGRID");
    EGridSpec spec;
    spec.nx = spec.ny = spec.nz = 1;
    std::vector<Keyword> keywords = fixtureEGrid(spec, 1);
    // Pillars whose top and bottom depths are equal: every corner keeps the
    // top point's x and y.
    keywords[3] = realKeyword("COORD", {0, 0, 5, 9, 9, 5, 10, 0, 5, 19, 9, 5, 0, 20, 5, 9, 29, 5, 10, 20, 5, 19, 29, 5});
    keywords[4] = realKeyword("ZCORN", {1, 2, 3, 4, 11, 12, 13, 14});
    ASSERT_EQ(writeKeywordFile(path, keywords), 0);
    FileEclipseEGrid grid;
    bool dual = false;
    ASSERT_EQ(grid.open(path, dual), 0);
    EXPECT_TRUE(dual);
    EXPECT_EQ(grid.dualPorosityIndicator(), 1);
    CollectingCellSink sink;
    std::vector<std::int32_t> actnum;
    ASSERT_EQ(walkEGrid(path, sink, actnum), 0);
    ASSERT_EQ(sink.cells.size(), 1u);
    const std::array<float, 24> expected = {0, 0, 1,  10, 0, 2,  10, 20, 4,  0, 20, 3,
                                            0, 0, 11, 10, 0, 12, 10, 20, 14, 0, 20, 13};
    EXPECT_EQ(sink.cells[0].corners, expected);
    // A file that is no EGRID file.
    writeBytes(folder.file("CASE.INIT"), header("INTEHEAD", 411, "INTE", true));
    EXPECT_EQ(grid.open(folder.file("CASE.INIT"), dual), 34);
    EXPECT_EQ(grid.open(folder.file("MISSING.EGRID"), dual), 1);
}
