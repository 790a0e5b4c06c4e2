#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <functional>
#include <stdexcept>

using namespace vantrexzq;
using zqcoretest::FakePlotOptions;
using zqcoretest::Registered;
using zqcoretest::StyleWriteLog;
using zqcoretest::ZoneSpec;

namespace {

class StyleSetters : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initEngine();
        addPageAndFrame();
    }
    // X, Y, Z over a 2 x 2 x 2 zone: X spans 0..xRange, Y 0..yRange, Z 0..zRange.
    void build3DData(double xRange, double yRange, double zRange)
    {
        buildDataSet({"X", "Y", "Z"}, {{"block", 2, 2, 2, ZoneType_Ordered}}, PlotType_Cartesian3D);
        std::vector<double> x, y, z;
        for (int k = 0; k < 2; ++k)
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    x.push_back(i * xRange);
                    y.push_back(j * yRange);
                    z.push_back(k * zRange);
                }
        setValues(1, 1, x);
        setValues(1, 2, y);
        setValues(1, 3, z);
    }
    void buildXYData()
    {
        buildDataSet({"T", "P"}, {{"series", 4, 1, 1, ZoneType_Ordered}}, PlotType_XYLine);
    }
    std::pair<double, double> axisRange(char axis, int number)
    {
        double minimum = -1, maximum = -1;
        VexUtilAxisGetRange(axis, number, &minimum, &maximum);
        return {minimum, maximum};
    }
    ZQAppLock lock;
};

struct WriteCase {
    const char* name;
    std::function<void()> write;
    std::vector<std::string> expected;
};

} // namespace

TEST_F(StyleSetters, EachSetterWritesItsPathsInOrder)
{
    const std::vector<WriteCase> cases = {
        {"frame size", [] { setFrameSize(6.5, 7.5); }, {"FrameLayout/Width", "FrameLayout/Height"}},
        {"frame position", [] { setFramePosition(1.5, 2.5); }, {"FrameLayout/XYPos/X", "FrameLayout/XYPos/Y"}},
        {"3D tick labels, other letter is Z",
         [] { set3DTickLabelStyle('Q', 2, 3.5, 4); },
         {"ThreeDAxis/ZDetail/TickLabel/TextShape/Font", "ThreeDAxis/ZDetail/TickLabel/TextShape/Height",
          "ThreeDAxis/ZDetail/TickLabel/Color"}},
        {"3D scale factor uses the letter", [] { set3DAxisScaleFactor('Y', 2.0); }, {"GlobalThreeD/AxisScaleFact/Y"}},
        {"3D gridlines",
         [] { set3DGridlinesStyle('X', 3, 1, 1.5, 0.3); },
         {"ThreeDAxis/XDetail/Gridlines/Color", "ThreeDAxis/XDetail/Gridlines/LinePattern",
          "ThreeDAxis/XDetail/Gridlines/PatternLength", "ThreeDAxis/XDetail/Gridlines/LineThickness"}},
        {"2D gridlines have a fixed colour and pattern",
         [] { set2DMinorGridlinesStyle('Y', 1.5, 0.3); },
         {"TwoDAxis/YDetail/MinorGridlines/Color", "TwoDAxis/YDetail/MinorGridlines/LinePattern",
          "TwoDAxis/YDetail/MinorGridlines/PatternLength", "TwoDAxis/YDetail/MinorGridlines/LineThickness"}},
        {"2D other letter is X", [] { set2DAxisReversed('Z', true); }, {"TwoDAxis/XDetail/IsReversed"}},
        {"2D title", [] { set2DAxisTitle('Y', "Depth"); }, {"TwoDAxis/YDetail/Title/TitleMode", "TwoDAxis/YDetail/Title/Text"}},
        {"XY tick labels of axis 2",
         [] { setXYTickLabelStyle('Y', 2, 3, 2.5, 99, 5); },
         {"XYLineAxis/YDetail/TickLabel/TextShape/Font#2", "XYLineAxis/YDetail/TickLabel/TextShape/SizeUnits#2",
          "XYLineAxis/YDetail/TickLabel/TextShape/Height#2", "XYLineAxis/YDetail/TickLabel/Color#2"}},
        {"XY coordinate scale, other letter is Y",
         [] { setXYAxisCoordScale('Z', 3, 1); },
         {"XYLineAxis/YDetail/CoordScale#3"}},
        {"XY gridlines always axis 1", [] { setXYGridlinesShow('Y', true); }, {"XYLineAxis/YDetail/Gridlines/Show#1"}},
        {"XY axis line",
         [] { setXYAxisLineStyle('X', 2, 0, 0.4, 3); },
         {"XYLineAxis/XDetail/AxisLine/Show#2", "XYLineAxis/XDetail/AxisLine/Color#2",
          "XYLineAxis/XDetail/AxisLine/LineThickness#2"}},
        {"XY precise grid off writes no colour", [] { setXYPreciseGrid(false, 4); }, {"XYLineAxis/PreciseGrid/Include"}},
        {"XY precise grid on", [] { setXYPreciseGrid(true, 4); }, {"XYLineAxis/PreciseGrid/Include", "XYLineAxis/PreciseGrid/Color"}},
        {"XY reversed Y axis",
         [] { setXYYAxisReversed(0, 2, 1); },
         {"XYLineAxis/YDetail/IsReversed#2"}},
        {"2D mode 2 writes the ratio", [] { set2DAxisMode(2, 3.0); }, {"TwoDAxis/AxisMode", "TwoDAxis/DepXToYRatio"}},
        {"2D mode 0 does not", [] { set2DAxisMode(0, 5.0); }, {"TwoDAxis/AxisMode"}},
        {"reverse colour map of group 3",
         [] { setReverseColorMap(3, true); },
         {"GlobalContour/ColorMapFilter/ReverseColorMap#3"}},
        {"basic colour", [] { setBasicColorRGB("Custom1", 10, 20, 30); },
         {"BasicColor/Custom1/R", "BasicColor/Custom1/G", "BasicColor/Custom1/B"}},
        {"data label number format with precision",
         [] { setDataLabelNumberFormat(1, 3); },
         {"GlobalScatter/DataLabels/NumFormat/Formatting", "GlobalScatter/DataLabels/NumFormat/Precision"}},
        {"data label number format without", [] { setDataLabelNumberFormat(2, 4); },
         {"GlobalScatter/DataLabels/NumFormat/Formatting"}},
        {"node labels hidden", [] { setNodeLabels(true, 3); },
         {"GlobalScatter/DataLabels/ShowNodeLabels", "GlobalScatter/DataLabels/NodeLabelType",
          "GlobalScatter/DataLabels/NodeLabelVar"}},
        {"cell labels off", [] { setCellLabels(false, 3); }, {"GlobalScatter/DataLabels/ShowCellLabels"}},
        {"paper grid", [] { setStyleValue({"Paper", "ShowGrid"}, true); hidePaperGrid(); },
         {"Paper/ShowGrid", "Paper/ShowGrid"}},
    };
    for (const WriteCase& c : cases) {
        StyleWriteLog log;
        c.write();
        EXPECT_EQ(log.writes(), c.expected) << c.name;
    }
}

TEST_F(StyleSetters, ValuesArriveInTheStyleStore)
{
    setFrameSize(6.5, 7.5);
    setFrameShowBorder(false);
    setFrameBorderThickness(0.4);
    setXYAxisTitle('X', 2, "Time");
    setXYTickLabelSkip('Y', 1, 3);
    EXPECT_EQ(styleEntries("FrameLayout/Width"), std::vector<std::string>{"FrameLayout/Width = double 7.5"});
    EXPECT_EQ(styleEntries("FrameLayout/Height"), std::vector<std::string>{"FrameLayout/Height = double 6.5"});
    EXPECT_FALSE(getFrameShowBorder());
    EXPECT_DOUBLE_EQ(getFrameBorderThickness(), 0.4);
    EXPECT_EQ(styleEntries("XYLineAxis/XDetail/Title/Text"),
              std::vector<std::string>{"XYLineAxis/XDetail/Title/Text#2 = text 'Time'"});
    EXPECT_EQ(styleEntries("XYLineAxis/YDetail/TickLabel/Skip"),
              std::vector<std::string>{"XYLineAxis/YDetail/TickLabel/Skip#1 = int 3"});
}

TEST_F(StyleSetters, GettersAnswerTheirDefaultsWhenTheReadFails)
{
    EXPECT_EQ(getUseDisplayLists(), 1);
    EXPECT_EQ(getCacheLightDisplayListsOnly(), 1); // never written
    EXPECT_EQ(getPlotApproximationMode(), 1);
    EXPECT_FALSE(getUseApproximatePlots());
    EXPECT_EQ(getXYAxisCoordScale('X', 1), 0);
    EXPECT_FALSE(isXYAxisReversed('Y', 1));

    vxsdkbase::testing::resetEngine(); // no frame at all
    initEngine();
    EXPECT_DOUBLE_EQ(getFrameBorderThickness(), 0.1);
    EXPECT_FALSE(getFrameShowBorder());
}

TEST_F(StyleSetters, XYReversedAxesAreReadPerAxis)
{
    setXYAxisReversed('X', 2, true);
    EXPECT_TRUE(isXYAxisReversed('X', 2));
    EXPECT_FALSE(isXYAxisReversed('X', 1));
    setXYAxisCoordScale('Y', 1, 1);
    EXPECT_EQ(getXYAxisCoordScale('Y', 1), 1);
}

TEST_F(StyleSetters, RangesNeverPassThroughAMinimumAboveTheMaximum)
{
    buildXYData();
    struct Step {
        double minimum, maximum;
        const char* firstWrite;
    };
    const std::vector<Step> steps = {{0, 10, "XYLineAxis/XDetail/RangeMax#2"},
                                     {20, 30, "XYLineAxis/XDetail/RangeMax#2"},
                                     {0, 10, "XYLineAxis/XDetail/RangeMin#2"}};
    for (const Step& step : steps) {
        StyleWriteLog log;
        setXYAxisRange('X', 2, step.minimum, step.maximum);
        EXPECT_EQ(axisRange('X', 2), std::make_pair(step.minimum, step.maximum));
        ASSERT_FALSE(log.writes().empty());
        EXPECT_EQ(log.writes().front(), step.firstWrite) << step.minimum;
    }

    setPlotType(PlotType_Cartesian2D);
    set2DAxisRange('Y', 50, 60);
    EXPECT_EQ(axisRange('Y', 1), std::make_pair(50.0, 60.0));
    set2DAxisRange('Y', -5, 1);
    EXPECT_EQ(axisRange('Y', 1), std::make_pair(-5.0, 1.0));
}

TEST_F(StyleSetters, TwoDAxesFitTheFrameShape)
{
    buildDataSet({"X", "Y"}, {{"plane", 2, 2, 1, ZoneType_Ordered}}, PlotType_Cartesian2D);
    setFrameSize(8.0, 9.0); // frame shape 8 / 9
    struct Case {
        double xMin, xMax, yMin, yMax, ratio;
        int mode;
        char last;
    };
    const std::vector<Case> cases = {
        {0, 10, 0, 20, 1, 1, 'Y'},  // data taller than the frame: X first, Y last
        {0, 10, 0, 1, 1, 1, 'X'},   // data flatter than the frame
        {5, 5, 0, 3, 1, 1, 'Y'},    // no X extent: data shape 1
        {0, 10, 0, 15, 2, 2, 'X'},  // the ratio stretches the frame shape to 16 / 9
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fit2DAxisRangesToFrame(c.xMin, c.xMax, c.yMin, c.yMax, c.ratio, c.mode), c.last)
            << c.xMax << " " << c.yMax << " " << c.mode;
        EXPECT_EQ(axisRange('X', 1), std::make_pair(c.xMin, c.xMax));
        EXPECT_EQ(axisRange('Y', 1), std::make_pair(c.yMin, c.yMax));
    }
    bool preserve = true, adjust = true;
    getStyleValue({"TwoDAxis", "PreserveAxisScale"}, preserve);
    getStyleValue({"TwoDAxis", "AutoAdjustRangesToNiceValues"}, adjust);
    EXPECT_FALSE(preserve);
    EXPECT_FALSE(adjust);
}

TEST_F(StyleSetters, ThreeDScaleFollowsTheDataRanges)
{
    build3DData(10.0, 5.0, 2.0);
    fit3DAxisScaleToData(1.0, 3.0);
    double factor = 0.0;
    ASSERT_EQ(getStyleValue({"GlobalThreeD", "AxisScaleFact", "Y"}, factor), GetValueReturnCode_Ok);
    EXPECT_DOUBLE_EQ(factor, 10.0 * 3.0 / (5.0 * 1.0));
    LgIndex_t limit = 0;
    EXPECT_TRUE(getStyleLowLevel({"ThreeDAxis", "AspectRatioLimit"}, limit));
    EXPECT_EQ(limit, 1000);
}

TEST_F(StyleSetters, ThreeDScaleNeedsThreeRangesAndA3DFrame)
{
    build3DData(10.0, 5.0, 0.0);
    {
        StyleWriteLog log;
        fit3DAxisScaleToData(1.0, 1.0);
        EXPECT_EQ(log.writes(), (std::vector<std::string>{"ThreeDAxis/AxisMode", "ThreeDAxis/AspectRatioLimit",
                                                          "ThreeDAxis/BoxAspectRatioLimit"}));
    }
    setPlotType(PlotType_Cartesian2D);
    StyleWriteLog log;
    fit3DAxisScaleToData(1.0, 1.0);
    EXPECT_TRUE(log.writes().empty());
}

TEST_F(StyleSetters, AxisTitlesOfFiveAxesAndTheOtherDirection)
{
    {
        StyleWriteLog log;
        setXYAxisTitles('X', {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
        const std::vector<std::string> expected = {
            "XYLineAxis/XDetail/Title/TitleMode#1", "XYLineAxis/XDetail/Title/TitleMode#2",
            "XYLineAxis/XDetail/Title/TitleMode#3", "XYLineAxis/XDetail/Title/TitleMode#4",
            "XYLineAxis/XDetail/Title/TitleMode#5", "XYLineAxis/YDetail/Title/TitleMode#1"};
        EXPECT_EQ(log.writes(), expected);
        EXPECT_TRUE(styleEntries("XYLineAxis/XDetail/Title/Text").empty());
    }
    setXYYAxisTitles({"Time", "Pressure", "", "", "", "Rate"});
    EXPECT_EQ(styleEntries("XYLineAxis/YDetail/Title/Text"),
              (std::vector<std::string>{"XYLineAxis/YDetail/Title/Text#1 = text 'Pressure'",
                                        "XYLineAxis/YDetail/Title/Text#5 = text 'Rate'"}));
    EXPECT_EQ(styleEntries("XYLineAxis/XDetail/Title/Text"),
              std::vector<std::string>{"XYLineAxis/XDetail/Title/Text#1 = text 'Time'"});
    int titleMode = 0;
    ASSERT_EQ(getStyleValue({"XYLineAxis", "YDetail", "Title", "TitleMode"}, titleMode, 2), GetValueReturnCode_Ok);
    EXPECT_EQ(titleMode, 1);
}

TEST_F(StyleSetters, ValueBlankingConstraints)
{
    {
        StyleWriteLog log;
        setValueBlankingConstraint(2, 0, 3, 4, 1.5, 2, 1, nullptr);
        // Left out: only the switch is written.
        EXPECT_EQ(log.writes(), std::vector<std::string>{"Blanking/Value/Constraint/Include#2"});
    }
    const std::map<int, int> variables = {{3, 7}, {4, 0}};
    {
        StyleWriteLog log;
        setValueBlankingConstraint(2, 1, 3, 4, 1.5, 3, 1, &variables);
        const std::vector<std::string> expected = {
            "Blanking/Value/Constraint/Include#2", "Blanking/Value/Constraint/VarA#2",
            "Blanking/Value/Constraint/RelOp#2", "Blanking/Value/Constraint/ConstraintOp2Mode#2",
            "Blanking/Value/Constraint/ValueCutoff#2"};
        EXPECT_EQ(log.writes(), expected);
    }
    setValueBlankingConstraint(3, 1, 3, 4, 0.0, 1, 0, &variables);
    int include = 0, varA = 0, varB = 0, relOp = 0, mode = -1;
    double cutoff = 0.0;
    getValueBlankingConstraint(2, &include, &varA, &varB, &cutoff, &relOp, &mode);
    EXPECT_EQ(include, 1);
    EXPECT_EQ(varA, 7); // mapped
    EXPECT_DOUBLE_EQ(cutoff, 1.5);
    EXPECT_EQ(relOp, 3);
    EXPECT_EQ(mode, 1);
    getValueBlankingConstraint(3, &include, &varA, &varB, &cutoff, &relOp, &mode);
    EXPECT_EQ(varB, 4); // a mapping of 0 keeps the number
    EXPECT_EQ(mode, 0);

    resetValueBlanking();
    int blankEntireCell = 0, cellMode = 0;
    getValueBlanking(&include, &blankEntireCell, &cellMode);
    EXPECT_EQ(include, 1);
    EXPECT_EQ(blankEntireCell, 2);
    EXPECT_EQ(cellMode, 2);
}

TEST_F(StyleSetters, InterfaceValuesAreRecordedLowLevelUnderTheirOwnLock)
{
    setInterfaceStyleValue(0, "ShowStatusLine");
    setInterfaceStyleValue(2, "PlotApproximationMode");
    EXPECT_EQ(styleEntries("Interface/ShowStatusLine"), std::vector<std::string>{"Interface/ShowStatusLine = int 0"});
    EXPECT_EQ(getPlotApproximationMode(), 2);
}

TEST_F(StyleSetters, ContourVariableOnlyInCartesianFrames)
{
    buildXYData();
    StyleWriteLog log;
    EXPECT_EQ(setContourVariable(1, 2), SetValueReturnCode_InvalidValue);
    EXPECT_TRUE(log.writes().empty());
    EXPECT_FALSE(isContourFloodOff());
}

TEST_F(StyleSetters, ContourFilterGroupComesFromThePlotStyleOptions)
{
    EXPECT_THROW(setContourFilterGroupForVariable("SOIL"), std::logic_error);
    FakePlotOptions options;
    options.contourGroups["SOIL"] = 4;
    Registered<PlotOptionsInterface> registered(&options);
    setContourFilterGroupForVariable("SOIL");
    setContourFilterGroupForVariable("UNKNOWN");
    EXPECT_EQ(styleEntries("GlobalContour/ColorMapFilter/Group"),
              std::vector<std::string>{"GlobalContour/ColorMapFilter/Group#1 = int 4"});
}

TEST_F(StyleSetters, ContourVariableAndFloodingOfACartesianFrame)
{
    buildDataSet({"X", "Y", "SOIL"}, {{"plane", 2, 2, 1, ZoneType_Ordered}}, PlotType_Cartesian2D);
    EXPECT_LE(setContourVariable(1, 3), SetValueReturnCode_DuplicateValue);
    int variable = 0;
    getStyleValue({"GlobalContour", "Var"}, variable, 1);
    EXPECT_EQ(variable, 3);

    EXPECT_FALSE(isContourFloodOff());
    const vantrex::toolbox::Set zones(1);
    setStyleLowLevel({"FieldMap", "Contour", "FloodColoring"}, 0.0, 0, reinterpret_cast<VexArbParam_t>(zones.getRef()),
                     false);
    EXPECT_TRUE(isContourFloodOff());
}

TEST_F(StyleSetters, ValueBlankingIsSwitchedOffForTheZonesOfTheSet)
{
    buildDataSet({"X", "Y"}, {{"a", 2, 2, 1, ZoneType_Ordered}, {"b", 2, 2, 1, ZoneType_Ordered}},
                 PlotType_Cartesian2D);
    clearUseValueBlanking(vantrex::toolbox::Set(2));
    LgIndex_t first = -1, second = -1;
    EXPECT_TRUE(getStyleLowLevel({"FieldMap", "Effects", "UseValueBlanking"}, first, 1));
    EXPECT_TRUE(getStyleLowLevel({"FieldMap", "Effects", "UseValueBlanking"}, second, 2));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}
