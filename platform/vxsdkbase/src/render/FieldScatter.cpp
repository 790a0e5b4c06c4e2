// Scatter symbols of a zone: at its nodes (or the nodes of the faces and
// lines shown), facing the viewer.
#include "render/FieldParts.h"

#include "model/FrameStyle.h"
#include "render/FrameDraw.h"
#include "render/LineArtSymbols.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace field {
namespace {

// The positions scatter symbols go to.
std::vector<LgIndex_t> scatterNodes(const ZoneDraw &z)
{
    std::vector<LgIndex_t> nodes;
    const ZoneTopology &t = *z.topo;
    if (z.style.points == PointsToPlot_AllNodes || t.rank == 0) {
        nodes.reserve(static_cast<size_t>(t.nodes));
        for (LgIndex_t n = 0; n < t.nodes; ++n)
            nodes.push_back(n);
        return nodes;
    }
    std::vector<uint8_t> used(static_cast<size_t>(t.nodes), 0);
    for (const ZoneFace &f : t.faces)
        for (int k = 0; k < f.count; ++k)
            used[f.node[k]] = 1;
    for (const ZoneSegment &s : t.segments)
        used[s.a] = used[s.b] = 1;
    for (LgIndex_t n = 0; n < t.nodes; ++n)
        if (used[static_cast<size_t>(n)])
            nodes.push_back(n);
    return nodes;
}

// The outline of a symbol shape, in units of its half size.
std::vector<std::pair<float, float>> shapeOutline(int shape)
{
    switch (shape) {
    case GeomShape_Del:
        return {{-1.0f, -0.8f}, {1.0f, -0.8f}, {0.0f, 1.0f}};
    case GeomShape_Grad:
        return {{-1.0f, 0.8f}, {0.0f, -1.0f}, {1.0f, 0.8f}};
    case GeomShape_RTri:
        return {{-0.8f, -1.0f}, {1.0f, 0.0f}, {-0.8f, 1.0f}};
    case GeomShape_LTri:
        return {{0.8f, -1.0f}, {0.8f, 1.0f}, {-1.0f, 0.0f}};
    case GeomShape_Diamond:
    case GeomShape_Octahedron:
        return {{0.0f, -1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}};
    case GeomShape_Circle:
    case GeomShape_Sphere:
    case GeomShape_PieChart:
    case GeomShape_LineArt: {
        std::vector<std::pair<float, float>> c;
        for (int k = 0; k < 20; ++k)
            c.push_back({static_cast<float>(std::cos(2 * kPi * k / 20)), static_cast<float>(std::sin(2 * kPi * k / 20))});
        return c;
    }
    case GeomShape_Point:
        return {{-0.25f, -0.25f}, {0.25f, -0.25f}, {0.25f, 0.25f}, {-0.25f, 0.25f}};
    default:
        return {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
    }
}

} // namespace

PieChart pieChartOf(const Frame &frame, const ZoneDraw &z)
{
    PieChart pie;
    const LgIndex_t nodes = z.topo ? z.topo->nodes : 0;
    if (z.style.scatterShape != GeomShape_PieChart || nodes <= 0)
        return pie;
    for (LgIndex_t w = 1; w <= 8; ++w) {
        if (!frameFlag(frame, "GlobalScatter/PieCharts/Wedge/Include", w, true))
            continue;
        const auto var = static_cast<VexEntIndex_t>(frameNumber(frame, "GlobalScatter/PieCharts/Wedge/Var", w, 0));
        ZoneValues values;
        if (var < 1 || !values.open(*z.zone, var) || values.count() < nodes)
            continue;
        pie.values.push_back(std::move(values));
        pie.colors.push_back(
            basicColorOr(static_cast<int>(frameNumber(frame, "GlobalScatter/PieCharts/Wedge/Color", w, 0))));
    }
    pie.circlePoints = std::max(3, static_cast<int>(frameNumber(frame, "GlobalScatter/NumCirclePoints", -1, 20)));
    return pie;
}

void drawScatter(GL &gl, const ZoneDraw &z, const Vec3f &halfRight, const Vec3f &halfUp, int frameHeightPixels,
                 const Rgb8 &background, uint32_t pickFirst, const std::vector<float> *sizes, const PieChart *pie)
{
    std::vector<LgIndex_t> nodes = scatterNodes(z);
    if (sizes) {
        const auto none = [&](LgIndex_t n) { return !((*sizes)[static_cast<size_t>(n)] > 0.0f); };
        nodes.erase(std::remove_if(nodes.begin(), nodes.end(), none), nodes.end());
    }
    const auto outline = shapeOutline(z.style.scatterShape);
    float scale = 1.0f;
    auto corner = [&](const Vec3f &c, const std::pair<float, float> &o) {
        const float a = scale * o.first, b = scale * o.second;
        gl.glVertex3f(c.x + halfRight.x * a + halfUp.x * b, c.y + halfRight.y * a + halfUp.y * b,
                      c.z + halfRight.z * a + halfUp.z * b);
    };
    auto at = [&](LgIndex_t n) {
        scale = sizes ? (*sizes)[static_cast<size_t>(n)] : 1.0f;
        return z.at(n);
    };
    if (pie && !pie->empty() && !pickFirst) {
        // Each wedge a fan from the centre along its arc; at least two
        // arc points a wedge.
        for (LgIndex_t n : nodes) {
            double sum = 0.0;
            for (const ZoneValues &v : pie->values)
                sum += std::max(0.0, v(n));
            if (!(sum > 0.0) || !std::isfinite(sum))
                continue;
            const Vec3f c = at(n);
            double start = 0.0; // turns clockwise from the top
            for (size_t w = 0; w < pie->values.size(); ++w) {
                const double share = std::max(0.0, pie->values[w](n)) / sum;
                if (!(share > 0.0))
                    continue;
                setColor(gl, pie->colors[w], 1.0f);
                const int steps = std::max(2, static_cast<int>(std::ceil(share * pie->circlePoints)));
                gl.glBegin(GL_TRIANGLE_FAN);
                corner(c, {0.0f, 0.0f});
                for (int k = 0; k <= steps; ++k) {
                    const double a = 2 * kPi * (start + share * k / steps);
                    corner(c, {static_cast<float>(std::sin(a)), static_cast<float>(std::cos(a))});
                }
                gl.glEnd();
                start += share;
            }
        }
    }
    const bool fill =
        pickFirst != 0 || ((z.style.scatterFillMode != FillMode_None || z.style.scatterFilled) && !(pie && !pie->empty()));
    if (fill) {
        Rgb8 fillColor = basicColorOr(z.style.scatterFillColor);
        if (z.style.scatterFillMode == FillMode_UseLineColor)
            fillColor = basicColorOr(z.style.scatterColor);
        else if (z.style.scatterFillMode == FillMode_UseBackgroundColor)
            fillColor = background;
        if (!pickFirst)
            setColor(gl, fillColor, 1.0f);
        for (LgIndex_t n : nodes) {
            if (pickFirst)
                setPickColor(gl, pickFirst + static_cast<uint32_t>(n));
            const Vec3f c = at(n);
            gl.glBegin(GL_POLYGON);
            for (const auto &o : outline)
                corner(c, o);
            gl.glEnd();
        }
    }
    if (pickFirst)
        return;
    gl.glLineWidth(thicknessPixels(z.style.scatterThickness, frameHeightPixels));
    setColor(gl, basicColorOr(z.style.scatterColor), 1.0f);
    for (LgIndex_t n : nodes) {
        const Vec3f c = at(n);
        gl.glBegin(GL_LINE_LOOP);
        for (const auto &o : outline)
            corner(c, o);
        gl.glEnd();
    }
}

void symbolAxes(const FrameSetup &s, const ZoneStyle &style, Vec3f &halfRight, Vec3f &halfUp)
{
    const FieldProjection &p = s.proj;
    const double halfPercent = 0.5 * style.scatterSize; // of the frame height
    if (!s.threeD) {
        const double sx = (p.area2D[0][1] - p.area2D[0][0]) / (p.range2D[0][1] - p.range2D[0][0]);
        const double sy = (p.area2D[1][1] - p.area2D[1][0]) / (p.range2D[1][1] - p.range2D[1][0]);
        halfRight = {static_cast<float>(halfPercent / p.aspect / sx), 0.0f, 0.0f};
        halfUp = {0.0f, static_cast<float>(halfPercent / sy), 0.0f};
        return;
    }
    const ViewGeometry3D &v = p.view;
    const double half = halfPercent / 100.0 * v.shownWidth / p.aspect;
    halfRight = {static_cast<float>(v.r[0] * half / v.scale[0]), static_cast<float>(v.r[1] * half / v.scale[1]),
                 static_cast<float>(v.r[2] * half / v.scale[2])};
    halfUp = {static_cast<float>(v.u[0] * half / v.scale[0]), static_cast<float>(v.u[1] * half / v.scale[1]),
              static_cast<float>(v.u[2] * half / v.scale[2])};
}

std::vector<float> scatterSizes(const Frame &frame, const FrameSetup &s, const ZoneDraw &z)
{
    const VexEntIndex_t var = static_cast<VexEntIndex_t>(frameNumber(frame, "GlobalScatter/Var", -1, 0));
    const LgIndex_t nodes = z.topo ? z.topo->nodes : 0;
    ZoneValues values;
    if (var < 1 || nodes <= 0 || !values.open(*z.zone, var) || values.count() < nodes || !(z.style.scatterSize > 0.0))
        return {};
    const double relative = frameNumber(frame, "GlobalScatter/RelativeSize", -1, 1.0);
    // Percent of the frame height per unit of the value.
    double percent = 10.0 * relative;
    if (frameFlag(frame, "GlobalScatter/RelativeSizeInGridUnits")) {
        const FieldProjection &p = s.proj;
        if (s.threeD) {
            const ViewGeometry3D &v = p.view;
            percent = relative * v.scale[0] * 100.0 * p.aspect / v.shownWidth;
        } else {
            const double sx = (p.area2D[0][1] - p.area2D[0][0]) / (p.range2D[0][1] - p.range2D[0][0]);
            percent = relative * sx * p.aspect;
        }
    }
    std::vector<float> sizes(static_cast<size_t>(nodes), 0.0f);
    for (LgIndex_t n = 0; n < nodes; ++n) {
        const double f = std::abs(values(n)) * percent / z.style.scatterSize;
        sizes[static_cast<size_t>(n)] = std::isfinite(f) ? static_cast<float>(f) : 0.0f;
    }
    return sizes;
}

std::vector<LineArtSite> lineArtSites(const Frame &frame, const ZoneDraw &z, const std::vector<float> *sizes)
{
    LineArtSymbol sample;
    if (z.style.scatterShape != GeomShape_LineArt || !requestLineArt(frame, z.number, 0, sample))
        return {};
    std::vector<LineArtSite> sites;
    for (LgIndex_t n : scatterNodes(z)) {
        const float scale = sizes ? (*sizes)[static_cast<size_t>(n)] : 1.0f;
        if (!(scale > 0.0f))
            continue;
        LineArtSite site;
        site.zone = z.number;
        site.point = n + 1;
        for (int k = 0; k < 3; ++k)
            site.at[k] = z.hasCoord[k] ? z.coord[k](n) : 0.0;
        site.sizePercent = z.style.scatterSize * scale;
        sites.push_back(site);
    }
    return sites;
}

void drawLineArtSites(FrameDrawContext &context, const FrameSetup &s, const std::vector<LineArtSite> &sites)
{
    for (const LineArtSite &site : sites) {
        LineArtSymbol art;
        if (!requestLineArt(context.frame, site.zone, site.point, art))
            continue;
        double fx = 0, fy = 0, depth = 0;
        s.proj.toFrame(site.at, fx, fy, depth);
        drawLineArt(context.canvas, art, context.toPixelX(fx), context.toPixelY(fy),
                    context.heightPercent(site.sizePercent));
    }
}

} // namespace field
} // namespace vx
