// The XY plots of the active store drawn through the engine: the variables
// of one entity on their axes, entities against each other (exported to a
// picture and looked at), the completion profile, and the texts a frame
// shows when there is nothing to draw.
#include "XYFixture.h"

#include <zqxy_testsupport/EngineReadback.h>

#include <zqcore/RuntimeValues.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace vantrexzq;
using namespace xytest;

namespace {

bool frameShows(const std::string& part)
{
    for (const std::string& text : frameTexts())
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

int yAxisOfMap(VexEntIndex_t map)
{
    return assignmentOf(map).yAxis;
}

} // namespace

class XYPlot : public XYFixture {
protected:
    void SetUp() override
    {
        XYFixture::SetUp();
        ASSERT_TRUE(loadText("RATES.txt", wellsText()));
        store = data->getActiveDataSet();
        store->selectOriginTypes(kDefaultOriginMask);
        store->setXVariableByName("TIME");
        store->setYVariableByName("OPR");
    }
    Field* store = nullptr;
};

TEST_F(XYPlot, VariablesOfOneEntityOnTheirAxes)
{
    store->setAxisVariables({"OPR"}, 'Y', 1);
    store->setAxisVariables({"COP"}, 'Y', 3);
    setCurrentPlotKind(PlotKindXYVariables);
    data->setFirstEntityIndex(store->getSelectedPosition("P2", 0));
    data->plotXYVariables();
    ASSERT_EQ(VexUtilDataSetGetNumVars(), 3);
    EXPECT_EQ(zoneName(1), "P2");
    EXPECT_EQ(zoneValues(1, 1), (std::vector<double>{0, 31, 59}));
    // In the order of the working variables: COP before OPR.
    EXPECT_EQ(zoneValues(1, 2), (std::vector<double>{0, 1550, 2670}));
    EXPECT_EQ(zoneValues(1, 3), (std::vector<double>{50, 40, 30}));
    ASSERT_EQ(VexUtilLineMapGetCount(), 2);
    EXPECT_EQ(yAxisOfMap(1), 2) << "axis 3 becomes axis 2: the unused second axis leaves no gap";
    EXPECT_EQ(yAxisOfMap(2), 1);
    EXPECT_EQ(style.titles[TitleEntity], "P2");

    // A variable the entity lacks plots as missing values, not as zeros.
    XYEntity* well = store->findEntityByLevel("P1", 0);
    ASSERT_TRUE(store->plotEntityVariables(well, {"TIME", "OPR", "NOSUCH"}, {0, 1, 2}, ""));
    for (double value : zoneValues(1, 3))
        EXPECT_TRUE(std::isnan(value));
}

TEST_F(XYPlot, FieldAndWellRatesExportedToAPicture)
{
    if (std::string reason; !canExportPictures(reason))
        GTEST_SKIP() << reason;
    store->setPlotEntities({store->getSelectedPosition("P1", 0), store->getSelectedPosition("FIELD", 0)});
    setCurrentPlotKind(PlotKindXYEntities);
    data->plotXYEntities();
    ASSERT_EQ(VexUtilDataSetGetNumZones(), 2);
    EXPECT_EQ(zoneName(1), "P1");
    EXPECT_EQ(zoneName(2), "FIELD");
    EXPECT_EQ(zoneValues(2, 2), (std::vector<double>{150, 120, 90}));
    ASSERT_EQ(VexUtilLineMapGetCount(), 2);

    const QImage image = exportCurrentFrame(m_dir->file("rates.png"), 600);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 600);
    const ColorPixels well = pixelsOf(image, basicColor(style.lineColor("ST1")));
    const ColorPixels field = pixelsOf(image, basicColor(style.lineColor("ST2")));
    ASSERT_GT(well.count, 50) << "the well's curve is drawn";
    ASSERT_GT(field.count, 50) << "the field's curve is drawn";
    EXPECT_LT(field.meanRow, well.meanRow) << "the field produces more: its curve lies higher";
    for (const ColorPixels& curve : {well, field})
        EXPECT_LT(curve.leftMeanRow, curve.rightMeanRow) << "rates fall with time";
}

TEST_F(XYPlot, CompletionProfileAtATimeStep)
{
    const std::string text = "KIND 2 AXES 2\nVARS TIME DATE OPR\nENTITY P1\n0 2451911 30\n31 2451942 20\n"
                             "MEMBER 2 L2\n0 2451911 10\n31 2451942 60\nMEMBER 3 L3\n0 2451911 5\n";
    data->appendToDataSet(6, writeData("COMPLETIONS.txt", text), store);
    int entities = 0;
    int variables = 0;
    store->buildCompletionLists(entities, variables);
    ASSERT_EQ(entities, 1);
    store->setAxisVariables({"OPR"}, 'X', 1);
    store->setCurrentCompletionRow(2);
    ASSERT_TRUE(store->createCompletionProfilePlot(0, true, 1));
    EXPECT_EQ(zoneValues(1, 2), (std::vector<double>{1, 2, 3})) << "one bar per completion";
    const std::vector<double> values = zoneValues(1, 1);
    ASSERT_EQ(values.size(), 3U);
    EXPECT_EQ(values[0], 20);
    EXPECT_EQ(values[1], 60);
    EXPECT_TRUE(std::isnan(values[2])) << "a completion without data at day 31 has no bar";
    const std::vector<double> percentages = zoneValues(1, 3);
    EXPECT_DOUBLE_EQ(percentages[0], 25.0);
    EXPECT_DOUBLE_EQ(percentages[1], 75.0);
    EXPECT_TRUE(std::isnan(percentages[2]));

    store->setCurrentCompletionRow(9);
    EXPECT_EQ(store->getCurrentCompletionRow(), 2) << "rows are kept within the well's";
}

TEST_F(XYPlot, FramesSayWhyNothingWasDrawn)
{
    Collection* wells = store->findCollection(OriginWells);
    bool added = false;
    XYEntity* empty = wells->findOrAddEntity("EMPTY", added);
    XYEntity* well = store->findEntityByLevel("P1", 0);
    struct Case {
        std::string what;
        std::function<bool()> plot;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"no rows", [&] { return store->plotXYVariablesFrame(1, "", empty, false); },
         "Selected entity has no data points"},
        {"no entity", [&] { return store->plotXYVariablesFrame(1, "", nullptr, false); }, "Unable to create plot"},
        {"no axis variables",
         [&] {
             store->setAxisVariables({}, 'Y', 1);
             return store->plotXYVariablesFrame(1, "", well, false);
         },
         "Variables and/or entities have not yet been selected"},
        {"no plot entities",
         [&] {
             std::vector<XYEntity*> drawn;
             store->setPlotEntities({});
             return store->plotXYEntitiesFrame(1, 0, "", drawn);
         },
         "Unable to create plot"},
        {"custom plot without entity", [&] { return store->plotCustomFrame(1, nullptr, ""); }, "Entity not found"},
        {"no completions", [&] { return store->createCompletionProfilePlot(0, false, 1); }, "Well was not found"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.plot()) << c.what;
        EXPECT_TRUE(frameShows(c.text)) << c.what;
    }
}

TEST_F(XYPlot, WithoutThePlotStyleOptionsPlotsAreNotAvailableYet)
{
    styleRegistration.reset();
    EXPECT_FALSE(store->plotXYVariablesFrame(1, "", store->findEntityByLevel("P1", 0), false));
    EXPECT_TRUE(frameShows("XY plots are not available yet"));
    EXPECT_EQ(VexUtilLineMapGetCount(), 0);
}
