// Intersection of a line segment with a bilinear block face.
//
// Unknowns: u, v on the face, t on the segment and w = u v. The coordinate
// equations S(u, v) = P1 + t (P0 - P1) form a 3 x 5 system (columns u, v, t,
// w, right-hand side) that is reduced by Gauss-Jordan elimination; what is
// left is solved case by case for up to two roots (u, v, t).
#include <simgridcalc/simgridcalc.h>

#include <cmath>
#include <utility>

namespace {

enum Column { ColU = 0, ColV = 1, ColT = 2, ColW = 3, ColRhs = 4 };

struct Root {
    double u;
    double v;
    double t;
};

struct Solver {
    double tolz;
    double tolp;
    double m[3][5];

    // Outcome of a case, before acceptance.
    int roots = 0;
    Root root[2] = {};
    bool done = false; // the outcome is final (no acceptance step)
    int nint = 0;
    int ierr = 0;

    bool zero(double value) const { return std::fabs(value) <= tolz; }
    bool inside(double value) const { return value >= -tolp && value <= 1.0 + tolp; }
    bool inside(const Root& r) const { return inside(r.u) && inside(r.v) && inside(r.t); }

    void finish(int n, int err = 0)
    {
        nint = n;
        ierr = err;
        done = true;
    }

    void addRoot(double u, double v, double t) { root[roots++] = Root{u, v, t}; }

    // Divides row k by its entry in column col and clears that column in the
    // other rows whose entry there is not negligible.
    void pivot(int k, int col)
    {
        const double p = m[k][col];
        for (int c = col; c < 5; ++c)
            m[k][c] /= p;
        for (int r = 0; r < 3; ++r) {
            if (r == k || zero(m[r][col]))
                continue;
            const double factor = m[r][col];
            for (int c = col; c < 5; ++c)
                m[r][c] -= factor * m[k][c];
        }
    }

    // Reduces the u and v columns (with row search) and the t column (or, when
    // the segment is parallel to the face's base plane, the w column).
    bool eliminate()
    {
        for (int k = ColU; k <= ColV; ++k) {
            int best = k;
            for (int r = k + 1; r < 3; ++r)
                if (std::fabs(m[r][k]) > std::fabs(m[best][k]))
                    best = r;
            if (best != k)
                for (int c = k; c < 5; ++c)
                    std::swap(m[k][c], m[best][c]);
            if (zero(m[k][k])) {
                finish(0, 1);
                return false;
            }
            pivot(k, k);
        }
        if (!zero(m[2][ColT])) {
            pivot(2, ColT);
        } else {
            m[2][ColT] = 0.0;
            if (!zero(m[2][ColW]))
                pivot(2, ColW);
            else
                m[2][ColW] = 0.0;
        }
        return true;
    }

    // The segment runs along an iso-line of the face on which t varies
    // linearly from tAt0 (face parameter 0) to tAt1 (face parameter 1); `fall`
    // has the sign of tAt0 - tAt1. Gives the face parameter and t of a root
    // at an end of the iso-line, or ends with NINT 2, or finds nothing.
    bool isoLineEnd(double tAt0, double tAt1, double fall, bool checkFlat, double& param,
                    double& t)
    {
        const double tmin = std::fmin(tAt0, tAt1);
        const double tmax = std::fmax(tAt0, tAt1);
        if (tmax < -tolp || tmin > 1.0 + tolp)
            return false;
        if (checkFlat && zero(fall)) {
            finish(2);
            return false;
        }
        if (std::fabs(tmax) <= tolp) {
            param = fall > 0.0 ? 0.0 : 1.0;
            t = tmax;
            return true;
        }
        if (std::fabs(tmin - 1.0) <= tolp) {
            param = fall > 0.0 ? 1.0 : 0.0;
            t = tmin;
            return true;
        }
        finish(2);
        return false;
    }

    // The segment crosses the plane of the edges C1C2 and C1C3:
    // u + e0 w = r0, v + e1 w = r1, t + e2 w = r2.
    void crossing()
    {
        const double e0 = m[0][ColW], e1 = m[1][ColW], e2 = m[2][ColW];
        const double r0 = m[0][ColRhs], r1 = m[1][ColRhs], r2 = m[2][ColRhs];

        if (!zero(e0) && !zero(e1)) {
            if (!zero(r0) && zero(r1)) {
                addRoot(r0, r1, 0.0);
                const double g = 1.0 + r0 * e1;
                if (!zero(g))
                    addRoot(-1.0 / e1, -g / e0, 0.0);
            } else if (!zero(r0)) {
                // e1 u^2 + (1 + r1 e0 - r0 e1) u - r0 = 0, v = r1 / (1 + e1 u)
                double disc = (1.0 + r1 * e0 + r0 * e1) * (1.0 + r1 * e0 + r0 * e1)
                              - 4.0 * e0 * e1 * r0 * r1;
                if (disc <= 0.0)
                    disc = 0.0;
                const double sq = std::sqrt(disc);
                const double lin = 1.0 + r1 * e0 - r0 * e1;
                const double candidates[2] = {(-sq - 1.0 - r1 * e0 + r0 * e1) / (2.0 * e1),
                                              (sq - 1.0 - r1 * e0 + r0 * e1) / (2.0 * e1)};
                for (double u : candidates) {
                    const double div = 1.0 + e1 * u;
                    if (std::fabs(div) > tolz * tolz)
                        addRoot(u, r1 / div, 0.0);
                }
                if (disc <= tolz && roots > 0) {
                    roots = 1;
                    const double u = root[0].u;
                    if (std::fabs(e1 * u * u + lin * u - r0) > tolz)
                        roots = 0;
                }
            } else {
                addRoot(r0, r1, 0.0);
                const double g = 1.0 + r1 * e0;
                if (!zero(g))
                    addRoot(-g / e1, -1.0 / e0, 0.0);
            }
        } else if (!zero(e0)) {
            const double g = 1.0 + e0 * r1;
            if (!zero(g)) {
                addRoot(r0 / g, r1, 0.0);
            } else if (zero(r0)) {
                // Along the iso-line v = r1: t runs from r2 (u = 0) to r2 - q (u = 1).
                const double q = r1 * e2;
                double u = 0.0, t = 0.0;
                if (isoLineEnd(r2, r2 - q, q, true, u, t))
                    addRoot(u, r1, 0.0);
            }
        } else {
            const double g = 1.0 + e1 * r0;
            if (!zero(g)) {
                addRoot(r0, r1 / g, 0.0);
            } else if (zero(r1)) {
                // Along the iso-line u = r0: t runs from r2 (v = 0) to r2 - q (v = 1).
                const double q = r0 * e2;
                double v = 0.0, t = 0.0;
                if (isoLineEnd(r2, r2 - q, q, true, v, t))
                    addRoot(r0, v, 0.0);
            }
        }
        for (int i = 0; i < roots; ++i)
            root[i].t = r2 - root[i].u * e2 * root[i].v;
    }

    // The segment is parallel to the base plane of a twisted face:
    // u + a t = r0, v + b t = r1, u v = r2.
    void parallelTwisted()
    {
        const double a = m[0][ColT], b = m[1][ColT];
        const double r0 = m[0][ColRhs], r1 = m[1][ColRhs], r2 = m[2][ColRhs];

        if ((zero(a) && !inside(r0)) || (zero(b) && !inside(r1)))
            return;
        if (zero(a) && zero(b)) {
            if (std::fabs(r0 * r1 - r2) <= tolz)
                addRoot(r0, r1, 0.5);
            return;
        }
        if (zero(a)) {
            if (!zero(r0)) {
                addRoot(r0, r2 / r0, (r1 - r2 / r0) / b);
            } else if (zero(r2)) {
                // Along the edge u = 0: t runs from r1/b (v = 0) to r1/b - 1/b (v = 1).
                double v = 0.0, t = 0.0;
                if (isoLineEnd(r1 / b, r1 / b - 1.0 / b, b, false, v, t))
                    addRoot(r0, v, t);
            }
            return;
        }
        if (zero(b)) {
            if (!zero(r1)) {
                addRoot(r2 / r1, r1, (r0 - r2 / r1) / a);
            } else if (zero(r2)) {
                // Along the edge v = 0: t runs from r0/a (u = 0) to r0/a - 1/a (u = 1).
                double u = 0.0, t = 0.0;
                if (isoLineEnd(r0 / a, r0 / a - 1.0 / a, a, false, u, t))
                    addRoot(u, r1, t);
            }
            return;
        }
        // a b t^2 - g t + (r0 r1 - r2) = 0
        const double g = a * r1 + b * r0;
        const double c = r0 * r1 - r2;
        double disc = g * g - 4.0 * a * b * c;
        if (disc <= 0.0)
            disc = 0.0;
        const double sq = std::sqrt(disc);
        const double t1 = (g - sq) / (2.0 * a * b);
        addRoot(r0 - a * t1, r1 - b * t1, t1);
        if (disc <= tolz) {
            if (std::fabs(a * b * t1 * t1 - g * t1 + c) > tolz)
                roots = 0;
            return;
        }
        const double t2 = (g + sq) / (2.0 * a * b);
        addRoot(r0 - a * t2, r1 - b * t2, t2);
    }

    // The segment lies in the plane of a flat face. In the plane's coordinates
    // along C2 - C1 and C3 - C1 the face is the quadrilateral (0,0), (1,0),
    // (1+e0, 1+e1), (0,1) and the segment runs from (r0, r1) (parameter 0) to
    // (r0 - a, r1 - b) (parameter 1).
    void inPlane()
    {
        const double a = m[0][ColT], b = m[1][ColT];
        const double e0 = m[0][ColW], e1 = m[1][ColW];
        const double r0 = m[0][ColRhs], r1 = m[1][ColRhs];

        const double vx[4] = {0.0, 1.0, 1.0 + e0, 0.0};
        const double vy[4] = {0.0, 0.0, 1.0 + e1, 1.0};
        const double endX[2] = {r0, r0 - a}; // parameter 0, parameter 1
        const double endY[2] = {r1, r1 - b};
        bool outside[2] = {false, false};

        double kept[4];
        int keptCount = 0;
        for (int k = 0; k < 4; ++k) {
            const int k1 = (k + 1) % 4;
            const int k2 = (k + 2) % 4;
            const double ex = vx[k1] - vx[k];
            const double ey = vy[k1] - vy[k];
            const double len = std::sqrt(ex * ex + ey * ey);
            const double cross = (vx[k2] - vx[k]) * ey - (vy[k2] - vy[k]) * ex;
            if (len <= tolz || zero(cross)) {
                finish(0, 1);
                return;
            }
            const double s = cross >= 0.0 ? 1.0 : -1.0;
            const double nx = s * ey / len;
            const double ny = -s * ex / len;
            for (int e = 0; e < 2; ++e)
                if (nx * (endX[e] - vx[k]) + ny * (endY[e] - vy[k]) <= -tolz)
                    outside[e] = true;

            // Segment point (r0 - a s, r1 - b s), edge point V_k + w E.
            const double dx = -a, dy = -b;
            const double denom = ex * dy - ey * dx;
            if (zero(denom))
                continue;
            const double ox = vx[k] - r0, oy = vy[k] - r1;
            const double sp = (ex * oy - ey * ox) / denom;
            const double w = (dx * oy - dy * ox) / denom;
            if (sp < tolp || sp > 1.0 - tolp || w <= -tolp || w >= 1.0 + tolp)
                continue;
            bool near = false;
            for (int i = 0; i < keptCount; ++i)
                if (std::fabs(kept[i] - sp) <= tolp)
                    near = true;
            if (!near)
                kept[keptCount++] = sp;
        }

        double candidates[6];
        int count = 0;
        if (!outside[1])
            candidates[count++] = 1.0;
        if (!outside[0])
            candidates[count++] = 0.0;
        for (int i = 0; i < keptCount; ++i)
            candidates[count++] = kept[i];
        if (count == 0)
            return;
        if (count > 2) {
            finish(0, 1);
            return;
        }
        if (count == 2 && std::sqrt(a * a + b * b) > tolz) {
            finish(2);
            return;
        }
        const double sp = candidates[count - 1];
        const double x = r0 - a * sp;
        const double y = r1 - b * sp;

        // Invert x = u + e0 u v, y = v + e1 u v.
        double u = 0.0, v = 0.0;
        if (!zero(e0) && !zero(e1)) {
            const double h = 1.0 - e1 * x + e0 * y;
            double disc = 4.0 * e1 * x + h * h;
            if (disc <= 0.0)
                disc = 0.0;
            const double sq = std::sqrt(disc);
            bool found = false;
            for (double cu : {(-sq - h) / (2.0 * e1), (sq - h) / (2.0 * e1)}) {
                const double div = 1.0 + e1 * cu;
                const double cv = zero(div) ? -1.0 : y / div;
                if (cu > -tolp && cu < 1.0 + tolp && cv > -tolp && cv < 1.0 + tolp) {
                    u = cu;
                    v = cv;
                    found = true;
                    break;
                }
            }
            if (!found) {
                finish(0, 1);
                return;
            }
        } else if (!zero(e0)) {
            const double div = 1.0 + e0 * y;
            if (zero(div)) {
                finish(0, 1);
                return;
            }
            v = y;
            u = x / div;
        } else {
            const double div = 1.0 + e1 * x;
            if (zero(div)) {
                finish(0, 1);
                return;
            }
            u = x;
            v = y / div;
        }

        double t = 0.5;
        if (!zero(a))
            t = ((r0 - u) - e0 * u * v) / a;
        else if (!zero(b))
            t = ((r1 - v) - e1 * u * v) / b;
        addRoot(u, v, t);
    }

    void solve()
    {
        if (!eliminate())
            return;
        if (std::fabs(m[2][ColT]) > 0.5) {
            crossing();
        } else if (!zero(m[2][ColW])) {
            parallelTwisted();
        } else if (!zero(m[2][ColRhs])) {
            return; // parallel to the face's plane and off it
        } else {
            inPlane();
        }
    }
};

} // namespace

extern "C" void GRCNC81(int* NINT, const double* TOLZ, const double* TOLP, int* IERR,
                        const double* P0, const double* P1, const double* C1,
                        const double* C2, const double* C3, const double* C4, double* UVT)
{
    UVT[0] = UVT[1] = UVT[2] = -1.0;
    *IERR = 0;
    *NINT = 0;

    Solver s{*TOLZ, *TOLP, {}};
    for (int r = 0; r < 3; ++r) {
        s.m[r][ColU] = C2[r] - C1[r];
        s.m[r][ColV] = C3[r] - C1[r];
        s.m[r][ColT] = P1[r] - P0[r];
        s.m[r][ColW] = C1[r] - C2[r] - C3[r] + C4[r];
        s.m[r][ColRhs] = P1[r] - C1[r];
    }
    s.solve();

    if (s.done) {
        *NINT = s.nint;
        *IERR = s.ierr;
        return;
    }
    if (s.roots == 0)
        return;

    if (s.roots == 2 && !s.inside(s.root[1]))
        s.roots = 1;
    const Root* chosen = nullptr;
    if (s.inside(s.root[0])) {
        if (s.roots == 1) {
            *NINT = 1;
            chosen = &s.root[0];
        } else {
            *NINT = 2;
        }
    } else if (s.roots == 2) {
        *NINT = 1;
        chosen = &s.root[1];
    }
    if (chosen) {
        UVT[0] = chosen->u;
        UVT[1] = chosen->v;
        UVT[2] = chosen->t;
    }
}
