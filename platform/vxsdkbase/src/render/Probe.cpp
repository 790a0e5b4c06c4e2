#include "render/Probe.h"

#include "core/Api.h"
#include "core/Messages.h"
#include "core/VecMath.h"
#include "model/Blanking.h"
#include "model/DataLinks.h"
#include "model/DataSet.h"
#include "model/FrameStyle.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "model/View.h"
#include "model/ZoneValues.h"
#include "render/FieldPlot.h"
#include "render/PickBuffer.h"
#include "render/RenderState.h"
#include "render/ZoneGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace vx {
namespace {

constexpr int kMaxPickPixels = 4096; // the larger side of a pick buffer
constexpr int kLineTolerance = 3;    // pixels around a click that still hit a line or symbol

// Where a frame lies in work-area pixels, and the pick buffer's scale.
struct FramePixels {
    double left = 0, top = 0; // work-area pixels of the frame's top left corner
    double scale = 1.0;       // pick-buffer pixels per work-area pixel
    int width = 0, height = 0; // pick-buffer size
    double pixelsPerInch = 96.0;
};

bool framePixels(Frame &f, FramePixels &out)
{
    const WorkViewState w = workViewOf(f.page);
    if (!(w.scale > 0.0))
        return false;
    const PaperRect r = frameRectOf(f);
    out.left = w.originX + r.x * w.scale;
    out.top = w.originY + r.y * w.scale;
    double width = r.w * w.scale, height = r.h * w.scale;
    out.scale = 1.0;
    const double larger = std::max(width, height);
    if (larger > kMaxPickPixels)
        out.scale = kMaxPickPixels / larger;
    out.pixelsPerInch = w.scale * out.scale;
    out.width = static_cast<int>(std::lround(width * out.scale));
    out.height = static_cast<int>(std::lround(height * out.scale));
    return out.width > 0 && out.height > 0;
}

bool isFieldPlot(const Frame &f)
{
    const PlotType_e t = framePlotType(f);
    return t == PlotType_Cartesian2D || t == PlotType_Cartesian3D;
}

// The frame under a paper point, made the active one as a click does.
Frame *frameUnder(Page &page, double px, double py)
{
    auto inside = [&](const Frame &f) {
        const PaperRect r = frameRectOf(f);
        return px >= r.x && px <= r.x + r.w && py >= r.y && py <= r.y + r.h;
    };
    Frame *top = page.top();
    if (top && inside(*top))
        return top;
    if (!activateFrameAt(px, py))
        return nullptr;
    top = page.top();
    return top && inside(*top) ? top : nullptr;
}

// ---- geometry --------------------------------------------------------------------------------------

struct Coordinates {
    ZoneValues v[3];
    bool has[3] = {false, false, false};
    bool open(Zone &zone, const FieldProjection &proj)
    {
        for (int k = 0; k < 3; ++k) {
            const VexEntIndex_t var = proj.var(k);
            if (var == 0)
                continue;
            if (!v[k].open(zone, var) || !v[k].nodal() || v[k].count() < zone.nodeCount()) {
                // 2D plots draw without a Z that is not a coordinate.
                if (k < 2 || proj.threeD())
                    return false;
                v[k] = ZoneValues();
                continue;
            }
            has[k] = true;
        }
        return has[0] && has[1];
    }
    Vec3 at(LgIndex_t n) const
    {
        return {has[0] ? v[0](n) : 0.0, has[1] ? v[1](n) : 0.0, has[2] ? v[2](n) : 0.0};
    }
};

// The place of a point in the result.
void setPosition(ProbeResult &r, const Vec3 &p)
{
    r.position[0] = p.x;
    r.position[1] = p.y;
    r.position[2] = p.z;
}

// The faces (corner lists of 0-based nodes) and segments of one element.
void elementParts(const Zone &zone, LgIndex_t element, std::vector<std::vector<LgIndex_t>> &faces,
                  std::vector<std::pair<LgIndex_t, LgIndex_t>> &segments)
{
    LgIndex_t c[8], cell = 0;
    const int n = elementCorners(zone, element, c, cell);
    if (n <= 0)
        return;
    const int rank = zone.rank();
    if (zone.ordered()) {
        if (rank == 3) {
            static const int hex[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
            for (const auto &f : hex)
                faces.push_back({c[f[0]], c[f[1]], c[f[2]], c[f[3]]});
        } else if (rank == 2) {
            faces.push_back({c[0], c[1], c[3], c[2]});
        } else if (rank == 1) {
            segments.push_back({c[0], c[1]});
        }
        return;
    }
    switch (zone.type) {
    case ZoneType_FELineSeg:
        if (n >= 2)
            segments.push_back({c[0], c[1]});
        break;
    case ZoneType_FETriangle:
    case ZoneType_FEQuad:
        faces.push_back(std::vector<LgIndex_t>(c, c + n));
        break;
    case ZoneType_FETetra:
    case ZoneType_FEBrick:
        for (const auto &f : elementFaceCorners(zone.type)) {
            std::vector<LgIndex_t> q;
            for (int k : f)
                if (k < n)
                    q.push_back(c[k]);
            faces.push_back(q);
        }
        break;
    default:
        break;
    }
}

struct RayHit {
    bool found = false;
    double t = std::numeric_limits<double>::infinity();
    std::vector<std::pair<LgIndex_t, double>> weights;
    Vec3 point{0, 0, 0};
};

// Where the ray meets the element: the nearest crossing of its faces'
// triangles, or the point of a segment nearest to the ray.
RayHit intersectElement(const Zone &zone, LgIndex_t element, const Coordinates &coords, const Vec3 &origin,
                        const Vec3 &dir)
{
    RayHit best;
    std::vector<std::vector<LgIndex_t>> faces;
    std::vector<std::pair<LgIndex_t, LgIndex_t>> segments;
    elementParts(zone, element, faces, segments);
    for (const auto &face : faces) {
        for (size_t k = 1; k + 1 < face.size(); ++k) {
            const LgIndex_t n0 = face[0], n1 = face[k], n2 = face[k + 1];
            const Vec3 p0 = coords.at(n0), p1 = coords.at(n1), p2 = coords.at(n2);
            const Vec3 e1 = p1 - p0, e2 = p2 - p0;
            const Vec3 pv = cross(dir, e2);
            const double det = dot(e1, pv);
            const double scale = std::sqrt(dot(e1, e1) * dot(e2, e2) * dot(dir, dir));
            if (!(std::abs(det) > 1e-14 * scale))
                continue;
            const Vec3 tv = origin - p0;
            const double u = dot(tv, pv) / det;
            const Vec3 qv = cross(tv, e1);
            const double v = dot(dir, qv) / det;
            const double eps = 1e-9;
            if (u < -eps || v < -eps || u + v > 1 + eps)
                continue;
            const double t = dot(e2, qv) / det;
            if (t < best.t) {
                best.found = true;
                best.t = t;
                best.weights = {{n0, 1 - u - v}, {n1, u}, {n2, v}};
                best.point = origin + dir * t;
            }
        }
    }
    for (const auto &s : segments) {
        const Vec3 a = coords.at(s.first), b = coords.at(s.second);
        const Vec3 d = b - a, w = a - origin;
        const double A = dot(d, d), B = dot(d, dir), C = dot(dir, dir), D = dot(d, w), E = dot(dir, w);
        const double den = A * C - B * B;
        double sp = den > 1e-300 ? (B * E - C * D) / den : 0.0;
        sp = std::max(0.0, std::min(1.0, sp));
        const Vec3 p = a + d * sp;
        const double t = C > 0 ? dot(p - origin, dir) / C : 0.0;
        if (!best.found || t < best.t) {
            best.found = true;
            best.t = t;
            best.weights = {{s.first, 1 - sp}, {s.second, sp}};
            best.point = p;
        }
    }
    return best;
}

// The pixel distance on the screen between a node and a frame point, and the
// node's depth.
double screenDistance(const FieldProjection &proj, const Vec3 &p, double fx, double fy, int width, int height,
                      bool &visible, double &depth)
{
    double nx = 0, ny = 0;
    const double q[3] = {p.x, p.y, p.z};
    proj.toFrame(q, nx, ny, depth);
    visible = !proj.threeD() || !proj.view.perspective || depth > 0.0;
    const double dx = (nx - fx) / 100.0 * width, dy = (ny - fy) / 100.0 * height;
    return std::sqrt(dx * dx + dy * dy);
}

// The nearest node so far: nearer on the screen by more than half a pixel,
// or as near and in front.
struct Nearest {
    double distance = std::numeric_limits<double>::infinity();
    double depth = std::numeric_limits<double>::infinity();
    bool better(double d, double z) const
    {
        return d < distance - 0.5 || (d <= distance + 0.5 && z < depth);
    }
    void take(double d, double z)
    {
        distance = std::min(distance, d);
        depth = z;
    }
};

// A cell that has the node among its corners (1-based element, 0 none).
LgIndex_t elementWithNode(const Zone &zone, LgIndex_t node)
{
    if (zone.ordered()) {
        const LgIndex_t I = zone.iMax, J = zone.jMax;
        const LgIndex_t ci = std::max<LgIndex_t>(I - 1, 1), cj = std::max<LgIndex_t>(J - 1, 1),
                        ck = std::max<LgIndex_t>(zone.kMax - 1, 1);
        const LgIndex_t i = std::min(node % I, ci - 1), j = std::min((node / I) % J, cj - 1),
                        k = std::min(node / (I * J), ck - 1);
        return i + j * ci + k * ci * cj + 1;
    }
    if (!zone.nodeMap)
        return 0;
    const NodeMapStore &m = *zone.nodeMap;
    for (LgIndex_t e = 0; e < m.entries(); ++e)
        if (m.node(e) == node)
            return e / m.nodesPerElement + 1;
    return 0;
}

void callProbeCallback(bool success, bool nearest)
{
    // A copy: the callback may install another one or remove itself.
    const ProbeRegistration r = modelState().input.probe;
    try {
        if (r.callbackX)
            r.callbackX(success ? TRUE : FALSE, nearest ? TRUE : FALSE, r.client);
        else if (r.callback && success)
            r.callback(nearest ? TRUE : FALSE);
    } catch (...) {
        reportCurrentException("probe callback");
    }
}

// The pick buffer of a frame and the pixel of a work-area point in it.
const PickBuffer *bufferAt(Frame &f, double wx, double wy, FramePixels &fp, int &bx, int &by)
{
    if (!framePixels(f, fp))
        return nullptr;
    bx = static_cast<int>(std::floor((wx - fp.left) * fp.scale));
    by = static_cast<int>(std::floor((wy - fp.top) * fp.scale));
    return framePickBuffer(f, fp.width, fp.height, fp.pixelsPerInch);
}

} // namespace

bool probeAt(Page &page, int32_t x, int32_t y, bool nearest)
{
    RenderState &render = renderState();
    render.probe.last = ProbeResult();
    render.probe.haveLast = false;
    const WorkViewState w = workViewOf(&page);
    if (!(w.scale > 0.0))
        return false;
    Frame *f = frameUnder(page, (x - w.originX) / w.scale, (y - w.originY) / w.scale);
    if (!f || !isFieldPlot(*f))
        return false;
    DataSet *ds = frameDataSet(f);
    if (!ds)
        return false;
    FramePixels fp;
    int bx = 0, by = 0;
    const PickBuffer *buffer = bufferAt(*f, x + 0.5, y + 0.5, fp, bx, by);
    if (!buffer)
        return false;
    // The buffer may be drawn by the host; the frame must still be there.
    f = model().findFrame(buffer->frameID);
    if (!f || !(ds = frameDataSet(f)))
        return false;
    PickHit hit = buffer->at(bx, by);
    if (!hit || (hit.type != PickObject_Zone && hit.type != PickObject_ScatterSymbol))
        hit = buffer->near(bx, by, kLineTolerance);
    FieldProjection proj;
    if (!proj.init(*f, static_cast<double>(fp.width) / fp.height))
        return false;
    const double fx = (bx + 0.5) / fp.width * 100.0, fy = 100.0 - (by + 0.5) / fp.height * 100.0;

    ProbeResult r;
    r.nearest = nearest;
    r.frameID = f->id;
    r.dataSetID = ds->id;
    Zone *zone = nullptr;
    Coordinates coords;
    if (hit.type == PickObject_Zone || hit.type == PickObject_ScatterSymbol) {
        zone = ds->zone(static_cast<VexEntIndex_t>(hit.object));
        if (!zone || !coords.open(*zone, proj))
            zone = nullptr;
    }
    if (zone && hit.type == PickObject_ScatterSymbol) {
        // A symbol stands for its node.
        const LgIndex_t node = hit.index;
        r.element = elementWithNode(*zone, node);
        r.weights = {{node, 1.0}};
        setPosition(r, coords.at(node));
        if (nearest)
            r.pointIndex = node + 1;
    } else if (zone) {
        r.element = hit.index + 1;
        double o[3], d[3];
        proj.ray(fx, fy, o, d);
        const Vec3 origin{o[0], o[1], o[2]}, dir{d[0], d[1], d[2]};
        const RayHit h = intersectElement(*zone, r.element, coords, origin, dir);
        if (h.found) {
            r.weights = h.weights;
            setPosition(r, h.point);
        } else {
            // The element's centre.
            LgIndex_t c[8], cell = 0;
            const int n = elementCorners(*zone, r.element, c, cell);
            for (int k = 0; k < n; ++k) {
                r.weights.push_back({c[k], 1.0 / n});
                const Vec3 p = coords.at(c[k]);
                r.position[0] += p.x / n;
                r.position[1] += p.y / n;
                r.position[2] += p.z / n;
            }
        }
        if (nearest) {
            LgIndex_t c[8], cell = 0;
            const int n = elementCorners(*zone, r.element, c, cell);
            Nearest best;
            for (int k = 0; k < n; ++k) {
                bool visible = true;
                double depth = 0.0;
                const double d = screenDistance(proj, coords.at(c[k]), fx, fy, fp.width, fp.height, visible, depth);
                if (best.better(d, depth)) {
                    best.take(d, depth);
                    r.pointIndex = c[k] + 1;
                }
            }
        }
    } else if (nearest) {
        // Nothing under the mouse: the nearest node of the zones drawn.
        Nearest best;
        for (LgIndex_t number : activeZones(*f)) {
            Zone *z = ds->zone(static_cast<VexEntIndex_t>(number));
            Coordinates zc;
            if (!z || !zc.open(*z, proj))
                continue;
            const LgIndex_t nodes = z->nodeCount();
            for (LgIndex_t n = 0; n < nodes; ++n) {
                bool visible = true;
                double depth = 0.0;
                const double d = screenDistance(proj, zc.at(n), fx, fy, fp.width, fp.height, visible, depth);
                if (visible && best.better(d, depth)) {
                    best.take(d, depth);
                    zone = z;
                    r.pointIndex = n + 1;
                }
            }
        }
        if (zone) {
            coords.open(*zone, proj);
            r.element = elementWithNode(*zone, r.pointIndex - 1);
        }
    }
    if (!zone)
        return false;
    if (nearest && r.pointIndex > 0) {
        r.weights = {{r.pointIndex - 1, 1.0}};
        setPosition(r, coords.at(r.pointIndex - 1));
    }
    if (r.element > 0) {
        LgIndex_t c[8], cell = 0;
        if (elementCorners(*zone, r.element, c, cell) > 0)
            r.cellIndex = cell + 1;
    }
    r.zoneUid = zone->uid;
    r.valid = true;
    render.probe.last = r;
    render.probe.haveLast = true;
    return true;
}

bool probeClick(Page &page, int32_t x, int32_t y, bool control)
{
    const bool nearest = control || modelState().input.probe.forceNearestPoint;
    const bool found = probeAt(page, x, y, nearest);
    callProbeCallback(found, nearest);
    return true;
}

bool repeatLastProbe()
{
    const ProbeState &s = renderState().probe;
    if (!s.haveLast)
        return false;
    callProbeCallback(true, s.last.nearest);
    return true;
}

Zone *probedZone(VexEntIndex_t *number)
{
    const ProbeState &s = renderState().probe;
    if (!s.haveLast || !s.last.valid)
        return nullptr;
    Zone *zone = findZone(s.last.zoneUid);
    if (!zone || !zone->dataSet)
        return nullptr;
    if (number)
        *number = zone->dataSet->zoneNumber(zone);
    return zone;
}

bool probedValue(VexEntIndex_t var, double &value)
{
    Zone *zone = probedZone();
    if (!zone)
        return false;
    ZoneValues v;
    if (!v.open(*zone, var))
        return false;
    const ProbeResult &r = renderState().probe.last;
    if (v.nodal()) {
        double sum = 0.0;
        for (const auto &w : r.weights)
            sum += w.second * v(w.first);
        value = sum;
        return true;
    }
    if (r.cellIndex < 1)
        return false;
    value = v(r.cellIndex - 1);
    return true;
}

bool isPickedPlot(const Frame &f)
{
    const PlotType_e t = framePlotType(f);
    return isFieldPlot(f) || t == PlotType_XYLine || t == PlotType_PolarLine;
}

std::vector<PickEntry> plotObjectsAt(Frame &frame, double paperX, double paperY)
{
    std::vector<PickEntry> found;
    if (!isPickedPlot(frame))
        return found;
    const WorkViewState w = workViewOf(frame.page);
    if (!(w.scale > 0.0))
        return found;
    FramePixels fp;
    int bx = 0, by = 0;
    const PickBuffer *buffer = bufferAt(frame, w.originX + paperX * w.scale, w.originY + paperY * w.scale, fp, bx, by);
    if (!buffer)
        return found;
    PickHit hit = buffer->at(bx, by);
    if (!hit)
        hit = buffer->near(bx, by, kLineTolerance);
    if (!hit)
        return found;
    PickEntry e;
    e.frameID = buffer->frameID;
    e.type = hit.type;
    e.object = hit.object;
    found.push_back(e);
    return found;
}

bool plotObjectsInRect(Frame &frame, double x0, double y0, double x1, double y1, std::vector<PickEntry> &out)
{
    if (!isPickedPlot(frame))
        return false;
    const WorkViewState w = workViewOf(frame.page);
    FramePixels fp;
    if (!(w.scale > 0.0) || !framePixels(frame, fp))
        return false;
    const PickBuffer *buffer = framePickBuffer(frame, fp.width, fp.height, fp.pixelsPerInch);
    if (!buffer)
        return false;
    // The rectangle in buffer pixels.
    auto px = [&](double paper, bool vertical) {
        const double work = (vertical ? w.originY : w.originX) + paper * w.scale;
        return (work - (vertical ? fp.top : fp.left)) * fp.scale;
    };
    const double ax = std::min(px(x0, false), px(x1, false)), bx = std::max(px(x0, false), px(x1, false));
    const double ay = std::min(px(y0, true), px(y1, true)), by = std::max(px(y0, true), px(y1, true));
    // Zones and line maps, each with whether every pixel of it is inside.
    std::map<std::pair<PickObject_e, LgIndex_t>, bool> objects;
    for (int y = 0; y < buffer->height; ++y)
        for (int x = 0; x < buffer->width; ++x) {
            const PickHit h = buffer->at(x, y);
            if (h.type != PickObject_Zone && h.type != PickObject_LineMap)
                continue;
            const bool inside = x + 0.5 >= ax && x + 0.5 <= bx && y + 0.5 >= ay && y + 0.5 <= by;
            auto it = objects.find({h.type, h.object});
            if (it == objects.end())
                objects[{h.type, h.object}] = inside;
            else
                it->second = it->second && inside;
        }
    for (const auto &o : objects)
        if (o.second)
            out.push_back({o.first.first, buffer->frameID, o.first.second, 0, 0});
    return true;
}

} // namespace vx
