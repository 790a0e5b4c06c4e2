// Contour variables and ranges, RGB channels, the style setters of the grid
// plots and the small operations of a grid.
#include "GridFixtures.h"

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridStyleSetters.h>
#include <zqgrid/SolutionFileMaps.h>

#include <zqcore/Services.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::FakePlotOptions;
using gridtest::TestController;
using gridtest::ValueGrid;
using Names = std::vector<std::string>;

namespace {

// A grid of 10 layers with "SWAT" (0.2..1.3) and "SCONST" (7..7).
void buildContourGrid(ValueGrid& grid)
{
    grid.lattice(0, 1, 1, 10);
    grid.addDynamicVariable("SWAT", 0.2, 1.3, 0, 0);
    grid.addDynamicVariable("SCONST", 7, 7, 0, 0);
    grid.addStaticVariable("PORO", 0.5, 3);
    grid.getSaturation().setNames("SOIL", "SWAT", "SGAS", "");
}

std::pair<double, double> adjusted(ValueGrid& grid, const std::string& name, double low, double high,
                                   bool layerSum = false, bool unclamped = false)
{
    bool saturation = false;
    bool user = false;
    grid.adjustContourRange(name, false, unclamped, layerSum, &saturation, &user, &low, &high);
    return {low, high};
}

using Range = std::pair<double, double>;

} // namespace

TEST(GridContours, RangeAdjustments)
{
    ValueGrid grid;
    buildContourGrid(grid);
    EXPECT_EQ(Range(0.2, 1.0), adjusted(grid, "SWAT", 0.2, 1.3));
    EXPECT_EQ(Range(0.0, 1.0), adjusted(grid, "SWAT", 1.5, 2.0));
    EXPECT_EQ(Range(1.5, 2.0), adjusted(grid, "SWAT", 1.5, 2.0, false, true)); // unclamped
    EXPECT_EQ(Range(7.0, 8.0), adjusted(grid, "SCONST", 7, 7));
    EXPECT_EQ(Range(0.0, 1.0), adjusted(grid, "PORO", 0.000001, 0.999999));
    // Layer sums on 10 layers.
    EXPECT_EQ(Range(1.0, 30.0), adjusted(grid, "PORO", 0.5, 3, true));
    // A user range of the plot options wins, also over layer sums.
    FakePlotOptions options;
    FakePlotOptions::Entry user;
    user.rangeMode = 3;
    user.minimum = -4;
    user.maximum = 4;
    options.table.push_back({"PORO", user});
    bool saturation = false, hasUser = false;
    double low = 0.5, high = 3;
    grid.adjustContourRange("PORO", false, false, true, &saturation, &hasUser, &low, &high);
    EXPECT_TRUE(hasUser);
    EXPECT_FALSE(saturation);
    EXPECT_EQ(Range(-4, 4), Range(low, high));
}

TEST(GridContours, ContourRangesAndLevels)
{
    ValueGrid grid;
    TestController controller;
    grid.setController(&controller);
    buildContourGrid(grid);
    FakePlotOptions options;
    double low = 0, high = 0;
    grid.getContourRange(3, false, false, false, &low, &high); // PORO
    EXPECT_EQ(Range(0.5, 3), Range(low, high));
    // Matrix minus fracture on frame 1: symmetric.
    controller.porosityDisplay = 4;
    grid.getContourRange(3, false, false, false, &low, &high);
    EXPECT_EQ(Range(-2.5, 2.5), Range(low, high));
    grid.getContourRange(3, false, false, true, &low, &high);
    EXPECT_EQ(Range(0, 1), Range(low, high)); // the fixed range of the options
    controller.porosityDisplay = 1;

    controller.active = &grid;
    grid.applyContourLevels(2); // SWAT
    ASSERT_EQ(1u, options.levelCalls.size());
    EXPECT_EQ("1 SWAT 1 0 0 0.200000 1.000000", options.levelCalls[0]);
    EXPECT_EQ((Names{"1 SWAT 1 10 0", "1 SWAT 1 10 1"}), options.styleCalls);
    options.styleCalls.clear();
    grid.applyContourLevels(0);
    EXPECT_EQ((Names{"1  0 0 1"}), options.styleCalls);

    // Group 2: the current connection property, widened when flat.
    grid.recordVariableRange("TRAN", 4.5, 4.5);
    options.levelCalls.clear();
    grid.applyNncPropertyContour();
    EXPECT_EQ((Names{"2 TRAN 0 0 0 4.000000 5.000000"}), options.levelCalls);
    grid.setController(nullptr);
}

class GridContoursEngine : public gridtest::GridEngineTest {};

TEST_F(GridContoursEngine, ContourVariablesAndRgbChannels)
{
    ValueGrid grid;
    buildContourGrid(grid);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    FakePlotOptions::Entry alias;
    alias.aliases = {"SWAT"};
    FakePlotOptions options;
    options.table.push_back({"WATER", alias});
    {
        ZQAppLock lock;
        EXPECT_EQ(2, grid.setContourVariableByName("WATER", false, false, false));
        EXPECT_EQ(0, grid.setContourVariableByName("NONE", false, false, false));
    }
    std::vector<std::string> entries;
    for (const std::string& entry : vxsdkbase::testing::styleStoreEntries())
        if (entry.find("GlobalContour/Var") != std::string::npos)
            entries.push_back(entry.substr(entry.find(' ') + 1));
    EXPECT_EQ((Names{"GlobalContour/Var#1 = int 15"}), entries); // SWAT, the second dynamic variable

    // Only oil and water: no RGB.
    EXPECT_FALSE(grid.applyRgbChannels());
    ValueGrid all;
    all.lattice(0, 1, 1, 1);
    for (const char* name : {"SGAS", "SOIL", "SWAT"})
        all.addDynamicVariable(name, 0, 1, 0, 0);
    all.getSaturation().setNames("SOIL", "SWAT", "SGAS", "");
    all.computeExtents();
    ASSERT_TRUE(all.addVolumeZones());
    {
        ZQAppLock lock;
        EXPECT_TRUE(all.applyRgbChannels());
    }
    entries.clear();
    for (const std::string& entry : vxsdkbase::testing::styleStoreEntries())
        if (entry.find("GlobalRGB") != std::string::npos)
            entries.push_back(entry.substr(entry.find(' ') + 1));
    // The range 0 .. 1 is the style's default and is not stored.
    EXPECT_EQ((Names{"GlobalRGB/BlueChannelVar = int 16", "GlobalRGB/GreenChannelVar = int 15",
                     "GlobalRGB/RGBMode = int 0", "GlobalRGB/RedChannelVar = int 14"}),
              entries);
}

TEST_F(GridContoursEngine, StyleSettersFillThePath)
{
    ZQAppLock lock;
    StyleValue style;
    EXPECT_LE(setStyleInt(style, 3, "GlobalScatter", "PieCharts", "LabelFont"), SetValueReturnCode_DuplicateValue);
    setStyleDouble(style, 2.5, "GlobalScatter", "PieCharts", "Size");
    std::vector<std::string> entries;
    for (const std::string& entry : vxsdkbase::testing::styleStoreEntries())
        if (entry.find("GlobalScatter") != std::string::npos)
            entries.push_back(entry.substr(entry.find(' ') + 1));
    EXPECT_EQ((Names{"GlobalScatter/PieCharts/LabelFont = int 3", "GlobalScatter/PieCharts/Size = double 2.5"}),
              entries);
}

TEST(GridSmallOps, NamesQueriesAndLabelDepth)
{
    ValueGrid grid;
    grid.lattice(0, 2, 3, 4);
    grid.lattice(1, 5, 6, 7);
    grid.addStaticVariable("PERMX", 0, 1);
    grid.addStaticVariable("TRANZ-", 0, 1);
    grid.addStaticVariable("PORO", 0, 1);
    grid.addStaticVariable("IMULT", 0, 1);
    grid.addDynamicVariable("P", 0, 1, 0, 0);
    grid.computeExtents();
    std::vector<int> dims;
    grid.getGeometryDimensions(dims);
    EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 6, 7}), dims);
    Names names;
    grid.getDirectionalStaticVariables(names);
    EXPECT_EQ((Names{"IMULT", "PERMX", "TRANZ-"}), names);
    names.clear();
    grid.getGridVariableNames(names);
    EXPECT_EQ((Names{"P", "IMULT", "PERMX", "PORO", "TRANZ-"}), names);
    for (int n : {8, 9, 10, 11, 13})
        EXPECT_FALSE(grid.isPlainFixedVariable(n));
    EXPECT_TRUE(grid.isPlainFixedVariable(12));
    grid.setFileName(1, "CASE.UNRST");
    EXPECT_TRUE(grid.isSolutionFile("case.unrst"));
    EXPECT_FALSE(grid.isSolutionFile("case.unrstx"));

    // Well-symbol depth: extents Z 1000 .. 1100.
    ValueGrid labels;
    labels.lattice(0, 1, 1, 4, 0, 0, 1000, 1, 1, 25);
    labels.computeExtents();
    FakePlotOptions options;
    struct Case {
        int mode;
        int offset;
        bool depth;
        double z;
        double expected;
    };
    const Case cases[] = {
        {4, 10, true, 1050, 990},   {4, 10, false, 1050, 1110},  {3, 10, true, 1050, 1040},
        {1, 10, true, 1050, 1040},  {2, -10, true, 1050, 1010},  {4, 5000, true, 1050, 0},
        {9, 10, true, 1050, 990},   {0, 10, false, 1050, 1060},
    };
    for (const Case& c : cases) {
        labels.setDepthMode(c.depth ? 1 : 2);
        options.symbolMode = c.mode;
        options.symbolOffset = c.offset;
        EXPECT_DOUBLE_EQ(c.expected, labels.computeLabelDepth(c.z)) << c.mode << " " << c.offset;
    }

    grid.getSaturation().setNames("A", "B", "C", "D");
    const std::vector<Names> byMode = {{"A"}, {"B"}, {"C"}, {"A", "B"}, {"A", "C"}, {"C", "B"}, {"A", "B", "C"},
                                       {"A", "B", "D"}, {}};
    for (int mode = 0; mode <= 8; ++mode) {
        grid.getSaturation().setMode(mode);
        EXPECT_EQ(byMode[std::size_t(mode)], grid.getSaturationVariableNames()) << mode;
    }
    EXPECT_EQ("C", grid.getSaturationName3());
}

namespace {

class FakeIndex : public SolutionFileMap {
public:
    int timeStepCount(bool match) const override { return match ? 1 : 2; }
    void stepTime(int step, double& time, double& date) const override
    {
        time = 10.0 * step;
        date = 2450000.0 + step;
    }
};

class RecordingMacros : public MacroEngineInterface {
public:
    std::vector<std::string> recorded;
    bool isRunningMacroCommand() const override { return false; }
    void recordCommand(const std::string& command, const std::string& keyword, const std::string& value) override
    {
        recorded.push_back(command + " " + keyword + " " + value);
    }
    void recordCommandWithLists(const std::string& command, const std::vector<Attribute>&) override
    {
        recorded.push_back(command);
    }
};

class FilteredGrid : public ValueGrid {
public:
    std::string getFilterText() const override { return "KID < 0.5"; }
};

} // namespace

TEST(GridSmallOps, SolutionIndexAndMacroRecord)
{
    FakeIndex index;
    index.addVariableRange("SWAT", 0, 1);
    index.addVariableRange("PRESSURE", 100, 200);
    index.addNncVariableRange("TRANNNC", 1, 2);
    SolutionFileMap statics;
    statics.markInitial();
    statics.addVariableRange("PORO", 0, 0.3);
    ValueGrid grid;
    grid.registerVariables(index, false);
    grid.registerStaticVariables(statics, false);
    grid.registerTimeSteps(index, false);
    grid.recordVariableRanges(index);
    EXPECT_EQ((Names{"PRESSURE", "SWAT"}), grid.getDynamicVariableNames());
    EXPECT_EQ(2, grid.getTimeStepCount());
    EXPECT_EQ(10.0, grid.getTime(2));
    EXPECT_EQ((Names{"TRANNNC"}), grid.getDataRecord().nncProperties.names);
    grid.clearMatchedSource();
    grid.registerVariables(index, true);
    grid.registerTimeSteps(index, true);
    EXPECT_EQ((Names{"SWAT", "PRESSURE"}), grid.getMatchedVariableNames());
    EXPECT_EQ((std::vector<std::int32_t>{0}), grid.getMatchedStepIndices());

    RecordingMacros macros;
    Service<MacroEngineInterface>::setInstance(&macros);
    FilteredGrid vip;
    vip.recordInactiveCellCondition();
    vip.setGridKind(2);
    vip.recordInactiveCellCondition();
    Service<MacroEngineInterface>::setInstance(nullptr);
    EXPECT_EQ((Names{"LOADGRIDINACTIVECELL INACTIVECELLCONDITION KID < 0.5"}), macros.recorded);
}
