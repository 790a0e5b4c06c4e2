#include "WellGridFixtures.h"

#include <zqgrid/DistributionPlotInterface.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/ZoneKind.h>

#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <vxtoolbox/Set.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using gridtest::TestGrid;

TEST(DistributionSettings, SettersClampAndMoveTheOtherBound)
{
    PlotOptionsXY::getInstance().initialise();
    TestGrid grid;
    grid.setVariables({"PRESSURE", "SWAT"}, {"PORO"}, {"NEW"});
    struct Case {
        int in, colour, symbol;
    } cases[] = {{0, 1, 1}, {-4, 1, 1}, {5, 5, 5}, {40, 26, 9}};
    for (const Case& c : cases) {
        grid.setCrossPlotColorIndex(c.in);
        grid.setCrossPlotSymbolIndex(c.in);
        EXPECT_EQ(c.colour, grid.getDistributionSettings().crossPlotColorIndex) << c.in;
        EXPECT_EQ(c.symbol, grid.getDistributionSettings().crossPlotSymbolIndex) << c.in;
    }
    grid.setCrossPlotVariable(2, 9);
    grid.setCrossPlotVariable(0, -1);
    EXPECT_EQ((std::array<int, 4>{1, 2, 4, 3}), grid.getDistributionSettings().crossPlotVariables);

    grid.setHistogramUserMax(5.0);
    EXPECT_TRUE(grid.setHistogramUserMin(7.0));
    EXPECT_EQ(8.0, grid.getDistributionSettings().histogramUserMax);
    EXPECT_TRUE(grid.setHistogramUserMax(3.0));
    EXPECT_EQ(2.0, grid.getDistributionSettings().histogramUserMin);
    EXPECT_FALSE(grid.setHistogramUserMin(1.0));

    EXPECT_EQ("SWAT", grid.getDistributionVariableName(2));
    EXPECT_EQ("PORO", grid.getDistributionVariableName(3));
    EXPECT_EQ("NEW", grid.getDistributionVariableName(4));
    EXPECT_EQ("", grid.getDistributionVariableName(5));
    EXPECT_EQ("", grid.getDistributionVariableName(0));
}

namespace {

// A cross plot that does what the XY plot library's does with the gathered
// cells: one point per cell of the zones, in the data set "CrossPlot".
class RecordingCrossPlot : public CrossPlotInterface {
public:
    std::array<int, 4> variables{};
    std::array<double, 4> minima{}, maxima{};
    bool threeD = false;
    int filter = 0;
    std::vector<std::array<double, 2>> points;

    void setup(int, bool is3D, bool, const std::array<int, 4>& vars, const std::array<double, 4>& low,
               const std::array<double, 4>& high) override
    {
        threeD = is3D;
        variables = vars;
        minima = low;
        maxima = high;
        points.clear();
    }
    void setCellFilter(int mode) override { filter = mode; }
    int gatherFromZones(const vantrex::toolbox::Set& zones) override
    {
        int counted = 0;
        for (LgIndex_t zone = zones.getNext(0); zone != 0; zone = zones.getNext(zone)) {
            LgIndex_t nodes = 0, cells = 0, k = 0;
            VexUtilZoneGetIJK(zone, &nodes, &cells, &k);
            const FieldData_s* x = VexUtilDataValueGetReadableRef(zone, variables[0]);
            const FieldData_s* y = VexUtilDataValueGetReadableRef(zone, variables[1]);
            for (LgIndex_t c = 1; c <= cells; ++c, ++counted)
                points.push_back({VexUtilDataValueGetByRef(x, c), VexUtilDataValueGetByRef(y, c)});
        }
        return counted;
    }
    int createDataSet(const std::array<std::string, 4>& names) override
    {
        if (points.empty())
            return 0;
        std::vector<double> xs, ys;
        for (const auto& p : points) {
            xs.push_back(p[0]);
            ys.push_back(p[1]);
        }
        StringList_s* list = VexUtilStringListAlloc();
        VexUtilStringListAppendString(list, names[0].c_str());
        VexUtilStringListAppendString(list, names[1].c_str());
        VexUtilDataSetCreate("CrossPlot", list, TRUE);
        VexUtilStringListDealloc(&list);
        VexUtilDataSetAddZone("ZONE 1", static_cast<LgIndex_t>(points.size()), 1, 1, ZoneType_Ordered, nullptr);
        FieldData_s* fx = VexUtilDataValueGetWritableNativeRef(1, 1);
        FieldData_s* fy = VexUtilDataValueGetWritableNativeRef(1, 2);
        for (std::size_t n = 0; n < points.size(); ++n) {
            VexUtilDataValueSetByRef(fx, LgIndex_t(n + 1), xs[n]);
            VexUtilDataValueSetByRef(fy, LgIndex_t(n + 1), ys[n]);
        }
        return static_cast<int>(points.size());
    }
    void getVariableRange(int slot, double& low, double& high) const override
    {
        low = minima[static_cast<std::size_t>(slot)];
        high = maxima[static_cast<std::size_t>(slot)];
    }
    bool is3D() const override { return threeD; }
};

struct RecordingFactory : DistributionPlotFactoryInterface {
    RecordingCrossPlot* last = nullptr;
    std::unique_ptr<HistogramInterface> createHistogram() override { return nullptr; }
    std::unique_ptr<CrossPlotInterface> createCrossPlot(OpGrid&) override
    {
        auto plot = std::make_unique<RecordingCrossPlot>();
        last = plot.get();
        return plot;
    }
};

class DistributionPlotTest : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        zqcoretest::EngineTest::SetUp();
        initWithFrame();
        PlotOptionsXY::getInstance().initialise();
        gridtest::buildGrid(grid, 2, 1, 1);
        gridtest::buildGeometryLattice(other, 3, 1, 1);
        grid.setVariables({"PRESSURE"}, {"PORO"});
        testsupport::EngineLock lock;
        const std::vector<std::string> names{"X", "Y", "Z (Depth)", "WELL/CELL", "I", "J", "K", "BLANK",
                                             "CHILD", "R", "THETA", "PIEWEDGE", "PIESIZE", "PRESSURE", "PORO"};
        StringList_s* list = VexUtilStringListAlloc();
        for (const std::string& name : names)
            VexUtilStringListAppendString(list, name.c_str());
        VexUtilDataSetCreate("Grid", list, TRUE);
        VexUtilStringListDealloc(&list);
        // Zone 1 the active grid, 2 its inactive cells, 3 a fault zone, 4 a
        // slice, 5 a bubble zone.
        gridtest::addBrickZone(*grid.getGeometry(0), "MATRX:GLOBAL", 15, {{14, {100, 200}}, {15, {.1, .2}}});
        gridtest::addBrickZone(other, "MATRX:GLOBAL_INACT", 15, {{14, {1, 2, 3}}, {15, {9, 9, 9}}});
        gridtest::addBrickZone(other, "FAULT:GLOBAL", 15, {{14, {300, 301, 302}}, {15, {.3, .3, .3}}});
        gridtest::addBrickZone(other, "ARBSLICE_MATRX:000", 15, {{14, {50, 60, 70}}, {15, {.5, .6, .7}}});
        gridtest::addBrickZone(other, "Prod Bubbles", 15);
        VexUtilFrameSetPlotType(PlotType_Cartesian3D);
        grid.setZoneKinds({{ZoneKindGrid, 0, false, 1, 0},
                           {ZoneKindGrid, 0, true, 1, 0},
                           {ZoneKindFault, 0, false, 1, 1},
                           {ZoneKindArbitrarySlice, 0, false, 1, 0},
                           {ZoneKindBubble, 0, false, 1, 0}});
    }

    TestGrid grid;
    GridGeometry other;
};

} // namespace

TEST_F(DistributionPlotTest, PlottedZonesAndTheirRanges)
{
    const int variables[] = {14, 15};
    double minima[2], maxima[2];
    vantrex::toolbox::Set zones;
    int cells = 0;
    EXPECT_EQ(2, grid.collectPlotZones(2, variables, minima, maxima, zones, cells));
    EXPECT_EQ((std::set<int>{1, 4}), zones.toStdSet());
    EXPECT_EQ(5, cells);
    EXPECT_EQ(50.0, minima[0]);
    EXPECT_EQ(200.0, maxima[0]);
    EXPECT_FLOAT_EQ(0.7f, static_cast<float>(maxima[1]));

    grid.detached().display.plotFlags = 0x80u; // connection and fault zones join
    EXPECT_EQ(3, grid.collectPlotZones(2, variables, minima, maxima, zones, cells));
    EXPECT_EQ((std::set<int>{1, 3, 4}), zones.toStdSet());
    EXPECT_EQ(302.0, maxima[0]);
}

TEST_F(DistributionPlotTest, CrossPlotHoldsOnePointPerPlottedCell)
{
    RecordingFactory factory;
    zqcoretest::Registered<DistributionPlotFactoryInterface> registered(&factory);
    grid.getDistributionSettings().plotCellMode = 1;
    ASSERT_TRUE(grid.buildCrossPlot(false));
    ASSERT_NE(nullptr, factory.last);
    EXPECT_EQ((std::array<int, 4>{14, 15, 16, 16}), factory.last->variables);
    EXPECT_EQ(1, factory.last->filter);
    EXPECT_EQ(5, factory.last->createDataSet({"PRESSURE", "PORO", "", ""}));
    testsupport::EngineText title;
    VexEntIndex_t zones = 0, vars = 0;
    VexUtilDataSetGetInfo(title.out(), &zones, &vars);
    EXPECT_EQ("CrossPlot", title.str());
    LgIndex_t i = 0, j = 0, k = 0;
    VexUtilZoneGetIJK(1, &i, &j, &k);
    EXPECT_EQ(5, i);
    EXPECT_EQ(200.0, VexUtilDataValueGetByRef(VexUtilDataValueGetReadableRef(1, 1), 2));
    EXPECT_FLOAT_EQ(0.6f, static_cast<float>(VexUtilDataValueGetByRef(VexUtilDataValueGetReadableRef(1, 2), 4)));
}

TEST_F(DistributionPlotTest, NoCrossPlotOutsideFieldPlots)
{
    RecordingFactory factory;
    zqcoretest::Registered<DistributionPlotFactoryInterface> registered(&factory);
    {
        testsupport::EngineLock lock;
        VexUtilFrameSetPlotType(PlotType_XYLine);
    }
    EXPECT_FALSE(grid.buildCrossPlot(false));
    TestGrid withoutFactory;
    zqcoretest::Registered<DistributionPlotFactoryInterface> none(nullptr);
    EXPECT_FALSE(withoutFactory.buildCrossPlot(false));
}
