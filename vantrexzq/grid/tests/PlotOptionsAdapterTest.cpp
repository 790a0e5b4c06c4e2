// The plot style options serving the grid model: the variable table, the
// options the grid reads, the frames, and the contour levels the grid's
// contour variable gets through them.
#include "GridFixtures.h"

#include <zqgrid/PlotOptionsGridAdapter.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::TestController;
using gridtest::ValueGrid;

namespace {

class PlotOptionsAdapter : public gridtest::GridEngineTest {
protected:
    void SetUp() override
    {
        gridtest::GridEngineTest::SetUp();
        options.initialise();
        Service<GridPlotOptionsInterface>::setInstance(&adapter);
    }
    void TearDown() override
    {
        Service<GridPlotOptionsInterface>::setInstance(nullptr);
        setCurrentPlotKind(0);
        gridtest::GridEngineTest::TearDown();
    }

    PlotOptionsXY options;
    TestController controller;
    PlotOptionsGridAdapter adapter{options, &controller};
};

} // namespace

TEST_F(PlotOptionsAdapter, TheVariableTableAndTheOptionsTheGridReads)
{
    const int entry = adapter.findVariable("oil prod rate");
    ASSERT_GT(entry, 0);
    EXPECT_EQ(entry, adapter.findVariable("OPR"));
    EXPECT_EQ(0, adapter.findVariable("NOT A VARIABLE"));
    const std::vector<std::string> lists = {"OPR", "Oil Prod Rate", "QOP", "", ""};
    for (int list = 0; list < 5; ++list)
        EXPECT_EQ(lists[std::size_t(list)], adapter.getVariableAlias(list, entry)) << list;
    EXPECT_EQ("", adapter.getVariableAlias(5, entry));

    VarRangeStyleItem* scaling = options.getVarRangeStyle().at(entry);
    scaling->setRangeType(3);
    scaling->setMin(-2.0);
    scaling->setMax(9.0);
    EXPECT_EQ(3, adapter.getVariableRangeMode(entry));
    double low = 0, high = 0;
    adapter.getVariableUserRange(entry, low, high);
    EXPECT_EQ(-2.0, low);
    EXPECT_EQ(9.0, high);
    EXPECT_EQ(0, adapter.getVariableRangeMode(0));
    options.fixedContourMin = 0.25;
    adapter.getFixedContourRange(low, high);
    EXPECT_EQ(0.25, low);
    EXPECT_EQ(1.0, high);

    options.setOption(OptionMiscVariable, 1);
    EXPECT_TRUE(adapter.useTimeLabels());
    options.setOption(OptionMiscVariable, 0);
    EXPECT_FALSE(adapter.useTimeLabels());
    options.storeOption(OptionWellLabelOffsetType, 3);
    options.storeOption(OptionWellLabelOffset, -40);
    EXPECT_EQ(3, adapter.getWellSymbolMode());
    EXPECT_EQ(4, adapter.getWellSymbolModeLimit());
    EXPECT_EQ(-40, adapter.getWellSymbolOffset());
}

TEST_F(PlotOptionsAdapter, SeveralFramesWhenComparingShowingBothPorositiesOrAskedFor)
{
    ValueGrid dual;
    dual.setDualPorosity(true);
    struct Case {
        bool compare;
        int activeMask; // 0: no active grid
        int option148;
        bool multi;
    };
    const Case cases[] = {{false, 0, 0, false}, {true, 0, 0, true}, {false, 3, 0, true},
                          {false, 1, 0, false}, {false, 0, 2, true}};
    for (const Case& c : cases) {
        controller.delta.compareOn = c.compare;
        controller.active = c.activeMask ? &dual : nullptr;
        dual.setPorosityMask(c.activeMask ? c.activeMask : 1);
        options.storeOption(OptionLinkInsideView, c.option148);
        EXPECT_EQ(c.multi, adapter.isMultiFrame()) << c.compare << c.activeMask << c.option148;
    }
    PlotOptionsGridAdapter detached(options, nullptr);
    options.storeOption(OptionLinkInsideView, 0);
    EXPECT_FALSE(detached.isMultiFrame());
}

TEST_F(PlotOptionsAdapter, FramesAndAxesPassThrough)
{
    EXPECT_EQ(1, options.addFrame());
    EXPECT_EQ(1, adapter.getCurrentFrameIndex());
    adapter.selectPlotFrame(0);
    testsupport::EngineText name;
    VexUtilFrameGetName(name.out());
    EXPECT_EQ("Plot1", name.str());
    setCurrentPlotKind(11);
    ASSERT_TRUE(options.ensureSpecialFrame(5));
    ASSERT_TRUE(options.activateFrameOfKind(5));
    EXPECT_EQ(-3, adapter.getCurrentFrameIndex());
    options.setOption(OptionSpecialFrameMode, 1);
    adapter.activateMainFrame();
    EXPECT_EQ(1, adapter.getCurrentFrameIndex());

    setPlotType(PlotType_Cartesian2D);
    set2DAxisRange('Y', 100.0, 200.0);
    adapter.centre2DAxisRange('Y', 110.0, 130.0);
    double low = 0, high = 0;
    VexUtilAxisGetRange('Y', 1, &low, &high);
    EXPECT_EQ(70.0, low);
    EXPECT_EQ(170.0, high);
}

TEST_F(PlotOptionsAdapter, TheGridsContourVariableGetsItsLevelsAndStyle)
{
    ValueGrid grid;
    grid.setController(&controller);
    controller.plotKind = 11;
    controller.active = &grid;
    grid.lattice(0, 1, 1, 2);
    grid.addDynamicVariable("SWAT", -0.2, 1.3, 0, 0);
    grid.getSaturation().setNames("SOIL", "SWAT", "SGAS", "");
    const int entry = options.addVariable("SWAT", 1);
    options.getVarRangeStyle().at(entry)->setInvert(1);
    options.getVarRangeStyle().at(entry)->setColorMap(2);
    grid.computeExtents();
    ASSERT_TRUE(grid.addVolumeZones());
    grid.applyContourLevels(1);
    // A water saturation in 0..1: the colour map of its entry, reversed.
    int group = 0;
    bool reversed = false;
    getStyleValue({"GlobalContour", "ColorMapFilter", "Group"}, group, 1);
    getStyleValue({"GlobalContour", "ColorMapFilter", "ReverseColorMap"}, reversed, 1);
    EXPECT_EQ(2, group);
    EXPECT_TRUE(reversed);
    int skip = 0;
    getStyleValue({"GlobalContour", "Labels", "AutoLevelSkip"}, skip, 1);
    EXPECT_EQ(5, skip) << "21 levels from 0 to 1, every fifth labelled";
    // A saturation's round range clamped to 0..1; matrix minus fracture
    // leaves it as it is.
    double minimum = -0.2, maximum = 1.3;
    EXPECT_EQ(9, adapter.setContourLevels(1, "SWAT", true, false, false, minimum, maximum));
    EXPECT_EQ(0.0, minimum);
    EXPECT_EQ(1.0, maximum);
    controller.porosityDisplay = 4;
    minimum = -0.2;
    maximum = 1.3;
    EXPECT_EQ(5, adapter.setContourLevels(1, "SWAT", true, false, false, minimum, maximum));
    EXPECT_EQ(-0.5, minimum);
    EXPECT_EQ(1.5, maximum);
    grid.setController(nullptr);
}
