#include <simgridcalc/simgridcalc.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

namespace {

using Point = std::array<double, 3>;
using Corners = std::array<Point, 8>; // corner n = i + 2j + 4k (0-based)

double grcornv(const Corners& c)
{
    double xyz[24];
    for (int n = 0; n < 8; ++n)
        for (int a = 0; a < 3; ++a)
            xyz[n + 8 * a] = c[n][a];
    double vol = 123.0;
    GRCORNV(xyz, &vol);
    return vol;
}

Corners unitCube()
{
    Corners c{};
    for (int n = 0; n < 8; ++n)
        c[n] = {double(n & 1), double((n >> 1) & 1), double((n >> 2) & 1)};
    return c;
}

Point sub(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

double tetVolume(const Point& a, const Point& b, const Point& c, const Point& d)
{
    const Point u = sub(b, a), v = sub(c, a), w = sub(d, a);
    return (u[0] * (v[1] * w[2] - v[2] * w[1]) - u[1] * (v[0] * w[2] - v[2] * w[0])
            + u[2] * (v[0] * w[1] - v[1] * w[0]))
           / 6.0;
}

Point mean(const Corners& c, std::initializer_list<int> ids)
{
    Point m{0, 0, 0};
    for (int n : ids)
        for (int a = 0; a < 3; ++a)
            m[a] += c[n][a] / double(ids.size());
    return m;
}

// Independent volume: 24 tetrahedra from the block centre to the triangles
// that split each face at its mean point. Exact for bilinear faces.
double tetrahedraVolume(const Corners& c)
{
    // Faces as corner loops, counter-clockwise seen from inside a
    // right-handed block.
    static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                    {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    const Point centre = mean(c, {0, 1, 2, 3, 4, 5, 6, 7});
    double vol = 0.0;
    for (const auto& f : faces) {
        const Point fc = mean(c, {f[0], f[1], f[2], f[3]});
        for (int m = 0; m < 4; ++m)
            vol += tetVolume(centre, c[f[(m + 1) % 4]], c[f[m]], fc);
    }
    return vol;
}

template <typename F>
Corners mapped(const Corners& c, F f)
{
    Corners out{};
    for (int n = 0; n < 8; ++n)
        out[n] = f(c[n]);
    return out;
}

struct VolumeCase {
    std::string name;
    Corners corners;
    double expected;
};

Corners twistedTop()
{
    Corners c = unitCube();
    c[7][2] = 2.0; // z = r (1 + p q): volume 1 + 1/4
    return c;
}

Corners sheared()
{
    return mapped(unitCube(), [](const Point& p) {
        return Point{2.0 * p[0] + 0.5 * p[1] + 0.25 * p[2], 3.0 * p[1] + 0.75 * p[2], 4.0 * p[2]};
    });
}

Corners rotatedBox()
{
    const double a = 0.3, cs = std::cos(a), sn = std::sin(a);
    return mapped(unitCube(), [&](const Point& p) {
        const double x = 100.0 * p[0], y = 50.0 * p[1], z = 10.0 * p[2];
        return Point{1.0e5 + cs * x - sn * y, 2.0e5 + sn * x + cs * y, 2500.0 + z};
    });
}

std::vector<VolumeCase> volumeCases()
{
    return {
        {"unit cube", unitCube(), 1.0},
        {"mirrored in x", mapped(unitCube(), [](const Point& p) { return Point{-p[0], p[1], p[2]}; }),
         -1.0},
        {"third direction pointing down",
         mapped(unitCube(), [](const Point& p) { return Point{p[0], p[1], -p[2]}; }), -1.0},
        {"box 2 x 3 x 4", mapped(unitCube(), [](const Point& p) {
             return Point{2 * p[0] + 7, 3 * p[1] - 1, 4 * p[2] + 1000};
         }),
         24.0},
        {"parallelepiped", sheared(), 24.0},
        {"rotated block at field coordinates", rotatedBox(), 50000.0},
        {"twisted top face", twistedTop(), 1.25},
    };
}

} // namespace

TEST(BlockVolume, MatchesKnownVolumes)
{
    for (const auto& tc : volumeCases()) {
        SCOPED_TRACE(tc.name);
        const double vol = grcornv(tc.corners);
        EXPECT_NEAR(vol, tc.expected, 1e-12 * std::fabs(tc.expected));
        EXPECT_NEAR(vol, tetrahedraVolume(tc.corners), 1e-12 * std::fabs(tc.expected));
    }
}

TEST(BlockVolume, SkewedCornerPointBlocksMatchTetrahedraSplit)
{
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::uniform_real_distribution<double> scale(0.5, 50.0);
    for (int i = 0; i < 200; ++i) {
        const double sx = scale(rng), sy = scale(rng), sz = scale(rng);
        Corners c = unitCube();
        for (auto& p : c) {
            p[0] = (p[0] + jitter(rng)) * sx;
            p[1] = (p[1] + jitter(rng)) * sy;
            p[2] = (p[2] + jitter(rng)) * sz + 3000.0;
        }
        const double expected = tetrahedraVolume(c);
        SCOPED_TRACE(i);
        EXPECT_NEAR(grcornv(c), expected, 1e-11 * std::fabs(expected));
    }
}

TEST(BlockVolume, TwistedBlockIsNotASimpleTetrahedraSplit)
{
    // Five tetrahedra on the corners alone: exact for planar faces, but they
    // miss the bulge of a twisted face.
    auto five = [](const Corners& c) {
        return tetVolume(c[0], c[1], c[2], c[4]) + tetVolume(c[3], c[2], c[1], c[7])
               + tetVolume(c[5], c[4], c[7], c[1]) + tetVolume(c[6], c[7], c[4], c[2])
               + tetVolume(c[1], c[2], c[4], c[7]);
    };
    ASSERT_DOUBLE_EQ(five(unitCube()), 1.0);
    const Corners c = twistedTop();
    EXPECT_GT(std::fabs(five(c) - 1.25), 0.01);
    EXPECT_DOUBLE_EQ(grcornv(c), 1.25);
}

TEST(BlockVolume, RelabellingTheLocalDirections)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> jitter(-0.25, 0.25);
    Corners c = unitCube();
    for (auto& p : c)
        for (auto& v : p)
            v += jitter(rng);
    const double vol = grcornv(c);

    // Cyclic exchange of the directions (i, j, k) -> (j, k, i) keeps the sign,
    // exchanging two directions flips it.
    Corners cyclic{}, swapped{};
    for (int n = 0; n < 8; ++n) {
        const int i = n & 1, j = (n >> 1) & 1, k = (n >> 2) & 1;
        cyclic[j + 2 * k + 4 * i] = c[n];
        swapped[j + 2 * i + 4 * k] = c[n];
    }
    EXPECT_NEAR(grcornv(cyclic), vol, 1e-14);
    EXPECT_NEAR(grcornv(swapped), -vol, 1e-14);
}

TEST(BlockVolume, DegenerateBlocksHaveNoVolume)
{
    Corners flat = unitCube();
    for (int n = 4; n < 8; ++n)
        flat[n] = flat[n - 4]; // zero thickness
    Corners sliver = mapped(unitCube(), [](const Point& p) {
        return Point{p[0] + 10.0, 20.0, p[2]}; // no extent along the second direction
    });
    Corners point{};
    point.fill({5.0, 6.0, 7.0});
    Corners pinched = twistedTop();
    for (int n = 4; n < 8; ++n)
        pinched[n] = pinched[n - 4];

    const std::pair<const char*, Corners> cases[] = {
        {"zero thickness", flat}, {"zero width", sliver}, {"single point", point},
        {"pinched twisted block", pinched}};
    for (const auto& [name, corners] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(grcornv(corners), 0.0);
    }
}
