#include "interact/Picking.h"

#include "core/Messages.h"
#include "core/VecMath.h"
#include "model/Blanking.h"
#include "model/DataLinks.h"
#include "model/DynamicText.h"
#include "model/FrameStyle.h"
#include "model/Maps.h"
#include "model/ModelState.h"
#include "model/StyleAccess.h"
#include "model/View.h"
#include "render/Probe.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

constexpr double kPointTolerance = 0.05; // inches around a clicked point
constexpr double kAxisTolerance = 0.1;   // inches around an axis line
constexpr double kCharWidth = 0.6;       // of the text height, per character

struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void add(double x, double y)
    {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool valid() const { return x0 <= x1 && y0 <= y1; }
    bool contains(double x, double y, double tolerance) const
    {
        return valid() && x >= x0 - tolerance && x <= x1 + tolerance && y >= y0 - tolerance && y <= y1 + tolerance;
    }
    bool inside(double ax, double ay, double bx, double by) const
    {
        return valid() && x0 >= ax && x1 <= bx && y0 >= ay && y1 <= by;
    }
};

PlotType_e plotTypeOf(const Frame &f)
{
    return framePlotType(f);
}

// Paper position of a point given in an annotation's coordinate system; 3D
// anchored texts go through the projection.
bool paperPoint(const Frame &f, CoordSys_e sys, double x, double y, double &px, double &py)
{
    return toPaperCoordinates(f, sys, x, y, px, py);
}

double textHeightInches(const Frame &f, const Text &t)
{
    switch (t.sizeUnits) {
    case Units_Point:
        return t.height / 72.0;
    case Units_Frame:
        return t.height / 100.0 * frameRectOf(f).h;
    case Units_Grid: {
        double p0x = 0, p0y = 0, p1x = 0, p1y = 0;
        if (paperPoint(f, CoordSys_Grid, 0.0, 0.0, p0x, p0y) && paperPoint(f, CoordSys_Grid, 0.0, t.height, p1x, p1y))
            return std::abs(p1y - p0y);
        return t.height / 100.0 * frameRectOf(f).h;
    }
    }
    return t.height / 72.0;
}

Box textBox(const Frame &f, const Text &t)
{
    Box b;
    double ax = 0.0, ay = 0.0;
    if (t.is3D) {
        double fx = 0, fy = 0, depth = 0;
        if (!projectGridPoint(f, t.x, t.y, t.z, fx, fy, depth) || !paperPoint(f, CoordSys_Frame, fx, fy, ax, ay))
            return b;
    } else if (!paperPoint(f, t.coordSys, t.x, t.y, ax, ay)) {
        return b;
    }
    const double h = textHeightInches(f, t);
    size_t lines = 1, longest = 0, current = 0;
    for (char c : expandDynamicText(f, t.text)) {
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // UTF-8 continuation bytes do not start a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            longest = std::max(longest, ++current);
    }
    const double w = kCharWidth * h * static_cast<double>(std::max<size_t>(longest, 1));
    const double height = h * (1.0 + static_cast<double>(lines - 1) * t.lineSpacing);
    // Corners relative to the anchor, y upwards.
    const int column = static_cast<int>(t.anchor) % 3; // left, centre, right
    const int row = static_cast<int>(t.anchor) / 3;    // bottom, middle, head
    const double left = column == 0 ? 0.0 : column == 1 ? -0.5 * w : -w;
    const double bottom = row == 0 ? 0.0 : row == 1 ? -0.5 * height : -height;
    const double margin = t.boxType != TextBox_None ? t.boxMargin / 100.0 * h : 0.0;
    const double a = t.angle * kRadiansPerDegree;
    for (double cx : {left - margin, left + w + margin})
        for (double cy : {bottom - margin, bottom + height + margin}) {
            const double rx = cx * std::cos(a) - cy * std::sin(a);
            const double ry = cx * std::sin(a) + cy * std::cos(a);
            b.add(ax + rx, ay - ry); // paper y runs downwards
        }
    return b;
}

Box geomBox(const Frame &f, const Geom &g)
{
    Box b;
    auto add = [&](double x, double y) {
        double px = 0, py = 0;
        if (paperPoint(f, g.coordSys, x, y, px, py))
            b.add(px, py);
    };
    const double ax = g.anchor.x, ay = g.anchor.y;
    switch (g.type) {
    case GeomType_LineSegs:
        add(ax, ay);
        for (const Point3 &p : g.points)
            add(ax + p.x, ay + p.y);
        break;
    case GeomType_Rectangle:
    case GeomType_Image:
        add(ax, ay);
        add(ax + g.width, ay + g.height);
        break;
    case GeomType_Square:
        add(ax, ay);
        add(ax + g.width, ay - g.width);
        break;
    case GeomType_Circle: {
        // The radius is measured along X.
        double px = 0, py = 0, ex = 0, ey = 0;
        if (paperPoint(f, g.coordSys, ax, ay, px, py) && paperPoint(f, g.coordSys, ax + g.width, ay, ex, ey)) {
            const double r = std::abs(ex - px);
            b.add(px - r, py - r);
            b.add(px + r, py + r);
        }
        break;
    }
    case GeomType_Ellipse:
        add(ax - g.width, ay - g.height);
        add(ax + g.width, ay + g.height);
        break;
    case GeomType_LineSegs3D:
        for (const Point3 &p : g.points) {
            double fx = 0, fy = 0, depth = 0, px = 0, py = 0;
            if (projectGridPoint(f, p.x, p.y, p.z, fx, fy, depth) &&
                paperPoint(f, CoordSys_Frame, fx, fy, px, py))
                b.add(px, py);
        }
        break;
    default:
        break;
    }
    return b;
}

// The XY axes 1 lie along the edges of the grid area.
void axesAt(const Frame &f, double px, double py, std::vector<PickEntry> &out)
{
    const PlotType_e t = plotTypeOf(f);
    if (t != PlotType_XYLine && t != PlotType_PolarLine)
        return;
    auto number = [&](const char *path) {
        const auto d = styleGetPath(splitStylePath(path), f.id);
        return d && d->isNumber() ? d->number() : 0.0;
    };
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!toPaperCoordinates(f, CoordSys_Frame, number("XYLineAxis/ViewportPosition/X1"),
                            number("XYLineAxis/ViewportPosition/Y1"), x0, y0) ||
        !toPaperCoordinates(f, CoordSys_Frame, number("XYLineAxis/ViewportPosition/X2"),
                            number("XYLineAxis/ViewportPosition/Y2"), x1, y1))
        return;
    // y0 is the bottom edge (paper y runs downwards).
    if (px >= x0 - kAxisTolerance && px <= x1 + kAxisTolerance && std::abs(py - y0) <= kAxisTolerance)
        out.push_back({PickObject_Axis, f.id, 0, 'X', 1});
    else if (py >= y1 - kAxisTolerance && py <= y0 + kAxisTolerance && std::abs(px - x0) <= kAxisTolerance)
        out.push_back({PickObject_Axis, f.id, 0, 'Y', 1});
}

// Zones of a field plot whose extent lies inside the rectangle.
void zonesInRect(const Frame &f, double ax, double ay, double bx, double by, std::vector<PickEntry> &out)
{
    const PlotType_e t = plotTypeOf(f);
    if (t != PlotType_Cartesian2D && t != PlotType_Cartesian3D)
        return;
    const VexEntIndex_t vars[3] = {axisVariable(f, 'X'), axisVariable(f, 'Y'), axisVariable(f, 'Z')};
    const int dims = t == PlotType_Cartesian3D ? 3 : 2;
    for (LgIndex_t zone : activeZones(f)) {
        double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
        bool ok = true;
        for (int k = 0; k < dims && ok; ++k)
            ok = zoneVarRange(f, static_cast<VexEntIndex_t>(zone), vars[k], lo[k], hi[k]);
        if (!ok)
            continue;
        Box b;
        for (int corner = 0; corner < (1 << dims); ++corner) {
            const double x = corner & 1 ? hi[0] : lo[0], y = corner & 2 ? hi[1] : lo[1];
            double px = 0, py = 0;
            if (dims == 3) {
                double fx = 0, fy = 0, depth = 0;
                const double z = corner & 4 ? hi[2] : lo[2];
                if (!projectGridPoint(f, x, y, z, fx, fy, depth) ||
                    !toPaperCoordinates(f, CoordSys_Frame, fx, fy, px, py))
                    ok = false;
            } else if (!toPaperCoordinates(f, CoordSys_Grid, x, y, px, py)) {
                ok = false;
            }
            b.add(px, py);
        }
        if (ok && b.inside(ax, ay, bx, by))
            out.push_back({PickObject_Zone, f.id, zone, 0, 0});
    }
}

} // namespace

int addAllInRect(double x1, double y1, double x2, double y2, const RectSelection &what)
{
    Frame *f = model().activeFrame();
    if (!f)
        return 0;
    const double ax = std::min(x1, x2), bx = std::max(x1, x2);
    const double ay = std::min(y1, y2), by = std::max(y1, y2);
    std::vector<PickEntry> found;
    if (what.geoms)
        for (const auto &g : f->annotations.geoms)
            if (geomBox(*f, *g).inside(ax, ay, bx, by))
                found.push_back({PickObject_Geom, f->id, g->id, 0, 0});
    if (what.texts)
        for (const auto &t : f->annotations.texts)
            if (textBox(*f, *t).inside(ax, ay, bx, by))
                found.push_back({PickObject_Text, f->id, t->id, 0, 0});
    if (what.zones && !plotObjectsInRect(*f, ax, ay, bx, by, found))
        zonesInRect(*f, ax, ay, bx, by, found);
    int added = 0;
    for (const PickEntry &e : found)
        if (addPick(e))
            ++added;
    return added;
}

std::vector<PickEntry> objectsAt(double px, double py)
{
    std::vector<PickEntry> found;
    Frame *f = model().activeFrame();
    if (!f)
        return found;
    // Texts are drawn over geometries, later ones over earlier ones.
    const auto &texts = f->annotations.texts;
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (textBox(*f, **it).contains(px, py, kPointTolerance))
            found.push_back({PickObject_Text, f->id, (*it)->id, 0, 0});
    const auto &geoms = f->annotations.geoms;
    for (auto it = geoms.rbegin(); it != geoms.rend(); ++it)
        if (geomBox(*f, **it).contains(px, py, kPointTolerance))
            found.push_back({PickObject_Geom, f->id, (*it)->id, 0, 0});
    axesAt(*f, px, py, found);
    for (const PickEntry &e : plotObjectsAt(*f, px, py))
        found.push_back(e);
    return found;
}

} // namespace vx
