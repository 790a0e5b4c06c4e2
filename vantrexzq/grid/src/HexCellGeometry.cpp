// The geometry of a cell: centroid, faces, thickness, volume, point tests,
// corner setters and refinement.
#include <zqgrid/HexCell.h>

#include <zqgrid/NodeCoordinates.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

using Corners = std::array<Point3d, 8>;

// The ten tetrahedra of the cell's two five-tetrahedron splits, in test
// order: 1-2 the centres of the splits, 3-10 the corner tetrahedra.
constexpr int kTetrahedra[10][4] = {{1, 4, 3, 6}, {2, 5, 0, 7}, {3, 4, 7, 6}, {3, 6, 2, 1}, {1, 4, 6, 5},
                                    {3, 4, 1, 0}, {0, 5, 4, 7}, {0, 7, 3, 2}, {2, 5, 7, 6}, {0, 5, 2, 1}};

// The step a corner tetrahedron's outside bit asks for: the outer cell face
// that holds that face of the tetrahedron (axis 0 I, 1 J, 2 K); axis -1 for
// the inner, diagonal faces.
struct Step {
    int axis;
    int direction;
};
constexpr Step kNone{-1, 0};
constexpr Step kSteps[8][4] = {
    {{2, +1}, {1, +1}, kNone, {0, -1}},    // 3
    {{0, +1}, {2, -1}, kNone, {1, +1}},    // 4
    {{2, +1}, {0, +1}, {1, -1}, kNone},    // 5
    {{1, -1}, {2, -1}, {0, -1}, kNone},    // 6
    {{2, +1}, {0, -1}, kNone, {1, -1}},    // 7
    {{1, +1}, {2, -1}, kNone, {0, -1}},    // 8
    {{2, +1}, {1, +1}, {0, +1}, kNone},    // 9
    {{0, +1}, {2, -1}, {1, -1}, kNone},    // 10
};

const double* xyz(const Point3d& p)
{
    return &p.x;
}

int outsideMask(const Corners& c, int tetrahedron, const double p[3])
{
    const int* t = kTetrahedra[tetrahedron];
    return tetraOutsideMask(p, xyz(c[t[0]]), xyz(c[t[1]]), xyz(c[t[2]]), xyz(c[t[3]]));
}

Point3d mean(const Corners& c, std::initializer_list<int> ids)
{
    Point3d m;
    for (int n : ids) {
        m.x += c[n].x;
        m.y += c[n].y;
        m.z += c[n].z;
    }
    const double f = 1.0 / static_cast<double>(ids.size());
    return Point3d{m.x * f, m.y * f, m.z * f};
}

} // namespace

static_assert(sizeof(Point3d) == 3 * sizeof(double), "Point3d is three packed doubles");

double tetraVolume6(const double p0[3], const double p1[3], const double p2[3], const double p3[3])
{
    const double u[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const double v[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
    const double w[3] = {p3[0] - p0[0], p3[1] - p0[1], p3[2] - p0[2]};
    return v[0] * (u[1] * w[2] - u[2] * w[1]) + v[1] * (u[2] * w[0] - u[0] * w[2])
           + v[2] * (u[0] * w[1] - u[1] * w[0]);
}

int tetraOutsideMask(const double p[3], const double a[3], const double b[3], const double c[3], const double d[3])
{
    const double volume = tetraVolume6(a, b, c, d);
    if (volume == 0.0)
        return -1;
    const double s = volume < 0.0 ? -1.0 : 1.0;
    int mask = 0;
    if (tetraVolume6(p, b, c, d) * s < 0.0)
        mask |= 1;
    if (tetraVolume6(a, p, c, d) * s < 0.0)
        mask |= 2;
    if (tetraVolume6(a, b, p, d) * s < 0.0)
        mask |= 4;
    if (tetraVolume6(a, b, c, p) * s < 0.0)
        mask |= 8;
    return mask;
}

bool HexCell::getCartesianCorners(std::array<Point3d, 8>& corners) const
{
    const HexCellPool::CornerSet& nodes = m_pool->m_corners[m_index];
    const bool anyCylindrical = !m_pool->m_cylindrical.empty();
    for (int n = 0; n < 8; ++n) {
        const std::uint32_t node = nodes[n];
        if (node == HexCellPool::kNoNode)
            return false;
        const HexCellPool::NodeXYZ& p = m_pool->m_xyz[node];
        if (anyCylindrical && m_pool->m_cylindrical[node])
            cylindricalToCartesian(p.x, p.y, corners[n].x, corners[n].y);
        else
            corners[n].x = p.x, corners[n].y = p.y;
        corners[n].z = p.z;
    }
    return true;
}

void HexCell::getCentroid(double& x, double& y, double& z) const
{
    const Point3d c = centroid();
    x = c.x;
    y = c.y;
    z = c.z;
}

Point3d HexCell::centroid() const
{
    Corners c;
    if (!getCartesianCorners(c))
        return Point3d{};
    Point3d sum;
    for (const Point3d& p : c) {
        sum.x += p.x;
        sum.y += p.y;
        sum.z += p.z;
    }
    return Point3d{sum.x * 0.125, sum.y * 0.125, sum.z * 0.125};
}

void HexCell::getFaceCentre(int axis, double& x, double& y, double& z) const
{
    Corners c;
    Point3d m;
    if (getCartesianCorners(c)) {
        switch (axis) {
        case 1:
            m = mean(c, {0, 4, 7, 3});
            break;
        case 2:
            m = mean(c, {0, 1, 5, 4});
            break;
        case 3:
            m = mean(c, {0, 1, 2, 3});
            break;
        default:
            m = c[0];
            break;
        }
    }
    x = m.x;
    y = m.y;
    z = m.z;
}

void HexCell::getKMinusFaceCentre(double& x, double& y, double& zMin) const
{
    Corners c;
    x = y = 0.0;
    zMin = kEmptyMinimum;
    if (!getCartesianCorners(c))
        return;
    const Point3d m = mean(c, {0, 1, 2, 3});
    x = m.x;
    y = m.y;
    for (int n = 0; n < 4; ++n)
        zMin = std::min(zMin, c[n].z);
}

double HexCell::getThickness() const
{
    if (!hasAllCorners())
        return 0.0;
    double sum = 0.0;
    for (int n = 0; n < 4; ++n)
        sum += static_cast<double>(getCorner(n).z()) - static_cast<double>(getCorner(n + 4).z());
    return std::fabs(sum * 0.25);
}

double HexCell::getVolume() const
{
    // The Jacobian determinant of the trilinear map is of degree two in each
    // parameter, so the 2 x 2 x 2 Gauss rule integrates it exactly.
    Corners c;
    if (!getCartesianCorners(c))
        return 0.0;
    // Relative to corner 0, so that far-off cells keep their digits.
    for (int n = 7; n >= 0; --n) {
        c[n].x -= c[0].x;
        c[n].y -= c[0].y;
        c[n].z -= c[0].z;
    }
    static const int offsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const double g = 0.5 / std::sqrt(3.0);
    const double points[2] = {0.5 - g, 0.5 + g};
    double volume = 0.0;
    for (double u : points)
        for (double v : points)
            for (double w : points) {
                const double at[3] = {u, v, w};
                double jacobian[3][3] = {};
                for (int n = 0; n < 8; ++n) {
                    double weight[3];
                    for (int a = 0; a < 3; ++a)
                        weight[a] = offsets[n][a] ? at[a] : 1.0 - at[a];
                    for (int a = 0; a < 3; ++a) {
                        // d/d(parameter a) of the corner's shape function.
                        const double slope = offsets[n][a] ? 1.0 : -1.0;
                        const double d = slope * weight[(a + 1) % 3] * weight[(a + 2) % 3];
                        jacobian[a][0] += d * c[n].x;
                        jacobian[a][1] += d * c[n].y;
                        jacobian[a][2] += d * c[n].z;
                    }
                }
                const double(&J)[3][3] = jacobian;
                volume += J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1])
                          - J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0])
                          + J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
            }
    return std::fabs(volume * 0.125);
}

bool HexCell::isPointInside(double x, double y, double z) const
{
    Corners c;
    if (!getCartesianCorners(c))
        return false;
    double lo[3] = {kEmptyMinimum, kEmptyMinimum, kEmptyMinimum};
    double hi[3] = {kEmptyMaximum, kEmptyMaximum, kEmptyMaximum};
    for (const Point3d& p : c)
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], xyz(p)[a]);
            hi[a] = std::max(hi[a], xyz(p)[a]);
        }
    const double point[3] = {x, y, z};
    for (int a = 0; a < 3; ++a)
        if (point[a] < lo[a] || point[a] > hi[a])
            return false;
    for (int t = 0; t < 10; ++t)
        if (outsideMask(c, t, point) == 0)
            return true;
    return false;
}

bool HexCell::locateStep(double x, double y, double z, int& di, int& dj, int& dk) const
{
    di = dj = dk = 0;
    Corners c;
    if (!getCartesianCorners(c))
        return false;
    const double point[3] = {x, y, z};
    if (outsideMask(c, 0, point) == 0 || outsideMask(c, 1, point) == 0)
        return true;
    int* step[3] = {&di, &dj, &dk};
    for (int t = 2; t < 10; ++t) {
        const int mask = outsideMask(c, t, point);
        if (mask == 0)
            return true;
        for (int bit = 0; bit < 4; ++bit) {
            const Step& s = kSteps[t - 2][bit];
            if (s.axis >= 0 && (mask & (1 << bit)))
                *step[s.axis] = s.direction;
        }
    }
    return false;
}

void HexCell::setBox(const Point3f& centre, const Point3f& size)
{
    if (!hasAllCorners())
        return;
    const double sx = size.x;
    const double sy = size.y;
    const double sz = size.z;
    const double x0 = centre.x - sx * 0.5;
    const double y0 = centre.y - sy * 0.5;
    const double z0 = centre.z - sz * 0.5;
    const double xs[4] = {x0, x0 + sx, x0 + sx, x0};
    const double ys[4] = {y0, y0, y0 + sy, y0 + sy};
    for (int n = 0; n < 8; ++n)
        getCorner(n).setCartesian(xs[n % 4], ys[n % 4], n < 4 ? z0 : z0 + sz);
}

void HexCell::setCorners(const float values[24])
{
    if (!hasAllCorners())
        return;
    for (int n = 0; n < 8; ++n)
        getCorner(n).setCartesian(values[3 * n], values[3 * n + 1], values[3 * n + 2]);
}

void HexCell::copyCorners(const HexCell& other)
{
    if (!hasAllCorners() || !other.hasAllCorners())
        return;
    for (int n = 0; n < 8; ++n) {
        const HexNode from = other.getCorner(n);
        getCorner(n).setCartesian(from.x(), from.y(), from.z());
    }
}

void HexCell::refineInto(int ni, int nj, int nk, int ci, int cj, int ck, HexCell child) const
{
    if (!hasAllCorners() || !child.hasAllCorners())
        return;
    float v[8][3];
    for (int n = 0; n < 8; ++n) {
        const HexNode from = getCorner(n);
        v[n][0] = from.x();
        v[n][1] = from.y();
        v[n][2] = from.z();
    }
    // One direction: the child's low ends move t along each edge from the
    // low end, its high ends u back from the high end.
    const auto along = [&v](int count, int position, const int (&edges)[4][2]) {
        if (count <= 1)
            return;
        const float t = static_cast<float>(position - 1) / static_cast<float>(count);
        const float u = static_cast<float>(count - position) / static_cast<float>(count);
        for (const auto& edge : edges)
            for (int a = 0; a < 3; ++a) {
                const float low = v[edge[0]][a];
                const float high = v[edge[1]][a];
                if (position >= 2)
                    v[edge[0]][a] = low + t * (high - low);
                if (position < count)
                    v[edge[1]][a] = high - u * (high - low);
            }
    };
    static const int kEdges[4][2] = {{0, 4}, {1, 5}, {2, 6}, {3, 7}};
    static const int iEdges[4][2] = {{0, 1}, {4, 5}, {7, 6}, {3, 2}};
    static const int jEdges[4][2] = {{0, 3}, {4, 7}, {5, 6}, {1, 2}};
    along(nk, ck, kEdges);
    along(ni, ci, iEdges);
    along(nj, cj, jEdges);
    for (int n = 0; n < 8; ++n)
        child.getCorner(n).setStored(v[n][0], v[n][1], v[n][2]);
}

} // namespace vantrexzq
