#pragma once
// The stored texts and geometries of the plot style options as the RFT
// details overlay keeps them, and the factory that makes them. The plot style
// options implement them and register the factory with
// Service<XYAnnotationFactoryInterface>; without it the overlays hold nothing.

#include <zqxy/zqxy_export.h>

#include <vxsdkbase/VexTypes.h>

#include <memory>
#include <string>

namespace vantrexzq {

class FileAbstract;
class XMLFile;

class ZQXY_EXPORT StoredText {
public:
    virtual ~StoredText();
    virtual std::unique_ptr<StoredText> clone() const = 0;
    // 0 grid (axis) coordinates, 1 frame coordinates.
    virtual int coordSys() const = 0;
    virtual double x() const = 0;
    virtual void setX(double x) = 0;
    virtual int anchor() const = 0;
    virtual std::string text() const = 0;
    virtual std::string macroCommand() const = 0;
    virtual void setMacroCommand(const std::string& command) = 0;
    // Creates the text in the current frame.
    virtual void create() const = 0;
    // The element "Text".
    virtual void writeXML(FileAbstract& file) const = 0;
    virtual bool readXML(XMLFile& file) = 0;
};

class ZQXY_EXPORT StoredGeometry {
public:
    virtual ~StoredGeometry();
    virtual std::unique_ptr<StoredGeometry> clone() const = 0;
    // 1 rectangle.
    virtual int type() const = 0;
    virtual void setType(int type) = 0;
    virtual int coordSys() const = 0;
    virtual void setCoordSys(int coordSys) = 0;
    virtual bool isFilled() const = 0;
    virtual void setFilled(bool filled) = 0;
    virtual int fillColor() const = 0;
    virtual void setFillColor(int color) = 0;
    virtual double anchorX() const = 0;
    virtual double anchorY() const = 0;
    virtual void setAnchor(double x, double y) = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setSize(double width, double height) = 0;
    virtual void setMacroCommand(const std::string& command) = 0;
    // Creates the geometry in the current frame; 0 when it could not.
    virtual VexGeomID_t create() const = 0;
    // The element "Geometry".
    virtual void writeXML(FileAbstract& file) const = 0;
    virtual bool readXML(XMLFile& file) = 0;
};

class ZQXY_EXPORT XYAnnotationFactoryInterface {
public:
    static constexpr const char* serviceName = "The stored annotations";
    virtual ~XYAnnotationFactoryInterface();
    virtual std::unique_ptr<StoredText> newText() const = 0;
    virtual std::unique_ptr<StoredText> textFromEngine(VexTextID_t text) const = 0;
    virtual std::unique_ptr<StoredGeometry> newGeometry() const = 0;
    virtual std::unique_ptr<StoredGeometry> geometryFromEngine(VexGeomID_t geometry) const = 0;
};

ZQXY_EXPORT XYAnnotationFactoryInterface* xyAnnotationFactory();

} // namespace vantrexzq
