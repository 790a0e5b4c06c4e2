// Showing and hiding the histogram and the cross plot: the flag of the
// kind, the side-plot mask, the change signal and the redraw.
#include "GridDataFixture.h"

#include <zqgrid/OpGrid.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

class GridDistributionPlots : public GridDataTest {};

TEST_F(GridDistributionPlots, FlagMaskAndSignalOfEachKind)
{
    std::vector<std::pair<bool, int>> signalled;
    const boost::signals2::scoped_connection connection =
        data->distributionPlotChanged.connect([&](bool on, int kind) { signalled.emplace_back(on, kind); });
    struct Case {
        bool on;
        int kind;
        bool histogram, crossPlot;
        int mask;
        bool fires;
    };
    const Case cases[] = {{true, 1, true, false, 4, true},   {true, 1, true, false, 4, false},
                          {true, 2, true, true, 12, true},   {false, 1, false, true, 8, true},
                          {false, 7, false, false, 0, true}, {false, 2, false, false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.on) + " kind " + std::to_string(c.kind));
        signalled.clear();
        data->setShowDistributionPlot(c.on, false, c.kind);
        EXPECT_EQ(c.histogram, data->showHistogram);
        EXPECT_EQ(c.crossPlot, data->showCrossPlot);
        EXPECT_EQ(c.mask, data->sidePlotMask);
        if (c.fires)
            EXPECT_EQ((std::vector<std::pair<bool, int>>{{c.on, c.kind}}), signalled);
        else
            EXPECT_TRUE(signalled.empty());
    }
    EXPECT_TRUE(shown().empty()) << "no redraw, no frames";
}

TEST_F(GridDistributionPlots, RedrawOffDropsTheGridsPlotAndKeepsThePlot)
{
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2));
    ASSERT_TRUE(grid);
    data->create3DPlot();
    const int frames = data->frameCount;
    shown().clear();
    data->setShowDistributionPlot(true, true, 1);
    EXPECT_TRUE(data->showHistogram);
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("Histogram and cross-plot frames are not available yet.", shown()[0].text);
    shown().clear();
    data->setShowDistributionPlot(false, true, 1);
    EXPECT_FALSE(data->showHistogram);
    EXPECT_EQ(0, data->sidePlotMask);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(frames, data->frameCount);

    data->setHistogramType(2);
    EXPECT_EQ(2, grid->getDistributionSettings().histogramType);
    data->setHistogramType(5);
    EXPECT_EQ(1, grid->getDistributionSettings().histogramType) << "any other type is the first";
}
