// The value modes of the grid plots: the flag of each kind and the current
// kind, the views saved when a column kind (K sum, K average, recovery
// map) is switched on and restored when it goes, the values the frame
// shows in each mode, and the settings of the kinds.
#include "GridDataFixture.h"

#include <zqcore/Frames.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr VexEntIndex_t kFixed = 13;
constexpr VexEntIndex_t kPressure = 14;
// PRESSURE, TEMP, PERMX, PORO.
constexpr VexEntIndex_t kGridVariables = 4;

// The grid frames that count the views saved and restored.
class CountingFrames : public PlotOptionsGridFrames {
public:
    using PlotOptionsGridFrames::PlotOptionsGridFrames;
    void saveView3D(int n) override
    {
        ++saves;
        PlotOptionsGridFrames::saveView3D(n);
    }
    bool restoreSavedView3D(int n, bool comparing) override
    {
        ++restores;
        return PlotOptionsGridFrames::restoreSavedView3D(n, comparing);
    }
    int saves = 0;
    int restores = 0;
};

double psiInDegrees()
{
    ZQAppLock lock;
    double psi = 0.0, theta = 0.0, alpha = 0.0;
    VexUtilThreeDViewGetViewerAngle(&psi, &theta, &alpha);
    return psi * 57.29577951308232;
}

} // namespace

class GridPlotKinds : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        counting = std::make_unique<CountingFrames>(*options);
        Service<GridFrameOptionsInterface>::setInstance(counting.get());
        run = writeGenericRun(dir.path(), "RUN", 2, 1, 2, 3);
        grid = loadRun(run);
        ASSERT_TRUE(grid);
        data->create3DPlot();
        counting->saves = counting->restores = 0;
    }
    void TearDown() override
    {
        data.reset();
        Service<GridFrameOptionsInterface>::setInstance(nullptr);
        counting.reset();
        GridDataTest::TearDown();
    }
    std::unique_ptr<CountingFrames> counting;
    GenericRun run;
    OpGrid* grid = nullptr;
};

TEST_F(GridPlotKinds, OneKindAtATime)
{
    EXPECT_EQ(6, data->currentPlotKind());
    for (int kind = 1; kind <= 5; ++kind) {
        data->setPlotKindFlag(kind, true);
        EXPECT_EQ(kind, data->currentPlotKind());
        const int flags = data->showOWG + data->showDelta + data->showKSum + data->showKAvg + data->showRMap;
        EXPECT_EQ(1, flags);
    }
    data->setPlotKindFlag(1, true);
    data->setPlotKindFlag(3, true);
    EXPECT_EQ(3, data->currentPlotKind());
    data->setPlotKindFlag(3, false);
    EXPECT_EQ(6, data->currentPlotKind());

    struct Case {
        int kind;
        int averageType;
        int code;
    };
    for (const Case& c : {Case{3, 2, 4}, Case{5, 2, 4}, Case{4, 3, 3}, Case{4, 1, 1}, Case{2, 2, 0}, Case{0, 2, 0}}) {
        data->kAvgType = c.averageType;
        data->setPlotKindFlag(c.kind, true);
        EXPECT_EQ(c.code, data->columnFunctionCode()) << c.kind;
    }
    EXPECT_EQ("GEOMETRIC", data->setKAvgType(2));
    EXPECT_EQ(2, data->kAvgType);
    EXPECT_EQ("(VR-VC)/VR", data->setDeltaType(3));
    EXPECT_EQ("VC-VR", GridData::deltaTypeKeyword(1));
    EXPECT_EQ("", GridData::deltaTypeKeyword(5));
}

TEST_F(GridPlotKinds, ColumnKindsSaveTheViewsAndTheirEndRestoresThem)
{
    const double startPsi = psiInDegrees();
    EXPECT_NEAR(120.0, startPsi, 1e-6) << "preset 0 of a grid whose Z is depth";
    data->createPlot(3, true, false);
    EXPECT_EQ(1, counting->saves) << "the view of the frame is kept";
    EXPECT_NEAR(180.0, psiInDegrees(), 1e-6) << "seen from above";

    data->createPlot(4, true, false);
    EXPECT_TRUE(data->showKAvg);
    EXPECT_FALSE(data->showKSum);
    EXPECT_EQ(1, counting->saves) << "a column kind replacing another keeps the first view";

    data->createPlot(1, true, false);
    EXPECT_TRUE(data->showOWG);
    EXPECT_EQ(1, counting->restores);
    EXPECT_NEAR(startPsi, psiInDegrees(), 1e-6) << "the view from before the column kinds";

    data->createPlot(3, true, false);
    data->createPlot(3, true, true);
    EXPECT_EQ(3, counting->saves) << "forced: the plan view is kept too";
    data->createPlot(3, false, false);
    EXPECT_EQ(2, counting->restores);
    EXPECT_NEAR(180.0, psiInDegrees(), 1e-6);
    EXPECT_EQ(6, data->currentPlotKind());

    counting->saves = 0;
    data->insideViewMode = GridData::InsideArbitrarySlices;
    data->createPlot(5, true, false);
    EXPECT_EQ(0, counting->saves) << "the arbitrary-slice view keeps its own view";
}

TEST_F(GridPlotKinds, TheFrameShowsTheValuesOfTheMode)
{
    // A 2 x 1 x 2 run: columns (cell 0, cell 2) and (cell 1, cell 3).
    data->createPlot(3, true, false);
    EXPECT_EQ(kFixed + kGridVariables + 1, contourVariable()) << "the K-sum block";
    EXPECT_EQ("PRESSURE (KSum/KAvg)", [] {
        ZQAppLock lock;
        return variableName(kFixed + kGridVariables + 1);
    }());
    const std::vector<double> sums = values(1, kFixed + kGridVariables + 1);
    ASSERT_EQ(4u, sums.size());
    EXPECT_EQ(dynamicValue(0, 0, 0) + dynamicValue(0, 0, 2), sums[0]);
    EXPECT_EQ(dynamicValue(0, 0, 1) + dynamicValue(0, 0, 3), sums[1]);
    EXPECT_EQ(data->getContourVariableNumber(), 1) << "block 2 maps back to PRESSURE";

    data->createPlot(5, true, false);
    EXPECT_EQ(kFixed + 2 * kGridVariables + 1, contourVariable()) << "the recovery-map block";
    EXPECT_EQ(data->getContourVariableNumber(), 1);

    data->createPlot(5, false, false);
    data->setTimeStep(3);
    data->setDeltaReferenceStep(0);
    data->createPlot(2, true, false);
    EXPECT_EQ(kPressure, contourVariable());
    const std::vector<double> delta = values(1, kPressure);
    ASSERT_EQ(4u, delta.size());
    for (double value : delta)
        EXPECT_EQ(dynamicValue(2, 0, 0) - dynamicValue(0, 0, 0), value) << "current minus reference";
}

TEST_F(GridPlotKinds, DeltaReferenceStepAndBlankingModes)
{
    data->setDeltaReferenceStep(-4);
    EXPECT_EQ(0, grid->getDeltaFromStep());
    data->setDeltaReferenceStep(2);
    EXPECT_EQ(2, grid->getDeltaFromStep());
    data->setDeltaReferenceStep(3);
    EXPECT_EQ(2, grid->getDeltaFromStep()) << "beyond the steps: unchanged";
    int increment = 0, reference = 0;
    data->getStepIncrementAndReference(increment, reference);
    EXPECT_EQ(1, increment);
    EXPECT_EQ(2, reference);

    setCurrentPlotKind(GridData::kPlotKind3D);
    data->setDeltaBlankingMode(1);
    EXPECT_EQ(1, data->deltaBlankingModeValue());
    data->setCompareDeltaBlankingMode(1);
    EXPECT_EQ(1, data->compareDeltaBlankingModeValue());
    data->unloadAllDataSets();
    data->setDeltaBlankingMode(0);
    EXPECT_EQ(1, data->deltaBlankingMode) << "nothing without a grid";
    EXPECT_EQ(1, data->deltaBlankingModeValue());
}

TEST_F(GridPlotKinds, OilWaterGasColouringFloodsTheCellsByRgb)
{
    const auto floodings = [] {
        std::vector<std::string> found;
        for (const std::string& entry : vxsdkbase::testing::mapEntries())
            if (entry.find("fieldmap") != std::string::npos && entry.find("FloodColoring") != std::string::npos)
                found.push_back(entry.substr(entry.find("FloodColoring")));
        return found;
    };
    data->createPlot(1, true, false);
    const std::vector<std::string> rgb = floodings();
    ASSERT_FALSE(rgb.empty());
    for (const std::string& entry : rgb)
        EXPECT_NE(std::string::npos, entry.find("= int 0")) << entry;
    data->createPlot(1, false, false);
    for (const std::string& entry : floodings())
        EXPECT_NE(std::string::npos, entry.find("= int 1")) << "contour group 1 again: " << entry;
}
