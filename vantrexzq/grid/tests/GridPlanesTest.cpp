// Planes of the 2D views across local refinements.
#include "GridFixtures.h"

#include <zqgrid/WellNodes.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::TestController;
using gridtest::ValueGrid;

namespace {

// A main grid of 4 x 4 x 10 and a refinement of 2 x 2 x 9 over its cells
// (2..3, 2..3, 5..7); a second refinement inside the first.
void buildRefined(ValueGrid& grid)
{
    grid.getOrCreateGeometry(0)->setDimensions(4, 4, 10);
    GridGeometry* child = grid.getOrCreateGeometry(1);
    child->setDimensions(2, 2, 9);
    child->setParent(grid.getGeometry(0));
    child->setParentBox(2, 3, 2, 3, 5, 7);
    GridGeometry* nested = grid.getOrCreateGeometry(2);
    nested->setDimensions(2, 2, 6);
    nested->setParent(child);
    nested->setParentBox(1, 1, 1, 1, 4, 6);
    grid.initPlaneStates();
}

} // namespace

TEST(GridPlanes, PlanesMoveIntoTheRefinementsTheyCut)
{
    ValueGrid grid;
    buildRefined(grid);
    EXPECT_EQ(10, grid.getPlaneAndCount(3, 0, nullptr));
    EXPECT_TRUE(grid.getPlaneState(2)->entries[0].active);
    EXPECT_FALSE(grid.getPlaneState(2)->entries[1].active);

    struct Case {
        int parentPlane;
        int childPlane;
        bool childShown;
        int nestedPlane;
        bool nestedShown;
    };
    const Case cases[] = {
        {6, 4, true, 1, true},
        {7, 7, true, 1, false},
        {8, 7, false, 1, false}, // the child keeps its plane
        {5, 1, true, 1, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(grid.setPlane(3, c.parentPlane, 0));
        EXPECT_EQ(c.childPlane, grid.getPlane(3, 1)) << c.parentPlane;
        EXPECT_EQ(c.childShown, grid.getPlaneState(2)->entries[1].active) << c.parentPlane;
        EXPECT_EQ(c.nestedShown, grid.getPlaneState(2)->entries[2].active) << c.parentPlane;
    }
    EXPECT_EQ(1, grid.countShownRefinements(3));
    EXPECT_EQ(1, grid.getShownGeometry(3, 1));
    EXPECT_EQ(0, grid.getShownGeometry(3, 2));
    EXPECT_EQ("  LGR1", grid.getShownGeometryLabel(3, 1));
}

TEST(GridPlanes, AChildPlaneMovesItsParentsWhenAsked)
{
    ValueGrid grid;
    TestController controller;
    grid.setController(&controller);
    buildRefined(grid);
    ASSERT_TRUE(grid.setPlane(3, 9, 1));
    EXPECT_EQ(1, grid.getPlane(3, 0)); // parents stay without the option
    controller.display.moveParents = true;
    ASSERT_TRUE(grid.setPlane(3, 9, 1));
    EXPECT_EQ(7, grid.getPlane(3, 0)); // min(7, 5 + floor(3 x 8 / 9 + 0.49))
    // The nested refinement moves up its chain and its parents along.
    ASSERT_TRUE(grid.setPlane(3, 1, 2));
    EXPECT_EQ(4, grid.getPlane(3, 1));
    EXPECT_EQ(6, grid.getPlane(3, 0));
    grid.setController(nullptr);
}

TEST(GridPlanes, ViewsAndLimits)
{
    ValueGrid grid;
    buildRefined(grid);
    ASSERT_TRUE(grid.setPlane(3, 6, 0));
    // A plane beyond the geometry clears every flag.
    EXPECT_FALSE(grid.setPlane(3, 11, 0));
    EXPECT_FALSE(grid.getPlaneState(2)->entries[0].active);
    EXPECT_FALSE(grid.setPlane(3, 1, 5));
    // Index views show the chosen geometry alone, even with children.
    ASSERT_TRUE(grid.setPlane(6, 6, 0));
    EXPECT_TRUE(grid.getPlaneState(2)->entries[0].active);
    EXPECT_FALSE(grid.getPlaneState(2)->entries[1].active);
    EXPECT_EQ(0, grid.getPlaneGeometry(3));
    ASSERT_TRUE(grid.setPlane(4, 2, 1)); // I direction, the refinement alone
    EXPECT_EQ(1, grid.getPlaneGeometry(1));
    int plane = 0;
    EXPECT_EQ("LGR1", grid.getCurrentPlane(1, &plane));
    EXPECT_EQ(2, plane);
    grid.showOnlyGeometry(2, 2);
    EXPECT_EQ(2, grid.getPlaneGeometry(2));
}

TEST(GridPlanes, PlanesCopyFromAGridOfTheSameShape)
{
    ValueGrid grid;
    buildRefined(grid);
    ValueGrid same;
    buildRefined(same);
    same.setPlane(3, 6, 0);
    same.setPlane(1, 2, 1);
    EXPECT_TRUE(grid.hasSameDimensions(same));
    grid.copyPlanesFrom(same);
    EXPECT_EQ(6, grid.getPlane(3, 0));
    EXPECT_EQ(2, grid.getPlane(1, 1));

    ValueGrid other;
    other.getOrCreateGeometry(0)->setDimensions(4, 4, 10);
    GridGeometry* child = other.getOrCreateGeometry(1);
    child->setDimensions(3, 2, 9);
    child->setParent(other.getGeometry(0));
    child->setParentBox(2, 3, 2, 3, 5, 7);
    other.initPlaneStates();
    other.setPlane(3, 2, 0);
    other.getPlaneState(0)->entries[1].position = 3;
    EXPECT_FALSE(grid.hasSameDimensions(other));
    grid.copyPlanesFrom(other);
    EXPECT_EQ(2, grid.getPlane(3, 0));
    EXPECT_EQ(2, grid.getPlane(1, 1)); // refinements are not copied
}

TEST(GridPlanes, WellNodesOnThePlane)
{
    ValueGrid grid;
    buildRefined(grid);
    ASSERT_TRUE(grid.setPlane(3, 6, 0)); // the child shows its plane 4
    struct Node {
        int i, j, k, grid;
        bool visible;
    };
    const auto wellOf = [](const std::vector<Node>& nodes) {
        auto well = std::make_shared<WellNodes>(1);
        for (const Node& n : nodes) {
            auto node = well->addNewNode();
            node->setIJK(n.i, n.j, n.k);
            node->setGrid(static_cast<std::int16_t>(n.grid));
            node->setVisible(n.visible);
        }
        return well;
    };
    // The main grid's plane 6, the child's plane 4, a hidden node on the
    // plane, the nested refinement off its plane 1, another layer.
    auto well = wellOf({{1, 1, 6, 0, true}, {1, 1, 4, 1, true}, {2, 2, 6, 0, false}, {1, 1, 4, 2, true},
                        {1, 1, 5, 0, true}});
    EXPECT_TRUE(grid.hasWellNodeOnPlane(well, 3));
    EXPECT_TRUE(well->isVisible());
    EXPECT_EQ(2, grid.filterWellNodesToPlane(well, 3));
    const std::vector<bool> shown = {true, true, false, false, false};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(shown[std::size_t(n - 1)], well->nodeAt(n)->isVisible()) << n;

    auto away = wellOf({{1, 1, 5, 0, true}, {3, 3, 6, 0, false}});
    EXPECT_FALSE(grid.hasWellNodeOnPlane(away, 3));
    EXPECT_FALSE(away->isVisible());
    EXPECT_EQ(0, grid.filterWellNodesToPlane(away, 3));
    // The I direction: plane 1 of the main grid.
    EXPECT_TRUE(grid.hasWellNodeOnPlane(wellOf({{1, 4, 9, 0, true}}), 1));
}

TEST(GridPlanes, RefinedCellsOfAGeometry)
{
    ValueGrid grid;
    buildRefined(grid);
    std::vector<short> flags;
    ASSERT_TRUE(grid.markRefinedCells(0, flags));
    ASSERT_EQ(160u, flags.size());
    int marked = 0;
    for (short flag : flags)
        marked += flag;
    EXPECT_EQ(12, marked); // 2 x 2 x 3 parent cells
    EXPECT_EQ(1, flags[(5 - 1) * 16 + (2 - 1) * 4 + 2 - 1]);
    grid.setGeometryEnabled(1, false);
    grid.markRefinedCells(0, flags);
    EXPECT_EQ(0, flags[(5 - 1) * 16 + (2 - 1) * 4 + 2 - 1]);
    EXPECT_TRUE(grid.markRefinedCells(1, flags)); // the nested refinement
    EXPECT_FALSE(grid.markRefinedCells(2, flags));
}

class GridPlaneChanges : public gridtest::GridEngineTest {};

TEST_F(GridPlaneChanges, AChangedPlaneRefillsTheZonesAndDropsTheirValues)
{
    setPlotType(PlotType_Cartesian2D);
    ValueGrid grid;
    TestController controller;
    grid.setController(&controller);
    controller.loaded.push_back(&grid);
    controller.plotKind = 10;
    grid.lattice(0, 2, 2, 3);
    grid.addDynamicVariable("P", 0, 1, 0, 0);
    grid.finishLoad("");
    grid.initPlaneStates();
    ASSERT_TRUE(grid.addPlaneZones());
    grid.fillPlaneZones(3);
    // As the controller builds a 2D plot: collect, make the companions, then
    // the refresh registers what was collected.
    grid.registerAllZoneLoads(false, true);
    ASSERT_TRUE(grid.createCompanionVariables());
    grid.refreshZoneValues(true, false, false, false, false, false, false);
    EXPECT_EQ((std::vector<double>{1, 1, 1, 1}), values(1, 7));
    EXPECT_EQ((std::vector<double>{0, 1, 2, 3}), values(1, 14));
    ASSERT_TRUE(grid.changePlane(3, 0, 3));
    EXPECT_EQ((std::vector<double>{3, 3, 3, 3}), values(1, 7));
    // The zone was replaced: its requests come back through the pending set.
    grid.refreshZoneValues(true, false, false, false, false, false, false);
    EXPECT_EQ((std::vector<double>{8, 9, 10, 11}), values(1, 14));
    EXPECT_FALSE(grid.changePlane(3, 0, 4));
    grid.setController(nullptr);
}
