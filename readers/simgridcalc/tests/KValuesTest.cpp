#include <simgridcalc/simgridcalc.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Grids: X1 = 100, 200, 300; X2 = 10, 20, 30; X3 = 0, 50.
constexpr double kX1Min = 100, kDX1 = 100;
constexpr double kX2Min = 10, kDX2 = 10;
constexpr double kX3Min = 0, kDX3 = 50;
constexpr int kNX1 = 3, kNX2 = 3, kNX3 = 2;
constexpr int kComponents = 3;
constexpr int kStride = kNX1 * kNX2 * kNX3 + 2; // blocks may be longer than the grid

double tableValue(int c, int i1, int i2, int i3)
{
    return c * (1.0 + 0.5 * i1) * std::pow(3.0, i2) * (1.0 + i3);
}

double table2Value(int c, int i1, int i2, int i3)
{
    return 100.0 * c + 10.0 * i1 + 1000.0 * i2 + 5000.0 * i3;
}

struct Tables {
    std::vector<double> tab = std::vector<double>(kComponents * kStride, -1.0);
    std::vector<double> tab2 = std::vector<double>(kComponents * kStride, -1.0);

    Tables()
    {
        for (int c = 1; c <= kComponents; ++c)
            for (int i3 = 0; i3 < kNX3; ++i3)
                for (int i2 = 0; i2 < kNX2; ++i2)
                    for (int i1 = 0; i1 < kNX1; ++i1) {
                        const int at = (c - 1) * kStride + i1 + kNX1 * (i2 + kNX2 * i3);
                        tab[at] = tableValue(c, i1, i2, i3);
                        tab2[at] = table2Value(c, i1, i2, i3);
                    }
    }
};

struct Call {
    double x1 = 100, x2 = 10, x3 = 0;
    int ic1 = 1, ic2 = kComponents;
    int iuse3 = 0;
    int iwant2 = 0;
    int nx1 = kNX1, nx2 = kNX2, nx3 = kNX3;
    int stride = kStride;
};

struct Output {
    std::vector<double> kval = std::vector<double>(kComponents, -99.0);
    std::vector<double> kval2 = std::vector<double>(kComponents, -99.0);
};

Output kvcal(const Call& c, const std::vector<double>& tab, const std::vector<double>& tab2)
{
    Output out;
    KVCAL(&c.x1, &c.x2, &c.x3, out.kval.data(), &c.ic1, &c.ic2, &kX2Min, &kDX2, &c.nx2, &c.stride,
          tab.data(), &kX1Min, &kDX1, &c.nx1, &kX3Min, &kDX3, &c.nx3, &c.iuse3, out.kval2.data(),
          tab2.data(), &c.iwant2);
    return out;
}

// Weight of the upper point, linear in 1/x.
double reciprocalWeight(double lo, double hi, double x) { return (1 / lo - 1 / x) / (1 / lo - 1 / hi); }

} // namespace

TEST(KValues, TablePointsGiveTableValues)
{
    const Tables t;
    for (int i3 = 0; i3 < kNX3; ++i3)
        for (int i2 = 0; i2 < kNX2; ++i2)
            for (int i1 = 0; i1 < kNX1; ++i1) {
                Call c;
                c.x1 = kX1Min + i1 * kDX1;
                c.x2 = kX2Min + i2 * kDX2;
                c.x3 = kX3Min + i3 * kDX3;
                c.iuse3 = 1;
                const Output out = kvcal(c, t.tab, t.tab2);
                for (int comp = 1; comp <= kComponents; ++comp) {
                    const double expected = tableValue(comp, i1, i2, i3);
                    EXPECT_NEAR(out.kval[comp - 1], expected, 1e-13 * expected)
                        << "point " << i1 << ' ' << i2 << ' ' << i3 << " component " << comp;
                }
            }
}

TEST(KValues, InterpolationBetweenAndBeyondTablePoints)
{
    const Tables t;
    auto v = [](int i1, int i2) { return tableValue(2, i1, i2, 0); };
    const double w150 = reciprocalWeight(100, 200, 150); // 2/3
    const double w15 = reciprocalWeight(10, 20, 15);     // 2/3
    const double w25 = reciprocalWeight(20, 30, 25);
    auto alongX1 = [&](int i2) { return v(0, i2) + (v(1, i2) - v(0, i2)) * w150; };

    struct Case {
        std::string name;
        double x1, x2;
        double expected;
    };
    const std::vector<Case> cases = {
        {"between in X1, reciprocal weight", 150, 10, v(0, 0) + (v(1, 0) - v(0, 0)) * w150},
        {"between in X2, geometric", 100, 15, v(0, 0) * std::pow(v(0, 1) / v(0, 0), w15)},
        {"between in X2, upper interval", 300, 25, v(2, 1) * std::pow(v(2, 2) / v(2, 1), w25)},
        {"between in both", 150, 15, alongX1(0) * std::pow(alongX1(1) / alongX1(0), w15)},
        {"beyond the last X1 point", 1000, 20, v(2, 1)},
        {"below the first X1 point", 50, 20, v(0, 1)},
        {"beyond the last X2 point", 200, 500, v(1, 2)},
        {"below the first X2 point", 200, 1, v(1, 0)},
        {"beyond both", 1e9, 1e9, v(2, 2)},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Call c;
        c.x1 = tc.x1;
        c.x2 = tc.x2;
        const Output out = kvcal(c, t.tab, t.tab2);
        EXPECT_NEAR(out.kval[1], tc.expected, 1e-13 * tc.expected);
    }
}

TEST(KValues, ZeroNeighbourMakesX2Linear)
{
    Tables t;
    // Component 1 at (X1 = 100, X2 = 20) is zero.
    t.tab[0 + kNX1 * 1] = 0.0;
    Call c;
    c.x1 = 100;
    c.x2 = 15;
    const Output out = kvcal(c, t.tab, t.tab2);
    const double a = tableValue(1, 0, 0, 0);
    EXPECT_NEAR(out.kval[0], a + (0.0 - a) * reciprocalWeight(10, 20, 15), 1e-14);
    // Other components keep the geometric combination.
    const double b0 = tableValue(2, 0, 0, 0), b1 = tableValue(2, 0, 1, 0);
    EXPECT_NEAR(out.kval[1], b0 * std::pow(b1 / b0, reciprocalWeight(10, 20, 15)), 1e-13);
}

TEST(KValues, ThirdVariableIsLinear)
{
    const Tables t;
    Call c;
    c.x1 = 200;
    c.x2 = 20;
    c.iuse3 = 1;
    struct Case {
        double x3;
        double weight;
    };
    for (const Case& tc : {Case{25, 0.5}, Case{10, 0.2}, Case{-100, 0.0}, Case{400, 1.0}}) {
        SCOPED_TRACE(tc.x3);
        c.x3 = tc.x3;
        const Output out = kvcal(c, t.tab, t.tab2);
        const double lo = tableValue(3, 1, 1, 0), hi = tableValue(3, 1, 1, 1);
        EXPECT_NEAR(out.kval[2], lo + (hi - lo) * tc.weight, 1e-13);
    }
    // Bit 0 of IUSE3 clear: a two-dimensional table.
    c.iuse3 = 2;
    c.x3 = 25;
    EXPECT_NEAR(kvcal(c, t.tab, t.tab2).kval[2], tableValue(3, 1, 1, 0), 1e-13);
}

TEST(KValues, SecondTable)
{
    const Tables t;
    Call c;
    c.x1 = 150;
    c.x2 = 25; // between the second and third X2 points
    c.iwant2 = 1;
    const double w1 = reciprocalWeight(100, 200, 150);
    auto along = [&](int i2, int i3) {
        const double a = table2Value(1, 0, i2, i3), b = table2Value(1, 1, i2, i3);
        return a + (b - a) * w1;
    };

    // Two dimensions: at the lower X2 point, never along X2.
    Output out = kvcal(c, t.tab, t.tab2);
    EXPECT_NEAR(out.kval2[0], along(1, 0), 1e-12);

    // Three dimensions: at the upper X2 point, linear in X3.
    c.iuse3 = 1;
    c.x3 = 10;
    out = kvcal(c, t.tab, t.tab2);
    EXPECT_NEAR(out.kval2[0], along(2, 0) + (along(2, 1) - along(2, 0)) * 0.2, 1e-12);

    // Not wanted: left alone.
    for (int want : {0, 2}) {
        c.iwant2 = want;
        out = kvcal(c, t.tab, t.tab2);
        EXPECT_EQ(out.kval2, std::vector<double>(kComponents, -99.0));
    }
}

TEST(KValues, OnlyTheRequestedComponentsAreWritten)
{
    const Tables t;
    Call c;
    c.x1 = 200;
    c.x2 = 20;
    c.ic1 = 2;
    c.ic2 = 2;
    c.iwant2 = 1;
    const Output out = kvcal(c, t.tab, t.tab2);
    EXPECT_EQ(out.kval[0], -99.0);
    EXPECT_NEAR(out.kval[1], tableValue(2, 1, 1, 0), 1e-13);
    EXPECT_EQ(out.kval[2], -99.0);
    EXPECT_EQ(out.kval2[0], -99.0);
    EXPECT_EQ(out.kval2[1], table2Value(2, 1, 1, 0));
    EXPECT_EQ(out.kval2[2], -99.0);

    c.ic1 = 3;
    c.ic2 = 2; // empty range
    const Output none = kvcal(c, t.tab, t.tab2);
    EXPECT_EQ(none.kval, std::vector<double>(kComponents, -99.0));
}

TEST(KValues, SinglePointGridStaysInsideTheTable)
{
    // One X2 point: each component block holds only the X1 values, so an upper
    // X2 neighbour would belong to the next component.
    const std::vector<double> tab = {1, 2, 3, 1000, 2000, 3000};
    Call c;
    c.nx2 = 1;
    c.stride = kNX1;
    c.ic2 = 2;
    c.x1 = 150;
    c.x2 = 25;
    const Output out = kvcal(c, tab, tab);
    const double w1 = reciprocalWeight(100, 200, 150);
    EXPECT_NEAR(out.kval[0], 1 + w1, 1e-14);
    EXPECT_NEAR(out.kval[1], 1000 + 1000 * w1, 1e-11);
}

TEST(KValues, CountsOutsideTheContractWriteNothing)
{
    const Tables t;
    const struct {
        const char* what;
        void (*change)(Call&);
    } cases[] = {
        {"no X1 points", [](Call& c) { c.nx1 = 0; }},
        {"negative X2 points", [](Call& c) { c.nx2 = -3; }},
        {"INT_MIN X2 points", [](Call& c) { c.nx2 = INT_MIN; }},
        {"no X3 points in a third dimension", [](Call& c) { c.iuse3 = 1; c.nx3 = 0; }},
        {"INT_MIN X3 points in a third dimension", [](Call& c) { c.iuse3 = 1; c.nx3 = INT_MIN; }},
        {"first component 0", [](Call& c) { c.ic1 = 0; }},
        {"first component INT_MIN", [](Call& c) { c.ic1 = INT_MIN; c.ic2 = INT_MIN + 1; }},
        {"blocks shorter than the grid", [](Call& c) { c.stride = kNX1 * kNX2 - 1; }},
        {"negative block length", [](Call& c) { c.stride = -kStride; }},
        {"huge grid", [](Call& c) { c.iuse3 = 1; c.nx1 = INT_MAX; c.nx2 = INT_MAX; c.nx3 = INT_MAX; c.stride = INT_MAX; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Call call;
        call.x1 = 150;
        call.x2 = 15;
        call.iwant2 = 1;
        c.change(call);
        const Output out = kvcal(call, t.tab, t.tab2);
        EXPECT_EQ(out.kval, std::vector<double>(kComponents, -99.0));
        EXPECT_EQ(out.kval2, std::vector<double>(kComponents, -99.0));
    }
    // A third dimension that is not used may have any number of points.
    Call unused;
    unused.nx3 = INT_MIN;
    EXPECT_NE(kvcal(unused, t.tab, t.tab2).kval, std::vector<double>(kComponents, -99.0));
}
