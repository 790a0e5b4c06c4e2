#pragma once
// One geometry annotation of a frame as a plain record: shape, position,
// size, line and fill. It holds no engine identifier and can be created in
// the current frame any number of times; captureFrom and create take the
// engine lock. Written and read as the "Geometry" element.

#include <zqplotoptions/zqplotoptions_export.h>

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vantrexzq {

class FileAbstract;
class XMLFile;

class ZQPLOTOPTIONS_EXPORT OpGeom {
public:
    OpGeom() = default;
    // The defaults, then captureFrom(geometry).
    explicit OpGeom(VexGeomID_t geometry);
    virtual ~OpGeom();
    OpGeom(const OpGeom&) = default;
    OpGeom& operator=(const OpGeom&) = default;

    // Empties image file and macro command; a valid engine geometry then
    // gives its type, line colour, fill (and fill colour when filled),
    // anchor, macro command and the size of its shape. The engine does not
    // answer line pattern, thickness or coordinate system: those keep their
    // values.
    void captureFrom(VexGeomID_t geometry);
    // The geometry in the current frame (rectangles, squares, circles,
    // ellipses and images); 0 for another type or when the engine refuses.
    VexGeomID_t create() const;
    // Every field but the macro command equal (doubles exactly).
    bool sameAs(const OpGeom& other) const;

    // A rectangle in grid coordinates.
    void setRectangle(double x, double y, double width, double height);
    void setFillColor(int color);
    bool isFrameCoordinates() const { return coordSys == 1; }

    // The "Geometry" element.
    void writeXML(FileAbstract& file) const;
    // Just after the opening "Geometry" tag (pushed by the caller).
    bool readXML(XMLFile& file);

    // 0 line segments, 1 rectangle, 2 square, 3 circle, 4 ellipse, 6 image.
    int geomType = 2;
    // 0 grid, 1 frame, 3 paper.
    int coordSys = 1;
    int color = 0;
    int fillColor = 7;
    int linePattern = 0;
    int resizeFilter = 0;
    bool isFilled = false;
    bool useRatio = false;
    double x = 50.0;
    double y = 50.0;
    double z = 0.0;
    double lineThickness = 0.1;
    double patternLength = 1.0;
    std::string imageFile;
    std::string macroCmd;
    // Rectangle and ellipse width, square size, circle radius, image width.
    double width = 10.0;
    double height = 10.0;
    int numEllipsePoints = 0;
};

} // namespace vantrexzq
