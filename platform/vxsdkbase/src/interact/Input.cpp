#include "interact/Input.h"

#include "core/Api.h"
#include "core/CoreState.h"
#include "core/Messages.h"
#include "core/StateBus.h"
#include "interact/Picking.h"
#include "model/Blanking.h"
#include "model/FrameStyle.h"
#include "model/ModelState.h"
#include "model/Picks.h"
#include "model/StyleAccess.h"
#include "model/View.h"
#include "render/Probe.h"
#include "render/RenderState.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vx {
namespace {

constexpr int32_t kDragThreshold = 3; // pixels before a press becomes a drag
constexpr double kRotatePerPixel = 0.5;  // degrees
constexpr double kLightPerPixel = 0.01;

enum Key { KeyBackspace = 8, KeyReturn = 13, KeyEscape = 27, KeyDelete = 127 };

PlotType_e plotTypeOf(const Frame &f)
{
    return framePlotType(f);
}

// Drawn geometries are kept in grid coordinates on 2D and XY frames.
CoordSys_e drawingSystem(const Frame &f)
{
    const PlotType_e t = plotTypeOf(f);
    return t == PlotType_Cartesian2D || t == PlotType_XYLine || t == PlotType_PolarLine ? CoordSys_Grid
                                                                                        : CoordSys_Frame;
}

struct PaperPoint {
    double x = 0.0;
    double y = 0.0;
};

bool toPaper(Page *page, int32_t x, int32_t y, PaperPoint &p)
{
    const WorkViewState w = workViewOf(page);
    if (!(w.scale > 0.0))
        return false;
    p.x = (x - w.originX) / w.scale;
    p.y = (y - w.originY) / w.scale;
    return true;
}

bool insideFrame(const Frame &f, const PaperPoint &p)
{
    const PaperRect r = frameRectOf(f);
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

bool moved(const InputState &in, int32_t x, int32_t y)
{
    return std::abs(x - in.pressX) > kDragThreshold || std::abs(y - in.pressY) > kDragThreshold;
}

void geometryChanged(Frame &f)
{
    annotationChanged(&f);
    emitStateChange(StateChange_Geometry, f.id);
}

// ---- select mode ---------------------------------------------------------------

void movePicked(Frame &f, double dxPaper, double dyPaper)
{
    const PaperRect r = frameRectOf(f);
    if (!(r.w > 0.0 && r.h > 0.0))
        return;
    const double dfx = dxPaper / r.w * 100.0, dfy = -dyPaper / r.h * 100.0;
    auto shift = [&](CoordSys_e sys, double &x, double &y) {
        double fx = 0, fy = 0, nx = 0, ny = 0;
        if (toFrameCoordinates(f, sys, x, y, fx, fy) && fromFrameCoordinates(f, sys, fx + dfx, fy + dfy, nx, ny)) {
            x = nx;
            y = ny;
        }
    };
    bool geomMoved = false;
    for (const PickEntry &p : modelState().picks.entries) {
        if (p.frameID != f.id)
            continue;
        if (p.type == PickObject_Text) {
            for (auto &t : f.annotations.texts)
                if (t->id == p.object && !t->is3D)
                    shift(t->coordSys, t->x, t->y);
        } else if (p.type == PickObject_Geom) {
            for (auto &g : f.annotations.geoms)
                if (g->id == p.object && g->type != GeomType_LineSegs3D) {
                    shift(g->coordSys, g->anchor.x, g->anchor.y);
                    geomMoved = true;
                }
        }
    }
    annotationChanged(&f);
    if (geomMoved)
        modelState().input.pickedGeomMoved = true; // announced at the release
}

void pressSelect(Page *page, const PaperPoint &p, bool shift)
{
    Frame *top = page->top();
    if (!top || !insideFrame(*top, p))
        activateFrameAt(p.x, p.y);
    const std::vector<PickEntry> found = objectsAt(p.x, p.y);
    InputState &in = modelState().input;
    if (found.empty()) {
        if (!shift)
            deselectAll();
        in.gesture = Gesture::RubberBand;
        return;
    }
    const PickEntry &hit = found.front();
    auto &entries = livePicks().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const PickEntry &x) { return x.sameObject(hit); });
    if (shift) {
        if (it != entries.end()) {
            removePick(static_cast<size_t>(it - entries.begin()));
            in.gesture = Gesture::None;
            return;
        }
        addPick(hit);
    } else if (it == entries.end()) {
        deselectAll();
        addPick(hit);
    }
    in.gesture = Gesture::MovePicked;
}

// ---- geometry modes --------------------------------------------------------------

bool gridPoint(const Frame &f, const PaperPoint &p, double &x, double &y)
{
    return fromPaperCoordinates(f, drawingSystem(f), p.x, p.y, x, y);
}

void addPolylinePoint(Frame &f, const PaperPoint &p)
{
    InputState &in = modelState().input;
    double x = 0, y = 0;
    if (!gridPoint(f, p, x, y))
        return;
    if (in.drawnGeom > 0) {
        if (Geom *g = findGeom(in.drawnGeom, "polyline drawing")) {
            g->points.push_back({x - g->anchor.x, y - g->anchor.y, 0.0});
            annotationChanged(&f);
            return;
        }
    }
    Geom *g = addGeom(GeomType_LineSegs, "polyline drawing");
    if (!g)
        return;
    g->coordSys = drawingSystem(f);
    g->anchor = {x, y, 0.0};
    g->points.push_back({0.0, 0.0, 0.0});
    in.drawnGeom = g->id;
}

void finishPolyline(bool keep)
{
    InputState &in = modelState().input;
    const VexGeomID_t id = in.drawnGeom;
    in.drawnGeom = 0;
    if (id <= 0)
        return;
    Frame *owner = nullptr;
    Geom *g = findGeom(id, "polyline drawing", &owner);
    if (!g)
        return;
    if (!keep || g->points.size() < 2) {
        deleteGeom(id, "polyline drawing");
        return;
    }
    geometryChanged(*owner);
}

void drawShape(Frame &f, MouseMode_e mode, const PaperPoint &a, const PaperPoint &b)
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!gridPoint(f, a, x0, y0) || !gridPoint(f, b, x1, y1))
        return;
    GeomType_e type = GeomType_Rectangle;
    switch (mode) {
    case MouseMode_GeomSquare:
        type = GeomType_Square;
        break;
    case MouseMode_GeomCircle:
        type = GeomType_Circle;
        break;
    case MouseMode_GeomEllipse:
        type = GeomType_Ellipse;
        break;
    default:
        break;
    }
    Geom *g = addGeom(type, "geometry drawing");
    if (!g)
        return;
    g->coordSys = drawingSystem(f);
    const double w = std::abs(x1 - x0), h = std::abs(y1 - y0);
    switch (type) {
    case GeomType_Square: {
        // Kept by its upper left corner; the side is the larger extent.
        const double s = std::max(w, h);
        g->anchor = {std::min(x0, x1), std::max(y0, y1), 0.0};
        g->width = s;
        break;
    }
    case GeomType_Circle:
        g->anchor = {x0, y0, 0.0};
        g->width = std::hypot(x1 - x0, y1 - y0);
        break;
    case GeomType_Ellipse:
        g->anchor = {x0, y0, 0.0};
        g->width = w;
        g->height = h;
        break;
    default:
        g->anchor = {std::min(x0, x1), std::min(y0, y1), 0.0};
        g->width = w;
        g->height = h;
        break;
    }
    geometryChanged(f);
}

// ---- the other modes ----------------------------------------------------------------

void zoomAt(Frame &f, const PaperPoint &a, const PaperPoint *b)
{
    double fx0 = 0, fy0 = 0, fx1 = 0, fy1 = 0;
    if (!toFrameCoordinates(f, CoordSys_Paper, a.x, a.y, fx0, fy0))
        return;
    if (b) {
        if (!toFrameCoordinates(f, CoordSys_Paper, b->x, b->y, fx1, fy1))
            return;
    } else {
        // A click zooms in by 2 about the point.
        const double w = 25.0, h = 25.0;
        fx1 = fx0 + w;
        fy1 = fy0 + h;
        fx0 -= w;
        fy0 -= h;
    }
    zoomToFrameRect(fx0, fy0, fx1, fy1);
}

void turnLight(Frame &f, int32_t dx, int32_t dy)
{
    for (const char *axis : {"X", "Y"}) {
        const std::vector<std::string> path = {"GlobalThreeD", "LightSource", "XYZDirection", axis};
        const auto d = styleGetPath(path, f.id);
        double v = d && d->isNumber() ? d->number() : -0.2;
        v += (axis[0] == 'X' ? dx : -dy) * kLightPerPixel;
        StyleInput in;
        in.d = std::max(-1.0, std::min(1.0, v));
        styleSetPath(path, in);
    }
}

void runningCoordinates(Frame &f, const PaperPoint &p)
{
    const auto reg = coreState().host.runningCoordinates;
    if (!reg || !insideFrame(f, p))
        return;
    const auto show = styleGetPath({"Interface", "ShowCoordinates"});
    if (show && show->isNumber() && show->number() == 0.0)
        return;
    double x = 0, y = 0;
    if (!fromPaperCoordinates(f, CoordSys_Grid, p.x, p.y, x, y))
        return;
    char first[64], second[64];
    std::snprintf(first, sizeof first, "X: %.6g", x);
    std::snprintf(second, sizeof second, "Y: %.6g", y);
    try {
        reg.fn(first, second, reg.client);
    } catch (...) {
        reportCurrentException("running-coordinates callback");
    }
}

void selectRegion(const PaperPoint &a, const PaperPoint &b, bool add)
{
    const auto reg = coreState().host.selectRegion;
    if (reg) {
        try {
            reg.fn(a.x, a.y, b.x, b.y, add ? TRUE : FALSE, reg.client);
        } catch (...) {
            reportCurrentException("select-region callback");
        }
        return;
    }
    addAllInRect(a.x, a.y, b.x, b.y, RectSelection());
}

// A stream trace seeded where the click meets the plot's surfaces (found as
// a probe finds its point; the last probe stays as it was).
bool placeStreamtrace(Page &page, int32_t x, int32_t y)
{
    ProbeState &probe = renderState().probe;
    const ProbeState kept = probe;
    const bool found = probeAt(page, x, y, false);
    const ProbeResult hit = probe.last;
    probe = kept;
    Frame *f = found ? model().findFrame(hit.frameID) : nullptr;
    if (!f || hit.element < 1) {
        setLastError("VexUtilDispatchWorkAreaEvent: no stream trace: the click meets no cell of the plot.");
        return false;
    }
    if (!addStreamtrace(*f, {hit.position[0], hit.position[1], hit.position[2]}, hit.zoneUid, hit.element)) {
        setLastError("VexUtilDispatchWorkAreaEvent: " + lastError());
        return false;
    }
    return true;
}

// ---- events ---------------------------------------------------------------------------

bool press(Page *page, const PaperPoint &p, bool shift)
{
    InputState &in = modelState().input;
    Frame *f = page->top();
    switch (in.mode) {
    case MouseMode_Select:
    case MouseMode_Adjust:
        pressSelect(page, p, shift);
        return true;
    case MouseMode_Zoom:
        in.gesture = f ? Gesture::ZoomBox : Gesture::None;
        return f != nullptr;
    case MouseMode_Translate:
        if (!f)
            return false;
        startInteractiveViewChange();
        in.gesture = Gesture::Translate;
        return true;
    case MouseMode_RotateRollerBall:
    case MouseMode_RotateAboutZ:
        if (!f || plotTypeOf(*f) != PlotType_Cartesian3D)
            return false;
        startInteractiveViewChange();
        in.gesture = Gesture::Rotate;
        return true;
    case MouseMode_GeomPolyline:
        if (!f)
            return false;
        addPolylinePoint(*f, p);
        in.gesture = Gesture::None;
        return true;
    case MouseMode_GeomSquare:
    case MouseMode_GeomCircle:
    case MouseMode_GeomRectangle:
    case MouseMode_GeomEllipse:
        in.gesture = f ? Gesture::DrawGeometry : Gesture::None;
        return f != nullptr;
    case MouseMode_CreateFrame:
        in.gesture = Gesture::CreateFrame;
        return true;
    case MouseMode_LightSource:
        in.gesture = f && plotTypeOf(*f) == PlotType_Cartesian3D ? Gesture::LightSource : Gesture::None;
        return in.gesture != Gesture::None;
    default:
        // Text placement and stream traces (probing is taken before).
        return false;
    }
}

bool drag(Page *page, int32_t x, int32_t y, const PaperPoint &p)
{
    InputState &in = modelState().input;
    Frame *f = page->top();
    const int32_t dx = x - in.lastX, dy = y - in.lastY;
    PaperPoint last;
    if (!toPaper(page, in.lastX, in.lastY, last))
        return false;
    switch (in.gesture) {
    case Gesture::MovePicked:
        if (f && moved(in, x, y))
            movePicked(*f, p.x - last.x, p.y - last.y);
        return true;
    case Gesture::Translate:
        if (f) {
            const PaperRect r = frameRectOf(*f);
            if (r.w > 0.0 && r.h > 0.0)
                translateView((p.x - last.x) / r.w * 100.0, -(p.y - last.y) / r.h * 100.0);
        }
        return true;
    case Gesture::Rotate:
        if (in.mode == MouseMode_RotateAboutZ) {
            rotateView(RotateAxis_Theta, dx * kRotatePerPixel, 0, 0, 0);
        } else {
            if (dx != 0)
                rotateView(RotateAxis_ScreenVertical, -dx * kRotatePerPixel, 0, 0, 0);
            if (dy != 0)
                rotateView(RotateAxis_ScreenHorizontal, -dy * kRotatePerPixel, 0, 0, 0);
        }
        return true;
    case Gesture::LightSource:
        if (f)
            turnLight(*f, dx, dy);
        return true;
    case Gesture::None:
        return false;
    default:
        // Rectangles of all kinds are taken at the release.
        return true;
    }
}

bool release(Page *page, int32_t x, int32_t y, const PaperPoint &p)
{
    InputState &in = modelState().input;
    const Gesture g = in.gesture;
    in.gesture = Gesture::None;
    Frame *f = page->top();
    PaperPoint start;
    toPaper(page, in.pressX, in.pressY, start);
    const bool dragged = moved(in, x, y);
    switch (g) {
    case Gesture::MovePicked:
        if (in.pickedGeomMoved) {
            in.pickedGeomMoved = false;
            if (f)
                emitStateChange(StateChange_Geometry, f->id);
        }
        return true;
    case Gesture::RubberBand:
        if (dragged)
            selectRegion(start, p, in.shift);
        return true;
    case Gesture::ZoomBox:
        if (f)
            zoomAt(*f, start, dragged ? &p : nullptr);
        return true;
    case Gesture::Translate:
    case Gesture::Rotate:
        finishInteractiveViewChange();
        return true;
    case Gesture::DrawGeometry:
        if (f && dragged)
            drawShape(*f, in.mode, start, p);
        return true;
    case Gesture::CreateFrame:
        if (dragged) {
            const double x0 = std::min(start.x, p.x), y0 = std::min(start.y, p.y);
            if (createFrame(true, x0, y0, std::abs(p.x - start.x), std::abs(p.y - start.y)))
                setMouseMode(MouseMode_Select);
        }
        return true;
    default:
        return g != Gesture::None;
    }
}

bool key(int32_t code)
{
    InputState &in = modelState().input;
    switch (code) {
    case KeyEscape:
        if (in.gesture == Gesture::Translate || in.gesture == Gesture::Rotate)
            finishInteractiveViewChange();
        in.gesture = Gesture::None;
        finishPolyline(false);
        return true;
    case KeyReturn:
        if (in.mode == MouseMode_GeomPolyline) {
            finishPolyline(true);
            return true;
        }
        return false;
    case KeyDelete:
    case KeyBackspace:
        if (in.mode == MouseMode_Select || in.mode == MouseMode_Adjust) {
            clearPicked();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace

bool dispatchWorkAreaEvent(int32_t x, int32_t y, int32_t buttonOrKey, WorkAreaEvent_e kind, bool shift, bool,
                           bool control)
{
    InputState &in = modelState().input;
    if (kind == WorkAreaEvent_KeyPress)
        return key(buttonOrKey);
    if (kind == WorkAreaEvent_KeyRelease)
        return false;
    Page *page = model().currentPage();
    PaperPoint p;
    if (!page || !toPaper(page, x, y, p)) {
        setLastError("VexUtilDispatchWorkAreaEvent: there is no page to take the event.");
        return false;
    }
    const bool leftButton = buttonOrKey == 1;
    switch (kind) {
    case WorkAreaEvent_ButtonPress:
        if (buttonOrKey == 3)
            in.skipDefaultButtonAction = false; // no right-button action of its own
        if (!leftButton)
            return false;
        in.button = buttonOrKey;
        in.pressX = in.lastX = x;
        in.pressY = in.lastY = y;
        in.shift = shift;
        in.control = control;
        if (in.mode == MouseMode_Probe) {
            in.gesture = Gesture::None;
            return probeClick(*page, x, y, control);
        }
        if (in.mode == MouseMode_AddStreamtrace) {
            in.gesture = Gesture::None;
            return placeStreamtrace(*page, x, y);
        }
        return press(page, p, shift);
    case WorkAreaEvent_ButtonDoublePress:
        if (leftButton && in.mode == MouseMode_GeomPolyline) {
            finishPolyline(true);
            return true;
        }
        return false;
    case WorkAreaEvent_Motion:
        if (Frame *f = page->top())
            runningCoordinates(*f, p);
        return true;
    case WorkAreaEvent_Drag:
        if (in.button != 1 || in.gesture == Gesture::None)
            return false;
        {
            const bool taken = drag(page, x, y, p);
            in.lastX = x;
            in.lastY = y;
            return taken;
        }
    case WorkAreaEvent_ButtonRelease:
        if (!leftButton || in.button != 1)
            return false;
        in.button = 0;
        return release(page, x, y, p);
    default:
        setLastError("VexUtilDispatchWorkAreaEvent: unknown event kind " + std::to_string(static_cast<int>(kind)) + ".");
        return false;
    }
}

} // namespace vx
