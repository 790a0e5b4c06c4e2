// What the field plot files share (render/FieldPlot.h is their public face):
// the zones a plot draws with their styles and coordinates, the values that
// flood them, the frame's transform, and the drawing of one zone's parts.
// Only the field plot files include it:
//   FieldPlot.cpp      the frame: transform, light, passes, lists, axes
//   FieldZones.cpp     which zones are drawn, with which styles
//   FieldColoring.cpp  flood values and the colour map as a texture
//   FieldFaces.cpp     faces, lines, mesh and edges of a zone as vertex meshes
//   FieldScatter.cpp   scatter symbols
//   FieldLabels.cpp    data labels of nodes and cells
//   Contours.cpp       contour lines and their labels
//   Slices.cpp, IsoSurfaces.cpp, CutSurfaces.cpp
//                      slices and iso-surfaces through volume zones
//   Axes3D.cpp         the 3D axis box and the orientation axis
//   Streamtraces.cpp   stream traces
// (the projection, the display lists and the vertex buffers have headers of
// their own: render/FieldProjection.h, render/DisplayLists.h,
// render/VertexBuffers.h).
#pragma once

#include "core/Hash.h"
#include "core/VecMath.h"
#include "model/Maps.h"
#include "model/Model.h"
#include "model/ZoneValues.h"
#include "render/Canvas.h"
#include "render/ColorMaps.h"
#include "render/DisplayLists.h"
#include "render/FieldProjection.h"
#include "render/PickBuffer.h"
#include "render/VertexBuffers.h"
#include "render/ZoneGeometry.h"

#include <opengl_interface/OpenGLInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vx {

struct FrameDrawContext;

struct Frame;
struct Zone;

namespace field {

using GL = vantrex::sdk::rendering::OpenGLInterface;

// Where a field plot is drawn: the frame's rectangle in GL window
// coordinates (origin at the bottom left of the target).
struct FieldTarget {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Canvas *canvas = nullptr;
    // Lists and vertex buffers kept in the current context; null in the
    // pick pass and when nothing is to be kept.
    DisplayListCache *lists = nullptr;
    VertexBufferCache *buffers = nullptr;
    PickIds *pick = nullptr;
};

struct ZoneStyle {
    bool flood = false;
    int coloring = 1; // contour group 1..8, 0 RGB
    int contourType = ContourType_Flood;
    bool shade = false;
    int shadeColor = 7;
    bool floodLight = true;
    bool shadeLight = true;
    int effect = LightingEffect_Paneled;
    float alpha = 1.0f;
    bool mesh = false;
    int meshColor = 0;
    double meshThickness = 0.1;
    int meshPattern = 0;
    double meshPatternLength = 2.0;
    bool edge = false;
    int edgeType = EdgeType_Borders;
    int edgeColor = 0;
    double edgeThickness = 0.1;
    bool scatter = false;
    int scatterShape = GeomShape_Square;
    int scatterColor = 0;
    int scatterFillMode = FillMode_None;
    int scatterFillColor = 0;
    double scatterSize = 1.5;
    double scatterThickness = 0.1;
    bool scatterFilled = false;    // filled in the fill colour also with fill mode none
    bool scatterSizeByVar = false; // sized by the frame's "GlobalScatter" "Var"
    int points = PointsToPlot_SurfaceNodes;
    bool blanking = true;
    int surfaces = SurfacesToPlot_BoundaryFaces;
    SurfaceChoice surfaceChoice; // the surfaces and plane ranges of volume zones (3D)
    // Contour lines (contour type lines, or flood and lines) at the levels
    // of contour group lineGroup; a lineColor below 0 draws each level in
    // its colour in that group's map.
    bool lines = false;
    int lineGroup = 1;
    int lineColor = 0;
    double lineThickness = 0.1;
    int linePattern = 0;
    double linePatternLength = 2.0;

    // A hash of the styles the surfaces show.
    uint64_t surfaceKey() const
    {
        Hash h;
        for (int v : {static_cast<int>(flood), coloring, contourType, static_cast<int>(shade), shadeColor,
                      static_cast<int>(floodLight), static_cast<int>(shadeLight), effect,
                      static_cast<int>(blanking)})
            h.value(v);
        h.value(alpha);
        h.text(surfaceChoice.key());
        return h.h;
    }

    std::string text() const
    {
        std::ostringstream s;
        s.precision(17);
        s << flood << ',' << coloring << ',' << contourType << ',' << shade << ',' << shadeColor << ',' << floodLight
          << shadeLight << ',' << effect << ',' << alpha << ',' << mesh << ',' << meshColor << ',' << edge << ','
          << edgeType << ',' << edgeColor << ',' << blanking << ',' << surfaceChoice.key();
        return s.str();
    }
};

// The styles of a zone of the frame shown by field map m.
ZoneStyle zoneStyle(const Frame &f, const FieldMap *m);
// The value of a style of field map m (its default without a map).
double fieldMapValue(const FieldMap *m, const char *path);

struct ZoneDraw {
    Zone *zone = nullptr;
    VexEntIndex_t number = 0;
    const FieldMap *map = nullptr;
    ZoneStyle style;
    std::shared_ptr<const ZoneTopology> topo;
    ZoneValues coord[3];
    bool hasCoord[3] = {false, false, false};
    double anchor[3] = {0, 0, 0};
    std::string coordKey;
    // A hash of the topology, the coordinates and the anchor: what the
    // vertices drawn for the zone stand on.
    uint64_t geometryKey = 0;

    Vec3f at(LgIndex_t n) const
    {
        Vec3f p;
        if (hasCoord[0])
            p.x = static_cast<float>(coord[0](n) - anchor[0]);
        if (hasCoord[1])
            p.y = static_cast<float>(coord[1](n) - anchor[1]);
        if (hasCoord[2])
            p.z = static_cast<float>(coord[2](n) - anchor[2]);
        return p;
    }
};

// The zones of the active field maps that can be drawn, with their styles,
// coordinates and topology (FieldZones.cpp).
std::vector<ZoneDraw> zonesToDraw(Frame &frame, const FieldProjection &proj);

// ---- flooding (FieldColoring.cpp) -------------------------------------------------------------

// Colouring of the zones by the contour groups used in this drawing.
struct Colorings {
    Frame &frame;
    std::map<int, std::unique_ptr<ContourColoring>> groups;
    explicit Colorings(Frame &f) : frame(f) {}
    const ContourColoring &of(int group)
    {
        auto &p = groups[group];
        if (!p)
            p = std::make_unique<ContourColoring>(frame, group);
        return *p;
    }
};

// The values a zone is flooded by, or none.
struct FloodValues {
    const ContourColoring *coloring = nullptr;
    ZoneValues value;      // the contour variable
    ZoneValues channel[3]; // RGB
    bool nodal = false;
    bool average = false;
    // Nodal values go through the colour map as a texture, so that colours
    // between the corners follow the map (and its bands).
    bool textured = false;
    std::string key;

    bool active() const { return coloring != nullptr; }
};

FloodValues floodValues(ZoneDraw &z, Colorings &colorings);
// Binds (and makes or remakes) the colouring's texture in the current
// context and enables texturing.
void bindColoringTexture(GL &gl, const ContourColoring &c);
// The texture coordinate within the texture's texels (a continuous map
// reaches its end colours at the ends).
float texelCoord(const ContourColoring &c, double v);
// Colour and cut-off of one value position.
struct Shade {
    Rgb8 color;
    bool cut = false;
};

Shade shadeAt(const FloodValues &fv, LgIndex_t index0);
double floodScalar(const FloodValues &fv, LgIndex_t index0);

// ---- line styles and colours ------------------------------------------------------------------

inline float thicknessPixels(double framePercent, int frameHeightPixels)
{
    return std::max(1.0f, static_cast<float>(framePercent / 100.0 * frameHeightPixels));
}

inline void applyPattern(Canvas &canvas, int pattern, double patternLength, int frameHeightPixels)
{
    canvas.linePattern(static_cast<LinePattern_e>(pattern), patternLength / 100.0 * frameHeightPixels);
}

inline void setColor(GL &gl, Rgb8 c, float alpha)
{
    const GLfloat v[4] = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha};
    gl.glColor4fv(v);
}

inline void setPickColor(GL &gl, uint32_t id)
{
    GLfloat v[4] = {0, 0, 0, 1};
    PickIds::color(id, v);
    gl.glColor4fv(v);
}

// ---- a zone's parts (FieldFaces.cpp, FieldScatter.cpp) ----------------------------------------

// The unnormalised normal of a face (Newell) with corners p, turned outwards
// (flipped set) for faces of volume elements.
Vec3f faceNormal(const ZoneDraw &z, const ZoneFace &f, const Vec3f *p, bool &flipped);

// Which faces a pass draws.
enum class FaceSet { All, Flooded, CutOff };

// The faces of a zone: flooded, shaded, or (pick) in the colours of their
// elements. Textured flooding draws the flooded faces with texture
// coordinates and leaves the cut-off ones to a pass of their own.
VertexMesh faceMesh(const ZoneDraw &z, bool threeD, const FloodValues *fv, bool light, bool gouraud,
                    const Rgb8 &shadeColor, bool shade, uint32_t pickFirst, FaceSet which = FaceSet::All);
// The segments of a line zone.
VertexMesh segmentMesh(const ZoneDraw &z, const FloodValues *fv, const Rgb8 &lineColor, uint32_t pickFirst);
// The edges of the shown faces.
VertexMesh meshLines(const ZoneDraw &z, bool threeD, const Rgb8 &color);
// The borders and creases the zone's edge layer asks for.
VertexMesh borderLines(const ZoneDraw &z, const Rgb8 &color);

// ---- the frame's transform (FieldPlot.cpp) ----------------------------------------------------

struct FrameSetup {
    bool threeD = false;
    FieldProjection proj;
    double zCentre = 0.0;
    double zScale = 1.0; // 2D: Z to depth units
    double nearDist = 0.1, farDist = 10.0;
};

// The model-view matrix for vertices given relative to anchor.
void loadModelView(GL &gl, const FrameSetup &s, const double anchor[3]);

// What the passes over the frame's zones share.
struct FieldPass {
    GL &gl;
    Frame &frame;
    const FieldTarget &target;
    FrameSetup &setup;
    Colorings &colorings;
    Rgb8 background;
};

// The meshes a zone keeps in the vertex buffers of a frame's drawing.
enum ZoneMeshPart : uint32_t { ZoneFaces = 1, ZoneCutFaces, ZoneLines, ZoneMesh, ZoneEdges };

// Draws the mesh kept under the object's part in the frame's drawing, made
// by build (returning a VertexMesh) when the signature changes; without a
// cache made and drawn at once.
template <class Build>
void drawMesh(GL &gl, VertexBufferCache *buffers, const Frame &frame, uint64_t object, uint32_t part,
              uint64_t signature, Build &&build)
{
    if (buffers)
        buffers->draw(gl, {frame.id, object, part}, signature, build);
    else
        drawVertexMesh(gl, build());
}

// Calls a list made by build, or runs build directly without a cache.
template <class Build>
void drawList(GL &gl, DisplayListCache *lists, const Frame &frame, const std::string &key, const std::string &signature,
              Build &&build)
{
    if (lists) {
        const unsigned name = lists->list(gl, frame.id, key, signature, build);
        if (name) {
            gl.glCallList(name);
            return;
        }
    }
    build();
}

// The wedges of pie-chart symbols: the variables of the frame's included
// "GlobalScatter" "PieCharts" "Wedge"s with their colours, and the number
// of points on a whole circle ("GlobalScatter" "NumCirclePoints").
struct PieChart {
    std::vector<ZoneValues> values;
    std::vector<Rgb8> colors;
    int circlePoints = 20;
    bool empty() const { return values.empty(); }
};
// The wedges of the zone's pie charts; empty when its symbol shape is
// another or no included wedge has a variable with a value at every node.
PieChart pieChartOf(const Frame &frame, const ZoneDraw &z);

// Draws the zone's scatter symbols, facing the viewer, in the zone's
// model-view matrix. halfRight and halfUp are half a symbol along the
// screen's right and up directions in the zone's (unscaled) coordinates;
// sizes, when given, scales each node's symbol (0 leaves it out). With pie
// wedges each symbol is a circle cut into the wedges' shares of the sum of
// their (positive) values at the node, clockwise from the top in wedge
// order, outlined in the symbol colour.
void drawScatter(GL &gl, const ZoneDraw &z, const Vec3f &halfRight, const Vec3f &halfUp, int frameHeightPixels,
                 const Rgb8 &background, uint32_t pickFirst, const std::vector<float> *sizes = nullptr,
                 const PieChart *pie = nullptr);
// Half a scatter symbol along the screen's right and up directions, in a
// zone's unscaled grid coordinates.
void symbolAxes(const FrameSetup &s, const ZoneStyle &style, Vec3f &halfRight, Vec3f &halfUp);
// Symbols sized by a variable: each node's size over the style's size, from
// the node's value v of the frame's "GlobalScatter" "Var" (1-based): |v|
// times "RelativeSize" grid units along X with "RelativeSizeInGridUnits",
// else |v| times "RelativeSize" tenths of the frame height. Empty when the
// variable has no value at every node.
std::vector<float> scatterSizes(const Frame &frame, const FrameSetup &s, const ZoneDraw &z);

// A node whose symbol is line art from the frame's provider, drawn flat
// over the plot (render/LineArtSymbols.h).
struct LineArtSite {
    VexEntIndex_t zone = 0;
    LgIndex_t point = 0; // from 1
    double at[3] = {0, 0, 0};
    double sizePercent = 0.0; // of the frame height
};
// The line-art sites of a zone whose symbol shape is line art; empty when
// it has another shape or the frame's provider does not answer (the
// symbols are then drawn as circles).
std::vector<LineArtSite> lineArtSites(const Frame &frame, const ZoneDraw &z, const std::vector<float> *sizes);
// Draws the sites' line art at their points, in the canvas's pixel space.
void drawLineArtSites(FrameDrawContext &context, const FrameSetup &s, const std::vector<LineArtSite> &sites);

// Data labels ("GlobalScatter" "DataLabels", FieldLabels.cpp): with
// "ShowNodeLabels" at the zone's drawn nodes, with "ShowCellLabels" at the
// centres of the cells with drawn faces; every "IndexSkip"-th index in each
// direction of ordered zones (every one-in-skip of finite-element zones).
// "LabelType" 0 shows the node or cell number (from 1), 1 the value of
// "NodeLabelVar" (nodal) or "CellLabelVar" (cell-centred) in "NumFormat".
// Labels take "TextShape", "Color", and with "IncludeBox" a box filled with
// the frame's background.
struct DataLabelSite {
    double at[3] = {0, 0, 0};
    std::string text;
};
std::vector<DataLabelSite> dataLabelSites(const Frame &frame, const ZoneDraw &z);
void drawDataLabels(FrameDrawContext &context, const FrameSetup &s, const std::vector<DataLabelSite> &sites);

} // namespace field
} // namespace vx
