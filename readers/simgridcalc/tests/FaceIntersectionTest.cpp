#include <simgridcalc/simgridcalc.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using Point = std::array<double, 3>;

constexpr double kTolz = 1e-16;
constexpr double kTolp = 0.001;

struct Face {
    Point c1, c2, c3, c4;
};

struct Outcome {
    int nint = -9;
    int ierr = -9;
    Point uvt{9, 9, 9};
};

Outcome intersect(const Point& p0, const Point& p1, const Face& f, double tolp = kTolp)
{
    Outcome out;
    const double tolz = kTolz;
    GRCNC81(&out.nint, &tolz, &tolp, &out.ierr, p0.data(), p1.data(), f.c1.data(), f.c2.data(),
            f.c3.data(), f.c4.data(), out.uvt.data());
    return out;
}

Point surface(const Face& f, double u, double v)
{
    Point s{};
    for (int a = 0; a < 3; ++a)
        s[a] = f.c1[a] + u * (f.c2[a] - f.c1[a]) + v * (f.c3[a] - f.c1[a])
               + u * v * (f.c1[a] - f.c2[a] - f.c3[a] + f.c4[a]);
    return s;
}

Point onSegment(const Point& p0, const Point& p1, double t)
{
    return {p1[0] + t * (p0[0] - p1[0]), p1[1] + t * (p0[1] - p1[1]), p1[2] + t * (p0[2] - p1[2])};
}

// Rotation of p about `axis` by `angle`, then a shift.
Point rotate(const Point& p, const Point& axis, double angle, const Point& shift)
{
    const double n = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    const double k[3] = {axis[0] / n, axis[1] / n, axis[2] / n};
    const double c = std::cos(angle), s = std::sin(angle);
    const double dot = k[0] * p[0] + k[1] * p[1] + k[2] * p[2];
    const double cross[3] = {k[1] * p[2] - k[2] * p[1], k[2] * p[0] - k[0] * p[2],
                             k[0] * p[1] - k[1] * p[0]};
    Point r{};
    for (int a = 0; a < 3; ++a)
        r[a] = p[a] * c + cross[a] * s + k[a] * dot * (1 - c) + shift[a];
    return r;
}

const Face kSquare{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
const Face kSaddle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}};   // z = u v
const Face kLowSaddle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0.5}};
const Face kKite{{0, 0, 5}, {2, 0, 5}, {0, 1, 5}, {3, 2, 5}};        // flat, not a parallelogram
const Face kSlantedEdge{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}}; // flat, one edge slanted
const Face kUpright{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}};     // in the plane x = 0
const Face kTriangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}};    // C4 on C2

constexpr double kNone = -1.0;
const Point kUnset{kNone, kNone, kNone};

struct Case {
    std::string name;
    Face face;
    Point p0, p1;
    int nint;
    Point uvt; // checked when nint is 1, otherwise expected (-1, -1, -1)
    int ierr = 0;
};

std::vector<Case> cases()
{
    const double r3 = std::sqrt(0.3);
    return {
        // Flat face, segment crossing its plane.
        {"crossing at the middle", kSquare, {0.25, 0.5, -1}, {0.25, 0.5, 1}, 1, {0.25, 0.5, 0.5}},
        {"t runs from P1 to P0", kSquare, {0.25, 0.5, -1}, {0.25, 0.5, 3}, 1, {0.25, 0.5, 0.75}},
        {"end 0.0005 short of the face", kSquare, {0.25, 0.5, 0.0005}, {0.25, 0.5, 1}, 1,
         {0.25, 0.5, 1.0 / 0.9995}},
        {"end 0.002 short of the face", kSquare, {0.25, 0.5, 0.002}, {0.25, 0.5, 1}, 0, kUnset},
        {"u just outside, within tolerance", kSquare, {-0.0005, 0.5, -1}, {-0.0005, 0.5, 1}, 1,
         {-0.0005, 0.5, 0.5}},
        {"u outside", kSquare, {-0.002, 0.5, -1}, {-0.002, 0.5, 1}, 0, kUnset},
        {"v just above 1", kSquare, {0.5, 1.0005, -1}, {0.5, 1.0005, 1}, 1, {0.5, 1.0005, 0.5}},
        {"plane crossed beside the face", kSquare, {2, 0.5, -1}, {2, 0.5, 1}, 0, kUnset},
        {"crossing on an edge", kSquare, {1, 0.5, -1}, {1, 0.5, 1}, 1, {1, 0.5, 0.5}},
        {"crossing at a corner", kSquare, {0, 0, 1}, {0, 0, -3}, 1, {0, 0, 0.75}},
        {"slanted crossing", kSquare, {0, 0, -1}, {1, 1, 1}, 1, {0.5, 0.5, 0.5}},
        {"non-rectangular flat face", kKite, {1.25, 0.75, 0}, {1.25, 0.75, 10}, 1, {0.5, 0.5, 0.5}},
        {"flat face with a slanted edge", kSlantedEdge, {0.75, 0.5, 1}, {0.75, 0.5, -1}, 1,
         {0.5, 0.5, 0.5}},
        {"face in a vertical plane", kUpright, {-1, 0.25, 0.5}, {3, 0.25, 0.5}, 1,
         {0.25, 0.5, 0.75}},
        {"tangent crossing of a twisted face", kSaddle, {1, 1, 0.75}, {0, 0, -0.25}, 1,
         {0.5, 0.5, 0.5}},
        // Parallel to a flat face.
        {"parallel, off the plane", kSquare, {0, 0.5, 1}, {1, 0.5, 1}, 0, kUnset},
        {"in the plane, across the face", kSquare, {-1, 0.5, 0}, {2, 0.5, 0}, 2, kUnset},
        {"in the plane, ending inside", kSquare, {-1, 0.5, 0}, {0.5, 0.5, 0}, 2, kUnset},
        {"in the plane, touching a corner from outside", kSquare, {-1, 1, 0}, {1, -1, 0}, 1,
         {0, 0, 0.5}},
        {"in the plane, beside the face", kSquare, {2, 0, 0}, {2, 1, 0}, 0, kUnset},
        {"point inside the face", kSquare, {0.3, 0.4, 0}, {0.3, 0.4, 0}, 1, {0.3, 0.4, 0.5}},
        {"point outside the face", kSquare, {1.3, 0.4, 0}, {1.3, 0.4, 0}, 0, kUnset},
        {"in the plane, ending at a corner", kSquare, {0, -1, 0}, {0, 0, 0}, 1, {0, 0, 0}},
        {"in the plane of a kite, point inside", kKite, {1.25, 0.75, 5}, {1.25, 0.75, 5}, 1,
         {0.5, 0.5, 0.5}},
        {"in the plane of a kite, ending at its far corner", kKite, {3, 2, 5}, {4, 3, 5}, 1,
         {1, 1, 1}},
        {"in the plane of a kite, across it", kKite, {-1, 0.5, 5}, {4, 0.5, 5}, 2, kUnset},
        {"in the plane, point inside a slanted face", kSlantedEdge, {0.75, 0.5, 0},
         {0.75, 0.5, 0}, 1, {0.5, 0.5, 0.5}},
        {"in the plane of a face with a collapsed edge", kTriangle, {0.2, 0.2, 0}, {0.3, 0.2, 0},
         0, kUnset, 1},
        // Twisted faces.
        {"vertical through a twisted face", kSaddle, {0.5, 0.5, -1}, {0.5, 0.5, 2}, 1,
         {0.5, 0.5, 1.75 / 3.0}},
        {"horizontal over a twisted face", kSaddle, {0.1, 0.1, 0.3}, {0.9, 0.9, 0.3}, 1,
         {r3, r3, (0.9 - r3) / 0.8}},
        {"tangent to a twisted face", kLowSaddle, {0, 1, 0.125}, {1, 0, 0.125}, 1,
         {0.5, 0.5, 0.5}},
        {"horizontal above a twisted face", kSaddle, {0.1, 0.1, 1.5}, {0.9, 0.9, 1.5}, 0, kUnset},
        {"two crossings of a twisted face", kSaddle, {0, 0, -0.125}, {1, 1, 0.625}, 2, kUnset},
        {"second crossing beyond the segment", kSaddle, {0, 0, -0.125}, {0.4, 0.4, 0.175}, 1,
         {0.25, 0.25, 0.375}},
        {"first crossing before the segment", kSaddle, {0.35, 0.35, 0.1375}, {1, 1, 0.625}, 1,
         {0.5, 0.5, 0.5 / 0.65}},
        {"along an edge of a twisted face", kSaddle, {0, -0.5, 0}, {0, 0.5, 0}, 2, kUnset},
        {"touching an edge's line at the corner", kSaddle, {0, -1, 0}, {0, 0, 0}, 1, {0, 0, 0}},
        {"touching the far corner along the edge", kSaddle, {0, 1, 0}, {0, 2, 0}, 1, {0, 1, 1}},
        {"along an edge's line beyond the face", kSaddle, {0, -2, 0}, {0, -1, 0}, 0, kUnset},
        {"along the other edge", kSaddle, {-0.5, 0, 0}, {0.5, 0, 0}, 2, kUnset},
        {"along a ruling v = 0.5", kSaddle, {0, 0.5, 0}, {1, 0.5, 0.5}, 2, kUnset},
        {"along a ruling u = 0.5", kSaddle, {0.5, 0, 0}, {0.5, 1, 0.5}, 2, kUnset},
        {"on a ruling's line, ending on the face", kSaddle, {1, 0.5, 0.5}, {2, 0.5, 1}, 1,
         {1, 0.5, 1}},
        {"on a ruling's line, beyond the face", kSaddle, {0.5, -1, -0.5}, {0.5, -0.5, -0.25}, 0,
         kUnset},
        {"second of two crossings, first on v = 0", kSaddle, {1.25, 1, 0.75}, {0.5, 0.25, 0.1875},
         1, {0.75, 0.5, 1.0 / 3.0}},
        {"second of two crossings, first on u = 0", kSaddle, {1, 1.25, 0.75}, {0.25, 0.5, 0.1875},
         1, {0.5, 0.75, 1.0 / 3.0}},
        {"both crossings, first on v = 0", kSaddle, {1.25, 1, 0.75}, {0, -0.25, -0.1875}, 2,
         kUnset},
        {"point off a twisted face", kSaddle, {0.5, 0.4, 0.9}, {0.5, 0.4, 0.9}, 0, kUnset},
        {"horizontal along v over a twisted face", kSaddle, {0.5, 0, 0.2}, {0.5, 1, 0.2}, 1,
         {0.5, 0.4, 0.6}},
        {"horizontal along u over a twisted face", kSaddle, {0, 0.5, 0.2}, {1, 0.5, 0.2}, 1,
         {0.4, 0.5, 0.6}},
        {"horizontal along v beside a twisted face", kSaddle, {1.5, 0, 0.2}, {1.5, 1, 0.2}, 0,
         kUnset},
        {"touching the edge v = 0 at the corner", kSaddle, {-1, 0, 0}, {0, 0, 0}, 1, {0, 0, 0}},
        {"on a ruling's line, ending on the far edge", kSaddle, {0.5, 1, 0.5}, {0.5, 2, 1}, 1,
         {0.5, 1, 1}},
        {"point on a twisted face", kSaddle, {0.5, 0.4, 0.2}, {0.5, 0.4, 0.2}, 1, {0.5, 0.4, 0.5}},
        // Degenerate faces.
        {"corner on C1", {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0.2, 0.2, -1}, {0.2, 0.2, 1}, 0,
         kUnset, 1},
        {"collinear corners", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, {0.2, 0.2, -1},
         {0.2, 0.2, 1}, 0, kUnset, 1},
    };
}

} // namespace

TEST(FaceIntersection, Cases)
{
    for (const auto& tc : cases()) {
        SCOPED_TRACE(tc.name);
        const Outcome out = intersect(tc.p0, tc.p1, tc.face);
        EXPECT_EQ(out.nint, tc.nint);
        EXPECT_EQ(out.ierr, tc.ierr);
        if (tc.nint == 1) {
            for (int a = 0; a < 3; ++a)
                EXPECT_NEAR(out.uvt[a], tc.uvt[a], 1e-12) << "component " << a;
        } else {
            EXPECT_EQ(out.uvt, kUnset);
        }
    }
}

TEST(FaceIntersection, ParameterToleranceIsHonoured)
{
    // The segment ends 0.0005 short of the face: inside a tolerance of 0.001,
    // outside one of 0.0001.
    const Point p0{0.25, 0.5, 0.0005}, p1{0.25, 0.5, 1};
    EXPECT_EQ(intersect(p0, p1, kSquare, 0.001).nint, 1);
    EXPECT_EQ(intersect(p0, p1, kSquare, 0.0001).nint, 0);
}

TEST(FaceIntersection, SingleCrossingsLieOnFaceAndSegment)
{
    std::mt19937 rng(4711);
    std::uniform_real_distribution<double> height(-0.5, 0.5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_real_distribution<double> tilt(-0.3, 0.3);
    int found = 0;
    for (int i = 0; i < 300; ++i) {
        const Face f{{0, 0, height(rng)}, {1, 0, height(rng)}, {0, 1, height(rng)},
                     {1, 1, height(rng)}};
        const double x = unit(rng), y = unit(rng);
        const Point p0{x + tilt(rng), y + tilt(rng), -2.0}, p1{x + tilt(rng), y + tilt(rng), 2.0};
        const Outcome out = intersect(p0, p1, f);
        SCOPED_TRACE(i);

        // The same configuration turned about an arbitrary axis and moved.
        const Point axis = {tilt(rng), tilt(rng), 1.0};
        const double angle = 3.0 * unit(rng);
        auto move = [&](const Point& p) { return rotate(p, axis, angle, {100.0, -50.0, 2000.0}); };
        const Outcome turned = intersect(move(p0), move(p1),
                                         {move(f.c1), move(f.c2), move(f.c3), move(f.c4)});
        ASSERT_EQ(turned.nint, out.nint);
        if (out.nint == 1) {
            for (int a = 0; a < 3; ++a)
                EXPECT_NEAR(turned.uvt[a], out.uvt[a], 1e-9);
        }

        ASSERT_EQ(out.ierr, 0);
        ASSERT_NE(out.nint, 2); // a steep segment meets this face at most once
        if (out.nint == 0)
            continue;
        ++found;
        const Point s = surface(f, out.uvt[0], out.uvt[1]);
        const Point q = onSegment(p0, p1, out.uvt[2]);
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(s[a], q[a], 1e-10);
    }
    EXPECT_GT(found, 150);
}

TEST(FaceIntersection, OutputsAreResetOnEntry)
{
    const double tolz = kTolz, tolp = kTolp;
    int nint = 5, ierr = 5;
    double uvt[3] = {7, 7, 7};
    const Point p0{5, 5, -1}, p1{5, 5, 1};
    GRCNC81(&nint, &tolz, &tolp, &ierr, p0.data(), p1.data(), kSquare.c1.data(),
            kSquare.c2.data(), kSquare.c3.data(), kSquare.c4.data(), uvt);
    EXPECT_EQ(nint, 0);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(uvt[0], -1.0);
    EXPECT_EQ(uvt[1], -1.0);
    EXPECT_EQ(uvt[2], -1.0);
}
