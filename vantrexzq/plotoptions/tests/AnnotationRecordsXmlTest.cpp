#include <zqplotoptions/OpGeom.h>
#include <zqplotoptions/OpText.h>
#include <zqplotoptions/XmlValueNames.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

using namespace vantrexzq;

namespace {

class AnnotationRecordsXmlTest : public ::testing::Test {
protected:
    void write(const std::function<void(FileAbstract&)>& writer)
    {
        FileAbstract file;
        ASSERT_TRUE(file.open(path, "w"));
        writer(file);
    }
    void writeText(const std::string& text) { std::ofstream(path) << text; }
    // Passes over the tokens up to the first opening tag of the name, pushes
    // it and hands the file to the reader (false when the tag never comes).
    bool read(const std::string& name, const std::function<bool(XMLFile&)>& reader)
    {
        XMLFile file;
        if (!file.open(path.c_str(), "r"))
            return false;
        std::string token;
        int kind = 0;
        while (file.readToken(token, kind))
            if (kind == XmlOpenTagToken && token == name) {
                file.openElement(token);
                return reader(file);
            }
        return false;
    }

    testsupport::TempDir dir{"zqannotations"};
    std::string path = dir.file("records.xml");
};

} // namespace

TEST_F(AnnotationRecordsXmlTest, ValueNameTables)
{
    struct Case {
        XmlValueTable table;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {XmlValueTable::Color, 0, "BLACK"},          {XmlValueTable::Color, 8, "CUSTOM1"},
        {XmlValueTable::Color, 63, "CUSTOM56"},      {XmlValueTable::Anchor, 8, "HEADRIGHT"},
        {XmlValueTable::CoordSystem, 3, "PAPER"},    {XmlValueTable::SizeUnits, 2, "POINT"},
        {XmlValueTable::TextBox, 2, "HOLLOW"},       {XmlValueTable::GeometryType, 6, "IMAGE"},
        {XmlValueTable::ImageFilter, 9, "GAUSSIAN"}, {XmlValueTable::Font, 10, "COURIERBOLD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, xmlValueName(c.table, c.value));
        EXPECT_EQ(c.value, xmlValueOf(c.table, c.name)) << c.name;
    }
    // Values without a name, and the fallbacks of unknown names.
    EXPECT_EQ("#ERROR#", xmlValueName(XmlValueTable::CoordSystem, 2));
    EXPECT_EQ("#ERROR#", xmlValueName(XmlValueTable::GeometryType, 5));
    EXPECT_EQ("#ERROR#", xmlValueName(XmlValueTable::Color, 64));
    EXPECT_EQ(1, xmlValueOf(XmlValueTable::CoordSystem, "NOWHERE"));
    EXPECT_EQ(1, xmlValueOf(XmlValueTable::SizeUnits, "NOWHERE"));
    EXPECT_EQ(2, xmlValueOf(XmlValueTable::GeometryType, "NOWHERE"));
    EXPECT_EQ(0, xmlValueOf(XmlValueTable::Font, "NOWHERE"));
}

TEST_F(AnnotationRecordsXmlTest, TextRoundTrip)
{
    OpText text;
    text.text = "Field <rates> & \"totals\"";
    text.setStyle(3, 5, 2, 1, 15.0, 2.5);
    text.setPosition(12.5, 80.25, 0.0, 6);
    text.boxColor = 2;
    text.boxFillColor = 4;
    text.boxLineThickness = 0.3;
    text.boxMargin = 1.5;
    write([&text](FileAbstract& file) { text.writeXML(file); });

    OpText read;
    ASSERT_TRUE(this->read("Text", [&read](XMLFile& file) { return read.readXML(file); }));
    EXPECT_EQ(text.text, read.text);
    EXPECT_EQ(3, read.color);
    EXPECT_EQ(5, read.font);
    EXPECT_EQ(2, read.sizeUnits);
    EXPECT_EQ(1, read.boxType);
    EXPECT_DOUBLE_EQ(15.0, read.angle);
    EXPECT_DOUBLE_EQ(2.5, read.height);
    EXPECT_DOUBLE_EQ(12.5, read.x);
    EXPECT_DOUBLE_EQ(80.25, read.y);
    EXPECT_EQ(6, read.anchor);
    EXPECT_EQ(2, read.boxColor);
    EXPECT_EQ(4, read.boxFillColor);
    EXPECT_DOUBLE_EQ(0.3, read.boxLineThickness);
    EXPECT_DOUBLE_EQ(1.5, read.boxMargin);
    EXPECT_TRUE(read.isFrameCoordinates());
}

TEST_F(AnnotationRecordsXmlTest, GeometryRoundTrip)
{
    OpGeom geometry;
    geometry.geomType = 4; // ellipse
    geometry.coordSys = 3;
    geometry.color = 1;
    geometry.fillColor = 9;
    geometry.isFilled = true;
    geometry.linePattern = 2;
    geometry.lineThickness = 0.25;
    geometry.x = 20.0;
    geometry.y = 30.0;
    geometry.width = 12.0;
    geometry.height = 6.0;
    geometry.numEllipsePoints = 72;
    write([&geometry](FileAbstract& file) { geometry.writeXML(file); });

    OpGeom read;
    ASSERT_TRUE(this->read("Geometry", [&read](XMLFile& file) { return read.readXML(file); }));
    EXPECT_TRUE(read.sameAs(geometry));
    EXPECT_EQ(72, read.numEllipsePoints);
    EXPECT_EQ(3, read.coordSys);
}

TEST_F(AnnotationRecordsXmlTest, MisplacedClosingTagFailsTheRead)
{
    writeText("<Text><String><![CDATA[x]]></String></Geometry></Text>\n");
    OpText read;
    EXPECT_FALSE(this->read("Text", [&read](XMLFile& file) { return read.readXML(file); }));
}
