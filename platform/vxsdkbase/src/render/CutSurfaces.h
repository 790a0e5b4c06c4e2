// Slices and iso-surfaces of 3D field plots: surfaces cut through the volume
// zones the frame shows (ordered volume zones, bricks, tetrahedra; see
// model/SliceCut.h and model/IsoSurface.h), whatever those zones show of
// themselves, drawn in the styles of their group ("SliceAttributes" or
// "IsoSurfaceAttributes", object = the group):
//   "Contour": "Show", "ContourType" (flood; average cell and primary value
//     colour each polygon by its cell; lines, or flood and lines, draw the
//     contour lines of "LineContourGroup" in "Color" and "LineThickness"),
//     "FloodColoring" (contour group 1 to 8, 0 the RGB channels),
//     "UseLightingEffect";
//   "Shade": "Show", "Color", "UseLightingEffect" (polygons not flooded);
//   "Effects": "LightingEffect" (none turns light off; polygons are lit
//     flat), "UseTranslucency" with "SurfaceTranslucency", and
//     "UseValueBlanking": cells value blanking hides are not cut (slices:
//     "ObeySourceZoneBlanking" too);
//   "Mesh": "Show", "Color", "LineThickness": the polygons' outlines;
//   "EdgeLayer" (slices): "Show", "Color", "LineThickness": the outline of
//     each zone's slice.
// The frame's layer switches "ShowContour", "ShowShade", "ShowMesh",
// "UseLightingEffect" and "UseTranslucency" apply as to zones.
#pragma once

#include "model/CutSurface.h"
#include "render/Contours.h"
#include "render/FieldParts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {
namespace field {

struct CutSurfaceStyle {
    bool flood = false;
    int coloring = 1;
    int contourType = ContourType_Flood;
    bool floodLight = true;
    bool shade = false;
    int shadeColor = 7;
    bool shadeLight = true;
    float alpha = 1.0f;
    bool mesh = false;
    int meshColor = 0;
    double meshThickness = 0.1;
    bool edge = false;
    int edgeColor = 0;
    double edgeThickness = 0.1;
    bool lines = false;
    ContourLineStyle line;
    bool blanking = true;

    std::string text() const;
};

// The styles of group number of "SliceAttributes" or "IsoSurfaceAttributes".
CutSurfaceStyle cutSurfaceStyle(const Frame &frame, const std::string &group, int number);

// One zone's part of a slice or iso-surface, ready to draw.
struct CutDraw {
    Zone *zone = nullptr;
    std::shared_ptr<const CutSurface> surface;
    CutSurfaceStyle style;
    std::string name; // of its geometry and display lists
    std::string key;  // what its geometry was made from
    double anchor[3] = {0, 0, 0};
};

// What a cut is made of: the zone drawn (coordinates, anchor) and the
// blanking it obeys.
struct CutSource {
    const ZoneDraw *zone = nullptr;
    ZoneCoordinates coords;
    const std::vector<uint8_t> *shown = nullptr; // the cells it shows (empty: every cell)
    std::string key;                             // the zone's part of a cut's key
};
// The volume zones of the drawing that can be cut, each with the blanking
// the group's style asks for.
std::vector<CutSource> cutSources(FieldPass &p, const std::vector<ZoneDraw> &zones, bool blanking);

// One source's part of a cut, named name (unique in the frame) and made
// from what key says: its geometry is kept, or made again by make.
CutDraw cutDraw(FieldPass &p, const CutSource &source, const CutSurfaceStyle &style, const std::string &name,
                const std::string &key, const std::function<void(CutSurface &)> &make);

// The slices (Slices.cpp) and iso-surfaces (IsoSurfaces.cpp) the frame
// shows; none in 2D.
std::vector<CutDraw> slicesToDraw(FieldPass &p, const std::vector<ZoneDraw> &zones);
std::vector<CutDraw> isoSurfacesToDraw(FieldPass &p, const std::vector<ZoneDraw> &zones);

// The polygons (opaque ones, or translucent ones in the translucent pass).
void drawCutSurfaceBody(FieldPass &p, const CutDraw &cut, bool translucentPass);
// The mesh, outline and contour lines.
void drawCutSurfaceLines(FieldPass &p, const CutDraw &cut, std::vector<ContourLabelSite> &labels);

} // namespace field
} // namespace vx
