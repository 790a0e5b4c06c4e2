// Exact volume of a trilinear block: the integral of the Jacobian determinant
// of the trilinear map over the unit cube, expanded into edge differences.
#include <simgridcalc/simgridcalc.h>

namespace {

// Edge m (0..3) of each direction lies at (1,1), (0,1), (1,0), (0,0) in the
// two other local directions.
constexpr int firstSide(int m) { return 1 - (m & 1); }
constexpr int secondSide(int m) { return 1 - (m >> 1); }

// The integral over [0,1] of p^2 (same side) is 1/3, of p(1-p) (other side) 1/6.
constexpr double divisor(int sideA, int sideB) { return sideA == sideB ? 3.0 : 6.0; }

// Divisors of the 64 products, one per local direction; product
// index = m3 + 4 (m2 + 4 m1) for edges m1, m2, m3 of the three directions.
struct Divisors {
    double p[64];
    double q[64];
    double r[64];
};

constexpr Divisors makeDivisors()
{
    Divisors d{};
    for (int m1 = 0; m1 < 4; ++m1)
        for (int m2 = 0; m2 < 4; ++m2)
            for (int m3 = 0; m3 < 4; ++m3) {
                const int n = m3 + 4 * (m2 + 4 * m1);
                d.p[n] = divisor(firstSide(m2), firstSide(m3));   // i of the 2nd and 3rd edges
                d.q[n] = divisor(firstSide(m1), secondSide(m3));  // j of the 1st and 3rd edges
                d.r[n] = divisor(secondSide(m1), secondSide(m2)); // k of the 1st and 2nd edges
            }
    return d;
}

constexpr Divisors kDivisors = makeDivisors();

// One term of the determinant: coordinate differences a along the first
// local direction, b along the second, c along the third.
inline double orderingSum(const double (&a)[4], const double (&b)[4], const double (&c)[4])
{
    double products[64];
    for (int m1 = 0; m1 < 4; ++m1)
        for (int m2 = 0; m2 < 4; ++m2)
            for (int m3 = 0; m3 < 4; ++m3)
                products[m3 + 4 * (m2 + 4 * m1)] = a[m1] * b[m2] * c[m3];
    for (int n = 0; n < 64; ++n)
        products[n] = products[n] / kDivisors.p[n] / kDivisors.q[n] / kDivisors.r[n];
    double sum = 0.0;
    for (int n = 0; n < 64; ++n)
        sum += products[n];
    return sum;
}

} // namespace

extern "C" void GRCORNV(const double* XYZ, double* VOL)
{
    // Corner n (0-based) = i + 2j + 4k; coordinate c of corner n is XYZ[n + 8c].
    double d1[3][4];
    double d2[3][4];
    double d3[3][4];
    for (int c = 0; c < 3; ++c) {
        const double* p = XYZ + 8 * c;
        d1[c][0] = p[7] - p[6];
        d1[c][1] = p[5] - p[4];
        d1[c][2] = p[3] - p[2];
        d1[c][3] = p[1] - p[0];
        d2[c][0] = p[7] - p[5];
        d2[c][1] = p[6] - p[4];
        d2[c][2] = p[3] - p[1];
        d2[c][3] = p[2] - p[0];
        d3[c][0] = p[7] - p[3];
        d3[c][1] = p[6] - p[2];
        d3[c][2] = p[5] - p[1];
        d3[c][3] = p[4] - p[0];
    }

    constexpr int x = 0, y = 1, z = 2;
    double vol = 0.0;
    vol += orderingSum(d1[x], d2[y], d3[z]);
    vol -= orderingSum(d1[x], d2[z], d3[y]);
    vol += orderingSum(d1[y], d2[z], d3[x]);
    vol -= orderingSum(d1[y], d2[x], d3[z]);
    vol += orderingSum(d1[z], d2[x], d3[y]);
    vol -= orderingSum(d1[z], d2[y], d3[x]);
    *VOL = vol;
}
