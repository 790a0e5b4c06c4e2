// Interpolation of per-component values (K-values) in tables over two or
// three state variables on regular grids.
#include <simgridcalc/simgridcalc.h>

#include <cmath>
#include <cstddef>

namespace {

// The two grid points around a value and the weight of the upper one.
struct Bracket {
    std::ptrdiff_t lower;
    std::ptrdiff_t upper;
    double weight;
};

Bracket bracket(double value, double minimum, double spacing, int count, bool reciprocal)
{
    // k = trunc((value - minimum) / spacing + 1), at most count - 1, at least 1;
    // the comparison in double keeps values far outside the grid well defined.
    const double kd = std::trunc((value - minimum) / spacing + 1.0);
    int k = 1;
    if (kd > static_cast<double>(count - 1))
        k = count - 1;
    else if (kd > 0.0)
        k = static_cast<int>(kd);
    if (k <= 0)
        k = 1;

    const double lo = minimum + (k - 1) * spacing;
    const double hi = lo + spacing;
    double w = reciprocal ? (1.0 / lo - 1.0 / value) / (1.0 / lo - 1.0 / hi)
                          : (value - lo) / (hi - lo);
    if (w < 0.0)
        w = 0.0;
    else if (w > 1.0)
        w = 1.0;

    // A grid of a single point has no upper neighbour: use the point itself.
    const int last = count > 1 ? count - 1 : 0;
    return {k - 1, k <= last ? k : last, w};
}

double linear(double a, double b, double w) { return a + (b - a) * w; }

struct Table {
    const double* values;
    std::ptrdiff_t stride;
    std::ptrdiff_t nx1;
    std::ptrdiff_t nx2;

    double at(long long component, std::ptrdiff_t i1, std::ptrdiff_t i2, std::ptrdiff_t i3) const
    {
        return values[(component - 1) * stride + i1 + nx1 * (i2 + nx2 * i3)];
    }

    // Along the first variable at grid point (i2, i3).
    double alongFirst(long long component, const Bracket& b1, std::ptrdiff_t i2, std::ptrdiff_t i3) const
    {
        return linear(at(component, b1.lower, i2, i3), at(component, b1.upper, i2, i3), b1.weight);
    }

    // Along the first and second variables at third-variable point i3.
    double alongFirstSecond(long long component, const Bracket& b1, const Bracket& b2,
                            std::ptrdiff_t i3) const
    {
        const double a = alongFirst(component, b1, b2.lower, i3);
        const double b = alongFirst(component, b1, b2.upper, i3);
        if (a != 0.0 && b != 0.0)
            return a * std::exp(b2.weight * std::log(b / a));
        return linear(a, b, b2.weight);
    }
};

// Grids of at least one point, components numbered from 1, and component
// blocks that hold a whole grid.
bool withinContract(int nx1, int nx2, int nx3, bool third, int stride, int firstComponent)
{
    if (nx1 < 1 || nx2 < 1 || (third && nx3 < 1) || firstComponent < 1)
        return false;
    const long long points = static_cast<long long>(nx1) * nx2; // below 2^62
    return points <= stride && points * (third ? nx3 : 1) <= stride;
}

} // namespace

extern "C" void KVCAL(const double* X1, const double* X2, const double* X3, double* KVAL,
                      const int* IC1, const int* IC2, const double* X2MIN, const double* DX2,
                      const int* NX2, const int* NSTRIDE, const double* TAB,
                      const double* X1MIN, const double* DX1, const int* NX1,
                      const double* X3MIN, const double* DX3, const int* NX3,
                      const int* IUSE3, double* KVAL2, const double* TAB2, const int* IWANT2)
{
    const bool third = (*IUSE3 & 1) != 0;
    const bool second = (*IWANT2 & 1) != 0;
    if (!withinContract(*NX1, *NX2, *NX3, third, *NSTRIDE, *IC1))
        return;

    const Bracket b1 = bracket(*X1, *X1MIN, *DX1, *NX1, true);
    const Bracket b2 = bracket(*X2, *X2MIN, *DX2, *NX2, true);
    const Bracket b3 = third ? bracket(*X3, *X3MIN, *DX3, *NX3, false) : Bracket{0, 0, 0.0};

    const Table table{TAB, *NSTRIDE, *NX1, *NX2};
    for (long long c = *IC1; c <= *IC2; ++c) {
        if (third)
            KVAL[c - 1] = linear(table.alongFirstSecond(c, b1, b2, b3.lower),
                                 table.alongFirstSecond(c, b1, b2, b3.upper), b3.weight);
        else
            KVAL[c - 1] = table.alongFirstSecond(c, b1, b2, 0);
    }

    if (!second)
        return;
    const Table table2{TAB2, *NSTRIDE, *NX1, *NX2};
    for (long long c = *IC1; c <= *IC2; ++c) {
        if (third)
            KVAL2[c - 1] = linear(table2.alongFirst(c, b1, b2.upper, b3.lower),
                                  table2.alongFirst(c, b1, b2.upper, b3.upper), b3.weight);
        else
            KVAL2[c - 1] = table2.alongFirst(c, b1, b2.lower, 0);
    }
}
