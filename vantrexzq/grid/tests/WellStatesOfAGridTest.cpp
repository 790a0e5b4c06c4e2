#include "WellGridFixtures.h"

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/WellStates.h>

#include <zqcore_testsupport/EngineFixture.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

using namespace vantrexzq;

namespace {

// A grid type whose wells can be read at even steps only.
class WellGrid : public gridtest::TestGrid {
public:
    bool loadWellStates(int step, const std::shared_ptr<WellStates>& states) override
    {
        if (step % 2 != 0)
            return false;
        for (const char* name : {"P1", "P2"}) {
            auto well = states->findOrCreateWell(name, 1);
            for (int k : {1, 2}) {
                auto node = well->addNewNode();
                node->setIJK(k == 2 && std::string(name) == "P2" ? 0 : 1, 1, k);
                node->setKind(1);
            }
        }
        states->findOrCreateWell("W3", 1);
        return true;
    }
};

} // namespace

TEST(WellStatesOfAGrid, SimulatorWellsAndSurveyWells)
{
    WellGrid grid;
    gridtest::buildGrid(grid, 2, 2, 2);
    grid.setZIsDepth(true);
    WellDefinition survey{"S1", {{1, 1, 1, 0}, {1, 1, 2, 0}}};
    ASSERT_TRUE(grid.getDataRecord().addWells({survey}, true));

    // Without simulator wells only the survey wells come, for every step.
    auto states = grid.getWellStates(3);
    ASSERT_EQ(1, states->getNumberOfWells());
    EXPECT_NE(grid.getDataRecord().getSurveyWells().getWellAt(0), states->getWellAt(0)); // a copy

    grid.addSimWell("P1", 1, 1, 1, 0);
    grid.addSimWell("P2", 1, 1, 1, 0);
    grid.setSimWellCount(2);
    states = grid.getWellStates(2);
    ASSERT_EQ(4, states->getNumberOfWells());
    EXPECT_EQ(3, states->findWell("P1")->getNodeCount());
    EXPECT_EQ(2, states->findWell("P2")->getNodeCount()); // the node without a cell is dropped
    EXPECT_EQ("S1", states->getWellAt(3)->getName());
    // When the grid type cannot read the step only the survey wells come.
    EXPECT_EQ(1, grid.getWellStates(1)->getNumberOfWells());

    WellNodesList wells;
    EXPECT_TRUE(grid.getWells(0, wells));
    EXPECT_EQ(3u, wells.size());
    EXPECT_FALSE(grid.getWells(1, wells));
    EXPECT_EQ(3u, wells.size());
}

TEST(WellStatesOfAGrid, NodesResolvedAgainstTheCells)
{
    gridtest::TestGrid grid;
    gridtest::buildGrid(grid, 3, 3, 2);
    struct Node {
        int i, j, k, grid;
    };
    const auto makeStates = [] {
        auto states = WellStates::create();
        const std::vector<std::pair<const char*, std::vector<Node>>> wells = {
            // A node without a cell index, one past the layers (the fracture
            // layer 2), one twice past them, one of a geometry the grid lacks.
            {"W1", {{1, 1, 1, 0}, {0, 0, 0, 0}, {2, 2, 2, 0}, {3, 3, 4, 0}, {1, 1, 5, 0}, {1, 1, 1, 3}}},
            {"W2", {{0, 1, 1, 0}}},
            {"W3", {{5, 1, 1, 0}}},
        };
        for (const auto& [name, nodes] : wells) {
            auto well = states->findOrCreateWell(name, 1);
            for (const Node& n : nodes) {
                auto node = well->addNewNode();
                node->setIJK(n.i, n.j, n.k);
                node->setGrid(static_cast<std::int16_t>(n.grid));
            }
        }
        return states;
    };
    for (bool postProcess : {false, true}) {
        auto states = makeStates();
        grid.resolveWellNodeCells(states, postProcess);
        const auto w1 = states->findWell("W1");
        ASSERT_EQ(4, w1->getNodeCount()) << postProcess;
        const std::vector<CellIJK> cells = {{1, 1, 1}, {1, 1, 1}, {2, 2, 2}, {3, 3, 2}};
        for (int n = 0; n < 4; ++n) {
            ASSERT_FALSE(w1->nodeAt(n)->getCellHandle().isNull()) << n;
            const CellIJK at = w1->nodeAt(n)->getCellHandle().getIJK();
            EXPECT_EQ(cells[std::size_t(n)].i, at.i) << n;
            EXPECT_EQ(cells[std::size_t(n)].k, at.k) << n;
        }
        EXPECT_EQ(1, w1->nodeAt(0)->getI()) << "the wellhead takes the first node's cell";
        EXPECT_EQ(4, w1->nodeAt(3)->getK()) << "the node keeps the K it was given";
        EXPECT_EQ(postProcess ? 1 : 0, w1->nodeAt(0)->getBranch());
        EXPECT_EQ(1, states->findWell("W2")->getNodeCount());
        EXPECT_EQ(1, states->findWell("W3")->getNodeCount()) << "a node outside the grid goes";
    }
}

TEST(WellStatesOfAGrid, ShownChoiceAppliedToTheStates)
{
    WellGrid grid;
    grid.addSimWell("p1", 1, 1, 1, 0);
    grid.addSimWell("P2", 1, 1, 1, 0);
    grid.setSimWellCount(2);
    grid.setWellBitsForTest(1, false, true);
    auto states = WellStates::create();
    grid.loadWellStates(0, states);
    states->getWellAt(0)->setVisible(false); // shown again: it has nodes
    int counts[9];
    const int visible = grid.applyWellDisplay(*states, counts, 1, false);
    EXPECT_TRUE(states->findWell("P1")->isVisible());
    EXPECT_FALSE(states->findWell("P2")->isVisible());
    EXPECT_TRUE(states->findWell("W3")->isVisible()); // not one of the grid's wells: left as it is
    EXPECT_EQ(2, visible);

    auto shown = grid.getShownWellNames();
    ASSERT_TRUE(shown);
    EXPECT_EQ((std::vector<std::string>{"p1"}), shown->names);
    EXPECT_EQ("", shown->title);
    grid.setWellBitsForTest(0, false, true);
    EXPECT_EQ(nullptr, grid.getShownWellNames());
    EXPECT_EQ("P2", grid.getWellName(2));
    EXPECT_EQ("", grid.getWellName(3));
}

namespace {

std::vector<bool> shownAfter(const std::vector<bool>& before, const std::vector<std::string>& names, int mode)
{
    gridtest::TestGrid grid;
    for (const char* name : {"P1", "P2", "P3"})
        grid.addSimWell(name, 1, 1, 1, 0);
    grid.setSimWellCount(3);
    for (std::size_t n = 0; n < before.size(); ++n)
        grid.setWellBitsForTest(n, before[n], false);
    OpGrid::WellNameList list;
    list.names = names;
    grid.setWellsShown(list, mode);
    return grid.shownBits();
}

} // namespace

TEST(WellStatesOfAGrid, WellsShownByName)
{
    struct Case {
        std::vector<bool> before;
        std::vector<std::string> names;
        int mode;
        std::vector<bool> after;
    } cases[] = {
        {{false, false, false}, {"P2", "NONE"}, 1, {false, true, false}}, // show, unknown skipped
        {{true, true, true}, {"P1", "P3"}, 2, {false, true, false}},      // hide
        {{true, false, true}, {"P2"}, 3, {false, true, false}},           // only these
        {{true, true, true}, {}, 3, {false, false, false}},               // none at all
        {{true, false, true}, {"p2"}, 1, {true, false, true}},            // exact names only
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.after, shownAfter(c.before, c.names, c.mode)) << c.mode;
}

class WellPickTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
    }
    static void pickText(const char* text)
    {
        testsupport::EngineLock lock;
        const VexTextID_t id = VexUtilTextCreate(CoordSys_Frame, 10, 10, Units_Point, 12, text);
        ASSERT_TRUE(VexUtilPickText(id, TRUE));
    }
};

TEST_F(WellPickTest, PickedWellLabels)
{
    gridtest::TestGrid grid;
    for (const char* name : {"P1", "P2", "P3"})
        grid.addSimWell(name, 1, 1, 1, 0);
    grid.setSimWellCount(3);
    EXPECT_EQ(0, grid.setWellsShownFromPickList(3)); // nothing picked: nothing done
    EXPECT_EQ((std::vector<bool>{true, true, true}), grid.shownBits());

    pickText("P2*"); // a label: the name and one more character
    pickText("X9*");
    EXPECT_EQ(2, grid.setWellsShownFromPickList(3));
    EXPECT_EQ((std::vector<bool>{false, true, false}), grid.shownBits());
    EXPECT_EQ(2, grid.setWellsShownFromPickList(2));
    EXPECT_EQ((std::vector<bool>{false, false, false}), grid.shownBits());
}
