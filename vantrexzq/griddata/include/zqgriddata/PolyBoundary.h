#pragma once
// The plan-view region drawn in a grid frame to select cells: a polygon, a
// rectangle, a square or a circle. A polygon is split once into a convex core
// and notch triangles, so that each point test is a few sign comparisons.

#include <zqgriddata/zqgriddata_export.h>

#include <zqcorebase/GridPoint.h>

#include <cstdint>
#include <vector>

namespace vantrexzq {

class ZQGRIDDATA_EXPORT PolyBoundary {
public:
    PolyBoundary() = default;
    virtual ~PolyBoundary() = default;
    PolyBoundary(const PolyBoundary&) = delete;
    PolyBoundary& operator=(const PolyBoundary&) = delete;

    // Forgets the region: nothing is inside afterwards.
    void clear();
    // A polygon of n vertices in drawing order (non-finite values become the
    // undefined value). False, with nothing inside, when n < 3 or the convex
    // core keeps fewer than three vertices (a polygon without area).
    bool setPolygon(const double* x, const double* y, int n);
    // The box spanning two corners given in any order.
    bool setRectangle(double x1, double y1, double x2, double y2);
    // The disc of radius |r| around (cx, cy), its rim included.
    bool setCircle(double cx, double cy, double r);
    // The region of an engine geometry in the current frame: polyline,
    // rectangle, square or circle, in the 3D view's coordinates when the frame
    // is 3D. False for any other geometry, an unknown id or a polyline of
    // fewer than three points. Takes the engine lock.
    bool setFromGeometry(std::int64_t geometry);

    // Inside the region; a point on a polygon edge is outside.
    bool contains(double x, double y) const;

    bool isValid() const { return valid; }
    bool isRectangleRegion() const { return isRectangle; }
    bool isCircleRegion() const { return isCircle; }
    int getOrientation() const { return orientation; }
    int getVertexCount() const { return vertexCount; }
    int getCoreCount() const { return coreCount; }
    int getNotchCount() const { return static_cast<int>(notchTriangles.size() / 3); }
    void getBox(double& xMin, double& xMax, double& yMin, double& yMax) const;

    // The trapezoid sum of the triangle A, B, C: its sign is the triangle's
    // orientation.
    static double triangleSum(double ax, double ay, double bx, double by, double cx, double cy);
    // (x, y) inside or on the triangle A, B, C.
    static bool pointInTriangle(double x, double y, const PlanePoint& a, const PlanePoint& b,
                                const PlanePoint& c);

private:
    std::vector<PlanePoint> vertices;
    std::vector<const PlanePoint*> corePolygon;
    std::vector<const PlanePoint*> notchTriangles; // three entries per triangle
    int orientation = 0;
    int vertexCount = 0;
    int coreCount = 0;
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    double centerX = 0.0, centerY = 0.0, radiusSquared = 0.0;
    bool isRectangle = false;
    bool isCircle = false;
    bool valid = false;
};

} // namespace vantrexzq
