// Stamp plots: their options and XML element, the redraw of the grid plot,
// the zone of the shown wells with XY data, and the line art of one stamp.
#include "PlotFixture.h"
#include "XmlTestSupport.h"

#include <zqplot/GridPlotServices.h>
#include <zqplot/StampPlotOptions.h>
#include <zqplot/StampPlots.h>

#include <zqxy/Collection.h>

#include <zqgrid_testsupport/TestGrid.h>

#include <zqgrid/OpGrid.h>
#include <zqgrid/WellStates.h>

#include <zqcore/EngineLock.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace plottest;

TEST(StampOptionsTest, DefaultsAndTheRangesReadBack)
{
    StampPlotPropertyCollection options;
    EXPECT_EQ(options.getName(), "StampOptions");
    EXPECT_EQ(options.getQuickXY(), 0);
    EXPECT_EQ(options.getSize(), 1);
    EXPECT_TRUE(options.getIsFilled());
    EXPECT_TRUE(options.getVariable1().empty());
    EXPECT_EQ(options.getSymbolSize(), 12.0);
    struct Case {
        std::string stored;
        int size;
    };
    for (const Case& c : {Case{"7", 2}, Case{"-3", 0}, Case{"large", 1}, Case{"0", 0}}) {
        options.setText("Size", c.stored);
        EXPECT_EQ(options.getSize(), c.size) << c.stored;
    }
    options.setIsFilled(0);
    EXPECT_EQ(options.getTextOption(XmlIsFilled), "0");
    EXPECT_FALSE(options.getIsFilled());
    options.setText("IsFilled", "maybe");
    EXPECT_FALSE(options.getIsFilled());
    options.setQuickXY(5);
    EXPECT_EQ(options.getQuickXY(), 1);
}

TEST(StampOptionsTest, TheElementRoundTrips)
{
    StampPlotPropertyCollection options;
    options.setSize(2);
    options.setIsFilled(0);
    options.setVariable1("WOPR <well>");
    options.setVariable2("WWIR");
    testsupport::TempDir dir("stamps");
    const std::string path = dir.file("stamps.xml");
    const std::string text = writeXmlFile(path, [&options](FileAbstract& file) {
        writeXMLOpenTag(file, XmlZQProject);
        options.writeXML(file);
        writeXMLCloseTag(file, XmlZQProject);
    });
    EXPECT_NE(text.find("<Size>2</Size>"), std::string::npos);
    EXPECT_EQ(text.find("QuickXY"), std::string::npos) << "an option never written stays out";
    StampPlotPropertyCollection read;
    ASSERT_TRUE(readSectionFile(path, "StampOptions", [&read](XMLFile& file) { return read.readXML(file); }));
    EXPECT_EQ(read.getSize(), 2);
    EXPECT_FALSE(read.getIsFilled());
    EXPECT_EQ(read.getVariable1(), "WOPR <well>");
    EXPECT_EQ(read.getVariable2(), "WWIR");
}

namespace {

struct Host : GridPlotHostInterface {
    std::vector<int> refreshed;
    int busyDepth = -1;
    bool stampsShown() const override { return true; }
    void refreshPlotZones(int kind) override
    {
        refreshed.push_back(kind);
        busyDepth = busyLockDepth();
    }
};

// A well whose head is at (x, y, z), with one path node below it.
std::shared_ptr<WellNodes> well(const std::string& name, double x, double y, double z, bool shown = true)
{
    auto nodes = std::make_shared<WellNodes>(1);
    nodes->setName(name);
    nodes->setType(1);
    nodes->setOpen(1);
    nodes->setVisible(shown);
    nodes->nodeAt(0)->setPosition(x, y, z);
    nodes->nodeAt(0)->markPositionSet();
    auto path = std::make_shared<WellNode>();
    path->setPosition(x, y, z + 10);
    path->markPositionSet();
    nodes->appendNode(path);
    return nodes;
}

class StampZones : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        testsupport::EngineLock lock;
        buildDataSet({"X", "Y", "Z", "WELL/CELL", "V"}, {{"MATRX:GLOBAL", 2, 2, 1, ZoneType_Ordered}},
                     PlotType_Cartesian2D);
        wells.initKind(1);
        wells.setVariableCount(2);
        wells.setVariableNames({"TIME", "OPR"});
        bool added = false;
        for (const char* name : {"P1", "P2", "P3", "I1"})
            wells.findOrAddEntity(name, added);
    }
    Collection wells;
    gridtest::TestGrid grid;
};

} // namespace

TEST_F(StampZones, ShownWellsWithXYDataBecomePoints)
{
    WellStates states;
    states.addWell(well("P1", 10, 20, 1000));
    states.addWell(well("P2", 30, 40, 1100, false)); // hidden
    states.addWell(well("NODATA", 50, 60, 1200));
    states.addWell(well("I1", 70, 80, 1300));
    states.addWell(well("P3", 90, 95, 1400, false)); // hidden
    ZQAppLock lock;
    EXPECT_EQ(createStampZone(grid, states, &wells, 2), 2);
    ASSERT_EQ(VexUtilDataSetGetNumZones(), 2);
    EXPECT_EQ(plottest::zoneName(2), "StampPlots");
    LgIndex_t i = 0, j = 0, k = 0;
    VexUtilZoneGetIJK(2, &i, &j, &k);
    EXPECT_EQ(i, 2) << "shrunk from 5 wells to 2 points";
    EXPECT_EQ(zoneValues(2, 1), (std::vector<double>{10, 70}));
    EXPECT_EQ(zoneValues(2, 3), (std::vector<double>{1000, 1300}));
    EXPECT_EQ(zoneValues(2, 4), (std::vector<double>{0, 3})) << "the slots of P1 and I1";
    ZoneTag tag;
    ASSERT_TRUE(readZoneTagRecord(2, tag));
    EXPECT_EQ(tag.zoneType, ZoneKindStamp);
    EXPECT_EQ(tag.dualPorosity, 2);
    EXPECT_FALSE(tag.inactive);
    ASSERT_EQ(grid.getZoneKinds().size(), 2U);
    EXPECT_EQ(grid.getZoneKinds()[1].zoneType, ZoneKindStamp);
}

TEST_F(StampZones, NoZoneWithoutWellsOrXYData)
{
    ZQAppLock lock;
    WellStates none;
    EXPECT_EQ(createStampZone(grid, none, &wells, 1), 0);
    WellStates unknown;
    unknown.addWell(well("X1", 1, 2, 3));
    unknown.addWell(well("X2", 1, 2, 3));
    EXPECT_EQ(createStampZone(grid, unknown, &wells, 1), 0) << "added, given no point and deleted";
    Collection empty;
    EXPECT_EQ(createStampZone(grid, unknown, &empty, 1), 0);
    EXPECT_EQ(createStampZone(grid, unknown, nullptr, 1), 0);
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 1);
}

TEST_F(StampZones, RedrawingInsideABusySection)
{
    Host host;
    redrawGridPlotBusy();
    Registered<GridPlotHostInterface> registered(&host);
    {
        BusyLock outer;
        redrawGridPlotBusy();
    }
    EXPECT_EQ(host.refreshed, (std::vector<int>{1}));
    EXPECT_EQ(host.busyDepth, 2) << "nested in the outer busy section";
    EXPECT_EQ(busyLockDepth(), 0);
}

TEST(StampSymbolTest, TheBoxAndTheSampleStamp)
{
    StampSymbol symbol(0, 7, 0.1);
    EXPECT_DOUBLE_EQ(symbol.scale, 0.8);
    symbol.buildFrame();
    std::vector<StampLineArtElement> elements = symbol.elements();
    ASSERT_EQ(elements.size(), 2U);
    EXPECT_TRUE(elements[0].filled);
    EXPECT_EQ(elements[0].points.size(), 4U);
    EXPECT_FALSE(elements[1].filled);
    EXPECT_EQ(elements[1].colour, 7);
    EXPECT_EQ(elements[1].size, 0.01);
    EXPECT_EQ(elements[1].points.size(), 5U);

    for (const bool filled : {false, true}) {
        StampSymbol sample(3, 0, 0.1);
        sample.buildSampleStamp(filled);
        const auto art = sample.elements();
        ASSERT_EQ(art.size(), 3U);
        EXPECT_EQ(art[2].filled, filled);
        EXPECT_EQ(art[2].colour, 4);
        EXPECT_EQ(art[2].points.size(), filled ? 7U : 5U);
        EXPECT_EQ(art[2].points.back(), filled ? std::make_pair(-0.15, 0.35) : std::make_pair(0.15, 0.5));
    }
    StampLineArtElement element;
    EXPECT_EQ(element.elementType, 2);
    EXPECT_EQ(element.thickness, 0.001);
}

TEST(StampSymbolTest, CurvesAndTheirColumns)
{
    StampSymbol symbol(0, 7, 0.1);
    EXPECT_DOUBLE_EQ(symbol.mapToBox(5.0, 0.0, 10.0), 0.5);
    // Equal times: the range counts as 1 and every X sits at the margin.
    symbol.addCurve(false, 2, 0.0, 3.0, 3.0, 0.0, 10.0, {{3.0, 0.0}, {3.0, 10.0}});
    auto art = symbol.elements();
    ASSERT_EQ(art.size(), 1U);
    EXPECT_DOUBLE_EQ(art[0].points[0].first, 0.1);
    EXPECT_DOUBLE_EQ(art[0].points[1].first, 0.1);
    EXPECT_DOUBLE_EQ(art[0].points[1].second, 0.9);
    EXPECT_EQ(art[0].thickness, 0.002);

    // Filled, X 0, 5, 3: a column for the first pair only.
    StampSymbol filled(0, 7, 0.1);
    filled.addCurve(true, 5, 0.01, 0.0, 5.0, 0.0, 10.0, {{0.0, 0.0}, {5.0, 10.0}, {3.0, 5.0}});
    art = filled.elements();
    ASSERT_EQ(art.size(), 3U) << "the curve, one column line and one column";
    EXPECT_FALSE(art[1].filled);
    EXPECT_TRUE(art[2].filled);
    EXPECT_DOUBLE_EQ(art[2].points[0].first, 0.1 - 0.01);
    EXPECT_DOUBLE_EQ(art[2].points[2].first, 0.9 + 0.01);
    EXPECT_DOUBLE_EQ(art[2].points[2].second, 0.9);
    EXPECT_EQ(art[2].thickness, 0.0);
}
