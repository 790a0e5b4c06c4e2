// The engine zones of the arbitrary slices: vertical planes through the
// slices' segments cut from copies of the grid zones, clipped to each
// segment's box on request.
#include "GridFixtures.h"

#include <zqgrid/GridGeometry.h>

#include <zqcore/ZoneKind.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using Names = std::vector<std::string>;

namespace {

// Counts the blanking the slices switch.
class SliceController : public gridtest::TestController {
public:
    std::vector<bool> sliceConditions;
    int applied = 0;
    void setSliceBlankingCondition(bool on) override { sliceConditions.push_back(on); }
    void applyValueBlankingToCurrentFrame() override { ++applied; }
};

class SliceZones : public gridtest::GridEngineTest {
protected:
    gridtest::ValueGrid grid;
    SliceController controller;

    void SetUp() override
    {
        gridtest::GridEngineTest::SetUp();
        grid.lattice(0, 4, 1, 2); // X 0..4, Y 0..1, Z 0..2
        grid.addDynamicVariable("PRESSURE", 100, 200, 0, 0);
        grid.computeExtents();
        grid.setController(&controller);
        ASSERT_TRUE(grid.addVolumeZones());
    }
    void TearDown() override
    {
        grid.setController(nullptr);
        gridtest::GridEngineTest::TearDown();
    }
};

} // namespace

TEST_F(SliceZones, OneZonePerSliceUntilADegenerateOne)
{
    grid.addSlice("P1 - P2", 1.5, -1, 1.5, 2, true, false);
    grid.addSlice("P3 - P4", 0.5, -1, 3.5, 2, false, true);
    grid.addSlice("P5 - P6", 2, 0.5, 2, 0.5, true, false); // one point twice: no plane
    grid.addSlice("P7 - P8", 2.5, -1, 2.5, 2, true, false);
    EXPECT_EQ(2, grid.createSliceZones(false, false));
    EXPECT_EQ((Names{"MATRX:GLOBAL", "ARBSLICE_MATRX:000", "ARBSLICE_MATRX:001"}), zoneNames());
    EXPECT_EQ((ZoneTag{ZoneKindArbitrarySlice, 0, true, 1, 0}), tagOf(2));
    EXPECT_EQ((ZoneTag{ZoneKindArbitrarySlice, 0, false, 1, 1}), tagOf(3));
    EXPECT_EQ(3u, grid.getZoneKinds().size());
    EXPECT_EQ(2, grid.getArbSlices().getSlices()[0]->zone);
    EXPECT_EQ(0, grid.getArbSlices().getSlices()[3]->zone);
    EXPECT_TRUE(controller.sliceConditions.empty()); // no clipping asked

    // Rebuilt: the old slice zones go first.
    EXPECT_EQ(2, grid.createSliceZones(false, true));
    EXPECT_EQ(3u, zoneNames().size());

    // The selected slice and its zone go.
    grid.deleteSelectedSlices();
    EXPECT_EQ((Names{"MATRX:GLOBAL", "ARBSLICE_MATRX:000"}), zoneNames());
    EXPECT_EQ(3u, grid.getArbSlices().getSlices().size());
    EXPECT_EQ(2u, grid.getZoneKinds().size());
}

TEST_F(SliceZones, ClippedToTheSegmentsBox)
{
    grid.addSlice("P1 - P2", 1.2, 0.2, 2.8, 0.8, true, false);
    EXPECT_EQ(1, grid.createSliceZones(true, false));
    EXPECT_EQ((std::vector<bool>{true, false}), controller.sliceConditions);
    EXPECT_EQ(2, controller.applied);
    // Cells 1 and 4 lie wholly outside X 1.2 .. 2.8 in both layers.
    EXPECT_EQ((std::vector<double>{1, 0, 0, 1, 1, 0, 0, 1}), values(1, 8));
}

TEST_F(SliceZones, BoxTestsOnlyTheAxesWithARange)
{
    struct Case {
        double xmin, xmax, ymin, ymax;
        std::vector<double> blank;
    } cases[] = {
        {1.0, 3.0, 0.0, 0.0, {0, 0, 0, 0, 0, 0, 0, 0}},  // corners on the bounds are inside
        {1.5, 2.5, 0.0, 0.0, {1, 0, 0, 1, 1, 0, 0, 1}},
        {3.0, 1.0, 2.0, 5.0, {1, 1, 1, 1, 1, 1, 1, 1}},  // no X test; all below Y 2
        {0.0, 0.0, 0.0, 0.0, {0, 0, 0, 0, 0, 0, 0, 0}},  // no test at all
    };
    for (const Case& c : cases) {
        grid.blankOutsideXYBox(c.xmin, c.xmax, c.ymin, c.ymax);
        EXPECT_EQ(c.blank, values(1, 8)) << c.xmin << " " << c.xmax;
    }
}
