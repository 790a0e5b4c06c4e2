// Contour lines of field plots: where the values of a contour group's
// variable cross the group's levels, on the faces a zone shows and on the
// polygons of slices and iso-surfaces, and the labels of their levels.
//
// Lines: the zone's "Contour" of contour type lines (0) or flood and lines
// (2), at the levels of its "LineContourGroup" (a group without levels has
// no lines), in "Color" (a colour below 0: each level in its colour in that
// group's map), "LineThickness", "LinePattern" and "PatternLength". Values
// are the group variable's nodal values (cell-centred values averaged onto
// the nodes), interpolated linearly over the triangles of each face.
//
// Labels ("GlobalContour" "Labels", object = the group): "Show", every
// "AutoLevelSkip"-th level, numbers by "NumFormat", in "Color" (below 0 the
// line's colour) and "TextShape", one label about every "Spacing" percent
// of the frame height along the lines of a level (at least one per level
// shown), each on a box of the frame's background colour. 3D plots label
// only the lines on faces turned towards the viewer.
#pragma once

#include "render/FieldParts.h"

#include <vector>

namespace vx {

struct FrameDrawContext;

namespace field {

// Pieces of contour lines: two points each (relative to an anchor), the
// index of the level it lies on, and the outward normal of the face of a
// volume it lies on (zero on surfaces, which face both ways).
struct ContourLines {
    std::vector<Vec3f> points;
    std::vector<uint32_t> level;
    std::vector<Vec3f> normal;

    size_t size() const { return level.size(); }
};

// Adds the pieces on a triangle with values v at its corners p.
void contourTriangle(const Vec3f p[3], const double v[3], const std::vector<double> &levels, const Vec3f &normal,
                     ContourLines &out);

// How contour lines are drawn.
struct ContourLineStyle {
    int group = 1;
    int color = 0; // below 0: the colour of each level in the group's map
    double thickness = 0.1;
    int pattern = 0;
    double patternLength = 2.0;

    std::string text() const;
};

// Where a label could go: a point in grid coordinates on a line of a level.
struct ContourLabelSite {
    double at[3] = {0, 0, 0};
    double value = 0.0;
    int group = 1;
    Rgb8 lineColor;
};

// The contour lines of a zone as its style asks, in the zone's model-view;
// adds the places for labels of the levels.
void drawZoneContourLines(FieldPass &p, const ZoneDraw &z, std::vector<ContourLabelSite> &labels);
// Contour lines computed elsewhere (slices, iso-surfaces), with vertices
// relative to anchor; listName names the display list.
void drawContourLines(FieldPass &p, const ContourLines &lines, const double anchor[3], const ContourLineStyle &style,
                      const std::string &listName, const std::string &signature,
                      std::vector<ContourLabelSite> &labels);
// The labels over the plot, in the canvas's pixel space.
void drawContourLabels(FrameDrawContext &context, const FrameSetup &setup, const std::vector<ContourLabelSite> &labels);

} // namespace field
} // namespace vx
