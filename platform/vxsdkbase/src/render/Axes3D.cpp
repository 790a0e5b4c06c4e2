#include "render/Axes3D.h"

#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "render/Axes.h"
#include "render/FrameDraw.h"
#include "render/NumberFormat.h"
#include "render/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace field {
namespace {

const char *const kDetail[3] = {"ThreeDAxis/XDetail/", "ThreeDAxis/YDetail/", "ThreeDAxis/ZDetail/"};

double axisValue(const Frame &f, int axis, const char *leaf, double fallback)
{
    return frameNumber(f, std::string(kDetail[axis]) + leaf, -1, fallback);
}

bool axisShown(const Frame &f, int axis)
{
    return axisValue(f, axis, "ShowAxis", 0) != 0.0;
}

// Whether the face of the box at side (0 minimum, 1 maximum) of axis is
// turned towards the viewer.
bool facesViewer(const ViewGeometry3D &v, int axis, int side)
{
    const double s = side ? 1.0 : -1.0;
    if (v.perspective)
        return s * (v.viewer[axis] / v.scale[axis] - v.box[axis][side]) > 0.0;
    return s * v.e[axis] / v.scale[axis] > 0.0;
}

std::vector<AxisTick> ticksOf(const Frame &f, int axis, const ViewGeometry3D &v)
{
    AxisScale s;
    s.min = v.box[axis][0];
    s.max = v.box[axis][1];
    return axisTicks(s, axisValue(f, axis, "AutoGrid", 1) != 0.0, axisValue(f, axis, "GRSpacing", 0.0),
                     axisValue(f, axis, "GRAnchor", 0.0),
                     static_cast<int>(axisValue(f, axis, "Ticks/NumMinOrTicks", 0)));
}

// The text of an axis part ("TickLabel/" or "Title/"): "TextShape" and
// "Color".
TextStyle axisText(const FrameDrawContext &context, int axis, const std::string &part, double defaultPercent,
                   TextAnchor_e anchor)
{
    TextStyle t;
    t.font = static_cast<Font_e>(static_cast<int>(axisValue(context.frame, axis, (part + "TextShape/Font").c_str(), 0)));
    t.pixelHeight = std::max(1.0, textShapePixels(context, kDetail[axis] + part, -1, defaultPercent));
    const Rgb8 c = basicColorOr(static_cast<int>(axisValue(context.frame, axis, (part + "Color").c_str(), 0)));
    t.color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
    t.anchor = anchor;
    return t;
}

// A point of the box: value va along axis a, vb along b, vc along c.
void boxPoint(int a, double va, int b, double vb, int c, double vc, double out[3])
{
    out[a] = va;
    out[b] = vb;
    out[c] = vc;
}

} // namespace

bool showsAxisBox(const Frame &frame)
{
    return axisShown(frame, 0) || axisShown(frame, 1) || axisShown(frame, 2) ||
           frameFlag(frame, "ThreeDAxis/FrameAxis/Show");
}

void drawAxisBoxLines(FieldPass &p)
{
    if (!p.setup.threeD)
        return;
    GL &gl = p.gl;
    const Frame &f = p.frame;
    const ViewGeometry3D &v = p.setup.proj.view;
    const double anchor[3] = {0.5 * (v.box[0][0] + v.box[0][1]), 0.5 * (v.box[1][0] + v.box[1][1]),
                              0.5 * (v.box[2][0] + v.box[2][1])};
    loadModelView(gl, p.setup, anchor);
    gl.glDisable(GL_LIGHTING);
    gl.glDisable(GL_TEXTURE_2D);
    auto vertex = [&](const double q[3]) {
        gl.glVertex3d(q[0] - anchor[0], q[1] - anchor[1], q[2] - anchor[2]);
    };
    for (int a = 0; a < 3; ++a) {
        if (!axisShown(f, a))
            continue;
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        // Grid lines at the ticks across the faces turned away.
        const std::vector<AxisTick> ticks = ticksOf(f, a, v);
        for (const char *kind : {"MinorGridlines/", "Gridlines/"}) {
            const std::string g = std::string(kDetail[a]) + kind;
            const bool major = kind[0] == 'G';
            if (frameNumber(f, g + "Show", -1, 0) == 0.0)
                continue;
            gl.glLineWidth(thicknessPixels(frameNumber(f, g + "LineThickness", -1, 0.1), p.target.height));
            applyPattern(*p.target.canvas, static_cast<int>(frameNumber(f, g + "LinePattern", -1, major ? 0 : 3)),
                         frameNumber(f, g + "PatternLength", -1, 2.0), p.target.height);
            setColor(gl, basicColorOr(static_cast<int>(frameNumber(f, g + "Color", -1, 0))), 1.0f);
            gl.glBegin(GL_LINES);
            for (const AxisTick &t : ticks) {
                if (t.major != major)
                    continue;
                double q0[3], q1[3];
                for (int side = 0; side < 2; ++side) {
                    if (!facesViewer(v, b, side)) {
                        boxPoint(a, t.value, b, v.box[b][side], c, v.box[c][0], q0);
                        boxPoint(a, t.value, b, v.box[b][side], c, v.box[c][1], q1);
                        vertex(q0);
                        vertex(q1);
                    }
                    if (!facesViewer(v, c, side)) {
                        boxPoint(a, t.value, b, v.box[b][0], c, v.box[c][side], q0);
                        boxPoint(a, t.value, b, v.box[b][1], c, v.box[c][side], q1);
                        vertex(q0);
                        vertex(q1);
                    }
                }
            }
            gl.glEnd();
            gl.glDisable(GL_LINE_STIPPLE);
        }
        // The edges along the axis that border a face turned away.
        gl.glLineWidth(thicknessPixels(axisValue(f, a, "AxisLine/LineThickness", 0.1), p.target.height));
        setColor(gl, basicColorOr(static_cast<int>(axisValue(f, a, "AxisLine/Color", 0))), 1.0f);
        gl.glBegin(GL_LINES);
        for (int sb = 0; sb < 2; ++sb)
            for (int sc = 0; sc < 2; ++sc) {
                if (facesViewer(v, b, sb) && facesViewer(v, c, sc))
                    continue;
                double q0[3], q1[3];
                boxPoint(a, v.box[a][0], b, v.box[b][sb], c, v.box[c][sc], q0);
                boxPoint(a, v.box[a][1], b, v.box[b][sb], c, v.box[c][sc], q1);
                vertex(q0);
                vertex(q1);
            }
        gl.glEnd();
    }
}

void drawAxisBoxLabels(FrameDrawContext &context, const FrameSetup &setup)
{
    if (!setup.threeD)
        return;
    const Frame &f = context.frame;
    Canvas &canvas = context.canvas;
    const ViewGeometry3D &v = setup.proj.view;
    auto pixel = [&](const double q[3]) {
        double fx = 0, fy = 0, depth = 0;
        setup.proj.toFrame(q, fx, fy, depth);
        return Pt{context.toPixelX(fx), context.toPixelY(fy)};
    };
    const double centre3[3] = {0.5 * (v.box[0][0] + v.box[0][1]), 0.5 * (v.box[1][0] + v.box[1][1]),
                               0.5 * (v.box[2][0] + v.box[2][1])};
    const Pt centre = pixel(centre3);
    const double tick = std::max(3.0, context.heightPercent(1.5));
    for (int a = 0; a < 3; ++a) {
        if (!axisShown(f, a))
            continue;
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        // The edge for the labels: on the outline (one face beside it
        // turned away, the other towards the viewer), lowest on the screen
        // (Z: leftmost).
        int best[2] = {-1, -1};
        double bestScore = 0.0;
        for (int pass = 0; pass < 2 && best[0] < 0; ++pass)
            for (int sb = 0; sb < 2; ++sb)
                for (int sc = 0; sc < 2; ++sc) {
                    const bool outline = facesViewer(v, b, sb) != facesViewer(v, c, sc);
                    if (pass == 0 && !outline)
                        continue;
                    double q0[3], q1[3];
                    boxPoint(a, v.box[a][0], b, v.box[b][sb], c, v.box[c][sc], q0);
                    boxPoint(a, v.box[a][1], b, v.box[b][sb], c, v.box[c][sc], q1);
                    const Pt p0 = pixel(q0), p1 = pixel(q1);
                    const double score = a == 2 ? -(p0.x + p1.x) : p0.y + p1.y;
                    if (best[0] < 0 || score > bestScore) {
                        best[0] = sb;
                        best[1] = sc;
                        bestScore = score;
                    }
                }
        double q0[3], q1[3];
        boxPoint(a, v.box[a][0], b, v.box[b][best[0]], c, v.box[c][best[1]], q0);
        boxPoint(a, v.box[a][1], b, v.box[b][best[0]], c, v.box[c][best[1]], q1);
        const Pt p0 = pixel(q0), p1 = pixel(q1);
        const Pt mid{0.5 * (p0.x + p1.x), 0.5 * (p0.y + p1.y)};
        // Out of the box, across the edge on the screen.
        double nx = -(p1.y - p0.y), ny = p1.x - p0.x;
        const double nl = std::hypot(nx, ny);
        if (nl > 0.0) {
            nx /= nl;
            ny /= nl;
        } else {
            nx = 0.0;
            ny = 1.0;
        }
        if (nx * (mid.x - centre.x) + ny * (mid.y - centre.y) < 0.0) {
            nx = -nx;
            ny = -ny;
        }
        const TextAnchor_e anchor = std::fabs(nx) > std::fabs(ny) ? (nx > 0 ? TextAnchor_MidLeft : TextAnchor_MidRight)
                                                                   : (ny > 0 ? TextAnchor_HeadCenter : TextAnchor_Center);
        const std::string d = kDetail[a];
        const Rgb8 lineColor = basicColorOr(static_cast<int>(axisValue(f, a, "AxisLine/Color", 0)));
        canvas.color(Rgb{lineColor.r / 255.0f, lineColor.g / 255.0f, lineColor.b / 255.0f});
        canvas.lineWidth(std::max(1.0, context.heightPercent(axisValue(f, a, "AxisLine/LineThickness", 0.1))));
        const bool showTicks = axisValue(f, a, "Ticks/ShowOnAxisLine", 1) != 0.0;
        const bool showLabels = axisValue(f, a, "TickLabel/Show", 1) != 0.0;
        const TextStyle label = axisText(context, a, "TickLabel/", 2.5, anchor);
        NumberFormat format;
        format.formatting = static_cast<int>(axisValue(f, a, "TickLabel/NumFormat/Formatting", NumberFormat_BestFloat));
        format.precision = static_cast<int>(axisValue(f, a, "TickLabel/NumFormat/Precision", 6));
        double reach = tick; // how far out the labels go
        for (const AxisTick &t : ticksOf(f, a, v)) {
            double q[3];
            boxPoint(a, t.value, b, v.box[b][best[0]], c, v.box[c][best[1]], q);
            const Pt at = pixel(q);
            const double length = t.major ? tick : 0.5 * tick;
            if (showTicks) {
                canvas.color(Rgb{lineColor.r / 255.0f, lineColor.g / 255.0f, lineColor.b / 255.0f});
                canvas.line(at.x, at.y, at.x + nx * length, at.y + ny * length);
            }
            if (!t.major || !showLabels)
                continue;
            const std::string text = formatNumber(t.value, format);
            const double gap = tick + 0.3 * label.pixelHeight;
            canvas.text().draw(at.x + nx * gap, at.y + ny * gap, text, label);
            const TextExtent e = canvas.text().measure(text, label);
            reach = std::max(reach, gap + std::fabs(nx) * e.width + std::fabs(ny) * e.blockHeight());
        }
        // The title beyond the labels.
        const int mode = static_cast<int>(axisValue(f, a, "Title/TitleMode", 1));
        std::string title;
        if (mode == 1) {
            const DataSet *ds = frameDataSet(&f);
            const std::string *name = ds ? ds->varName(setup.proj.var(a)) : nullptr;
            title = name ? *name : std::string();
        } else if (mode == 2) {
            title = frameText(f, d + "Title/Text");
        }
        if (title.empty())
            continue;
        const TextStyle ts = axisText(context, a, "Title/", 3.0, anchor);
        const double gap = reach + 0.5 * ts.pixelHeight;
        canvas.text().draw(mid.x + nx * gap, mid.y + ny * gap, title, ts);
    }
}

void drawOrientationAxis(FrameDrawContext &context, const FrameSetup &setup)
{
    const Frame &f = context.frame;
    if (!setup.threeD || !frameFlag(f, "ThreeDAxis/FrameAxis/Show"))
        return;
    Canvas &canvas = context.canvas;
    const ViewGeometry3D &v = setup.proj.view;
    const double x = context.toPixelX(frameNumber(f, "ThreeDAxis/FrameAxis/XYPos/X", -1, 10.0));
    const double y = context.toPixelY(frameNumber(f, "ThreeDAxis/FrameAxis/XYPos/Y", -1, 10.0));
    const double size = context.heightPercent(frameNumber(f, "ThreeDAxis/FrameAxis/Size", -1, 8.0));
    const Rgb8 c = basicColorOr(static_cast<int>(frameNumber(f, "ThreeDAxis/FrameAxis/Color", -1, 0)));
    const Rgb color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f};
    canvas.color(color);
    canvas.lineWidth(std::max(1.0, context.heightPercent(frameNumber(f, "ThreeDAxis/FrameAxis/LineThickness", -1, 0.2))));
    TextStyle letter;
    letter.pixelHeight = std::max(1.0, 0.35 * size);
    letter.color = color;
    letter.anchor = TextAnchor_MidCenter;
    static const char *const kLetters[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        // The grid axis k on the screen: its parts along right and up.
        const double dx = v.r[k], dy = -v.u[k];
        canvas.color(color);
        canvas.line(x, y, x + size * dx, y + size * dy);
        canvas.text().draw(x + (size + letter.pixelHeight * 0.6) * dx, y + (size + letter.pixelHeight * 0.6) * dy,
                           kLetters[k], letter);
    }
}

} // namespace field
} // namespace vx
