// The RFT details overlay: depth bands kept sorted and redrawn across the X
// range, user texts captured from the frame and placed back inside it, and
// the "Details" element.
#include "TestAnnotations.h"
#include "XYFixture.h"

#include <zqxy_testsupport/XmlSection.h>

#include <zqxy/RftDetails.h>

#include <zqcore/RuntimeValues.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileMessages.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

#include <map>

using namespace vantrexzq;
using xytest::Registered;
using xytest::XYFixture;

namespace {

struct Rectangle {
    double x;
    double y;
    double width;
    double height;
    int32_t drawOrder;
    int32_t clipping;
};

std::vector<Rectangle> frameRectangles()
{
    std::vector<Rectangle> found;
    for (VexGeomID_t geometry = VexUtilGeomGetBase(); geometry; geometry = VexUtilGeomGetNext(geometry)) {
        if (VexUtilGeomGetType(geometry) != GeomType_Rectangle)
            continue;
        Rectangle r{};
        double z = 0.0;
        VexUtilGeomGetAnchorPos(geometry, &r.x, &r.y, &z);
        VexUtilGeomRectangleGetSize(geometry, &r.width, &r.height);
        r.drawOrder = VexUtilGeomGetDrawOrder(geometry);
        r.clipping = VexUtilGeomGetClipping(geometry);
        found.push_back(r);
    }
    return found;
}

bool readDetails(const std::string& path, RftDetails& details)
{
    return xytest::readXmlSection(path, XmlDetails, [&details](XMLFile& file) { return details.readXML(file); });
}

std::vector<std::pair<double, double>> bands(const RftDetails& details)
{
    std::vector<std::pair<double, double>> list;
    for (int n = 1; n <= details.getBandCount(); ++n) {
        double start = 0.0;
        double end = 0.0;
        int color = 0;
        details.getBand(n, start, end, color);
        list.emplace_back(start, end);
    }
    return list;
}

} // namespace

class XYRftDetails : public XYFixture {
protected:
    void SetUp() override
    {
        XYFixture::SetUp();
        xytest::TestAnnotationFactory::fills().clear();
        factoryRegistration = std::make_unique<Registered<XYAnnotationFactoryInterface>>(&factory);
        // An XY plot whose X axis runs over the data's times.
        ASSERT_TRUE(loadText("A.txt", wellsText()));
        Field* store = data->getActiveDataSet();
        store->setXVariableByName("TIME");
        store->setAxisVariables({"OPR"}, 'Y', 1);
        setCurrentPlotKind(PlotKindXYVariables);
        data->plotXYVariables();
        VexUtilAxisGetRange('X', 1, &xMin, &xMax);
        ASSERT_LT(xMin, xMax);
    }
    void TearDown() override
    {
        factoryRegistration.reset();
        xytest::TestAnnotationFactory::fills().clear();
        XYFixture::TearDown();
    }
    xytest::TestAnnotationFactory factory;
    std::unique_ptr<Registered<XYAnnotationFactoryInterface>> factoryRegistration;
    double xMin = 0.0;
    double xMax = 0.0;
};

TEST_F(XYRftDetails, BandsStaySortedAndAreDrawnAcrossTheXRange)
{
    RftDetails details;
    details.setBand(0, 1200, 1100, 3);
    ASSERT_EQ(details.getBandCount(), 1);
    double start = 0.0;
    double end = 0.0;
    int color = 0;
    details.getBand(1, start, end, color);
    EXPECT_EQ(start, 1100);
    EXPECT_EQ(end, 1200);
    EXPECT_EQ(color, 3);
    details.getBand(0, start, end, color);
    EXPECT_EQ(start, 1200) << "a new band starts where the last one ended";
    EXPECT_EQ(end, 9.99e99);
    EXPECT_EQ(color, 3);

    details.setBand(0, 1300, 1300 + 1e-6, 5);
    EXPECT_EQ(details.getBandCount(), 1) << "an empty band is no band";
    details.getBand(0, start, end, color);
    EXPECT_EQ(color, 3) << "not even the defaults change";

    details.setBand(0, 1300, 1400, 4);
    details.setBand(0, 1000, 1050, 5);
    EXPECT_EQ(bands(details), (std::vector<std::pair<double, double>>{{1000, 1050}, {1100, 1200}, {1300, 1400}}));
    details.setBand(2, 1500, 1600, 6);
    EXPECT_EQ(bands(details), (std::vector<std::pair<double, double>>{{1000, 1050}, {1300, 1400}, {1500, 1600}}))
        << "a changed band moves to its place";

    const std::vector<Rectangle> drawn = frameRectangles();
    ASSERT_EQ(drawn.size(), 3U) << "one rectangle per band, the old ones replaced";
    const double range = xMax - xMin;
    for (const Rectangle& r : drawn) {
        EXPECT_DOUBLE_EQ(r.x, xMin - range);
        EXPECT_DOUBLE_EQ(r.width, 3 * range);
        EXPECT_EQ(r.drawOrder, 1) << "drawn before the curves";
        EXPECT_EQ(r.clipping, 0) << "clipped to the grid area";
    }
    EXPECT_EQ(details.deleteBand(0), 2);
    EXPECT_EQ(frameRectangles().size(), 2U);
    EXPECT_EQ(details.deleteBand(7), 2);
}

TEST_F(XYRftDetails, TextsAreCapturedAndPlacedInsideTheXRange)
{
    const VexTextID_t moved = VexUtilTextCreate(CoordSys_Grid, 10, 50, Units_Frame, 3, "moved");
    VexUtilTextSetMacroFunctionCmd(moved, "25");
    VexUtilTextCreate(CoordSys_Grid, 20, 60, Units_Frame, 3, "kept");
    VexUtilTextCreate(CoordSys_Frame, 50, 90, Units_Frame, 3, "in the frame");
    VexUtilTextCreate(CoordSys_Frame, 50, 95, Units_Frame, 3, "&(AUXFRAME:ZQ_FRAMETITLE)");
    RftDetails details;
    ASSERT_EQ(details.captureTexts(false), 3) << "generated titles are never captured";
    struct Case {
        std::string text;
        double x;
        std::string command;
    };
    const std::vector<Case> captured = {{"moved", 25, "25"}, {"kept", 20, "20"}, {"in the frame", 50, "ZQ"}};
    for (std::size_t i = 0; i < captured.size(); ++i) {
        const StoredText& text = details.getTextAt(static_cast<int>(i));
        EXPECT_EQ(text.text(), captured[i].text);
        EXPECT_DOUBLE_EQ(text.x(), captured[i].x) << captured[i].text;
        EXPECT_EQ(text.macroCommand(), captured[i].command) << captured[i].text;
    }
    ASSERT_EQ(details.captureTexts(true), 3);
    EXPECT_EQ(details.getTextAt(0).macroCommand(), "10") << "reset: the current X";

}

TEST_F(XYRftDetails, TextsOutsideTheXRangeAreDrawnInsideIt)
{
    const std::string path = m_dir->file("details.xml");
    testsupport::writeFile(path, "<Details>\n<Text>\n<String>0;-500;50;4;;middle</String>\n</Text>\n"
                                 "<Text>\n<String>0;-500;50;0;;left</String>\n</Text>\n"
                                 "<Text>\n<String>0;900;50;2;;right</String>\n</Text>\n"
                                 "<Text>\n<String>0;30;50;0;;inside</String>\n</Text>\n</Details>\n");
    RftDetails details;
    ASSERT_TRUE(readDetails(path, details));
    ASSERT_EQ(details.getTextCount(), 4);
    for (VexTextID_t text = VexUtilTextGetBase(); text;) {
        const VexTextID_t next = VexUtilTextGetNext(text);
        VexUtilTextDelete(text);
        text = next;
    }
    details.createTexts();
    const double range = xMax - xMin;
    const std::map<std::string, double> expected = {
        {"middle", xMin + 0.5 * range}, {"left", xMin + 0.02 * range}, {"right", xMax - 0.02 * range}, {"inside", 30}};
    int found = 0;
    for (VexTextID_t text = VexUtilTextGetBase(); text; text = VexUtilTextGetNext(text)) {
        testsupport::EngineText string;
        VexUtilTextGetString(text, string.out());
        double x = 0.0;
        double y = 0.0;
        VexUtilTextGetXYPos(text, &x, &y);
        ASSERT_EQ(expected.count(string.str()), 1U) << string.str();
        EXPECT_NEAR(x, expected.at(string.str()), 1e-9) << string.str();
        ++found;
    }
    EXPECT_EQ(found, 4);
    EXPECT_DOUBLE_EQ(details.getTextAt(0).x(), -500) << "the stored position is unchanged";
}

TEST_F(XYRftDetails, DetailsElementRoundTripAndNestingErrors)
{
    RftDetails details;
    details.setBand(0, 1100, 1200, 3);
    details.setBand(0, 1300, 1350, 4);
    VexUtilTextCreate(CoordSys_Grid, 20, 60, Units_Frame, 3, "note");
    details.captureTexts(false);
    const std::string path = m_dir->file("details.xml");
    const auto write = [&path](const RftDetails& from) {
        FileAbstract file;
        EXPECT_TRUE(file.openReplacing(path));
        from.writeXML(file);
        EXPECT_TRUE(file.commit());
        return testsupport::readFile(path);
    };
    const std::string first = write(details);
    RftDetails copy;
    ASSERT_TRUE(readDetails(path, copy));
    EXPECT_EQ(copy.getBandCount(), 2);
    EXPECT_EQ(copy.getTextCount(), 1);
    EXPECT_EQ(write(copy), first);

    testsupport::writeFile(path, "<Details>\n<Geometry>\n<String>1;0;1;3;0;1;10;5;</String>\n</Text>\n</Details>\n");
    std::vector<std::string> messages;
    const FileMessageHandler previous =
        setFileMessageHandler([&messages](int, const std::string& text) { messages.push_back(text); });
    EXPECT_FALSE(readDetails(path, copy));
    setFileMessageHandler(previous);
    EXPECT_EQ(messages, (std::vector<std::string>{"XML error on line 4"}));

    factoryRegistration.reset();
    testsupport::writeFile(path, first);
    ASSERT_TRUE(readDetails(path, copy)) << "without stored annotations the elements are passed over";
    EXPECT_EQ(copy.getBandCount(), 0);
}
