#include "WellGridFixtures.h"

#include <zqgrid/DistributionPlotInterface.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/StyleSetters.h>
#include <zqcore/ZoneKind.h>
#include <zqcore/Zones.h>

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

// A histogram that records what it was asked.
class RecordingHistogram : public HistogramInterface {
public:
    bool fromLevels = false;
    int bins = 0;
    double minimum = 0.0, maximum = 0.0;
    bool rounded = false;
    int selection = 0;
    std::set<int> zones;
    int variable = 0;
    bool quartiles = false;
    std::string title;
    bool saturation = false, water = false;

    void takeBinsFromContourLevels() override { fromLevels = true; }
    void reset(int n, double low, double high) override
    {
        bins = n;
        minimum = low;
        maximum = high;
    }
    void roundBinWidth() override { rounded = true; }
    void setCellSelection(int mode) override { selection = mode; }
    void fill(const vantrex::toolbox::Set& set, int v) override
    {
        zones = set.toStdSet();
        variable = v;
    }
    void computeQuartiles() override { quartiles = true; }
    void setTitle(const std::string& text, bool isSaturation, bool isWater) override
    {
        title = text;
        saturation = isSaturation;
        water = isWater;
    }
    void draw(int, bool) override {}
};

struct RecordingFactory : DistributionPlotFactoryInterface {
    RecordingCrossPlot* last = nullptr;
    RecordingHistogram* histogram = nullptr;
    std::unique_ptr<HistogramInterface> createHistogram() override
    {
        auto made = std::make_unique<RecordingHistogram>();
        histogram = made.get();
        return made;
    }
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

TEST_F(DistributionPlotTest, HistogramRanges)
{
    RecordingFactory factory;
    zqcoretest::Registered<DistributionPlotFactoryInterface> registered(&factory);
    {
        testsupport::EngineLock lock;
        setStyleValue({"GlobalContour", "Var"}, 14, 1);
    }
    OpGrid::DistributionSettings& settings = grid.getDistributionSettings();
    struct Case {
        int mode;
        double userMin, userMax;
        double minimum, maximum;
    } cases[] = {
        {2, 0, 0, 50, 200},       // the plotted values
        {3, 9, 4, 4, 9},          // user bounds in reverse order
        {3, 5.3, 5.3, 5, 6},      // a constant
        {3, 0, 0, 0, 1},
        {3, -3, -3, -3, -2.03},
    };
    for (const Case& c : cases) {
        settings.histogramRangeMode = c.mode;
        settings.histogramUserMin = c.userMin;
        settings.histogramUserMax = c.userMax;
        ASSERT_TRUE(grid.buildHistogram());
        const RecordingHistogram& histogram = *factory.histogram;
        EXPECT_EQ(20, histogram.bins);
        EXPECT_DOUBLE_EQ(c.minimum, histogram.minimum) << c.mode << " " << c.userMin;
        EXPECT_DOUBLE_EQ(c.maximum, histogram.maximum) << c.mode << " " << c.userMin;
    }
    const RecordingHistogram& histogram = *factory.histogram;
    EXPECT_TRUE(histogram.rounded);
    EXPECT_EQ((std::set<int>{1, 4}), histogram.zones);
    EXPECT_EQ(14, histogram.variable);
    EXPECT_EQ(2, histogram.selection);
    EXPECT_FALSE(histogram.quartiles);
    EXPECT_FALSE(histogram.fromLevels);
    EXPECT_EQ("PRESSURE", histogram.title);

    settings.histogramRangeMode = 0;
    settings.histogramStatistics = 3;
    ASSERT_TRUE(grid.buildHistogram());
    EXPECT_TRUE(factory.histogram->fromLevels);
    EXPECT_TRUE(factory.histogram->quartiles);

    // No contour variable: no histogram.
    {
        testsupport::EngineLock lock;
        VexUtilFrameSetPlotType(PlotType_XYLine);
    }
    EXPECT_FALSE(grid.buildHistogram());
}

TEST_F(DistributionPlotTest, HistogramTitleOfColumnMaps)
{
    RecordingFactory factory;
    zqcoretest::Registered<DistributionPlotFactoryInterface> registered(&factory);
    grid.setSaturationNames("SOIL", "SWAT", "SGAS", "");
    {
        testsupport::EngineLock lock;
        ASSERT_TRUE(addVariable("SWAT(KSum/KAvg)", std::vector<FieldDataType_e>(5, FieldDataType_Float),
                                std::vector<ValueLocation_e>(5, ValueLocation_CellCentered), false));
        setStyleValue({"GlobalContour", "Var"}, 16, 1);
    }
    struct Case {
        bool kSum, kAverage;
        std::string title;
        bool saturation;
    } cases[] = {{false, false, "SWAT", true}, {true, true, "SWAT(KSum)", false}, {false, true, "SWAT(KAvg)", false}};
    for (const Case& c : cases) {
        grid.detached().columns.kSum[1] = c.kSum;
        grid.detached().columns.kAverage = c.kAverage;
        ASSERT_TRUE(grid.buildHistogram());
        EXPECT_EQ(c.title, factory.histogram->title);
        EXPECT_EQ(c.saturation, factory.histogram->saturation);
        EXPECT_EQ(c.saturation, factory.histogram->water);
    }
}

TEST_F(DistributionPlotTest, CrossPlotAxisRangesAndStyle)
{
    RecordingFactory factory;
    zqcoretest::Registered<DistributionPlotFactoryInterface> registered(&factory);
    grid.setVariables({"PRESSURE"}, {"TRUE DEPTH"});
    ASSERT_TRUE(grid.buildCrossPlot(false));
    double minimum = 0, maximum = 0;
    bool user = true;
    EXPECT_EQ(25.0, grid.getCrossPlotAxisRange(0, true, false, &user, &minimum, &maximum));
    EXPECT_FALSE(user);
    EXPECT_EQ(50.0, minimum);
    EXPECT_EQ(200.0, maximum);
    EXPECT_NEAR(0.1, grid.getCrossPlotAxisRange(1, true, false, &user, &minimum, &maximum), 1e-12);
    EXPECT_NEAR(0.1, minimum, 1e-12);
    EXPECT_NEAR(0.7, maximum, 1e-12);

    grid.getDistributionSettings().crossPlotSymbolIndex = 8;
    grid.getDistributionSettings().crossPlotColorIndex = 3;
    grid.styleCrossPlot(1, true, false, false);
    testsupport::EngineLock lock;
    testsupport::EngineText title;
    VexEntIndex_t zones = 0, vars = 0;
    VexUtilDataSetGetInfo(title.out(), &zones, &vars);
    EXPECT_EQ("CrossPlot", title.str());
    testsupport::EngineText y;
    VexUtilVarGetName(2, y.out());
    EXPECT_EQ("TRUE DEPTH", y.str());
    std::vector<std::string> texts;
    for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
        testsupport::EngineText content;
        VexUtilTextGetString(text, content.out());
        texts.push_back(content.str());
    }
    EXPECT_EQ((std::vector<std::string>{"5 Cells"}), texts);
    const auto entries = vxsdkbase::testing::styleStoreEntries();
    const auto has = [&](const std::string& tail) {
        return std::any_of(entries.begin(), entries.end(), [&](const std::string& e) {
            return e.size() >= tail.size() && e.compare(e.size() - tail.size(), tail.size(), tail) == 0;
        });
    };
    EXPECT_TRUE(has("TwoDAxis/YDetail/IsReversed = int 1")); // a depth on Y
    const auto maps = vxsdkbase::testing::mapEntries();
    for (const char* entry : {"page1/frame1 fieldmap1 FieldMap/Scatter/SymbolShape/GeomShape = int 3", // Right Tri
                              "page1/frame1 fieldmap1 FieldMap/Scatter/FillMode = int 1",
                              "page1/frame1 fieldmap1 FieldMap/Scatter/FrameSize = double 2",
                              "page1/frame1 fieldmap1 FieldMap/Scatter/Color = int 3", // Blue
                              "page1/frame1 fieldmap1 FieldMap/Scatter/FillColor = int 3",
                              "page1/frame1 fieldmap1 FieldMap/Mesh/Show = int 0"})
        EXPECT_NE(maps.end(), std::find(maps.begin(), maps.end(), entry)) << entry;
    EXPECT_TRUE(vxsdkbase::testing::unknownStylePaths().empty());
}
