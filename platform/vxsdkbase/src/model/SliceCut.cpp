#include "model/SliceCut.h"

#include "model/DataSet.h"
#include "model/Elements.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

constexpr int kBrickEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                    {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
constexpr int kTetraEdges[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

} // namespace

void cutZoneByPlane(Zone &zone, const ZoneCoordinates &coords, const CutPlane &plane,
                    const std::vector<uint8_t> &shown, CutSurface &out)
{
    if (!cuttable(zone) || !coords.valid())
        return;
    const Vec3 n = unit(plane.normal);
    if (!(length(n) > 0.0))
        return;
    // In-plane axes to order the corners of each polygon by.
    const Vec3 helper = std::fabs(n.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    const Vec3 u = unit(cross(n, helper)), v = cross(n, u);

    // Signed distances of the nodes; which side a node lies on.
    const LgIndex_t nodes = zone.nodeCount();
    std::vector<double> d(static_cast<size_t>(nodes));
    double farthest = -1.0;
    for (LgIndex_t k = 0; k < nodes; ++k) {
        d[static_cast<size_t>(k)] = dot(coords.at(k) - plane.origin, n);
        farthest = std::max(farthest, d[static_cast<size_t>(k)]);
    }
    const bool onPlaneInFront = !(farthest > 0.0);
    auto front = [&](LgIndex_t node) {
        const double x = d[static_cast<size_t>(node)];
        return onPlaneInFront ? x >= 0.0 : x > 0.0;
    };

    CutBuilder build(out, coords);
    forEachVolumeCell(zone, shown, [&](LgIndex_t e, const LgIndex_t *corner, int count, LgIndex_t cell) {
        bool anyFront = false, anyBack = false;
        for (int c = 0; c < count; ++c)
            (front(corner[c]) ? anyFront : anyBack) = true;
        if (!anyFront || !anyBack)
            return;
        uint32_t found[12];
        int m = 0;
        auto add = [&](uint32_t vertex) {
            if (std::find(found, found + m, vertex) == found + m)
                found[m++] = vertex;
        };
        const int edges = count == 8 ? 12 : 6;
        for (int k = 0; k < edges; ++k) {
            const int *edge = count == 8 ? kBrickEdges[k] : kTetraEdges[k];
            const LgIndex_t a = corner[edge[0]], b = corner[edge[1]];
            if (front(a) == front(b))
                continue;
            const double da = d[static_cast<size_t>(a)], db = d[static_cast<size_t>(b)];
            add(build.vertex(a, b, da == db ? 0.0 : da / (da - db)));
        }
        if (m < 3)
            return;
        // Around the polygon's centre, in the plane.
        Vec3 centre;
        for (int k = 0; k < m; ++k)
            centre = centre + out.points[found[k]] * (1.0 / m);
        double angle[12];
        for (int k = 0; k < m; ++k) {
            const Vec3 r = out.points[found[k]] - centre;
            angle[k] = std::atan2(dot(r, v), dot(r, u));
        }
        int order[12];
        for (int k = 0; k < m; ++k)
            order[k] = k;
        std::sort(order, order + m, [&](int x, int y) { return angle[x] < angle[y]; });
        uint32_t polygon[12];
        for (int k = 0; k < m; ++k)
            polygon[k] = found[order[k]];
        build.polygon(polygon, m, e, cell);
    });
}

} // namespace vx
