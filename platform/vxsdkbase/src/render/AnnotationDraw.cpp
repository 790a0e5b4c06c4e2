#include "render/AnnotationDraw.h"

#include "model/Annotations.h"
#include "model/Blanking.h"
#include "model/DynamicText.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "render/TextRenderer.h"
#include "render/VectorSink.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <map>

namespace vx {
namespace {

bool hasGridArea(PlotType_e type)
{
    return type == PlotType_Cartesian2D || type == PlotType_XYLine || type == PlotType_PolarLine;
}

PixelRect gridArea(const FrameDrawContext &c)
{
    const PlotType_e type = framePlotType(c.frame);
    const std::string group = type == PlotType_Cartesian2D ? "TwoDAxis" : "XYLineAxis";
    const double x1 = frameNumber(c.frame, group + "/ViewportPosition/X1");
    const double x2 = frameNumber(c.frame, group + "/ViewportPosition/X2");
    const double y1 = frameNumber(c.frame, group + "/ViewportPosition/Y1");
    const double y2 = frameNumber(c.frame, group + "/ViewportPosition/Y2");
    const double l = c.toPixelX(std::min(x1, x2)), r = c.toPixelX(std::max(x1, x2));
    const double t = c.toPixelY(std::max(y1, y2)), b = c.toPixelY(std::min(y1, y2));
    return {l, t, r - l, b - t};
}

// Clips to the grid area or to the frame, as the item asks.
void clipFor(FrameDrawContext &c, CoordSys_e system, int32_t clipping)
{
    if (system == CoordSys_Grid && clipping == 0 && hasGridArea(framePlotType(c.frame)))
        c.canvas.setClip(gridArea(c).intersected(c.rect));
    else
        c.canvas.setClip(c.rect);
}

double pixelsOfPercent(const FrameDrawContext &c, double percentOfHeight)
{
    return std::max(1.0, c.heightPercent(percentOfHeight));
}

// ---- texts ---------------------------------------------------------------------

double textPixelHeight(const FrameDrawContext &c, const Text &t)
{
    switch (t.sizeUnits) {
    case Units_Frame:
        return c.heightPercent(t.height);
    case Units_Grid: {
        double fy0 = 0.0, fy1 = 0.0, fx = 0.0;
        if (!toFrameCoordinates(c.frame, CoordSys_Grid, t.x, t.y, fx, fy0) ||
            !toFrameCoordinates(c.frame, CoordSys_Grid, t.x, t.y + t.height, fx, fy1))
            return 0.0;
        return std::abs(c.heightPercent(fy1 - fy0));
    }
    default:
        return t.height / 72.0 * c.pixelsPerInch;
    }
}

void drawText(FrameDrawContext &c, const Text &t)
{
    Pt at;
    if (t.is3D) {
        double fx = 0.0, fy = 0.0, depth = 0.0;
        if (!projectGridPoint(c.frame, t.x, t.y, t.z, fx, fy, depth)) {
            if (!framePointToPixels(c, CoordSys_Grid, t.x, t.y, at))
                return;
        } else {
            if (!(depth > 0.0))
                return;
            at = {c.toPixelX(fx), c.toPixelY(fy)};
        }
    } else if (!framePointToPixels(c, t.coordSys, t.x, t.y, at)) {
        return;
    }
    TextStyle style;
    style.font = t.font;
    style.pixelHeight = textPixelHeight(c, t);
    style.color = basicColor(t.color);
    style.angle = t.angle;
    style.anchor = t.anchor;
    style.lineSpacing = t.lineSpacing > 0.0 ? t.lineSpacing : 1.0;
    if (!(style.pixelHeight >= 0.5) || !std::isfinite(style.pixelHeight))
        return;
    const std::string shown = expandDynamicText(c.frame, t.text);
    clipFor(c, t.is3D ? CoordSys_Frame : t.coordSys, t.clipping);
    Canvas &canvas = c.canvas;
    if (t.boxType != TextBox_None) {
        const double margin = t.boxMargin / 100.0 * style.pixelHeight;
        const std::vector<Pt> box = canvas.text().box(at.x, at.y, shown, style, margin);
        if (t.boxType == TextBox_Filled) {
            canvas.color(t.boxFillColor);
            canvas.fillPolygon(box);
        }
        canvas.color(t.boxColor);
        canvas.lineWidth(pixelsOfPercent(c, t.boxLineThickness));
        canvas.polyline(box, true);
        canvas.lineWidth(1.0);
    }
    canvas.text().draw(at.x, at.y, shown, style);
}

// ---- geometries ----------------------------------------------------------------

struct ImageTexture {
    GLuint texture = 0;
    bool failed = false;
};
using ImageTextures = std::map<std::string, ImageTexture>;

GLuint imageTexture(OpenGLInterface &gl, const std::string &file)
{
    ImageTexture &t = currentContextStore().slot<ImageTextures>("geom-images")[file];
    if (t.texture || t.failed)
        return t.texture;
    QImage image(QString::fromStdString(file));
    if (image.isNull()) {
        t.failed = true;
        return 0;
    }
    GLint maxSize = 2048;
    gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    maxSize = std::max<GLint>(64, std::min<GLint>(maxSize, 4096));
    if (image.width() > maxSize || image.height() > maxSize)
        image = image.scaled(maxSize, maxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_RGBA8888);
    gl.glGenTextures(1, &t.texture);
    gl.glBindTexture(GL_TEXTURE_2D, t.texture);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.constBits());
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    return t.texture;
}

void drawImage(FrameDrawContext &c, const Geom &g, const Pt &corner)
{
    Pt far;
    if (!framePointToPixels(c, g.coordSys, g.anchor.x + g.width, g.anchor.y + g.height, far))
        return;
    if (VectorSink *sink = vectorSink()) {
        const QImage picture(QString::fromStdString(g.imageFile));
        if (!picture.isNull()) {
            sink->image(std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
                        std::abs(far.y - corner.y), picture);
            return;
        }
    }
    OpenGLInterface &gl = c.canvas.gl();
    const GLuint texture = imageTexture(gl, g.imageFile);
    if (!texture) {
        // A picture that cannot be read shows as its outline.
        c.canvas.color(g.color);
        c.canvas.strokeRect({std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
                             std::abs(far.y - corner.y)});
        return;
    }
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    gl.glEnable(GL_TEXTURE_2D);
    gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glColor4fv(white);
    // The picture's first row is its top: at the far corner's y.
    gl.glBegin(GL_QUADS);
    gl.glTexCoord2f(0.0f, 0.0f);
    gl.glVertex2d(corner.x, far.y);
    gl.glTexCoord2f(1.0f, 0.0f);
    gl.glVertex2d(far.x, far.y);
    gl.glTexCoord2f(1.0f, 1.0f);
    gl.glVertex2d(far.x, corner.y);
    gl.glTexCoord2f(0.0f, 1.0f);
    gl.glVertex2d(corner.x, corner.y);
    gl.glEnd();
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glDisable(GL_TEXTURE_2D);
}

// The outline of a geometry in pixels; closed shapes answer closed.
bool geomOutline(FrameDrawContext &c, const Geom &g, std::vector<Pt> &points, bool &closed)
{
    closed = true;
    Pt anchor;
    const bool is3DFrame = framePlotType(c.frame) == PlotType_Cartesian3D;
    if (g.type != GeomType_LineSegs3D && !framePointToPixels(c, g.coordSys, g.anchor.x, g.anchor.y, anchor))
        return false;
    // Pixels of a length along X, for shapes that keep their proportions.
    auto xPixels = [&](double length) {
        Pt far;
        if (!framePointToPixels(c, g.coordSys, g.anchor.x + length, g.anchor.y, far))
            return 0.0;
        return std::abs(far.x - anchor.x);
    };
    switch (g.type) {
    case GeomType_LineSegs:
        closed = false;
        for (const Point3 &p : g.points) {
            Pt q;
            if (framePointToPixels(c, g.coordSys, g.anchor.x + p.x, g.anchor.y + p.y, q))
                points.push_back(q);
        }
        return points.size() >= 2;
    case GeomType_LineSegs3D:
        closed = false;
        for (const Point3 &p : g.points) {
            Pt q;
            double fx = 0.0, fy = 0.0, depth = 0.0;
            if (is3DFrame) {
                if (projectGridPoint(c.frame, p.x, p.y, p.z, fx, fy, depth) && depth > 0.0)
                    points.push_back({c.toPixelX(fx), c.toPixelY(fy)});
            } else if (framePointToPixels(c, CoordSys_Grid, p.x, p.y, q)) {
                points.push_back(q);
            }
        }
        return points.size() >= 2;
    case GeomType_Rectangle: {
        const double xs[4] = {0.0, g.width, g.width, 0.0};
        const double ys[4] = {0.0, 0.0, g.height, g.height};
        for (int k = 0; k < 4; ++k) {
            Pt q;
            if (!framePointToPixels(c, g.coordSys, g.anchor.x + xs[k], g.anchor.y + ys[k], q))
                return false;
            points.push_back(q);
        }
        return true;
    }
    case GeomType_Square: {
        const double s = xPixels(g.width);
        points = {{anchor.x, anchor.y}, {anchor.x + s, anchor.y}, {anchor.x + s, anchor.y - s}, {anchor.x, anchor.y - s}};
        return s > 0.0;
    }
    case GeomType_Circle: {
        const double r = xPixels(g.width);
        points = Canvas::ellipsePoints(anchor.x, anchor.y, r, r, std::max(24, static_cast<int>(r)));
        return r > 0.0;
    }
    case GeomType_Ellipse: {
        Pt up;
        const double rx = xPixels(g.width);
        if (!framePointToPixels(c, g.coordSys, g.anchor.x, g.anchor.y + g.height, up))
            return false;
        const double ry = std::abs(anchor.y - up.y);
        points = Canvas::ellipsePoints(anchor.x, anchor.y, rx, ry, std::max(3, g.ellipsePoints));
        return rx > 0.0 || ry > 0.0;
    }
    default:
        return false;
    }
}

void drawGeom(FrameDrawContext &c, const Geom &g)
{
    clipFor(c, g.coordSys, g.clipping);
    Canvas &canvas = c.canvas;
    if (g.type == GeomType_Image) {
        Pt corner;
        if (framePointToPixels(c, g.coordSys, g.anchor.x, g.anchor.y, corner))
            drawImage(c, g, corner);
        return;
    }
    std::vector<Pt> points;
    bool closed = true;
    if (!geomOutline(c, g, points, closed))
        return;
    if (g.isFilled && closed) {
        canvas.color(g.fillColor);
        canvas.fillPolygon(points);
    }
    canvas.color(g.color);
    canvas.lineWidth(pixelsOfPercent(c, g.lineThickness));
    canvas.linePattern(g.linePattern, c.heightPercent(g.patternLength));
    canvas.polyline(points, closed);
    canvas.linePattern(LinePattern_Solid, 0.0);
    canvas.lineWidth(1.0);
}

} // namespace

bool framePointToPixels(const FrameDrawContext &context, CoordSys_e system, double x, double y, Pt &out)
{
    double fx = 0.0, fy = 0.0;
    if (!toFrameCoordinates(context.frame, system, x, y, fx, fy) || !std::isfinite(fx) || !std::isfinite(fy))
        return false;
    out = {context.toPixelX(fx), context.toPixelY(fy)};
    return true;
}

void drawFrameAnnotations(FrameDrawContext &context, AnnotationLayer layer)
{
    const PixelRect frameClip = context.canvas.clip();
    const int32_t order = layer == AnnotationLayer::BeforeData ? 1 : 0;
    // Geometries lie below the texts.
    for (const auto &g : context.frame.annotations.geoms)
        if (g->drawOrder == order)
            drawGeom(context, *g);
    if (layer == AnnotationLayer::AfterData)
        for (const auto &t : context.frame.annotations.texts)
            drawText(context, *t);
    context.canvas.setClip(frameClip);
}

} // namespace vx
