// Comparison frames: frame 1 shows the active data set and frames 2, 3, ...
// the compared ones; the grid and name of each frame, the compatibility of
// the compared grids, the time steps matched by date, the variable shown in
// every frame, the contour levels of the frames, the 2D plane kept in step,
// and the recording of the comparison list.
#include "GridDataFixture.h"

#include <zqdatacore/DataSetCompareManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace vantrexzq;
using namespace griddatatest;

namespace {

constexpr VexEntIndex_t kPressure = 14;

// The grid frames that record the contour levels asked of them.
class LevelFrames : public PlotOptionsGridFrames {
public:
    using PlotOptionsGridFrames::PlotOptionsGridFrames;
    int setContourLevels(int group, const std::string& name, bool saturation, bool timeDelta, bool rMap3D,
                         double minimum, double maximum) override
    {
        char text[160];
        std::snprintf(text, sizeof text, "frame %d group %d %s sat %d delta %d rmap %d %g..%g",
                      getCurrentFrameIndex(), group, name.c_str(), saturation, timeDelta, rMap3D, minimum, maximum);
        levels.emplace_back(text);
        return 10;
    }
    void setContourGroupStyle(int group, const std::string& name, bool, int count, bool) override
    {
        styles.push_back("frame " + std::to_string(getCurrentFrameIndex()) + " group " + std::to_string(group) + " "
                         + name + " " + std::to_string(count));
    }
    std::vector<std::string> levels;
    std::vector<std::string> styles;
};

} // namespace

class GridComparison : public GridDataTest {
protected:
    void SetUp() override
    {
        GridDataTest::SetUp();
        levelFrames = std::make_unique<LevelFrames>(*options);
        Service<GridFrameOptionsInterface>::setInstance(levelFrames.get());
        a = loadRun(writeGenericRun(dir.path(), "A", 2, 1, 1, 3), "first.run.grid");
        b = loadRun(writeGenericRun(dir.path(), "B", 2, 1, 1, 3, 1), "second");
        c = loadRun(writeGenericRun(dir.path(), "C", 2, 1, 1, 3, 0, 10.0f, {"PRESSURE", "XVAR"}), "third.x");
        ASSERT_TRUE(a && b && c);
    }
    void TearDown() override
    {
        data.reset();
        Service<GridFrameOptionsInterface>::setInstance(nullptr);
        levelFrames.reset();
        GridDataTest::TearDown();
    }
    void compareAll()
    {
        const auto manager = data->getCompareManager();
        manager->setIncluded(1, true);
        manager->setIncluded(2, true);
        data->setCompareMode(true);
        data->updateComparisonCompatibility();
    }
    std::unique_ptr<LevelFrames> levelFrames;
    OpGrid* a = nullptr;
    OpGrid* b = nullptr;
    OpGrid* c = nullptr;
};

TEST_F(GridComparison, FramesMapToTheComparedDataSets)
{
    options->setOption(123, 0); // names without their file extension
    EXPECT_EQ(a, data->getGridForFrame(5)) << "without a comparison every frame shows the active grid";
    EXPECT_EQ("first.run.grid", data->getFrameDataSetName(2));
    compareAll();
    EXPECT_TRUE(data->isCompareActive());
    EXPECT_EQ(2, data->getComparedDataSetCount());
    const std::pair<int, OpGrid*> frames[] = {{1, a}, {2, b}, {3, c}, {4, nullptr}, {-1, nullptr}};
    for (const auto& [frame, grid] : frames)
        EXPECT_EQ(grid, data->getGridForFrame(frame)) << frame;
    EXPECT_EQ("first.run", data->getFrameDataSetName(1)) << "only the last extension goes";
    EXPECT_EQ("second", data->getFrameDataSetName(2));
    EXPECT_EQ("", data->getFrameDataSetName(4));
    options->setOption(123, 1);
    EXPECT_EQ("third.x", data->getFrameDataSetName(3)) << "option 123 keeps extensions";
    EXPECT_FALSE(data->isComparedRow(0)) << "the base row";
    EXPECT_TRUE(data->isComparedRow(1));

    data->getCompareManager()->setIncluded(2, false);
    EXPECT_EQ(nullptr, data->getGridForFrame(3)) << "one included row: frame 3 shows nothing";
    EXPECT_EQ(-1, data->getDataSetIndexForFrame(3));
}

TEST_F(GridComparison, CompatibilityOfTheComparedGrids)
{
    compareAll();
    const auto manager = data->getCompareManager();
    EXPECT_EQ(0, manager->getCompatibility(0));
    EXPECT_EQ(7, manager->getCompatibility(1)) << "same cells, extents and variables";
    EXPECT_EQ(1, manager->getCompatibility(2)) << "shifted, other variables";
    EXPECT_TRUE(data->plotContext->isFrameLinked(2, 7));
    EXPECT_FALSE(data->plotContext->isFrameLinked(3, 2));
    data->forceCompareLink = true;
    data->updateComparisonCompatibility();
    EXPECT_EQ(3, manager->getCompatibility(2));
    EXPECT_TRUE(data->plotContext->isFrameLinked(3, 2));
    EXPECT_TRUE(data->plotContext->isFrameLinked(1, 7)) << "frame 1 is always linked";
}

TEST_F(GridComparison, EachFrameShowsItsGridAtTheMatchingDate)
{
    compareAll();
    data->create3DPlot();
    ASSERT_EQ(3, data->frameCount);
    ASSERT_EQ(3, levelFrames->getFrameCount());
    // A is dated Jan 1, 2, 3; B Jan 2, 3, 4; C like A.
    data->setTimeStep(3);
    EXPECT_EQ(2, a->getCurrentStep());
    EXPECT_EQ(1, b->getCurrentStep());
    EXPECT_EQ(2, c->getCurrentStep());
    for (int frame = 1; frame <= 3; ++frame) {
        ASSERT_TRUE(levelFrames->activateFrame(frame));
        const int step = data->getGridForFrame(frame)->getCurrentStep();
        EXPECT_EQ(dynamicValue(step, 0, 0), values(1, kPressure).at(0)) << "frame " << frame;
    }

    // TEMP is not a variable of C: its frame says so, the others show it.
    data->setVariable("TEMP");
    EXPECT_EQ("TEMP", data->getFrameVariable(0));
    EXPECT_EQ("PRESSURE", data->getFrameVariable(1)) << "a comparison stores only entry 0";
    const std::pair<int, const char*> texts[] = {{1, ""}, {2, ""}, {3, "Selected variable not available"}};
    for (const auto& [frame, text] : texts) {
        ASSERT_TRUE(levelFrames->activateFrame(frame));
        EXPECT_EQ(text, frameErrorText()) << "frame " << frame;
        EXPECT_EQ(frame != 3, contourLayerShown());
    }
    EXPECT_EQ("TEMP", data->getCurrentFrameVariable());
    std::vector<std::string> shown;
    data->listShownVariables(shown);
    EXPECT_EQ((std::vector<std::string>{"TEMP"}), shown);
}

TEST_F(GridComparison, DifferencesGetSymmetricLevelsOfTheirOwn)
{
    compareAll();
    data->create3DPlot();
    data->compareDelta = true;
    levelFrames->levels.clear();
    data->updateContourLevels();
    double minimum = 0.0, maximum = 0.0;
    a->getContourVariableRange(1, 0, &minimum, &maximum);
    const double half = (maximum - minimum) * 0.125;
    ASSERT_EQ(3u, levelFrames->levels.size());
    char text[160];
    std::snprintf(text, sizeof text, "frame 2 group 1 PRESSURE sat 0 delta 1 rmap 0 %g..%g", -half, half);
    EXPECT_EQ(text, levelFrames->levels[1]);

    data->compareDelta = false;
    levelFrames->levels.clear();
    levelFrames->styles.clear();
    data->updateContourLevels();
    EXPECT_EQ(1u, levelFrames->levels.size()) << "only frame 1 has levels of its own";
    EXPECT_EQ((std::vector<std::string>{"frame 1 group 1 PRESSURE 10", "frame 2 group 1 PRESSURE 10",
                                        "frame 3 group 1 PRESSURE 10"}),
              levelFrames->styles);
}

TEST_F(GridComparison, AConstantReferenceGivesDifferencesFromZeroToOne)
{
    data->unloadAllDataSets();
    a = loadRun(writeGenericRun(dir.path(), "ONE", 1, 1, 1, 1), "one");
    b = loadRun(writeGenericRun(dir.path(), "TWO", 1, 1, 1, 1), "two");
    ASSERT_TRUE(a && b);
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->create3DPlot();
    data->compareDelta = true;
    levelFrames->levels.clear();
    data->linkComparisonContours();
    ASSERT_EQ(2u, levelFrames->levels.size());
    EXPECT_EQ("frame 2 group 1 PRESSURE sat 0 delta 1 rmap 0 0..1", levelFrames->levels[1]);
}

TEST_F(GridComparison, PlanesStayInStepAcrossFrames)
{
    data->unloadAllDataSets();
    a = loadRun(writeGenericRun(dir.path(), "P", 2, 2, 3, 1), "p");
    b = loadRun(writeGenericRun(dir.path(), "Q", 2, 2, 3, 1), "q");
    ASSERT_TRUE(a && b);
    data->getCompareManager()->setIncluded(1, true);
    data->setCompareMode(true);
    data->updateComparisonCompatibility();
    data->create2DPlot();
    data->setPlane(0, 2);
    EXPECT_EQ(2, a->getPlane(3, 0));
    EXPECT_EQ(2, b->getPlane(3, 0)) << "grid index 0 moves every compared frame";
    data->syncComparisonPlanes();
    EXPECT_EQ(2, b->getPlane(3, 0));
}

TEST_F(GridComparison, VariableSelectionFollowsTheReference)
{
    compareAll();
    a->selectVariablesByName({"TEMP", "PORO"});
    data->copyVariableSelectionToComparisonGrids();
    std::vector<std::string> names;
    b->getSelectedVariableNames(names);
    EXPECT_EQ((std::vector<std::string>{"TEMP", "PORO"}), names);
    c->getSelectedVariableNames(names);
    EXPECT_EQ((std::vector<std::string>{"PORO"}), names) << "C has no TEMP";
    data->copyVariableSelectionToComparisonGrids();
    b->getSelectedVariableNames(names);
    EXPECT_EQ(2u, names.size()) << "names already selected are not added twice";
    data->create3DPlot();
    EXPECT_NO_THROW(data->preloadSelectedVariables());
}

TEST_F(GridComparison, UnloadingACompareDataSetDropsItsFrame)
{
    compareAll();
    data->create3DPlot();
    ASSERT_EQ(3, levelFrames->getFrameCount());
    setCurrentPlotKind(GridData::kPlotKind3D);
    EXPECT_TRUE(data->unloadDataSet(2));
    EXPECT_EQ(2, levelFrames->getFrameCount());
    EXPECT_EQ(2, data->frameCount);
    EXPECT_EQ(2, data->getDataSetCount());
    EXPECT_EQ(a, data->activeGrid);
}

TEST_F(GridComparison, TheComparisonListIsRecorded)
{
    zqcoretest::FakeMacroEngine macro;
    zqcoretest::Registered<MacroEngineInterface> registered(&macro);
    compareAll();
    data->recordCompareDataSets();
    data->getCompareManager()->setDisplayOrder({2, 1});
    data->recordCompareOrder();
    ASSERT_EQ(2u, macro.recorded.size());
    EXPECT_EQ("GRIDCOMPARESETUP COMPAREDATASET = '" + data->getUniqueName(1) + "' '" + data->getUniqueName(2) + "'",
              macro.recorded[0]);
    EXPECT_EQ("GRIDCOMPARESETUP DATASETORDERING = '" + data->getUniqueName(2) + "' '" + data->getUniqueName(1) + "'",
              macro.recorded[1]);
}

TEST_F(GridComparison, LinkedFramesShareFrameOnesContourLevels)
{
    {
        ZQAppLock lock;
        VexUtilLinkingSetValue("BetweenFrames", "LinkContourLevels", 0.0, 0);
    }
    Service<GridFrameOptionsInterface>::setInstance(frames.get());
    compareAll();
    data->create3DPlot();
    for (const bool delta : {false, true}) {
        data->compareDelta = delta;
        data->updateContourLevels();
        frames->activateFrame(2);
        ZQAppLock lock;
        bool linked = delta;
        getStyleValue({"GlobalLinking", "BetweenFrames", "LinkContourLevels"}, linked);
        EXPECT_EQ(!delta, linked) << "differences keep levels of their own";
    }
}
