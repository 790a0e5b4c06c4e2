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
//   flood ("Contour", contour type other than lines) by the contour group
//     of "FloodColoring" (1 to 8; 0 colours by the RGB channel
//     variables): cell-centred values colour whole elements, nodal
//     values go through the colour map as a texture coordinate per corner
//     (average cell: the corners' mean colours the element); elements the
//     cut-offs leave out are shaded when the shade layer is on;
//   shade with one colour ("Shade" "Color");
//   contour lines (contour type lines, or flood and lines) at the levels of
//     "LineContourGroup", with labels (render/Contours.h);
//   "Surfaces" "SurfacesToPlot" 10 (none) draws no surfaces; in 3D, volume
//     zones show the surfaces render/ZoneGeometry.h names (exposed faces,
//     every face, the I, J and K planes of ordered zones);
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
// 3D plots also draw slices and iso-surfaces through their volume zones
// (render/CutSurfaces.h), stream traces (render/Streamtraces.h) and the axis
// box (render/Axes3D.h). 2D plots also draw their axes and grid lines
// (render/Axes.h, "TwoDAxis"), and every field plot the legends of the
// contour groups it floods with (render/ContourLegend.h).
//
// Line thicknesses are frame percent of the frame height, at least one
// pixel. The surfaces, lines, mesh and edges of each zone are display lists
// of the context (remade when the zone's data, its topology or the styles
// they show change); the pick pass draws without lists.
//
// drawFieldPlot(FrameDrawContext &) is declared in render/FrameDraw.h;
// render/FieldParts.h names the file of each part of the drawing.
#pragma once

#include "render/DisplayLists.h"
#include "render/FieldProjection.h"
#include "render/FrameDraw.h"
