// History-match settings and their XML element, and the three-frame
// history-match page for one entity and for many entities.
#include "PlotFixture.h"
#include "XmlTestSupport.h"

#include <zqplot/HistoryMatchPlots.h>

#include <zqxy/CompareOptions.h>
#include <zqxy/Field.h>

#include <vxtoolbox/Set.h>
#include <vxtoolbox/StringList.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrexzq;
using namespace plottest;

namespace {

class HistoryMatch : public PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        plots = std::make_unique<HistoryMatchPlots>(timeAxes);
    }
    void TearDown() override
    {
        plots.reset();
        PlotFixture::TearDown();
    }
    std::string sectionText() const
    {
        return writeXmlFile(m_dir->file("match.xml"), [this](FileAbstract& file) { plots->writeXML(file); });
    }
    bool readSection(const std::string& text, HistoryMatchPlots& into)
    {
        writeTextFile(m_dir->file("read.xml"), text);
        return readSectionFile(m_dir->file("read.xml"), "HistoryMatch",
                              [&into](XMLFile& file) { return into.readXML(file); });
    }
    // The geometries of the current frame.
    static int geometryCount()
    {
        int count = 0;
        for (VexGeomID_t geometry = VexUtilGeomGetBase(); geometry != 0; geometry = VexUtilGeomGetNext(geometry))
            ++count;
        return count;
    }

    std::unique_ptr<HistoryMatchPlots> plots;
    XYDataSetCompareOptions options;
};

} // namespace

TEST_F(HistoryMatch, SettingsAreHeldWithinTheirRanges)
{
    EXPECT_EQ(plots->getDeviationBand(), 0.0) << "no Y variable";
    plots->setSelectedBand(5.0);
    EXPECT_TRUE(plots->getDeviationBands().empty());
    plots->setYVariable("fopr");
    for (const auto& [given, stored] : std::vector<std::pair<double, double>>{{-5, 0}, {12345678, 9999999}, {2.5, 2.5}}) {
        plots->setSelectedBand(given);
        EXPECT_EQ(plots->getDeviationBand(), stored) << given;
    }
    plots->setMinLimit(-1);
    plots->setMaxLimit(2e6);
    EXPECT_EQ(plots->getMinLimit(), 0.0);
    EXPECT_EQ(plots->getMaxLimit(), 999999.0);
    plots->setYVariable("FWPR");
    EXPECT_EQ(plots->getDeviationBand(), 0.0);
    EXPECT_EQ(plots->getDeviationBands().count("FWPR"), 1U) << "an entry of 0 is added";
    plots->setYVariable(nullptr);
    EXPECT_TRUE(plots->getYVariable().empty());
    plots->setUseWeights(true);
    plots->setCompareDate(2451942);
    plots->reset();
    EXPECT_FALSE(plots->getUseWeights());
    EXPECT_EQ(plots->getCompareDate(), 0.0);
    EXPECT_TRUE(plots->getDeviationBands().empty());
}

TEST_F(HistoryMatch, TheSectionRoundTrips)
{
    plots->setXVariable("time");
    plots->setYVariable("fopr");
    plots->setSelectedBand(12.5);
    plots->setYVariable("wbhp");
    plots->setSelectedBand(3.0);
    plots->setFilterZeroObserved(false);
    plots->setMaxLimit(500);
    EXPECT_EQ(sectionText(), "<HistoryMatch>\n<Range>\n<Variable>fopr</Variable>\n<Width>12.5</Width>\n</Range>\n"
                             "<Range>\n<Variable>wbhp</Variable>\n<Width>3</Width>\n</Range>\n<XVar>time</XVar>\n"
                             "<YVar>wbhp</YVar>\n<Filter>NO</Filter>\n<Min>0</Min>\n<Max>500</Max>\n</HistoryMatch>\n");
    HistoryMatchPlots read(timeAxes);
    ASSERT_TRUE(readSection(sectionText(), read));
    EXPECT_EQ(read.getXVariable(), "TIME") << "names come back upper-cased";
    EXPECT_EQ(read.getYVariable(), "WBHP");
    EXPECT_EQ(read.getDeviationBands(), (std::map<std::string, double>{{"FOPR", 12.5}, {"WBHP", 3.0}}));
    EXPECT_FALSE(read.getFilterZeroObserved());
    EXPECT_EQ(read.getMaxLimit(), 500.0);

    // Limits read are held like the setters hold them; widths outside a
    // range and ranges without a name store nothing; a cut-off section keeps
    // what it read.
    HistoryMatchPlots odd(timeAxes);
    ASSERT_TRUE(readSection("<HistoryMatch>\n<Min>2000000</Min>\n<Width>9</Width>\n<Range>\n<Width>4</Width>\n"
                            "</Range>\n<Range>\n<Variable>x</Variable>\n<Width>-2</Width>\n</Range>\n"
                            "<Filter>maybe</Filter>\n",
                            odd));
    EXPECT_EQ(odd.getMinLimit(), 999999.0);
    EXPECT_EQ(odd.getDeviationBands(), (std::map<std::string, double>{{"X", 0.0}}));
    EXPECT_FALSE(odd.getFilterZeroObserved());

    CaughtFileMessages messages;
    EXPECT_FALSE(readSection("<HistoryMatch>\n<Range>\n</HistoryMatch>\n", odd));
    EXPECT_EQ(messages.messages, (std::vector<std::string>{"XML error on line 3"}));
}

TEST_F(HistoryMatch, OneEntityAgainstTwoCases)
{
    Field* observed = loadText("OBSERVED.txt", wellsText());
    Field* high = loadText("HIGH.txt", wellsText(1.1));
    Field* low = loadText("LOW.txt", wellsText(0.5));
    ASSERT_TRUE(observed && high && low);
    const std::vector<XYEntity*> entities{observed->findEntityByLevel("P1", 0), high->findEntityByLevel("P1", 0),
                                          low->findEntityByLevel("P1", 0)};
    plots->setXVariable("TIME");
    plots->setYVariable("OPR");
    plots->setSelectedBand(9.0);
    options.setDeltaType(1);
    plots->plotEntityMatch(entities, {"OBSERVED.txt", "HIGH.txt", "LOW.txt"}, options);
    ASSERT_EQ(style.frames.size(), 3U);

    // Frame 2: the series.
    ASSERT_TRUE(style.activateFrame(2));
    ASSERT_EQ(VexUtilDataSetGetNumZones(), 3);
    EXPECT_EQ(variableNameOf(2), "OPR (STB/D)");
    EXPECT_EQ(zoneName(2), "1");
    EXPECT_EQ(zoneValues(3, 2), (std::vector<double>{50, 40, 30}));
    EXPECT_EQ(lineMapName(2), "HIGH.txt");

    // Frame 3: observed minus simulated, with the band.
    ASSERT_TRUE(style.activateFrame(3));
    EXPECT_EQ(variableNameOf(2), "OPR Deviations (STB/D)");
    EXPECT_EQ(zoneValues(1, 2), (std::vector<double>{0, 0, 0}));
    const std::vector<double> highDeviations = zoneValues(2, 2);
    ASSERT_EQ(highDeviations.size(), 3U);
    EXPECT_NEAR(highDeviations[0], -10.0, 1e-4);
    EXPECT_NEAR(highDeviations[2], -6.0, 1e-4);
    EXPECT_EQ(zoneValues(3, 2), (std::vector<double>{50, 40, 30}));
    ASSERT_EQ(geometryCount(), 1) << "the deviation band";
    double x = 0, y = 0, z = 0, width = 0, height = 0;
    VexUtilGeomGetAnchorPos(VexUtilGeomGetBase(), &x, &y, &z);
    VexUtilGeomRectangleGetSize(VexUtilGeomGetBase(), &width, &height);
    EXPECT_EQ(y, -9.0);
    EXPECT_EQ(height, 18.0) << "from -w to w";
    EXPECT_EQ(VexUtilGeomGetDrawOrder(VexUtilGeomGetBase()), 1) << "drawn before the curves";
    EXPECT_EQ(VexUtilGeomGetClipping(VexUtilGeomGetBase()), 0) << "clipped to the grid area";
    EXPECT_DOUBLE_EQ(axisMinimum('Y', 1), -axisMaximum('Y', 1)) << "a symmetric range";

    // Frame 1: the distributions and the match inside the band.
    ASSERT_TRUE(style.activateFrame(1));
    EXPECT_EQ(variableNameOf(2), "Cumulative Frequency (%)");
    const std::vector<double> frequencies = zoneValues(2, 2);
    ASSERT_EQ(frequencies.size(), 3U);
    EXPECT_NEAR(frequencies[0], 100.0 / 3.0, 1e-4);
    EXPECT_NEAR(frequencies[2], 100.0, 1e-4);
    const std::vector<double> sorted = zoneValues(2, 1);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_EQ(plots->matchPercents, (std::vector<int>{100, 66, 0})) << "-10 lies outside a band of 9";
    EXPECT_EQ(plots->deviationSpreads[0], 0.0);
    EXPECT_NEAR(plots->deviationSpreads[1], 2.0, 1e-4);
    EXPECT_EQ(lineMapName(1), "(Match / Std Dev) OBSERVED.txt");
    EXPECT_EQ(lineMapName(2), "( 66% / 2.00) HIGH.txt");
    EXPECT_EQ(lineMapName(3), "(  0% / 10.00) LOW.txt");
    EXPECT_EQ(axisMinimum('Y', 1), 0.0);
    EXPECT_EQ(axisMaximum('Y', 1), 100.0);
    EXPECT_EQ(geometryCount(), 1);
    EXPECT_EQ(style.titles[1], "Deviation Distribution");
    EXPECT_EQ(style.titles[2], "OPR Match Results for P1");
}

TEST_F(HistoryMatch, RelativeDeviationsOfAZeroObservationDoNotStretchTheAxes)
{
    Field* observed = loadText("OBSERVED.txt", wellsText());
    // P1's observed COP starts at 0, the simulated one at 500.
    Field* simulated = loadText("SIMULATED.txt", "KIND 1 AXES 2\nVARS TIME DATE OPR WPR COP\nENTITY P1\n"
                                                 "0 2451911 100 10 500\n31 2451942 80 20 3000\n59 2451970 60 30 5000\n");
    ASSERT_TRUE(observed && simulated);
    const std::vector<XYEntity*> entities{observed->findEntityByLevel("P1", 0), simulated->findEntityByLevel("P1", 0)};
    plots->setXVariable("TIME");
    plots->setYVariable("COP");
    plots->setFilterZeroObserved(false);
    options.setNormalize(true);
    plots->plotEntityMatch(entities, {"OBSERVED.txt", "SIMULATED.txt"}, options);
    ASSERT_TRUE(style.activateFrame(3));
    EXPECT_EQ(variableNameOf(2), "Normalized COP Deviations");
    const std::vector<double> deviations = zoneValues(2, 2);
    ASSERT_EQ(deviations.size(), 3U);
    EXPECT_EQ(deviations[0], 9990000.0) << "plotted at the marker";
    EXPECT_LT(axisMaximum('Y', 1), 100.0) << "but it does not stretch the axis";
    ASSERT_TRUE(style.activateFrame(1));
    EXPECT_LT(axisMaximum('X', 1), 100.0);
}

TEST_F(HistoryMatch, ManyCasesReuseTheLastStyleEntry)
{
    ASSERT_TRUE(style.activateFrame(1));
    {
        testsupport::EngineLock lock;
        VexUtilDataSetCreate("History Match", vantrex::toolbox::StringList("X", "Y", nullptr).getRef(), TRUE);
        const std::vector<FieldDataType_e> types(2, FieldDataType_Double);
        for (int c = 0; c < 11; ++c)
            VexUtilDataSetAddZone(std::to_string(c).c_str(), 2, 1, 1, ZoneType_Ordered, types.data());
        plots->createLineMaps(options);
    }
    std::vector<std::string> styles;
    for (const std::string& call : style.calls)
        if (call.rfind("style ", 0) == 0)
            styles.push_back(call);
    ASSERT_EQ(styles.size(), 11U);
    EXPECT_EQ(styles[0], "style ST1 1");
    EXPECT_EQ(styles[8], "style ST9 1");
    EXPECT_EQ(styles[9], "style ST9 2");
    EXPECT_EQ(styles[10], "style ST9 3");
}

TEST_F(HistoryMatch, ManyEntitiesAtTheirLastPoints)
{
    Field* observed = loadText("OBSERVED.txt", wellsText());
    Field* simulated = loadText("SIMULATED.txt", wellsText(2.0));
    ASSERT_TRUE(observed && simulated);
    // Entities 0 P1, 1 P2, 2 FIELD; FIELD has no observed (case 0) record.
    std::vector<HistoryMatchRecord> records{{observed->findEntityByLevel("P1", 0), 0, 0},
                                            {simulated->findEntityByLevel("P1", 0), 1, 0},
                                            {observed->findEntityByLevel("P2", 0), 0, 1},
                                            {simulated->findEntityByLevel("P2", 0), 1, 1},
                                            {simulated->findEntityByLevel("FIELD", 0), 1, 2}};
    plots->setYVariable("OPR");
    plots->setWeightVariable("WPR");
    plots->setUseWeights(true);

    std::vector<std::unique_ptr<XYEntity>> cases;
    ASSERT_TRUE(plots->buildCaseEntities(records, cases, 3, 2));
    ASSERT_EQ(cases.size(), 2U);
    ASSERT_EQ(cases[0]->rowCount(), 2);
    EXPECT_EQ(cases[0]->valueAt(1, 0), 2.0);
    EXPECT_EQ(cases[0]->valueAt(1, 1), 30.0);
    EXPECT_EQ(cases[0]->valueAt(1, 2), 15.0) << "the weight of the last row";
    EXPECT_EQ(cases[1]->rowCount(), 3);
    const std::vector<double> weights = plots->entityWeights(*cases[0], 3);
    EXPECT_NEAR(weights[0], 100.0 * 30.0 / 45.0, 1e-9);
    EXPECT_NEAR(weights[0] + weights[1], 100.0, 1e-9);

    // All weights 0: every entity weighs the same.
    cases[0]->getRowAt(0).setValue(2, 0.0);
    cases[0]->getRowAt(1).setValue(2, 0.0);
    EXPECT_EQ(plots->entityWeights(*cases[0], 2), (std::vector<double>{50.0, 50.0}));

    // At a date: values of that date.
    plots->setCompareDate(2451942.0);
    std::vector<std::unique_ptr<XYEntity>> dated;
    ASSERT_TRUE(plots->buildCaseEntities(records, dated, 3, 2));
    EXPECT_EQ(dated[0]->valueAt(0, 1), 80.0);
    plots->setCompareDate(0.0);

    plots->setSelectedBand(1000.0);
    plots->plotMultiEntityMatch(records, {"OBSERVED.txt", "SIMULATED.txt"}, 3, 2, options);
    ASSERT_TRUE(style.activateFrame(2));
    EXPECT_EQ(variableNameOf(1), "WELL");
    EXPECT_EQ(variableNameOf(2), "OPR (STB/D)");
    EXPECT_EQ(zoneValues(2, 2), (std::vector<double>{120, 60, 180}));
    EXPECT_EQ(VexUtilLineMapGetCount(), 3) << "two cases and the weights";
    ASSERT_TRUE(style.activateFrame(3));
    EXPECT_EQ(variableNameOf(3), "Weighting factors (%)");
    EXPECT_EQ(zoneValues(2, 2), (std::vector<double>{-60, -30})) << "observed minus simulated per entity";
    ASSERT_TRUE(style.activateFrame(1));
    EXPECT_EQ(variableNameOf(2), "WPR Weighted Cumulative Frequency (%)");
    const std::vector<double> cumulative = zoneValues(2, 2);
    ASSERT_EQ(cumulative.size(), 2U);
    EXPECT_NEAR(cumulative[1], 100.0, 1e-6) << "the weights add up to 100";
    EXPECT_EQ(plots->matchPercents, (std::vector<int>{100, 100}));
    EXPECT_EQ(style.titles[3], "Last Point");
}
