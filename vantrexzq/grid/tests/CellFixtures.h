// Cells of the tests and benchmarks: single cells with eight corner nodes of
// their own, from corner points in cell corner order, and blocks of cells
// over shared nodes.
#pragma once

#include <zqgrid/HexCellPool.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <random>

namespace gridtest {

using Corners = std::array<vantrexzq::Point3d, 8>;

// Corner n of the unit cube, in cell corner order.
inline vantrexzq::Point3d unitCorner(int n)
{
    static const int offsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    return vantrexzq::Point3d{double(offsets[n][0]), double(offsets[n][1]), double(offsets[n][2])};
}

template <typename F>
Corners mappedCube(F f)
{
    Corners c;
    for (int n = 0; n < 8; ++n)
        c[n] = f(unitCorner(n));
    return c;
}

inline Corners unitCube()
{
    return mappedCube([](vantrexzq::Point3d p) { return p; });
}

inline vantrexzq::HexCell addCell(vantrexzq::HexCellPool& pool, const Corners& corners)
{
    vantrexzq::HexCell cell = pool.addCell(1, 1, 1);
    for (int n = 0; n < 8; ++n)
        cell.setCorner(n, pool.addNode(corners[n].x, corners[n].y, corners[n].z));
    return cell;
}

// A unit cube with every corner moved by up to `spread` on each axis, then
// scaled and moved; corners are exact in single precision.
inline Corners randomCell(std::mt19937& random, double spread)
{
    std::uniform_real_distribution<double> jitter(-spread, spread);
    std::uniform_real_distribution<double> scale(0.5, 200.0);
    std::uniform_real_distribution<double> shift(-5000.0, 5000.0);
    const double s[3] = {scale(random), scale(random), scale(random) * 0.1};
    const double o[3] = {shift(random), shift(random), 1000.0 + std::fabs(shift(random))};
    Corners c = unitCube();
    for (auto& p : c) {
        p.x = static_cast<float>((p.x + jitter(random)) * s[0] + o[0]);
        p.y = static_cast<float>((p.y + jitter(random)) * s[1] + o[1]);
        p.z = static_cast<float>((p.z + jitter(random)) * s[2] + o[2]);
    }
    return c;
}

// An ni x nj x nk block of active cells over shared lattice nodes, spaced
// dx, dy, dz, the layers tilted by `tilt` per cell along I; the cells are
// added K, then J, then I fastest, as a cache load adds them.
inline void buildLattice(vantrexzq::HexCellPool& pool, int ni, int nj, int nk, double dx = 1.0, double dy = 1.0,
                         double dz = 1.0, double tilt = 0.0)
{
    pool.reserveNodes(std::size_t(ni + 1) * (nj + 1) * (nk + 1));
    pool.reserveCells(std::size_t(ni) * nj * nk);
    for (int k = 0; k <= nk; ++k)
        for (int j = 0; j <= nj; ++j)
            for (int i = 0; i <= ni; ++i)
                pool.addNode(dx * i, dy * j, dz * k + tilt * i);
    const auto node = [&](int i, int j, int k) {
        return pool.node(std::uint32_t(i + (ni + 1) * (j + (nj + 1) * k)));
    };
    for (int k = 0; k < nk; ++k)
        for (int j = 0; j < nj; ++j)
            for (int i = 0; i < ni; ++i) {
                vantrexzq::HexCell cell = pool.addCell(i + 1, j + 1, k + 1);
                cell.setActivity(1);
                for (int n = 0; n < 8; ++n) {
                    const vantrexzq::Point3d d = unitCorner(n);
                    cell.setCorner(n, node(i + int(d.x), j + int(d.y), k + int(d.z)));
                }
            }
}

} // namespace gridtest
