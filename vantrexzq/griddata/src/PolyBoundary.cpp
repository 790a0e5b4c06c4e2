// The drawn selection region: polygon decomposition, point test and the
// reading of engine geometries.
#include <zqgriddata/PolyBoundary.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr double kEmptyLow = 9.99e99;
constexpr double kEmptyHigh = -9.99e99;

int sign(double v)
{
    return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0);
}

double sum(const PlanePoint& a, const PlanePoint& b, double px, double py)
{
    return PolyBoundary::triangleSum(a.x, a.y, b.x, b.y, px, py);
}

} // namespace

double PolyBoundary::triangleSum(double ax, double ay, double bx, double by, double cx, double cy)
{
    return (bx - ax) * (by + ay) + (cx - bx) * (cy + by) + (ax - cx) * (ay + cy);
}

bool PolyBoundary::pointInTriangle(double x, double y, const PlanePoint& a, const PlanePoint& b,
                                   const PlanePoint& c)
{
    const int s = sign(triangleSum(a.x, a.y, b.x, b.y, c.x, c.y));
    const auto onSide = [s](double v) {
        const int t = sign(v);
        return t == 0 || t == s;
    };
    return onSide(sum(a, b, x, y)) && onSide(sum(b, c, x, y)) && onSide(sum(c, a, x, y));
}

void PolyBoundary::clear()
{
    vertices.clear();
    corePolygon.clear();
    notchTriangles.clear();
    orientation = vertexCount = coreCount = 0;
    isRectangle = isCircle = valid = false;
}

void PolyBoundary::getBox(double& xMin, double& xMax, double& yMin, double& yMax) const
{
    xMin = minX;
    xMax = maxX;
    yMin = minY;
    yMax = maxY;
}

bool PolyBoundary::setPolygon(const double* x, const double* y, int n)
{
    clear();
    minX = minY = kEmptyLow;
    maxX = maxY = kEmptyHigh;
    if (n < 3 || !x || !y)
        return false;
    vertexCount = n;
    vertices.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        PlanePoint& p = vertices[static_cast<std::size_t>(k)];
        p.set(x[k], y[k]);
        minX = std::min(minX, double(p.x));
        maxX = std::max(maxX, double(p.x));
        minY = std::min(minY, double(p.y));
        maxY = std::max(maxY, double(p.y));
    }
    double total = 0.0;
    for (int k = 0; k < n; ++k) {
        const PlanePoint& a = vertices[static_cast<std::size_t>(k)];
        const PlanePoint& b = vertices[static_cast<std::size_t>((k + 1) % n)];
        total += (double(b.x) - a.x) * (double(b.y) + a.y);
    }
    orientation = sign(total);
    coreCount = n;

    // The core as a ring of indices; reflex and collinear vertices leave it,
    // each leaving behind the notch triangle it spanned with its neighbours.
    std::vector<int> prev(static_cast<std::size_t>(n)), next(static_cast<std::size_t>(n));
    std::vector<char> inCore(static_cast<std::size_t>(n), 1);
    for (int k = 0; k < n; ++k) {
        prev[static_cast<std::size_t>(k)] = (k + n - 1) % n;
        next[static_cast<std::size_t>(k)] = (k + 1) % n;
    }
    bool removed = true;
    while (removed && coreCount > 0) {
        removed = false;
        for (int i = 0; i < n; ++i) {
            const std::size_t ui = static_cast<std::size_t>(i);
            if (!inCore[ui])
                continue;
            const int p = prev[ui], q = next[ui];
            const PlanePoint& a = vertices[static_cast<std::size_t>(p)];
            const PlanePoint& b = vertices[ui];
            const PlanePoint& c = vertices[static_cast<std::size_t>(q)];
            const int s = sign(triangleSum(a.x, a.y, b.x, b.y, c.x, c.y));
            if (s != 0 && s == orientation)
                continue;
            inCore[ui] = 0;
            --coreCount;
            notchTriangles.push_back(&a);
            notchTriangles.push_back(&b);
            notchTriangles.push_back(&c);
            next[static_cast<std::size_t>(p)] = q;
            prev[static_cast<std::size_t>(q)] = p;
            removed = true;
        }
    }
    if (coreCount < 3)
        return false;
    corePolygon.reserve(static_cast<std::size_t>(coreCount));
    for (int k = 0; k < n; ++k)
        if (inCore[static_cast<std::size_t>(k)])
            corePolygon.push_back(&vertices[static_cast<std::size_t>(k)]);
    valid = true;
    return true;
}

bool PolyBoundary::setRectangle(double x1, double y1, double x2, double y2)
{
    clear();
    minX = std::min(x1, x2);
    maxX = std::max(x1, x2);
    minY = std::min(y1, y2);
    maxY = std::max(y1, y2);
    isRectangle = valid = true;
    return true;
}

bool PolyBoundary::setCircle(double cx, double cy, double r)
{
    clear();
    centerX = cx;
    centerY = cy;
    radiusSquared = r * r;
    const double radius = std::fabs(r);
    minX = cx - radius;
    maxX = cx + radius;
    minY = cy - radius;
    maxY = cy + radius;
    isCircle = valid = true;
    return true;
}

bool PolyBoundary::contains(double x, double y) const
{
    if (!valid || x < minX || x > maxX || y < minY || y > maxY)
        return false;
    if (isCircle)
        return (x - centerX) * (x - centerX) + (y - centerY) * (y - centerY) <= radiusSquared;
    if (isRectangle)
        return true;
    PlanePoint point;
    point.set(x, y);
    const std::size_t core = corePolygon.size();
    for (std::size_t k = 0; k < core; ++k)
        if (sign(sum(*corePolygon[k], *corePolygon[(k + 1) % core], point.x, point.y)) != orientation)
            return false;
    if (coreCount >= vertexCount)
        return true;
    for (std::size_t k = 0; k + 2 < notchTriangles.size(); k += 3)
        if (pointInTriangle(x, y, *notchTriangles[k], *notchTriangles[k + 1], *notchTriangles[k + 2]))
            return false;
    return true;
}

bool PolyBoundary::setFromGeometry(std::int64_t geometry)
{
    ZQAppLock lock;
    const VexGeomID_t geom = static_cast<VexGeomID_t>(geometry);
    const bool threeD = VexUtilFrameGetPlotType() == PlotType_Cartesian3D;
    if (!VexUtilGeomIsValid(geom))
        return false;
    const GeomType_e type = VexUtilGeomGetType(geom);
    if (threeD)
        VexUtilSetupTransformations();
    double ax = 0.0, ay = 0.0, az = 0.0;
    VexUtilGeomGetAnchorPos(geom, &ax, &ay, &az);
    // The view position of a grid point in the frame's plane.
    const auto convert = [az](double gx, double gy, double& vx, double& vy) {
        double vz = 0.0;
        vx = gx;
        vy = gy;
        VexUtilConvertGridTo3DPosition(gx, gy, az, &vx, &vy, &vz);
    };
    switch (type) {
    case GeomType_LineSegs: {
        const LgIndex_t n = VexUtilGeomPolyGetPointCount(geom);
        if (n < 3)
            return false;
        std::vector<double> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
        for (LgIndex_t k = 1; k <= n; ++k) {
            double dx = 0.0, dy = 0.0;
            VexUtilGeom2DPolylineGetPoint(geom, k, &dx, &dy);
            double& vx = xs[static_cast<std::size_t>(k - 1)];
            double& vy = ys[static_cast<std::size_t>(k - 1)];
            if (threeD)
                convert(ax + dx, ay + dy, vx, vy);
            else {
                vx = ax + dx;
                vy = ay + dy;
            }
        }
        return setPolygon(xs.data(), ys.data(), static_cast<int>(n));
    }
    case GeomType_Rectangle:
    case GeomType_Square: {
        double w = 0.0, h = 0.0;
        if (type == GeomType_Rectangle)
            VexUtilGeomRectangleGetSize(geom, &w, &h);
        else {
            w = VexUtilGeomSquareGetSize(geom);
            h = -w;
        }
        if (!threeD)
            return setRectangle(ax, ay, ax + w, ay + h);
        const double gx[4] = {ax, ax, ax + w, ax + w};
        const double gy[4] = {ay, ay + h, ay + h, ay};
        double xs[4], ys[4];
        for (int k = 0; k < 4; ++k)
            convert(gx[k], gy[k], xs[k], ys[k]);
        return setPolygon(xs, ys, 4);
    }
    case GeomType_Circle: {
        const double r = VexUtilGeomCircleGetRadius(geom);
        if (!threeD)
            return setCircle(ax, ay, r);
        double cx = 0.0, cy = 0.0, ex = 0.0, ey = 0.0;
        convert(ax, ay, cx, cy);
        convert(ax + r, ay, ex, ey);
        return setCircle(cx, cy, std::hypot(ex - cx, ey - cy));
    }
    default:
        return false;
    }
}

} // namespace vantrexzq
