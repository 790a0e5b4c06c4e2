// Data labels of field plots: node and cell labels of the zones drawn.
#include "render/FieldParts.h"

#include "model/DataSet.h"
#include "model/Elements.h"
#include "model/FrameStyle.h"
#include "render/Axes.h"
#include "render/FrameDraw.h"
#include "render/NumberFormat.h"
#include "render/TextRenderer.h"

#include <cmath>

namespace vx {
namespace field {
namespace {

const std::string kDataLabels = "GlobalScatter/DataLabels/";

// Whether every index of an ordered position (0-based, I by J by K) is a
// multiple of skip.
bool onSkip(LgIndex_t index0, LgIndex_t I, LgIndex_t J, LgIndex_t skip)
{
    const LgIndex_t i = index0 % I, j = (index0 / I) % J, k = index0 / (I * J);
    return i % skip == 0 && j % skip == 0 && k % skip == 0;
}

struct LabelKind {
    bool show = false;
    bool byValue = false; // type 1: the value of var; type 0: the index
    VexEntIndex_t var = 0;
};

LabelKind labelKind(const Frame &frame, const char *what)
{
    const std::string prefix = kDataLabels + what;
    LabelKind k;
    k.show = frameFlag(frame, kDataLabels + "Show" + what + "Labels");
    k.byValue = frameNumber(frame, prefix + "LabelType", -1, 0) == 1;
    k.var = static_cast<VexEntIndex_t>(frameNumber(frame, prefix + "LabelVar", -1, 1));
    return k;
}

} // namespace

std::vector<DataLabelSite> dataLabelSites(const Frame &frame, const ZoneDraw &z)
{
    std::vector<DataLabelSite> sites;
    const LabelKind nodes = labelKind(frame, "Node"), cells = labelKind(frame, "Cell");
    if ((!nodes.show && !cells.show) || !z.topo || z.topo->nodes <= 0)
        return sites;
    const Zone &zone = *z.zone;
    const LgIndex_t skip = std::max<LgIndex_t>(1, static_cast<LgIndex_t>(frameNumber(frame, kDataLabels + "IndexSkip", -1, 1)));
    NumberFormat format;
    format.formatting = static_cast<int>(frameNumber(frame, kDataLabels + "NumFormat/Formatting", -1, 3));
    format.precision = static_cast<int>(frameNumber(frame, kDataLabels + "NumFormat/Precision", -1, 4));
    auto point = [&](LgIndex_t n, double at[3]) {
        for (int k = 0; k < 3; ++k)
            at[k] += z.hasCoord[k] ? z.coord[k](n) : 0.0;
    };
    // The text of a label: the index from 1, or the value at index0 when
    // the variable has one there (none otherwise).
    auto text = [&](const LabelKind &kind, const ZoneValues &values, LgIndex_t index0, std::string &out) {
        if (!kind.byValue) {
            out = std::to_string(index0 + 1);
            return true;
        }
        if (!values.valid() || index0 >= values.count())
            return false;
        out = formatNumber(values(index0), format);
        return true;
    };

    if (nodes.show) {
        ZoneValues values;
        if (nodes.byValue && (!values.open(*z.zone, nodes.var) || !values.nodal()))
            values = ZoneValues();
        std::vector<uint8_t> seen(static_cast<size_t>(z.topo->nodes), 0);
        auto add = [&](uint32_t n) {
            if (seen[n])
                return;
            seen[n] = 1;
            const auto n0 = static_cast<LgIndex_t>(n);
            if (zone.ordered() ? !onSkip(n0, zone.iMax, zone.jMax, skip) : n0 % skip != 0)
                return;
            DataLabelSite site;
            if (!text(nodes, values, n0, site.text))
                return;
            point(n0, site.at);
            sites.push_back(std::move(site));
        };
        if (z.topo->rank == 0)
            for (LgIndex_t n = 0; n < z.topo->nodes; ++n)
                add(static_cast<uint32_t>(n));
        for (const ZoneFace &f : z.topo->faces)
            for (int k = 0; k < f.count; ++k)
                add(f.node[k]);
        for (const ZoneSegment &s : z.topo->segments) {
            add(s.a);
            add(s.b);
        }
    }

    if (cells.show) {
        ZoneValues values;
        if (cells.byValue && (!values.open(*z.zone, cells.var) || values.nodal()))
            values = ZoneValues();
        const LgIndex_t ci = std::max<LgIndex_t>(1, zone.iMax - 1), cj = std::max<LgIndex_t>(1, zone.jMax - 1);
        std::vector<uint8_t> seen(static_cast<size_t>(std::max<LgIndex_t>(0, z.topo->elements)) + 1, 0);
        auto add = [&](uint32_t element) {
            if (element >= seen.size() || seen[element])
                return;
            seen[element] = 1;
            const auto e0 = static_cast<LgIndex_t>(element) - 1;
            if (zone.ordered() ? !onSkip(e0, ci, cj, skip) : e0 % skip != 0)
                return;
            LgIndex_t corners[8], cell = 0;
            const int count = elementCorners(zone, static_cast<LgIndex_t>(element), corners, cell);
            DataLabelSite site;
            if (count <= 0 || !text(cells, values, cells.byValue ? cell : e0, site.text))
                return;
            for (int c = 0; c < count; ++c)
                point(corners[c], site.at);
            for (double &v : site.at)
                v /= count;
            sites.push_back(std::move(site));
        };
        for (const ZoneFace &f : z.topo->faces)
            add(f.element);
        for (const ZoneSegment &s : z.topo->segments)
            add(s.element);
    }
    return sites;
}

void drawDataLabels(FrameDrawContext &context, const FrameSetup &s, const std::vector<DataLabelSite> &sites)
{
    if (sites.empty())
        return;
    const Frame &f = context.frame;
    Canvas &canvas = context.canvas;
    TextStyle style;
    style.font = static_cast<Font_e>(static_cast<int>(frameNumber(f, kDataLabels + "TextShape/Font", -1, 0)));
    style.pixelHeight = std::max(1.0, textShapePixels(context, kDataLabels, -1, 2.0));
    const Rgb8 c = basicColorOr(static_cast<int>(frameNumber(f, kDataLabels + "Color", -1, 0)));
    style.color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
    style.anchor = TextAnchor_MidCenter;
    const bool box = frameFlag(f, kDataLabels + "IncludeBox");
    const Rgb8 back = basicColorOr(static_cast<int>(frameNumber(f, "FrameLayout/BackgroundColor", -1, 7)), {255, 255, 255});
    for (const DataLabelSite &site : sites) {
        double fx = 0, fy = 0, depth = 0;
        s.proj.toFrame(site.at, fx, fy, depth);
        const double x = context.toPixelX(fx), y = context.toPixelY(fy);
        if (box) {
            const std::vector<Pt> outline = canvas.text().box(x, y, site.text, style, 0.15 * style.pixelHeight);
            canvas.color(Rgb{back.r / 255.0f, back.g / 255.0f, back.b / 255.0f});
            canvas.fillPolygon(outline);
            canvas.color(style.color);
            canvas.polyline(outline, true);
        }
        canvas.text().draw(x, y, site.text, style);
    }
}

} // namespace field
} // namespace vx
