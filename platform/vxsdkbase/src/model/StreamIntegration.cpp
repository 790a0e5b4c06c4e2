#include "model/StreamIntegration.h"

#include "model/DataSet.h"
#include "model/Elements.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

// The corners of a brick in natural coordinates.
constexpr int kNatural[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
constexpr double kInside = 1e-6;   // natural coordinates this far outside still count as inside
constexpr int kMaxWalk = 64;       // cells walked to find one point

struct Cell {
    LgIndex_t element = 0;
    LgIndex_t corner[8];
    Vec3 p[8];
};

bool loadCell(const Zone &zone, const ZoneCoordinates &coords, LgIndex_t element, Cell &cell)
{
    LgIndex_t cellIndex = 0;
    if (volumeCellCorners(zone, element, cell.corner, cellIndex) != 8)
        return false;
    const LgIndex_t nodes = zone.nodeCount();
    for (int c = 0; c < 8; ++c) {
        if (cell.corner[c] < 0 || cell.corner[c] >= nodes)
            return false;
        cell.p[c] = coords.at(cell.corner[c]);
    }
    cell.element = element;
    return true;
}

// Shape functions and their derivatives at natural coordinates q.
void shape(const double q[3], double n[8], double dn[8][3])
{
    for (int c = 0; c < 8; ++c) {
        double f[3], d[3];
        for (int k = 0; k < 3; ++k) {
            f[k] = kNatural[c][k] ? q[k] : 1.0 - q[k];
            d[k] = kNatural[c][k] ? 1.0 : -1.0;
        }
        n[c] = f[0] * f[1] * f[2];
        dn[c][0] = d[0] * f[1] * f[2];
        dn[c][1] = f[0] * d[1] * f[2];
        dn[c][2] = f[0] * f[1] * d[2];
    }
}

// The Jacobian (columns: derivatives along the natural coordinates).
void jacobian(const Cell &cell, const double dn[8][3], double j[3][3])
{
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            j[r][k] = 0.0;
    for (int c = 0; c < 8; ++c) {
        const double p[3] = {cell.p[c].x, cell.p[c].y, cell.p[c].z};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                j[r][k] += p[r] * dn[c][k];
    }
}

// Solves j x = b; false when j is singular.
bool solve(const double j[3][3], const double b[3], double x[3])
{
    const double det = j[0][0] * (j[1][1] * j[2][2] - j[1][2] * j[2][1]) -
                       j[0][1] * (j[1][0] * j[2][2] - j[1][2] * j[2][0]) +
                       j[0][2] * (j[1][0] * j[2][1] - j[1][1] * j[2][0]);
    if (!(std::fabs(det) > 1e-300) || !std::isfinite(det))
        return false;
    for (int k = 0; k < 3; ++k) {
        double m[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                m[r][c] = c == k ? b[r] : j[r][c];
        x[k] = (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0])) /
               det;
    }
    return true;
}

// The natural coordinates of x in the cell (Newton's method).
bool natural(const Cell &cell, const Vec3 &x, double q[3])
{
    q[0] = q[1] = q[2] = 0.5;
    double n[8], dn[8][3], j[3][3];
    for (int iteration = 0; iteration < 30; ++iteration) {
        shape(q, n, dn);
        Vec3 at;
        for (int c = 0; c < 8; ++c)
            at = at + cell.p[c] * n[c];
        const double residual[3] = {at.x - x.x, at.y - x.y, at.z - x.z};
        jacobian(cell, dn, j);
        double d[3];
        if (!solve(j, residual, d))
            return false;
        double change = 0.0;
        for (int k = 0; k < 3; ++k) {
            q[k] = std::max(-2.0, std::min(3.0, q[k] - d[k]));
            change = std::max(change, std::fabs(d[k]));
        }
        if (change < 1e-10)
            return true;
    }
    return std::isfinite(q[0]) && std::isfinite(q[1]) && std::isfinite(q[2]);
}

// The element across face f (0 I-, 1 I+, 2 J-, 3 J+, 4 K-, 5 K+); 0 none.
LgIndex_t across(Zone &zone, LgIndex_t element, int f)
{
    if (zone.ordered()) {
        const LgIndex_t ci = zone.iMax - 1, cj = zone.jMax - 1, ck = zone.kMax - 1;
        const LgIndex_t e = element - 1;
        LgIndex_t at[3] = {e % ci, (e / ci) % cj, e / (ci * cj)};
        const LgIndex_t size[3] = {ci, cj, ck};
        at[f / 2] += f % 2 ? 1 : -1;
        if (at[f / 2] < 0 || at[f / 2] >= size[f / 2])
            return 0;
        return at[0] + at[1] * ci + at[2] * ci * cj + 1;
    }
    const FaceNbrStore *nbrs = zone.neighbours();
    if (!nbrs || nbrs->facesPerElement != 6)
        return 0;
    const size_t index = static_cast<size_t>((element - 1) * 6 + f);
    if (index >= nbrs->neighbours.size())
        return 0;
    const LgIndex_t nb = nbrs->neighbours[index];
    return nb >= 1 && nb <= zone.elementCount() ? nb : 0;
}

struct Tracer {
    Zone &zone;
    const ZoneCoordinates &coords;
    const NodalValues *vector;

    // Finds x starting from cell, walking across faces.
    bool locate(const Vec3 &x, Cell &cell, double q[3]) const
    {
        for (int walk = 0; walk < kMaxWalk; ++walk) {
            if (!natural(cell, x, q))
                return false;
            int worst = -1;
            double by = kInside;
            for (int k = 0; k < 3; ++k) {
                const double outside = std::max(-q[k], q[k] - 1.0);
                if (outside > by) {
                    by = outside;
                    worst = k;
                }
            }
            if (worst < 0)
                return true;
            const LgIndex_t next = across(zone, cell.element, 2 * worst + (q[worst] > 1.0 ? 1 : 0));
            if (next == 0 || !loadCell(zone, coords, next, cell))
                return false;
        }
        return false;
    }

    Vec3 velocity(const Cell &cell, const double q[3]) const
    {
        double n[8], dn[8][3];
        shape(q, n, dn);
        Vec3 v;
        for (int c = 0; c < 8; ++c)
            v = v + Vec3{vector[0](cell.corner[c]), vector[1](cell.corner[c]), vector[2](cell.corner[c])} * n[c];
        return v;
    }

    // The time step that moves a quarter of the cell along v.
    double step(const Cell &cell, const double q[3], const Vec3 &v) const
    {
        double n[8], dn[8][3], j[3][3];
        shape(q, n, dn);
        jacobian(cell, dn, j);
        const double b[3] = {v.x, v.y, v.z};
        double rate[3];
        if (!solve(j, b, rate))
            return 0.0;
        const double fastest = std::max({std::fabs(rate[0]), std::fabs(rate[1]), std::fabs(rate[2])});
        return fastest > 0.0 && std::isfinite(fastest) ? 0.25 / fastest : 0.0;
    }

    // Adds the points from the seed on; true when the path came back to
    // the seed (and ends there).
    bool oneWay(const Cell &start, const Vec3 &seed, double sign, std::vector<Vec3> &out) const
    {
        Cell cell = start;
        Vec3 x = seed;
        double q[3];
        if (!locate(x, cell, q))
            return false;
        double travelled = 0.0;
        for (int k = 0; k < kMaxStreamSteps; ++k) {
            const Vec3 v1 = velocity(cell, q) * sign;
            const double dt = step(cell, q, v1);
            if (!(dt > 0.0) || !allFinite({v1.x, v1.y, v1.z}))
                return false;
            Cell middle = cell;
            double qm[3];
            if (!locate(x + v1 * (0.5 * dt), middle, qm))
                return false;
            const Vec3 v2 = velocity(middle, qm) * sign;
            const Vec3 next = x + v2 * dt;
            if (!allFinite({next.x, next.y, next.z}) || !locate(next, middle, q))
                return false;
            const double stepLength = length(next - x);
            travelled += stepLength;
            // Back at the seed after going round: the path is closed.
            if (travelled > 4.0 * stepLength && length(next - seed) < stepLength) {
                out.push_back(seed);
                return true;
            }
            out.push_back(next);
            x = next;
            cell = middle;
        }
        return false;
    }
};

} // namespace

std::vector<Vec3> streamPath(Zone &zone, const ZoneCoordinates &coords, const NodalValues vector[3], LgIndex_t element,
                             const Vec3 &seed)
{
    std::vector<Vec3> path;
    Cell start;
    if (!coords.valid() || !vector[0].valid() || !vector[1].valid() || !vector[2].valid() ||
        zone.type == ZoneType_FETetra || !loadCell(zone, coords, element, start))
        return path;
    const Tracer tracer{zone, coords, vector};
    double q[3];
    Cell check = start;
    if (!tracer.locate(seed, check, q))
        return path;
    path.push_back(seed);
    if (tracer.oneWay(start, seed, 1.0, path))
        return path; // a closed path needs no way back
    std::vector<Vec3> back;
    tracer.oneWay(start, seed, -1.0, back);
    path.insert(path.begin(), back.rbegin(), back.rend());
    return path;
}

} // namespace vx
