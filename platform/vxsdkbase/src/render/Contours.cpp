#include "render/Contours.h"

#include "model/CutSurface.h"
#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "render/Axes.h"
#include "render/FrameDraw.h"
#include "render/NumberFormat.h"
#include "render/RenderState.h"
#include "render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vx {
namespace field {
namespace {

constexpr size_t kMaxLabels = 1000;

const std::string kLabels = "GlobalContour/Labels/";

// The colour of a level's lines.
Rgb8 levelColor(const ContourColoring &c, const ContourLineStyle &style, uint32_t level)
{
    if (style.color >= 0)
        return basicColorOr(style.color);
    const auto &levels = c.levels();
    return level < levels.size() ? c.colorOf(levels[level]) : Rgb8();
}

// The pieces on the faces a zone shows: each face as a fan of triangles,
// with the outward normal of faces of volumes. 2D plots see volumes from
// above, so their upright faces carry no lines.
std::shared_ptr<ContourLines> zoneLines(const ZoneDraw &z, bool threeD, const NodalValues &values,
                                        const std::vector<double> &levels)
{
    auto out = std::make_shared<ContourLines>();
    Vec3f p[4];
    double v[4];
    for (const ZoneFace &f : z.topo->faces) {
        for (int k = 0; k < f.count; ++k) {
            p[k] = z.at(f.node[k]);
            v[k] = values(f.node[k]);
        }
        bool flipped = false;
        Vec3f n = faceNormal(z, f, p, flipped);
        if (!threeD && f.volume && std::fabs(n.z) <= 1e-6f * length(n))
            continue;
        if (!f.volume)
            n = Vec3f();
        for (int t = 1; t + 1 < f.count; ++t) {
            const Vec3f tp[3] = {p[0], p[t], p[t + 1]};
            const double tv[3] = {v[0], v[t], v[t + 1]};
            contourTriangle(tp, tv, levels, n, *out);
        }
    }
    return out;
}

// Places for labels along the pieces of each labelled level: about one
// every spacing (frame percent) of line in sight, at least one per level.
void addLabelSites(const FieldPass &p, const ContourLines &lines, const double anchor[3], const ContourColoring &c,
                   const ContourLineStyle &style, std::vector<ContourLabelSite> &sites)
{
    const Frame &f = p.frame;
    const int g = style.group;
    if (frameNumber(f, kLabels + "Show", g, 0) == 0.0 || lines.size() == 0)
        return;
    const auto &levels = c.levels();
    const auto skip = static_cast<uint32_t>(std::max(1.0, frameNumber(f, kLabels + "AutoLevelSkip", g, 1)));
    const double spacing = std::max(1.0, frameNumber(f, kLabels + "Spacing", g, 25.0));
    const FrameSetup &s = p.setup;
    auto facing = [&](const Vec3f &n) {
        if (!s.threeD || (n.x == 0.0f && n.y == 0.0f && n.z == 0.0f))
            return true;
        const ViewGeometry3D &v = s.proj.view;
        return n.x / v.scale[0] * v.e[0] + n.y / v.scale[1] * v.e[1] + n.z / v.scale[2] * v.e[2] > 0.0;
    };
    auto grid = [&](const Vec3f &q, double out[3]) {
        out[0] = q.x + anchor[0];
        out[1] = q.y + anchor[1];
        out[2] = q.z + anchor[2];
    };
    auto site = [&](size_t piece) {
        if (sites.size() >= kMaxLabels)
            return;
        ContourLabelSite l;
        double a[3], b[3];
        grid(lines.points[2 * piece], a);
        grid(lines.points[2 * piece + 1], b);
        for (int k = 0; k < 3; ++k)
            l.at[k] = 0.5 * (a[k] + b[k]);
        l.value = levels[lines.level[piece]];
        l.group = g;
        l.lineColor = levelColor(c, style, lines.level[piece]);
        sites.push_back(l);
    };
    // Frame percent along the height, so that spacing means the same in x.
    const double xScale = p.target.height > 0 ? static_cast<double>(p.target.width) / p.target.height : 1.0;
    for (uint32_t level = 0; level < levels.size(); level += skip) {
        auto seen = [&](size_t k) { return lines.level[k] == level && facing(lines.normal[k]); };
        double along = 0.5 * spacing;
        bool placed = false;
        size_t count = 0;
        for (size_t k = 0; k < lines.size(); ++k) {
            if (!seen(k))
                continue;
            ++count;
            double a[3], b[3], ax, ay, bx, by, depth;
            grid(lines.points[2 * k], a);
            grid(lines.points[2 * k + 1], b);
            s.proj.toFrame(a, ax, ay, depth);
            s.proj.toFrame(b, bx, by, depth);
            along += std::hypot((bx - ax) * xScale, by - ay);
            if (along >= spacing) {
                site(k);
                placed = true;
                along = 0.0;
            }
        }
        // Lines too short for the spacing: one label on the middle piece.
        for (size_t k = 0, n = 0; !placed && k < lines.size(); ++k)
            if (seen(k) && n++ == count / 2) {
                site(k);
                placed = true;
            }
    }
}

} // namespace

void contourTriangle(const Vec3f p[3], const double v[3], const std::vector<double> &levels, const Vec3f &normal,
                     ContourLines &out)
{
    if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]))
        return;
    const double lo = std::min({v[0], v[1], v[2]}), hi = std::max({v[0], v[1], v[2]});
    if (!(lo < hi))
        return;
    // The levels with corners on both sides: lo < level <= hi (a corner at
    // the level counts as above it).
    auto k = std::upper_bound(levels.begin(), levels.end(), lo);
    for (; k != levels.end() && *k <= hi; ++k) {
        const double level = *k;
        Vec3f found[2];
        int m = 0;
        for (int e = 0; e < 3 && m < 2; ++e) {
            const int a = e, b = (e + 1) % 3;
            if ((v[a] >= level) == (v[b] >= level))
                continue;
            const float t = static_cast<float>((level - v[a]) / (v[b] - v[a]));
            found[m++] = p[a] + (p[b] - p[a]) * t;
        }
        if (m < 2)
            continue;
        out.points.push_back(found[0]);
        out.points.push_back(found[1]);
        out.level.push_back(static_cast<uint32_t>(k - levels.begin()));
        out.normal.push_back(normal);
    }
}

std::string ContourLineStyle::text() const
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%d,%d,%.17g,%d,%.17g", group, color, thickness, pattern, patternLength);
    return buffer;
}

void drawZoneContourLines(FieldPass &p, const ZoneDraw &z, std::vector<ContourLabelSite> &labels)
{
    if (!z.style.lines || z.topo->faces.empty() || z.style.lineGroup < 1 || z.style.lineGroup > 8)
        return;
    ContourLineStyle style;
    style.group = z.style.lineGroup;
    style.color = z.style.lineColor;
    style.thickness = z.style.lineThickness;
    style.pattern = z.style.linePattern;
    style.patternLength = z.style.linePatternLength;
    const ContourColoring &c = p.colorings.of(style.group);
    if (!c.valid() || !c.banded())
        return;
    char anchor[96];
    std::snprintf(anchor, sizeof anchor, "|%.17g,%.17g,%.17g", z.anchor[0], z.anchor[1], z.anchor[2]);
    const std::string key = std::to_string(z.topo->generation) + '|' + z.coordKey + anchor + '|' + c.signature() +
                            '|' + std::to_string(valuesVersion(*z.zone, c.variable())) + (p.setup.threeD ? "|3" : "|2");
    const std::string name = "contour-lines/" + std::to_string(z.zone->uid);
    const bool threeD = p.setup.threeD;
    auto lines = renderState().geometry.get<ContourLines>(p.frame.id, name, key, [&] {
        NodalValues values;
        if (!values.open(*z.zone, c.variable()))
            return std::make_shared<ContourLines>();
        return zoneLines(z, threeD, values, c.levels());
    });
    drawContourLines(p, *lines, z.anchor, style, name, key, labels);
}

void drawContourLines(FieldPass &p, const ContourLines &lines, const double anchor[3], const ContourLineStyle &style,
                      const std::string &listName, const std::string &signature,
                      std::vector<ContourLabelSite> &labels)
{
    if (lines.size() == 0)
        return;
    GL &gl = p.gl;
    const ContourColoring &c = p.colorings.of(style.group);
    loadModelView(gl, p.setup, anchor);
    gl.glDisable(GL_LIGHTING);
    gl.glDisable(GL_TEXTURE_2D);
    gl.glLineWidth(thicknessPixels(style.thickness, p.target.height));
    applyPattern(*p.target.canvas, style.pattern, style.patternLength, p.target.height);
    const std::string sig = signature + '|' + style.text() + '|' + c.signature();
    drawList(gl, p.target.lists, p.frame, listName, sig, [&] {
        gl.glBegin(GL_LINES);
        uint32_t current = ~0u;
        for (size_t k = 0; k < lines.size(); ++k) {
            if (lines.level[k] != current) {
                current = lines.level[k];
                setColor(gl, levelColor(c, style, current), 1.0f);
            }
            const Vec3f &a = lines.points[2 * k], &b = lines.points[2 * k + 1];
            gl.glVertex3f(a.x, a.y, a.z);
            gl.glVertex3f(b.x, b.y, b.z);
        }
        gl.glEnd();
    });
    gl.glDisable(GL_LINE_STIPPLE);
    addLabelSites(p, lines, anchor, c, style, labels);
}

void drawContourLabels(FrameDrawContext &context, const FrameSetup &setup, const std::vector<ContourLabelSite> &labels)
{
    if (labels.empty())
        return;
    Canvas &canvas = context.canvas;
    const Frame &f = context.frame;
    const Rgb8 back = basicColorOr(static_cast<int>(frameNumber(f, "FrameLayout/BackgroundColor", -1, 7)),
                                   {255, 255, 255});
    for (const ContourLabelSite &l : labels) {
        double fx = 0, fy = 0, depth = 0;
        setup.proj.toFrame(l.at, fx, fy, depth);
        const double x = context.toPixelX(fx), y = context.toPixelY(fy);
        TextStyle style;
        style.font = static_cast<Font_e>(static_cast<int>(frameNumber(f, kLabels + "TextShape/Font", l.group, 0)));
        style.pixelHeight = std::max(1.0, textShapePixels(context, kLabels, l.group, 2.5));
        const int color = static_cast<int>(frameNumber(f, kLabels + "Color", l.group, 0));
        const Rgb8 c = color < 0 ? l.lineColor : basicColorOr(color);
        style.color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
        style.anchor = TextAnchor_MidCenter;
        NumberFormat format;
        format.formatting = static_cast<int>(frameNumber(f, kLabels + "NumFormat/Formatting", l.group, 3));
        format.precision = static_cast<int>(frameNumber(f, kLabels + "NumFormat/Precision", l.group, 3));
        const std::string text = formatNumber(l.value, format);
        canvas.color(Rgb{back.r / 255.0f, back.g / 255.0f, back.b / 255.0f});
        canvas.fillPolygon(canvas.text().box(x, y, text, style, 0.15 * style.pixelHeight));
        canvas.text().draw(x, y, text, style);
    }
}

} // namespace field
} // namespace vx
