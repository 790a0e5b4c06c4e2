#include "WellGridFixtures.h"

#include <zqgrid/GridDataRecord.h>

#include <zqcore/StyleSetters.h>
#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::TestGrid;

TEST(ViewSelections, TimeDecimals)
{
    struct Case {
        std::vector<double> times;
        int decimals;
    } cases[] = {{{0, 1.5, 2.25}, 2}, {{0.001, 10}, 0}, {{1.05}, 0}, {{0.1234}, 3}, {{}, 0}, {{-2.5}, 1}};
    for (const Case& c : cases) {
        TestGrid grid;
        grid.setTimes(c.times);
        EXPECT_EQ(c.decimals, grid.computeTimeDecimals());
        EXPECT_EQ(c.decimals, grid.computeTimeDecimals()); // kept once known
    }
}

TEST(ViewSelections, SlicePositionsArePercentagesOfTheExtent)
{
    TestGrid grid;
    grid.setExtents(0, 500, -10, 10, 1000, 1200);
    struct Case {
        int axis, p1, p2;
        double a, b;
    } cases[] = {{3, 0, 100, 1000, 1200}, {3, 50, 25, 1100, 1050}, {1, 10, 90, 50, 450}, {2, 50, 0, 0, -10},
                 {4, 50, 60, 0, 0}};
    for (const Case& c : cases) {
        double a = -1, b = -1;
        grid.slicePositions(c.axis, c.p1, c.p2, a, b);
        EXPECT_DOUBLE_EQ(c.a, a);
        EXPECT_DOUBLE_EQ(c.b, b);
    }
}

TEST(ViewSelections, RefinementListSelection)
{
    TestGrid grid;
    for (int g = 0; g < 4; ++g)
        grid.getOrCreateGeometry(g);
    grid.getGeometry(1)->setParent(grid.getGeometry(0));
    grid.getGeometry(2)->setParent(grid.getGeometry(0));
    grid.getGeometry(3)->setParent(grid.getGeometry(1));
    grid.rebuildRefinementOrder(); // order 0, 1, 3, 2
    grid.selectLgrsByNumber({0, 3, 9, 4});
    EXPECT_EQ((std::vector<int>{4, 3}), grid.selectedLgrNumbers());
    EXPECT_EQ((std::vector<std::string>{"LGR2", "LGR3"}), grid.selectedLgrNames());
    EXPECT_FALSE(grid.isLgrSelected(0));
    EXPECT_TRUE(grid.isLgrSelected(3));
    EXPECT_FALSE(grid.isLgrSelected(7));
    grid.selectLgrsByName({" LGR1 ", "NONE", "GLOBAL"});
    EXPECT_EQ((std::vector<int>{1, 2}), grid.selectedLgrNumbers());
}

namespace {

class WellMacroTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
    }
    zqcoretest::FakeMacroEngine macro;
    zqcoretest::Registered<MacroEngineInterface> registered{&macro};
};

} // namespace

TEST_F(WellMacroTest, AllOrTheSelectedWells)
{
    TestGrid grid;
    grid.addSimWell("P1", 1, 1, 1, 0);
    grid.addSimWell("P2", 1, 1, 1, 0);
    grid.setSimWellCount(2);
    grid.addSurveyWell("S1", 1, 1, 1, 0);
    grid.setWellSelection({true, true, true});
    grid.setSimWellCount(2); // the survey well counts after the simulator wells
    grid.recordWellDisplayMacro();
    grid.setWellBitsForTest(1, false, false);
    grid.recordWellDisplayMacro();
    grid.recordWellBlankingMacro();
    EXPECT_EQ((std::vector<std::string>{"WELLOPTIONS DISPLAYOPTION = 'ALL'",
                                        "WELLOPTIONS DISPLAYOPTION = 'SELECTED' SELECTEDWELLS = 'P1' 'S1'",
                                        "WELLBLANKING DISPLAYOPTION = 'SELECTED' SELECTEDWELLS = 'P1' 'S1'"}),
              macro.recorded);
}

TEST_F(WellMacroTest, GlobalSlicePositions)
{
    TestGrid grid;
    grid.setExtents(0, 10, 0, 10, 1000, 1200);
    grid.setSlicePositions(3, 50, 100);
    testsupport::EngineLock lock;
    double position = 0.0;
    EXPECT_TRUE(getStyleLowLevel({"GlobalSlice", "Position1", "Z"}, position));
    EXPECT_EQ(1100.0, position);
    EXPECT_TRUE(getStyleLowLevel({"GlobalSlice", "Position2", "Z"}, position));
    EXPECT_EQ(1200.0, position);
}

TEST(ViewSelections, NncPropertySelection)
{
    TestGrid grid;
    NncPropertyRecord& properties = grid.getDataRecord().nncProperties;
    properties.names = {"TRAN", "FLOW"};
    struct Case {
        std::string name;
        int result;
        std::string current;
    } cases[] = {
        {"TRAN", 1, ""},     // the first counts as current while none is
        {"", 6, ""},         // no name
        {"TRANX", 6, ""},    // not a property
        {"FLOW", 0, "FLOW"}, // changed
        {"FLOW", 1, "FLOW"}, // already current
        {"TRAN", 0, "TRAN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, grid.selectNncProperty(c.name)) << c.name;
        EXPECT_EQ(c.current, properties.currentName) << c.name;
    }
    EXPECT_EQ(0, grid.selectNncProperty(1));
    EXPECT_EQ("FLOW", properties.currentName);
    EXPECT_EQ(6, grid.selectNncProperty(2)); // beyond the list: an empty name
}

TEST_F(WellMacroTest, ContourGroup4ByName)
{
    TestGrid grid;
    grid.setVariables({"PRES", "SWAT"}, {"PORO"});
    {
        testsupport::EngineLock lock;
        StringList_s* names = VexUtilStringListAlloc();
        for (int v = 1; v <= 16; ++v)
            VexUtilStringListAppendString(names, ("V" + std::to_string(v)).c_str());
        ASSERT_TRUE(VexUtilDataSetCreate("Grid", names, TRUE));
        VexUtilStringListDealloc(&names);
        VexUtilFrameSetPlotType(PlotType_Cartesian3D);
    }
    EXPECT_FALSE(grid.setContourGroup4Variable(""));
    EXPECT_FALSE(grid.setContourGroup4Variable("NONE"));
    EXPECT_TRUE(grid.setContourGroup4Variable("PORO"));
    const auto entries = vxsdkbase::testing::styleStoreEntries();
    EXPECT_NE(entries.end(), std::find(entries.begin(), entries.end(), "page1/frame1 GlobalContour/Var#4 = int 16"));
}
