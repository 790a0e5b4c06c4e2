// The layout's services as the XY data manager and the grid side reach
// them: registration, manual mode switched on by the manager, the
// history-match page built through it, axis styles of the current frame in
// XML, custom definitions, and the grid side's stamp zone.
#include "PlotFixture.h"
#include "XmlTestSupport.h"

#include <zqplot/PlotServices.h>
#include <zqplot/StampPlotOptions.h>

#include <zqxy/Field.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace plottest;

namespace {

class PlotServicesTest : public PlotFixture {
protected:
    CustomOptions custom;
};

} // namespace

TEST_F(PlotServicesTest, RegisteredForTheirLifetime)
{
    {
        PlotServices services(*data, custom);
        EXPECT_EQ(Service<XYLayoutInterface>::find(), &services.layout());
        EXPECT_EQ(Service<GridSidePlotsInterface>::find(), &services.gridPlots());
        EXPECT_NE(Service<DistributionPlotFactoryInterface>::find(), nullptr);
        EXPECT_NE(Service<CustomOptionsInterface>::find(), nullptr);
        EXPECT_EQ(&services.gridPlots().stampOptions(), &stampPlotOptions());
    }
    EXPECT_EQ(Service<XYLayoutInterface>::find(), nullptr);
    EXPECT_EQ(Service<GridSidePlotsInterface>::find(), nullptr);
    EXPECT_EQ(Service<DistributionPlotFactoryInterface>::find(), nullptr);
    EXPECT_EQ(Service<CustomOptionsInterface>::find(), nullptr);
}

TEST_F(PlotServicesTest, TheXYManagerDrivesTheManualPagesAndHistoryMatch)
{
    PlotServices services(*data, custom);
    XYPlotLayout& layout = services.layout();
    Field* observed = loadText("OBSERVED.txt", wellsText());
    ASSERT_NE(observed, nullptr);
    EXPECT_TRUE(layout.manualMode()) << "the first active data set switches manual mode on";
    EXPECT_EQ(layout.manual().getDataSet(), observed);
    EXPECT_EQ(layout.historyMatchVariables()[1], layout.historyMatchVariables()[2]);

    // A manual page drawn when the manual plot kind is shown.
    layout.manual().newPage();
    ASSERT_EQ(layout.manualPageCount(), 1);
    ZqMap* line = layout.manual().addMap();
    ASSERT_NE(line, nullptr);
    layout.manual().setMapEntity(observed->getSelectedPosition("P2", 0));
    layout.manual().setMapYVariable("OPR");
    setCurrentPlotKind(PlotKindFreestyle);
    data->refreshManualPage();
    EXPECT_EQ(style.pageIndex, 0);
    EXPECT_EQ(zoneValues(1, 2), (std::vector<double>{50, 40, 30}));

    // The history-match plot of the active data set against a second one.
    Field* simulated = loadText("SIMULATED.txt", wellsText(1.2));
    ASSERT_NE(simulated, nullptr);
    data->setActiveDataSet(0);
    ASSERT_TRUE(data->setComparedDataSets({1}));
    data->setCompareEnabled(true);
    layout.setHistoryMatchVariables({"TIME", "OPR", "OPR"});
    observed->setCurrentEntity(observed->getSelectedPosition("P1", 0));
    data->setFirstEntityIndex(observed->getSelectedPosition("P1", 0));
    data->plotHistoryMatch();
    ASSERT_EQ(style.frames.size(), 3U);
    ASSERT_TRUE(style.activateFrame(2));
    EXPECT_EQ(VexUtilDataSetGetNumZones(), 2);
    EXPECT_EQ(zoneValues(2, 2), (std::vector<double>{120, 96, 72}));

    // Unloading every data set switches manual mode off.
    data->releaseAll();
    layout.revalidateManualPages();
    EXPECT_FALSE(layout.manualMode());
}

TEST_F(PlotServicesTest, AxisStylesOfTheCurrentFrame)
{
    PlotServices services(*data, custom);
    XYPlotLayout& layout = services.layout();
    {
        testsupport::EngineLock lock;
        VexUtilFrameSetPlotType(PlotType_XYLine);
        setXYAxisRange('X', 1, 10.0, 20.0);
    }
    const std::string path = m_dir->file("axes.xml");
    const std::string text = writeXmlFile(path, [&layout](FileAbstract& file) { layout.writeCurrentFrameAxisStyle(file); });
    EXPECT_NE(text.find("<Axis>X1</Axis>\n<Invert>NO</Invert>\n<Min>10</Min>\n<Max>20</Max>"), std::string::npos);
    EXPECT_NE(text.find("<Axis>Y5</Axis>"), std::string::npos) << "all ten axes";
    {
        testsupport::EngineLock lock;
        setXYAxisRange('X', 1, 0.0, 1.0);
    }
    ASSERT_TRUE(readSectionFile(path, "AxisStyle", [&layout](XMLFile& file) { return layout.readAxisStyle(file, false); }));
    EXPECT_EQ(axisMinimum('X', 1), 0.0) << "read without applying";
    ASSERT_TRUE(readSectionFile(path, "AxisStyle", [&layout](XMLFile& file) { return layout.readAxisStyle(file, true); }));
    EXPECT_EQ(axisMinimum('X', 1), 10.0);
}

TEST_F(PlotServicesTest, CustomDefinitionsForTheXYSide)
{
    PlotServices services(*data, custom);
    XYPlotLayout& layout = services.layout();
    custom.setCount(1);
    custom.definition(1).xName = "TIME";
    custom.definition(1).y[0] = {"OPR", 2};
    EXPECT_EQ(layout.customPlotCount(), 1);
    EXPECT_EQ(layout.customPlot(1).y[0].name, "OPR");
    EXPECT_EQ(layout.customPlot(13).xName, "");
    layout.setCurrentCustomPlot(1);
    EXPECT_EQ(custom.getCurrent(), 1);
    EXPECT_EQ(layout.loadCustomPlots(m_dir->file("none.txt")), 5);
}
