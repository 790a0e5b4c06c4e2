// The grid model's cell flags, plane selections, window and "BLANK"
// writers, the hidden cells read back from a zone, and the face masks and
// connection faces, on the engine zones of a loaded grid.
#include "GridDataFixture.h"

#include <zqgrid/GridGeometry.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr VexEntIndex_t kBlank = 8;

std::vector<float> asFloats(const std::vector<double>& values)
{
    return std::vector<float>(values.begin(), values.end());
}

} // namespace

// A 3 x 2 x 2 run of unit boxes (cell c at i = c % 3, j = c / 3 % 2,
// k = c / 6) shown in the 3D plot: zone 1 is its matrix zone.
class GridCellFlags : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 2, 2, 1));
        ASSERT_TRUE(grid);
        data->create3DPlot();
        geometry = grid->getGeometry(0);
        ASSERT_TRUE(geometry);
        ASSERT_EQ(12, geometry->getCellCount());
        ASSERT_EQ(1, geometry->getZoneNumber(1));
    }
    std::vector<float> blank() { return asFloats(values(1, kBlank)); }
    OpGrid* grid = nullptr;
    GridGeometry* geometry = nullptr;
};

TEST_F(GridCellFlags, FlagsByCellAndByPolygon)
{
    EXPECT_FALSE(geometry->clearCellFlags()) << "no set yet";
    EXPECT_TRUE(geometry->flagCell(2, 1, 1));
    EXPECT_FALSE(geometry->flagCell(2, 1, 1)) << "already set";
    EXPECT_FALSE(geometry->flagCell(4, 1, 1)) << "outside";
    EXPECT_FALSE(geometry->flagCell(0, 1, 1));
    ASSERT_EQ(12u, geometry->getCellFlags().size());
    EXPECT_TRUE(geometry->getCellFlags()[1]);
    EXPECT_TRUE(geometry->clearCellFlags());
    EXPECT_FALSE(geometry->getCellFlags()[1]);

    // The polygon: plan-view points left of x = 1.5.
    const auto left = [](double x, double) { return x < 1.5; };
    EXPECT_TRUE(geometry->cellInPolygon(left, 2, 1, 1, 2)) << "one corner inside";
    EXPECT_FALSE(geometry->cellInPolygon(left, 2, 1, 1, 1)) << "not all eight";
    EXPECT_TRUE(geometry->cellInPolygon(left, 1, 2, 2, 1));
    EXPECT_FALSE(geometry->cellInPolygon(left, 3, 1, 1, 2));
    EXPECT_FALSE(geometry->cellInPolygon(left, 4, 1, 1, 2)) << "no cell";
    EXPECT_TRUE(geometry->cellInPolygon(left, 1, 1, 3, 1)) << "K above nk taken as K - nk";

    struct Case {
        int mode, side;
        int flagged;
        std::vector<int> columns; // I of the flagged cells
    };
    const Case cases[] = {{1, 1, 4, {1}}, {2, 1, 8, {1, 2}}, {1, 2, 8, {2, 3}}, {2, 2, 4, {3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.side));
        geometry->clearCellFlags();
        EXPECT_EQ(c.flagged, geometry->flagCellsByPolygon(left, c.mode, c.side));
        for (int cell = 0; cell < 12; ++cell) {
            const int i = cell % 3 + 1;
            const bool expected = std::find(c.columns.begin(), c.columns.end(), i) != c.columns.end();
            EXPECT_EQ(expected, geometry->getCellFlags()[std::size_t(cell)]) << cell;
        }
        EXPECT_EQ(0, geometry->flagCellsByPolygon(left, c.mode, c.side)) << "only new bits count";
    }
}

TEST_F(GridCellFlags, PlaneSelectionsAndTheWindow)
{
    geometry->setDisplayBox(0, 99, 2, 1, -5, 1);
    std::int32_t box[6];
    geometry->getDisplayBox(box);
    EXPECT_EQ((std::vector<std::int32_t>{1, 3, 2, 2, 1, 1}), std::vector<std::int32_t>(box, box + 6));

    geometry->clearPlaneSelection();
    std::vector<std::int32_t> indices;
    EXPECT_EQ(0, geometry->collectCellIndices(1, indices));
    geometry->selectPlane(1, 3);
    geometry->selectPlane(1, 1);
    geometry->selectPlane(3, 2);
    EXPECT_EQ(2, geometry->collectCellIndices(1, indices));
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ((std::vector<std::int32_t>{1, 3}), indices);
    EXPECT_EQ(1, geometry->collectCellIndices(3, indices));
    EXPECT_EQ(0, geometry->collectCellIndices(2, indices));
    geometry->setPlaneSelection(1, {2});
    EXPECT_EQ(1, geometry->collectCellIndices(1, indices));
    EXPECT_EQ(2, indices[0]);

    OpGrid* other = loadRun(writeGenericRun(dir.path(), "OTHER", 2, 2, 2, 1));
    ASSERT_TRUE(other);
    GridGeometry& target = *other->getGeometry(0);
    target.clearPlaneSelection();
    target.selectPlane(2, 1);
    target.copyPlaneSelection(*geometry);
    EXPECT_EQ(1, target.collectCellIndices(1, indices));
    EXPECT_EQ(2, indices[0]);
    EXPECT_EQ(1, target.collectCellIndices(3, indices)) << "K 2 copied";
    EXPECT_EQ(1, target.collectCellIndices(2, indices)) << "an axis the source has no selection on stays";
    target.copyDisplayBox(*geometry);
    target.getDisplayBox(box);
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 2, 2, 1, 1}), std::vector<std::int32_t>(box, box + 6))
        << "clamped to the smaller grid";
}

TEST_F(GridCellFlags, BlankWritersWriteOneValuePerCell)
{
    ZQAppLock lock;
    geometry->setDisplayBox(2, 3, 1, 1, 1, 2);
    geometry->writeBlankByBox(1, false, 1, false);
    EXPECT_EQ((std::vector<float>{1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1}), blank());
    geometry->writeBlankByBox(1, true, 1, false);
    EXPECT_EQ((std::vector<float>{0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0}), blank());
    geometry->flagCell(1, 1, 1);
    geometry->writeBlankByBox(1, true, 1, true);
    EXPECT_EQ(1.0f, blank()[0]) << "a flagged cell is hidden";

    geometry->clearPlaneSelection();
    geometry->selectPlane(2, 2);
    geometry->writeBlankByPlaneSelection(1, 1, false);
    EXPECT_EQ((std::vector<float>{1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}), blank());

    // Flags alone: zeros only when asked.
    geometry->writeBlankByFlags(1, 1, false);
    EXPECT_EQ((std::vector<float>{1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}), blank());
    geometry->writeBlankByFlags(1, 1, true);
    EXPECT_EQ((std::vector<float>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), blank());

    // No cell carries a well: every cell is hidden.
    geometry->writeBlankByWells(1, true, 1, false);
    EXPECT_EQ(std::vector<float>(12, 1.0f), blank());

    struct Area {
        double xMin, xMax, yMin, yMax;
        std::vector<float> expected;
    };
    const Area areas[] = {{1.5, 2.5, 0.0, 0.0, {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0}},
                          {2.5, 1.5, 1.5, 3.0, {1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}},
                          {1.5, 1.5, 2.0, 2.0, std::vector<float>(12, 0.0f)},
                          {-1.0, 0.5, -1.0, 0.5, {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}}};
    for (const Area& area : areas) {
        grid->getGeometry(0)->blankOutsideXYBox(area.xMin, area.xMax, area.yMin, area.yMax, 1, 1);
        EXPECT_EQ(area.expected, blank()) << area.xMin << " " << area.xMax << " " << area.yMin << " " << area.yMax;
    }
}

TEST_F(GridCellFlags, HiddenCellsReadBackFromTheZone)
{
    ZQAppLock lock;
    geometry->clearCellFlags();
    geometry->flagCell(2, 1, 1);
    geometry->flagCell(3, 2, 2);
    geometry->writeBlankByFlags(1, 1, true);
    std::vector<float> out(12, 7.0f);
    EXPECT_EQ(2, geometry->gatherHiddenCells(1, out, 1, false, false));
    std::vector<float> expected(12, 0.0f);
    expected[1] = expected[11] = 1.0f;
    EXPECT_EQ(expected, out);
    EXPECT_EQ(0, geometry->gatherHiddenCells(1, out, 1, false, true)) << "BLANK ignored";
    EXPECT_EQ(std::vector<float>(12, 0.0f), out);
    EXPECT_EQ(0, geometry->gatherHiddenCells(1, out, 1, true, true)) << "no value blanking in force";

    // A zone that is not a volume zone gives nothing.
    std::vector<float> untouched(12, 5.0f);
    EXPECT_EQ(0, geometry->gatherHiddenCells(99, untouched, 1, false, false));
    EXPECT_EQ(std::vector<float>(12, 5.0f), untouched);
}

TEST_F(GridCellFlags, CellsOffTheCurrentPlane)
{
    data->create2DPlot();
    data->set2DView(3, true);
    data->setPlane(0, 2);
    ASSERT_EQ(3, geometry->getPlaneAxis());
    ASSERT_EQ(2, geometry->getPlaneIndex());
    std::vector<float> out(12, 0.0f);
    geometry->markCellsOffPlane(out, 1);
    EXPECT_EQ((std::vector<float>{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}), out);
}

TEST_F(GridCellFlags, ValueComparisons)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a, b;
        int op;
        bool expected;
    };
    const Case cases[] = {{1, 2, 0, true},   {2, 2, 0, true},   {3, 2, 0, false}, {2, 2, 1, true},  {1, 2, 1, false},
                          {1, 2, 2, true},   {2, 2, 2, false},  {3, 2, 3, true},  {2, 2, 3, false}, {2, 2, 4, true},
                          {1, 2, 4, false},  {1, 2, 5, true},   {2, 2, 5, false}, {nan, 2, 5, true}, {2, nan, 5, true},
                          {nan, 2, 4, false}, {nan, 2, 0, false}, {1, 2, 6, false}, {1, 2, -1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, compareValues(c.a, c.b, c.op)) << c.a << " " << c.op << " " << c.b;
}

TEST_F(GridCellFlags, FaceMasksNeverMarkTheOuterBoundary)
{
    // Values by cell number: cell c has value c.
    const auto ramp = [] {
        std::vector<float> v(12);
        for (std::size_t c = 0; c < v.size(); ++c)
            v[c] = float(c);
        return v;
    };
    std::vector<std::int16_t> masks(12, 0);
    std::vector<float> values = ramp();
    // I+ faces of every cell with a value >= 0: the cells of I = 3 lie on
    // the boundary.
    EXPECT_EQ(8, geometry->markValueFaces(values, 1, 0.0f, 8, 1, masks));
    EXPECT_TRUE(values.empty()) << "the values are freed";
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(c % 3 == 2 ? 0 : 8, masks[std::size_t(c)]) << c;
    values = ramp();
    EXPECT_EQ(0, geometry->markValueFaces(values, 1, 0.0f, 8, 1, masks)) << "already marked";
    values = ramp();
    EXPECT_EQ(0, geometry->markValueFaces(values, 1, 0.0f, 9, 1, masks)) << "not one face";

    std::vector<std::int16_t> listed(12, 0);
    listed[4] = 2;
    const std::vector<FaceListEntry> list = {{0, 1}, {4, 2}, {4, 16}, {11, 32}, {12, 1}, {-1, 1}};
    EXPECT_EQ(3, markFacesFromList(*geometry, list, listed));
    EXPECT_EQ(1, listed[0]);
    EXPECT_EQ(18, listed[4]) << "a face already there stops only its own entry";
    EXPECT_EQ(32, listed[11]);
}

TEST_F(GridCellFlags, ConnectionFacePairs)
{
    EXPECT_TRUE(geometry->allocateFaces(3));
    EXPECT_EQ(3, geometry->getFaceCount());
    // Slots are 1-based: (1, 1, 1) is slot 1, (1, 1, 2) slot 7, (2, 1, 1)
    // slot 2, (1, 2, 1) slot 4.
    geometry->getFaceCells(true) = {1, 1, 2};
    geometry->getFaceCells(false) = {7, 7, 1};
    geometry->classifyFaces();
    EXPECT_EQ((std::vector<std::int16_t>{32, 32 + 128, 1}), geometry->getFaceFlags(true))
        << "the upper cell shows K+; the repeated pair is a duplicate";
    EXPECT_EQ((std::vector<std::int16_t>{4, 4 + 128, 8}), geometry->getFaceFlags(false));

    std::vector<std::int16_t> masks(12, 0);
    EXPECT_EQ(2, geometry->markConnectionFaces(true, 1, masks));
    EXPECT_EQ(32, masks[0]);
    EXPECT_EQ(1, masks[1]);

    EXPECT_FALSE(geometry->allocateFaces(5)) << "pairs exist: emptied";
    EXPECT_EQ(0, geometry->getFaceCount());
    EXPECT_TRUE(geometry->getFaceCells(true).empty());
    EXPECT_TRUE(geometry->allocateFaces(2, true));
    EXPECT_EQ(2u, geometry->getFaceCells(false).size());
    EXPECT_TRUE(geometry->getFaceFlags(true).empty()) << "without flags";
}
