#include "render/FieldPlot.h"

#include "core/Messages.h"
#include "core/Status.h"
#include "model/Blanking.h"
#include "model/DataLinks.h"
#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "render/Axes.h"
#include "render/Axes3D.h"
#include "render/ContourLegend.h"
#include "render/Contours.h"
#include "render/CutSurfaces.h"
#include "render/FieldParts.h"
#include "render/RenderState.h"
#include "render/RgbLegend.h"
#include "render/Streamtraces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace vx {

using namespace field;

namespace {

bool fieldRange(Frame &frame, VexEntIndex_t var, double &lo, double &hi)
{
    return var > 0 && fieldDataRange(frame, var, lo, hi);
}

void loadProjection(GL &gl, const FrameSetup &s)
{
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    if (!s.threeD) {
        gl.glOrtho(0.0, 100.0, 0.0, 100.0, -1.0, 1.0);
    } else {
        const ViewGeometry3D &v = s.proj.view;
        const double halfW = 0.5 * v.shownWidth, halfH = halfW / s.proj.aspect;
        if (v.perspective) {
            const double k = s.nearDist / std::max(v.originDistance, 1e-12);
            gl.glFrustum(-halfW * k, halfW * k, -halfH * k, halfH * k, s.nearDist, s.farDist);
        } else {
            gl.glOrtho(-halfW, halfW, -halfH, halfH, s.nearDist, s.farDist);
        }
    }
    gl.glMatrixMode(GL_MODELVIEW);
}

// Depth range over the corners of the zones' extents and the axis box.
void depthRange(Frame &frame, FrameSetup &s, const std::vector<ZoneDraw> &zones)
{
    double lo = 1e300, hi = -1e300;
    auto consider = [&](double x, double y, double z) {
        const double p[3] = {x, y, z};
        double fx = 0, fy = 0, d = 0;
        s.proj.toFrame(p, fx, fy, d);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    };
    auto box = [&](const double b[3][2]) {
        for (int c = 0; c < 8; ++c)
            consider(b[0][c & 1], b[1][(c >> 1) & 1], b[2][(c >> 2) & 1]);
    };
    box(s.proj.view.box);
    for (const ZoneDraw &z : zones) {
        double b[3][2];
        for (int k = 0; k < 3; ++k) {
            b[k][0] = b[k][1] = 0.0;
            if (z.hasCoord[k])
                zoneVarRange(frame, z.number, s.proj.var(k), b[k][0], b[k][1]);
        }
        box(b);
    }
    const double pad = 0.02 * std::max(hi - lo, 1e-9) + 1e-9;
    s.nearDist = lo - pad;
    s.farDist = hi + pad;
    if (s.proj.view.perspective) {
        s.farDist = std::max(s.farDist, 1e-6);
        s.nearDist = std::max(s.nearDist, s.farDist * 1e-4);
    }
}

void setupLight(GL &gl, const Frame &frame)
{
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glLoadIdentity();
    const float dx = static_cast<float>(frameNumber(frame, "GlobalThreeD/LightSource/XYZDirection/X", -1, -0.2));
    const float dy = static_cast<float>(frameNumber(frame, "GlobalThreeD/LightSource/XYZDirection/Y", -1, -0.2));
    const float dz = static_cast<float>(frameNumber(frame, "GlobalThreeD/LightSource/XYZDirection/Z", -1, 0.9));
    const float intensity =
        static_cast<float>(frameNumber(frame, "GlobalThreeD/LightSource/Intensity", -1, 65.0) / 100.0);
    const float background =
        static_cast<float>(frameNumber(frame, "GlobalThreeD/LightSource/BackgroundLight", -1, 45.0) / 100.0);
    const Vec3f d = unit(Vec3f{dx, dy, dz});
    const GLfloat position[4] = {d.x, d.y, d.z, 0.0f};
    const GLfloat diffuse[4] = {intensity, intensity, intensity, 1.0f};
    const GLfloat ambient[4] = {background, background, background, 1.0f};
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    gl.glLightfv(GL_LIGHT0, GL_POSITION, position);
    gl.glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    gl.glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    gl.glLightfv(GL_LIGHT0, GL_SPECULAR, none);
    gl.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    gl.glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    gl.glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
    gl.glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    gl.glEnable(GL_COLOR_MATERIAL);
    gl.glEnable(GL_LIGHT0);
    gl.glEnable(GL_NORMALIZE);
}

// The surfaces (or lines) of one zone.
void drawZoneBody(FieldPass &p, ZoneDraw &z, bool translucentPass)
{
    GL &gl = p.gl;
    const bool threeD = p.setup.threeD;
    const bool pick = p.target.pick != nullptr;
    const ZoneTopology &t = *z.topo;
    if (!t.segments.empty()) {
        if (translucentPass)
            return;
        loadModelView(gl, p.setup, z.anchor);
        const Rgb8 lineColor = basicColorOr(z.style.meshColor);
        if (pick) {
            const uint32_t first = p.target.pick->allocate(PickObject_Zone, z.number, t.elements);
            gl.glLineWidth(static_cast<GLfloat>(kPickLineWidth));
            if (first)
                drawVertexMesh(gl, segmentMesh(z, nullptr, lineColor, first));
            return;
        }
        FloodValues fv = floodValues(z, p.colorings);
        gl.glDisable(GL_LIGHTING);
        gl.glLineWidth(thicknessPixels(z.style.meshThickness, p.target.height));
        applyPattern(*p.target.canvas, z.style.meshPattern, z.style.meshPatternLength, p.target.height);
        Hash sig;
        sig.value(z.geometryKey);
        sig.value(z.style.surfaceKey());
        sig.value(lineColor);
        sig.text(fv.key);
        if (fv.active() && fv.textured)
            bindColoringTexture(gl, *fv.coloring);
        drawMesh(gl, p.target.buffers, p.frame, z.zone->uid, ZoneLines, sig.h,
                 [&] { return segmentMesh(z, fv.active() ? &fv : nullptr, lineColor, 0); });
        gl.glDisable(GL_TEXTURE_2D);
        gl.glDisable(GL_LINE_STIPPLE);
        return;
    }
    if (t.faces.empty() || z.style.surfaces == SurfacesToPlot_None)
        return;
    if (pick) {
        if (translucentPass)
            return;
        loadModelView(gl, p.setup, z.anchor);
        const uint32_t first = p.target.pick->allocate(PickObject_Zone, z.number, t.elements);
        if (first)
            drawVertexMesh(gl, faceMesh(z, threeD, nullptr, false, false, Rgb8(), false, first));
        return;
    }
    const bool translucent = z.style.alpha < 1.0f;
    if (translucent != translucentPass)
        return;
    FloodValues fv = floodValues(z, p.colorings);
    const bool flood = fv.active();
    if (!flood && !z.style.shade)
        return;
    loadModelView(gl, p.setup, z.anchor);
    const bool light = threeD && (flood ? z.style.floodLight : z.style.shadeLight);
    const bool gouraud = z.style.effect == LightingEffect_Gouraud;
    if (light)
        gl.glEnable(GL_LIGHTING);
    else
        gl.glDisable(GL_LIGHTING);
    // Opaque faces hide what is behind them: no blending.
    if (!translucent)
        gl.glDisable(GL_BLEND);
    const Rgb8 shadeColor = basicColorOr(z.style.shadeColor, {255, 255, 255});
    Hash sig;
    sig.value(z.geometryKey);
    sig.value(z.style.surfaceKey());
    sig.text(fv.key);
    sig.value(light);
    sig.value(gouraud);
    if (flood && fv.textured) {
        bindColoringTexture(gl, *fv.coloring);
        drawMesh(gl, p.target.buffers, p.frame, z.zone->uid, ZoneFaces, sig.h, [&] {
            return faceMesh(z, threeD, &fv, light, gouraud, shadeColor, false, 0, FaceSet::Flooded);
        });
        gl.glDisable(GL_TEXTURE_2D);
        if (z.style.shade)
            drawMesh(gl, p.target.buffers, p.frame, z.zone->uid, ZoneCutFaces, sig.h, [&] {
                return faceMesh(z, threeD, &fv, light, gouraud, shadeColor, true, 0, FaceSet::CutOff);
            });
    } else {
        drawMesh(gl, p.target.buffers, p.frame, z.zone->uid, ZoneFaces, sig.h, [&] {
            return faceMesh(z, threeD, flood ? &fv : nullptr, light, gouraud, shadeColor, z.style.shade, 0);
        });
    }
    if (!translucent)
        gl.glEnable(GL_BLEND);
    gl.glDisable(GL_LIGHTING);
}

void drawZoneLines(FieldPass &p, ZoneDraw &z, std::vector<ContourLabelSite> &labels)
{
    GL &gl = p.gl;
    const bool threeD = p.setup.threeD;
    if (z.topo->faces.empty())
        return;
    drawZoneContourLines(p, z, labels);
    gl.glDisable(GL_LIGHTING);
    if (!z.style.mesh && !z.style.edge)
        return;
    loadModelView(gl, p.setup, z.anchor);
    if (z.style.mesh) {
        gl.glLineWidth(thicknessPixels(z.style.meshThickness, p.target.height));
        applyPattern(*p.target.canvas, z.style.meshPattern, z.style.meshPatternLength, p.target.height);
        const Rgb8 color = basicColorOr(z.style.meshColor);
        Hash sig;
        sig.value(z.geometryKey);
        sig.value(color);
        drawMesh(gl, p.target.buffers, p.frame, z.zone->uid, ZoneMesh, sig.h,
                 [&] { return meshLines(z, threeD, color); });
        gl.glDisable(GL_LINE_STIPPLE);
    }
    if (z.style.edge) {
        gl.glLineWidth(thicknessPixels(z.style.edgeThickness, p.target.height));
        const Rgb8 color = basicColorOr(z.style.edgeColor);
        Hash sig;
        sig.value(z.geometryKey);
        sig.value(color);
        sig.value(z.style.edgeType);
        drawMesh(gl, p.target.buffers, p.frame, z.zone->uid, ZoneEdges, sig.h,
                 [&] { return borderLines(z, color); });
    }
}

// The zone's scatter symbols; those of line art (not in the pick pass) go
// to artSites, to be drawn over the plot.
void drawZoneScatter(FieldPass &p, ZoneDraw &z, std::vector<LineArtSite> &artSites)
{
    if (!z.style.scatter)
        return;
    GL &gl = p.gl;
    std::vector<float> sizes;
    if (z.style.scatterSizeByVar)
        sizes = scatterSizes(p.frame, p.setup, z);
    if (!p.target.pick) {
        std::vector<LineArtSite> sites = lineArtSites(p.frame, z, sizes.empty() ? nullptr : &sizes);
        if (!sites.empty()) {
            std::move(sites.begin(), sites.end(), std::back_inserter(artSites));
            return;
        }
    }
    loadModelView(gl, p.setup, z.anchor);
    gl.glDisable(GL_LIGHTING);
    Vec3f right, up;
    symbolAxes(p.setup, z.style, right, up);
    uint32_t first = 0;
    if (p.target.pick) {
        first = p.target.pick->allocate(PickObject_ScatterSymbol, z.number, z.topo->nodes);
        if (!first)
            return;
    }
    // Symbols sit on the surfaces: drawn in front of them.
    gl.glDepthFunc(GL_ALWAYS);
    const PieChart pie = pieChartOf(p.frame, z);
    drawScatter(gl, z, right, up, p.target.height, p.background, first, sizes.empty() ? nullptr : &sizes, &pie);
    gl.glDepthFunc(GL_LEQUAL);
}

// Back to the canvas's pixel space (FrameDraw.h) for what is drawn flat
// over the frame.
void canvasPixels(GL &gl, Canvas &canvas)
{
    gl.glDisable(GL_DEPTH_TEST);
    gl.glDisable(GL_LIGHTING);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glDisable(GL_POLYGON_OFFSET_FILL);
    gl.glViewport(0, 0, canvas.width(), canvas.height());
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadIdentity();
    gl.glOrtho(0.0, canvas.width(), canvas.height(), 0.0, -1.0, 1.0);
    gl.glMatrixMode(GL_MODELVIEW);
    gl.glLoadIdentity();
}

// The axes of a 2D plot ("TwoDAxis"), over its grid area.
struct Axes2D {
    PixelRect grid;
    XYAxis x, y;
    bool showX = true, showY = true;
};

Axes2D axes2D(FrameDrawContext &c, const FieldProjection &proj)
{
    Axes2D a;
    const auto &area = proj.area2D;
    const double left = c.toPixelX(std::min(area[0][0], area[0][1])), right = c.toPixelX(std::max(area[0][0], area[0][1]));
    const double top = c.toPixelY(std::max(area[1][0], area[1][1])), bottom = c.toPixelY(std::min(area[1][0], area[1][1]));
    a.grid = {left, top, right - left, bottom - top};
    auto name = [&](VexEntIndex_t var) {
        const DataSet *ds = frameDataSet(&c.frame);
        const std::string *n = ds ? ds->varName(var) : nullptr;
        return n ? *n : std::string();
    };
    a.x = makeAxis(c, "TwoDAxis", 'X', 1, a.grid, 0, name(proj.var(0)));
    a.y = makeAxis(c, "TwoDAxis", 'Y', 1, a.grid, 0, name(proj.var(1)));
    a.showX = frameFlag(c.frame, "TwoDAxis/XDetail/ShowAxis", -1, true);
    a.showY = frameFlag(c.frame, "TwoDAxis/YDetail/ShowAxis", -1, true);
    return a;
}

// The grid lines of the shown axes, under the plot.
void drawGridLines2D(FrameDrawContext &c, const Axes2D &a)
{
    if (a.showX)
        drawGridLines(c, a.x, a.grid);
    if (a.showY)
        drawGridLines(c, a.y, a.grid);
}

// The grid area's border and the shown axes, over the plot.
void drawAxes2D(FrameDrawContext &c, const Axes2D &a)
{
    if (frameFlag(c.frame, "TwoDAxis/GridArea/DrawBorder")) {
        Canvas &canvas = c.canvas;
        canvas.color(static_cast<VexColorIndex_t>(frameNumber(c.frame, "TwoDAxis/GridArea/Color", -1, 0)));
        canvas.lineWidth(std::max(1.0, c.heightPercent(frameNumber(c.frame, "TwoDAxis/GridArea/LineThickness", -1, 0.1))));
        canvas.strokeRect(a.grid);
        canvas.lineWidth(1.0);
    }
    if (a.showX)
        drawAxis(c, a.x);
    if (a.showY)
        drawAxis(c, a.y);
}

} // namespace

void field::loadModelView(GL &gl, const FrameSetup &s, const double anchor[3])
{
    gl.glLoadIdentity();
    if (!s.threeD) {
        const FieldProjection &p = s.proj;
        const double sx = (p.area2D[0][1] - p.area2D[0][0]) / (p.range2D[0][1] - p.range2D[0][0]);
        const double sy = (p.area2D[1][1] - p.area2D[1][0]) / (p.range2D[1][1] - p.range2D[1][0]);
        gl.glTranslated(p.area2D[0][0], p.area2D[1][0], 0.0);
        gl.glScaled(sx, sy, s.zScale);
        gl.glTranslated(anchor[0] - p.range2D[0][0], anchor[1] - p.range2D[1][0], anchor[2] - s.zCentre);
        return;
    }
    const ViewGeometry3D &v = s.proj.view;
    gl.glRotated(v.alpha, 0.0, 0.0, 1.0);
    gl.glRotated(-v.psi, 1.0, 0.0, 0.0);
    gl.glRotated(-v.theta, 0.0, 0.0, 1.0);
    gl.glScaled(v.scale[0], v.scale[1], v.scale[2]);
    gl.glTranslated(anchor[0] - v.viewer[0] / v.scale[0], anchor[1] - v.viewer[1] / v.scale[1],
                    anchor[2] - v.viewer[2] / v.scale[2]);
}

// ---- the frame --------------------------------------------------------------------------------------

void drawFieldPlot(FrameDrawContext &context)
{
    Frame &frame = context.frame;
    Canvas &canvas = context.canvas;
    GL &gl = canvas.gl();
    FieldTarget target;
    canvas.glRect(context.rect, target.x, target.y, target.width, target.height);
    target.canvas = &canvas;
    if (context.pickPass) {
        target.pick = context.pickIds;
    } else if (globalNumber("Interface/UseDisplayLists", 1) != 0.0) {
        target.lists = &currentDisplayLists();
        target.buffers = &currentVertexBuffers();
    }
    if (target.width <= 0 || target.height <= 0 || (context.pickPass && !target.pick))
        return;
    FrameSetup setup;
    if (!setup.proj.init(frame, static_cast<double>(target.width) / target.height))
        return;
    setup.threeD = setup.proj.threeD();
    std::vector<ZoneDraw> zones = zonesToDraw(frame, setup.proj);
    if (!setup.threeD) {
        double lo = 0.0, hi = 0.0;
        if (fieldRange(frame, setup.proj.var(2), lo, hi) && hi > lo) {
            setup.zCentre = 0.5 * (lo + hi);
            setup.zScale = 1.0 / (hi - lo);
        }
    } else {
        depthRange(frame, setup, zones);
    }

    // The page drawing brackets the plot with pushes and pops of the
    // attribute and matrix stacks; the legends draw in its pixel space.
    gl.glViewport(target.x, target.y, target.width, target.height);
    gl.glEnable(GL_SCISSOR_TEST);
    if (setup.threeD) {
        gl.glScissor(target.x, target.y, target.width, target.height);
    } else {
        // The grid area.
        const auto &a = setup.proj.area2D;
        const int x0 = target.x + static_cast<int>(std::floor(std::min(a[0][0], a[0][1]) / 100.0 * target.width));
        const int x1 = target.x + static_cast<int>(std::ceil(std::max(a[0][0], a[0][1]) / 100.0 * target.width));
        const int y0 = target.y + static_cast<int>(std::floor(std::min(a[1][0], a[1][1]) / 100.0 * target.height));
        const int y1 = target.y + static_cast<int>(std::ceil(std::max(a[1][0], a[1][1]) / 100.0 * target.height));
        gl.glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }
    gl.glClear(GL_DEPTH_BUFFER_BIT);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GL_LEQUAL);
    gl.glDepthMask(GL_TRUE);
    gl.glDisable(GL_CULL_FACE);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glDisable(GL_LIGHTING);
    gl.glDisable(GL_LINE_STIPPLE);
    gl.glShadeModel(GL_SMOOTH);
    gl.glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    const bool pick = target.pick != nullptr;
    if (pick) {
        gl.glDisable(GL_BLEND);
        gl.glDisable(GL_DITHER);
        gl.glDisable(GL_LINE_SMOOTH);
        gl.glDisable(GL_POLYGON_SMOOTH);
        gl.glDisable(0x809D); // GL_MULTISAMPLE
    } else {
        gl.glEnable(GL_BLEND);
        gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    // Lines in front of the faces they lie on.
    gl.glEnable(GL_POLYGON_OFFSET_FILL);
    gl.glPolygonOffset(1.0f, 1.0f);
    if (setup.threeD && !pick)
        setupLight(gl, frame);
    loadProjection(gl, setup);

    // 2D: the grid lines under the plot.
    Axes2D axes;
    const bool showAxes = !setup.threeD && !context.pickPass;
    if (showAxes) {
        axes = axes2D(context, setup.proj);
        canvasPixels(gl, canvas);
        canvas.setClip(axes.grid.intersected(context.rect));
        drawGridLines2D(context, axes);
        gl.glViewport(target.x, target.y, target.width, target.height);
        gl.glEnable(GL_DEPTH_TEST);
        gl.glEnable(GL_POLYGON_OFFSET_FILL);
        loadProjection(gl, setup);
    }

    Colorings colorings(frame);
    GeometryCache *geometry = pick ? nullptr : &renderState().geometry;
    if (geometry)
        geometry->beginFrame(frame.id);
    FieldPass pass{gl, frame, target, setup, colorings,
              basicColorOr(static_cast<int>(frameNumber(frame, "FrameLayout/BackgroundColor", -1, 7)), {255, 255, 255})};
    if (target.lists)
        target.lists->beginFrame(frame.id);
    if (target.buffers)
        target.buffers->beginFrame(frame.id);
    struct EndFrame {
        GL &gl;
        DisplayListCache *lists;
        VertexBufferCache *buffers;
        VexUniqueID_t frame;
        ~EndFrame()
        {
            if (lists)
                lists->endFrame(gl, frame);
            if (buffers)
                buffers->endFrame(gl, frame);
        }
    } endFrame{gl, target.lists, target.buffers, frame.id};
    // A stop asked for between zones cuts the picture short (the page
    // drawing then leaves the page damaged); the pick pass runs whole.
    auto stop = [pick] { return !pick && pollInterrupt(); };
    bool stopped = false;
    for (ZoneDraw &z : zones) {
        if ((stopped = stopped || stop()))
            break;
        drawZoneBody(pass, z, false);
    }
    // Slices and iso-surfaces (3D; not picked).
    std::vector<CutDraw> cuts;
    if (!pick && !stopped) {
        cuts = slicesToDraw(pass, zones);
        std::vector<CutDraw> isos = isoSurfacesToDraw(pass, zones);
        std::move(isos.begin(), isos.end(), std::back_inserter(cuts));
        for (const CutDraw &c : cuts)
            drawCutSurfaceBody(pass, c, false);
    }
    std::vector<ContourLabelSite> labels;
    if (!pick) {
        for (ZoneDraw &z : zones) {
            if ((stopped = stopped || stop()))
                break;
            drawZoneLines(pass, z, labels);
        }
        for (const CutDraw &c : cuts)
            if (!stopped)
                drawCutSurfaceLines(pass, c, labels);
    }
    std::vector<LineArtSite> artSites;
    std::vector<DataLabelSite> dataLabels;
    for (ZoneDraw &z : zones) {
        if ((stopped = stopped || stop()))
            break;
        drawZoneScatter(pass, z, artSites);
        if (!pick) {
            std::vector<DataLabelSite> sites = dataLabelSites(frame, z);
            std::move(sites.begin(), sites.end(), std::back_inserter(dataLabels));
        }
    }
    if (!pick && !stopped) {
        drawStreamtraces(pass, zones);
        drawAxisBoxLines(pass);
        // Translucent surfaces last, over everything else, without hiding
        // one another.
        gl.glDepthMask(GL_FALSE);
        for (ZoneDraw &z : zones)
            drawZoneBody(pass, z, true);
        for (const CutDraw &c : cuts)
            drawCutSurfaceBody(pass, c, true);
        gl.glDepthMask(GL_TRUE);
    }
    if (geometry && !stopped)
        geometry->endFrame(frame.id);

    // Axes and the legends of the contour groups that flood, over the plot,
    // in the canvas's pixel space and clipped to the frame.
    canvasPixels(gl, canvas);
    if (!artSites.empty() || !dataLabels.empty()) {
        canvas.setClip(showAxes ? axes.grid.intersected(context.rect) : context.rect);
        drawLineArtSites(context, setup, artSites);
        drawDataLabels(context, setup, dataLabels);
    }
    canvas.setClip(context.rect);
    if (showAxes)
        drawAxes2D(context, axes);
    if (!pick) {
        drawAxisBoxLabels(context, setup);
        drawContourLabels(context, setup, labels);
        drawOrientationAxis(context, setup);
    }
    std::set<int> groups;
    for (const ZoneDraw &z : zones)
        if (z.style.flood && z.style.coloring >= 1 && z.style.coloring <= 8)
            groups.insert(z.style.coloring);
    for (const CutDraw &c : cuts)
        if (c.style.flood && c.style.coloring >= 1 && c.style.coloring <= 8)
            groups.insert(c.style.coloring);
    gl.glShadeModel(GL_SMOOTH);
    for (int g : groups)
        drawContourLegend(context, colorings.of(g));
    const auto rgb = [](const auto &part) { return part.style.flood && part.style.coloring == 0; };
    if (!pick && (std::any_of(zones.begin(), zones.end(), rgb) || std::any_of(cuts.begin(), cuts.end(), rgb)))
        drawRgbLegend(context);
}

} // namespace vx
