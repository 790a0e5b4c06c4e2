#include "render/Canvas.h"

#include "core/VecMath.h"
#include "render/TextRenderer.h"

#include <vxsdkbase/VexUtil.h>

#include <QOpenGLContext>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace vx {

PixelRect PixelRect::intersected(const PixelRect &o) const
{
    const double l = std::max(x, o.x);
    const double t = std::max(y, o.y);
    const double r = std::min(right(), o.right());
    const double b = std::min(bottom(), o.bottom());
    return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
}

Rgb basicColor(VexColorIndex_t index)
{
    if (index < 0 || index > 63)
        return {};
    unsigned char r = 0, g = 0, b = 0;
    VexUtilColorMapGetBasicColorRGB(index, &r, &g, &b);
    return {r / 255.0f, g / 255.0f, b / 255.0f};
}

// ---- GL objects per context --------------------------------------------------

ContextStore::~ContextStore() = default;

namespace {

std::unordered_map<const QOpenGLContext *, std::unique_ptr<ContextStore>> &stores()
{
    static auto *s = new std::unordered_map<const QOpenGLContext *, std::unique_ptr<ContextStore>>;
    return *s;
}

// The store of a picture drawn without a Qt context current.
std::unique_ptr<ContextStore> &looseStore()
{
    static auto *s = new std::unique_ptr<ContextStore>;
    return *s;
}

} // namespace

ContextStore &currentContextStore()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context) {
        auto &loose = looseStore();
        if (!loose)
            loose = std::make_unique<ContextStore>();
        return *loose;
    }
    auto &entry = stores()[context];
    if (!entry) {
        entry = std::make_unique<ContextStore>();
        // The GL objects go with the context; only the bookkeeping is left.
        QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, [context] { stores().erase(context); });
    }
    return *entry;
}

// ---- canvas --------------------------------------------------------------------

Canvas::Canvas(OpenGLInterface &gl, int width, int height, double pixelsPerInch)
    : gl_(gl), width_(std::max(1, width)), height_(std::max(1, height)),
      pixelsPerInch_(pixelsPerInch > 0.0 ? pixelsPerInch : 96.0), clip_(bounds())
{
    if (!QOpenGLContext::currentContext())
        looseStore().reset();
}

Canvas::~Canvas() = default;

void Canvas::begin()
{
    gl_.glViewport(0, 0, width_, height_);
    gl_.glMatrixMode(GL_PROJECTION);
    gl_.glLoadIdentity();
    gl_.glOrtho(0.0, width_, height_, 0.0, -1.0, 1.0);
    gl_.glMatrixMode(GL_MODELVIEW);
    gl_.glLoadIdentity();
    gl_.glDisable(GL_DEPTH_TEST);
    gl_.glDisable(GL_LIGHTING);
    gl_.glDisable(GL_CULL_FACE);
    gl_.glDisable(GL_TEXTURE_2D);
    gl_.glDisable(GL_LINE_STIPPLE);
    gl_.glDisable(GL_SCISSOR_TEST);
    gl_.glEnable(GL_BLEND);
    gl_.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.glLineWidth(1.0f);
    gl_.glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    gl_.glShadeModel(GL_FLAT);
    clip_ = bounds();
}

void Canvas::end()
{
    // Blending lowered the alpha of partly covered pixels; readers of the
    // frame buffer take it as premultiplied colour. Adding opaque black
    // keeps the colours and makes every pixel opaque again.
    gl_.glDisable(GL_SCISSOR_TEST);
    gl_.glDisable(GL_TEXTURE_2D);
    gl_.glEnable(GL_BLEND);
    gl_.glBlendFunc(GL_ONE, GL_ONE);
    color(Rgb{}, 1.0f);
    fillRect(bounds());
    gl_.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.glFlush();
}

void Canvas::glRect(const PixelRect &rect, int &x, int &y, int &w, int &h) const
{
    const int left = static_cast<int>(std::floor(rect.x + 0.5));
    const int top = static_cast<int>(std::floor(rect.y + 0.5));
    const int right = static_cast<int>(std::floor(rect.right() + 0.5));
    const int bottom = static_cast<int>(std::floor(rect.bottom() + 0.5));
    x = left;
    w = std::max(0, right - left);
    h = std::max(0, bottom - top);
    y = height_ - bottom;
}

void Canvas::setClip(const PixelRect &rect)
{
    clip_ = rect.intersected(bounds());
    int x = 0, y = 0, w = 0, h = 0;
    glRect(clip_, x, y, w, h);
    gl_.glScissor(x, y, w, h);
    gl_.glEnable(GL_SCISSOR_TEST);
}

void Canvas::clearClip()
{
    clip_ = bounds();
    gl_.glDisable(GL_SCISSOR_TEST);
}

void Canvas::color(const Rgb &c, float alpha)
{
    const GLfloat v[4] = {c.r, c.g, c.b, alpha};
    gl_.glColor4fv(v);
}

void Canvas::color(VexColorIndex_t basicIndex, float alpha)
{
    color(basicColor(basicIndex), alpha);
}

void Canvas::clear(const Rgb &c)
{
    gl_.glClearColor(c.r, c.g, c.b, 1.0f);
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Canvas::lineWidth(double pixels)
{
    gl_.glLineWidth(static_cast<GLfloat>(std::max(1.0, std::min(pixels, 64.0))));
}

void Canvas::linePattern(LinePattern_e pattern, double patternPixels)
{
    GLushort bits = 0xFFFF;
    switch (pattern) {
    case LinePattern_Dashed:
        bits = 0x00FF;
        break;
    case LinePattern_DashDot:
        bits = 0x18FF;
        break;
    case LinePattern_Dotted:
        bits = 0x3333;
        break;
    case LinePattern_LongDash:
        bits = 0x0FFF;
        break;
    case LinePattern_DashDotDot:
        bits = 0x333F;
        break;
    default:
        gl_.glDisable(GL_LINE_STIPPLE);
        return;
    }
    // The 16 bits of the pattern span one period.
    const GLint factor = static_cast<GLint>(std::max(1.0, std::min(255.0, std::round(patternPixels / 16.0))));
    gl_.glLineStipple(factor, bits);
    gl_.glEnable(GL_LINE_STIPPLE);
}

void Canvas::line(double x0, double y0, double x1, double y1)
{
    gl_.glBegin(GL_LINES);
    gl_.glVertex2d(x0, y0);
    gl_.glVertex2d(x1, y1);
    gl_.glEnd();
}

void Canvas::polyline(const std::vector<Pt> &points, bool closed)
{
    if (points.size() < 2)
        return;
    gl_.glBegin(closed ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (const Pt &p : points)
        gl_.glVertex2d(p.x, p.y);
    gl_.glEnd();
}

void Canvas::fillRect(const PixelRect &r)
{
    gl_.glBegin(GL_QUADS);
    gl_.glVertex2d(r.x, r.y);
    gl_.glVertex2d(r.right(), r.y);
    gl_.glVertex2d(r.right(), r.bottom());
    gl_.glVertex2d(r.x, r.bottom());
    gl_.glEnd();
}

void Canvas::strokeRect(const PixelRect &r)
{
    // Through the pixel centres, so that a one-pixel outline lies inside.
    const double l = r.x + 0.5, t = r.y + 0.5, rt = r.right() - 0.5, b = r.bottom() - 0.5;
    polyline({{l, t}, {rt, t}, {rt, b}, {l, b}}, true);
}

void Canvas::fillPolygon(const std::vector<Pt> &points)
{
    if (points.size() < 3)
        return;
    gl_.glBegin(GL_POLYGON);
    for (const Pt &p : points)
        gl_.glVertex2d(p.x, p.y);
    gl_.glEnd();
}

std::vector<Pt> Canvas::ellipsePoints(double cx, double cy, double rx, double ry, int segments)
{
    segments = std::max(3, std::min(segments, 4096));
    std::vector<Pt> points;
    points.reserve(static_cast<size_t>(segments));
    const double step = 2.0 * kPi / segments;
    for (int k = 0; k < segments; ++k)
        points.push_back({cx + rx * std::cos(k * step), cy - ry * std::sin(k * step)});
    return points;
}

TextRenderer &Canvas::text()
{
    if (!text_)
        text_ = std::make_unique<TextRenderer>(gl_);
    return *text_;
}

} // namespace vx
