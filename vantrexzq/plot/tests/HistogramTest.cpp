// Histograms of grid cells: bins (even, nice, from contour levels), the
// counts of the shown cells, statistics, median and quartiles, the engine
// data set with its statistics text and frame, and the bars in a picture.
#include "PlotFixture.h"

#include <zqplot/DistributionPlots.h>
#include <zqplot/Histogram.h>

#include <zqcore/StyleSetters.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/Set.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace vantrexzq;
using namespace plottest;

TEST(HistogramBinsTest, EvenBinsAndWhereValuesFall)
{
    Histogram histogram;
    histogram.setupBins(3, 0.0, 10.0);
    EXPECT_EQ(histogram.binEdges, (std::vector<double>{-9.99e99, 0.0, 10.0}));
    struct Case {
        double value;
        int bin;
    };
    for (const Case& c : {Case{-5.0, 0}, Case{0.0, 0}, Case{0.1, 1}, Case{10.0, 1}, Case{10.5, 2}})
        EXPECT_EQ(histogram.binOf(c.value), c.bin) << c.value;

    histogram.setupBins(6, 0.0, 12.0);
    EXPECT_EQ(histogram.binEdges, (std::vector<double>{-9.99e99, 0, 3, 6, 9, 12}));
    double low = 0, high = 0;
    histogram.getBinRange(6, low, high);
    EXPECT_EQ(low, 12.0);
    EXPECT_EQ(high, 9.99e99);
    histogram.getBinRange(2, low, high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 3.0);

    std::string label;
    EXPECT_TRUE(histogram.binLabel(2.7, label));
    EXPECT_EQ(label, "3");
    for (double x : {0.0, 6.0, -1.0, 1e300, std::nan("")})
        EXPECT_FALSE(histogram.binLabel(x, label)) << "no label at " << x;
}

TEST(HistogramBinsTest, NiceBins)
{
    struct Case {
        double low, high;
        int bins;
        std::vector<double> edges; // after the open first edge
        int kept;
    };
    const std::vector<Case> cases = {
        {0.3, 9.7, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
        {0.0, 5.5, 10, {0, 0.75, 1.5, 2.25, 3, 3.75, 4.5, 5.25}, 9},
        {100, 100, 5, {100, 100, 100, 100}, 5}, // an empty range keeps its even bins
    };
    for (const Case& c : cases) {
        Histogram histogram;
        histogram.setupBins(c.bins, c.low, c.high);
        histogram.makeNiceBins();
        EXPECT_EQ(histogram.getNumBins(), c.kept) << c.low << ".." << c.high;
        ASSERT_GE(histogram.binEdges.size(), c.edges.size() + 1);
        for (std::size_t n = 0; n < c.edges.size(); ++n)
            EXPECT_NEAR(histogram.binEdges[n + 1], c.edges[n], 1e-9) << c.low << ".." << c.high << " edge " << n;
    }
}

TEST(HistogramBinsTest, BinsFromContourLevels)
{
    Histogram histogram;
    EXPECT_FALSE(histogram.setupBinsFromLevels({}));
    EXPECT_EQ(histogram.getNumBins(), 0);
    ASSERT_TRUE(histogram.setupBinsFromLevels({1.0, 2.5, 4.0}));
    EXPECT_EQ(histogram.getNumBins(), 4);
    EXPECT_EQ(histogram.binEdges, (std::vector<double>{-99.0, 1.0, 2.5, 4.0}));
    EXPECT_EQ(histogram.binOf(1.0), 0);
    EXPECT_EQ(histogram.binOf(2.6), 2);
    EXPECT_EQ(histogram.binOf(4.1), 3);
}

namespace {

class HistogramPlot : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        registered = std::make_unique<Registered<PlotLayoutStyleInterface>>(&style);
    }
    void TearDown() override
    {
        registered.reset();
        EngineTest::TearDown();
    }
    // A 2D grid plot of one zone of cells with the values of V (variable 3).
    void buildGrid(const std::vector<double>& values, int columns = 4)
    {
        testsupport::EngineLock lock;
        buildDataSet({"X", "Y", "V"}, {}, PlotType_Cartesian2D);
        ASSERT_EQ(addCellZone("MATRX:GLOBAL", static_cast<int>(values.size()), columns, {{3, values}}), 1);
        buildDataSetZoneOrdered();
    }
    // An ordered zone the statistics pass over.
    static void buildDataSetZoneOrdered()
    {
        const std::vector<FieldDataType_e> types(3, FieldDataType_Float);
        VexUtilDataSetAddZone("Wells", 2, 1, 1, ZoneType_Ordered, types.data());
    }
    static vantrex::toolbox::Set allZones() { return vantrex::toolbox::Set(std::set<int>{1, 2, 9}); }

    TestStyle style;
    std::unique_ptr<Registered<PlotLayoutStyleInterface>> registered;
};

} // namespace

TEST_F(HistogramPlot, CountsStatisticsAndQuartiles)
{
    buildGrid({2, 1, 11, 10});
    Histogram histogram;
    histogram.setupBins(6, 0.0, 12.0);
    EXPECT_EQ(histogram.gatherFromZones(allZones(), 3), 4) << "the ordered zone and zone 9 are passed over";
    EXPECT_EQ(histogram.binCounts, (std::vector<int>{0, 2, 0, 0, 2, 0}));
    double minimum = 0, maximum = 0, mean = 0, deviation = 0;
    histogram.getStatistics(minimum, maximum, mean, deviation);
    EXPECT_EQ(minimum, 1.0);
    EXPECT_EQ(maximum, 11.0);
    EXPECT_EQ(mean, 6.0);
    EXPECT_NEAR(deviation, std::sqrt(82.0 / 3.0), 1e-12);
    histogram.computeQuartiles(allZones(), 3);
    double first = 0, median = 0, third = 0, unused = 1;
    histogram.getQuartiles(first, median, third, unused);
    EXPECT_EQ(median, 6.0) << "between the bins of 2 and 10";
    EXPECT_EQ(first, 1.5);
    EXPECT_EQ(third, 10.5);
    EXPECT_TRUE(histogram.sortedValues.empty());

    EXPECT_EQ(histogram.gatherFromZones(allZones(), 4), 0) << "a variable beyond the data set";
    {
        testsupport::EngineLock lock;
        VexUtilFrameSetPlotType(PlotType_XYLine);
    }
    EXPECT_EQ(histogram.gatherFromZones(allZones(), 3), 0) << "not a grid plot";
}

TEST_F(HistogramPlot, QuartilesOfSmallSets)
{
    struct Case {
        std::vector<double> values;
        double first, median, third;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0, 0},
        {{7}, 7, 7, 7},
        {{3, 9}, 3, 6, 9},
        {{4, 1, 3, 2}, 1.5, 2.5, 3.5},
        {{5, 5, 5}, 5, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.size());
        buildGrid(c.values.empty() ? std::vector<double>{99} : c.values);
        Histogram histogram;
        histogram.setupBins(5, 0.0, 12.0);
        if (!c.values.empty())
            histogram.gatherFromZones(allZones(), 3);
        histogram.computeQuartiles(allZones(), 3);
        double first = -1, median = -1, third = -1, unused = -1;
        histogram.getQuartiles(first, median, third, unused);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(median, c.median);
        EXPECT_EQ(third, c.third);
        double minimum = 0, maximum = 0, mean = 0, deviation = -1;
        histogram.getStatistics(minimum, maximum, mean, deviation);
        if (c.values.size() < 2 || c.values[0] == c.values[1]) {
            EXPECT_EQ(deviation, 0.0) << "identical values";
        }
    }
}

TEST_F(HistogramPlot, OnlyTheCellsBlankingShowsOrHides)
{
    buildGrid({1, 8, 2, 9, 3});
    {
        testsupport::EngineLock lock;
        setStyleValue({"Blanking", "Value", "Include"}, true);
        setValueBlankingConstraint(1, 1, 3, 0, 5.0, 3, 1, nullptr); // V > 5 is blanked
    }
    struct Case {
        int filter;
        int counted;
        double maximum;
    };
    for (const Case& c : {Case{1, 5, 9}, Case{2, 3, 3}, Case{3, 2, 9}}) {
        Histogram histogram;
        histogram.setupBins(4, 0.0, 10.0);
        histogram.cellFilter = c.filter;
        EXPECT_EQ(histogram.gatherFromZones(allZones(), 3), c.counted) << "filter " << c.filter;
        EXPECT_EQ(histogram.maxValue, c.maximum) << "filter " << c.filter;
    }
}

TEST_F(HistogramPlot, TheDataSetStatisticsTextAndFrame)
{
    buildGrid({0.5, 1.5, 1.5, 1.5, 1.5e6, 3.0});
    Histogram histogram;
    histogram.setVariable("SOIL", true);
    histogram.setupBins(4, 1.0, 2.0); // <= 1, (1, 1.5], (1.5, 2], > 2
    ASSERT_EQ(histogram.gatherFromZones(allZones(), 3), 6);
    histogram.computeQuartiles(allZones(), 3);
    histogram.draw(3, true);

    testsupport::EngineText title;
    VexEntIndex_t zones = 0, variables = 0;
    VexUtilDataSetGetInfo(title.out(), &zones, &variables);
    EXPECT_EQ(title.str(), "Histogram");
    ASSERT_EQ(variables, 4);
    EXPECT_EQ(variableNameOf(1), "SOIL");
    EXPECT_EQ(variableNameOf(4), "Cumulative Percent");
    EXPECT_EQ(VexUtilZoneGetType(1), ZoneType_FEQuad);
    EXPECT_EQ(zoneValues(1, 1), (std::vector<double>{0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4}));
    EXPECT_EQ(zoneValues(1, 2), (std::vector<double>{1, 0, 0, 1, 3, 0, 0, 3, 0, 0, 0, 0, 2, 0, 0, 2}));
    const std::vector<double> colors = zoneValues(1, 3);
    EXPECT_EQ(colors[0], 0.0) << "below the first edge";
    EXPECT_EQ(colors[4], 1.25);
    EXPECT_EQ(colors[12], 3.0) << "above the last edge";
    const std::vector<double> cumulative = zoneValues(1, 4);
    EXPECT_NEAR(cumulative[0], 100.0 / 6.0, 1e-9);
    EXPECT_NEAR(cumulative[15], 100.0, 1e-9);
    EXPECT_EQ(VexUtilFrameGetPlotType(), PlotType_Cartesian2D);

    const std::vector<std::string> lines = histogram.statisticsLines(3);
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0], "SOIL, 6 Cells");
    EXPECT_EQ(lines[1], "Min, Max = 0.5, 1.5e+6") << "exponents without leading zeros";
    EXPECT_EQ(lines[2].rfind("Mean  = 250001, Std Dev  = 612", 0), 0U) << lines[2];
    EXPECT_EQ(lines[3], "Median = 1.5");
    EXPECT_EQ(lines[4], "1st, 3rd Quartiles = 1, 750002");
    std::vector<std::string> texts = frameTexts();
    EXPECT_EQ(texts.size(), 5U);
    EXPECT_EQ(texts[0], "SOIL, 6 Cells");
    EXPECT_EQ(histogram.statisticsLines(1).size(), 1U);
    EXPECT_EQ(histogram.statisticsLines(2).size(), 3U);

    double viewportTop = 0;
    getStyleValue({"TwoDAxis", "ViewportPosition", "Y2"}, viewportTop);
    EXPECT_EQ(viewportTop, 70.0) << "complete statistics";
    bool legend = false;
    getStyleValue({"GlobalContour", "Legend", "Show"}, legend, 1);
    EXPECT_TRUE(legend);
    EXPECT_NE(std::find(style.calls.begin(), style.calls.end(), "contourStyle 1 SOIL reversed"), style.calls.end());
    bool reversed = false;
    getStyleValue({"GlobalContour", "ColorMapFilter", "ReverseColorMap"}, reversed, 1);
    EXPECT_TRUE(reversed);
}

TEST_F(HistogramPlot, BarsInAPicture)
{
    std::string reason;
    if (!canExportPictures(reason))
        GTEST_SKIP() << reason;
    // Counts 1, 4, 2, 0, 3 in five bins over 0 .. 5.
    buildGrid({0.5, 1.5, 1.5, 1.2, 1.8, 2.5, 2.2, 4.5, 4.2, 4.7});
    Histogram histogram;
    histogram.setVariable("V", false);
    histogram.setupBins(7, 0.0, 5.0);
    histogram.gatherFromZones(allZones(), 3);
    EXPECT_EQ(histogram.binCounts, (std::vector<int>{0, 1, 4, 2, 0, 3, 0}));
    histogram.draw(1, false);
    testsupport::TempDir dir("histogram");
    const QImage image = exportCurrentFrame(dir.file("bars.png"), 700);
    ASSERT_FALSE(image.isNull());

    // The bars are flooded with different colours: walk a row just above
    // the X axis and measure each colour band's height.
    struct Band {
        QColor color;
        int left, right, height;
    };
    // (Grid lines are dark; the bars are bright.)
    const auto saturated = [](const QColor& c) { return c.saturation() > 100 && c.value() > 150; };
    int bottom = 0;
    for (int y = image.height() - 1; y > 0 && bottom == 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (saturated(image.pixelColor(x, y))) {
                bottom = y;
                break;
            }
    ASSERT_GT(bottom, 0) << "no bar was drawn";
    const int row = bottom - 2;
    std::vector<Band> bands;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, row);
        if (!saturated(c))
            continue;
        if (bands.empty() || x > bands.back().right + 3 ||
            std::abs(c.hue() - bands.back().color.hue()) > 20)
            bands.push_back({c, x, x, 0});
        bands.back().right = x;
    }
    for (Band& band : bands) {
        const int x = (band.left + band.right) / 2;
        int top = row;
        while (top > 0 && std::abs(image.pixelColor(x, top - 1).hue() - band.color.hue()) <= 20 &&
               saturated(image.pixelColor(x, top - 1)))
            --top;
        band.height = row - top;
    }
    ASSERT_EQ(bands.size(), 4U) << "four bins hold values";
    const std::vector<int> counts{1, 4, 2, 3};
    for (std::size_t a = 0; a < bands.size(); ++a) {
        for (std::size_t b = 0; b < bands.size(); ++b) {
            if (counts[a] < counts[b]) {
                EXPECT_LT(bands[a].height, bands[b].height) << "bar " << a << " against bar " << b;
            }
        }
    }
    EXPECT_NEAR(static_cast<double>(bands[1].height) / bands[0].height, 4.0, 0.5);
}

TEST_F(HistogramPlot, TheXTickLabelsAreTheBinEdges)
{
    std::string reason;
    if (!canExportPictures(reason))
        GTEST_SKIP() << reason;
    buildGrid({15000, 25000, 35000});
    auto histogram = std::make_unique<Histogram>();
    histogram->setVariable("V", false);
    histogram->setupBins(5, 10000.125, 40000.375);
    histogram->gatherFromZones(allZones(), 3);
    std::string label;
    ASSERT_TRUE(histogram->binLabel(2.5, label));
    EXPECT_EQ(label, "20000.2");
    // Red labels big enough to measure (the style options here give none).
    const auto draw = [&] {
        histogram->draw(1, false);
        testsupport::EngineLock lock;
        set2DTickLabelStyle('X', 0, 4.0, 1);
    };
    draw();

    // Ink (pixels off the commonest colour) in the lowest eighth of the
    // picture, where the X tick labels stand: long edge values against
    // short bin numbers.
    testsupport::TempDir dir("histogram-labels");
    int pictures = 0;
    const auto labelInk = [&] {
        const QImage image = exportCurrentFrame(dir.file("labels" + std::to_string(++pictures) + ".png"), 700);
        EXPECT_FALSE(image.isNull());
        std::map<QRgb, int> colors;
        for (int y = image.height() * 7 / 8; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++colors[image.pixel(x, y)];
        int ink = 0, background = 0;
        for (const auto& color : colors) {
            ink += color.second;
            background = std::max(background, color.second);
        }
        return ink - background;
    };
    const int edges = labelInk();
    {
        testsupport::EngineLock lock;
        ASSERT_EQ(VexUtilDynamicLabelRegisterCallback("ZQHistograms", nullptr, 0), TRUE);
    }
    const int numbers = labelInk();
    EXPECT_GT(edges, numbers + numbers / 2) << "edges " << edges << ", bin numbers " << numbers;

    // Drawn again, the histogram serves the labels; once it is gone the
    // engine no longer asks it.
    draw();
    EXPECT_EQ(labelInk(), edges);
    histogram.reset();
    EXPECT_EQ(labelInk(), numbers);
}

TEST_F(HistogramPlot, TheGridsHistogramRemembersItsZones)
{
    buildGrid({1, 2, 3, 4});
    DistributionPlotFactory factory;
    std::unique_ptr<HistogramInterface> plot = factory.createHistogram();
    auto& grid = static_cast<GridHistogram&>(*plot);
    plot->setTitle("SWAT", true, true);
    EXPECT_TRUE(grid.histogram().reverseColorMap);
    plot->reset(5, 0.0, 6.0);
    plot->roundBinWidth();
    plot->setCellSelection(1);
    plot->fill(allZones(), 3);
    plot->computeQuartiles();
    EXPECT_EQ(grid.histogram().median, 2.5);
}

TEST_F(HistogramPlot, BinsFromTheFramesContourLevels)
{
    buildGrid({2, 1, 11, 10, 25});
    VexUniqueID_t gridFrame = 0;
    {
        testsupport::EngineLock lock;
        gridFrame = VexUtilFrameGetUniqueID();
        vantrex::toolbox::ArgList list;
        const std::vector<double> levels{20, 5, 10};
        const double* data = levels.data();
        list.appendInt("ContourLevelAction", ContourLevelAction_New);
        list.appendInt("ContourGroup", 1);
        list.appendInt("NumValues", static_cast<LgIndex_t>(levels.size()));
        list.appendArgArray("RawData", data);
        ASSERT_EQ(VexUtilContourLevelX(list.getRef()), TRUE);
    }

    // The grid's histogram takes the levels of its current frame.
    DistributionPlotFactory factory;
    std::unique_ptr<HistogramInterface> plot = factory.createHistogram();
    const Histogram& grid = static_cast<GridHistogram&>(*plot).histogram();
    plot->takeBinsFromContourLevels();
    EXPECT_EQ(grid.frameId, gridFrame);
    EXPECT_EQ(grid.getNumBins(), 4);
    EXPECT_EQ(grid.binEdges, (std::vector<double>{-95, 5, 10, 20}));
    plot->fill(allZones(), 3);
    EXPECT_EQ(grid.binCounts, (std::vector<int>{2, 1, 1, 1})) << "10 is the inclusive top of (5, 10]";

    // A frame without levels leaves the histogram empty, and the frame asked
    // for is the one read.
    VexUniqueID_t bareFrame = 0;
    {
        testsupport::EngineLock lock;
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
        bareFrame = VexUtilFrameGetUniqueID();
    }
    Histogram histogram;
    histogram.setupBins(5, 0.0, 10.0);
    EXPECT_FALSE(histogram.setupBinsFromContourLevels(bareFrame));
    EXPECT_EQ(histogram.getNumBins(), 0);
    EXPECT_TRUE(histogram.binEdges.empty());
    EXPECT_TRUE(histogram.binCounts.empty());

    ASSERT_TRUE(histogram.setupBinsFromContourLevels(gridFrame));
    EXPECT_EQ(VexUtilFrameGetUniqueID(), gridFrame) << "the histogram's frame is activated";
    EXPECT_EQ(histogram.binEdges, (std::vector<double>{-95, 5, 10, 20}));

    // A frame that is gone gives no bins rather than another frame's levels.
    {
        testsupport::EngineLock lock;
        ASSERT_EQ(VexUtilFrameDeleteByUniqueID(bareFrame), TRUE);
    }
    EXPECT_FALSE(histogram.setupBinsFromContourLevels(bareFrame));
    EXPECT_EQ(histogram.getNumBins(), 0);
}
