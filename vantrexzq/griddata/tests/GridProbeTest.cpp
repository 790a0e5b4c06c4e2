// The probe of a grid frame on the engine stand-in: a cell probe takes the
// probed cell, a well probe the well near it, each linking the quick side
// plots shown; probes outside the grid cells, failed probes and probes
// without a grid change nothing.
#include "GridDataFixture.h"
#include "OverlayZones.h"

#include <zqgrid/GridDataRecord.h>

#include <zqcore/ZoneKind.h>

#include <vxsdkbase/testing.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

class GridProbe : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        grid = loadRun(writeGenericRun(dir.path(), "RUN", 3, 3, 2, 1), "run");
        ASSERT_TRUE(grid);
        WellDefinition well;
        well.name = "W1";
        well.nodes = {{1, 1, 1, 0}, {1, 1, 2, 0}};
        ASSERT_TRUE(grid->addSurveyWells({well}, true));
        data->create3DPlot();
        ASSERT_TRUE(data->hasGridZones3D(1));
        frames->activateFrame(1);
        data->showQuickXY = true;
        data->showQuickRFT = false;
    }
    // The number of the cell at I, J, K in zone 1 (0 when none).
    static LgIndex_t cellAt(int i, int j, int k)
    {
        const std::vector<double> is = values(1, 5), js = values(1, 6), ks = values(1, 7);
        for (std::size_t c = 0; c < is.size() && c < js.size() && c < ks.size(); ++c)
            if (int(is[c]) == i && int(js[c]) == j && int(ks[c]) == k)
                return LgIndex_t(c + 1);
        return 0;
    }
    void probe(VexEntIndex_t zone, LgIndex_t cell, bool nearestPoint, bool success = true)
    {
        {
            ZQAppLock lock;
            ASSERT_TRUE(vxsdkbase::testing::setProbe(zone, cell, 1));
        }
        GridData::probeCallback(success ? TRUE : FALSE, nearestPoint ? TRUE : FALSE,
                                reinterpret_cast<VexArbParam_t>(data.get()));
    }
    std::vector<int> probedCell() const { return data->getProbedCell(); }

    OpGrid* grid = nullptr;
};

TEST_F(GridProbe, ACellProbeTakesTheCell)
{
    const LgIndex_t cell = cellAt(2, 3, 2);
    ASSERT_GT(cell, 0);
    data->probeCellKind = 7;
    probe(1, cell, false);
    EXPECT_EQ((std::vector<int>{2, 3, 2, 0, 1}), probedCell());
    EXPECT_EQ(2, data->quickXYLink) << "the quick XY plot follows the cell";
    EXPECT_EQ(0, data->quickRftLink) << "not shown";
    EXPECT_EQ("", data->linkedWellName);
}

TEST_F(GridProbe, AWellProbeTakesTheWellNearTheCell)
{
    struct Case {
        int i, j;
        std::string well;
    } cases[] = {
        {2, 2, "W1"}, // within one cell of the well's column
        {3, 3, ""},   // two cells away: no well
    };
    // Before the plot is complete the side plots are not refreshed, so the
    // link they would follow stays to be read.
    data->plotComplete = false;
    for (const Case& c : cases) {
        data->linkedWellName = "";
        data->quickXYLink = 0;
        const LgIndex_t cell = cellAt(c.i, c.j, 1);
        ASSERT_GT(cell, 0);
        probe(1, cell, true);
        EXPECT_EQ(c.well, data->linkedWellName) << c.i;
        EXPECT_EQ(c.well.empty() ? 0 : 1, data->quickXYLink) << c.i;
    }
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 1}), probedCell()) << "a well probe leaves the probed cell";
}

TEST_F(GridProbe, ProbesThatTakeNothing)
{
    const LgIndex_t cell = cellAt(2, 2, 1);
    data->setProbedCell({3, 3, 1, 0, 2});
    const int slice = addTaggedZone("ARBSLICE_MATRX:001", ZoneKindArbitrarySlice);
    const int connections = addTaggedZone("NNC_UP_GLOBAL", ZoneKindConnection, 1, 1);
    probe(VexEntIndex_t(slice), 1, false);
    probe(VexEntIndex_t(connections), 1, false);
    probe(1, cell, false, false);
    EXPECT_EQ((std::vector<int>{3, 3, 1, 0, 2}), probedCell()) << "slices, connections, a failed probe";
    EXPECT_EQ(0, data->quickXYLink);

    {
        ZQAppLock lock;
        setPlotType(PlotType_XYLine);
    }
    probe(1, cell, false);
    EXPECT_EQ((std::vector<int>{3, 3, 1, 0, 2}), probedCell()) << "not a grid frame";

    data->unloadAllDataSets();
    GridData::probeCallback(TRUE, FALSE, reinterpret_cast<VexArbParam_t>(data.get()));
    GridData::probeCallback(TRUE, FALSE, 0);
    EXPECT_EQ(0, data->quickXYLink);
}

TEST_F(GridProbe, BothPorositiesCountAsTheMatrix)
{
    // A cell zone of both porosities without cell values: its porosity kind
    // is taken, no cell.
    const int zone = addTaggedZone("MATRX:SIDE", ZoneKindGrid, 3);
    data->setProbedCell({3, 3, 1, 0, 2});
    probe(VexEntIndex_t(zone), 1, false);
    EXPECT_EQ((std::vector<int>{3, 3, 1, 0, 1}), probedCell());
    EXPECT_EQ(0, data->quickXYLink);
}

} // namespace
