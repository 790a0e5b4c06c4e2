#include "GridFixtures.h"

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/RestartIndexScannerInterface.h>
#include <zqgrid/SolutionFileMaps.h>

#include <zqcorebase/DateUtils.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace vantrexzq;
using gridtest::ValueGrid;
using Names = std::vector<std::string>;

TEST(OpGridVariables, NamesStaySortedWithTheirSourceOrder)
{
    ValueGrid grid;
    EXPECT_EQ(0, grid.addDynamicVariable("SWAT", 0.1, 0.8, 0, 0));
    EXPECT_EQ(0, grid.addDynamicVariable("PRESSURE", 100, 300, 0, 0));
    EXPECT_EQ(1, grid.addDynamicVariable("SGAS", 0, 0.5, 0, 0));
    EXPECT_EQ((Names{"PRESSURE", "SGAS", "SWAT"}), grid.getDynamicVariableNames());
    EXPECT_EQ(1, grid.getDynamicVariableSourceIndex(0));
    EXPECT_EQ(2, grid.getDynamicVariableSourceIndex(1));
    EXPECT_EQ(0, grid.getDynamicVariableSourceIndex(2));
    EXPECT_EQ(-1, grid.getDynamicVariableSourceIndex(3));

    // A known name widens its range and keeps its place.
    EXPECT_EQ(2, grid.addDynamicVariable("SWAT", 0.0, 0.5, 0, 0));
    double low = 0, high = 0;
    ASSERT_TRUE(grid.getVariableRange(2, false, low, high));
    EXPECT_EQ(0.0, low);
    EXPECT_EQ(0.8, high);

    EXPECT_EQ(0, grid.addStaticVariable("PORO", 0, 0.3));
    EXPECT_EQ(0, grid.addStaticVariable("PERMX", 1, 500));
    grid.setDerivedNames({"MYVAR"});
    EXPECT_EQ(5, grid.getGridVariableCount());
    EXPECT_EQ(6, grid.getVariableCount());
    EXPECT_EQ(4, grid.getVariableIndex("PORO"));
    EXPECT_EQ(5, grid.getVariableIndex("MYVAR"));
    EXPECT_EQ(-1, grid.getVariableIndex("poro"));
    const Names byNumber = {"", "PRESSURE", "SGAS", "SWAT", "PERMX", "PORO", "MYVAR", ""};
    for (int number = 0; number <= 7; ++number)
        EXPECT_EQ(byNumber[std::size_t(number)], grid.getVariableName(number)) << number;
    EXPECT_EQ("MYVAR", grid.getDerivedVariableNameAt(0));
    EXPECT_TRUE(grid.isDynamicVariableIndex(2));
    EXPECT_FALSE(grid.isDynamicVariableIndex(3));
    EXPECT_FALSE(grid.isDynamicVariableIndex(-1));
    EXPECT_TRUE(grid.isDerivedVariableIndex(5));
    EXPECT_FALSE(grid.getVariableRange(6, false, low, high));
    EXPECT_FALSE(grid.getVariableRange(-1, false, low, high));

    grid.clearDynamicVariables();
    EXPECT_EQ(0, grid.getDynamicVariableCount());
    EXPECT_EQ(2, grid.getStaticVariableCount());
}

TEST(OpGridVariables, DeltaAdjustmentOfDynamicRanges)
{
    struct Case {
        int kind;
        bool magnitude;
        double low;
        double high;
    };
    const Case cases[] = {{1, false, -20, 20}, {2, true, 0, 20}, {3, false, -1, 1},
                          {4, true, 0, 1},     {5, false, 10, 30}};
    for (const Case& c : cases) {
        ValueGrid grid;
        DetachedGridController controller;
        controller.delta.deltaKind = c.kind;
        controller.delta.absoluteDelta = c.magnitude;
        grid.setController(&controller);
        grid.addDynamicVariable("P", 10, 30, 0, 0);
        grid.addStaticVariable("S", 10, 30);
        double low = 0, high = 0;
        ASSERT_TRUE(grid.getVariableRange(0, true, low, high));
        EXPECT_EQ(c.low, low) << c.kind;
        EXPECT_EQ(c.high, high) << c.kind;
        ASSERT_TRUE(grid.getVariableRange(1, true, low, high)); // static: never adjusted
        EXPECT_EQ(10, low);
        EXPECT_EQ(30, high);
        grid.setController(nullptr);
    }
}

TEST(OpGridVariables, SelectionsRenamesAndRangeRecords)
{
    ValueGrid grid;
    grid.addDynamicVariable("PRESSURE", 0, 1, 0, 0);
    grid.addStaticVariable("PRESSURE", 0, 1);
    grid.addStaticVariable("PORO", 0, 1);
    grid.selectVariablesByName({"PORO", "NONE", "PORO", "PRESSURE"});
    EXPECT_EQ((std::vector<std::int32_t>{1, 0}), grid.getSelectedVariables());
    Names selected;
    EXPECT_EQ(2, grid.getSelectedVariableNames(selected));
    EXPECT_EQ((Names{"PORO", "PRESSURE"}), selected);

    grid.setGridKind(1);
    grid.renameClashingStaticVariables();
    EXPECT_EQ("PRESSURE", grid.getStaticVariableNames()[1]);
    grid.setGridKind(10);
    grid.renameClashingStaticVariables();
    EXPECT_EQ((Names{"PORO", "iPRESSURE"}), grid.getStaticVariableNames());

    grid.recordVariableRange("TRANNNC", 1, 2);
    grid.recordVariableRange("TRANNNC", 0.5, 1.5);
    grid.recordVariableRange("", 3, 4);
    grid.recordVariableRange("", 5, 6);
    const NncPropertyRecord& record = grid.getDataRecord().nncProperties;
    EXPECT_EQ((Names{"TRANNNC", "", ""}), record.names);
    EXPECT_EQ(0.5, record.minima[0]);
    EXPECT_EQ(2.0, record.maxima[0]);
    grid.clearVariableRangeIndex();
    EXPECT_TRUE(record.names.empty());
}

TEST(OpGridTimeSteps, DatesLabelsAndLookups)
{
    ValueGrid grid;
    grid.addTimeStep(0.0, 2015.5);
    grid.addTimeStep(1.5, 15.0);
    grid.addTimeStep(2.0, 95.0);
    grid.addTimeStep(3.0, 2451545.0);
    EXPECT_DOUBLE_EQ(julianDayFromDate(1, 1, 2015) + 0.5 * 365.25, grid.getDateAt(0));
    EXPECT_DOUBLE_EQ(julianDayFromDate(1, 1, 2015), grid.getDateAt(1));
    EXPECT_DOUBLE_EQ(julianDayFromDate(1, 1, 1995), grid.getDateAt(2));
    EXPECT_EQ(2451545.0, grid.getDate(4));
    EXPECT_EQ(2415021.0, grid.getDate(5));
    EXPECT_EQ(2.0, grid.getSerialDate(0));
    EXPECT_EQ(0.0, grid.getTime(9));
    EXPECT_EQ("1.500000", grid.formatTime(2));
    grid.setTimeDecimals(1);
    EXPECT_EQ("1.5", grid.formatTime(2));
    EXPECT_EQ("1 Jan 2000", grid.formatDate(4));
    EXPECT_TRUE(grid.getHasTimeSteps());

    grid.setDeltaFromStep(-3);
    EXPECT_EQ(0, grid.getDeltaFromStep());
    grid.setDeltaFromStep(2);
    grid.setDeltaFromStep(4);
    EXPECT_EQ(2, grid.getDeltaFromStep());
    grid.setDeltaToStep(3);
    EXPECT_EQ("1 Jan 2000", grid.formatDeltaToStep());
    gridtest::FakePlotOptions options;
    options.timeLabels = true;
    EXPECT_EQ("3.0", grid.formatDeltaToStep());

    ValueGrid plain;
    EXPECT_EQ("", plain.formatCurrentDate());
}

TEST(OpGridTimeSteps, NearestStepAndMatching)
{
    ValueGrid grid;
    for (double date : {2450100.0, 2450200.0, 2450300.0})
        grid.addTimeStep(0, date);
    for (int start : {-5, 0, 1, 2, 7})
        EXPECT_EQ(1, grid.findNearestTimeStep(start, 2450210.0)) << start;
    EXPECT_EQ(2, grid.findNearestTimeStep(0, 2450300.03));

    grid.clearMatchedSource();
    grid.setLastMatchedStep(-1);
    EXPECT_EQ(0, grid.matchTimeStep(0, 2450100.2)); // 0.2 day from every step
    EXPECT_EQ(1, grid.matchTimeStep(1, 2450200.05));
    EXPECT_EQ(1, grid.matchTimeStep(2, 2450250.0)); // before the next step: no match
    EXPECT_EQ(2, grid.matchTimeStep(3, 2450300.0));
    EXPECT_EQ((std::vector<std::int32_t>{1, 2}), grid.getMatchedStepIndices());
    EXPECT_EQ((std::vector<std::int32_t>{1, 3}), grid.getMatchedSourceSteps());

    grid.addDynamicVariable("SWAT", 0, 1, 0, 0);
    EXPECT_EQ(1, grid.matchVariable("SWAT", true));
    EXPECT_EQ(1, grid.matchVariable("SWAT", false));
    EXPECT_EQ(1, grid.matchVariable("NONE", true));
    EXPECT_EQ((Names{"SWAT"}), grid.getMatchedVariableNames());
}

namespace {

// A restart-file reader of the tests: the index it was given, registered
// while it lives.
class FakeRestartReader : public RestartIndexScannerInterface {
public:
    std::shared_ptr<SolutionFileMap> index;
    std::string path;

    FakeRestartReader() { Service<RestartIndexScannerInterface>::setInstance(this); }
    ~FakeRestartReader() override { Service<RestartIndexScannerInterface>::setInstance(nullptr); }
    std::shared_ptr<SolutionFileData> indexRestartRun(const std::string& file, int& unitSystem) override
    {
        path = file;
        unitSystem = 2;
        return index;
    }
};

// A run of grids of the given NI, NJ, NK, "SWAT" and "PRESSURE", three
// steps a month apart from 2450000 and the well "P1" at (2, 1, 1).
std::shared_ptr<SolutionFileMap> restartRun(const std::vector<std::array<int, 3>>& grids)
{
    auto map = std::make_shared<SolutionFileMap>();
    int n = 0;
    for (const auto& g : grids)
        map->addGrid(n++ == 0 ? "GLOBAL" : "LGR" + std::to_string(n - 1), g[0], g[1], g[2], g[0] * g[1] * g[2]);
    map->addVariableRange("SWAT", 0.1, 0.8);
    map->addVariableRange("PRESSURE", 200, 300);
    for (int step = 0; step < 3; ++step)
        map->addStep().setStepInfo(30.0 * step, 2450000.0 + 30 * step, 0, 1);
    map->addWell("P1", 2, 1, 1, 0);
    return map;
}

} // namespace

TEST(OpGridRestartIndex, RunsOfOtherGridsAreRefused)
{
    ValueGrid grid;
    grid.lattice(0, 3, 2, 1);
    grid.addDynamicVariable("SOIL", 0, 1, 0, 0);
    int units = 0;
    EXPECT_EQ(nullptr, grid.openRestartIndex(false, "/d/RUN.UNRST", units)) << "no restart-file reader";
    EXPECT_EQ(255, units);

    FakeRestartReader reader;
    const std::vector<std::vector<std::array<int, 3>>> misfits = {
        {{3, 2, 1}, {2, 2, 2}}, // two grids for one geometry
        {{4, 2, 1}},            // another NI
        {{3, 1, 1}},            // another NJ
    };
    for (const auto& grids : misfits) {
        reader.index = restartRun(grids);
        EXPECT_EQ(nullptr, grid.openRestartIndex(false, "/d/RUN.UNRST", units));
        EXPECT_EQ((Names{"SOIL"}), grid.getDynamicVariableNames()) << "the grid stays as it was";
    }
    reader.index.reset();
    EXPECT_EQ(nullptr, grid.openRestartIndex(false, "/d/RUN.UNRST", units)) << "a failed scan";
}

TEST(OpGridRestartIndex, ARunReplacesOrMatchesTheSolution)
{
    ValueGrid grid;
    grid.lattice(0, 3, 2, 1);
    grid.addDynamicVariable("SOIL", 0, 1, 0, 0);
    grid.addStaticVariable("PORO", 0, 0.3);
    grid.addTimeStep(0, 2449000.0);
    grid.addSimWell("OLD", 1, 1, 1, 0);
    FakeRestartReader reader;
    // NK is not compared.
    reader.index = restartRun({{3, 2, 7}});
    int units = 0;
    EXPECT_EQ(reader.index, grid.openRestartIndex(false, "/d/RUN.X0001", units));
    EXPECT_EQ("/d/RUN.X0001", reader.path);
    EXPECT_EQ(2, units);
    EXPECT_EQ((Names{"PRESSURE", "SWAT"}), grid.getDynamicVariableNames());
    EXPECT_EQ((Names{"PORO"}), grid.getStaticVariableNames());
    double low = 0, high = 0;
    ASSERT_TRUE(grid.getVariableRange(1, false, low, high));
    EXPECT_EQ(0.1, low);
    EXPECT_EQ(0.8, high);
    ASSERT_EQ(3, grid.getTimeStepCount());
    EXPECT_EQ(60.0, grid.getTime(3));
    EXPECT_EQ(2450060.0, grid.getDate(3));
    EXPECT_EQ((Names{"P1"}), grid.getSimWellNames());
    int i = 0, j = 0, k = 0, g = -1;
    grid.getWellHead(1, i, j, k, g);
    EXPECT_EQ(2, i);
    EXPECT_EQ(0, g);

    // A second solution: names and steps matched onto the grid's.
    reader.index = restartRun({{3, 2, 1}});
    reader.index->addVariableRange("SGAS", 0, 0.2);
    ASSERT_NE(nullptr, grid.openRestartIndex(true, "/d/SECOND.UNRST", units));
    EXPECT_EQ((Names{"SWAT", "PRESSURE"}), grid.getMatchedVariableNames());
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 2}), grid.getMatchedStepIndices());
    EXPECT_EQ((Names{"PRESSURE", "SWAT"}), grid.getDynamicVariableNames()) << "the grid's own lists stay";
}

TEST(OpGridLoadCompletion, DefaultStepSaturationAndWells)
{
    ValueGrid grid;
    grid.lattice(0, 2, 2, 1);
    grid.addDynamicVariable("SWAT", 0.2, 0.9, 0, 0);
    grid.addDynamicVariable("SGAS", 0.3, 0.6, 0, 0);
    grid.addDynamicVariable("PRESSURE", 100, 200, 0, 0);
    grid.getSaturation().setNames("SOIL", "SWAT", "SGAS", "");
    grid.setWells({"P1", "I1"}, {1, 1, 1, 0, 2, 2, 1, 0});
    grid.setSurveyWells({"S1"}, {2, 1, 1, 0});
    grid.setStep(5);
    grid.finishLoad("/data/CASE.EGRID");

    EXPECT_EQ(1, grid.getTimeStepCount());
    EXPECT_EQ(0.0, grid.getTime(1));
    EXPECT_DOUBLE_EQ(julianDayFromDate(1, 1, 1900), grid.getDate(1));
    EXPECT_FALSE(grid.getHasTimeSteps());
    EXPECT_EQ(0, grid.getCurrentStep());
    EXPECT_EQ((std::vector<int>{0}), grid.loadedSteps);

    // SOIL from 1 - (0.9 + 0.6) .. 1 - (0.2 + 0.3): clamped to 0 .. 0.5.
    EXPECT_EQ((Names{"PRESSURE", "SGAS", "SOIL", "SWAT"}), grid.getDynamicVariableNames());
    EXPECT_EQ(2, grid.getSaturationVariableIndex());
    double low = -1, high = -1;
    ASSERT_TRUE(grid.getVariableRange(2, false, low, high));
    EXPECT_EQ(0.0, low);
    EXPECT_DOUBLE_EQ(0.5, high);
    EXPECT_EQ((std::vector<std::int64_t>{1, 3}), grid.getSaturation().getIndices());
    EXPECT_EQ(4, grid.getGridVariableCount());

    EXPECT_EQ(3, grid.getWellCount());
    EXPECT_EQ(3, grid.countShownWells());
    EXPECT_EQ(3, grid.countSelectedWells());
    double x0, x1, y0, y1, z0, z1;
    grid.getExtents(x0, x1, y0, y1, z0, z1);
    EXPECT_EQ(2.0, x1);
    EXPECT_EQ(1.0, z1);
}

TEST(OpGridWells, NamesHeadsAndBits)
{
    ValueGrid grid;
    grid.lattice(0, 3, 3, 2);
    grid.setWells({"P1", "I1"}, {1, 1, 1, 0, 3, 3, 4, 0});
    grid.setSurveyWells({"S1", "S2"}, {2, 1, 1, 0, 3, 2, 1, 0});
    grid.finishLoad("");
    EXPECT_EQ(2, grid.findWell("I1"));
    EXPECT_EQ(4, grid.findWell("S2"));
    EXPECT_EQ(0, grid.findWell("s2"));
    EXPECT_EQ(0, grid.findWell(nullptr));
    EXPECT_EQ("S1", grid.getWellName(3));
    EXPECT_EQ("", grid.getWellName(5));
    int i, j, k, g;
    grid.getWellHead(4, i, j, k, g);
    EXPECT_EQ((std::vector<int>{3, 2, 1, 0}), (std::vector<int>{i, j, k, g}));

    // Outside the wells a bit reads as set.
    EXPECT_TRUE(grid.isWellShown(0));
    EXPECT_TRUE(grid.isWellSelected(9));
    grid.setWellBitsByName({"S1", "NONE", "P1"}, true);
    std::vector<int> numbers;
    EXPECT_EQ(2, grid.getSelectedWellNumbers(numbers));
    EXPECT_EQ((std::vector<int>{1, 3}), numbers);
    EXPECT_FALSE(grid.allWellsFlagged(true));
    EXPECT_TRUE(grid.allWellsFlagged(false));
    grid.setWellFlag("I1", false);
    Names names;
    EXPECT_EQ(3, grid.getFlaggedWellNames(names, 0));
    EXPECT_EQ((Names{"P1", "S1", "S2"}), names);

    ValueGrid fewer;
    fewer.setWells({"A"}, {1, 1, 1, 0});
    fewer.finishLoad("");
    fewer.clearWellFlags();
    grid.copyWellShown(fewer);
    EXPECT_EQ(3, grid.countShownWells()); // wells beyond the other grid's stay shown
    EXPECT_FALSE(grid.isWellShown(1));

    // The head cell's centroid; a K beyond the layers is the fracture layer.
    double x = 0, y = 0, z = 0;
    ASSERT_TRUE(grid.getWellHeadPosition(4, x, y, z));
    EXPECT_DOUBLE_EQ(2.5, x);
    EXPECT_DOUBLE_EQ(1.5, y);
    EXPECT_DOUBLE_EQ(0.5, z);
    ASSERT_TRUE(grid.getWellHeadPosition(2, x, y, z));
    EXPECT_DOUBLE_EQ(1.5, z);
    grid.setWells({"P1", "I1"}, {1, 1, 1, 0, 3, 3, 5, 0});
    EXPECT_FALSE(grid.getWellHeadPosition(2, x, y, z));
    EXPECT_FALSE(grid.getWellHeadPosition(7, x, y, z));
}

TEST(OpGridFeatureLimit, EstimateOfTheLargePlots)
{
    struct Case {
        std::int64_t zones;
        bool over;
    };
    for (const Case& c : {Case{1000, false}, Case{4000, true}, Case{3699, false}, Case{3700, true}})
        EXPECT_EQ(c.over, OpGrid::exceedsFeatureLimit(c.zones, 200, 100, 50, 10)) << c.zones;
}

class FeatureLimitEngine : public gridtest::GridEngineTest {};

TEST_F(FeatureLimitEngine, SmallPlotsKeepTheFeaturesAndTheWarningShowsOnce)
{
    ValueGrid grid;
    grid.lattice(0, 2, 2, 2);
    grid.addDynamicVariable("P", 0, 1, 0, 0);
    ASSERT_TRUE(grid.addVolumeZones());
    grid.checkFeatureLimit();
    EXPECT_TRUE(grid.getDataRecord().largeGridFeatures);

    DetachedGridController controller;
    grid.setController(&controller);
    grid.getDataRecord().largeGridFeatures = false;
    controller.plotKind = 11;
    EXPECT_FALSE(grid.featuresAvailable());
    controller.plotKind = 10;
    EXPECT_TRUE(grid.featuresAvailable());
    grid.setController(nullptr);

    grid.warnFeatureLimit();
    grid.warnFeatureLimit();
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("This grid contains an excessive number of Subgrids. The following features will be disabled:\n"
              "\tKSum\n\tKAvg\n\tRMap\n\tGrid compare delta blanking on original values in 3D views",
              shown()[0].text);
}
