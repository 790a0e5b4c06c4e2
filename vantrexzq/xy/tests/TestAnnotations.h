// Stand-ins of the stored texts and geometries of the plot style options
// and of their factory: the fields the RFT details overlay uses, made from
// and into the engine's texts and rectangles, saved as one "String" element
// each. The engine keeps no fill of a geometry that can be read back, so
// the factory remembers the fill of the rectangles it made.
#pragma once

#include <zqxy/AnnotationService.h>

#include <map>
#include <string>
#include <vector>

namespace xytest {

class TestText : public vantrexzq::StoredText {
public:
    int coord = 0;
    double xPosition = 0.0;
    double yPosition = 0.0;
    int anchorValue = 0;
    std::string string;
    std::string command;

    std::unique_ptr<vantrexzq::StoredText> clone() const override { return std::make_unique<TestText>(*this); }
    int coordSys() const override { return coord; }
    double x() const override { return xPosition; }
    void setX(double x) override { xPosition = x; }
    int anchor() const override { return anchorValue; }
    std::string text() const override { return string; }
    std::string macroCommand() const override { return command; }
    void setMacroCommand(const std::string& text) override { command = text; }
    void create() const override;
    void writeXML(vantrexzq::FileAbstract& file) const override;
    bool readXML(vantrexzq::XMLFile& file) override;
};

class TestGeometry : public vantrexzq::StoredGeometry {
public:
    int typeValue = 1;
    int coord = 0;
    bool filled = false;
    int fill = 0;
    double ax = 0.0;
    double ay = 0.0;
    double w = 0.0;
    double h = 0.0;
    std::string command;

    std::unique_ptr<vantrexzq::StoredGeometry> clone() const override
    {
        return std::make_unique<TestGeometry>(*this);
    }
    int type() const override { return typeValue; }
    void setType(int type) override { typeValue = type; }
    int coordSys() const override { return coord; }
    void setCoordSys(int coordSys) override { coord = coordSys; }
    bool isFilled() const override { return filled; }
    void setFilled(bool on) override { filled = on; }
    int fillColor() const override { return fill; }
    void setFillColor(int color) override { fill = color; }
    double anchorX() const override { return ax; }
    double anchorY() const override { return ay; }
    void setAnchor(double x, double y) override
    {
        ax = x;
        ay = y;
    }
    double width() const override { return w; }
    double height() const override { return h; }
    void setSize(double width, double height) override
    {
        w = width;
        h = height;
    }
    void setMacroCommand(const std::string& text) override { command = text; }
    VexGeomID_t create() const override;
    void writeXML(vantrexzq::FileAbstract& file) const override;
    bool readXML(vantrexzq::XMLFile& file) override;
};

class TestAnnotationFactory : public vantrexzq::XYAnnotationFactoryInterface {
public:
    std::unique_ptr<vantrexzq::StoredText> newText() const override { return std::make_unique<TestText>(); }
    std::unique_ptr<vantrexzq::StoredText> textFromEngine(VexTextID_t text) const override;
    std::unique_ptr<vantrexzq::StoredGeometry> newGeometry() const override
    {
        return std::make_unique<TestGeometry>();
    }
    std::unique_ptr<vantrexzq::StoredGeometry> geometryFromEngine(VexGeomID_t geometry) const override;

    // The fill colour of the rectangles made through TestGeometry::create.
    static std::map<VexGeomID_t, int>& fills();
};

} // namespace xytest
