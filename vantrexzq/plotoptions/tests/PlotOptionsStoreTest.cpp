#include <zqplotoptions/PlotOptionsXY.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vantrexzq;

namespace {

struct StoreTest : ::testing::Test {
    PlotOptionsXY options;
    void SetUp() override { options.initialise(); }
};

} // namespace

TEST_F(StoreTest, DefaultsOfTheOptionArray)
{
    const std::pair<int, int> defaults[] = {{0, 2},   {1, 200}, {4, 22},  {11, 0},  {26, 200}, {44, 7},
                                            {45, 10}, {52, 1},  {53, 16}, {63, 27}, {73, 10},  {77, 1},
                                            {79, 2},  {89, 8},  {139, 1}, {140, 7}, {148, 1},  {153, 225}};
    for (const auto& [number, value] : defaults)
        EXPECT_EQ(value, options.getOption(number)) << number;
    EXPECT_FALSE(options.isChanged());
}

TEST_F(StoreTest, SetOptionKeepsEachKindWithinItsBounds)
{
    struct Case {
        int option, value, stored;
    } cases[] = {
        {1, 5, 10},   {1, 900, 800}, {37, 60, 50}, {11, 7, 1},    {60, -3, -3}, {19, 27, 27}, {4, 27, 26},
        {0, 0, 1},    {0, 9, 8},     {52, 4, 3},   {45, 0, 1},    {50, 9, 5},   {8, 5, 4},    {27, 0, 1},
        {2, -7, -7},  {139, 9, 9},
    };
    for (const Case& c : cases) {
        options.setOption(c.option, c.value);
        EXPECT_EQ(c.stored, options.getOption(c.option)) << c.option << " " << c.value;
    }
}

TEST_F(StoreTest, ChangeFlagsPerOptionGroup)
{
    struct Case {
        int option;
        unsigned bits;
    } cases[] = {{1, ChangeAxes},          {44, ChangeGridLines},        {11, ChangeTimeUnit},
                 {35, ChangeContours},     {26, ChangeWellsAndBubbles},  {30, ChangeCellLabels},
                 {60, 0},                  {140, 0}};
    for (const Case& c : cases) {
        options.clearChangeFlags();
        options.clearChanged();
        options.setOption(c.option, options.getOption(c.option));
        EXPECT_EQ(c.bits, options.getChangeFlags()) << c.option;
        EXPECT_EQ(c.bits != 0, options.isChanged()) << c.option;
    }
}

TEST_F(StoreTest, ScaledSizesAndSizeUnits)
{
    options.setScaledOption(36, 2.5);
    EXPECT_EQ(250, options.getOption(36));
    options.setScaledOption(36, 0.01);
    EXPECT_EQ(10, options.getOption(36));
    const int before = options.getOption(2);
    options.setScaledOption(2, 3.0);
    EXPECT_EQ(before, options.getOption(2));

    options.setOption(16, 3);
    double size = 3.0;
    EXPECT_TRUE(options.setScaledOptionChecked(28, size));
    EXPECT_EQ(5.0, size);
    EXPECT_EQ(500, options.getOption(28));

    options.setOption(16, 1);
    options.setOption(28, 200);
    EXPECT_EQ(10.0, options.setSizeUnits(16, 28, 3));
    EXPECT_EQ(1000, options.getOption(28));
    EXPECT_EQ(2.0, options.setSizeUnits(16, 28, 1));
    EXPECT_EQ(2.0, options.setSizeUnits(16, 28, 1));
    EXPECT_EQ(0.1, options.getHundredthsOption(45));
    EXPECT_EQ(0.0, options.getHundredthsOption(44));
}

TEST_F(StoreTest, WellAndBubbleBlock)
{
    struct Case {
        int item, value, read;
        bool marks;
    } cases[] = {
        {0, 5, 1, false},  {8, 40, 27, false}, {18, 30, 20, true}, {18, 0, 1, true},   {19, 7, 4, true},
        {20, -5000, -1000, true}, {24, 0, 1, true}, {24, 5, 2, true}, {25, 3, 1, true}, {36, 9, 5, true},
        {35, 2, 1, true},
    };
    for (const Case& c : cases) {
        options.clearChangeFlags();
        options.setBlockItem(c.item, c.value);
        EXPECT_EQ(c.read, options.blockItem(c.item)) << c.item;
        EXPECT_EQ(c.marks ? ChangeWellsAndBubbles : 0u, options.getChangeFlags()) << c.item;
    }
    const int stored = options.getOption(78);
    options.setBlockItem(23, 5);
    EXPECT_EQ(stored, options.getOption(78));
    EXPECT_EQ(1, options.blockItem(23));
    EXPECT_EQ(options.blockItem(18), options.getBubbleOption(18));
}

TEST_F(StoreTest, WedgeColoursResolveDefaultByTheVariable)
{
    options.setBlockItem(8, 2);                           // wedge 1 green
    EXPECT_EQ(2, options.getWedgeColor(1, "OPR"));
    options.setBlockItem(8, 27);                          // wedge 1 "Default"
    EXPECT_EQ(2, options.getWedgeColor(1, "opr"));        // Oil Prod Rate is green
    EXPECT_EQ(3, options.getWedgeColor(1, "QWP"));        // an alias of Water Prod Rate
    EXPECT_EQ(0, options.getWedgeColor(1, "NOSUCH"));
    EXPECT_EQ(0, options.getWedgeColor(1, ""));
    EXPECT_EQ(7, options.getWedgeColor(9, "OPR"));        // option 89: White
    options.setOption(54 + 3, 1);
    EXPECT_TRUE(options.isBubbleKindShown(3));
    EXPECT_FALSE(options.isBubbleKindShown(9));
}

TEST_F(StoreTest, TimeOfFlightScaleFollowsOption48)
{
    std::vector<bool> signals;
    options.timeOfFlightScaleChanged.connect([&](bool on) { signals.push_back(on); });
    options.addVariable("TOF", 2);
    options.setOption(48, 0);
    EXPECT_EQ(1.0, options.getVariableInfo("TOF")->getScale());
    options.setOption(48, 0);
    options.setOption(48, 5);
    EXPECT_EQ(0.0, options.getVariableInfo("tof")->getScale());
    EXPECT_EQ((std::vector<bool>{false, true}), signals);
}

TEST_F(StoreTest, TypedColourAndFontAccessors)
{
    options.setOption(15, 27);
    EXPECT_EQ(kColorMultiCode, options.getColorCode(15));
    options.setOption(19, 27);
    EXPECT_EQ(kColorMatchLineCode, options.getColorCode(19));
    EXPECT_EQ(8, options.getColorCode(1));
    EXPECT_EQ(1, options.getFontCode(24)); // Helvetica Bold
    EXPECT_EQ(0, options.getFontCode(25));
    bool bold = false, italic = true;
    std::string family;
    options.getFontFamily(bold, italic, family);
    EXPECT_EQ("Helvetica", family);
    EXPECT_TRUE(bold);
    EXPECT_FALSE(italic);
}
