// Text and geometry annotations of a frame. Each carries an identifier from
// the unique-id counter, so that a handle of a deleted annotation never names
// a newer one. The lists keep creation order (first = bottom).
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <memory>
#include <string>
#include <vector>

namespace vx {

struct Frame;

struct Text {
    VexTextID_t id = 0;
    std::string text;
    CoordSys_e coordSys = CoordSys_Frame;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    bool is3D = false; // anchored at a grid point of a 3D plot
    Units_e sizeUnits = Units_Point;
    double height = 14.0;
    Font_e font = Font_Helvetica;
    VexColorIndex_t color = 0;
    double angle = 0.0; // degrees
    TextAnchor_e anchor = TextAnchor_Left;
    double lineSpacing = 1.0;
    TextBox_e boxType = TextBox_None;
    double boxMargin = 20.0; // percent of the text height
    VexColorIndex_t boxColor = 0;
    VexColorIndex_t boxFillColor = 7;
    double boxLineThickness = 0.1;
    std::string macroCommand;
    bool attached = false;
    VexEntIndex_t zoneOrMap = 0;
    int32_t scope = 1;    // 0 global (all frames linked), 1 this frame
    int32_t clipping = 0; // 0 clip to the viewport, 1 to the frame
};

struct Point3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct Geom {
    VexGeomID_t id = 0;
    GeomType_e type = GeomType_LineSegs;
    CoordSys_e coordSys = CoordSys_Frame;
    Point3 anchor;
    // Rectangle and image: width and height; square: size in width; circle:
    // radius in width; ellipse: horizontal and vertical semi-axes.
    double width = 0.0;
    double height = 0.0;
    int32_t ellipsePoints = 72;
    // Polylines: the points relative to the anchor (2D); 3D polylines and
    // line segments: grid points, the first of them equal to the anchor.
    std::vector<Point3> points;
    VexColorIndex_t color = 0;
    VexColorIndex_t fillColor = 7;
    bool isFilled = false;
    LinePattern_e linePattern = LinePattern_Solid;
    double patternLength = 2.0;
    double lineThickness = 0.1;
    std::string macroCommand;
    std::string imageFile;
    int32_t resizeFilter = 0; // stored; the renderer scales smoothly
    bool keepAspectRatio = true;
    double imageAspect = 1.0; // height over width of the picture
    int32_t scope = 1;
    int32_t clipping = 0;
    int32_t drawOrder = 0; // 0 after the data, 1 before it
};

struct FrameAnnotations {
    std::vector<std::unique_ptr<Text>> texts;
    std::vector<std::unique_ptr<Geom>> geoms;
};

// Lookups over every frame of every page; null (and the last error set)
// when the identifier names no annotation any more.
Text *findText(VexTextID_t id, const char *functionName, Frame **owner = nullptr);
Geom *findGeom(VexGeomID_t id, const char *functionName, Frame **owner = nullptr);

// New annotations in the current frame; null (and the last error set) when
// there is no frame.
Text *addText(const char *functionName);
Geom *addGeom(GeomType_e type, const char *functionName);

bool deleteText(VexTextID_t id, const char *functionName);
bool deleteGeom(VexGeomID_t id, const char *functionName);

// The annotation after id in its frame, 0 at the end.
VexTextID_t nextText(VexTextID_t id);
VexGeomID_t nextGeom(VexGeomID_t id);

// Marks the owner's page for a redraw and the layout as changed.
void annotationChanged(Frame *owner);

} // namespace vx
