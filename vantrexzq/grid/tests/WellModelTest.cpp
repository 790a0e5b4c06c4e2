#include "CellFixtures.h"

#include <zqgrid/WellStates.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrexzq;

namespace {

struct Cell4 {
    int i, j, k, grid;
};

// A well with a wellhead at the first cell and path nodes at the others.
std::shared_ptr<WellNodes> wellAt(const std::vector<Cell4>& cells)
{
    auto well = std::make_shared<WellNodes>(1);
    well->setWellheadCell(cells[0].i, cells[0].j, cells[0].k, static_cast<std::int16_t>(cells[0].grid));
    for (std::size_t n = 1; n < cells.size(); ++n) {
        auto node = well->addNewNode();
        node->setIJK(cells[n].i, cells[n].j, cells[n].k);
        node->setGrid(static_cast<std::int16_t>(cells[n].grid));
    }
    return well;
}

std::vector<int> branches(const WellNodes& well)
{
    std::vector<int> result;
    for (const auto& node : well.getNodes())
        result.push_back(node->getBranch());
    return result;
}

} // namespace

TEST(WellModel, WellIdsComeFromOneCounterAndClonesTakeTheNext)
{
    WellNodes first(1);
    WellNodes second(0);
    EXPECT_EQ(first.getId() + 1, second.getId());
    const auto copy = first.clone();
    EXPECT_EQ(second.getId() + 1, copy->getId());
    EXPECT_EQ(1, first.getNodeCount());
    EXPECT_EQ(0, second.getNodeCount());
}

TEST(WellModel, NamesAreTrimmedAndTheFirstTextIsKept)
{
    WellNodes well(1);
    EXPECT_FALSE(well.isRenamed());
    well.setName("  PROD1\t\r\n");
    EXPECT_EQ("PROD1", well.getName());
    EXPECT_EQ("  PROD1\t\r\n", well.getInitialName());
    EXPECT_TRUE(well.isRenamed());
    well.setName("PROD2");
    EXPECT_EQ("  PROD1\t\r\n", well.getInitialName());
    well.acceptName();
    EXPECT_FALSE(well.isRenamed());
}

TEST(WellModel, EffectiveTypeNeedsAnOpenWellWithAType)
{
    WellNodes well(1);
    EXPECT_EQ(WellStateShutIn, well.getType());
    well.setOpen(1);
    EXPECT_EQ(WellStateProducer, well.getType());
    well.setType(0);
    EXPECT_EQ(WellStateShutIn, well.getType());
    well.setType(WellStateGasInjector);
    EXPECT_EQ(WellStateGasInjector, well.getType());
    EXPECT_STREQ("Gas Injector", wellStateText(4));
    EXPECT_STREQ("", wellStateText(10));
}

TEST(WellModel, NameLookupsOfTheWellStates)
{
    WellStates states;
    const auto prod1 = states.findOrCreateWell("PROD1", 3);
    EXPECT_EQ(prod1, states.findOrCreateWell("  prod1 ", 3));
    EXPECT_EQ(1, states.getNumberOfWells());
    const auto prod2 = states.findOrCreateWell("PROD2", 1);
    EXPECT_EQ(2, states.getNumberOfWells());
    EXPECT_EQ(1, prod2->getNodeCount());

    EXPECT_FALSE(states.hasWell(""));
    EXPECT_TRUE(states.hasWell(" prod1\t"));
    EXPECT_EQ(-1, states.indexOf("prod1 "));
    EXPECT_EQ(0, states.indexOf("Prod1"));
    EXPECT_EQ(prod1, states.findWell("prod1 "));
    EXPECT_EQ(prod1, states.findWell(std::string("  PROD1\r\n\0tail", 15)));
    EXPECT_EQ(nullptr, states.findWell("PROD3"));
    EXPECT_EQ(nullptr, states.findWell("\tPROD1"));
    EXPECT_EQ("prod1 (1)", states.makeUniqueWellName("prod1"));
    EXPECT_EQ("PROD3", states.makeUniqueWellName("PROD3"));
    EXPECT_EQ((std::set<std::string>{"PROD1", "PROD2"}), states.getWellNames());
    EXPECT_THROW(states.getWellAt(2), std::out_of_range);
    EXPECT_EQ("PROD2", states.getWellName(2));
}

TEST(WellModel, RemovingNodesWithoutCell)
{
    WellNodes empty(0);
    EXPECT_EQ(-1, empty.removeNodesWithoutCell());
    auto well = wellAt({{1, 1, 1, 0}, {0, 0, 0, 0}, {2, 2, 2, 0}, {0, 5, 5, 0}});
    EXPECT_EQ(1, well->removeNodesWithoutCell());
    EXPECT_EQ(2, well->nodeAt(1)->getI());
    auto blind = wellAt({{1, 1, 1, 0}, {0, 0, 0, 0}, {0, 1, 1, 0}});
    EXPECT_EQ(0, blind->removeNodesWithoutCell());
    EXPECT_EQ(1, blind->getNodeCount());
}

TEST(WellModel, WellheadAlignsWithTheFirstNodeOutsideItsColumn)
{
    struct Case {
        Cell4 head, first;
        CellIJK expected;
        int grid;
    } cases[] = {
        {{5, 7, 1, 0}, {5, 7, 3, 0}, {5, 7, 1}, 0}, // same column keeps its K
        {{5, 7, 1, 0}, {6, 7, 3, 0}, {6, 7, 3}, 0},
        {{5, 7, 1, 0}, {5, 7, 3, 2}, {5, 7, 3}, 2}, // another grid
        {{0, 0, 0, 0}, {5, 7, 3, 0}, {5, 7, 3}, 0}, // no wellhead cell
    };
    for (const Case& c : cases) {
        auto well = wellAt({c.head, c.first});
        well->alignWellheadWithFirstNode();
        const WellNode& head = *well->getWellhead();
        EXPECT_EQ(c.expected.i, head.getI());
        EXPECT_EQ(c.expected.j, head.getJ());
        EXPECT_EQ(c.expected.k, head.getK());
        EXPECT_EQ(c.grid, head.getGrid());
    }
    WellNodes lonely(1);
    EXPECT_THROW(lonely.alignWellheadWithFirstNode(), std::out_of_range);
}

TEST(WellModel, BranchNumbersFollowLateralJumps)
{
    auto shortWell = wellAt({{10, 10, 1, 0}, {10, 10, 2, 0}, {12, 10, 3, 0}});
    shortWell->computeBranchNumbers();
    EXPECT_EQ((std::vector<int>{0, 0, 0}), branches(*shortWell));

    auto lateral = wellAt({{10, 10, 1, 0}, {10, 10, 2, 0}, {10, 10, 3, 0}, {14, 10, 3, 0}, {11, 10, 3, 0}});
    lateral->computeBranchNumbers();
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 2}), branches(*lateral));

    auto numbered = wellAt({{10, 10, 1, 0}, {10, 10, 2, 0}, {10, 10, 3, 0}, {14, 10, 3, 0}, {11, 10, 3, 0}});
    numbered->nodeAt(4)->setBranch(3);
    numbered->computeBranchNumbers();
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 3}), branches(*numbered));
}

TEST(WellModel, InsertingIntoABranchAndMovingNodes)
{
    auto well = wellAt({{1, 1, 1, 0}, {1, 1, 2, 0}, {1, 1, 3, 0}, {4, 1, 3, 0}});
    well->nodeAt(1)->setBranch(1);
    well->nodeAt(2)->setBranch(1);
    well->nodeAt(3)->setBranch(2);
    auto added = std::make_shared<WellNode>();
    added->setIJK(1, 1, 4);
    EXPECT_EQ(3, well->insertNodeInBranch(added, 1));
    EXPECT_EQ(5, well->insertNodeInBranch(std::make_shared<WellNode>(), 2));
    WellNodes empty(1);
    EXPECT_EQ(1, empty.insertNodeInBranch(std::make_shared<WellNode>(), 7));

    well->moveNode(3, 1);
    EXPECT_EQ(added, well->nodeAt(1));
    EXPECT_EQ(added, well->findNode(1, 1, 4, 0));
    EXPECT_EQ(nullptr, well->findNode(1, 1, 1, 0)); // the wellhead is never found
    EXPECT_EQ(added, well->removeNode(1));
    EXPECT_THROW(well->getNode(9), std::out_of_range);
}

TEST(WellModel, NodeRecordsRoundTrip)
{
    WellNode node;
    NodeCell record;
    record.i = 0;
    record.j = 4;
    record.k = 5;
    record.grid = 0x10003;
    record.x = 1.25;
    record.y = -2.5;
    record.z = 1000.5;
    record.branch = 2;
    node.setIJK(7, 8, 9);
    node.fromNodeCell(record);
    EXPECT_EQ(7, node.getI()); // indices need all three at least 1
    EXPECT_EQ(3, node.getGrid());
    EXPECT_EQ(2, node.getBranch());
    const NodeCell back = node.toNodeCell();
    EXPECT_EQ(1000.5, back.z);

    WellNodes well(1);
    well.appendNodeCells({record, record});
    EXPECT_EQ(2, well.getNodeCells().size());
    EXPECT_EQ(-2.5, well.getNodeCells()[1].y);
}

TEST(WellModel, LocationFromPositionCellOrNothing)
{
    HexCellPool pool;
    gridtest::buildLattice(pool, 2, 1, 1, 10.0, 10.0, 10.0);
    WellNode node;
    double x = 1, y = 1, z = 1;
    EXPECT_FALSE(node.getLocation(false, 0, x, y, z));
    EXPECT_EQ(0.0, x + y + z);
    node.setCellHandle(pool.cell(1));
    EXPECT_TRUE(node.getLocation(false, 0, x, y, z));
    EXPECT_DOUBLE_EQ(15.0, x);
    EXPECT_DOUBLE_EQ(5.0, z);
    EXPECT_TRUE(node.getLocation(true, 3, x, y, z));
    EXPECT_DOUBLE_EQ(0.0, z);
    node.setPosition(1.5, 2.5, 3.5);
    node.markPositionSet();
    EXPECT_TRUE(node.getLocation(false, 0, x, y, z));
    EXPECT_EQ(2.5, y);
    const auto copy = node.copy();
    EXPECT_TRUE(copy->isPositionSet());
    EXPECT_EQ(pool.cell(1), copy->getCellHandle());
}

TEST(WellModel, PorosityFilter)
{
    struct Case {
        std::vector<int> kinds;
        int porosity;
        bool exclusive;
        bool wellVisible;
        std::vector<bool> nodesVisible;
    } cases[] = {
        {{2, 2}, 1, false, false, {false, false}},
        {{1, 2, 3}, 1, false, true, {true, false, true}},
        {{1, 2, 3}, 1, true, false, {true, true, true}}, // a dual node hides the well at once
        {{1, 2}, 2, true, true, {false, true}},
        {{1, 3}, 3, false, true, {false, true}},
    };
    for (const Case& c : cases) {
        WellNodes well(1);
        for (int kind : c.kinds)
            well.addNewNode()->setKind(kind);
        well.applyPorosityFilter(c.porosity, c.exclusive);
        EXPECT_EQ(c.wellVisible, well.isVisible());
        for (std::size_t n = 0; n < c.kinds.size(); ++n)
            EXPECT_EQ(c.nodesVisible[n], well.nodeAt(int(n) + 1)->isVisible());
    }
    WellNodes bare(1);
    bare.applyPorosityFilter(1, false);
    EXPECT_FALSE(bare.isVisible());
    EXPECT_TRUE(hasDualNode({std::make_shared<WellNode>(), [] {
                                 auto n = std::make_shared<WellNode>();
                                 n->setKind(3);
                                 return n;
                             }()}));
}

TEST(WellModel, CountingByStateAndVisibleNodes)
{
    WellStates states;
    auto producer = states.findOrCreateWell("P", 1);
    producer->setOpen(1);
    for (int state : {5, 5, 6})
        producer->addNewNode()->setMatrixState(state);
    producer->nodeAt(3)->setVisible(false);
    auto bare = states.findOrCreateWell("B", 1); // visible, no path nodes
    bare->setOpen(1);
    bare->setType(2);
    auto hidden = states.findOrCreateWell("H", 1);
    hidden->addNewNode()->setMatrixState(5);
    hidden->setVisible(false);

    int counts[9];
    EXPECT_EQ(2, states.countByState(counts, 1));
    EXPECT_EQ(2, counts[4]);
    EXPECT_EQ(0, counts[5]);
    EXPECT_EQ(1, counts[0]);
    EXPECT_EQ(0, counts[1]);
    EXPECT_EQ(2, states.countByState(counts, 2));
    EXPECT_EQ(0, counts[4]);

    int points = 0, segments = 0;
    states.countVisibleNodes(true, points, segments);
    EXPECT_EQ(3, points);
    EXPECT_EQ(2, segments);
    states.countVisibleNodes(false, points, segments);
    EXPECT_EQ(2, points);
    EXPECT_EQ(0, segments);

    states.showAll();
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_TRUE(producer->nodeAt(3)->isVisible());
}

TEST(WellModel, ClonesShareNoNodes)
{
    WellStates states;
    auto well = states.findOrCreateWell("W", 1);
    well->addNewNode()->setIJK(1, 2, 3);
    well->markDefinedByCells();
    well->setType(4);
    const auto copy = states.clone();
    const auto cloned = copy->getWellAt(0);
    EXPECT_NE(well, cloned);
    EXPECT_NE(well->nodeAt(1), cloned->nodeAt(1));
    EXPECT_EQ(3, cloned->nodeAt(1)->getK());
    EXPECT_TRUE(cloned->isDefinedByCells());
    EXPECT_EQ(4, cloned->getStoredType());
    EXPECT_EQ("W", cloned->getName());
    EXPECT_EQ("", cloned->getInitialName());
    EXPECT_FALSE(cloned->allNodesHavePosition());
    EXPECT_TRUE(WellNodes(0).allNodesHavePosition());
}
