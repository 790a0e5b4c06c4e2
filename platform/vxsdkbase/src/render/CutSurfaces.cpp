#include "render/CutSurfaces.h"

#include "model/Blanking.h"
#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "render/RenderState.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace vx {
namespace field {
namespace {

Vec3f relative(const Vec3 &p, const double anchor[3])
{
    return {static_cast<float>(p.x - anchor[0]), static_cast<float>(p.y - anchor[1]),
            static_cast<float>(p.z - anchor[2])};
}

Vec3f polygonNormal(const CutSurface &s, size_t polygon, const double anchor[3])
{
    const uint32_t *v = s.polygon(polygon);
    const uint32_t n = s.cornerCount(polygon);
    Vec3f normal;
    for (uint32_t k = 0; k < n; ++k) {
        const Vec3f a = relative(s.points[v[k]], anchor), b = relative(s.points[v[(k + 1) % n]], anchor);
        normal.x += (a.y - b.y) * (a.z + b.z);
        normal.y += (a.z - b.z) * (a.x + b.x);
        normal.z += (a.x - b.x) * (a.y + b.y);
    }
    return unit(normal);
}

bool isNodal(Zone &zone, VexEntIndex_t var)
{
    const FieldSlot *slot = zone.slot(var);
    return slot && slot->store() && slot->store()->location() == ValueLocation_Nodal;
}

// The values that flood a cut: per vertex (through the colour map's
// texture) or per polygon.
struct CutFlood {
    const ContourColoring *coloring = nullptr;
    bool perVertex = false;
    std::vector<double> vertex;
    std::vector<double> polygon;
    std::vector<double> channel[3]; // RGB, per vertex

    bool active() const { return coloring != nullptr; }
};

const ContourColoring *floodColoring(FieldPass &p, const CutSurfaceStyle &st)
{
    if (!st.flood || st.coloring < 0 || st.coloring > 8)
        return nullptr;
    const ContourColoring &c = p.colorings.of(st.coloring);
    return c.valid() ? &c : nullptr;
}

std::string floodKey(Zone &zone, const ContourColoring *c)
{
    if (!c)
        return "-";
    std::string key = c->signature();
    if (c->isRGB())
        for (int k = 0; k < 3; ++k)
            key += ',' + std::to_string(valuesVersion(zone, c->channel(k)));
    else
        key += ',' + std::to_string(valuesVersion(zone, c->variable()));
    return key;
}

CutFlood floodOf(Zone &zone, const CutSurface &s, const CutSurfaceStyle &st, const ContourColoring *c)
{
    CutFlood f;
    if (!c)
        return f;
    if (c->isRGB()) {
        for (int k = 0; k < 3; ++k)
            if (!cutVertexValues(zone, c->channel(k), s, f.channel[k]))
                return f;
        f.coloring = c;
        return f;
    }
    const bool byCell = st.contourType == ContourType_AverageCell || st.contourType == ContourType_PrimaryValue;
    f.perVertex = !byCell && isNodal(zone, c->variable());
    const bool ok = f.perVertex ? cutVertexValues(zone, c->variable(), s, f.vertex)
                                : cutPolygonValues(zone, c->variable(), s, f.polygon);
    if (ok)
        f.coloring = c;
    return f;
}

void emitPolygons(GL &gl, const CutDraw &cut, const CutFlood &f, bool light, float alpha)
{
    const CutSurface &s = *cut.surface;
    const CutSurfaceStyle &st = cut.style;
    const Rgb8 shadeColor = basicColorOr(st.shadeColor, {255, 255, 255});
    gl.glBegin(GL_TRIANGLES);
    for (size_t p = 0; p < s.polygonCount(); ++p) {
        const uint32_t *v = s.polygon(p);
        const uint32_t n = s.cornerCount(p);
        bool flooded = f.active();
        Rgb8 color = shadeColor;
        bool perCorner = false;
        if (flooded) {
            if (f.coloring->isRGB()) {
                perCorner = true;
            } else if (f.perVertex) {
                double sum = 0.0;
                for (uint32_t k = 0; k < n; ++k)
                    sum += f.vertex[v[k]];
                flooded = !f.coloring->cutOff(sum / n);
                perCorner = flooded;
            } else {
                flooded = !f.coloring->cutOff(f.polygon[p]);
                color = f.coloring->colorOf(f.polygon[p]);
            }
        }
        if (!flooded) {
            if (!st.shade)
                continue;
            color = shadeColor;
            perCorner = false;
        }
        if (light) {
            const Vec3f normal = polygonNormal(s, p, cut.anchor);
            gl.glNormal3f(normal.x, normal.y, normal.z);
        }
        const bool textured = perCorner && !f.coloring->isRGB();
        if (textured)
            setColor(gl, {255, 255, 255}, alpha);
        else if (!perCorner)
            setColor(gl, color, alpha);
        auto corner = [&](uint32_t vertex) {
            if (textured)
                gl.glTexCoord2f(texelCoord(*f.coloring, f.vertex[vertex]), 0.5f);
            else if (perCorner)
                setColor(gl, f.coloring->rgbOf(f.channel[0][vertex], f.channel[1][vertex], f.channel[2][vertex]), alpha);
            const Vec3f q = relative(s.points[vertex], cut.anchor);
            gl.glVertex3f(q.x, q.y, q.z);
        };
        for (uint32_t k = 1; k + 1 < n; ++k) {
            corner(v[0]);
            corner(v[k]);
            corner(v[k + 1]);
        }
    }
    gl.glEnd();
}

// Each edge of the polygons once; with outline, only the edges of one
// polygon (the border of the surface).
void emitEdges(GL &gl, const CutDraw &cut, bool outline)
{
    const CutSurface &s = *cut.surface;
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (size_t p = 0; p < s.polygonCount(); ++p) {
        const uint32_t *v = s.polygon(p);
        const uint32_t n = s.cornerCount(p);
        for (uint32_t k = 0; k < n; ++k)
            ++uses[std::minmax(v[k], v[(k + 1) % n])];
    }
    gl.glBegin(GL_LINES);
    for (const auto &u : uses) {
        if (outline && u.second != 1)
            continue;
        const Vec3f a = relative(s.points[u.first.first], cut.anchor), b = relative(s.points[u.first.second], cut.anchor);
        gl.glVertex3f(a.x, a.y, a.z);
        gl.glVertex3f(b.x, b.y, b.z);
    }
    gl.glEnd();
}

} // namespace

std::string CutSurfaceStyle::text() const
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%d,%d,%d,%d,%d,%d,%d,%.9g,%d,%d,%.9g,%d,%d,%.9g,%d,%s,%d", flood, coloring,
                  contourType, floodLight, shade, shadeColor, shadeLight, alpha, mesh, meshColor, meshThickness, edge,
                  edgeColor, edgeThickness, lines, line.text().c_str(), blanking);
    return buffer;
}

CutSurfaceStyle cutSurfaceStyle(const Frame &f, const std::string &group, int number)
{
    auto value = [&](const char *leaf) { return frameNumber(f, group + "/" + leaf, number, 0.0); };
    auto flag = [&](const char *leaf) { return value(leaf) != 0.0; };
    CutSurfaceStyle s;
    const bool contour = frameFlag(f, "FieldLayers/ShowContour") && flag("Contour/Show");
    s.contourType = static_cast<int>(value("Contour/ContourType"));
    s.flood = contour && s.contourType != ContourType_Lines;
    s.coloring = static_cast<int>(value("Contour/FloodColoring"));
    s.lines = contour && (s.contourType == ContourType_Lines || s.contourType == ContourType_Overlay);
    s.line.group = static_cast<int>(value("Contour/LineContourGroup"));
    s.line.color = static_cast<int>(value("Contour/Color"));
    s.line.thickness = value("Contour/LineThickness");
    s.line.pattern = static_cast<int>(value("Contour/LinePattern"));
    s.line.patternLength = value("Contour/PatternLength");
    s.shade = frameFlag(f, "FieldLayers/ShowShade") && flag("Shade/Show");
    s.shadeColor = static_cast<int>(value("Shade/Color"));
    const bool light = frameFlag(f, "FieldLayers/UseLightingEffect") && value("Effects/LightingEffect") != LightingEffect_None;
    s.floodLight = light && flag("Contour/UseLightingEffect");
    s.shadeLight = light && flag("Shade/UseLightingEffect");
    if (frameFlag(f, "FieldLayers/UseTranslucency") && flag("Effects/UseTranslucency"))
        s.alpha = static_cast<float>(1.0 - std::max(0.0, std::min(100.0, value("Effects/SurfaceTranslucency"))) / 100.0);
    s.mesh = frameFlag(f, "FieldLayers/ShowMesh") && flag("Mesh/Show");
    s.meshColor = static_cast<int>(value("Mesh/Color"));
    s.meshThickness = value("Mesh/LineThickness");
    if (group == "SliceAttributes") {
        s.edge = flag("EdgeLayer/Show");
        s.edgeColor = static_cast<int>(value("EdgeLayer/Color"));
        s.edgeThickness = value("EdgeLayer/LineThickness");
        s.blanking = flag("Effects/UseValueBlanking") && flag("ObeySourceZoneBlanking");
    } else {
        s.blanking = flag("Effects/UseValueBlanking");
    }
    return s;
}

std::vector<CutSource> cutSources(FieldPass &p, const std::vector<ZoneDraw> &zones, bool blanking)
{
    std::vector<CutSource> out;
    BlankingTest &test = frameBlanking(p.frame);
    const bool blank = blanking && test.active();
    std::string blankKey;
    if (blank)
        blankKey = '|' + test.signature();
    static const std::vector<uint8_t> kEvery;
    for (const ZoneDraw &z : zones) {
        if (!cuttable(*z.zone))
            continue;
        CutSource s;
        s.zone = &z;
        s.shown = &kEvery;
        for (int k = 0; k < 3; ++k)
            s.coords.axis[k] = z.coord[k];
        if (!s.coords.valid())
            continue;
        s.key = std::to_string(z.zone->uid) + ':' + std::to_string(z.zone->version) + ':' +
                std::to_string(z.zone->nodeMap ? z.zone->nodeMap->version : 0) + ':' + z.coordKey + blankKey;
        if (blank) {
            for (VexEntIndex_t v : test.variables())
                s.key += ',' + std::to_string(valuesVersion(*z.zone, v));
            s.shown = &test.zoneMask(*z.zone);
        }
        out.push_back(std::move(s));
    }
    return out;
}

CutDraw cutDraw(FieldPass &p, const CutSource &source, const CutSurfaceStyle &style, const std::string &name,
                const std::string &key, const std::function<void(CutSurface &)> &make)
{
    CutDraw d;
    d.zone = source.zone->zone;
    d.style = style;
    d.name = name + '/' + std::to_string(d.zone->uid);
    d.key = source.key + '|' + key;
    std::copy(source.zone->anchor, source.zone->anchor + 3, d.anchor);
    d.surface = renderState().geometry.get<CutSurface>(p.frame.id, d.name, d.key, [&] {
        auto cut = std::make_shared<CutSurface>();
        make(*cut);
        return cut;
    });
    return d;
}

void drawCutSurfaceBody(FieldPass &p, const CutDraw &cut, bool translucentPass)
{
    if (!cut.surface || cut.surface->empty())
        return;
    const CutSurfaceStyle &st = cut.style;
    if ((st.alpha < 1.0f) != translucentPass)
        return;
    const ContourColoring *c = floodColoring(p, st);
    if (!c && !st.shade)
        return;
    GL &gl = p.gl;
    const bool light = c ? st.floodLight : st.shadeLight;
    loadModelView(gl, p.setup, cut.anchor);
    if (light)
        gl.glEnable(GL_LIGHTING);
    else
        gl.glDisable(GL_LIGHTING);
    const std::string floodSig = floodKey(*cut.zone, c);
    const std::string sig = cut.key + '|' + st.text() + '|' + floodSig + (light ? "|L" : "|-");
    // Whether the flood goes through the colour map's texture is known
    // only with the values: bind it whenever it may.
    const bool mayTexture = c && !c->isRGB() && isNodal(*cut.zone, c->variable()) &&
                            st.contourType != ContourType_AverageCell && st.contourType != ContourType_PrimaryValue;
    if (mayTexture)
        bindColoringTexture(gl, *c);
    // Opaque polygons hide what is behind them: no blending.
    if (!translucentPass)
        gl.glDisable(GL_BLEND);
    drawList(gl, p.target.lists, p.frame, cut.name + "/faces", sig, [&] {
        const CutFlood f = floodOf(*cut.zone, *cut.surface, st, c);
        emitPolygons(gl, cut, f, light, st.alpha);
    });
    if (!translucentPass)
        gl.glEnable(GL_BLEND);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glDisable(GL_LIGHTING);
}

void drawCutSurfaceLines(FieldPass &p, const CutDraw &cut, std::vector<ContourLabelSite> &labels)
{
    if (!cut.surface || cut.surface->empty())
        return;
    GL &gl = p.gl;
    const CutSurfaceStyle &st = cut.style;
    loadModelView(gl, p.setup, cut.anchor);
    gl.glDisable(GL_LIGHTING);
    gl.glDisable(GL_TEXTURE_2D);
    if (st.mesh) {
        gl.glLineWidth(thicknessPixels(st.meshThickness, p.target.height));
        setColor(gl, basicColorOr(st.meshColor), 1.0f);
        drawList(gl, p.target.lists, p.frame, cut.name + "/mesh", cut.key, [&] { emitEdges(gl, cut, false); });
    }
    if (st.edge) {
        gl.glLineWidth(thicknessPixels(st.edgeThickness, p.target.height));
        setColor(gl, basicColorOr(st.edgeColor), 1.0f);
        drawList(gl, p.target.lists, p.frame, cut.name + "/edge", cut.key, [&] { emitEdges(gl, cut, true); });
    }
    if (!st.lines || st.line.group < 1 || st.line.group > 8)
        return;
    const ContourColoring &c = p.colorings.of(st.line.group);
    if (!c.valid() || !c.banded())
        return;
    const std::string key = cut.key + '|' + floodKey(*cut.zone, &c);
    auto lines = renderState().geometry.get<ContourLines>(p.frame.id, cut.name + "/contour", key, [&] {
        auto out = std::make_shared<ContourLines>();
        std::vector<double> values;
        const CutSurface &s = *cut.surface;
        if (!cutVertexValues(*cut.zone, c.variable(), s, values))
            return out;
        for (size_t q = 0; q < s.polygonCount(); ++q) {
            const uint32_t *v = s.polygon(q);
            const uint32_t n = s.cornerCount(q);
            for (uint32_t k = 1; k + 1 < n; ++k) {
                const Vec3f tp[3] = {relative(s.points[v[0]], cut.anchor), relative(s.points[v[k]], cut.anchor),
                                     relative(s.points[v[k + 1]], cut.anchor)};
                const double tv[3] = {values[v[0]], values[v[k]], values[v[k + 1]]};
                contourTriangle(tp, tv, c.levels(), Vec3f(), *out);
            }
        }
        return out;
    });
    drawContourLines(p, *lines, cut.anchor, st.line, cut.name + "/contour", key, labels);
}

} // namespace field
} // namespace vx
