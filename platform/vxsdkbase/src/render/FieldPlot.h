// 2D and 3D field plots (plot types 2 and 1) drawn through the OpenGL
// interface.
//
// 2D: X and Y from the 2D axis assignment ("TwoDAxis" "XDetail"/"YDetail"
// "VarNum") over the axis ranges, shown in the grid area ("TwoDAxis"
// "ViewportPosition", frame percent) and clipped to it. Ordered zones draw
// their cells as quadrilaterals, quadrilateral and triangle zones their
// elements, line zones lines, and volume zones (ordered IJK zones, bricks,
// tetrahedra) their exposed faces seen from above: the faces facing +Z, the
// highest in front.
// 3D: the frame's 3D view (model/View.h); volume zones draw their exposed
// faces, surfaces all their elements, line zones lines; depth test, light
// ("Paneled" from face normals, "Gouraud" from node normals averaged over
// the faces), translucency by alpha blending after the opaque zones.
//
// Per zone (the zones of the active field maps, by the styles of their
// field map and the frame's layer switches):
//   flood ("Contour", contour type other than lines, which are not drawn)
//     by the contour group of "FloodColoring" (1 to 8; 0 colours by the RGB
//     channel variables): cell-centred values colour whole elements, nodal
//     values go through the colour map as a texture coordinate per corner
//     (average cell: the corners' mean colours the element); elements the
//     cut-offs leave out are shaded when the shade layer is on;
//   shade with one colour ("Shade" "Color");
//   "Surfaces" "SurfacesToPlot" 10 (none) draws no surfaces; every other
//     choice draws the exposed faces;
//   mesh: the edges of the shown faces; line zones draw their lines in the
//     mesh colour and thickness unless flooded;
//   edges ("EdgeLayer"): the borders of surfaces (edges of one shown face)
//     and the creases of volumes (edges between faces meeting at more than
//     45 degrees), by "EdgeType";
//   scatter symbols at the nodes ("Scatter", shape, size in frame percent,
//     outline colour and fill).
// Value blanking ("FieldMap" "Effects" "UseValueBlanking") removes
// elements; the faces next to a removed element become exposed.
//
// 2D plots also draw their axes and grid lines (render/Axes.h, "TwoDAxis"),
// and every field plot the legends of the contour groups it floods with
// (render/ContourLegend.h).
//
// Line thicknesses are frame percent of the frame height, at least one
// pixel. The surfaces, lines, mesh and edges of each zone are display lists
// of the context (remade when the zone's data, its topology or the styles
// they show change); the pick pass draws without lists.
//
// drawFieldPlot(FrameDrawContext &) is declared in render/FrameDraw.h.
#pragma once

#include "model/View.h"
#include "render/FrameDraw.h"
#include "render/GlLoader.h"

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vx {

struct Frame;
class PickIds;

// Display lists kept in one OpenGL context (one per context, in its
// ContextStore). Lists are compiled when their signature changes and
// deleted when the frame that made them no longer uses them. Every call
// needs that context current.
class DisplayListCache {
public:
    DisplayListCache() = default;
    DisplayListCache(const DisplayListCache &) = delete;
    DisplayListCache &operator=(const DisplayListCache &) = delete;

    // The list named key in the frame's drawing; its content is compiled
    // by build when the signature differs from the one it was compiled
    // with. 0 when no list can be made (build is then not called).
    template <class Build>
    unsigned list(OpenGLInterface &gl, VexUniqueID_t frameID, const std::string &key, const std::string &signature,
                  Build &&build)
    {
        bool compile = false;
        const unsigned name = prepare(gl, frameID, key, signature, compile);
        if (compile) {
            try {
                build();
            } catch (...) {
                gl.glEndList();
                discard(gl, key);
                throw;
            }
            gl.glEndList();
        }
        return name;
    }
    // Starts and ends the drawing of a frame: the lists of the frame not
    // asked for in between are deleted at the end.
    void beginFrame(VexUniqueID_t frameID);
    void endFrame(OpenGLInterface &gl, VexUniqueID_t frameID);
    // Deletes every list (the context must be current).
    void clear(OpenGLInterface &gl);

    size_t size() const { return entries_.size(); }
    // Lists compiled so far (tests and benchmarks).
    uint64_t compiles() const { return compiles_; }

private:
    unsigned prepare(OpenGLInterface &gl, VexUniqueID_t frameID, const std::string &key, const std::string &signature,
                     bool &compile);
    void discard(OpenGLInterface &gl, const std::string &key);

    struct Entry {
        unsigned name = 0;
        std::string signature;
        uint64_t lastUse = 0;
        VexUniqueID_t frame = 0;
    };
    std::map<std::string, Entry> entries_;
    uint64_t tick_ = 0;
    uint64_t compiles_ = 0;
};

// The display lists of the context current now.
DisplayListCache &currentDisplayLists();

// The mapping between a field plot's grid coordinates and frame percent,
// as the plot is drawn in a frame of the given aspect (width over height).
class FieldProjection {
public:
    // False when the frame is not a field plot or its axes give no scale.
    bool init(const Frame &frame, double aspect);
    bool threeD() const { return threeD_; }
    // Frame percent (and depth, nearer smaller) of a grid point.
    void toFrame(const double p[3], double &fx, double &fy, double &depth) const;
    // The line of sight through a frame point, in grid coordinates: a point
    // on it and its direction away from the viewer.
    void ray(double fx, double fy, double origin[3], double direction[3]) const;
    // The variables of the grid coordinates (Z 0 in 2D without a Z variable).
    VexEntIndex_t var(int axis) const { return vars_[axis]; }

    // 2D: the axis ranges and the grid area in frame percent.
    double range2D[2][2] = {{0, 1}, {0, 1}};
    double area2D[2][2] = {{0, 100}, {0, 100}};
    ViewGeometry3D view;
    double aspect = 1.0;

private:
    bool threeD_ = false;
    VexEntIndex_t vars_[3] = {0, 0, 0};
};

} // namespace vx
