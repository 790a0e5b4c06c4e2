// The plot style options serving the XY side: a plot of a loaded data set
// drawn through them.
#include "PlotFixture.h"

#include <zqplot/Histogram.h>
#include <zqplot/PlotOptionsServices.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqxy/Field.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace plottest;

namespace {

class PlotOptionsServicesTest : public PlotFixture {
protected:
    void SetUp() override
    {
        PlotFixture::SetUp();
        // The plot style options instead of the fixture's recording style.
        layoutRegistration.reset();
        styleRegistration.reset();
        options.initialise();
        registration = std::make_unique<PlotStyleRegistration>(options);
    }
    void TearDown() override
    {
        data.reset();
        registration.reset();
        PlotFixture::TearDown();
    }

    static std::string frameAux(const char* name)
    {
        testsupport::EngineText text;
        if (!VexUtilAuxDataGetStrItemByName(VexUtilAuxDataFrameGetRef(), name, text.out()))
            return "<none>";
        return text.str();
    }

    PlotOptionsXY options;
    std::unique_ptr<PlotStyleRegistration> registration;
};

} // namespace

TEST_F(PlotOptionsServicesTest, RegisteredWhileTheRegistrationLives)
{
    EXPECT_EQ(xyPlotStyle(), &registration->services());
    EXPECT_EQ(plotLayoutStyle(), &registration->services());
    EXPECT_EQ(Service<PlotOptionsInterface>::find(), &options);
    EXPECT_EQ(Service<PlotFrameModesInterface>::find(), &options);
    registration.reset();
    EXPECT_EQ(xyPlotStyle(), nullptr);
    EXPECT_EQ(plotLayoutStyle(), nullptr);
    EXPECT_EQ(Service<PlotOptionsInterface>::find(), nullptr);
    EXPECT_EQ(Service<PlotFrameModesInterface>::find(), nullptr);
}

TEST_F(PlotOptionsServicesTest, OptionsAndVariablesThroughTheXYInterface)
{
    XYPlotStyleInterface& style = registration->services();
    style.setOption(OptionFrameRows, 3);
    EXPECT_EQ(3, options.getOption(OptionFrameRows));
    EXPECT_EQ(3, xyStyleOption(OptionFrameRows));
    EXPECT_EQ(options.findVariable("OPR", false), style.findVariable(" OPR\t"));
    EXPECT_EQ("Oil Prod Rate", style.variableLongName("OPR"));
    EXPECT_EQ(1.0, style.variableScale("TIME"));

    // An unknown variable is registered when its style is asked for.
    EXPECT_EQ(0, style.findVariable("NEWVAR"));
    const XYVariableStyle info = style.variableInfo("NEWVAR");
    EXPECT_GT(style.findVariable("NEWVAR"), 0);
    EXPECT_EQ(1, info.rangeMode);
    EXPECT_EQ(1000.0, info.rangeMax);

    EXPECT_EQ(11, style.fontCount());
    EXPECT_EQ("TIMES", style.fontNameAt(5));
    EXPECT_EQ(5, style.fontPosition("TIMES"));
    EXPECT_EQ(-1, style.fontPosition("COMIC"));
    EXPECT_EQ("", style.fontNameAt(11));

    style.setStampVariable(2, "WIR");
    EXPECT_EQ("WIR", options.stampOptions().getVariable2());
    EXPECT_EQ("WIR", style.stampVariable(2));
}

TEST_F(PlotOptionsServicesTest, VariablesOfAWellDrawnInAStyledFrame)
{
    ASSERT_TRUE(loadText("RATES.txt", wellsText()));
    Field* store = data->getActiveDataSet();
    store->selectOriginTypes(kDefaultOriginMask);
    store->setXVariableByName("TIME");
    store->setYVariableByName("OPR");
    store->setAxisVariables({"OPR"}, 'Y', 1);
    setCurrentPlotKind(PlotKindXYVariables);
    data->setFirstEntityIndex(store->getSelectedPosition("P2", 0));
    data->plotXYVariables();

    // One page: frame "Plot1" in the plot area, the page's header and footer.
    ASSERT_EQ(1, options.getFrameCount());
    ASSERT_TRUE(options.activateFrame(1));
    EXPECT_EQ("Plot1", frameName());
    EXPECT_EQ(PlotType_XYLine, VexUtilFrameGetPlotType());
    ASSERT_EQ(1, VexUtilLineMapGetCount());
    EXPECT_EQ("OPR", lineMapName(1));
    testsupport::EngineText set;
    ASSERT_TRUE(VexUtilAuxDataGetStrItemByName(VexUtilAuxDataLineMapGetRef(1), "ZQStyleSet", set.out()));
    EXPECT_EQ("1", set.str());
    EXPECT_EQ(zoneValues(1, 2), (std::vector<double>{50, 40, 30}));
    EXPECT_EQ("P2", frameAux("ZQ_ENTITY"));
    // The saved frame title and the error marker are in the frame; the
    // legend markers are not.
    const std::vector<std::string> texts = frameTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "&(AUXFRAME:ZQ_FRAMETITLE)"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "&(AUXFRAME:ZQ_LEGEND)"), texts.end());
    // The Y axis fits the rates.
    EXPECT_LE(axisMinimum('Y', 1), 30.0);
    EXPECT_GE(axisMaximum('Y', 1), 50.0);
    EXPECT_TRUE(options.activateLayoutFrame(1)); // the page's header frame
}

TEST_F(PlotOptionsServicesTest, AHistogramsLegendTakesTheStoredLegendStyles)
{
    Histogram histogram;
    histogram.setVariable("SOIL", true);
    histogram.setupBins(4, 0.0, 2.0);
    for (double value : {0.5, 1.5, 1.7})
        histogram.addValue(value, 1.0);
    histogram.draw(1, true);

    // The contour legends of the stored marker texts: group 1 placed by the
    // histogram itself, the NNC legend (group 2) where its text stands.
    double spacing = 0, x = 0, y = -1;
    getStyleValue({"GlobalContour", "Legend", "RowSpacing"}, spacing, 1);
    EXPECT_DOUBLE_EQ(spacing, 1.4);
    getStyleValue({"GlobalContour", "Legend", "XYPos", "X"}, x, 1);
    EXPECT_DOUBLE_EQ(x, 98.0);
    bool shown = false;
    getStyleValue({"GlobalContour", "Legend", "Show"}, shown, 2);
    EXPECT_TRUE(shown);
    getStyleValue({"GlobalContour", "Legend", "XYPos", "Y"}, y, 2);
    EXPECT_DOUBLE_EQ(y, 0.0);
    // The variable's contour style on group 1.
    int format = -1;
    getStyleValue({"GlobalContour", "Labels", "NumFormat", "Formatting"}, format, 1);
    EXPECT_EQ(format, 7);
    bool reversed = false;
    getStyleValue({"GlobalContour", "ColorMapFilter", "ReverseColorMap"}, reversed, 1);
    EXPECT_TRUE(reversed);

    PlotLayoutStyleInterface& layout = registration->services();
    EXPECT_TRUE(layout.setContourGroupStyle(3, "SOIL", false, 2, true));
    bool header = false;
    getStyleValue({"GlobalContour", "Legend", "ShowHeader"}, header, 3);
    EXPECT_TRUE(header);
    EXPECT_FALSE(layout.setContourGroupStyle(9, "SOIL", false, 0, false)) << "the engine refuses group 9";
}
