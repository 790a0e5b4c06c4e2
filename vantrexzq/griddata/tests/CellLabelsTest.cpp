// The cell-label setters: each stores its value and hands all four label
// settings to the shown grid frames (frame 1, or every frame of a comparison).
#include "GridDataFixture.h"

#include <zqdatacore/DataSetCompareManager.h>

#include <gtest/gtest.h>

#include <functional>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

class LabelFrames : public PlotOptionsGridFrames {
public:
    using PlotOptionsGridFrames::PlotOptionsGridFrames;
    void applyCellLabelStyle(bool show, int variable, int skip, int decimals) override
    {
        applied.push_back("frame " + std::to_string(getCurrentFrameIndex()) + " show " + std::to_string(show) +
                          " var " + std::to_string(variable) + " skip " + std::to_string(skip) + " dec " +
                          std::to_string(decimals));
    }
    std::vector<std::string> applied;
};

} // namespace

class GridCellLabels : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        labelFrames = std::make_unique<LabelFrames>(*options);
        Service<GridFrameOptionsInterface>::setInstance(labelFrames.get());
    }
    void TearDown() override
    {
        data.reset();
        Service<GridFrameOptionsInterface>::setInstance(nullptr);
        labelFrames.reset();
        GridDataTest::TearDown();
    }
    std::unique_ptr<LabelFrames> labelFrames;
};

TEST_F(GridCellLabels, EachSetterStoresAndAppliesAllSettings)
{
    data->setShowCellLabels(true);
    EXPECT_TRUE(data->showCellLabels);
    EXPECT_TRUE(labelFrames->applied.empty()) << "nothing to label without a grid";

    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "RUN", 2, 1, 1, 2)));
    data->create3DPlot();
    labelFrames->applied.clear();
    struct Case {
        std::function<void(GridData&)> set;
        const char* applied;
    };
    const Case cases[] = {
        {[](GridData& d) { d.setShowCellLabels(true); }, "frame 1 show 1 var 5 skip 0 dec 2"},
        {[](GridData& d) { d.setCellLabelVariable(7); }, "frame 1 show 1 var 7 skip 0 dec 2"},
        {[](GridData& d) { d.setCellLabelSkip(3); }, "frame 1 show 1 var 7 skip 3 dec 2"},
        {[](GridData& d) { d.setCellLabelDecimals(4); }, "frame 1 show 1 var 7 skip 3 dec 4"},
        {[](GridData& d) { d.setShowCellLabels(false); }, "frame 1 show 0 var 7 skip 3 dec 4"},
    };
    for (const Case& c : cases) {
        labelFrames->applied.clear();
        c.set(*data);
        EXPECT_EQ(std::vector<std::string>{c.applied}, labelFrames->applied);
    }
    EXPECT_EQ(7, data->cellLabelVariable);
    EXPECT_EQ(3, data->cellLabelSkip);
    EXPECT_EQ(4, data->cellLabelDecimals);
}

TEST_F(GridCellLabels, AComparisonLabelsEveryFrame)
{
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "A", 2, 1, 1, 2)));
    ASSERT_TRUE(loadRun(writeGenericRun(dir.path(), "B", 2, 1, 1, 2)));
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->create3DPlot();
    ASSERT_EQ(2, data->frameCount);
    labelFrames->applied.clear();
    data->setCellLabelDecimals(1);
    EXPECT_EQ((std::vector<std::string>{"frame 1 show 0 var 5 skip 0 dec 1", "frame 2 show 0 var 5 skip 0 dec 1"}),
              labelFrames->applied);
}
