// The XY plots of the active store drawn through the engine: the variables
// of one entity on their axes, entities against each other (exported to a
// picture and looked at), the completion profile, and the texts a frame
// shows when there is nothing to draw.
#include "XYFixture.h"

#include <zqcore/RuntimeValues.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace vantrexzq;
using xytest::XYFixture;

namespace {

std::vector<double> zoneValues(VexEntIndex_t zone, VexEntIndex_t variable)
{
    testsupport::EngineLock lock;
    std::vector<double> values;
    const LgIndex_t count = VexUtilDataValueGetCountByRef(VexUtilDataValueGetReadableNativeRef(zone, variable));
    for (LgIndex_t point = 1; point <= count; ++point)
        values.push_back(VexUtilDataValueGetByZoneVar(zone, variable, point));
    return values;
}

std::string zoneName(VexEntIndex_t zone)
{
    testsupport::EngineText name;
    VexUtilZoneGetName(zone, name.out());
    return name.str();
}

// The texts of the current frame.
std::vector<std::string> frameTexts()
{
    std::vector<std::string> texts;
    for (VexTextID_t text = VexUtilTextGetBase(); text != 0; text = VexUtilTextGetNext(text)) {
        testsupport::EngineText value;
        VexUtilTextGetString(text, value.out());
        texts.push_back(value.str());
    }
    return texts;
}

bool frameShows(const std::string& part)
{
    for (const std::string& text : frameTexts())
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

int yAxisOfMap(VexEntIndex_t map)
{
    VexEntIndex_t zone = 0;
    VexEntIndex_t x = 0;
    VexEntIndex_t y = 0;
    int32_t xAxis = 0;
    int32_t yAxis = 0;
    FunctionDependency_e dependency{};
    VexUtilLineMapGetAssignment(map, &zone, &x, &y, &xAxis, &yAxis, &dependency);
    return yAxis;
}

// Where the pixels of a colour lie in a picture.
struct ColorPixels {
    int count = 0;
    double meanRow = 0.0;
    double leftMeanRow = 0.0;  // in the left third of those pixels' columns
    double rightMeanRow = 0.0; // in the right third
};

ColorPixels pixelsOf(const QImage& image, const QColor& color)
{
    std::vector<std::pair<int, int>> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                    std::abs(pixel.blue() - color.blue()) <
                60)
                points.emplace_back(x, y);
        }
    ColorPixels result;
    result.count = static_cast<int>(points.size());
    if (points.empty())
        return result;
    int left = image.width();
    int right = 0;
    double sum = 0.0;
    for (const auto& [x, y] : points) {
        left = std::min(left, x);
        right = std::max(right, x);
        sum += y;
    }
    result.meanRow = sum / static_cast<double>(points.size());
    const int third = (right - left) / 3;
    double leftSum = 0.0;
    double rightSum = 0.0;
    int leftCount = 0;
    int rightCount = 0;
    for (const auto& [x, y] : points) {
        if (x <= left + third) {
            leftSum += y;
            ++leftCount;
        } else if (x >= right - third) {
            rightSum += y;
            ++rightCount;
        }
    }
    result.leftMeanRow = leftCount ? leftSum / leftCount : 0.0;
    result.rightMeanRow = rightCount ? rightSum / rightCount : 0.0;
    return result;
}

QColor basicColor(int index)
{
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    VexUtilColorMapGetBasicColorRGB(index, &r, &g, &b);
    return QColor(r, g, b);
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
    if (!testsupport::engineFunctionIsReal("VexUtilExport"))
        GTEST_SKIP() << "VexUtilExport is not available in this engine";
    if (const char* display = std::getenv("DISPLAY"); !display || !*display)
        GTEST_SKIP() << "the engine draws its pictures with OpenGL: run under a display (xvfb-run)";
    store->setPlotEntities({store->getSelectedPosition("P1", 0), store->getSelectedPosition("FIELD", 0)});
    setCurrentPlotKind(PlotKindXYEntities);
    data->plotXYEntities();
    ASSERT_EQ(VexUtilDataSetGetNumZones(), 2);
    EXPECT_EQ(zoneName(1), "P1");
    EXPECT_EQ(zoneName(2), "FIELD");
    EXPECT_EQ(zoneValues(2, 2), (std::vector<double>{150, 120, 90}));
    ASSERT_EQ(VexUtilLineMapGetCount(), 2);

    const std::string path = m_dir->file("rates.png");
    {
        testsupport::EngineLock lock;
        VexUtilExportSetup("ExportFormat", nullptr, 0, ExportFormat_PNG);
        VexUtilExportSetup("ExportRegion", nullptr, 0, ExportRegion_CurrentFrame);
        VexUtilExportSetup("ImageWidth", nullptr, 0, 600);
        VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(path.c_str()));
        ASSERT_EQ(VexUtilExport(FALSE), TRUE) << vxsdkbase::testing::lastErrorMessage();
    }
    const QImage image(QString::fromStdString(path));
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
