// Showing and hiding the histogram and the cross plot: the flag of the
// kind, the side-plot mask, the change signal, and with a redraw their
// special frame, made for the grid to draw in and deleted with the grid's
// plot data (the statistics plots faked).
#include "DistributionPlotFakes.h"
#include "GridDataFixture.h"

#include <zqgrid/DistributionPlotInterface.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineText.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace griddatatest;

class GridDistributionPlots : public GridDataTest {
protected:
    bool specialFrameExists(int kind)
    {
        ZQAppLock lock;
        const bool exists = frames->activateSpecialFrame(kind);
        frames->activateFrame(1);
        return exists;
    }
    std::vector<std::string> specialFrameTexts(int kind)
    {
        ZQAppLock lock;
        std::vector<std::string> texts;
        if (!frames->activateSpecialFrame(kind))
            return {"no frame"};
        for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
            EngineString string;
            VexUtilTextGetString(text, string.out());
            texts.push_back(string.str());
        }
        frames->activateFrame(1);
        return texts;
    }
};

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

TEST_F(GridDistributionPlots, RedrawMakesTheFrameTheGridDrawsInAndOffDeletesIt)
{
    FakeDistributionPlots plots;
    zqcoretest::Registered<DistributionPlotFactoryInterface> registered(&plots);
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2));
    ASSERT_TRUE(grid);
    setCurrentPlotKind(GridData::kPlotKind3D);
    data->create3DPlot();
    ASSERT_TRUE(data->plotComplete);
    const int gridFrames = data->frameCount;
    struct Case {
        int kind;       // the side-plot kind the callers pass
        int frameKind;  // its special frame
    };
    for (const Case c : {Case{1, 5}, Case{2, 6}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        const DistributionPlotCounts before = plots;
        shown().clear();
        EXPECT_FALSE(specialFrameExists(c.frameKind));
        data->setShowDistributionPlot(true, true, c.kind);
        EXPECT_TRUE(specialFrameExists(c.frameKind));
        EXPECT_EQ(1, frames->getCurrentFrameIndex()) << "grid frame 1 stays current";
        EXPECT_TRUE(shown().empty()) << "no message";
        EXPECT_EQ(gridFrames, data->frameCount);

        data->updateDistributionPlot(0x1FF, c.kind);
        if (c.kind == 1) {
            EXPECT_EQ(before.fills + 1, plots.fills);
            EXPECT_EQ(before.draws + 1, plots.draws);
        } else {
            EXPECT_EQ(before.gathers + 1, plots.gathers);
            EXPECT_EQ(before.dataSets + 1, plots.dataSets);
            EXPECT_THAT(specialFrameTexts(c.frameKind),
                        testing::Contains(std::to_string(FakeCrossPlot::kPoints) + " Cells"));
        }

        data->setShowDistributionPlot(false, true, c.kind);
        EXPECT_FALSE(specialFrameExists(c.frameKind));
        EXPECT_EQ(0, data->sidePlotMask);
        EXPECT_EQ(gridFrames, data->frameCount);
        // Shown again, the layout reason only redraws the data the grid has:
        // none, it was dropped with the frame.
        const DistributionPlotCounts dropped = plots;
        data->setShowDistributionPlot(true, true, c.kind);
        data->updateDistributionPlot(64, c.kind);
        EXPECT_EQ(dropped.draws, plots.draws);
        EXPECT_EQ(dropped.dataSets, plots.dataSets);
        data->setShowDistributionPlot(false, true, c.kind);
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridDistributionPlots, RedrawWithoutFrameOptionsOnlySetsTheFlag)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2)));
    Service<GridFrameOptionsInterface>::setInstance(nullptr);
    data->setShowDistributionPlot(true, true, 2);
    EXPECT_TRUE(data->showCrossPlot);
    EXPECT_EQ(8, data->sidePlotMask);
    data->setShowDistributionPlot(false, true, 2);
    EXPECT_FALSE(data->showCrossPlot);
    Service<GridFrameOptionsInterface>::setInstance(frames.get());
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridDistributionPlots, HistogramTypeGoesToTheGrid)
{
    OpGrid* grid = loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2));
    ASSERT_TRUE(grid);
    data->setHistogramType(2);
    EXPECT_EQ(2, grid->getDistributionSettings().histogramType);
    data->setHistogramType(5);
    EXPECT_EQ(1, grid->getDistributionSettings().histogramType) << "any other type is the first";
}
