// The non-neighbour connections of the grid plot: the connection variable
// chosen by name or by the macro's 1-based number, its list for the
// sidebar, the connection zones found by name, and the colouring of
// contour group 2 while the connections are shown.
#include "GridDataFixture.h"
#include "OverlayZones.h"

#include <zqgrid/GridDataRecord.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcore/ZoneKind.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr int kFirstConnectionVariable = 20;

class GridConnections : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 2, 1, 1), "run");
        ASSERT_TRUE(grid);
        NncPropertyRecord& record = grid->getConnectionValueList();
        record.names = {"TRAN", "FLOW", "RATE"};
        record.minima = {0.0, 0.0, 0.0};
        record.maxima = {1.0, 2.0, 3.0};
        record.firstVariable = kFirstConnectionVariable;
        legend = data->legendChanged.connect([this] { ++legendChanges; });
        data->create3DPlot();
    }
    std::string& current() { return grid->getConnectionValueList().currentName; }

    OpGrid* grid = nullptr;
    int legendChanges = 0;
    boost::signals2::scoped_connection legend;
};

TEST_F(GridConnections, TheMacroNumberChoosesTheVariable)
{
    // "NNCVALUENUM" n is position n - 1.
    struct Case {
        int number;
        std::string variable;
        int legendChanges;
    } cases[] = {
        {1, "TRAN", 0},   // the first is in use while none is chosen
        {2, "FLOW", 1},   // changed
        {2, "FLOW", 1},   // the same again: nothing
        {4, "FLOW", 1},   // beyond the list
        {0, "FLOW", 1},   // before it
        {100, "FLOW", 1}, //
        {3, "RATE", 2},
    };
    for (const Case& c : cases) {
        data->setNncVariableByIndex(c.number - 1);
        EXPECT_EQ(c.variable, data->getNncVariable()) << c.number;
        EXPECT_EQ(c.legendChanges, legendChanges) << c.number;
    }
    data->setNncVariable("TRANX");
    data->setNncVariable("");
    EXPECT_EQ("RATE", data->getNncVariable());
    data->setNncVariable("TRAN");
    EXPECT_EQ("TRAN", data->getNncVariable());
    EXPECT_EQ(3, legendChanges);
}

TEST_F(GridConnections, NamesByNumberAndTheSidebarList)
{
    EXPECT_STREQ("FLOW", data->getNncVariableName(2));
    EXPECT_THROW(data->getNncVariableName(4), std::out_of_range);
    EXPECT_THROW(data->getNncVariableName(0), std::out_of_range);

    std::vector<std::string> list{"stale"};
    EXPECT_EQ(1, data->listNncVariables(list)) << "none chosen: the first";
    EXPECT_EQ((std::vector<std::string>{"TRAN", "FLOW", "RATE"}), list);
    EXPECT_EQ("TRAN", data->getNncVariable());
    current() = "RATE";
    EXPECT_EQ(3, data->listNncVariables(list));
    current() = "GONE";
    EXPECT_EQ(1, data->listNncVariables(list)) << "a name no longer listed";
    EXPECT_EQ("TRAN", current());

    grid->getConnectionValueList().names.clear();
    EXPECT_EQ(0, data->listNncVariables(list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ("", data->getNncVariable());

    data->unloadAllDataSets();
    EXPECT_EQ(nullptr, data->getNncVariableName(1));
    EXPECT_EQ(0, data->listNncVariables(list));
    data->setNncVariable("TRAN"); // nothing to choose from
}

TEST_F(GridConnections, ConnectionZonesAreFoundByName)
{
    EXPECT_FALSE(data->hasNncZones());
    addTaggedZone("NNC_SIDE", 0);
    EXPECT_FALSE(data->hasNncZones());
    addTaggedZone("NNC_DN_GLOBAL", ZoneKindConnection, 1, 2);
    EXPECT_TRUE(data->hasNncZones());
}

TEST_F(GridConnections, ShownConnectionsTakeTheVariable)
{
    addTaggedZone("NNC_UP_GLOBAL", ZoneKindConnection, 1, 1);
    struct Case {
        int insideView;
        int overlays;
        bool coloured;
    } cases[] = {
        {0, GridData::InsideNncs, false},                         // no inside view at all
        {GridData::InsideFaults, 0, false},                       // another view alone
        {GridData::InsideNncs, 0, true},                          // the connections view
        {GridData::InsideFaults, GridData::InsideNncs, true},     // a persistent overlay
    };
    for (const Case& c : cases) {
        setContourVariable(2, 1);
        data->insideViewMode = c.insideView;
        data->persistentOverlays = c.overlays;
        current() = "";
        data->setNncVariable("FLOW");
        EXPECT_EQ(c.coloured ? kFirstConnectionVariable + 1 : 1, int(contourVariable(2)))
            << c.insideView << " " << c.overlays;
        data->setNncVariable("TRAN");
    }
}

TEST_F(GridConnections, ShowingConnectionsIn2DKeepsTheFlag)
{
    setCurrentPlotKind(GridData::kPlotKind2D);
    data->create2DPlot();
    data->setShowNNCs(true, true);
    EXPECT_TRUE(data->showNNCs);
    EXPECT_TRUE(data->areNNCsShown());
    data->setShowNNCs(false, false);
    EXPECT_FALSE(data->areNNCsShown());
}

TEST_F(GridConnections, ComparedFramesTakeTheActiveGridsVariable)
{
    // Frame 2's grid lists the name (at its own position), frame 3's not.
    constexpr int kOtherFirstVariable = 18;
    const std::vector<std::string> names[] = {{"FLOW", "TRAN"}, {"RATE"}};
    std::vector<OpGrid*> others;
    for (const auto& list : names) {
        others.push_back(loadRun(writeGenericRun(dir.path(), "B" + std::to_string(others.size()), 2, 2, 1, 1)));
        ASSERT_TRUE(others.back());
        others.back()->getConnectionValueList().names = list;
        others.back()->getConnectionValueList().firstVariable = kOtherFirstVariable;
    }
    data->setActiveGrid(0);
    data->getCompareManager()->setIncluded(1, true);
    data->getCompareManager()->setIncluded(2, true);
    data->setCompareMode(true);
    data->create3DPlot();
    ASSERT_EQ(3, data->frameCount);
    ASSERT_EQ(others[1], data->getGridForFrame(3));
    for (int frame = 1; frame <= 3; ++frame) {
        frames->activateFrame(frame);
        addTaggedZone("NNC_UP_GLOBAL", ZoneKindConnection, 1, 1);
        setContourVariable(2, 1);
    }
    data->insideViewMode = GridData::InsideNncs;
    data->setNncVariable("FLOW");
    const int expected[] = {kFirstConnectionVariable + 1, kOtherFirstVariable, 1};
    for (int frame = 1; frame <= 3; ++frame) {
        frames->activateFrame(frame);
        EXPECT_EQ(expected[frame - 1], int(contourVariable(2))) << "frame " << frame;
    }
    EXPECT_EQ("FLOW", others[0]->getConnectionValueList().currentName);
    EXPECT_EQ("FLOW", others[1]->getConnectionValueList().currentName) << "the name is taken";
}

} // namespace
