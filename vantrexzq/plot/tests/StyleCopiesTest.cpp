// The program's copies of line-map and axis styles: capture from and apply
// to the engine, the setters' ranges, and their XML elements.
#include "PlotFixture.h"
#include "XmlTestSupport.h"

#include <zqplot/AxesStyles.h>
#include <zqplot/MappingStyle.h>

#include <zqcore/StyleSetters.h>


#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace plottest;

namespace {

class StyleCopies : public zqcoretest::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        initWithFrame();
        dir = std::make_unique<testsupport::TempDir>("plotstyles");
        testsupport::EngineLock lock;
        buildDataSet({"X", "Y"}, {{"A", 3, 1, 1, ZoneType_Ordered}, {"B", 3, 1, 1, ZoneType_Ordered}},
                     PlotType_XYLine);
        for (int map = 1; map <= 2; ++map)
            VexUtilLineMapCreate();
    }
    void TearDown() override
    {
        dir.reset();
        EngineTest::TearDown();
    }
    std::unique_ptr<testsupport::TempDir> dir;
};

} // namespace

TEST_F(StyleCopies, LineMapStyleGoesToTheEngineAndBack)
{
    MappingStyle style;
    style.showInLegend = 1;
    style.sort = 2;
    style.lineColor = 5;
    style.linePattern = 3;
    style.patternLength = 350;
    style.lineThickness = 29;
    style.setASCIIChar("Q");
    style.symbolColor = 4;
    style.fillMode = 1;
    style.fillColor = 6;
    style.symbolSize = 240;
    style.symbolLineThickness = 12;
    style.skipping = 150;
    EXPECT_FALSE(style.applyToLineMap(3)) << "there is no line map 3";
    style.applyToLineMap(2);

    MappingStyle captured;
    EXPECT_FALSE(captured.captureFromLineMap(3));
    EXPECT_EQ(captured.lineColor, 3) << "unchanged";
    ASSERT_TRUE(captured.captureFromLineMap(2));
    EXPECT_EQ(captured.showInLegend, 1);
    EXPECT_EQ(captured.sort, 2);
    EXPECT_EQ(captured.lineColor, 5);
    EXPECT_EQ(captured.linePattern, 3);
    EXPECT_EQ(captured.patternLength, 350);
    EXPECT_EQ(captured.lineThickness, 29) << "0.29 x 100.01 truncates to 29";
    EXPECT_TRUE(captured.isASCII);
    EXPECT_EQ(captured.asciiChar, "Q");
    EXPECT_EQ(captured.symbolColor, 4);
    EXPECT_EQ(captured.fillMode, 1);
    EXPECT_EQ(captured.fillColor, 6);
    EXPECT_EQ(captured.symbolSize, 240);
    EXPECT_EQ(captured.symbolLineThickness, 12);
    EXPECT_EQ(captured.skipping, 150);

    // The fill colour goes to the engine only with a specific fill colour.
    int before = -1;
    getStyleValue({"LineMap", "Symbols", "FillColor"}, before, 1);
    captured.fillMode = 2;
    captured.fillColor = before + 1;
    captured.applyToLineMap(1);
    int fill = -1;
    getStyleValue({"LineMap", "Symbols", "FillColor"}, fill, 1);
    EXPECT_EQ(fill, before);
    captured.fillMode = 1;
    captured.applyToLineMap(1);
    getStyleValue({"LineMap", "Symbols", "FillColor"}, fill, 1);
    EXPECT_EQ(fill, before + 1);
}

TEST_F(StyleCopies, ApplyingCountsEveryEngineSetting)
{
    MappingStyle style;
    style.skipMode = 0;
    EXPECT_TRUE(style.applyToLineMap(1));
    MappingStyle captured;
    ASSERT_TRUE(captured.captureFromLineMap(1));
    EXPECT_EQ(captured.skipMode, 0);
}

TEST_F(StyleCopies, LineMapMeasuresAreClampedHundredths)
{
    struct Case {
        int which;
        double value;
        int MappingStyle::*field;
        int stored;
    };
    for (const Case& c : {Case{3, 0.29, &MappingStyle::patternLength, 29},
                          Case{3, 75.0, &MappingStyle::patternLength, 5000},
                          Case{3, -1.0, &MappingStyle::patternLength, 1},
                          Case{4, 5.0, &MappingStyle::lineThickness, 200},
                          Case{3, 1e300, &MappingStyle::patternLength, 1}}) {
        MappingStyle style;
        style.setLineMeasure(c.which, c.value);
        EXPECT_EQ(style.*c.field, c.stored) << c.value;
    }
    MappingStyle style;
    style.setSymbolMeasure(9, 30.0);
    EXPECT_EQ(style.symbolSize, 2000);
    style.setSymbolMeasure(8, 0.001);
    EXPECT_EQ(style.skipping, 1);
    style.setSymbolOption(11, 1);
    style.setSymbolOption(10, 5);
    EXPECT_FALSE(style.isASCII) << "a shape turns the character off";
    EXPECT_EQ(style.geomShape, 5);
    style.setLineOption(9, 4);
    EXPECT_EQ(style.linePattern, 0) << "an unknown option changes nothing";
}

TEST_F(StyleCopies, LineMapStyleXml)
{
    MappingStyle style;
    style.showInLegend = 0;
    style.sort = 0;
    style.lineColor = 9;
    style.linePattern = 5;
    style.patternLength = 29;
    style.setASCIIChar("x");
    style.fillMode = 3;
    const std::string path = dir->file("style.xml");
    const std::string text = writeXmlFile(path, [&style](FileAbstract& file) { style.writeXML(file); });
    for (const char* line : {"<ShowInLegend>YES</ShowInLegend>", "<Sort>NONE</Sort>", "<Color>CUSTOM2</Color>",
                             "<Pattern>DASHDOTDOT</Pattern>", "<PatternLength>0.29</PatternLength>",
                             "<FillMode>USEBACKGROUNDCOLOR</FillMode>", "<IsAscii>YES</IsAscii>",
                             "<String><![CDATA[x]]></String>"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    MappingStyle read;
    read.geomShape = 4;
    ASSERT_TRUE(readSectionFile(path, "MappingStyle", [&read](XMLFile& file) { return read.readXML(file); }));
    EXPECT_EQ(read.showInLegend, 0);
    EXPECT_EQ(read.sort, 0);
    EXPECT_EQ(read.lineColor, 9);
    EXPECT_EQ(read.linePattern, 5);
    EXPECT_EQ(read.patternLength, 29);
    EXPECT_EQ(read.asciiChar, "X") << "read upper-cased";
    EXPECT_TRUE(read.isASCII);
    EXPECT_EQ(read.fillMode, 3);
    EXPECT_EQ(read.geomShape, 4) << "no Shape element was written";

    // Symbols hidden: only Show is written, and reading leaves the rest.
    style.symbolsShow = false;
    const std::string hidden = writeXmlFile(path, [&style](FileAbstract& file) { style.writeXML(file); });
    EXPECT_EQ(hidden.find("<FillMode>"), std::string::npos);
    MappingStyle kept;
    kept.fillMode = 2;
    ASSERT_TRUE(readSectionFile(path, "MappingStyle", [&kept](XMLFile& file) { return kept.readXML(file); }));
    EXPECT_FALSE(kept.symbolsShow);
    EXPECT_EQ(kept.fillMode, 2);

    // Unknown names read as 0; a mismatched tag is an error.
    writeTextFile(path, "<MappingStyle>\n<Lines>\n<Color>MAUVE</Color>\n<Show>maybe</Show>\n</Lines>\n"
                        "<Symbols>\n<Size>31</Size>\n</Lines>\n</MappingStyle>\n");
    CaughtFileMessages messages;
    MappingStyle odd;
    EXPECT_FALSE(readSectionFile(path, "MappingStyle", [&odd](XMLFile& file) { return odd.readXML(file); }));
    EXPECT_EQ(odd.lineColor, 0);
    EXPECT_FALSE(odd.linesShow);
    EXPECT_EQ(odd.symbolSize, 2000);
    EXPECT_EQ(messages.messages, (std::vector<std::string>{"XML error on line 8"}));
}

TEST_F(StyleCopies, AxisStylesCaptureApplyAndXml)
{
    AxesStyles axes;
    axes.captureFromEngine(false);
    EXPECT_FALSE(axes.keepStored) << "no axis in use";
    setXYAxisRange('Y', 2, -5.0, 25.0);
    setXYAxisReversed('Y', 2, true);
    setXYAxisCoordScale('Y', 2, 1);
    axes.captureFromEngine(true);
    EXPECT_TRUE(axes.keepStored);
    for (bool used : axes.inUse)
        EXPECT_TRUE(used);
    EXPECT_EQ(axes.rangeMin[6], -5.0);
    EXPECT_EQ(axes.rangeMax[6], 25.0);
    EXPECT_TRUE(axes.isReversed[6]);
    EXPECT_EQ(axes.coordScale[6], 1);

    // Applied to a frame whose axis was changed.
    setXYAxisRange('Y', 2, 0.0, 1.0);
    setXYAxisReversed('Y', 2, false);
    axes.clearInUse();
    axes.markInUse('Y', 2);
    axes.applyToEngine();
    EXPECT_EQ(axisMinimum('Y', 2), -5.0);
    EXPECT_TRUE(isXYAxisReversed('Y', 2));

    const std::string path = dir->file("axes.xml");
    const std::string text = writeXmlFile(path, [&axes](FileAbstract& file) { axes.writeXML(file); });
    EXPECT_EQ(text, "<AxisStyle>\n<Axis>Y2</Axis>\n<Invert>YES</Invert>\n<Min>-5</Min>\n<Max>25</Max>\n"
                    "<Scale>1</Scale>\n</AxisStyle>\n");
    AxesStyles read;
    ASSERT_TRUE(readSectionFile(path, "AxisStyle", [&read](XMLFile& file) { return read.readXML(file); }));
    EXPECT_TRUE(read.keepStored);
    EXPECT_TRUE(read.inUse[6]);
    EXPECT_FALSE(read.inUse[5]);
    EXPECT_EQ(read.rangeMin[6], -5.0);
    EXPECT_TRUE(read.isReversed[6]);

    // A Min before any Axis is X1's; axis texts are held within 1..5.
    writeTextFile(path, "<AxisStyle>\n<Min>3</Min>\n<Axis>y7</Axis>\n<Max>9</Max>\n<Axis>X0</Axis>\n"
                        "<Scale>2</Scale>\n</AxisStyle>\n");
    AxesStyles clamped;
    ASSERT_TRUE(readSectionFile(path, "AxisStyle", [&clamped](XMLFile& file) { return clamped.readXML(file); }));
    EXPECT_EQ(clamped.rangeMin[0], 3.0);
    EXPECT_EQ(clamped.rangeMax[9], 9.0);
    EXPECT_EQ(clamped.coordScale[0], 2);

    // Without an Axis nothing is in use and keepStored stays.
    writeTextFile(path, "<AxisStyle>\n<Min>3</Min>\n</AxisStyle>\n");
    AxesStyles none;
    ASSERT_TRUE(readSectionFile(path, "AxisStyle", [&none](XMLFile& file) { return none.readXML(file); }));
    EXPECT_FALSE(none.keepStored);
    // After clearInUse a stored style writes an empty element.
    read.clearInUse();
    EXPECT_EQ(writeXmlFile(path, [&read](FileAbstract& file) { read.writeXML(file); }),
              "<AxisStyle>\n</AxisStyle>\n");
}
